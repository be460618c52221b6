/*
 * Loads one entity with its nine role queries into an edit form, follows the user's edits and
 * carries the whole span in one database transaction. FormCreate opens the configuration and the
 * role parameters first, because role ids and permissions are worked out from them. PreparaDetalhe
 * then loads or inserts the entity and starts the transaction, FormShow fits the controls to it,
 * and B_NovoClick and FormClose commit through ConfirmaTransacao. The role tables and lookup
 * arrays share one order, that of TTipoEntidade, and situacao ("N" for a new entity, "A" for a
 * loaded one) decides which fields stay locked.
 */
#include "registry/U_Entidade2_Detalhe.h"
#include "registry/ControlesCadastro.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/CharCase.h"
#include "forms/U_CEP.h"
#include "forms/U_SEFAZ.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Medidas.h"
#include "registry/U_Historico_Entidade.h"

// FormDestroy resets this pointer only when it refers to the form being destroyed, so a second
// instance does not clear the first one's.
TF_Entidade2_Detalhe* F_Entidade2_Detalhe = nullptr;

namespace {

// Shared by the form's queries and by ConfirmaTransacao, which finds the database by this alias;
// the two must agree or the commit would miss the open transaction.
constexpr const char* kAlias = "Data_Base";

// DescricaoTipo, IdTipo and TemTipo index this table directly with the enumerator, so the rows
// must stand in the order of TTipoEntidade. The number is the kind code put into the permission
// query, and the short name after it is the column of Q_Parametro_Setup that holds the kind's id.
const TDescricaoTipo kTipos[kTiposEntidade] = {
    {teAssessorPecuario, 6, "Assessor", "cbAssessorPecuario", "rbAssessorPecuario", "Assessor Pecuário",
     "Deseja excluir os dados de assessor pecuário?"},
    {teCliente, 1, "Cliente", "cbCliente", "rbCliente", "Cliente", "Deseja excluir os dados de cliente?"},
    {teFornecedor, 3, "Fornecedor", "cbFornecedor", "rbFornecedor", "Fornecedor",
     "Deseja excluir os dados de fornecedor?"},
    {teFuncionario, 7, "Funcionario", "cbFuncionario", "rbFuncionario", "Funcionário",
     "Deseja excluir os dados de funcionario?"},
    {tePecuarista, 5, "Pecuarista", "cbPecuarista", "rbPecuarista", "Pecuarista",
     "Deseja excluir os dados de pecuarista?"},
    {teRepresentante, 2, "Representante", "cbRepresentante", "rbRepresentante", "Agente",
     "Deseja excluir os dados de representante?"},
    {teTransportadora, 4, "Transportadora", "cbTransportadora", "rbTransportadora", "Transportadora",
     "Deseja excluir os dados de transportadora?"},
    {teCooperado, 9, "Cooperado", "cbCooperado", "rbCooperado", "Cooperado", "Deseja excluir os dados do Cooperado?"},
    {teTerceiro, 10, "Terceiro", "cbTerceiro", "rbTerceiro", "Terceiro", "Deseja excluir os dados de Terceiro?"},
};

using namespace cadastro;

} // namespace

const TDescricaoTipo& DescricaoTipo(TTipoEntidade tipo) { return kTipos[tipo]; }

// The registry is built on the first call and returned by reference, so what one caller registers
// is seen by all later callers. TemTipo reads its abre entry to tell whether a kind has a form of
// its own.
TFormsEntidade& FormsEntidade()
{
    static TFormsEntidade forms;
    return forms;
}

// LigaEventos must come last: it dereferences the controls and looks one up by object name, so
// they have to exist by then.
TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(QObject* owner)
    : qryEntidade(kAlias), qryProximoIdEntidade(kAlias), qryAssessorPecuario(kAlias), qryCliente(kAlias),
      qryFornecedor(kAlias), qryFuncionario(kAlias), qryPecuarista(kAlias), qryRepresentante(kAlias),
      qryTransportadora(kAlias), qry_Cooperado(kAlias), qryTerceiro(kAlias), qryDelRelacEntidade(kAlias),
      qryTiposEntidade(kAlias),
      qryLocalizaEnderecoClientes(kAlias), Q_ConfigZepra(kAlias), Q_Parametro_Setup(kAlias),
      qrySetupEntidade(kAlias), qryCPF_CNPJ(kAlias), Q_Proprietario(kAlias), qryCEP(kAlias), qryCidade(kAlias),
      Q_BloqueioDesbloqueio(kAlias), Q_Email(kAlias), Q_TipoEmail(kAlias), Q_Telefones(kAlias)
{
    setObjectName("F_Entidade2_Detalhe");
    setWindowTitle("Entidade Detalhe");
    ui::SetOwner(this, owner);
    CriaQueries();
    CriaComponentes();
    LigaEventos();
}

// Called during destruction, FormDestroy resolves to this class's version even if a subclass
// overrides it.
TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe()
{
    ui::Guard(this, [this] { FormDestroy(this); });
}

