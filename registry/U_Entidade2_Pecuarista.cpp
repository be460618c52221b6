/*
 * Edits the rancher row of one entity in a dialog, together with its signature cards, documents
 * and contribution-suspension processes. The constructor builds the controls and loads the row by
 * the ID_ENTIDADE of F_Entidade2_Detalhe, so that form has to exist first; FormShow then opens the
 * lookup and the three detail lists, keyed by IdPecuarista. The queries use cached updates: a post
 * runs the BeforePost checks and stays in memory until ApplyUpdates sends it and CommitUpdates
 * clears the cache. Detail changes are written at once rather than with the main save, which is
 * why the actions that add a detail first call GaranteLinha to store the parent row.
 */
#include "registry/U_Entidade2_Pecuarista.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"
#include "registry/FormPapel.h"
#include "registry/U_Entidade2_Detalhe.h"
#include "registry/U_EntidadePecuaristaDocumentos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/EdicaoRegistro.h"
#include "frame/Quarion.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Shell.h"

// Points at the latest instance constructed; the destructor clears it only if it still points at
// the instance being destroyed.
TF_Entidade2_Pecuarista* F_Entidade2_Pecuarista = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";
// Passed to the helpers that build or run SQL. The statements written out in this unit carry the
// same text literally, so a change here has to be repeated in them.
constexpr const char* kMarca = "/*PRG#4370*/";

// Initialised for its side effect: the registration runs during static initialisation and the
// value itself is not read in this unit.
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Pecuarista>(tePecuarista);

// A new document of the entity reaches the rancher row through the form's
// own save, and only when the row held the old one.
const bool kDocumento = [] {
    // The constructor already loads the row of the entity held by F_Entidade2_Detalhe, so the hook
    // only has to look at the result. The unique_ptr destroys the form on each way out, including
    // the early return and an exception.
    FormsEntidade().documentoPecuarista = [](const std::string& antigo, const std::string& novo) {
        std::unique_ptr<TF_Entidade2_Pecuarista> f(
            ui::CreateForm<TF_Entidade2_Pecuarista>(quarion::Application()));
        db::TQuery& q = f->Q_Pecuarista;
        // The dsInsert state means the constructor found no stored row and began a new one;
        // returning here drops it, so changing an entity's document does not create a rancher. A
        // row whose CPF_CNPJ differs from the old document was given its own number and is left
        // alone.
        if (q.State() == db::dsInsert || q.IsEmpty() || q.FieldByName("CPF_CNPJ").AsString() != antigo) return;
        // The constructor leaves an inactive entity's row in browse state, so it has to be put in
        // edit before the field can be written.
        if (!f->Editando()) q.Edit();
        q.FieldByName("CPF_CNPJ").AsString(novo);
        f->B_GravaClick(f->B_Grava);
    };
    return true;
}();

// Every stored column; the key first.
const char* const kColunas[] = {"ID_PECUARISTA",       "ID_ENTIDADE",         "CPF_CNPJ",
                                "CNPJ",                "POSSUI_CNPJ",         "UTILIZA_CNPJ_SEFAZ",
                                "DESTACA_FUNRURAL",    "INCIDENCIA_FUNRURAL", "ALIQUOTA_FUNRURAL",
                                "TIPO_PESSOA",         "PREVIDENCIA_CONTRIBUICAO", "NR_LOTE_INICIAL",
                                "NR_LOTE_FINAL"};
// DATA_VIGENCIA is selected by the list but left out here, because IncluiCartao ends older cards
// with its own UPDATE. The file content is left out as well and gets a separate statement there.
const char* const kColunasCartao[] = {"ID_PECUARISTA_ASSINATURA", "ID_PECUARISTA", "USUARIO", "DATA_INCLUSAO",
                                      "CARTAO_ASSINATURA_NOME"};
// This set shapes the INSERT; CriaDetalhes replaces the generated UPDATE with a narrower one.
// NOME_ARQUIVO is shown in the grid but is not written through this list.
const char* const kColunasDocumento[] = {"ID_PECUARISTA_DOCUMENTOS", "ID_PECUARISTA", "DESCRICAO", "TIPO",
                                         "DATA_VALIDADE", "URL_RETORNO_NICEPLANET", "ID_INTEGRACAO", "RESULTADO",
                                         "DATA_EMISSAO_CERTIDAO", "EXCLUIDO"};
const char* const kColunasProcesso[] = {"ID_PECUARISTA_PROC_JUDICIAL", "ID_PECUARISTA", "ID_REINF_PROCESSO"};

constexpr const char* kPerguntaExclusao = "Deseja excluir registro?";

// A null parameter becomes an empty string, which AposAbrir then uses as an empty mask.
std::string Config(const char* coluna)
{
    const rtl::Variant v = LerParametro(coluna);
    return v.IsNull() ? std::string() : v.AsString();
}

// Only the numeric value 1 switches a parameter on; null, 0 or another number such as 2 counts as
// off.
bool Parametro(const char* nome)
{
    const rtl::Variant v = LerParametro(nome);
    return !v.IsNull() && v.AsFloat() == 1;
}

// Abort raises the silent exception that IncluiCartao catches as EAbort. Called from a BeforePost
// handler, it stops the post after the user has read the message, and callers need no return after
// it.
[[noreturn]] void Informa(const std::string& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtInformation, {ui::mbOK});
    rtl::Abort();
}

// Ends in the same silent abort as Informa, but with a warning box; the process list uses it for
// its refusals.
[[noreturn]] void Atencao(const std::string& mensagem)
{
    ui::MessageBox(mensagem, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
    rtl::Abort();
}

// A list with cached updates written by key into its table.
template <std::size_t N>
void Lista(db::TQuery& q, db::TUpdateSQL& u, const char* tabela, const char* const (&colunas)[N])
{
    // From here on Post and Delete change only the cache, and nothing reaches the table until
    // ApplyUpdates runs.
    q.CachedUpdates = true;
    q.SetUpdateObject(&u);
    EscritaPorChave(u, kMarca, tabela, colunas);
}

// Parameters are not touched, so the same rancher's rows are read again. This also refreshes
// columns that come from joins, such as DESCRICAO_TIPO, which a posted row does not compute for
// itself.
void Reabre(db::TQuery& q)
{
    q.Close();
    q.Open();
}

// A list's post written at once, its cache then forgotten.
void Aplica(db::TQuery& q)
{
    // If this throws, CommitUpdates is skipped and the refused change stays in the cache; callers
    // that must not keep it, such as IncluiProcesso, cancel it themselves.
    q.ApplyUpdates();
    q.CommitUpdates();
}

} // namespace

