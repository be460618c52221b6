// The checks of the third party row before every post, in order.
#include "registry/U_Entidade2_Terceiro.h"

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/LinhaPessoa.h"

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";

using R = std::optional<TFalhaTerceiro>;

// Adapts a shared check to this form: no failure stays no failure, and a failure is wrapped with
// the name of the tab it belongs to. An empty tab name names none.
R NaAba(std::optional<TFalhaEntidade> falha, const char* aba = "")
{
    if (!falha) return std::nullopt;
    return TFalhaTerceiro{std::move(*falha), aba};
}

// Builds a failure from its parts. Focus and tab may be left empty when a rule points to no
// particular control.
R Falha(const char* regra, std::string mensagem, ui::TMsgDlgType icone, const char* foco = "", const char* aba = "")
{
    TFalhaEntidade f;
    f.regra = regra;
    f.mensagem = std::move(mensagem);
    f.icone = icone;
    f.foco = foco;
    return TFalhaTerceiro{std::move(f), aba};
}

// The order counts, because some entries are not checks: the ones for the sefip occurrence, the
// dependants' permissions, the codes and the purchase order only call a helper on the row and
// return no failure. What they change in the row is what the rules after them see.
std::vector<TRegraTerceiro> MontaCadeia()
{
    return {
        {"empresa já cadastrada",
         [](TF_Entidade2_Terceiro& f) -> R {
             // Only an active row of another type holds the company.
             db::TQuery& q = f.qryTerceiro;
             // Only a row being added can clash; a change to a stored row skips the lookup.
             if (q.State() != db::dsInsert) return std::nullopt;
             db::TQuery c(kAlias);
             // In SQL a comparison with null is not true, so a row whose type or situation is null
             // is not counted here and does not block the insert.
             Linhas(c.SQL, {"select t.* from zepra_rh.funcionario t ", " WHERE id_entidade = :id_entidade ",
                            "   AND codigo_empresa = :codigo_empresa ", "   AND tipo     <> 'TR'  ",
                            "   AND situacao <> 'D'   "});
             c.ParamByName("id_entidade").AsFloat(q.FieldByName("ID_ENTIDADE").AsFloat());
             c.ParamByName("codigo_empresa").AsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
             c.Open();
             if (c.IsEmpty()) return std::nullopt;
             return Falha("empresa já cadastrada",
                          "O Funcionário: " + q.FieldByName("CODIGO_FUNCIONARIO").AsString() + " - " +
                              q.FieldByName("NOME").AsString() + " já cadastrado para empresa " +
                              q.FieldByName("CODIGO_EMPRESA").AsString() + " - " +
                              q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() + "!",
                          ui::mtInformation, "DBEdit_Empresa", "tsDadosPessoais");
         }},
        {"referência numérica",
         [](TF_Entidade2_Terceiro& f) -> R {
             return NaAba(pessoa::ReferenciaDeOutraEntidade(f.qryTerceiro), "tsDadosPessoais");
         }},
        {"motorista",
         [](TF_Entidade2_Terceiro& f) -> R {
             if (std::optional<std::string> falta = pessoa::FaltaDadoMotorista(f.qryTerceiro, f.Entidade(), false))
                 return Falha("motorista", *falta, ui::mtInformation);
             return std::nullopt;
         }},
        {"ocorrência sefip",
         [](TF_Entidade2_Terceiro& f) -> R {
             pessoa::OcorrenciaSefipParaId(f.qryTerceiro);
             return std::nullopt;
         }},
        {"permissões dependentes",
         [](TF_Entidade2_Terceiro& f) -> R {
             pessoa::ZeraDependentes(f.qryTerceiro);
             return std::nullopt;
         }},
        {"códigos",
         [](TF_Entidade2_Terceiro& f) -> R {
             pessoa::CodigosParaIds(f.qryTerceiro);
             return std::nullopt;
         }},
        {"deficiência", [](TF_Entidade2_Terceiro& f) -> R { return NaAba(pessoa::TipoDeficiencia(f.qryTerceiro)); }},
        {"pis",
         [](TF_Entidade2_Terceiro& f) -> R {
             // An empty number passes, since the field is optional for this rule. Only a number
             // that is filled in and fails PISValido is refused, with the focus sent to its field
             // on the documents tab.
             const std::string pis = Texto(f.qryTerceiro.FieldByName("NUMERO_PIS"));
             if (pis.empty() || pessoa::PISValido(pis)) return std::nullopt;
             return Falha("pis", "Número do PIS/PASEP Inválido!", ui::mtError, "DBEdit_PIS", "tsDocumentos");
         }},
        {"cancelar ordem de compra",
         [](TF_Entidade2_Terceiro& f) -> R {
             pessoa::CancelarOrdemCompraLida(f.qryTerceiro);
             return std::nullopt;
         }},
        {"nome da mãe",
         [](TF_Entidade2_Terceiro& f) -> R {
             // A vehicle owner's mother is on the transport documents.
             if (!F_Entidade2_Detalhe->ProprietarioVeiculo() || !Texto(f.qryTerceiro.FieldByName("NOME_MAE")).empty()) return std::nullopt;
             // Reached only for a vehicle owner whose mother's name is empty; for anyone else the
             // test above has already let the row pass.
             return Falha("nome da mãe", "É Necessário Informar o Nome da Mãe!", ui::mtError, "DBEdit_NomeMae");
         }},
        {"seguradora",
         [](TF_Entidade2_Terceiro& f) -> R { return NaAba(pessoa::SeguradoraDesconhecida(f.qryTerceiro)); }},
    };
}

} // namespace

const std::vector<TRegraTerceiro>& CadeiaGravacaoTerceiro()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The rules capture nothing and get the form as an argument, which lets one list serve
    // each form that is opened.
    static const std::vector<TRegraTerceiro> cadeia = MontaCadeia();
    return cadeia;
}