void TF_Entidade2_Detalhe::LigaEventos()
{
    qryEntidade.OnNewRecord = [this](db::TQuery& q) { qryEntidadeNewRecord(q); };
    qryEntidade.AfterOpen = [this](db::TQuery&) { AplicaMascaras(); };
    qryEntidade.BeforePost = [this](db::TQuery& q) { qryEntidadeBeforePost(q); };
    qryEntidade.AfterPost = [this](db::TQuery& q) { qryEntidadeAfterPost(q); };
    qryEntidade.OnUpdateRecord = [this](db::TQuery& q, db::TUpdateKind k, db::TUpdateAction& a) {
        qryEntidadeUpdateRecord(q, k, a);
    };
    qryEntidade.OnUpdateError = [this](db::TQuery& q, db::EDatabaseError& e, db::TUpdateKind k,
                                       db::TUpdateAction& a) { qryEntidadeUpdateError(q, e, k, a); };
    qryEntidade.AddObserver([this](const db::TDataEvent& e) {
        // State changes are handled before the returns below, so the form hears of them even when
        // the query is closed or has no row.
        if (e.kind == db::TDataEvent::StateChanged) ui::Guard(this, [this] { qryEntidadeStateChange(); });
        // The legal-form group shows the row's TIPO_ENTIDADE, as a data-aware group does.
        if (e.kind == db::TDataEvent::Destroyed || e.kind == db::TDataEvent::RowRemoving) return;
        if (!qryEntidade.Active() || qryEntidade.IsEmpty()) return;
        const db::TField* tipo = qryEntidade.FindField("TIPO_ENTIDADE");
        // A change to another column cannot alter the legal form and is skipped; other kinds of
        // event re-read the value, since the whole row may be different.
        if (!tipo || (e.kind == db::TDataEvent::FieldChanged && e.field != tipo->Index())) return;
        const std::string t = tipo->AsString();
        // "J" selects item 0, "F" item 1 and "E" item 2. Other values, an empty one included, give
        // -1 and leave the group as it stands.
        const int forma = t == "F" ? 1 : t == "E" ? 2 : t == "J" ? 0 : -1;
        if (forma >= 0 && dbrgFormaJuridica->ItemIndex() != forma) dbrgFormaJuridica->SetItemIndex(forma);
    });
    Q_Email.OnNewRecord = [this](db::TQuery& q) { Q_EmailNewRecord(q); };
    Q_Email.BeforePost = [this](db::TQuery& q) { Q_EmailBeforePost(q); };
    Q_Email.AfterPost = [this](db::TQuery& q) { Q_EmailAfterChange(q); };
    Q_Email.AfterDelete = [this](db::TQuery& q) { Q_EmailAfterChange(q); };
    // An e-mail line done with (posted, dropped, the list reopened) leaves
    // "Grava" to the entity row: a change typed on "Dados" is still saved.
    Q_Email.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::StateChanged) B_Grava->setEnabled(Editando() || edicao::Editando(Q_Email));
    });
    Q_Telefones.OnNewRecord = [this](db::TQuery& q) { Q_TelefonesNewRecord(q); };
    Q_Telefones.BeforePost = [this](db::TQuery& q) { Q_TelefonesBeforePost(q); };
    Q_Telefones.AfterPost = [this](db::TQuery& q) { Q_TelefonesAfterChange(q); };
    Q_Telefones.AfterDelete = [this](db::TQuery& q) { Q_TelefonesAfterChange(q); };

    ui::Connect(B_Historico, &QToolButton::clicked, this, [this] { B_HistoricoClick(B_Historico); });
    ui::Connect(B_Bloquear, &QToolButton::clicked, this, [this] { B_BloquearClick(B_Bloquear); });
    ui::Connect(dbrgFormaJuridica, &ui::TRadioGroup::clicked, this,
                [this] { dbrgFormaJuridicaClick(dbrgFormaJuridica); });
    // One handler serves all the role radios; it gets the group as sender, and TipoEscolhido tells
    // which radio is checked.
    ui::Connect(grupoTipos, &QButtonGroup::idClicked, this, [this] { rbAssessorPecuarioClick(grupoTipos); });
    ui::Connect(bbEditTipoEntidade, &QPushButton::clicked, this,
                [this] { bbEditTipoEntidadeClick(bbEditTipoEntidade); });
    ui::Connect(bbDelTipoEntidade, &QPushButton::clicked, this,
                [this] { bbDelTipoEntidadeClick(bbDelTipoEntidade); });
    ui::Connect(SpeedButton24, &QToolButton::clicked, this, [this] { SpeedButton24Click(SpeedButton24); });
    ui::Connect(SpeedButton25, &QToolButton::clicked, this, [this] { SpeedButton25Click(SpeedButton25); });
    ui::Connect(B_Adiciona, &QToolButton::clicked, this, [this] { B_AdicionaClick(B_Adiciona); });
    // The button is found by its object name, so renaming it where it is created would break this
    // connection. It acts as B_Adiciona, which is also passed as the sender.
    ui::Connect(findChild<ui::TSpeedButton*>("ccNovaLinha"), &QToolButton::clicked, this,
                [this] { B_AdicionaClick(B_Adiciona); });
    ui::Connect(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    // The menu items click the buttons instead of calling the handlers, so they do nothing while
    // the matching button is disabled.
    ui::Connect(Adiciona1, &QAction::triggered, this, [this] { B_Adiciona->click(); });
    ui::Connect(Exclui1, &QAction::triggered, this, [this] { B_Exclui->click(); });
    ui::Connect(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(sbPesquisaCEP); });
    ui::Connect(sbCadastroCep, &QToolButton::clicked, this, [this] { sbCadastroCepClick(sbCadastroCep); });
    ui::Connect(b_pais, &QToolButton::clicked, this, [this] { b_paisClick(b_pais); });
    ui::Connect(sbPesquisaCPF_CNPJ, &QToolButton::clicked, this,
                [this] { sbPesquisaCPF_CNPJClick(sbPesquisaCPF_CNPJ); });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });

    // The name is checked as it is left, and by every save before the post.
    CamposObrigatorios = {{dbeRazaoSocial, "O campo Nome deve ser preenchido! ", ui::mtInformation}};
    dbeRazaoSocial->OnExit = [this](QObject* s) { dbeRazaoSocialExit(s); };
    dbeTelefone->OnExit = [this](QObject* s) { dbeTelefoneExit(s); };
    dbeFAX->OnExit = [this](QObject* s) { dbeFAXExit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    dbeRG_IE->OnExit = [this](QObject* s) { dbeRG_IEExit(s); };
    DBIE_MUNI->OnExit = [this](QObject* s) { dbeRG_IEExit(s); };
    dbeCPF_CNPJ->OnExit = [this](QObject* s) { dbeCPF_CNPJExit(s); };
    // The activity field shares the document's exit handler, as the two registration fields above
    // share theirs; those handlers can tell the fields apart only by the sender.
    dbeCNAE->OnExit = [this](QObject* s) { dbeCPF_CNPJExit(s); };
    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    DBEPais->OnExit = [this](QObject* s) { DBEPaisExit(s); };
    // The legal-form group is left when the focus moves out of it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        // Moving between the radios inside the group does not count as leaving. Focus going to no
        // widget at all, with depois null, does.
        if (antes && dbrgFormaJuridica->isAncestorOf(antes) && !(depois && dbrgFormaJuridica->isAncestorOf(depois)))
            ui::Guard(this, [this] { dbrgFormaJuridicaExit(dbrgFormaJuridica); });
    });
    // These are the five edits eventFilter compares against; an edit added there must be installed
    // here too, or its keys never reach the filter.
    for (QWidget* w : {static_cast<QWidget*>(dbeCEP), static_cast<QWidget*>(DBEPais),
                       static_cast<QWidget*>(DBERG), static_cast<QWidget*>(dbeRG_IE),
                       static_cast<QWidget*>(DBIE_MUNI)})
        w->installEventFilter(this);
    // The phone number is checked as it is typed into its cell.
    Q_Telefones.AfterOpen = [this](db::TQuery& q) {
        // The validator is attached after each opening, when the query's fields can be looked up;
        // without that column nothing is attached.
        if (db::TField* f = q.FindField("NUMERO_TELEFONE"))
            f->OnValidate = [this](db::TField& campo) {
                // A null number is let through, so clearing the cell does not raise a validation
                // message.
                if (!campo.IsNull()) ValidaTelefone(1, campo.AsString(), "T");
            };
    };
}