TF_Entidade2_Pecuarista::TF_Entidade2_Pecuarista(QObject* owner)
    : Q_Pecuarista(kAlias), Q_Previdencia(kAlias), Q_CartaoAssinatura(kAlias), Q_Documentos(kAlias),
      Q_Processos(kAlias)
{
    setObjectName("F_Entidade2_Pecuarista");
    setWindowTitle("Entidade Pecuarista");
    ui::SetOwner(this, owner);
    F_Entidade2_Pecuarista = this;

    db::TQuery& q = Q_Pecuarista;
    Linhas(q.SQL, {"SELECT /*PRG#4370*/ P.*",
                   "  FROM (SELECT * FROM ZEPRA_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE) P"});
    // Generates the write statements from kColunas, so it has to run before the loop below edits
    // their text.
    Lista(q, Upd_Pecuarista, "ZEPRA_PEC.PECUARISTA", kColunas);
    for (db::TStringList* s : {&Upd_Pecuarista.InsertSQL, &Upd_Pecuarista.ModifySQL}) {
        std::string texto = s->Text();
        const std::string param = ":PREVIDENCIA_CONTRIBUICAO";
        // The comma is part of the search so that only the complete parameter name matches. It
        // also means the column must not be last in kColunas: without a following comma find
        // returns npos and replace throws out_of_range. The replacement makes a null contribution
        // code go to the table as '1', the same value a new row starts with.
        const std::size_t i = texto.find(param + ",");
        texto.replace(i, param.size(), "NVL(:PREVIDENCIA_CONTRIBUICAO::varchar,'1')");
        s->SetText(texto);
    }
    // Fills a new row from the entity open in the detail form. The key is drawn from the sequence
    // here, before anything is stored, so IdPecuarista can return it at once; abandoning the row
    // leaves a gap in the numbers.
    q.AfterInsert = [](db::TQuery& p) {
        db::TQuery& e = F_Entidade2_Detalhe->qryEntidade;
        p.FieldByName("ID_PECUARISTA").AsFloat(ProximoSequencial("ZEPRA_PEC.SQ_PECUARISTA"));
        p.FieldByName("ID_ENTIDADE").AsVariant(e.FieldByName("ID_ENTIDADE").AsVariant());
        p.FieldByName("CPF_CNPJ").AsVariant(e.FieldByName("CPF_CNPJ").AsVariant());
        for (const char* campo : {"POSSUI_CNPJ", "UTILIZA_CNPJ_SEFAZ", "DESTACA_FUNRURAL", "ALIQUOTA_FUNRURAL",
                                  "NR_LOTE_INICIAL", "NR_LOTE_FINAL"})
            p.FieldByName(campo).AsInteger(0);
        p.FieldByName("INCIDENCIA_FUNRURAL").AsString("R");
        // The entity type is trimmed and accepted only as F or J: " J " gives J, while an empty or
        // other value gives F. The codes A and C can only be chosen later in the radio group.
        const std::string tipo = rtl::Trim(e.FieldByName("TIPO_ENTIDADE").AsString());
        p.FieldByName("TIPO_PESSOA").AsString(tipo == "F" || tipo == "J" ? tipo : "F");
        p.FieldByName("PREVIDENCIA_CONTRIBUICAO").AsString("1");
    };
    // Both handlers are attached before the query is opened further down. AposAbrir has to see
    // that first opening, and it uses the label and edits made by CriaDados, so the controls must
    // also exist by then.
    q.AfterOpen = [this](db::TQuery&) { AposAbrir(); };
    q.BeforePost = [this](db::TQuery&) { VerificaLinha(); };
    Q_Previdencia.SQL.Add("select * from ZEPRA_PEC.V_INDICADOR_AQUISICAO_PEC");

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    dtsPecuarista = Nomeado(new ui::TDataSource(this, &q), "dtsPecuarista");
    dtsPrevidencia = Nomeado(new ui::TDataSource(this, &Q_Previdencia), "dtsPrevidencia");
    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    CriaDados();
    CriaDetalhes();
    papel::GravarSegueLinha(*this, q);
    papel::GravarSegueLinha(*this, q, &Q_Processos);
    papel::SemNovo(*this);
    FirstTabField = edtCPF_CNPJ;
    resize(640, 413);

    q.Close();
    db::TQuery& e = F_Entidade2_Detalhe->qryEntidade;
    q.ParamByName("ID_ENTIDADE").AsFloat(e.FieldByName("ID_ENTIDADE").AsFloat());
    q.Open();
    // In edit for the whole visit, a new row when there is none; an inactive
    // entity's row is only viewed, so closing it neither asks nor writes.
    if (e.FieldByName("ATIVA").AsFloat() != 0) {
        if (q.IsEmpty()) q.Insert();
        else q.Edit();
    }
    // The pointer is not kept here; the document actions and the destructor reach the document
    // form through the global F_EntidadePecuaristaDocumentos.
    new TF_EntidadePecuaristaDocumentos(this, *this);
}

TF_Entidade2_Pecuarista::~TF_Entidade2_Pecuarista()
{
    delete F_EntidadePecuaristaDocumentos;
    // A second instance may have taken over the global meanwhile, and clearing it without the test
    // would cut that one off.
    if (F_Entidade2_Pecuarista == this) F_Entidade2_Pecuarista = nullptr;
}

