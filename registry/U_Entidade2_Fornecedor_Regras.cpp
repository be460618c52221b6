// The checks of the supplier row on every post, in order, and of a
// bank-account row when it is posted.
#include "registry/U_Entidade2_Fornecedor.h"

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ChavePix.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";

// Builds a failure with the error icon. foco is the object name of the control to focus and aba
// that of its page; a rule that names no page leaves aba empty.
TFalhaFornecedor Falha(const char* regra, std::string mensagem, std::string foco = {}, std::string aba = {})
{
    TFalhaFornecedor f;
    f.falha.regra = regra;
    f.falha.mensagem = std::move(mensagem);
    f.falha.icone = ui::mtError;
    f.falha.foco = std::move(foco);
    f.aba = std::move(aba);
    return f;
}

// The bank data a payment needs, each empty value with its message and the
// control that takes the focus.
struct TDadoBancario {
    const char* coluna;
    const char* mensagem;
    const char* foco;
};
// The order is the order of the messages: with both bank and account empty, the user is told about
// the bank first. The branch digit is not in the list, so it may stay empty.
const TDadoBancario kDadosBancariosFornecedor[] = {
    {"CODIGO_BANCO", "Atenção! É obrigatório informar o Banco! Por favor, verifique!!", "DBEdit_Banco"},
    {"CODIGO_AGENCIA", "Atenção! É obrigatório informar a Agência! Por favor, verifique!!", "DBEdit_Agencia"},
    {"CONTA_CORRENTE_FORNECEDOR", "Atenção! É obrigatório informar a Conta! Por favor, verifique!!", "DBEdit_Conta"},
    {"DIGITO_CONTA_CORRENTE", "Atenção! É obrigatório informar o Dígito da Conta! Por favor, verifique!",
     "DBEdit_DigitoConta"},
};
// The same four demands for a bank-account row, whose columns and controls have other names than
// the supplier's.
const TDadoBancario kDadosBancariosConta[] = {
    {"CODIGO_BANCO", "Atenção! É obrigatório informar o Banco! Por favor, verifique!", "DBEdit1"},
    {"AGENCIA", "Atenção! É obrigatório informar a Agência! Por favor, verifique!", "DBEdit2"},
    {"CONTA", "Atenção! É obrigatório informar a Conta! Por favor, verifique!", "DBEdit4"},
    {"DIGITO_CONTA", "Atenção! É obrigatório informar o Dígito da Conta! Por favor, verifique!", "DBEdit5"},
};

// Returns the first entry whose column is empty, or nullptr when all are filled. The pointer leads
// into one of the constant tables above, so it stays valid after the call.
template <std::size_t N>
const TDadoBancario* FaltaDadoBancario(db::TQuery& q, const TDadoBancario (&dados)[N])
{
    for (const TDadoBancario& d : dados)
        if (Vazio(q.FieldByName(d.coluna))) return &d;
    return nullptr;
}

