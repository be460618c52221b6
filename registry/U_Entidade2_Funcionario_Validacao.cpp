// The check run before every post of the employee row, in its order: each
// stop says its message, page and focus; the steps write the row.
#include "registry/U_Entidade2_Funcionario.h"

#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr const char* kAlias = "Data_Base";

using R = std::optional<TFalhaFuncionario>;

std::string Texto(const db::TField& f) { return f.IsNull() ? std::string() : rtl::Trim(f.AsString()); }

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

// Codes typed on the form turned into the row's ids.
struct TCodigoId {
    const char* id;
    const char* codigo;
    const char* tabela;
    const char* campoId;
    const char* campoCodigo;
};
const TCodigoId kCodigos[] = {
    {"ID_FPAS", "CODIGO_FPAS", "zepra_rh.fpas", "id_fpas", "codigo_fpas"},
    {"ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "ZEPRA_rh.estado_civil", "id_estado_civil", "codigo_estado_civil"},
    {"ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "zepra_rh.nacionalidade", "id_nacionalidade", "codigo_nacionalidade"},
    {"ID_NACIONALIDADE_PAI", "CODIGO_NACIONALIDADE_PAI", "zepra_rh.nacionalidade", "id_nacionalidade",
     "codigo_nacionalidade"},
    {"ID_NACIONALIDADE_MAE", "CODIGO_NACIONALIDADE_MAE", "zepra_rh.nacionalidade", "id_nacionalidade",
     "codigo_nacionalidade"},
    {"ID_COR_RACA", "CODIGO_COR_RACA", "zepra_rh.cor_raca", "id_cor_raca", "codigo_cor_raca"},
    {"ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO", "zepra_rh.vinculo_empregaticio",
     "id_vinculo_empregaticio", "codigo_vinculo_empregaticio"},
    {"ID_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", "zepra_rh.grau_instrucao", "id_grau_instrucao",
     "codigo_grau_instrucao"},
};

// A flag whose children are 0 on a save while it is 0.
const std::pair<const char*, const char*> kFilhosZerados[] = {
    {"PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_LEITOR"},
    {"PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_MANUAL"},
    {"PERMITE_EXCLUIR_DISTRIB_FIN", "ALTERAR_DISTRIBUICAO"},
    {"PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO"},
    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", "SOLICITA_SENHA_ALTERA_LOTE"},
};

// The driver data a company may demand, in the order they are asked for.
const std::pair<const char*, const char*> kDadosMotorista[] = {
    {"ENDERECO", "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!"},
    {"CNH", "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"},
    {"NUMERO_PIS",
     "É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do motorista!"},
};

std::vector<TRegraFuncionario> MontaCadeia()
{
    return {
        {"empresa já cadastrada",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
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
             db::TQuery& q = f.qryFuncionario;
             // The typed reference counts as 0 when empty; a stored empty
             // one matches nothing.
             db::TQuery c(kAlias);
             c.SQL.Add("SELECT CODIGO_FUNCIONARIO, NOME FROM ZEPRA_RH.FUNCIONARIO");
             c.SQL.Add(" WHERE ID_ENTIDADE <> :ID_ENTIDADE AND REFERENCIA_NUMERICA = :REFERENCIA_NUMERICA");
             c.ParamByName("ID_ENTIDADE").AsFloat(q.FieldByName("ID_ENTIDADE").AsFloat());
             c.ParamByName("REFERENCIA_NUMERICA").AsFloat(q.FieldByName("REFERENCIA_NUMERICA").AsFloat());
             c.Open();
             if (c.IsEmpty()) return std::nullopt;
             return Falha("referência numérica",
                          "A Referência Numérica " + q.FieldByName("REFERENCIA_NUMERICA").AsString() +
                              " ,  já está cadastrada para o funcionário: " +
                              c.FieldByName("CODIGO_FUNCIONARIO").AsString() + " - " +
                              c.FieldByName("NOME").AsString() + "!",
                          ui::mtInformation, "DBEdit_Referencia", "tsGeral");
         }},
        {"motorista",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             const rtl::Variant motorista = LerParametro("CODIGO_FUNCAO_MOTORISTA");
             const std::string funcao = Texto(q.FieldByName("CODIGO_FUNCAO"));
             const std::string configurada = motorista.IsNull() ? std::string() : rtl::Trim(motorista.AsString());
             if (funcao != configurada) return std::nullopt;
             if (!f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsFolhaPagamento))) return std::nullopt;
             db::TQuery p(kAlias);
             p.SQL.Add("SELECT OBRIGATORIO_MOTORISTA_CTE FROM ZEPRA_VEN.PARAMETROS");
             p.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
             p.ParamByName("CODIGO_EMPRESA").AsFloat(EmpresaAtual().AsFloat());
             p.Open();
             if (p.IsEmpty() || p.Fields[0].AsFloat() != 1) return std::nullopt;
             for (const auto& [campo, mensagem] : kDadosMotorista) {
                 const db::TField& valor =
                     std::string(campo) == "ENDERECO" ? f.Entidade().FieldByName(campo) : q.FieldByName(campo);
                 if (Texto(valor).empty()) return Falha("motorista", mensagem, ui::mtInformation);
             }
             return std::nullopt;
         }},
        {"número de registro",
         [](TF_Entidade2_Funcionario& f) -> R {
             const rtl::Variant modo = LerParametro("CODIGO_RE_FUNCIONARIO");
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
             const double proximo = ProximoCodigoRE(q.FieldByName("CODIGO_EMPRESA").AsFloat());
             const std::string pergunta =
                 "Número de Registro " + q.FieldByName("CODIGO_RE").AsString() + " já cadastrado para o funcionário \"" +
                 rtl::AnsiUpperCase(c.FieldByName("NOME").AsString()) + "\", na empresa " +
                 q.FieldByName("CODIGO_EMPRESA").AsString() + " - " +
                 q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() + ", será gravado o número " +
                 rtl::FloatToStr(proximo) + ", confirma o novo número?";
             if (ui::MessageDlg(pergunta, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
                 return Falha("número de registro", {}, ui::mtConfirmation, "DBEdit_CodigoRE", "tsIdentificacao");
             q.FieldByName("CODIGO_RE").AsFloat(proximo);
             return std::nullopt;
         }},
        {"ocorrência sefip",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             const std::string codigo = Texto(q.FieldByName("CODIGO_OCORRENCIA_SEFIP"));
             if (codigo.empty()) {
                 q.FieldByName("ID_OCORRENCIA_SEFIP").Clear();
                 return std::nullopt;
             }
             // A code not registered fails the conversion, and the save.
             const rtl::Variant id = BuscaCampo("ZEPRA_RH.OCORRENCIA_SEFIP", "ID_OCORRENCIA_SEFIP",
                                                "CODIGO_OCORRENCIA_SEFIP", "", codigo);
             q.FieldByName("ID_OCORRENCIA_SEFIP").AsFloat(rtl::StrToFloat(id.IsNull() ? std::string() : id.AsString()));
             return std::nullopt;
         }},
        {"permissões dependentes",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             for (const auto& [pai, filho] : kFilhosZerados)
                 if (q.FieldByName(pai).AsFloat() == 0) q.FieldByName(filho).AsInteger(0);
             if (q.FieldByName("APROVACAO_PAGAMENTO").AsFloat() != 1) q.FieldByName("APROVACAO_MODO").AsString("N");
             if (!f.cbPagamentoOrcamento->isChecked()) q.FieldByName("APROVACAO_ORCAMENTO").AsString("N");
             return std::nullopt;
         }},
        {"códigos",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             for (const TCodigoId& c : kCodigos)
                 q.FieldByName(c.id).AsVariant(
                     BuscaCampo(c.tabela, c.campoId, c.campoCodigo, "", q.FieldByName(c.codigo).AsFloat()));
             return std::nullopt;
         }},
        {"conta contábil",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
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
             if (c.IsEmpty()) {
                 q.FieldByName("CONTA_CONTABIL").Clear();
                 return std::nullopt;
             }
             if (c.FieldByName("ATIVA").AsFloat() == 0)
                 return Falha("conta contábil", "A conta contábil não está ativa !", ui::mtError, "DBEdit_Conta",
                              "tsGeral");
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
             if (!admissao.IsNull() && admissao.AsDateTime() != f.oldDataAdmissao &&
                 q.FieldByName("DATA_ULTIMO_EXAME").IsNull())
                 q.FieldByName("DATA_ULTIMO_EXAME").AsDateTime(admissao.AsDateTime());
             return std::nullopt;
         }},
        {"deficiência",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             const double deficiente = q.FieldByName("DEFICIENTE_FISICO").AsFloat();
             if (deficiente == 0) q.FieldByName("TIPO_DEFICIENCIA").Clear();
             if (deficiente == 1 && q.FieldByName("TIPO_DEFICIENCIA").IsNull())
                 return Falha("deficiência", "Informar o Tipo da Deficiência !", ui::mtInformation);
             return std::nullopt;
         }},
        {"cancelar ordem de compra",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             // The value read (0 when the row had none), also on a new row.
             const db::TField& lido = q.FieldByName("CANCELAR_OC_GADO");
             if (q.FieldByName("CANCELAR_ORDEM_COMPRA_GADO").IsNull())
                 q.FieldByName("CANCELAR_ORDEM_COMPRA_GADO").AsFloat(lido.IsNull() ? 0 : lido.AsFloat());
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
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             const db::TField& id = q.FieldByName("ID_SEGURADORA");
             if (id.IsNull() ||
                 !BuscaCampo("ZEPRA_FIS.SEGURADORA", "ID_SEGURADORA", "ID_SEGURADORA", "", id.AsFloat()).IsNull())
                 return std::nullopt;
             return Falha("seguradora", "ATENÇÃO! Seguradora não localizada. Por favor verifique.", ui::mtError);
         }},
        {"desligado",
         [](TF_Entidade2_Funcionario& f) -> R {
             db::TQuery& q = f.qryFuncionario;
             if (Texto(q.FieldByName("SITUACAO")) == "D") q.FieldByName("USERNAME").Clear();
             return std::nullopt;
         }},
    };
}

} // namespace

const std::vector<TRegraFuncionario>& CadeiaGravacaoFuncionario()
{
    static const std::vector<TRegraFuncionario> cadeia = MontaCadeia();
    return cadeia;
}