// Builds the main tab, with its controls bound to columns of the rancher row through
// dtsPecuarista. Typed values therefore go straight into the row buffer, and saving has no copying
// step from the controls.
void TF_Entidade2_Pecuarista::CriaDados()
{
    ui::TDataSource* ds = dtsPecuarista;
    tsDados = Nomeado(new QWidget(PageControl1), "tsDados");
    PageControl1->addTab(tsDados, "Dados");
    QWidget* p = tsDados;
    auto* g = new QGridLayout(p);
    g->addWidget(Rotulo(p, "Código"), 0, 0);
    g->addWidget(Texto(p, "edtID_PECUARISTA", ds, "ID_PECUARISTA"), 0, 1);
    lblCPF_CNPJ = Rotulo(p, "CNPJ", "lblCPF_CNPJ");
    g->addWidget(lblCPF_CNPJ, 1, 0);
    edtCPF_CNPJ = Edit(p, "edtCPF_CNPJ", ds, "CPF_CNPJ");
    g->addWidget(edtCPF_CNPJ, 1, 1);

    auto* gbCnpj = Nomeado(new QGroupBox(" CNPJ ", p), "gbCnpj");
    auto* gc = new QGridLayout(gbCnpj);
    edtCNPJ = Edit(gbCnpj, "edtCNPJ", ds, "CNPJ");
    gc->addWidget(edtCNPJ, 0, 0);
    cbPossuiCnpj = Caixa(gbCnpj, "cbPossuiCnpj", "Utilizar na Emissão da Contra Nota ", ds, "POSSUI_CNPJ");
    gc->addWidget(cbPossuiCnpj, 1, 0);
    cbUtilizaCnpjSefaz = Caixa(gbCnpj, "cbUtilizaCnpjSefaz",
                               "Utilizar na Validação de Chave de Acesso no Recebimento de Animais", ds,
                               "UTILIZA_CNPJ_SEFAZ");
    gc->addWidget(cbUtilizaCnpjSefaz, 2, 0);
    g->addWidget(gbCnpj, 2, 0, 1, 4);

    auto* gbFunrural = Nomeado(new QGroupBox("Funrural", p), "gbFunrural");
    auto* gf = new QGridLayout(gbFunrural);
    cbDestacaFunrural = Caixa(gbFunrural, "cbDestacaFunrural", "Destaca Funrural", ds, "DESTACA_FUNRURAL");
    gf->addWidget(cbDestacaFunrural, 0, 0, 1, 3);
    // The pairs give the caption and the stored code. Their order matters too: habilitaFunrural
    // treats index 0, the code R, differently from the rest.
    rgIncidenciaFunrural = Radio(gbFunrural, "rgIncidenciaFunrural", "", ds, "INCIDENCIA_FUNRURAL",
                                 {{"Incidência sobre Receita de Comercialização", "R"},
                                  {"Incidência sobre Folha de Pagamento", "F"}});
    gf->addWidget(rgIncidenciaFunrural, 1, 0, 1, 3);
    gf->addWidget(Rotulo(gbFunrural, "Reter na Fonte"), 2, 0);
    edtAliquotaFunrural = Nomeado(new ui::TcxDBCurrencyEdit(gbFunrural), "edtAliquotaFunrural");
    edtAliquotaFunrural->DisplayFormat = "##0.00";
    edtAliquotaFunrural->SetDataSource(ds);
    edtAliquotaFunrural->SetDataField("ALIQUOTA_FUNRURAL");
    gf->addWidget(edtAliquotaFunrural, 2, 1);
    gf->addWidget(Rotulo(gbFunrural, "%"), 2, 2);
    g->addWidget(gbFunrural, 3, 0, 1, 2);

    // The second value of each pair is what TIPO_PESSOA stores. VerificaLinha compares it with F
    // to decide whether the foreign check digit applies.
    rgTipoPessoa = Radio(p, "rgTipoPessoa", "Tipo Pessoa", ds, "TIPO_PESSOA",
                         {{"Pessoa Jurídica Agropecuária", "A"},
                          {"Pessoa Jurídica Cooperativa", "C"},
                          {"Pessoa Física", "F"},
                          {"Pessoa Jurídica em Geral", "J"}});
    g->addWidget(rgTipoPessoa, 3, 2, 1, 2);
    g->addWidget(Rotulo(p, "Previdência"), 4, 0);
    cbPrevidencia = Nomeado(new ui::TDBLookupComboBox(p), "cbPrevidencia");
    // CODIGO is the value stored in the row and DESCRICAO the text shown. The list query is opened
    // only in FormShow.
    cbPrevidencia->SetListSource(dtsPrevidencia, "CODIGO", "DESCRICAO");
    cbPrevidencia->SetDataSource(ds);
    cbPrevidencia->SetDataField("PREVIDENCIA_CONTRIBUICAO");
    g->addWidget(cbPrevidencia, 4, 1, 1, 3);

    gbLotes = Nomeado(new QGroupBox("Lotes Abates Reservados", p), "gbLotes");
    auto* gl = new QHBoxLayout(gbLotes);
    gl->addWidget(Rotulo(gbLotes, "Lotes do"));
    edtLoteInicial = Edit(gbLotes, "edtLoteInicial", ds, "NR_LOTE_INICIAL");
    gl->addWidget(edtLoteInicial);
    gl->addWidget(Rotulo(gbLotes, "ao"));
    edtLoteFinal = Edit(gbLotes, "edtLoteFinal", ds, "NR_LOTE_FINAL");
    gl->addWidget(edtLoteFinal);
    g->addWidget(gbLotes, 5, 0, 1, 4);
    g->setRowStretch(6, 1);
    g->setColumnStretch(3, 1);

    // The rate depends on both the check box and the incidence, so a click on either one runs the
    // same recalculation.
    const auto funrural = [this] { habilitaFunrural(cbDestacaFunrural->isChecked()); };
    ui::Connect(cbDestacaFunrural, &QCheckBox::clicked, this, funrural);
    ui::Connect(rgIncidenciaFunrural, &ui::TRadioGroup::clicked, this, funrural);
}

// Runs after each opening of the rancher query, because label and masks depend on the entity's
// legal form and country as they stand at that moment.
void TF_Entidade2_Pecuarista::AposAbrir()
{
    Q_Pecuarista.FieldByName("ALIQUOTA_FUNRURAL").DisplayFormat = "##0.00";
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    // A negative legal form, meaning no usable choice, is treated as 0, the company case.
    const int forma = d.FormaJuridica() < 0 ? 0 : d.FormaJuridica();
    const bool exterior = !d.Domestico();
    // The configured name is used only for a foreign entity and only when it is not empty. With
    // "RUC" configured, a foreign company sees "RUC" and a domestic one still sees "CNPJ".
    const auto nome = [&](const char* coluna, const char* padrao) {
        const std::string n = d.ConfigTexto(coluna);
        return exterior && !n.empty() ? n : std::string(padrao);
    };
    // Legal forms other than 0 and 1 keep this general label and an empty mask.
    std::string rotulo = "NºDocumento", mascara;
    if (forma == 0) {
        rotulo = nome("NOMENCLATURA_REGISTRO_EXTERIOR", "CNPJ");
        mascara = exterior ? d.ConfigTexto("EXTERIOR_MASCARA_PESSOA_JURID") : Config("MASCARA_CNPJ");
    } else if (forma == 1) {
        rotulo = nome("EXTERIOR_NOMENCLATURA_FISICA", "CPF");
        mascara = exterior ? d.ConfigTexto("EXTERIOR_MASCARA_PESSOA_FISICA") : Config("MASCARA_CPF");
    }
    lblCPF_CNPJ->setText(QString::fromStdString(rotulo));
    Q_Pecuarista.FieldByName("CPF_CNPJ").EditMask = mascara;
    // The separate CNPJ field takes the national mask even for a foreign entity, unlike CPF_CNPJ
    // above.
    Q_Pecuarista.FieldByName("CNPJ").EditMask = Config("MASCARA_CNPJ");
    // The masks belong to the fields, not to the edits, so the edits are reloaded after both masks
    // are set.
    edtCPF_CNPJ->Reload();
    edtCNPJ->Reload();
}

