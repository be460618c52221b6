// The dialogs of the customer's credit: a credit request with the
// crop-based simulator, and a credit document.
#include "registry/U_Entidade2_Cliente_Credito.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Solicita_Alteracao_Limite_Credito.h"

using namespace cadastro;

namespace {

// Builds the windows for a customer's credit: a limit request, a simulator that expresses an
// amount as a quantity of a crop, and a credit document. The request and document dialogs bind
// their controls to data sources lent by the TPaiCredito they receive, so they edit the customer
// form's own rows. The simulator is bound to no row: the request dialog puts the amount in valor,
// shows it and reads valor back. Inside it, money becomes a crop quantity and that quantity
// becomes hectares and kilograms, each step reading the text the previous one left in the edits.
// Lookup buttons and F3 finish in the same exit handlers that run when a code is typed.
constexpr const char* kAlias = "Data_Base";

// The event type is tested before the cast, since only focus events may be read as QFocusEvent.
// Focus losses that ui::SoAtivacao recognises do not count as leaving the field, so they start no
// query.
bool SaidaDe(QObject* watched, QEvent* event, QObject* edit)
{
    return watched == edit && event->type() == QEvent::FocusOut &&
           !ui::SoAtivacao(static_cast<QFocusEvent*>(event)->reason());
}

// Modifiers are not looked at, so Shift+F3 counts as F3 too. The type test has to stay first
// because the cast is valid only for key events.
bool F3(QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3;
}

} // namespace

// --- The request dialog ----------------------------------------------------------------------

TF_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(TPaiCredito& cliente)
    : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Solicitacao_Credito");
    setWindowTitle("Solicitação de Crédito");
    ui::TDataSource* ds = cliente.FonteLimites();
    auto* form = new QFormLayout(Cliente);
    DBText1 = Texto(Cliente, "DBText1", ds, "DATA");
    DBText2 = Texto(Cliente, "DBText2", ds, "USUARIO");
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "VALOR_SOLICITADO", false);
    DBMemo1 = Nomeado(new ui::TDBMemo(Cliente), "DBMemo1");
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField("OBSERVACAO");
    DBEdit2 = Edit(Cliente, "DBEdit2", ds, "CODIGO_SITUACAO");
    sbPesquisaSituacao = Botao(Cliente, "sbPesquisaSituacao");
    Label6 = Rotulo(Cliente, "", "Label6");
    b_simulador = Botao(Cliente, "b_simulador", "Simulador");
    form->addRow("Data Solicitação", DBText1);
    form->addRow("Usuário", DBText2);
    auto* valor = new QHBoxLayout;
    valor->addWidget(DBEdit1);
    valor->addWidget(b_simulador);
    form->addRow("Valor", valor);
    auto* situacao = new QHBoxLayout;
    situacao->addWidget(DBEdit2);
    situacao->addWidget(sbPesquisaSituacao);
    situacao->addWidget(Label6, 1);
    form->addRow("St Solicitada", situacao);
    form->addRow("Observação", DBMemo1);
    // The observation is the one input FormShow leaves enabled on an existing request, so it is
    // the field that can take the focus in both cases.
    FirstTabField = DBMemo1;
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    // The filter serves only F3 here; leaving the field is reported through OnExit.
    DBEdit2->installEventFilter(this);
    ui::Connect(sbPesquisaSituacao, &QToolButton::clicked, this, [this] { sbPesquisaSituacaoClick(sbPesquisaSituacao); });
    ui::Connect(b_simulador, &QToolButton::clicked, this, [this] { b_simuladorClick(b_simulador); });
    resize(480, 300);
}

// The data source belongs to the customer side, not to this dialog. The bound controls are
// detached here while they still exist, because Qt deletes child widgets only after this body has
// run. A new bound control has to join this list.
TF_Entidade2_Cliente_Solicitacao_Credito::~TF_Entidade2_Cliente_Solicitacao_Credito()
{
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(DBText1), static_cast<ui::TDBControl*>(DBText2),
                              static_cast<ui::TDBControl*>(DBEdit1), static_cast<ui::TDBControl*>(DBMemo1),
                              static_cast<ui::TDBControl*>(DBEdit2)})
        c->SetDataSource(nullptr);
}

