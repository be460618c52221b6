// The rules of the entity row: what the legal form and the installation's
// country do to the screen, the new entity's defaults, the checks of the
// fields as they are left, and the chain run on every post.
#include "registry/U_Entidade2_Detalhe.h"

#include <cmath>
#include <tuple>

#include "forms/U_SEFAZ.h"
#include "frame/CheckDoc.h"
#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

// Connection alias shared by the short-lived queries this file opens for itself.
constexpr const char* kAlias = "Data_Base";

// Builds a refusal that stops the post unless told otherwise. The window title and the
// temporary-document flag are not parameters, so a rule that needs them sets them on the returned
// value.
TFalhaEntidade Falha(const char* regra, std::string mensagem, ui::TMsgDlgType icone, std::string foco,
                     bool aborta = true)
{
    TFalhaEntidade f;
    f.regra = regra;
    f.mensagem = std::move(mensagem);
    f.icone = icone;
    f.foco = std::move(foco);
    f.aborta = aborta;
    return f;
}

// Does not trim, so a value of one space counts as filled. Rules that must refuse blanks call Trim
// themselves.
bool Vazio(const db::TField& f) { return f.IsNull() || f.AsString().empty(); }

// Lets the document's exit tell a typed number from text that holds just blanks or mask
// punctuation.
bool TemDigito(const std::string& s) { return s.find_first_of("0123456789") != std::string::npos; }

// The label of a phone kind: "C" mobile, "F" fax, anything else a phone.
std::string RotuloTelefone(const std::string& tipo)
{
    if (tipo == "C") return "Celular";
    if (tipo == "F") return "FAX";
    return "Telefone";
}

// Shared by the post chain and the field exits. Mode 0 names the kind of phone in the message and
// always tests for repeated digits; another mode uses the plain label and tests repetition just
// when telemarketing is on. An empty number would fail the length test, so callers filter it out
// first.
std::optional<TFalhaEntidade> RegraTelefone(int modo, const std::string& numero, const std::string& tipo)
{
    const std::string rotulo = RotuloTelefone(tipo);
    const bool telemarketing = LerParametro("utiliza_telemarketing").AsFloat() == 1;
    std::string foco;
    // With telemarketing on, kind "T" matches none of these branches and the focus name stays
    // empty, which makes MostraFalha leave the focus where it is.
    if (tipo == "T" && !telemarketing) foco = "dbeTelefone";
    else if (tipo == "F") foco = "dbeFAX";
    else if (tipo == "C") foco = "DBEdit1";
    if (rtl::Length(numero) < 8)
        return Falha("telefone curto",
                     modo == 0 ? "Campo " + rotulo + ", obrigatório ter no mínimo 8 dígitos!"
                               : "Campo Telefone, obrigatório ter no mínimo 8 dígitos!",
                     ui::mtWarning, foco);
    if (modo == 0 || telemarketing) {
        // Counts how often the first character occurs anywhere in the number, not just in a run.
        // "11911111111" has ten 1s and is refused; "99999991" has seven 9s and passes, because the
        // limit is more than seven.
        const std::string primeiro = rtl::Copy(numero, 1, 1);
        int iguais = 0;
        for (int i = 1; i <= rtl::Length(numero); ++i)
            if (rtl::Copy(numero, i, 1) == primeiro) ++iguais;
        if (iguais > 7) return Falha("telefone repetido", "Número de " + rotulo + " Inválido!", ui::mtWarning, foco);
    }
    return std::nullopt;
}

// A CPF made of one repeated digit satisfies the check-digit arithmetic, so these ten have to be
// refused by name.
const char* const kCPFsRepetidos[] = {"00000000000", "11111111111", "22222222222", "33333333333",
                                      "44444444444", "55555555555", "66666666666", "77777777777",
                                      "88888888888", "99999999999"};

// The document rule; a refused document of an installation that keeps
// temporary documents makes the entity's document temporary instead.
std::optional<TFalhaEntidade> RegraDocumento(TF_Entidade2_Detalhe& f)
{
    db::TQuery& e = f.qryEntidade;
    // The rule is skipped when the parameter is off, when the document is already temporary, for a
    // foreign entity, and in an installation outside the home country. The second condition lets a
    // row once marked temporary pass on later posts.
    if (LerParametro("validar_cnpj_cpf").AsFloat() != 1 || e.FieldByName("DOCUMENTO_TEMPORARIO").AsFloat() != 0 ||
        e.FieldByName("TIPO_ENTIDADE").AsString() == "E" || !f.Domestico())
        return std::nullopt;
    const std::string documento = e.FieldByName("CPF_CNPJ").AsString();
    std::optional<TFalhaEntidade> falha;
    if (f.FormaJuridica() == 1) {
        TCheckCPF CheckCPF1;
        CheckCPF1.SetCPF(documento);
        bool valido = CheckCPF1.Valido();
        // The list of repeated CPFs holds bare digits, so the comparison uses the stripped number
        // rather than the masked text.
        const std::string digitos = SoNumeros(documento);
        for (const char* repetido : kCPFsRepetidos) valido = valido && digitos != repetido;
        if (!valido) falha = Falha("documento", "CPF inválido !", ui::mtError, "");
    } else if (f.FormaJuridica() == 0) {
        // The company number is judged by a database function. An answer of "N" refuses it and any
        // other answer accepts it, except for the all-nines number, which is compared in its
        // masked form and refused here.
        db::TQuery q(kAlias);
        q.SQL.Add("select /*PRG#4370*/ zepra_mat.cnpj(:cnpj) \"valido\" from dual");
        q.ParamByName("cnpj").AsString(documento);
        q.Open();
        const bool valido = q.FieldByName("valido").AsString() != "N" && documento != "99.999.999/9999-99";
        if (!valido) falha = Falha("documento", "CNPJ inválido! ", ui::mtInformation, "");
    }
    if (!falha) return std::nullopt;
    // The failure is still returned so that its message appears, but it no longer aborts.
    // MostraFalha then sets DOCUMENTO_TEMPORARIO on the row and the post goes on.
    if (LerParametro("UTILIZA_CONTROLE_CNPJ_TEMP").AsFloat() == 1) {
        falha->foco = "dbeCPF_CNPJ";
        falha->aborta = false;
        falha->documentoTemporario = true;
    }
    return falha;
}