// Runs before each post of the rancher row, so the explicit save and GaranteLinha pass the same
// checks. The first failing check aborts, and the later ones are not reached.
void TF_Entidade2_Pecuarista::VerificaLinha()
{
    db::TQuery& q = Q_Pecuarista;
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    const std::string documento = q.FieldByName("CPF_CNPJ").AsString();
    // Applies only to foreign entities, with the option set to 1, and to person types other than
    // F.
    if (!d.Domestico() && d.Config("VALIDA_RUC_REGISTRO_EXTERIOR") == 1 && q.FieldByName("TIPO_PESSOA").AsString() != "F") {
        db::TQuery v(kAlias);
        v.SQL.Add("SELECT /*PRG#4370*/ pkg_entidade.Pa_Calcular_Dv_11_A(zepra.so_numero(:numero)) digito FROM dual");
        // The database function receives the number without its last character, and its result is
        // compared with that character. For "1234567-8" it is given "1234567-" and has to return
        // "8".
        v.ParamByName("numero").AsString(documento.empty() ? std::string() : documento.substr(0, documento.size() - 1));
        v.Open();
        // The empty case needs its own branch: size() - 1 would wrap around and substr would throw
        // out_of_range.
        const std::string ultimo = documento.empty() ? std::string() : documento.substr(documento.size() - 1);
        if (v.FieldByName("digito").AsString() != ultimo) Informa("Dígito Verificador do RUC inválido! ");
    }
    // The CNPJ is checked only for a domestic entity, with POSSUI_CNPJ ticked and the parameter
    // on. A CPF_CNPJ made only of nines is refused here too, whatever the function answers.
    if (d.Domestico() && q.FieldByName("POSSUI_CNPJ").AsFloat() == 1 && Parametro("validar_cnpj_cpf")) {
        db::TQuery v(kAlias);
        v.SQL.Add("select /*PRG#4370*/ zepra_mat.cnpj(:cnpj) \"valido\" from dual");
        v.ParamByName("cnpj").AsString(q.FieldByName("CNPJ").AsString());
        v.Open();
        if (v.FieldByName("valido").AsString() == "N" || documento == "99.999.999/9999-99") {
            ui::MessageBox("CNPJ Inválido!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
            // The post can also come from the hidden form created by the document hook, so focus
            // moves only when the edit can take it.
            if (edtCNPJ->isVisible() && edtCNPJ->isEnabled()) edtCNPJ->setFocus();
            rtl::Abort();
        }
    }
    // With the parameter on, both ends must be above zero and in order: 100 to 100 passes, 100 to
    // 99 is refused. A new row starts with 0 in both, so the range has to be filled in before the
    // first save, including the one GaranteLinha makes.
    if (Parametro("LOTES_ABATE_MANUAL_RESERVADOS")) {
        const double inicial = q.FieldByName("NR_LOTE_INICIAL").AsFloat(), final = q.FieldByName("NR_LOTE_FINAL").AsFloat();
        if (inicial <= 0) Informa("Atenção! O campo Lote Inicial deve conter valor maior que Zero. ");
        if (final <= 0) Informa("Atenção! O campo Lote Final deve conter valor maior que Zero. ");
        if (final < inicial) Informa("Atenção! O campo Lote Final deve ser maior ou igual ao Lote Inicial. ");
    }
}

bool TF_Entidade2_Pecuarista::Editando() const { return edicao::Editando(Q_Pecuarista); }

// Gives 0 when the query is closed or empty, so callers can pass the result as a parameter without
// testing for a row. For a row still being inserted it is the key already drawn from the sequence.
double TF_Entidade2_Pecuarista::IdPecuarista()
{
    return Q_Pecuarista.Active() && !Q_Pecuarista.IsEmpty() ? Q_Pecuarista.FieldByName("ID_PECUARISTA").AsFloat() : 0;
}

// Enables the rate and, where it is disabled, resets it. The argument is the state of the "Destaca
// Funrural" box, which also governs the incidence group.
void TF_Entidade2_Pecuarista::habilitaFunrural(bool status)
{
    const auto taxa = [this](bool sim) {
        edtAliquotaFunrural->setEnabled(sim);
        Cor(edtAliquotaFunrural, sim);
        // Disabling also writes rate 0 and incidence R, but only while the row is in edit; a row
        // that is merely viewed must not be changed.
        if (sim || !Editando()) return;
        Q_Pecuarista.FieldByName("ALIQUOTA_FUNRURAL").AsInteger(0);
        Q_Pecuarista.FieldByName("INCIDENCIA_FUNRURAL").AsString("R");
    };
    rgIncidenciaFunrural->setEnabled(status);
    taxa(status);
    // This second pass has the last word on the rate edit. With the box ticked and the first
    // incidence chosen, the index is 0, so the edit just enabled is disabled again and the rate
    // goes to 0; the second incidence leaves it open.
    taxa(rgIncidenciaFunrural->ItemIndex() != 0);
}

void TF_Entidade2_Pecuarista::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    PageControl1->setCurrentWidget(tsDados);
    Reabre(Q_Previdencia);
    const bool lotes = Parametro("LOTES_ABATE_MANUAL_RESERVADOS");
    gbLotes->setVisible(lotes);
    // The taller size makes room for the lot group, which is visible only under the same
    // parameter; 413 is also the height set in the constructor.
    resize(width(), lotes ? 502 : 413);
    const bool ativa = F_Entidade2_Detalhe->qryEntidade.FieldByName("ATIVA").AsFloat() != 0;
    papel::Habilita(*this, ativa);
    // Runs after papel::Habilita so that its enabled flags are the last ones written. Only a
    // stored row in edit is handled: a new one already has rate 0 and incidence R, and an inactive
    // entity's row is not in edit.
    if (Q_Pecuarista.State() == db::dsEdit) habilitaFunrural(Q_Pecuarista.FieldByName("DESTACA_FUNRURAL").AsFloat() == 1);
    AbreDetalhes();
    if (ativa && edtCPF_CNPJ->isVisible()) edtCPF_CNPJ->setFocus();
}

// The three lists share the parameter name ID_PECUARISTA, so one loop can serve them. Each is
// closed before its key changes, because a new value takes effect only at the next opening.
void TF_Entidade2_Pecuarista::AbreDetalhes()
{
    for (db::TQuery* d : {&Q_CartaoAssinatura, &Q_Documentos, &Q_Processos}) {
        d->Close();
        d->ParamByName("ID_PECUARISTA").AsFloat(IdPecuarista());
        d->Open();
    }
}

// Stores the rancher row and puts it back in edit, so that details written at once have a parent
// in the table. It does nothing for a row that is only viewed.
void TF_Entidade2_Pecuarista::GaranteLinha()
{
    db::TQuery& q = Q_Pecuarista;
    if (!Editando()) return;
    // Stays outside the try block: if VerificaLinha aborts the post, the row has not left edit and
    // there is nothing to restore.
    q.Post();
    try {
        q.ApplyUpdates();
    } catch (...) {
        // The post has already ended the edit, so a refused write has to reopen it; the user can
        // then correct the values and the caller still receives the error.
        q.Edit();
        throw;
    }
    q.CommitUpdates();
    // The form expects the row to be in edit for the whole visit, and a row that was being
    // inserted now continues as a stored one.
    q.Edit();
}

bool TF_Entidade2_Pecuarista::GravaDados() { return papel::Grava(Q_Pecuarista, tePecuarista, kMarca); }

// Does nothing, because the constructor has already opened or begun the entity's row.
void TF_Entidade2_Pecuarista::B_NovoClick(QObject*) {}

void TF_Entidade2_Pecuarista::B_GravaClick(QObject*)
{
    papel::Salva(*this, Q_Pecuarista, [this] { return GravaDados(); });
}

void TF_Entidade2_Pecuarista::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