// Each rule returns nullopt to let the row pass. Some also write to the row, filling in ids from
// typed codes or clearing values that no longer apply, so running the chain is not a pure check.
std::vector<TRegraFornecedor> MontaCadeia()
{
    using R = std::optional<TFalhaFornecedor>;
    return {
        {"modelo arquivo",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             // Reception form "0" needs the file layout and "1", in the next rule, needs the label
             // layout. With any other value both rules let the row pass.
             if (Texto(q.FieldByName("FORMA_RECEPCAO_PROD_MAT")) == "0" && Vazio(q.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")))
                 return Falha("modelo arquivo",
                              "Campo Modelo Arquivo é obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção "
                              "Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo\"!",
                              "DBEdit_ModeloArquivo", "tbsRecebimento");
             return std::nullopt;
         }},
        {"modelo etiqueta",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             if (Texto(q.FieldByName("FORMA_RECEPCAO_PROD_MAT")) == "1" &&
                 Vazio(q.FieldByName("ID_LAYOUT_ETIQUETA_TERCEIROS")))
                 return Falha("modelo etiqueta",
                              "Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção "
                              "Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando dados do codbar\"!",
                              "DBEdit_ModeloEtiqueta", "tbsRecebimento");
             return std::nullopt;
         }},
        {"conta contábil",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             if (Vazio(q.FieldByName("CONTA"))) {
                 // Without a typed account the id resolved earlier must go too, or the row would
                 // keep pointing to the old account.
                 q.FieldByName("CODIGO_CONTA_CONTABIL").Clear();
                 return std::nullopt;
             }
             // Every company's chart is searched; the lowest account id wins.
             db::TQuery c(kAlias);
             c.SQL.Add("select /*PRG # 4371*/ codigo_conta_contabil, ativa,");
             c.SQL.Add("       pkg_conta_contabil.possui_filhos(codigo_conta_contabil) possui_filhos");
             c.SQL.Add("  from ZEPRA_FIS.CONTA_CONTABIL");
             c.SQL.Add(" where Conta = :Conta");
             // Accounts with children are left out of the search, so typing the number of a parent
             // account ends in the "não cadastrada" message.
             c.SQL.Add("   AND pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0");
             c.SQL.Add(" order by codigo_conta_contabil");
             c.ParamByName("Conta").AsString(Texto(q.FieldByName("CONTA")));
             c.Open();
             if (c.IsEmpty()) return Falha("conta contábil", "Conta Contábil não cadastrada!", "DBEdit_ContaContabil");
             // Only the first row found is judged. A null ativa counts as active; just an explicit
             // 0 is refused.
             if (!c.FieldByName("ativa").IsNull() && c.FieldByName("ativa").AsFloat() == 0)
                 return Falha("conta contábil", "Conta Contábil informada está desativada!", "DBEdit_ContaContabil");
             q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(c.FieldByName("codigo_conta_contabil").AsFloat());
             return std::nullopt;
         }},
        {"histórico",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             const db::TField& codigo = q.FieldByName("CODIGO_HISTORICO");
             // This rule has no failure of its own: the id takes what the lookup returns for the
             // code, and an empty Variant when the code is null.
             q.FieldByName("ID_HISTORICO")
                 .AsVariant(codigo.IsNull() ? rtl::Variant()
                                            : BuscaCampo("zepra_fis.historico", "id_historico", "codigo_historico", "",
                                                         codigo.AsVariant()));
             return std::nullopt;
         }},
        {"tipo fornecedor",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             // The code comes from the text of the control, trimmed, not from the row, so text of
             // blanks alone counts as no type and clears the id.
             const std::string codigo = rtl::Trim(f.DBEdit_Tipo->text().toStdString());
             if (codigo.empty()) {
                 q.FieldByName("ID_TIPO_FORNECEDOR").Clear();
                 return std::nullopt;
             }
             db::TQuery t(kAlias);
             t.SQL.Add("SELECT /*PRG # 4371*/ ID_TIPO_FORNECEDOR FROM ZEPRA_MAT.TIPO_FORNECEDOR");
             t.SQL.Add(" WHERE CODIGO_TIPO_FORNECEDOR = :CODIGO");
             t.ParamByName("CODIGO").AsString(codigo);
             t.Open();
             if (t.IsEmpty()) return Falha("tipo fornecedor", "Tipo Fornecedor Inválido !", "DBEdit_Tipo");
             q.FieldByName("ID_TIPO_FORNECEDOR").AsFloat(t.Fields[0].AsFloat());
             return std::nullopt;
         }},
        {"órgão sanitário",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             // Applies to suppliers of type "P" with a SIF. The next rule covers the opposite
             // case, an agency without a SIF, and clears it instead of failing; the two conditions
             // on SIF exclude each other.
             if (Texto(q.FieldByName("TIPO_FORNECEDOR")) == "P" && !Vazio(q.FieldByName("SIF")) &&
                 Vazio(q.FieldByName("ORGAO_SANITARIO")))
                 return Falha("órgão sanitário", "Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!",
                              "cbOrgaoSanitario", "tbsRecebimento");
             return std::nullopt;
         }},
        {"órgão sem inspeção",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             if (Vazio(q.FieldByName("SIF")) && !Vazio(q.FieldByName("ORGAO_SANITARIO")))
                 q.FieldByName("ORGAO_SANITARIO").Clear();
             return std::nullopt;
         }},
        {"dados bancários",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             // Bank data is needed for payment by deposit ("D") or when the key type is bank data.
             // Payment "P" with that key type is therefore checked here and skipped by the "chave
             // pix" rule, while "B" with another key type passes both.
             if (Texto(q.FieldByName("FORMA_LANCAMENTO")) != "D" && Texto(q.FieldByName("TIPO_CHAVE")) != pix::kDadosBancarios)
                 return std::nullopt;
             if (const TDadoBancario* d = FaltaDadoBancario(q, kDadosBancariosFornecedor))
                 return Falha("dados bancários", d->mensagem, d->foco, "tsInformacoes");
             return std::nullopt;
         }},
        {"chave pix",
         [](TF_Entidade2_Fornecedor& f) -> R {
             db::TQuery& q = f.qryFornecedor;
             if (Texto(q.FieldByName("FORMA_LANCAMENTO")) != "P" || Texto(q.FieldByName("TIPO_CHAVE")) == pix::kDadosBancarios)
                 return std::nullopt;
             // The failure tells which part is wrong, and the focus follows it: the key type group
             // or the memo with the key.
             if (auto p = pix::Gravacao(Texto(q.FieldByName("TIPO_CHAVE")), q.FieldByName("CHAVE_PIX").AsString(), "!!"))
                 return Falha("chave pix", p->mensagem, p->campo == pix::TFalhaPix::Tipo ? "rgTipoChave" : "MemoChavePix",
                              "tsInformacoes");
             return std::nullopt;
         }},
    };
}

} // namespace