// Requires a client to have at least one e-mail of type 'FA', but just for entities registered
// from the configured start date on.
std::optional<TFalhaEntidade> RegraEmailFaturamento(TF_Entidade2_Detalhe& f)
{
    const std::string inicio = f.ConfigTexto("ENTIDADE_INICIO_VALIDA_EMAIL");
    // An empty start date in the configuration turns the rule off altogether.
    if (inicio.empty() || !f.TemTipo(teCliente) || !f.qryEntidade.Active() || f.qryEntidade.IsEmpty()) return std::nullopt;
    const db::TField& cadastro = f.qryEntidade.FieldByName("DATA_CADASTRO");
    // The start day itself is included: with a start of 01/03, an entity registered on 28/02 is
    // exempt and one registered on 01/03 is checked. A row without a registration date is exempt
    // too.
    if (cadastro.IsNull() || cadastro.AsDateTime() < f.Q_ConfigZepra.FieldByName("ENTIDADE_INICIO_VALIDA_EMAIL").AsDateTime())
        return std::nullopt;
    // Looks in the table and not in Q_Email, so an address still being typed would not be found.
    // That is why the chain posts Q_Email in the step before this rule.
    db::TQuery q(kAlias);
    q.SQL.Add("select /*PRG#4370*/ t.* ");
    q.SQL.Add("  from zepra_ven.entidade_email t ");
    q.SQL.Add(" where t.id_entidade = :id_entidade ");
    q.SQL.Add("   and t.tipo_mail = 'FA' ");
    q.ParamByName("id_entidade").AsFloat(f.qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
    q.Open();
    if (!q.IsEmpty()) return std::nullopt;
    return Falha("e-mail de faturamento",
                 "É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!",
                 ui::mtError, "");
}

// The address without its dots and blanks.
std::string EnderecoSemPontos(TF_Entidade2_Detalhe& f)
{
    // Used twice in the chain: once to keep the stripped address in the form, once to measure it.
    std::string endereco = f.qryEntidade.FieldByName("ENDERECO").AsString();
    endereco = rtl::StringReplace(endereco, ".", "", rtl::rfReplaceAll);
    return rtl::StringReplace(endereco, " ", "", rtl::rfReplaceAll);
}

// Builds the chain in the order it runs. A Verificacao just inspects the row, while a Passo
// changes data and is left out of a silent run. Order matters: the foreign document is filled
// before the document rule, and the pending e-mail is posted before the billing e-mail rule. Put a
// new entry after the steps whose results it reads.
std::vector<TRegraEntidade> MontaCadeia()
{
    using R = std::optional<TFalhaEntidade>;
    constexpr auto V = TRegraEntidade::Verificacao;
    constexpr auto P = TRegraEntidade::Passo;
    return {
        {"telefone obrigatório", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             // Asks just for presence; the shape of the number is left to the next rule. With
             // telemarketing on, the phone is not demanded here.
             if (f.Config("OBRIGATORIEDADE_TELEFONE") == 1 && f.Config("UTILIZA_TELEMARKETING") == 0 &&
                 Vazio(f.qryEntidade.FieldByName("FONE")))
                 return Falha("telefone obrigatório", "É necessário informar o Telefone, por favor verifique! ",
                              ui::mtError, "dbeTelefone");
             return std::nullopt;
         }},
        {"telefones", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             // Any non-zero value of the parameter turns off the checks of all three numbers on
             // post.
             if (LerParametro("utiliza_telemarketing").AsFloat() != 0) return std::nullopt;
             const std::pair<const char*, const char*> campos[] = {{"FONE", "T"}, {"FAX", "F"}, {"CELULAR", "C"}};
             for (const auto& [campo, tipo] : campos) {
                 const std::string numero = f.qryEntidade.FieldByName(campo).AsString();
                 if (numero.empty()) continue;
                 // Stops at the first bad number, in the order phone, fax, mobile, so the user
                 // gets one message at a time.
                 if (R r = RegraTelefone(0, numero, tipo)) return r;
             }
             return std::nullopt;
         }},
        {"CEP", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             const db::TField& cep = f.qryEntidade.FieldByName("CEP");
             // A null CEP is refused just while situacao is "N", whereas a CEP that is present but
             // blank is refused in every situation.
             if ((cep.IsNull() && f.situacao == "N") || (!cep.IsNull() && rtl::Trim(cep.AsString()).empty()))
                 return Falha("CEP", "O Campo CEP não pode ser nulo! ", ui::mtError, "dbeCEP");
             return std::nullopt;
         }},
        {"endereço guardado", P,
         [](TF_Entidade2_Detalhe& f) -> R {
             // Being a Passo, this leaves the form's endereco untouched when the chain runs
             // silently.
             f.endereco = EnderecoSemPontos(f);
             return std::nullopt;
         }},
        {"endereço", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             // Measures the stripped text: "R. A 1" becomes "RA1", three characters, and is
             // refused; "R. A 12" becomes "RA12" and passes.
             if (rtl::Length(EnderecoSemPontos(f)) <= 3)
                 return Falha("endereço",
                              "O campo endereço deve conter mais que três caracteres, diferentes de pontos e "
                              "espaços! ",
                              ui::mtError, "dbeEndereco");
             return std::nullopt;
         }},
        {"número", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             if (Vazio(f.qryEntidade.FieldByName("NUMERO")))
                 return Falha("número", "O Campo Número não pode ser nulo! ", ui::mtError, "DBENUMERO");
             return std::nullopt;
         }},
        {"bairro", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             if (Vazio(f.qryEntidade.FieldByName("BAIRRO")))
                 return Falha("bairro", "O Campo Bairro não pode ser nulo! ", ui::mtError, "dbeBairro");
             return std::nullopt;
         }},
        {"cidade", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             if (Vazio(f.qryEntidade.FieldByName("CIDADE")))
                 return Falha("cidade", "O Campo Cidade não pode ser nulo! ", ui::mtError, "dbeCidade");
             return std::nullopt;
         }},
        {"RG/inscrição", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             const db::TField& rg = f.qryEntidade.FieldByName("RG_INSCRICAO");
             if (rg.IsNull() || !rtl::Trim(rg.AsString()).empty()) return std::nullopt;
             TFalhaEntidade falha = Falha("RG/inscrição", "O campo \"RG/Inscr. Est.\" não pode ser nulo.",
                                          ui::mtWarning, "");
             // A window title sends the message through MessageBox instead of MessageDlg in
             // MostraFalha.
             falha.caixa = "Mensagem";
             return falha;
         }},
        {"documento do exterior", P,
         [](TF_Entidade2_Detalhe& f) -> R {
             db::TQuery& e = f.qryEntidade;
             // A foreign entity without a document gets its own code as one. A document already
             // filled in is kept.
             if (e.FieldByName("TIPO_ENTIDADE").AsString() == "E" && e.FieldByName("CPF_CNPJ").IsNull())
                 e.FieldByName("CPF_CNPJ").AsString(e.FieldByName("CODIGO_ENTIDADE").AsString());
             return std::nullopt;
         }},
        {"documento", V, [](TF_Entidade2_Detalhe& f) -> R { return RegraDocumento(f); }},
        {"inscrição estadual", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             // On post, just companies of a domestic installation are checked; the exit of the
             // field also checks natural persons.
             if (f.FormaJuridica() != 0 || !f.Domestico() || LerParametro("validar_inscricao_estadual").AsFloat() != 1)
                 return std::nullopt;
             // A result of 1 means the registration was refused for that state.
             if (ValidaInscricaoEstadual(f.qryEntidade.FieldByName("RG_INSCRICAO").AsString(),
                                         f.qryEntidade.FieldByName("UF").AsString()) == 1)
                 return Falha("inscrição estadual", "A Inscrição Estadual não é válida !", ui::mtError, "");
             return std::nullopt;
         }},
        {"cidade da aprovação de crédito", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             if (LerParametro("APROVACAO_LIMITE_CREDITO").AsFloat() != 1) return std::nullopt;
             // An empty city has already stopped the chain at the "cidade" rule, so in practice it
             // is the state that this rule adds.
             if (Vazio(f.qryEntidade.FieldByName("CIDADE")) || Vazio(f.qryEntidade.FieldByName("UF")))
                 return Falha("cidade da aprovação de crédito", "É necessário informar a Cidade !", ui::mtError, "");
             return std::nullopt;
         }},
        {"país", P,
         [](TF_Entidade2_Detalhe& f) -> R {
             db::TQuery& e = f.qryEntidade;
             db::TField& pais = e.FieldByName("ID_PAIS");
             // For an entity that is not foreign, the country id comes from the company's
             // configured country and not from the row's CODIGO_PAIS. It is cleared first, so with
             // a configured code other than the two tested the id stays null.
             if (e.FieldByName("TIPO_ENTIDADE").AsString() != "E") {
                 pais.Clear();
                 const double empresa = f.Config("CODIGO_PAIS_EMPRESA");
                 if (empresa == 55 || empresa == 5860)
                     pais.AsVariant(BuscaCampo("ZEPRA_FIS.PAIS", "ID_PAIS", "CODIGO_PAIS", "", empresa));
             } else {
                 // A foreign entity takes the id that belongs to the country code on its own row.
                 pais.AsVariant(
                     BuscaCampo("ZEPRA_FIS.PAIS", "ID_PAIS", "CODIGO_PAIS", "", e.FieldByName("CODIGO_PAIS").AsVariant()));
             }
             return std::nullopt;
         }},
        {"RG da pessoa física", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             if (f.qryEntidade.FieldByName("TIPO_ENTIDADE").AsString() == "F" &&
                 rtl::Trim(f.qryEntidade.FieldByName("NUMERO_RG").AsString()).empty())
                 return Falha("RG da pessoa física",
                              "Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! ",
                              ui::mtError, "");
             return std::nullopt;
         }},
        {"e-mail", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             if (!ValidaEmail(f.qryEntidade.FieldByName("E_MAIL").AsString()))
                 return Falha("e-mail", "Atenção! Este email é inválido! Por favor verifique!", ui::mtError, "");
             return std::nullopt;
         }},
        {"proprietário de veículo", V,
         [](TF_Entidade2_Detalhe& f) -> R {
             // The third-party condition holds when the entity already has that type or when its
             // radio button is checked on the screen, so a choice not saved yet counts as well.
             if (f.ProprietarioVeiculo() && f.qryEntidade.FieldByName("DATA_NASCIMENTO").IsNull() &&
                 (f.TemTipo(teTerceiro) || f.rbTerceiro->isChecked()))
                 return Falha("proprietário de veículo", "É Necessário Informar a Data de Nascimento! ", ui::mtError,
                              "DBDateEdit1");
             return std::nullopt;
         }},
        {"documento do pecuarista", P,
         [](TF_Entidade2_Detalhe& f) -> R {
             const db::TField& doc = f.qryEntidade.FieldByName("CPF_CNPJ");
             // Just an edited row has an earlier document to replace; a row being inserted has
             // none, and this step leaves it alone.
             if (!f.TemTipo(tePecuarista) || f.qryEntidade.State() != db::dsEdit) return std::nullopt;
             const std::string antigo = doc.OldValue().AsString(), novo = doc.AsString();
             if (antigo == novo) return std::nullopt;
             // A registered handler takes over the change of document; the direct update below is
             // the fallback when none is set.
             if (FormsEntidade().documentoPecuarista) {
                 FormsEntidade().documentoPecuarista(antigo, novo);
             } else {
                 // Without the rancher form, its save of the document is this.
                 db::TQuery q(kAlias);
                 q.SQL.Add("UPDATE /*PRG#4370*/ ZEPRA_PEC.PECUARISTA SET CPF_CNPJ = :NOVO");
                 // Matching on the old document too means a rancher row that already carries a
                 // different number is not overwritten.
                 q.SQL.Add(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND CPF_CNPJ = :ANTIGO");
                 q.ParamByName("NOVO").AsString(novo);
                 q.ParamByName("ID_ENTIDADE").AsFloat(f.qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
                 q.ParamByName("ANTIGO").AsString(antigo);
                 q.ExecSQL();
             }
             return std::nullopt;
         }},
        {"e-mail em edição", P,
         [](TF_Entidade2_Detalhe& f) -> R {
             // Post is called just in edit or insert state, because posting a dataset that is
             // merely browsing is an error.
             if (f.Q_Email.Active() && (f.Q_Email.State() == db::dsEdit || f.Q_Email.State() == db::dsInsert))
                 f.Q_Email.Post();
             return std::nullopt;
         }},
        {"e-mail de faturamento", V, [](TF_Entidade2_Detalhe& f) -> R { return RegraEmailFaturamento(f); }},
    };
}

} // namespace