// Closing uses the same save callback as B_GravaClick, so both ways of storing the row go through
// GravaDados.
void TF_Entidade2_Pecuarista::FormClose(QObject*, ui::TCloseAction& Action)
{
    papel::Fecha(Q_Pecuarista, [this] { return GravaDados(); }, Action);
}

// --- Signature cards, documents and suspension processes ---------------------------------

void TF_Entidade2_Pecuarista::CriaDetalhes()
{
    Linhas(Q_CartaoAssinatura.SQL,
           {"SELECT /*PRG#4370*/ ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, USUARIO, DATA_INCLUSAO, DATA_VIGENCIA,",
            "       CARTAO_ASSINATURA_NOME", "  FROM ZEPRA_PEC.PECUARISTA_ASSINATURA",
            " WHERE ID_PECUARISTA = :ID_PECUARISTA", kClausulaOrderBy, "ORDER BY DATA_INCLUSAO"});
    Lista(Q_CartaoAssinatura, UpdateSQLCartaoAssinatura, "ZEPRA_PEC.PECUARISTA_ASSINATURA", kColunasCartao);

    // Rows marked as deleted are filtered out. The type is an inner join, so a document whose type
    // is not in the view does not appear, while the result is a left join because only type 1 is
    // required to have one.
    Linhas(Q_Documentos.SQL,
           {"SELECT /*PRG#4370*/ D.ID_PECUARISTA_DOCUMENTOS, D.ID_PECUARISTA, D.DESCRICAO, D.TIPO,",
            "       V.CODIGO || ' - ' ||  NVL(V.DESCRICAO, '') DESCRICAO_TIPO, D.DATA_VALIDADE, D.RESULTADO,",
            "       R.DESCRICAO DESCRICAO_RESULTADO, D.DATA_EMISSAO_CERTIDAO, D.EXCLUIDO, D.ID_INTEGRACAO,",
            "       D.URL_RETORNO_NICEPLANET, D.NOME_ARQUIVO", "  FROM ZEPRA_PEC.PECUARISTA_DOCUMENTOS D",
            "  JOIN ZEPRA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO V ON V.CODIGO = D.TIPO",
            "  LEFT JOIN ZEPRA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO R ON R.CODIGO = D.RESULTADO",
            " WHERE D.ID_PECUARISTA = :ID_PECUARISTA", "   AND D.EXCLUIDO = 0"});
    Lista(Q_Documentos, updDocumentos, "ZEPRA_PEC.PECUARISTA_DOCUMENTOS", kColunasDocumento);
    // Replaces the statement Lista has just generated, so it must come after that call. It leaves
    // out the owner, the integration id and the return address, which an edit in this list
    // therefore cannot overwrite. The OLD_ parameter carries the key as it was before the edit.
    Linhas(updDocumentos.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_PEC.PECUARISTA_DOCUMENTOS",
            "   SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, DATA_VALIDADE = :DATA_VALIDADE, RESULTADO = :RESULTADO,",
            "       DATA_EMISSAO_CERTIDAO = :DATA_EMISSAO_CERTIDAO, EXCLUIDO = :EXCLUIDO",
            " WHERE ID_PECUARISTA_DOCUMENTOS = :OLD_ID_PECUARISTA_DOCUMENTOS"});
    Q_Documentos.AfterInsert = [this](db::TQuery& d) {
        d.FieldByName("ID_PECUARISTA_DOCUMENTOS").AsFloat(ProximoSequencial("ZEPRA_PEC.SQ_PECUARISTA_DOCUMENTOS"));
        d.FieldByName("ID_PECUARISTA").AsFloat(IdPecuarista());
        d.FieldByName("EXCLUIDO").AsInteger(0);
    };
    // Checks a document according to its type: 2 and 4 need an expiry date, 1 needs an issue date,
    // a result and a day not yet used, and other types pass without checks.
    Q_Documentos.BeforePost = [](db::TQuery& d) {
        // A row being marked as deleted skips the checks; otherwise an older document lacking one
        // of these values could not be removed.
        if (d.FieldByName("EXCLUIDO").AsFloat() == 1) return;
        const double tipo = d.FieldByName("TIPO").AsFloat();
        if ((tipo == 2 || tipo == 4) && d.FieldByName("DATA_VALIDADE").IsNull())
            Informa("Informe a Data de Validade! ");
        if (tipo != 1) return;
        if (d.FieldByName("DATA_EMISSAO_CERTIDAO").IsNull()) Informa("Informe a Data de Emissão Certidão! ");
        if (NuloOuZero(d.FieldByName("RESULTADO"))) Informa("Informe o Resultado! ");
        db::TQuery o(kAlias);
        // TRUNC compares whole days, so two certificates issued at 10:00 and 15:00 on the same day
        // clash. The row's own key is excluded so that editing it does not clash with itself; a
        // new row already has its key from AfterInsert. Deleted documents do not block the day.
        Linhas(o.SQL, {"SELECT /*PRG#4370*/ 1 FROM ZEPRA_PEC.PECUARISTA_DOCUMENTOS",
                       " WHERE ID_PECUARISTA = :ID_PECUARISTA", "   AND TIPO = :TIPO", "   AND EXCLUIDO = 0",
                       "   AND TRUNC(DATA_EMISSAO_CERTIDAO) = TRUNC(:DATA_EMISSAO_CERTIDAO)",
                       "   AND ID_PECUARISTA_DOCUMENTOS <> :ID_PECUARISTA_DOCUMENTOS"});
        o.ParamByName("ID_PECUARISTA").AsFloat(d.FieldByName("ID_PECUARISTA").AsFloat());
        o.ParamByName("TIPO").AsFloat(tipo);
        o.ParamByName("DATA_EMISSAO_CERTIDAO").AsDateTime(d.FieldByName("DATA_EMISSAO_CERTIDAO").AsDateTime());
        o.ParamByName("ID_PECUARISTA_DOCUMENTOS").AsFloat(d.FieldByName("ID_PECUARISTA_DOCUMENTOS").AsFloat());
        o.Open();
        if (!o.IsEmpty())
            Informa("Não é possível inserir este documento, pois já existe outro documento com a mesma data de "
                    "emissão certidão! ");
    };
    // Each post of a document is written immediately, so code that posts into this query needs no
    // apply of its own. The process list has no such handler, and its methods call Aplica
    // themselves.
    Q_Documentos.AfterPost = [](db::TQuery& d) { Aplica(d); };

    Linhas(Q_Processos.SQL,
           {"SELECT /*PRG#4370*/ PP.ID_PECUARISTA_PROC_JUDICIAL, PP.ID_PECUARISTA, PP.ID_REINF_PROCESSO,",
            "       RP.CODIGO_TIPO_PROCESSO, RP.NUMERO_PROCESSO, RP.INICIO_VALIDADE, RP.FIM_VALIDADE, T.DESCRICAO TIPO",
            "  FROM ZEPRA_PEC.PECUARISTA_PROCESSO_JUDICIAL PP",
            "  JOIN ZEPRA_FIS.REINF_PROCESSO RP ON RP.ID_REINF_PROCESSO = PP.ID_REINF_PROCESSO",
            "  LEFT JOIN ZEPRA_FIS.V_REINF_TIPO_PROCESSO T ON T.CODIGO = RP.CODIGO_TIPO_PROCESSO",
            " WHERE PP.ID_PECUARISTA = :ID_PECUARISTA"});
    Lista(Q_Processos, upd_Processos, "ZEPRA_PEC.PECUARISTA_PROCESSO_JUDICIAL", kColunasProcesso);
    Q_Processos.AfterInsert = [this](db::TQuery& l) {
        l.FieldByName("ID_PECUARISTA_PROC_JUDICIAL").AsFloat(ProximoSequencial("ZEPRA_PEC.SQ_PECUARISTA_PROC_JUDICIAL"));
        l.FieldByName("ID_PECUARISTA").AsFloat(IdPecuarista());
    };
    // Refuses a process that is already linked to the rancher, or one whose validity period equals
    // that of another linked process.
    Q_Processos.BeforePost = [](db::TQuery& l) {
        const db::TField& processo = l.FieldByName("ID_REINF_PROCESSO");
        // Without a chosen process there is nothing to compare, so the post goes on.
        if (processo.IsNull() || processo.AsFloat() <= 0) return;
        db::TQuery o(kAlias);
        // E is the chosen process and PP the rancher's other links, counted in one pass. Both
        // dates must be equal for a period to match, and since SQL null equals nothing, two
        // processes without an end date do not clash on period. With no other links the sums are
        // null, and only a count above zero refuses.
        Linhas(o.SQL, {"SELECT /*PRG#4370*/",
                       "       SUM(CASE WHEN PP.ID_REINF_PROCESSO <> E.ID_REINF_PROCESSO",
                       "                 AND RP.INICIO_VALIDADE = E.INICIO_VALIDADE",
                       "                 AND RP.FIM_VALIDADE = E.FIM_VALIDADE THEN 1 ELSE 0 END) MESMA_VALIDADE,",
                       "       SUM(CASE WHEN PP.ID_REINF_PROCESSO = E.ID_REINF_PROCESSO THEN 1 ELSE 0 END) MESMO",
                       "  FROM ZEPRA_PEC.PECUARISTA_PROCESSO_JUDICIAL PP",
                       "  JOIN ZEPRA_FIS.REINF_PROCESSO RP ON RP.ID_REINF_PROCESSO = PP.ID_REINF_PROCESSO",
                       "  JOIN ZEPRA_FIS.REINF_PROCESSO E ON E.ID_REINF_PROCESSO = :ID_REINF_PROCESSO",
                       " WHERE PP.ID_PECUARISTA = :ID_PECUARISTA",
                       "   AND PP.ID_PECUARISTA_PROC_JUDICIAL <> :ID_PECUARISTA_PROC_JUDICIAL"});
        o.ParamByName("ID_REINF_PROCESSO").AsFloat(processo.AsFloat());
        o.ParamByName("ID_PECUARISTA").AsFloat(l.FieldByName("ID_PECUARISTA").AsFloat());
        o.ParamByName("ID_PECUARISTA_PROC_JUDICIAL").AsFloat(l.FieldByName("ID_PECUARISTA_PROC_JUDICIAL").AsFloat());
        o.Open();
        // The same process is left out of the first count by the <> test, so linking it twice
        // gives the second message rather than this one.
        if (o.FieldByName("MESMA_VALIDADE").AsFloat() > 0)
            Atencao("Operação Não Permitida. Já Existe Um Processo com a mesma Validade!");
        if (o.FieldByName("MESMO").AsFloat() > 0) Atencao("Operação Não Permitida. Esse mesmo processo já foi adicionado!");
    };

    dtsCartaoAssinatura = Nomeado(new ui::TDataSource(this, &Q_CartaoAssinatura), "dtsCartaoAssinatura");
    dtsDocumentos = Nomeado(new ui::TDataSource(this, &Q_Documentos), "dtsDocumentos");
    dtsProcessos = Nomeado(new ui::TDataSource(this, &Q_Processos), "dtsProcessos");

    // Each tab: its buttons in a column beside a read-only grid.
    const auto aba = [this](QWidget*& pagina, const char* nome, const char* titulo, ui::TDBGrid*& grade,
                            const char* nomeGrade, ui::TDataSource* ds,
                            std::initializer_list<std::tuple<ui::TSpeedButton**, const char*, const char*, const char*>>
                                botoes) {
        // The page, grid and button pointers are class members passed in by reference or address,
        // and they are filled here. The AddColumn calls and the action table below therefore have
        // to come after the matching call.
        pagina = Nomeado(new QWidget(PageControl1), nome);
        PageControl1->addTab(pagina, QString::fromUtf8(titulo));
        auto* h = new QHBoxLayout(pagina);
        auto* coluna = new QVBoxLayout;
        for (const auto& [botao, nomeBotao, dica, texto] : botoes) {
            *botao = Botao(pagina, nomeBotao, texto);
            (*botao)->setToolTip(QString::fromUtf8(dica));
            coluna->addWidget(*botao);
        }
        coluna->addStretch(1);
        h->addLayout(coluna);
        grade = Nomeado(new ui::TDBGrid(pagina), nomeGrade);
        // Cells cannot be typed into, so changes go through the methods behind the buttons and
        // their checks.
        grade->ReadOnly = true;
        grade->SetDataSource(ds);
        h->addWidget(grade, 1);
    };
    aba(tsCartaoAssinatura, "tsCartaoAssinatura", "Cartão Assinatura", grdCartaoAssinatura, "grdCartaoAssinatura",
        dtsCartaoAssinatura,
        {{&btnIncluiCartao, "btnIncluiCartao", "Inclui Cartão de Assinatura", "+"},
         {&btnExcluiCartao, "btnExcluiCartao", "Exclui Cartão de Assinatura", "-"},
         {&btnVisualizaCartao, "btnVisualizaCartao", "Visualizar Cartão de Assinatura", "..."}});
    grdCartaoAssinatura->AddColumn("DATA_INCLUSAO", "Data Inclusão");
    grdCartaoAssinatura->AddColumn("DATA_VIGENCIA", "Data Vigência");
    grdCartaoAssinatura->AddColumn("USUARIO", "Usuário");
    grdCartaoAssinatura->AddColumn("CARTAO_ASSINATURA_NOME", "Nome do Arquivo");
    grdCartaoAssinatura->OnTitleClick = [this](ui::TColumn& c) { CliqueTitulo(c); };

    aba(tsDocumentos, "tsDocumentos", "Documentos", grdDocumentos, "grdDocumentos", dtsDocumentos,
        {{&btnIncluiDocumento, "btnIncluiDocumento", "Incluir arquivo", "+"},
         {&btnAlteraDocumento, "btnAlteraDocumento", "Altera Item", "..."},
         {&btnExcluiDocumento, "btnExcluiDocumento", "Excluir Arquivo", "-"}});
    for (const auto& [campo, titulo] : {std::pair{"DESCRICAO", "Descrição"}, {"NOME_ARQUIVO", "Nome Arquivo"},
                                        {"DESCRICAO_TIPO", "Tipo"}, {"DATA_VALIDADE", "Data Validade"},
                                        {"DESCRICAO_RESULTADO", "Resultado"},
                                        {"DATA_EMISSAO_CERTIDAO", "Data Emissão Certidão"},
                                        {"URL_RETORNO_NICEPLANET", "Arquivo Retorno NicePlanet"}})
        grdDocumentos->AddColumn(campo, titulo);

    aba(tsProcessos, "tsProcessos", "Processos de Suspensão Contribuição", grdProcessos, "grdProcessos", dtsProcessos,
        {{&btnIncluiProcesso, "btnIncluiProcesso", "Incluir arquivo", "+"},
         {&btnExcluiProcesso, "btnExcluiProcesso", "Excluir Arquivo", "-"}});
    grdProcessos->SetMultiSelect(true);
    for (const auto& [campo, titulo] : {std::pair{"NUMERO_PROCESSO", "Processo"}, {"TIPO", "Tipo"},
                                        {"INICIO_VALIDADE", "Inicio Validade"}, {"FIM_VALIDADE", "Fim Validade"}})
        grdProcessos->AddColumn(campo, titulo);

    // The table copies the button pointers as they are now, so it must stay after the three tabs
    // have been built.
    const std::pair<ui::TSpeedButton*, void (TF_Entidade2_Pecuarista::*)()> acoes[] = {
        {btnIncluiCartao, &TF_Entidade2_Pecuarista::IncluiCartao},
        {btnExcluiCartao, &TF_Entidade2_Pecuarista::ExcluiCartao},
        {btnVisualizaCartao, &TF_Entidade2_Pecuarista::VisualizaCartao},
        {btnIncluiDocumento, &TF_Entidade2_Pecuarista::IncluiDocumento},
        {btnAlteraDocumento, &TF_Entidade2_Pecuarista::AlteraDocumento},
        {btnExcluiDocumento, &TF_Entidade2_Pecuarista::ExcluiDocumento},
        {btnIncluiProcesso, &TF_Entidade2_Pecuarista::IncluiProcesso},
        {btnExcluiProcesso, &TF_Entidade2_Pecuarista::ExcluiProcesso}};
    // The init-capture copies the method pointer into the lambda: C++17 does not let a structured
    // binding be captured directly, and a reference would refer to the local table after this
    // method has returned.
    for (const auto& [botao, acao] : acoes)
        ui::Connect(botao, &QToolButton::clicked, this, [this, acao = acao] { (this->*acao)(); });
    ui::Connect(grdDocumentos, &QAbstractItemView::doubleClicked, this, [this] { AlteraDocumento(); });
    // The return address is a link: one click opens it.
    ui::Connect(grdDocumentos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // The field name is tested rather than the position, so the link still works if the
        // columns are put in another order.
        const ui::TColumn* c = grdDocumentos->ColumnAt(i.column());
        if (c && c->FieldName == "URL_RETORNO_NICEPLANET") AbreRetorno();
    });
}

