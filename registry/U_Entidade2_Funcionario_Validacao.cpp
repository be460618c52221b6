// The check run before every post of the employee row, in its order: each
// stop says its message, page and focus; the steps write the row.
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ControlesCadastro.h"
#include "registry/LinhaPessoa.h"

#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

using cadastro::Texto;

constexpr const char* kAlias = "Data_Base";

using R = std::optional<TFalhaFuncionario>;

// Builds a stop. An empty foco or aba means that no field or page is named, as in the driver's
// rule.
TFalhaFuncionario Falha(const char* regra, std::string mensagem, ui::TMsgDlgType icone, std::string foco = {},
                        std::string aba = {})
{
    TFalhaFuncionario f;
    f.falha.regra = regra;
    f.falha.mensagem = std::move(mensagem);
    f.falha.icone = icone;
    f.falha.foco = std::move(foco);
    f.aba = std::move(aba);
    return f;
}

// A shared check's failure, shown on the page.
R NaAba(std::optional<TFalhaEntidade> falha, const char* aba = "")
{
    // No failure passes through as nullopt, so a shared check can be returned directly from a
    // rule.
    if (!falha) return std::nullopt;
    TFalhaFuncionario f;
    f.falha = std::move(*falha);
    f.aba = aba;
    return f;
}