bool TF_Entidade2_Cliente_Solicitacao_Credito::eventFilter(QObject* watched, QEvent* event)
{
    // The key is consumed even when the button is disabled, so F3 on an existing request does
    // nothing instead of reaching the base form.
    if (watched == DBEdit2 && F3(event)) {
        if (sbPesquisaSituacao->isEnabled()) sbPesquisaSituacao->click();
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_Cliente_Solicitacao_Credito::FormShow(QObject* Sender)
{
    FirstTabField = DBMemo1;
    TF_DetailGrid2::FormShow(Sender);
    // An existing request changes only in its observation.
    const bool nova = cliente_.Limites().State() == db::dsInsert;
    // The simulator button is left out on purpose of this list: it still opens for an existing
    // request, and b_simuladorClick then uses the disabled DBEdit1 to know that the amount must
    // not change.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(sbPesquisaSituacao)})
        w->setEnabled(nova);
    // Comes after the base FormShow, to override the focus it gives, and after the loop, because a
    // disabled widget does not take the focus.
    if (nova) DBEdit2->setFocus();
    // Label6 is a plain label without a data field, so nothing refreshes it by itself; DBEdit2Exit
    // is what fills it.
    Label6->clear();
    // The simulator works on crops, so the button shows only when the current company's branch of
    // activity is AGRI.
    b_simulador->setVisible(RamoAtividadeEmpresa(EmpresaAtual().AsFloat()) == "AGRI");
}

// Shows the description of the typed situation. The label is emptied first so that a blank code
// does not keep the description of the previous one.
void TF_Entidade2_Cliente_Solicitacao_Credito::DBEdit2Exit(QObject*)
{
    Label6->clear();
    const std::string codigo = rtl::Trim(DBEdit2->text().toStdString());
    if (codigo.empty()) return;
    Label6->setText(QString::fromStdString(
        BuscaCampo("ZEPRA_FIN.SITUACAO_CLIENTE", "DESCRICAO", "CODIGO_SITUACAO", "", rtl::Variant(codigo)).AsString()));
}

void TF_Entidade2_Cliente_Solicitacao_Credito::sbPesquisaSituacaoClick(QObject*)
{
    if (!sbPesquisaSituacao->isEnabled()) return;
    const rtl::Variant codigo = F_PesquisaGlobal2->Open(
        "SELECT /*PRG#4370*/ CODIGO_SITUACAO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_FIN.SITUACAO_CLIENTE", 1, 2,
        1, pgWordSearch);
    // Null means nothing was picked. Returning before Edit leaves the state of the row untouched.
    if (codigo.IsNull()) return;
    db::TQuery& q = cliente_.Limites();
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) q.Edit();
    q.FieldByName("CODIGO_SITUACAO").AsVariant(codigo);
    // Writing the field from code does not make the edit lose focus, so the exit handler is called
    // by hand. It reads the text of DBEdit2, not the field, and so depends on the bound edit
    // already showing the new code.
    DBEdit2Exit(DBEdit2);
}

void TF_Entidade2_Cliente_Solicitacao_Credito::b_simuladorClick(QObject*)
{
    // A click on a tool button does not take the focus from the edit, so an amount just typed may
    // still be only in the control. This pushes it into the query before VALOR_SOLICITADO is read
    // below.
    ui::UpdateActiveRecord(ActiveControl());
    db::TQuery& q = cliente_.Limites();
    // Tells whether the simulated amount may go back to the request: the row must be in insert or
    // edit, and DBEdit1 must be enabled, which FormShow grants only to new requests. It is
    // evaluated again after the dialog closes.
    const auto devolve = [&] {
        return (q.State() == db::dsInsert || q.State() == db::dsEdit) && DBEdit1->isEnabled();
    };
    std::unique_ptr<TF_Simulador_Credito> simulador(ui::CreateForm<TF_Simulador_Credito>(this));
    simulador->valor = q.FieldByName("VALOR_SOLICITADO").AsFloat();
    simulador->B_OK->setEnabled(devolve());
    ui::ShowModal(*simulador);
    // The modal result is not consulted. Only B_OKClick changes valor, so after a cancel the
    // amount written is the one read before the dialog opened.
    if (devolve()) q.FieldByName("VALOR_SOLICITADO").AsFloat(simulador->valor);
}

// --- The simulator -----------------------------------------------------------------------------

TF_Simulador_Credito::TF_Simulador_Credito(QWidget* owner) : TFilter(owner)
{
    setObjectName("F_Simulador_Credito");
    setWindowTitle("Simulador de Crédito");
    auto* g = new QGridLayout(Cliente);
    edValor = Nomeado(new ui::TEdit(Cliente), "edValor");
    edCultura = Nomeado(new ui::TEdit(Cliente), "edCultura");
    SpeedButton1 = Botao(Cliente, "SpeedButton1");
    lbCultura = Rotulo(Cliente, "", "lbCultura");
    edDataBase = Nomeado(new QDateEdit(Cliente), "edDataBase");
    edDataBase->setDisplayFormat("dd/MM/yyyy");
    edQuantidade = Nomeado(new ui::TEdit(Cliente), "edQuantidade");
    lbUnidade = Rotulo(Cliente, "", "lbUnidade");
    edQuantidadeHA = Nomeado(new ui::TEdit(Cliente), "edQuantidadeHA");
    edQuantidadeKG = Nomeado(new ui::TEdit(Cliente), "edQuantidadeKG");
    // These two hold results only; CalculaConversao overwrites them each time it runs.
    for (ui::TEdit* e : {edQuantidadeHA, edQuantidadeKG}) e->setReadOnly(true);
    g->addWidget(Rotulo(Cliente, "Valor Solicitado"), 0, 0);
    g->addWidget(edValor, 0, 1);
    g->addWidget(Rotulo(Cliente, "Tipo Garantia"), 1, 0);
    g->addWidget(edCultura, 1, 1);
    g->addWidget(SpeedButton1, 1, 2);
    g->addWidget(lbCultura, 1, 3);
    g->addWidget(Rotulo(Cliente, "Data Base"), 2, 0);
    g->addWidget(edDataBase, 2, 1);
    g->addWidget(edQuantidade, 3, 1);
    g->addWidget(lbUnidade, 3, 2);
    g->addWidget(edQuantidadeHA, 4, 1);
    g->addWidget(Rotulo(Cliente, "HA"), 4, 2);
    g->addWidget(edQuantidadeKG, 5, 1);
    g->addWidget(Rotulo(Cliente, "KG"), 5, 2);
    // These edits report leaving through the event filter. edValor is not among them: a changed
    // amount enters the calculation the next time the crop or the date is left.
    for (QWidget* w : {static_cast<QWidget*>(edCultura), static_cast<QWidget*>(edDataBase),
                       static_cast<QWidget*>(edQuantidade)})
        w->installEventFilter(this);
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    resize(460, 260);
}

bool TF_Simulador_Credito::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCultura && F3(event)) {
        if (SpeedButton1->isEnabled()) SpeedButton1->click();
        return true;
    }
    // After the handler the event still goes to the base class, so normal focus handling is kept.
    // Leaving the crop or the date restarts from the money; leaving the quantity reruns only the
    // conversion, which keeps a quantity typed by hand.
    if (SaidaDe(watched, event, edCultura)) ui::Guard(this, [this] { edCulturaExit(edCultura); });
    if (SaidaDe(watched, event, edDataBase)) ui::Guard(this, [this] { CalculaQuantidade(); });
    if (SaidaDe(watched, event, edQuantidade)) ui::Guard(this, [this] { CalculaConversao(); });
    return TFilter::eventFilter(watched, event);
}