// The chain is built on the first call and the same list is handed out afterwards. Its rules
// capture nothing and receive the form as an argument, so one list serves every form instance.
const std::vector<TRegraEntidade>& CadeiaGravacaoEntidade()
{
    static const std::vector<TRegraEntidade> cadeia = MontaCadeia();
    return cadeia;
}

// Carries out a failure in a fixed order: message, tab, focus, temporary flag, abort. The abort
// must stay last because it leaves by exception and would skip whatever followed it.
void MostraFalha(QWidget& form, const TFalhaEntidade& falha, const std::string& aba)
{
    if (falha.mensagem.empty()) {
        // The rule showed its own message.
    } else if (falha.caixa.empty() && falha.icone == ui::mtCustom) {
        // The custom icon with no title stands for a plain message box.
        ui::ShowMessage(falha.mensagem);
    } else if (falha.caixa.empty()) {
        ui::MessageDlg(falha.mensagem, falha.icone, {ui::mbOK});
    } else {
        const unsigned icone = falha.icone == ui::mtWarning       ? ui::MB_ICONWARNING
                               : falha.icone == ui::mtInformation ? ui::MB_ICONINFORMATION
                                                                  : ui::MB_ICONERROR;
        ui::MessageBox(falha.mensagem, falha.caixa, ui::MB_OK | icone);
    }
    // A page inside a page: each tab set on the way up shows its own.
    if (!aba.empty())
        if (auto* pagina = form.findChild<QWidget*>(QString::fromStdString(aba)))
            for (QWidget* w = pagina; w && w != &form; w = w->parentWidget())
                if (auto* paginas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                                 : nullptr);
                    paginas && paginas->indexOf(w) >= 0)
                    paginas->setCurrentWidget(w);
    // Runs after the tabs are switched, since a control on a hidden page is not visible and would
    // be passed over here. An unknown name is ignored.
    if (!falha.foco.empty())
        if (auto* w = form.findChild<QWidget*>(QString::fromStdString(falha.foco)); w && w->isEnabled() && w->isVisible())
            w->setFocus();
    // The form arrives as a plain QWidget, so the cast limits this to the entity form; for another
    // form the flag has no effect.
    if (falha.documentoTemporario)
        if (auto* detalhe = dynamic_cast<TF_Entidade2_Detalhe*>(&form))
            detalhe->qryEntidade.FieldByName("DOCUMENTO_TEMPORARIO").AsInteger(1);
    // Abort raises a silent exception, so code after a call to Aplica runs just for failures that
    // do not abort. Several methods below rely on this instead of testing a result.
    if (falha.aborta) rtl::Abort();
}