// Adds a signature card from a chosen file and ends the validity of the earlier ones. The card
// row, its file content and the ending of older cards are meant to succeed or fail together.
void TF_Entidade2_Pecuarista::IncluiCartao()
{
    // The card refers to the rancher by key, so the row is stored first. This happens before the
    // file dialog, and cancelling the dialog does not take the save back.
    GaranteLinha();
    const QString caminho = EscolheArquivo(this, "OpenDialog1", "|*.txt||*.pdf||*.doc||*.xls");
    if (caminho.isEmpty()) return;
    db::TQuery& c = Q_CartaoAssinatura;
    const double id = IdPecuarista();
    double chave = 0;
    std::string bytes;
    try {
        // Inside the entity form's open transaction a failure undoes only
        // the card's statements; the commit ends that transaction too.
        edicao::AplicaNaTransacao(
            c,
            [&] {
                // The file is read before the first statement, so an unreadable one changes
                // nothing in the table.
                const std::optional<QByteArray> lido = LeArquivo(caminho);
                if (!lido) throw rtl::Exception("Não foi possível ler o arquivo " + caminho.toStdString() + ".");
                // Copies by length, so zero bytes inside a PDF or similar file do not cut the
                // content short.
                bytes.assign(lido->constData(), std::size_t(lido->size()));
                // Ends cards that have no end date yet. It has to run before the new card reaches
                // the table: that one also starts with a null data_vigencia and would be ended as
                // well.
                db::TQuery fim(kAlias);
                Linhas(fim.SQL, {"update /*PRG#4370*/ zepra_pec.pecuarista_assinatura", "   set data_vigencia = sysdate()",
                                 " where id_pecuarista = :id_pecuarista", "   and data_vigencia is null"});
                fim.ParamByName("id_pecuarista").AsFloat(id);
                fim.ExecSQL();
                chave = ProximoSequencial("zepra_pec.sq_pecuarista_assinatura");
                c.Insert();
                c.FieldByName("ID_PECUARISTA_ASSINATURA").AsFloat(chave);
                c.FieldByName("ID_PECUARISTA").AsFloat(id);
                c.FieldByName("USUARIO").AsString(UsuarioAtual());
                c.FieldByName("DATA_INCLUSAO").AsDateTime(DataHoraServidor());
                c.FieldByName("CARTAO_ASSINATURA_NOME").AsString(NomeSemPasta(caminho.toStdString()).toStdString());
                c.Post();
            },
            [&](int) {
                // The content goes in by a separate UPDATE because the list neither selects nor
                // writes that column. It finds the card by the key drawn above, so the insert must
                // already have been applied.
                db::TQuery u(kAlias);
                Linhas(u.SQL, {"update /*PRG#4370*/ zepra_pec.pecuarista_assinatura",
                               "   set cartao_assinatura_arquivo = :arquivo",
                               " where id_pecuarista_assinatura = :id_pecuarista_assinatura"});
                u.ParamByName("arquivo").AsString(bytes);
                // Marks the value as binary; the string is only a container for the bytes.
                u.ParamByName("arquivo").DataType(db::ftBlob);
                u.ParamByName("id_pecuarista_assinatura").AsFloat(chave);
                u.ExecSQL();
            },
            0, [&] {
                // After a failure the new card may still be in insert state, and cancelling it
                // returns the list to browsing.
                if (edicao::Editando(c)) c.Cancel();
            });
        Reabre(c);
    } catch (const rtl::EAbort&) {
        c.CancelUpdates();
        throw;
    } catch (const std::exception& e) {
        // Drops the refused card from the cache; otherwise the next apply on this list would try
        // to write it again.
        c.CancelUpdates();
        ui::MessageDlg(std::string("Problemas ao Incluir o Cartão de Assinatura ") + "\r" + e.what(), ui::mtError,
                       {ui::mbOK});
        return;
    }
    c.CancelUpdates();
}