// Each rule either returns a failure or nullopt to let the chain go on. Several change the row and
// return nullopt, so their position counts: a later rule sees what an earlier one wrote, and no
// rule takes back an earlier one's changes.
std::vector<TRegraFuncionario> MontaCadeia()
{
    return {
        {"empresa já cadastrada",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             // Only a new row is tested, as an existing one would find itself. The same entity may
             // still be registered in another company, or in the same one under another TIPO.
             if (q.State() != db::dsInsert) return std::nullopt;
             db::TQuery c(kAlias);
             c.SQL.Add("SELECT CODIGO_FUNCIONARIO, NOME FROM ZEPRA_RH.FUNCIONARIO");
             c.SQL.Add(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND TIPO = :TIPO");
             c.ParamByName("ID_ENTIDADE").AsFloat(q.FieldByName("ID_ENTIDADE").AsFloat());
             c.ParamByName("CODIGO_EMPRESA").AsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
             c.ParamByName("TIPO").AsString(q.FieldByName("TIPO").AsString());
             c.Open();
             if (c.IsEmpty()) return std::nullopt;
             return Falha("empresa já cadastrada",
                          "O Funcionário: " + c.FieldByName("CODIGO_FUNCIONARIO").AsString() + " - " +
                              c.FieldByName("NOME").AsString() + " já cadastrado para empresa " +
                              q.FieldByName("CODIGO_EMPRESA").AsString() + " - " +
                              q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() + "!",
                          ui::mtInformation, "DBEdit_Empresa", "tsGeral");
         }},
        {"referência numérica",
         [](TF_Entidade2_Funcionario& f) -> R {
             return NaAba(pessoa::ReferenciaDeOutraEntidade(f.qryFuncionario), "tsGeral");
         }},
        {"motorista",
         [](TF_Entidade2_Funcionario& f) -> R {
             // The driver's data are required only while the payroll page is visible to the user.
             if (!f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsFolhaPagamento))) return std::nullopt;
             if (std::optional<std::string> falta = pessoa::FaltaDadoMotorista(f.qryFuncionario, f.Entidade(), true))
                 return Falha("motorista", *falta, ui::mtInformation);
             return std::nullopt;
         }},
        {"número de registro",
         [](TF_Entidade2_Funcionario& f) -> R {
             const rtl::Variant modo = LerParametro("CODIGO_RE_FUNCIONARIO");
             // The number is tested only when the parameter is "R"; null or any other value skips
             // this rule and leaves CODIGO_RE alone.
             if (modo.IsNull() || rtl::Trim(modo.AsString()) != "R") return std::nullopt;
             db::TQuery& q = f.qryFuncionario;
             db::TQuery c(kAlias);
             c.SQL.Add("SELECT CODIGO_FUNCIONARIO, NOME FROM ZEPRA_RH.FUNCIONARIO");
             c.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_RE = :CODIGO_RE");
             c.SQL.Add(" ORDER BY CODIGO_FUNCIONARIO");
             c.ParamByName("CODIGO_EMPRESA").AsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
             c.ParamByName("CODIGO_RE").AsFloat(q.FieldByName("CODIGO_RE").AsFloat());
             c.Open();
             if (c.IsEmpty() ||
                 c.FieldByName("CODIGO_FUNCIONARIO").AsFloat() == q.FieldByName("CODIGO_FUNCIONARIO").AsFloat())
                 return std::nullopt;
             // Obtained before the question so that the number the user confirms is exactly the
             // one written afterwards.
             const double proximo = ProximoCodigoRE(q.FieldByName("CODIGO_EMPRESA").AsFloat());
             const std::string pergunta =
                 "Número de Registro " + q.FieldByName("CODIGO_RE").AsString() + " já cadastrado para o funcionário \"" +
                 rtl::AnsiUpperCase(c.FieldByName("NOME").AsString()) + "\", na empresa " +
                 q.FieldByName("CODIGO_EMPRESA").AsString() + " - " +
                 q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() + ", será gravado o número " +
                 rtl::FloatToStr(proximo) + ", confirma o novo número?";
             // Any answer but yes stops the chain. The message is left empty because the user has
             // just answered the question; only the focus on the number and its page are passed
             // on.
             if (ui::MessageDlg(pergunta, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
                 return Falha("número de registro", {}, ui::mtConfirmation, "DBEdit_CodigoRE", "tsIdentificacao");
             q.FieldByName("CODIGO_RE").AsFloat(proximo);
             return std::nullopt;
         }},
        {"ocorrência sefip",
         [](TF_Entidade2_Funcionario& f) -> R {
             pessoa::OcorrenciaSefipParaId(f.qryFuncionario);
             return std::nullopt;
         }},
        {"permissões dependentes",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             pessoa::ZeraDependentes(q);
             if (q.FieldByName("APROVACAO_PAGAMENTO").AsFloat() != 1) q.FieldByName("APROVACAO_MODO").AsString("N");
             // Asks the box itself, because its tick is not stored in any column. Without it
             // ticked, a mode left in the hidden group would still be saved.
             if (!f.cbPagamentoOrcamento->isChecked()) q.FieldByName("APROVACAO_ORCAMENTO").AsString("N");
             return std::nullopt;
         }},
        {"códigos",
         [](TF_Entidade2_Funcionario& f) -> R {
             pessoa::CodigosParaIds(f.qryFuncionario);
             return std::nullopt;
         }},
        {"conta contábil",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             // Turns the account number typed in NUMERO_CONTA into the key kept in CONTA_CONTABIL.
             // The account may belong to the employee's company or to a company that has it
             // registered in FILIAL as a branch.
             db::TQuery c(kAlias);
             c.SQL.Add("SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA,");
             c.SQL.Add("       pkg_conta_contabil.possui_filhos(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS");
             c.SQL.Add("  FROM ZEPRA_FIS.CONTA_CONTABIL C");
             c.SQL.Add(" WHERE C.CONTA = :CONTA");
             c.SQL.Add("   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN");
             c.SQL.Add("        (SELECT F.CODIGO_EMPRESA FROM ZEPRA_FIS.FILIAL F");
             c.SQL.Add("          WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))");
             c.ParamByName("CONTA").AsString(Texto(q.FieldByName("NUMERO_CONTA")));
             c.ParamByName("CODIGO_EMPRESA").AsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
             c.Open();
             // An unknown or empty account number is no stop: the key is cleared, so that no
             // earlier account stays linked to the row.
             if (c.IsEmpty()) {
                 q.FieldByName("CONTA_CONTABIL").Clear();
                 return std::nullopt;
             }
             if (c.FieldByName("ATIVA").AsFloat() == 0)
                 return Falha("conta contábil", "A conta contábil não está ativa !", ui::mtError, "DBEdit_Conta",
                              "tsGeral");
             // Only an account at the lowest level is accepted; a single child account is enough
             // to refuse it.
             if (c.FieldByName("POSSUI_FILHOS").AsFloat() > 0)
                 return Falha("conta contábil", "A conta contábil não é do último nível !", ui::mtError,
                              "DBEdit_Conta", "tsGeral");
             q.FieldByName("CONTA_CONTABIL").AsFloat(c.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
             return std::nullopt;
         }},
        {"último exame",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             const db::TField& admissao = q.FieldByName("DATA_ADMISSAO");
             // The admission date is copied as the last exam only if it is filled in, differs from
             // oldDataAdmissao and no exam date exists. An exam date already entered is never
             // replaced.
             if (!admissao.IsNull() && admissao.AsDateTime() != f.oldDataAdmissao &&
                 q.FieldByName("DATA_ULTIMO_EXAME").IsNull())
                 q.FieldByName("DATA_ULTIMO_EXAME").AsDateTime(admissao.AsDateTime());
             return std::nullopt;
         }},
        {"deficiência",
         [](TF_Entidade2_Funcionario& f) -> R { return NaAba(pessoa::TipoDeficiencia(f.qryFuncionario)); }},
        {"cancelar ordem de compra",
         [](TF_Entidade2_Funcionario& f) -> R {
             pessoa::CancelarOrdemCompraLida(f.qryFuncionario);
             return std::nullopt;
         }},
        {"usuário",
         [](TF_Entidade2_Funcionario& f) -> R {
             // The catalogue names users in small letters; readers compare
             // in capitals.
             db::TQuery& q = f.qryFuncionario;
             q.FieldByName("USERNAME").AsString(rtl::UpperCase(Texto(q.FieldByName("USERNAME"))));
             return std::nullopt;
         }},
        {"seguradora",
         [](TF_Entidade2_Funcionario& f) -> R { return NaAba(pessoa::SeguradoraDesconhecida(f.qryFuncionario)); }},
        {"desligado",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             // Must come after the rule that writes USERNAME in capitals. The other way round,
             // that rule would write text into the field just cleared.
             if (Texto(q.FieldByName("SITUACAO")) == "D") q.FieldByName("USERNAME").Clear();
             return std::nullopt;
         }},
    };
}

} // namespace

const std::vector<TRegraFuncionario>& CadeiaGravacaoFuncionario()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // The rules capture nothing and get the form as an argument, which lets one chain serve every
    // form.
    static const std::vector<TRegraFuncionario> cadeia = MontaCadeia();
    return cadeia;
}