void TF_Entidade2_Detalhe::Aplica(const TFalhaEntidade& falha) { MostraFalha(*this, falha); }

// Runs the chain in one of two ways. With mostra, steps are executed and each failure is shown at
// once. Without it, steps are skipped, nothing is displayed, and the failures found are returned
// for the caller to use.
std::vector<TFalhaEntidade> TF_Entidade2_Detalhe::ExecutaCadeia(bool mostra)
{
    std::vector<TFalhaEntidade> falhas;
    for (const TRegraEntidade& r : CadeiaGravacaoEntidade()) {
        // Steps write to the row, the form or the database, which a silent run must not do.
        if (!mostra && r.tipo == TRegraEntidade::Passo) continue;
        std::optional<TFalhaEntidade> falha = r.verifica(*this);
        if (!falha) continue;
        falhas.push_back(*falha);
        // An aborting failure leaves the method here by exception, so in this mode the returned
        // list can hold just non-aborting ones. A silent run has no exception and breaks out
        // instead: a document turned temporary is noted and the chain goes on, while a missing
        // billing e-mail ends it.
        if (mostra) Aplica(*falha);
        else if (falha->aborta) break;
    }
    return falhas;
}

void TF_Entidade2_Detalhe::qryEntidadeBeforePost(db::TQuery& q)
{
    // Must come first: a refusal raises out of the handler, which cancels the post before the
    // description is composed.
    ExecutaCadeia(true);
    // The code and name the role forms show in their headers, as the
    // entity's statement reads them, also for a row not read back yet.
    q.FieldByName("DESCRICAO_ENTIDADE")
        .AsString(q.FieldByName("CODIGO_ENTIDADE").AsString() + " - " + q.FieldByName("NOME").AsString());
}