void TF_Entidade2_Pecuarista::ExcluiCartao()
{
    if (!Q_CartaoAssinatura.Active() || Q_CartaoAssinatura.IsEmpty()) return;
    ExcluiRegistro(Q_CartaoAssinatura, true, 0);
}

// Writes the stored file of the current card to a temporary folder and opens it there. The content
// is fetched for this one card only, since the list query does not load it.
void TF_Entidade2_Pecuarista::VisualizaCartao()
{
    db::TQuery q(kAlias);
    Linhas(q.SQL, {"select /*PRG#4370*/ cartao_assinatura_nome, cartao_assinatura_arquivo",
                   "  from zepra_pec.pecuarista_assinatura",
                   " where id_pecuarista_assinatura = :id_pecuarista_assinatura"});
    // With no current card the key 0 is used, so a missing card and a card without a file name can
    // both end in the same message below.
    const bool vazia = !Q_CartaoAssinatura.Active() || Q_CartaoAssinatura.IsEmpty();
    q.ParamByName("id_pecuarista_assinatura")
        .AsFloat(vazia ? 0 : Q_CartaoAssinatura.FieldByName("ID_PECUARISTA_ASSINATURA").AsFloat());
    q.Open();
    const std::string nome = q.IsEmpty() ? std::string() : rtl::Trim(q.FieldByName("cartao_assinatura_nome").AsString());
    if (nome.empty()) {
        ui::MessageDlg("Cartão de Assinatura não anexado! Verifique.", ui::mtInformation, {ui::mbOK});
        return;
    }
    try {
        const QString pasta = QString::fromStdString(PastaTemporaria()) + "BREVALTO/";
        const QString arquivo = GravaNaPasta(pasta, nome, q.FieldByName("cartao_assinatura_arquivo").AsString());
        // The text of this exception is not shown: the handler below replaces any failure to write
        // or open the file with one message.
        if (!ui::Abre(QUrl::fromLocalFile(arquivo))) throw rtl::Exception("open");
    } catch (const std::exception&) {
        throw rtl::Exception("Erro ao Abrir o Cartão de Assinatura!");
    }
}