// Expects valor to be set by the caller before the form is shown.
void TF_Simulador_Credito::FormShow(QObject*)
{
    edValor->setText(QString::fromStdString(rtl::FormatFloat(",0.00", valor)));
    // The base date starts as the server's day, not the workstation's. It travels as ISO text,
    // which drops the time; the month is mm in the first format and MM in the second, because Qt
    // reads mm as minutes.
    const QDate hoje = QDate::fromString(
        QString::fromStdString(rtl::FormatDateTime("yyyy-mm-dd", DataHoraServidor())), "yyyy-MM-dd");
    edDataBase->setDate(hoje);
}

void TF_Simulador_Credito::B_OKClick(QObject* Sender)
{
    // Stored before the base handler runs, so the caller finds the new amount once the dialog is
    // closed.
    valor = TextoParaNumero(edValor->text().toStdString(), 0);
    SetModalResult(ui::mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Simulador_Credito::edCulturaExit(QObject*)
{
    lbCultura->setText(QString::fromStdString(
        BuscaCampo("ZEPRA_AGR.CULTURA", "descricao", "codigo_cultura", "",
                   rtl::Variant(edCultura->text().trimmed().toStdString()))
            .AsString()));
    CalculaQuantidade();
}

void TF_Simulador_Credito::SpeedButton1Click(QObject*)
{
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG#4370*/ codigo_cultura \"Código\", descricao \"Descrição\" FROM ZEPRA_AGR.CULTURA", 1, 2, 1,
        pgWordSearch, "");
    if (codigo.IsNull()) return;
    edCultura->setText(QString::fromStdString(codigo.AsString()));
    // setText causes no focus loss, so the description and the quantities are brought up to date
    // by this call.
    edCulturaExit(edCultura);
}

// Lets the database function convert the amount into units of the crop at the base date, then
// passes the result on through edQuantidade.
void TF_Simulador_Credito::CalculaQuantidade()
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ PKG_CPR.CONVERTE_VALOR_UNIDADE(C.ID_CULTURA, :valor, :data_base) quantidade,");
    q.SQL.Add("       C.CODIGO_UNIDADE_MEDIDA");
    q.SQL.Add("  FROM ZEPRA_AGR.CULTURA C WHERE C.CODIGO_CULTURA = :codigo_cultura");
    q.ParamByName("valor").AsFloat(TextoParaNumero(edValor->text().toStdString(), 0));
    const QDate base = edDataBase->date();
    q.ParamByName("data_base").AsDateTime(rtl::EncodeDate(base.year(), base.month(), base.day()));
    q.ParamByName("codigo_cultura").AsFloat(TextoParaNumero(edCultura->text().toStdString(), 0));
    q.Open();
    // An unknown crop code returns no row and gives quantity 0 with a blank unit, so figures of
    // the previous crop do not stay on screen.
    const double quantidade = q.IsEmpty() ? 0 : q.FieldByName("quantidade").AsFloat();
    // The conversion reads this rounded text back, so hectares and kilograms follow whole units. A
    // result of 1234.6 is shown as 1235, and with a factor of 60 gives 74100 kg, not 74076.
    edQuantidade->setText(QString::number(std::llround(quantidade)));
    lbUnidade->setText(q.IsEmpty() ? QString() : QString::fromStdString(q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()));
    CalculaConversao();
}