// Returns true when the document is accepted or has been turned temporary, false when it was
// refused. The message has already been shown in either failing case.
bool TF_Entidade2_Detalhe::ValidaDocumento()
{
    std::optional<TFalhaEntidade> falha = RegraDocumento(*this);
    if (!falha) return true;
    // The abort is switched off so that control returns to the caller, which moves the focus
    // before aborting itself.
    falha->aborta = false;
    const bool temporario = falha->documentoTemporario;
    Aplica(*falha);
    return temporario;
}

void TF_Entidade2_Detalhe::ValidaTelefone(int modo, const std::string& numero, const std::string& tipo)
{
    if (std::optional<TFalhaEntidade> falha = RegraTelefone(modo, numero, tipo)) Aplica(*falha);
}

void TF_Entidade2_Detalhe::RegraEmailFaturamento()
{
    // The leading :: picks the function at the top of this file; without it the name would resolve
    // to this method.
    if (std::optional<TFalhaEntidade> falha = ::RegraEmailFaturamento(*this)) Aplica(*falha);
}

// Returns true whenever it returns at all. An empty or duplicated document is reported through
// Aplica, which leaves by exception, so callers must expect the abort rather than a false result.
bool TF_Entidade2_Detalhe::VerificaDocumentoDuplicado()
{
    if (!Editando() || FormaJuridica() == 2 || !Domestico()) return true;
    // The document as its edit shows it, through the mask.
    const std::string documento = qryEntidade.FieldByName("CPF_CNPJ").DisplayText();
    // Aborts before the query, so the search below always has a document to look for.
    if (documento.empty()) {
        TFalhaEntidade f = Falha("documento vazio", "O campo CPF/CNPJ não pode ser nulo.", ui::mtWarning, "dbeCPF_CNPJ");
        f.caixa = "Mensagem";
        Aplica(f);
    }
    qryCPF_CNPJ.Close();
    qryCPF_CNPJ.ParamByName("CPF_CNPJ").AsString(documento);
    qryCPF_CNPJ.ParamByName("ID_ENTIDADE").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
    qryCPF_CNPJ.Open();
    const bool achou = !qryCPF_CNPJ.IsEmpty();
    std::string nome, codigo;
    // The name and code are copied out because the query is closed before the message is built.
    if (achou) {
        nome = qryCPF_CNPJ.FieldByName("NOME").AsString();
        codigo = qryCPF_CNPJ.FieldByName("CODIGO_ENTIDADE").AsString();
    }
    qryCPF_CNPJ.Close();
    // A match is tolerated if the document equals the one remembered when editing began, so an old
    // duplicate does not block other changes to the row. On insert nothing is remembered and a
    // match is always refused.
    if (achou && (!documentoAoEditar || *documentoAoEditar != documento)) {
        TFalhaEntidade f = Falha("documento duplicado",
                                 "A entidade \"" + nome + "\" (código " + codigo + ") já possui o CPF/CNPJ \"" +
                                     documento + "\".",
                                 ui::mtWarning, "dbeCPF_CNPJ");
        f.caixa = "Mensagem";
        Aplica(f);
    }
    return true;
}

// --- Defaults and the legal form -------------------------------------------------