bool TF_Entidade2_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F3 && watched == dbeCEP) {
            // F3 is consumed even when the search button is disabled, so the edit never handles
            // the key itself.
            if (sbPesquisaCEP->isEnabled()) sbPesquisaCEP->click();
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == DBEPais) {
            if (b_pais->isEnabled()) b_pais->click();
            return true;
        }
        // The registrations take letters and digits only.
        if (watched == DBERG || watched == dbeRG_IE || watched == DBIE_MUNI) {
            const QString t = k->text();
            const QChar decimal = QChar(rtl::DefaultFormatSettings().DecimalSeparator);
            // Returning true swallows the key before the edit sees it: typing "12.345-6" leaves
            // "123456". The blocked characters are the comma, hyphen, point and the locale's
            // decimal separator; other keys go on to the base filter.
            if (t == "," || t == "-" || t == "." || (!t.isEmpty() && t[0] == decimal)) return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers ---------------------------------------------------------------------

QCheckBox* TF_Entidade2_Detalhe::CaixaTipo(TTipoEntidade tipo) const
{
    // The position in the array is the enumerator's value, so a new kind has to be added at the
    // same place here, in RadioTipo, in QueryTipo and in kTipos.
    QCheckBox* const caixas[] = {cbAssessorPecuario, cbCliente,       cbFornecedor, cbFuncionario, cbPecuarista,
                                 cbRepresentante,    cbTransportadora, cbCooperado, cbTerceiro};
    return caixas[tipo];
}

QRadioButton* TF_Entidade2_Detalhe::RadioTipo(TTipoEntidade tipo) const
{
    QRadioButton* const radios[] = {rbAssessorPecuario, rbCliente,       rbFornecedor, rbFuncionario, rbPecuarista,
                                    rbRepresentante,    rbTransportadora, rbCooperado, rbTerceiro};
    return radios[tipo];
}

db::TQuery& TF_Entidade2_Detalhe::QueryTipo(TTipoEntidade tipo)
{
    // The cast only removes the const added for the shared lookup; the form itself is not const
    // here, so writing through the result is allowed.
    return const_cast<db::TQuery&>(static_cast<const TF_Entidade2_Detalhe*>(this)->QueryTipo(tipo));
}

const db::TQuery& TF_Entidade2_Detalhe::QueryTipo(TTipoEntidade tipo) const
{
    const db::TQuery* const queries[] = {&qryAssessorPecuario, &qryCliente,       &qryFornecedor,
                                         &qryFuncionario,      &qryPecuarista,    &qryRepresentante,
                                         &qryTransportadora,   &qry_Cooperado,    &qryTerceiro};
    return *queries[tipo];
}

// An entity has a kind when the kind's own query holds a row. For a kind with no registered form,
// the entity's list of kinds is searched for the configured id instead. Being const, it reads
// records by index and leaves both cursors where they were, unlike IdTipo.
bool TF_Entidade2_Detalhe::TemTipo(TTipoEntidade tipo) const
{
    const db::TQuery& q = QueryTipo(tipo);
    if (q.Active() && !q.IsEmpty()) return true;
    if (FormsEntidade().abre[tipo] || !qryTiposEntidade.Active() || !Q_Parametro_Setup.Active() ||
        Q_Parametro_Setup.IsEmpty())
        return false;
    // Stays 0 when the column is missing or not configured, and the search below treats 0 as
    // matching nothing.
    double id = 0;
    for (int c = 0; c < Q_Parametro_Setup.FieldCount(); ++c)
        if (rtl::UpperCase(Q_Parametro_Setup.Fields[c].FieldName()) == rtl::UpperCase(kTipos[tipo].coluna))
            id = Q_Parametro_Setup.RecordValue(0, c).AsFloat();
    for (int r = 0; r < qryTiposEntidade.RecordCount(); ++r)
        if (id != 0 && qryTiposEntidade.RecordValue(r, 0).AsFloat() == id) return true;
    return false;
}

std::optional<TTipoEntidade> TF_Entidade2_Detalhe::TipoEscolhido() const
{
    const int id = grupoTipos->checkedId();
    // Qt gives -1 when no button of the group is checked. Otherwise the id is cast straight to the
    // enumerator, so the radios must be registered with the TTipoEntidade values as their ids.
    if (id < 0) return std::nullopt;
    return TTipoEntidade(id);
}

// Gives 0 while the parameters are closed or empty, so callers that compare ids have to rule out 0
// first, as CarregaTiposPermitidos does.
double TF_Entidade2_Detalhe::IdTipo(TTipoEntidade tipo)
{
    if (!Q_Parametro_Setup.Active() || Q_Parametro_Setup.IsEmpty()) return 0;
    Q_Parametro_Setup.First();
    return Q_Parametro_Setup.FieldByName(kTipos[tipo].coluna).AsFloat();
}

// The index follows the mapping in LigaEventos: 0 for "J", 1 for "F", 2 for "E". B_GravaClick
// treats 2 as foreign.
int TF_Entidade2_Detalhe::FormaJuridica() const { return dbrgFormaJuridica->ItemIndex(); }

// A closed or empty configuration reads as 0, so options tested with "== 1" are off by default,
// while a test with "== 0", as for sbCadastroCep, passes.
double TF_Entidade2_Detalhe::Config(const char* coluna)
{
    if (!Q_ConfigZepra.Active() || Q_ConfigZepra.IsEmpty()) return 0;
    return Q_ConfigZepra.FieldByName(coluna).AsFloat();
}

std::string TF_Entidade2_Detalhe::ConfigTexto(const char* coluna)
{
    if (!Q_ConfigZepra.Active() || Q_ConfigZepra.IsEmpty()) return {};
    return Q_ConfigZepra.FieldByName(coluna).AsString();
}

// Without a configuration row Config gives 0, so the company then counts as not domestic.
bool TF_Entidade2_Detalhe::Domestico() { return Config("CODIGO_PAIS_EMPRESA") == 55; }

bool TF_Entidade2_Detalhe::Editando() const
{
    return qryEntidade.State() == db::dsEdit || qryEntidade.State() == db::dsInsert;
}

// --- Rights and the transaction span -----------------------------------------------

void TF_Entidade2_Detalhe::CarregaTiposPermitidos()
{
    // Rebuilt from nothing on each load, so a right withdrawn since the last entity does not
    // linger.
    TiposPermitidos.clear();
    qrySetupEntidade.Close();
    qrySetupEntidade.Open();
    for (qrySetupEntidade.First(); !qrySetupEntidade.Eof(); qrySetupEntidade.Next()) {
        // Either permission is enough; a row is passed over only when both differ from 1.
        if (qrySetupEntidade.FieldByName("PERMISSAO_CADASTRO").AsFloat() != 1 &&
            qrySetupEntidade.FieldByName("PERMISSAO_FULL").AsFloat() != 1)
            continue;
        const double id = qrySetupEntidade.FieldByName("ID_TIPO_ENTIDADE").AsFloat();
        // The setup row names a kind by its database id, so each kind's configured id is compared
        // with it. Ruling out 0 keeps an unconfigured kind, whose IdTipo is 0, from matching a row
        // without an id.
        for (const TDescricaoTipo& t : kTipos)
            if (id != 0 && IdTipo(t.tipo) == id) TiposPermitidos.insert(t.tipo);
    }
    qrySetupEntidade.Close();
    // A new entity must get a role before the form may close: without any
    // kind to give it, the form could never be closed again.
    B_Novo->setEnabled(!TiposPermitidos.empty());
    Novo1->setEnabled(B_Novo->isEnabled());
}

// Locks or opens the document field by the user's rights over the kinds this entity has. It needs
// the role queries loaded, since TemTipo reads them.
void TF_Entidade2_Detalhe::VerificaPermissaoDocumento()
{
    // The kind codes in the system's order: customer, agent, supplier,
    // carrier, rancher, employee, adviser, member, third party.
    static const TTipoEntidade ordem[] = {teCliente,    teRepresentante, teFornecedor,
                                          teTransportadora, tePecuarista, teFuncionario,
                                          teAssessorPecuario, teCooperado, teTerceiro};
    std::string codigos;
    // A customer that is also a supplier gives "1,3". The text goes into the SQL itself, which is
    // possible because the codes are integers from kTipos and not input.
    for (TTipoEntidade t : ordem)
        if (TemTipo(t)) codigos += (codigos.empty() ? "" : ",") + std::to_string(kTipos[t].codigo);
    // An empty IN list is not valid SQL; "0" keeps the statement valid, and no kind in kTipos uses
    // that code.
    if (codigos.empty()) codigos = "0";
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ I.ALTERA_CPF_CNPJ");
    q.SQL.Add("  FROM ZEPRA_VEN.SETUP_ENTIDADE S, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I, ZEPRA_VEN.TIPO_ENTIDADE T");
    q.SQL.Add(" WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE");
    q.SQL.Add("   AND I.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE");
    q.SQL.Add("   AND T.CODIGO_TIPO_ENTIDADE IN (" + codigos + ")");
    q.SQL.Add("   AND UPPER(S.USERNAME)      = UPPER(USER)");
    q.SQL.Add(" ORDER BY I.ALTERA_CPF_CNPJ");
    q.Open();
    if (q.IsEmpty()) return;
    // Only the first row is read and the rows come in ascending order, so the strictest right
    // wins: with 0 for one kind and 1 for another, the field is locked. With no row at all, the
    // return above leaves the field as it was.
    const bool altera = q.FieldByName("ALTERA_CPF_CNPJ").AsFloat() != 0;
    dbeCPF_CNPJ->setEnabled(altera);
    dbeCPF_CNPJ->setReadOnly(!altera);
    QPalette p = dbeCPF_CNPJ->palette();
    p.setColor(QPalette::Base, altera ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
    dbeCPF_CNPJ->setPalette(p);
}

// May be called repeatedly: it starts a transaction only when the entity query is open and none is
// running. PreparaDetalhe and FormShow both rely on this.
void TF_Entidade2_Detalhe::IniciaTransacao()
{
    db::TDatabase& banco = qryEntidade.Database();
    if (qryEntidade.Active() && !banco.InTransaction()) banco.StartTransaction();
}

// Does nothing when no transaction is open. When the commit is refused it ends in Abort, so the
// caller stops there: B_NovoClick does not go on to a new entity and FormClose does not let the
// form close.
void TF_Entidade2_Detalhe::ConfirmaTransacao()
{
    db::TDatabase* banco = db::TDatabase::FindByAlias(kAlias);
    if (!banco || !banco->InTransaction()) return;
    try {
        banco->Commit();
    } catch (const db::EDatabaseError&) {
        // A commit the server refused has already ended the transaction.
        if (banco->InTransaction()) banco->Rollback();
        ui::MessageBox("Problemas ao confirmar as alterações no Banco.\nAs alterações foram descartadas.",
                       ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONERROR);
        rtl::Abort();
    }
}

// --- Loading ---------------------------------------------------------------------

void TF_Entidade2_Detalhe::FechaQueriesTipo()
{
    for (int i = 0; i < kTiposEntidade; ++i) QueryTipo(TTipoEntidade(i)).Close();
    qryTiposEntidade.Close();
}

void TF_Entidade2_Detalhe::AbreQueriesTipo()
{
    // An empty entity query binds id 0. PreparaDetalhe calls this before Insert, so the id comes
    // from the loaded row and not from a new one.
    const double id = qryEntidade.IsEmpty() ? 0 : qryEntidade.FieldByName("ID_ENTIDADE").AsFloat();
    for (int i = 0; i < kTiposEntidade; ++i) {
        const auto tipo = TTipoEntidade(i);
        db::TQuery& q = QueryTipo(tipo);
        q.Close();
        q.ParamByName("ID_ENTIDADE").AsFloat(id);
        // These two queries also filter by kind id, so Q_Parametro_Setup must be open by now;
        // otherwise IdTipo would bind 0.
        if (tipo == teAssessorPecuario) q.ParamByName("id_tipo_entidade").AsFloat(IdTipo(teAssessorPecuario));
        if (tipo == tePecuarista) q.ParamByName("ID_TIPO_ENTIDADE").AsFloat(IdTipo(tePecuarista));
        q.Open();
    }
    qryTiposEntidade.Close();
    qryTiposEntidade.ParamByName("ID_ENTIDADE").AsFloat(id);
    qryTiposEntidade.Open();
}

// The order matters: the role queries take their id from the opened entity row, so they open after
// it and before Insert puts a new row in its place. IniciaTransacao comes last because it needs
// the entity query open. B_NovoClick passes id 0 with Insere true to get a blank entity.
void TF_Entidade2_Detalhe::PreparaDetalhe(int IDEnt, bool Insere)
{
    FechaQueriesTipo();
    qryEntidade.Close();
    qryEntidade.ParamByName("ID_ENTIDADE").AsInteger(IDEnt);
    qryEntidade.Open();
    AbreQueriesTipo();
    if (Insere) qryEntidade.Insert();
    CarregaTiposPermitidos();
    MarcaTiposEntidade();
    HabilitaTiposEntidade();
    IniciaTransacao();
}

// Copies the current row into a plain record, so the caller can use the values after the query
// moves or closes.
void TF_Entidade2_Detalhe::PegaDadosEntidade(TEntidade& E)
{
    auto texto = [this](const char* campo) { return qryEntidade.FieldByName(campo).AsString(); };
    E.ID = int(qryEntidade.FieldByName("ID_ENTIDADE").AsInteger());
    E.CodigoEntidade = int(qryEntidade.FieldByName("CODIGO_ENTIDADE").AsInteger());
    // Only the first character of the legal form is kept.
    E.TipoPessoa = rtl::Copy(texto("TIPO_ENTIDADE"), 1, 1);
    E.CGC = texto("CPF_CNPJ");
    E.IE = texto("RG_INSCRICAO");
    E.Nome = texto("NOME");
    // A null birth date becomes 0, which is therefore the value that means "no date" in the
    // record.
    E.DataNascimento =
        qryEntidade.FieldByName("DATA_NASCIMENTO").IsNull() ? 0 : qryEntidade.FieldByName("DATA_NASCIMENTO").AsDateTime();
    E.Fantasia = texto("FANTASIA");
    E.CEP = texto("CEP");
    E.Endereco = texto("ENDERECO");
    E.Numero = texto("NUMERO");
    E.Bairro = texto("BAIRRO");
    E.Cidade = texto("CIDADE");
    E.UF = texto("UF");
    E.CaixaPostal = texto("CAIXA_POSTAL");
    E.EMail = texto("E_MAIL");
    E.Fone = texto("FONE");
    E.FAX = texto("FAX");
    E.Obs = texto("OBSERVACAO");
    E.Celular = texto("CELULAR");
}

// Looks up the database user among the employees, ignoring case and outer spaces. A user with no
// employee row is refused just like one whose flag is 0, and the warning is shown here, so callers
// need only test the result.
bool TF_Entidade2_Detalhe::Verifica_Permissao_Manutencao_Agente()
{
    db::TQuery q(kAlias);
    q.SQL.Add(" SELECT /*PRG#4370*/ PERMITE_INCLUIR_AGENTE ");
    q.SQL.Add("   FROM ZEPRA_RH.FUNCIONARIO F ");
    q.SQL.Add("  WHERE UPPER(TRIM(f.Username)) = UPPER(TRIM(USER)) ");
    q.Open();
    if (q.IsEmpty() || q.FieldByName("PERMITE_INCLUIR_AGENTE").AsFloat() == 0) {
        ui::MessageBox("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                       "Administrador do Sistema as permissões no cadastro de Funcionário!",
                       "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    return true;
}

// --- Lifecycle -------------------------------------------------------------------

void TF_Entidade2_Detalhe::FormCreate(QObject*)
{
    Q_ConfigZepra.Open();
    static const char* const parametros[] = {"CODIGO_TIPO_CLIENTE",      "CODIGO_TIPO_REPRESENTANTE",
                                             "CODIGO_TIPO_FORNECEDOR",   "CODIGO_TIPO_ASSESSOR",
                                             "CODIGO_TIPO_TRANSPORTADORA", "CODIGO_TIPO_PECUARISTA",
                                             "CODIGO_TIPO_FUNCIONARIO",  "CODIGO_TIPO_COOPERADO",
                                             "CODIGO_TIPO_TERCEIRO"};
    // Paired by position with the names above: index 3, CODIGO_TIPO_ASSESSOR, gets 6. The numbers
    // must equal the codes in kTipos, or IdTipo would return another kind's id.
    static const int codigos[] = {1, 2, 3, 6, 4, 5, 7, 9, 10};
    for (int i = 0; i < 9; ++i) Q_Parametro_Setup.ParamByName(parametros[i]).AsInteger(codigos[i]);
    Q_Parametro_Setup.Open();
    // These three helper forms are owned by the application, not by this form, so FormDestroy has
    // to release them itself.
    F_Historico_Entidade = ui::CreateForm<TF_Historico_Entidade>();
    ui::SetOwner(F_Historico_Entidade, quarion::Application());
    F_SEFAZ = new TF_SEFAZ(quarion::Application());
    F_CEP = new TF_CEP(quarion::Application());
}

void TF_Entidade2_Detalhe::FormDestroy(QObject*)
{
    if (F_Entidade2_Detalhe == this) F_Entidade2_Detalhe = nullptr;
    quarion::Libera(F_SEFAZ);
    quarion::Libera(F_CEP);
    quarion::Libera(F_Historico_Entidade);
}

void TF_Entidade2_Detalhe::FormShow(QObject*)
{
    // As tall as its controls ask, up to the screen: the data page scrolls only what cannot fit.
    resize(745, std::max(height(), sizeHint().height()));
    // The manual postal-code registration is offered only while the web service is off.
    sbCadastroCep->setVisible(Config("UTILIZA_WEBSERVICE_CEP") == 0);
    PageControl1->setCurrentWidget(TabSheet1);
    {
        db::TQuery q(kAlias);
        q.SQL.Add("select /*PRG#4370*/ mascara_cnpj, mascara_cpf from zepra.config_zepra");
        q.Open();
        // An empty configuration leaves both masks blank.
        MASK_CPF = q.IsEmpty() ? "" : q.FieldByName("mascara_cpf").AsString();
        MASK_CNPJ = q.IsEmpty() ? "" : q.FieldByName("mascara_cnpj").AsString();
    }
    AplicaFormaJuridica();
    if (situacao == "A") {
        // The legal form of an existing entity is fixed. Focus goes to the document field, or to
        // the registration when the document is disabled.
        dbrgFormaJuridica->setEnabled(false);
        if (dbeCPF_CNPJ->isEnabled()) dbeCPF_CNPJ->setFocus();
        else dbeRG_IE->setFocus();
    }
    const bool novo = situacao == "N";
    CodigoEditavel(novo);
    pnlRegimeEspecial->setVisible(TemTipo(tePecuarista));
    // With telemarketing on, phone numbers are kept on their own page and the three phone fields
    // of the main page are hidden; with it off, it is the other way round.
    const bool telemarketing = Config("UTILIZA_TELEMARKETING") == 1;
    ui::TabVisible(*PageControl1, TabSheet3, telemarketing);
    for (QWidget* w : {static_cast<QWidget*>(dbeTelefone), static_cast<QWidget*>(LabelTelefone),
                       static_cast<QWidget*>(dbeFAX), static_cast<QWidget*>(LabelFAX),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(LabelCelular)})
        w->setVisible(!telemarketing);
    AbreTelefones();
    IniciaTransacao();
    if (situacao == "A") VerificaPermissaoDocumento();
    CB_DocumentoTemporario->setVisible(LerParametro("UTILIZA_CONTROLE_CNPJ_TEMP").AsFloat() != 0);
    AbreEmails();
    Q_TipoEmail.Close();
    Q_TipoEmail.Open();
    // With no row and no insert in progress the entity counts as active, so the form does not open
    // locked over an empty query.
    const bool ativa = qryEntidade.IsEmpty() && !Editando() ? true : qryEntidade.FieldByName("ATIVA").AsFloat() == 1;
    B_Bloquear->setText(ativa ? "&Inativar" : "&Ativar");
    PnlEntidadeBloqueada->setVisible(!ativa);
    // Only the inactive case is applied here. For an active entity the locks set above already
    // hold, and AtivaControles(true) would just work them out again.
    if (!ativa) AtivaControles(false);
    {
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_VEN.ENTIDADE_PARTE_RELACIONADA WHERE ID_ENTIDADE = :ID_ENTIDADE");
        q.ParamByName("ID_ENTIDADE").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
        q.Open();
        // The box can be changed only while the entity has no related-party rows.
        chkParteRelacional->setEnabled(q.IsEmpty());
    }
}

void TF_Entidade2_Detalhe::CodigoEditavel(bool editavel)
{
    dbeEntidade->setEnabled(editavel);
    dbeEntidade->setReadOnly(!editavel);
    // Locked, the code stays as legible as any other value.
    QPalette p = palette();
    if (!editavel) {
        // The colours go into the Disabled group because the locked field is disabled, and Qt
        // paints it from that group. When editable, the form's plain palette is put back.
        p.setColor(QPalette::Disabled, QPalette::Base, QColor(Qt::lightGray));
        p.setColor(QPalette::Disabled, QPalette::Text, palette().color(QPalette::Active, QPalette::Text));
    }
    dbeEntidade->setPalette(p);
}

void TF_Entidade2_Detalhe::MostraEntidadeInativa(bool inativa)
{
    // The caption names the action on offer, the opposite of the current state: an inactive entity
    // shows "&Ativar".
    B_Bloquear->setText(inativa ? "&Ativar" : "&Inativar");
    PnlEntidadeBloqueada->setVisible(inativa);
    AtivaControles(!inativa);
}

void TF_Entidade2_Detalhe::AtivaControles(bool ativa)
{
    // Switches everything at once; the exceptions below must follow it, or it would overwrite
    // them.
    HabilitaControles(this, ativa);
    cxGrid1->setEnabled(ativa);
    cc->setEnabled(ativa);
    if (ativa) {
        // What stays locked whatever the entity's state.
        for (int i = 0; i < kTiposEntidade; ++i) CaixaTipo(TTipoEntidade(i))->setEnabled(false);
        DBText1->setReadOnly(true);
        DBText2->setReadOnly(true);
        const bool novo = situacao == "N";
        dbeEntidade->setReadOnly(!novo || !dbeEntidade->isEnabled());
        // Open only during the insert of a new entity; once the row is posted the legal form
        // locks.
        dbrgFormaJuridica->setEnabled(novo && Editando() && qryEntidade.State() == db::dsInsert);
        AjustaTelaFormaJuridica();
        if (situacao == "A") VerificaPermissaoDocumento();
        B_Grava->setEnabled(Editando());
        B_Novo->setEnabled(!TiposPermitidos.empty());
    } else {
        // An inactive entity can still be left, looked up in the history or activated again;
        // without B_Bloquear enabled it could never be brought back from this form.
        B_Sair->setEnabled(true);
        B_Historico->setEnabled(true);
        B_Bloquear->setEnabled(true);
    }
    HabilitaTiposEntidade();
}

// Posts an e-mail line still being typed and does nothing when the list is closed or only
// browsing, so it can be called before any step that closes or reopens the list.
void TF_Entidade2_Detalhe::PostaEmailPendente()
{
    if (Q_Email.Active() && (Q_Email.State() == db::dsEdit || Q_Email.State() == db::dsInsert)) Q_Email.Post();
}

void TF_Entidade2_Detalhe::FormKeyPress(QObject* Sender, char16_t& Key)
{
    // Enter moves on, but a new line in the contact memo stays a new line.
    if (Key == 13 && ActiveControl() == DBContato) return;
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Entidade2_Detalhe::B_GravaClick(QObject*)
{
    // The destructor runs on every way out, including an Abort from a failed check, so a complete
    // e-mail line is posted after the entity save has been tried. A line missing its address or
    // its kind is left in editing.
    struct TPostaEmail {
        TF_Entidade2_Detalhe* f;
        ~TPostaEmail()
        {
            ui::Guard(f, [this] {
                if (f->Q_Email.Active() && (f->Q_Email.State() == db::dsEdit || f->Q_Email.State() == db::dsInsert) &&
                    !f->Q_Email.FieldByName("EMAIL").IsNull() && !f->Q_Email.FieldByName("TIPO_MAIL").IsNull())
                    f->Q_Email.Post();
            });
        }
    } postaEmail{this};
    // What is being typed goes into its field before the document is compared.
    ui::UpdateActiveRecord(ActiveControl());
    VerificaDocumentoDuplicado();
    // With the postal-code service on, a domestic entity is saved only when Consulta returns 0;
    // any other result leaves the form open and unsaved. A foreign entity skips the lookup,
    // because the left side of the test already decides.
    if (Config("UTILIZA_WEBSERVICE_CEP") == 1) {
        const bool exterior = FormaJuridica() == 2;
        if (exterior || F_CEP->Consulta(qryEntidade.FieldByName("CEP").AsString()) == 0) {
            if (GravaEntidade()) SetModalResult(ui::mrOk);
        }
        return;
    }
    if (GravaEntidade()) SetModalResult(ui::mrOk);
}

void TF_Entidade2_Detalhe::B_NovoClick(QObject*)
{
    PostaEmailPendente();
    RegraEmailFaturamento();
    bool algum = false;
    // At least one role is required before moving on, and the check comes before the save, so
    // Abort leaves the current entity on screen as it was.
    for (int i = 0; i < kTiposEntidade; ++i) algum = algum || TemTipo(TTipoEntidade(i));
    if (!algum) {
        ui::MessageDlg("É necessario relacionar o novo registro a um Tipo de Entidade!", ui::mtInformation,
                       {ui::mbOK});
        rtl::Abort();
    }
    bool gravou = true;
    if (Editando()) gravou = GravaEntidade();
    ConfirmaTransacao();
    // The commit ended the previous transaction, so PreparaDetalhe also starts the one the new
    // entity will use.
    if (gravou) PreparaDetalhe(0, true);
    situacao = "N";
    dbrgFormaJuridica->setEnabled(true);
    dbrgFormaJuridicaClick(dbrgFormaJuridica);
    CodigoEditavel(true);
    PostaEmailPendente();
    AbreEmails();
    if (Q_Telefones.Active() && (Q_Telefones.State() == db::dsEdit || Q_Telefones.State() == db::dsInsert))
        Q_Telefones.Post();
    AbreTelefones();
    PageControl1->setCurrentWidget(TabSheet1);
    // VerificaPermissaoDocumento may have locked and greyed the document for the previous entity;
    // a new one needs it open, in the normal colours.
    dbeCPF_CNPJ->setEnabled(true);
    dbeCPF_CNPJ->setReadOnly(false);
    dbeCPF_CNPJ->setPalette(palette());
    dbeCPF_CNPJ->setFocus();
}

void TF_Entidade2_Detalhe::B_SairClick(QObject*)
{
    PostaEmailPendente();
    RegraEmailFaturamento();
    // Unsaved changes to the entity are not asked about here; FormClose puts that question.
    SetModalResult(ui::mrCancel);
}

void TF_Entidade2_Detalhe::FormClose(QObject*, ui::TCloseAction&)
{
    // What the system asks before it closes.
    PostaEmailPendente();
    RegraEmailFaturamento();
    if (Editando()) {
        // Cancel keeps the form open, and so does Yes when the save returns false. No goes on with
        // the row still unposted.
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) rtl::Abort();
        if (r == ui::IDYES && !GravaEntidade()) rtl::Abort();
    }

    // A phone is demanded only when it is configured as obligatory and telemarketing is on, since
    // only then is the phone page visible to enter one.
    if (Config("OBRIGATORIEDADE_TELEFONE") == 1 && Config("UTILIZA_TELEMARKETING") == 1 && Q_Telefones.Active() &&
        Q_Telefones.IsEmpty()) {
        ui::MessageDlg("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! ",
                       ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
    // Applies to a new entity whose row has been posted. After answering No the query is still in
    // insert state, so the role check is skipped and an abandoned entity can be closed.
    if (situacao == "N" && !Editando() && qryEntidade.Active() && !qryEntidade.IsEmpty()) {
        bool algum = false;
        for (int i = 0; i < kTiposEntidade; ++i) algum = algum || TemTipo(TTipoEntidade(i));
        if (!algum) {
            ui::MessageDlg("É necessario relacionar o novo registro a um Tipo de Entidade!", ui::mtInformation,
                           {ui::mbOK});
            rtl::Abort();
        }
        FechaQueriesTipo();
        qryEntidade.Close();
    }
    // This commit is also reached after No: that answer leaves out only the unposted entity row,
    // while writes already made in the transaction, such as those of the role forms, are kept.
    ConfirmaTransacao();
    PostaEmailPendente();
}