// Starts from the quantity on screen and not from the amount, so it serves both the calculated
// quantity and one the user typed over it.
void TF_Simulador_Credito::CalculaConversao()
{
    db::TQuery q(kAlias);
    // A crop with an average yield of 0 gives 0 hectares instead of a division by zero. Otherwise
    // 1000 units at 60 per hectare are 16.67, rounded to 17. The kilograms are not rounded in the
    // query.
    q.SQL.Add("SELECT /*PRG#4370*/ ROUND(CASE WHEN C.MEDIA_PRODUTIVIDADE_HA = 0 THEN 0");
    q.SQL.Add("                          ELSE :quantidade / C.MEDIA_PRODUTIVIDADE_HA END) Quantidade_HA,");
    q.SQL.Add("       :quantidade * C.FATOR_CONVERSAO_KG Quantidade_KG");
    q.SQL.Add("  FROM ZEPRA_AGR.CULTURA C WHERE C.CODIGO_CULTURA = :codigo_cultura");
    q.ParamByName("quantidade").AsFloat(TextoParaNumero(edQuantidade->text().toStdString(), 0));
    q.ParamByName("codigo_cultura").AsFloat(TextoParaNumero(edCultura->text().toStdString(), 0));
    q.Open();
    const double ha = q.IsEmpty() ? 0 : q.FieldByName("Quantidade_HA").AsFloat();
    const double kg = q.IsEmpty() ? 0 : q.FieldByName("Quantidade_KG").AsFloat();
    edQuantidadeHA->setText(QString::number(std::llround(ha)));
    // The three sections format positive, negative and zero values in that order, each with
    // thousands grouping and three decimals.
    edQuantidadeKG->setText(QString::fromStdString(rtl::FormatFloat("#,0.000;-#,0.000;#,0.000", kg)));
}

// --- The document dialog -----------------------------------------------------------------------

TF_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(TPaiCredito& cliente)
    : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Documento_Credito");
    setWindowTitle("Cliente - Documento Crédito");
    ui::TDataSource* ds = cliente.FonteDocumentos();
    auto* l = new QHBoxLayout(Cliente);
    l->addWidget(Rotulo(Cliente, "Documento"));
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "ID_TIPO_CADASTRO_DOCUMENTO");
    l->addWidget(DBEdit1);
    b_documento = Botao(Cliente, "b_documento");
    l->addWidget(b_documento);
    DBText1 = Texto(Cliente, "DBText1", ds, "DESCRICAO");
    l->addWidget(DBText1, 1);
    FirstTabField = DBEdit1;
    // Disabling as well as hiding matters: Qt ignores click() on a disabled button, so code cannot
    // trigger it either.
    B_Novo->hide();
    B_Novo->setEnabled(false);
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit1->installEventFilter(this);
    ui::Connect(b_documento, &QToolButton::clicked, this, [this] { b_documentoClick(b_documento); });
    resize(480, 120);
}