void TF_Entidade2_Detalhe::qryEntidadeNewRecord(db::TQuery& q)
{
    // A new entity starts as a company, the same form that AplicaFormaJuridica falls back to.
    q.FieldByName("TIPO_ENTIDADE").AsString("J");
    q.FieldByName("APROVACAO").AsString("S");
    const std::string usuario = UsuarioAtual();
    // One reading of the clock serves both the text and the date below, so the two cannot fall on
    // different days around midnight.
    const rtl::TDateTime agora = DataHoraServidor();
    q.FieldByName("CADASTRO").AsString(usuario + " - " + rtl::FormatDateTime("dd/mm/yyyy", agora));
    // Drops the time of day, for example 45000.75 becomes 45000, so that comparisons with a plain
    // date, such as the billing e-mail start, work by whole days.
    q.FieldByName("DATA_CADASTRO").AsDateTime(std::floor(agora));
    q.FieldByName("USUARIO").AsString(usuario);
    for (const char* c : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS",
                          "PARTE_RELACIONADA", "IGNORAR_CONSULTA_SEFAZ"})
        q.FieldByName(c).AsInteger(0);
    q.FieldByName("ATIVA").AsInteger(1);
    // The number is drawn now, not on post, and serves as both id and code. The code has to exist
    // early because choosing the foreign form copies it into the document.
    const double id = ProximoSequencial("ZEPRA_VEN.SQ_ENTIDADE");
    q.FieldByName("ID_ENTIDADE").AsFloat(id);
    q.FieldByName("CODIGO_ENTIDADE").AsFloat(id);
}

void TF_Entidade2_Detalhe::DescricaoPais()
{
    qryEntidade.FieldByName("DESCRICAO_PAIS")
        .AsVariant(BuscaCampo("zepra_fis.pais", "descricao", "codigo_pais", "",
                              qryEntidade.FieldByName("CODIGO_PAIS").AsVariant()));
}

// Goes from row to screen: type "F" selects index 1, "E" index 2, and anything else, including no
// row at all, index 0.
void TF_Entidade2_Detalhe::AplicaFormaJuridica()
{
    const int forma = qryEntidade.Active() && !qryEntidade.IsEmpty()
                          ? (qryEntidade.FieldByName("TIPO_ENTIDADE").AsString() == "F"   ? 1
                             : qryEntidade.FieldByName("TIPO_ENTIDADE").AsString() == "E" ? 2
                                                                                          : 0)
                          : 0;
    if (dbrgFormaJuridica->ItemIndex() != forma) dbrgFormaJuridica->SetItemIndex(forma);
    // Called even if the index did not change, because another row of the same form may still need
    // its own controls, masks and defaults.
    dbrgFormaJuridicaClick(dbrgFormaJuridica);
}

// Sets labels, visibility and enabled states from the chosen form and the installation's country.
// It writes no field values, so it can run in any dataset state.
void TF_Entidade2_Detalhe::AjustaTelaFormaJuridica()
{
    // With nothing selected the index is negative and the screen is treated as that of a company.
    const int forma = dbrgFormaJuridica->ItemIndex() < 0 ? 0 : dbrgFormaJuridica->ItemIndex();
    const bool domestico = Domestico();
    const bool inserindo = qryEntidade.State() == db::dsInsert;
    const bool exterior = forma == 2;
    // Takes the configured wording for an installation abroad, or the Brazilian term when none is
    // configured.
    auto rotulo = [this](const char* coluna, const char* padrao) {
        const std::string t = ConfigTexto(coluna);
        return QString::fromStdString(t.empty() ? std::string(padrao) : t);
    };
    switch (forma) {
    case 1:
        Label13->setText(domestico ? "CPF" : rotulo("EXTERIOR_NOMENCLATURA_FISICA", "CPF"));
        break;
    case 2:
        Label13->setText("NºDocumento");
        break;
    default:
        Label13->setText(domestico ? "CNPJ" : rotulo("NOMENCLATURA_REGISTRO_EXTERIOR", "CNPJ"));
    }
    // The search button disappears just for a company in a domestic installation.
    const bool pesquisa = !(forma == 0 && domestico);
    sbPesquisaCPF_CNPJ->setVisible(pesquisa);
    sbPesquisaCPF_CNPJ->setEnabled(pesquisa);
    Label2->setText(forma == 0 && domestico ? "Razão Social" : "Nome");
    Label23->setText(!exterior && domestico ? "Inscr. Municipal" : "NIF");
    Label14->setText("Inscrição Estadual");
    // City and state can be typed just for the foreign form, the one for which the CEP and its
    // search are disabled further down.
    dbeCidade->setEnabled(exterior);
    dbeUF->setEnabled(exterior);
    if (exterior || !domestico) {
        DBEPais->setEnabled(true);
        if (exterior || forma == 1) b_pais->setEnabled(true);
    } else {
        // In a domestic installation the country opens just for an existing row that lacks a
        // country code. A row being inserted gets its code from dbrgFormaJuridicaClick.
        const bool semPais = !inserindo && qryEntidade.Active() && !qryEntidade.IsEmpty() &&
                             qryEntidade.FieldByName("CODIGO_PAIS").IsNull();
        DBEPais->setEnabled(semPais);
        b_pais->setEnabled(semPais);
    }
    Panel4->setVisible(forma == 1);
    PnlDadosAddJ->setVisible(forma == 0);
    // Shares one panel between natural persons and foreign entities, so exactly one of the two
    // additional-data panels is visible; Panel4 is for natural persons alone.
    PnlDadosAddF->setVisible(forma != 0);
    dbeCEP->setEnabled(!exterior);
    sbPesquisaCEP->setEnabled(!exterior);
    DBECOMPLEMENTOENDERECO->setVisible(exterior);
    LabelComplemento->setVisible(exterior);
    AplicaMascaras();
}