// The document row carries the rancher's key, so the parent is stored before the document form
// opens. The list is read again afterwards to bring in the type and result descriptions from the
// joins.
void TF_Entidade2_Pecuarista::IncluiDocumento()
{
    GaranteLinha();
    F_EntidadePecuaristaDocumentos->NovoRegistro(Q_Documentos);
    Reabre(Q_Documentos);
}

void TF_Entidade2_Pecuarista::AlteraDocumento()
{
    GaranteLinha();
    if (!Q_Documentos.Active() || Q_Documentos.IsEmpty()) return;
    // A document with an integration id can no longer be edited. Informa does not return, so the
    // document form is not opened.
    if (Q_Documentos.FieldByName("ID_INTEGRACAO").AsFloat() != 0) Informa("Já foi integrado a NicePlanet");
    F_EntidadePecuaristaDocumentos->AlteraRegistro(Q_Documentos);
    Reabre(Q_Documentos);
}

void TF_Entidade2_Pecuarista::ExcluiDocumento()
{
    db::TQuery& d = Q_Documentos;
    if (!d.Active() || d.IsEmpty()) return;
    if (ui::MessageDlg(kPerguntaExclusao, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    // One already sent to the platform stays stored, marked as deleted.
    if (d.FieldByName("ID_INTEGRACAO").AsFloat() != 0) {
        d.Edit();
        // The value 1 makes the BeforePost checks step aside and the list's EXCLUIDO = 0 filter
        // hide the row after reopening.
        d.FieldByName("EXCLUIDO").AsInteger(1);
        d.Post();
    } else {
        d.Delete();
    }
    // Needed for the Delete branch, which fires no AfterPost. In the other branch the post has
    // already been applied, and this finds nothing left to send.
    Aplica(d);
    Reabre(d);
}

// Downloads the returned file of the current document to the temporary folder under its
// NOME_ARQUIVO and opens that local copy. Without a row or an address it does nothing.
void TF_Entidade2_Pecuarista::AbreRetorno()
{
    db::TQuery& d = Q_Documentos;
    if (!d.Active() || d.IsEmpty()) return;
    const std::string endereco = rtl::Trim(d.FieldByName("URL_RETORNO_NICEPLANET").AsString());
    if (endereco.empty()) return;
    // A failed download or open is the desktop's to report, as it always was.
    try {
        http::THttpClient cliente;
        const http::THttpResponse resposta = cliente.Get(endereco);
        ui::Abre(QUrl::fromLocalFile(
            GravaNaPasta(QString::fromStdString(PastaTemporaria()), d.FieldByName("NOME_ARQUIVO").AsString(),
                         resposta.Body)));
    } catch (const std::exception&) {
    }
}

// Links an existing process, picked in a search window, to the rancher; the process itself is not
// changed.
void TF_Entidade2_Pecuarista::IncluiProcesso()
{
    GaranteLinha();
    // The search offers only processes not yet linked. The IS NOT NULL test matters: in SQL a
    // single null inside NOT IN makes the condition fail for every row, so one link without a
    // process would empty the list.
    const rtl::Variant escolhido = F_PesquisaGlobal5->Open(
        "SELECT /*PRG#4370*/ id_reinf_processo \"Chave Processo\", numero_processo \"Número Processo\","
        " codigo_empresa \"Empresa\", inicio_validade \"Início Validade\", fim_validade \"Fim Validade\""
        " FROM zepra_fis.reinf_processo"
        " WHERE id_reinf_processo NOT IN (SELECT id_reinf_processo FROM zepra_pec.pecuarista_processo_judicial"
        " WHERE id_pecuarista = :id_pecuarista AND id_reinf_processo IS NOT NULL)",
        1, 2, 3, pgWordSearch, "", {{"id_pecuarista", rtl::Variant(IdPecuarista())}});
    if (escolhido.IsNull()) return;
    db::TQuery& l = Q_Processos;
    // A link still in edit is posted and applied first, so that an error in it is not mistaken for
    // a refusal of the new one.
    if (edicao::Editando(l)) {
        l.Post();
        Aplica(l);
    }
    try {
        l.Insert();
        // AfterInsert has already supplied the key and the rancher, so only the process is set
        // here. BeforePost still checks it, since the search does not compare validity periods.
        l.FieldByName("ID_REINF_PROCESSO").AsVariant(escolhido);
        l.Post();
        Aplica(l);
    } catch (...) {
        // A refused link leaves nothing behind in the list.
        if (edicao::Editando(l)) l.Cancel();
        l.CancelUpdates();
        // The error or silent abort continues to the caller, so the reopening below runs only
        // after a successful link.
        throw;
    }
    Reabre(l);
}

void TF_Entidade2_Pecuarista::ExcluiProcesso()
{
    db::TQuery& l = Q_Processos;
    if (!l.Active() || l.IsEmpty()) return;
    if (ui::MessageDlg(kPerguntaExclusao, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    // Delete only marks the row in the cache, and Aplica sends it to the table. The list is not
    // reopened, as removing a row leaves no joined columns to refresh.
    l.Delete();
    Aplica(l);
}