const std::vector<TRegraFornecedor>& CadeiaGravacaoFornecedor()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The rules capture nothing and get the form as an argument, which lets one chain serve any
    // instance.
    static const std::vector<TRegraFornecedor> cadeia = MontaCadeia();
    return cadeia;
}

// Returns the first failure, or nullopt when the row may be posted. It also changes the row: an
// account held by a Pix key loses its bank columns.
std::optional<TFalhaConta> VerificaContaCorrente(TF_Entidade2_Fornecedor& f)
{
    db::TQuery& q = f.Q_ContaCorrenteEntidade;
    const std::string tipoChave = Texto(q.FieldByName("TIPO_CHAVE"));
    // Account type 3 is the one identified by a Pix key. If its key type is bank data, it is
    // checked like an ordinary account.
    const bool pixConta = q.FieldByName("TIPO_CONTA").AsFloat() == 3;
    if (!pixConta || tipoChave == pix::kDadosBancarios) {
        if (const TDadoBancario* d = FaltaDadoBancario(q, kDadosBancariosConta)) return TFalhaConta{d->mensagem, ui::mtError, d->foco};
    } else {
        if (auto p = pix::Gravacao(tipoChave, q.FieldByName("CHAVE_PIX").AsString(), "!"))
            return TFalhaConta{p->mensagem, ui::mtError,
                               p->campo == pix::TFalhaPix::Tipo ? "rdgTipoChavePix" : "MemoChavePix"};
        // Reached once the key has passed: the key alone identifies the account, so bank data left
        // from an earlier type is removed.
        for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA", "DIGITO_CONTA"})
            q.FieldByName(c).Clear();
    }
    const db::TField& favorecido = q.FieldByName("ID_ENTIDADE_FAVORECIDO");
    const rtl::Variant antes = favorecido.OldValue();
    // The duplicate search does not exclude the row being posted, so an unchanged beneficiary
    // would find itself. Changing 12 to 15 searches, keeping 12 does not, and clearing it counts
    // as a change but is stopped by the null test below. The numbers are compared only when both
    // values are filled.
    const bool mudou = q.State() == db::dsInsert || favorecido.IsNull() != antes.IsNull() ||
                       (!favorecido.IsNull() && favorecido.AsFloat() != antes.AsFloat());
    if (mudou && !favorecido.IsNull()) {
        db::TQuery c(kAlias);
        c.SQL.Add("select /*PRG # 4371*/ 1 FROM ZEPRA_FIN.CONTA_CORRENTE_ENTIDADE CCE");
        c.SQL.Add(" where CCE.ID_ENTIDADE_FAVORECIDO = :ID_ENTIDADE_FAVORECIDO");
        c.SQL.Add("   and CCE.ID_ENTIDADE = :ID_ENTIDADE");
        c.ParamByName("ID_ENTIDADE_FAVORECIDO").AsFloat(favorecido.AsFloat());
        c.ParamByName("ID_ENTIDADE").AsFloat(q.FieldByName("ID_ENTIDADE").AsFloat());
        c.Open();
        if (!c.IsEmpty()) return TFalhaConta{"Atenção! Favorecido já cadastrado para essa Entidade.", ui::mtWarning, {}};
    }
    // Comes after the duplicate search, so a repeated beneficiary is reported first. A third-party
    // beneficiary needs a CODIGO_FORNECEDOR other than 0.
    if (q.FieldByName("BENEFICIARIO_TERCEIRO").AsFloat() == 1 && q.FieldByName("CODIGO_FORNECEDOR").AsFloat() == 0)
        return TFalhaConta{"Atenção! É Necessário informar o Favorecido!", ui::mtWarning, "edtFavorecido"};
    return std::nullopt;
}