void TF_Entidade2_Detalhe::AplicaMascaras()
{
    if (!qryEntidade.Active()) return;
    const int forma = dbrgFormaJuridica->ItemIndex() < 0 ? 0 : dbrgFormaJuridica->ItemIndex();
    const bool domestico = Domestico();
    // Stays empty for the foreign form, which removes the mask so that the entity's code can serve
    // as the document.
    std::string documento;
    if (forma == 0) documento = domestico ? MASK_CNPJ : ConfigTexto("EXTERIOR_MASCARA_PESSOA_JURID");
    else if (forma == 1) documento = domestico ? MASK_CPF : ConfigTexto("EXTERIOR_MASCARA_PESSOA_FISICA");
    const std::tuple<const char*, std::string, ui::TDBEdit*> mascaras[] = {
        {"CPF_CNPJ", documento, dbeCPF_CNPJ}, {"CEP", forma == 2 ? "" : kMascaraCEP, dbeCEP}, {"UF", ">ll", dbeUF}};
    for (const auto& [campo, mascara, edit] : mascaras) {
        db::TField* f = qryEntidade.FindField(campo);
        // A mask already in place is left alone, which avoids reloading the edit for nothing.
        if (!f || f->EditMask == mascara) continue;
        f->EditMask = mascara;
        // The edit has to read its field again to show the present value through the new mask.
        edit->Reload();
    }
}

// Applies a choice of legal form to the row as well as the screen. It also runs from
// AplicaFormaJuridica when a row is shown, so each write is guarded by the dataset state.
void TF_Entidade2_Detalhe::dbrgFormaJuridicaClick(QObject*)
{
    const int forma = dbrgFormaJuridica->ItemIndex() < 0 ? 0 : dbrgFormaJuridica->ItemIndex();
    const bool domestico = Domestico();
    const bool exterior = forma == 2;
    db::TQuery& e = qryEntidade;
    const bool inserindo = e.State() == db::dsInsert;
    // On a new row, values entered under the previous form are dropped. The clearing also leaves
    // RG_INSCRICAO null, which is what lets the "ISENTO" default further down take effect.
    if (inserindo) {
        e.FieldByName("CPF_CNPJ").Clear();
        e.FieldByName("RG_INSCRICAO").Clear();
    }
    AjustaTelaFormaJuridica();
    if (Editando()) {
        // The inverse of the mapping in AplicaFormaJuridica; the two must be changed together.
        e.FieldByName("TIPO_ENTIDADE").AsString(forma == 1 ? "F" : exterior ? "E" : "J");
        if (exterior) {
            // The foreign form replaces document, registration and CEP whatever they held, on an
            // edited row as well as a new one.
            e.FieldByName("CPF_CNPJ").AsString(e.FieldByName("CODIGO_ENTIDADE").AsString());
            e.FieldByName("RG_INSCRICAO").AsString("ISENTO");
            e.FieldByName("CEP").AsString("00000-000");
        } else if ((forma == 1 || !domestico) && e.FieldByName("RG_INSCRICAO").IsNull()) {
            // Reached just when the registration is null, so one already typed is kept. A domestic
            // company is left without a default.
            e.FieldByName("RG_INSCRICAO").AsString("ISENTO");
        }
    }
    if (inserindo) {
        if (exterior) {
            // A foreign entity's country cannot be derived, so it is left blank for the user to
            // choose.
            e.FieldByName("CODIGO_PAIS").Clear();
            e.FieldByName("DESCRICAO_PAIS").Clear();
        } else {
            e.FieldByName("CODIGO_PAIS").AsFloat(domestico ? 55 : Config("CODIGO_PAIS_EMPRESA"));
            // A natural person in an installation abroad also starts with the entity's code as
            // document, replacing the value cleared above.
            if (forma == 1 && !domestico)
                e.FieldByName("CPF_CNPJ").AsString(e.FieldByName("CODIGO_ENTIDADE").AsString());
            // Has to follow the assignment of CODIGO_PAIS, since the description is looked up by
            // that code.
            DescricaoPais();
        }
    }
}

void TF_Entidade2_Detalhe::dbrgFormaJuridicaExit(QObject*)
{
    if (qryEntidade.State() != db::dsInsert) return;
    // Unlike the click, this overwrites a registration already typed, not just a null one.
    if (FormaJuridica() == 2 || !Domestico()) qryEntidade.FieldByName("RG_INSCRICAO").AsString("ISENTO");
}

void TF_Entidade2_Detalhe::qryEntidadeAfterPost(db::TQuery&)
{
    // Once the row is saved its code and legal form are locked.
    CodigoEditavel(false);
    dbrgFormaJuridica->setEnabled(false);
}

void TF_Entidade2_Detalhe::qryEntidadeStateChange()
{
    // Cleared on every change of state, so the remembered document exists just during an edit.
    // VerificaDocumentoDuplicado reads it to recognise a number that was there from the start.
    documentoAoEditar.reset();
    if (qryEntidade.State() == db::dsEdit) documentoAoEditar = qryEntidade.FieldByName("CPF_CNPJ").AsString();
    HabilitaTiposEntidade();
    B_Grava->setEnabled(Editando());
}

// --- Field exits -------------------------------------------------------------------

void TF_Entidade2_Detalhe::dbeRazaoSocialExit(QObject*)
{
    if (!qryEntidade.Active() || qryEntidade.IsEmpty()) return;
    // Goes through the list of required fields but warns just about the name, so leaving this edit
    // does not complain of others still to be filled.
    for (const edicao::TCampoObrigatorio& campo : CamposObrigatorios)
        if (campo.controle == dbeRazaoSocial && edicao::CampoVazio(*campo.controle)) edicao::AvisaCampoVazio(campo);
}

void TF_Entidade2_Detalhe::dbeTelefoneExit(QObject*)
{
    // An empty phone can be left freely here; whether it is required is decided by the chain on
    // post.
    if (!dbeTelefone->text().isEmpty()) ValidaTelefone(0, dbeTelefone->text().toStdString(), "T");
}