// Same detaching rule as in the request dialog, here for the controls on the customer's documents
// source.
TF_Entidade2_Cliente_Documento_Credito::~TF_Entidade2_Cliente_Documento_Credito()
{
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(DBEdit1), static_cast<ui::TDBControl*>(DBText1)})
        c->SetDataSource(nullptr);
}

bool TF_Entidade2_Cliente_Documento_Credito::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit1 && F3(event)) {
        if (b_documento->isEnabled()) b_documento->click();
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_Cliente_Documento_Credito::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

// Accepts a document type only if it belongs to the customer's own registration type, then copies
// its description into the row.
void TF_Entidade2_Cliente_Documento_Credito::DBEdit1Exit(QObject*)
{
    db::TQuery& q = cliente_.Documentos();
    db::TQuery t(kAlias);
    t.SQL.Add("SELECT /*PRG#4370*/ DESCRICAO FROM ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO");
    t.SQL.Add(" WHERE ID_TIPO_CADASTRO_DOCUMENTO = :ID_TIPO_CADASTRO_DOCUMENTO AND ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO");
    t.ParamByName("ID_TIPO_CADASTRO_DOCUMENTO").AsFloat(TextoParaNumero(DBEdit1->text().toStdString(), -1));
    t.ParamByName("ID_TIPO_CADASTRO").AsFloat(cliente_.RegistroCliente().FieldByName("ID_TIPO_CADASTRO").AsFloat());
    t.Open();
    if (t.IsEmpty()) {
        ui::ShowMessage("Este documento não pertence ao tipo de cadastro informado no cliente !");
        DBEdit1->setFocus();
        // Abort raises the silent exception known from Delphi, so the description below is not
        // written and callers such as the search callback stop as well.
        rtl::Abort();
    }
    // Leaving the field on a row at rest only validates; it does not start an edit.
    if (q.State() == db::dsEdit || q.State() == db::dsInsert)
        q.FieldByName("DESCRICAO").AsString(t.FieldByName("DESCRICAO").AsString());
}

void TF_Entidade2_Cliente_Documento_Credito::b_documentoClick(QObject*)
{
    db::TQuery& q = cliente_.Documentos();
    // Offers the types of the customer's registration type that the customer does not have yet.
    // The 2 is the position of the code in the SELECT, after the description. A pick goes through
    // DBEdit1Exit, so it meets the same check as a typed code.
    Pesquisa(cliente_.FonteDocumentos(), DBEdit1,
             "SELECT /*PRG#4370*/ T.DESCRICAO \"Descrição\", T.ID_TIPO_CADASTRO_DOCUMENTO \"Código\""
             "  FROM ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO T"
             " WHERE T.ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO"
             "   AND NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE_DOCUMENTOS D WHERE D.CODIGO_CLIENTE = :CLIENTE"
             "                      AND D.ID_TIPO_CADASTRO_DOCUMENTO = T.ID_TIPO_CADASTRO_DOCUMENTO)"
             "   AND UPPER(T.DESCRICAO) LIKE :wordsearch"
             " ORDER BY T.ID_TIPO_CADASTRO_DOCUMENTO",
             2, "", [this] { DBEdit1Exit(DBEdit1); }, true, [&](db::TQuery& p) {
                 p.ParamByName("ID_TIPO_CADASTRO").AsFloat(cliente_.RegistroCliente().FieldByName("ID_TIPO_CADASTRO").AsFloat());
                 p.ParamByName("CLIENTE").AsFloat(q.FieldByName("CODIGO_CLIENTE").AsFloat());
             });
}

void TF_Entidade2_Cliente_Documento_Credito::B_GravaClick(QObject* Sender)
{
    db::TQuery& q = cliente_.Documentos();
    // The due date is worked out only when the document is inserted; saving it again later keeps
    // the first one.
    if (q.State() == db::dsInsert) {
        const rtl::Variant prazo = BuscaCampo("ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO", "PRAZO_ENTREGA",
                                              "ID_TIPO_CADASTRO_DOCUMENTO", "",
                                              q.FieldByName("ID_TIPO_CADASTRO_DOCUMENTO").AsVariant());
        // No delivery term means no due date, while a term of 0 gives the present moment. Date
        // values count in days, so a term of 30 lands thirty days ahead at the same time of day.
        if (prazo.IsNull()) q.FieldByName("DATA_VENCIMENTO").Clear();
        else q.FieldByName("DATA_VENCIMENTO").AsDateTime(DataHoraServidor() + prazo.AsFloat());
    }
    // The base handler comes last so that the row is saved with its due date already filled.
    TF_DetailGrid2::B_GravaClick(Sender);
}