void TF_Entidade2_Detalhe::dbeFAXExit(QObject*)
{
    if (!dbeFAX->text().isEmpty()) ValidaTelefone(0, dbeFAX->text().toStdString(), "F");
}

void TF_Entidade2_Detalhe::DBEdit1Exit(QObject*)
{
    if (!DBEdit1->text().isEmpty()) ValidaTelefone(0, DBEdit1->text().toStdString(), "C");
}

// Covers natural persons as well as companies, and sends the focus back to the registration when
// it is refused.
void TF_Entidade2_Detalhe::dbeRG_IEExit(QObject* Sender)
{
    if ((FormaJuridica() == 0 || FormaJuridica() == 1) && LerParametro("validar_inscricao_estadual").AsFloat() == 1 &&
        Domestico() &&
        ValidaInscricaoEstadual(qryEntidade.FieldByName("RG_INSCRICAO").AsString(),
                                qryEntidade.FieldByName("UF").AsString()) == 1)
        Aplica(Falha("inscrição estadual", "A Inscrição Estadual não é válida !", ui::mtError, "dbeRG_IE"));
    // The registration is part of the uniqueness test for natural persons, so changing it can
    // create or remove a duplicate and the document has to be checked again.
    dbeCPF_CNPJExit(Sender);
}

// Works in three stages: validity, uniqueness, then the SEFAZ lookup. Each failure aborts, so the
// external lookup is not started for a document already refused.
void TF_Entidade2_Detalhe::dbeCPF_CNPJExit(QObject* Sender)
{
    // Passing through the field without having altered the row costs no message and no query.
    if (!Editando() || !RegistroAlterado(&qryEntidade)) return;
    const std::string texto = qryEntidade.FieldByName("CPF_CNPJ").AsString();
    // Text without a digit is taken as not filled in and skips the validity check.
    if (texto != std::string(14, ' ') && TemDigito(texto)) {
        if (!ValidaDocumento()) {
            dbeCPF_CNPJ->setFocus();
            rtl::Abort();
        }
        // Remembered just after the document was accepted or made temporary.
        cnpj = texto;
    }
    if (Domestico() && !texto.empty()) {
        const std::string tipo = qryEntidade.FieldByName("TIPO_ENTIDADE").AsString();
        const std::string palavra =
            tipo == "F" ? "CPF com a Inscrição Estadual \"" + qryEntidade.FieldByName("RG_INSCRICAO").AsString() + "\""
            : tipo == "J" ? "CNPJ"
                          : "Documento";
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ ativa");
        q.SQL.Add("  FROM zepra_ven.entidade");
        // Both sides are reduced to digits, so a stored "111.222.333-44" matches a typed
        // "11122233344".
        q.SQL.Add(" WHERE REGEXP_REPLACE(cpf_cnpj, '[^0-9]', '') = REGEXP_REPLACE(:cpf_cnpj, '[^0-9]', '')");
        // Leaves out the entity itself, which would otherwise be its own duplicate when edited.
        q.SQL.Add("   AND id_entidade <> :old_id_entidade");
        q.SQL.Add("   AND tipo_entidade = :tipo_entidade");
        // Two natural persons may share a CPF if their registrations differ. The registrations are
        // compared without punctuation, so "12.345-X" equals "12345X".
        if (tipo == "F")
            q.SQL.Add("   AND REGEXP_REPLACE(rg_inscricao, '[^[:alnum:]]', '') = "
                      "REGEXP_REPLACE(:rg_inscricao, '[^[:alnum:]]', '')");
        q.ParamByName("cpf_cnpj").AsString(texto);
        q.ParamByName("old_id_entidade").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
        q.ParamByName("tipo_entidade").AsString(tipo);
        // Bound under the same condition that adds the clause, since otherwise the statement has
        // no such parameter.
        if (tipo == "F") q.ParamByName("rg_inscricao").AsString(qryEntidade.FieldByName("RG_INSCRICAO").AsString());
        q.Open();
        if (!q.IsEmpty()) {
            // Looks at the first match alone. If it is inactive, this message aborts and the
            // general one below is not shown.
            if (q.FieldByName("ativa").AsFloat() == 0)
                Aplica(Falha("documento inativo",
                             "Este " + palavra + " já está cadastrado e a Entidade encontra-se Inativa, por favor verifique!",
                             ui::mtError, "dbeCPF_CNPJ"));
            // A natural person leaving the document is sent to the registration, because changing
            // that can also resolve the clash; in the other cases the focus goes to the document.
            Aplica(Falha("documento existente", "Este " + palavra + " já existe!", ui::mtError,
                         tipo == "F" && Sender == dbeCPF_CNPJ ? "dbeRG_IE" : "dbeCPF_CNPJ"));
        }
    }
    // Looks up a new company just if the SEFAZ form does not already hold data for this same
    // document, so leaving the field twice does not repeat the query. The null test must precede
    // the access to XMLCadastro.
    if (qryEntidade.State() == db::dsInsert && FormaJuridica() == 0 && (!F_SEFAZ || F_SEFAZ->XMLCadastro.CNPJ != texto) &&
        ConsultaSefazHabilitada("ENTIDADE", 0, qryEntidade.FieldByName("ID_ENTIDADE").AsFloat()))
        ConsultarDadosSefaz(texto, qryEntidade.FieldByName("UF").AsString(), 0, 0, TTipoConsulta::Cadastro);
}
