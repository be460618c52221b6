/*
 * Keeps the postcode registry: a list over one cached query, a dialog that edits that query's
 * current row and a report that prints its rows. The list owns the query, its write statements and
 * the data source, and lends the source to the dialog, so the dialog has to be destroyed first.
 * The new, change and delete buttons run the base handler and then hand the query to the dialog.
 * In the dialog the city is typed as an id or picked from a search, and both ways end in the same
 * step, which puts the city's name on the row.
 */
#include "registry/U_CepCadastro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>

#include "forms/C_PesquisaGlobal2.h"
#include "frame/Quarion.h"
#include "frame/U_ZEPRA.h"
#include "registry/MascaraCEP.h"

namespace {

constexpr const char* kAlias = "Data_Base";

// The list wrapped, so the base's filter and title ordering work on the
// city's name as on any other column.
constexpr const char* kSqlCep =
    "SELECT * FROM(\n"
    "SELECT /*PRG#4370*/ C.CEP, C.LOGRADOURO, C.CODIGO_CIDADE, CI.DESCRICAO CIDADE\n"
    "  FROM ZEPRA_FIN.CEP C\n"
    "  LEFT JOIN ZEPRA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"
    ") CEP\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY CEP\n";

// The value the search gives back is written to CODIGO_CIDADE, so it has to be the id and not the
// description.
constexpr const char* kSqlCidades =
    "select id_cidade \"Código\", descricao \"Descrição\", uf \"UF\" from zepra_fin.cidade";

// Where the report's columns and lines go: name, kind, left, top, width,
// height, caption or field.
struct TItemCep {
    const char* nome;
    report::TItemKind tipo;
    int esquerda, topo, largura, altura;
    // A field name for ikDBText, a caption for the other kinds; the shapes leave it empty.
    const char* texto;
};
constexpr TItemCep kTitulos[] = {
    {"QRShape3", report::ikShape, 0, 0, 718, 2, ""},
    {"QRLabel2", report::ikLabel, 8, 4, 70, 17, "Cep"},
    {"QRLabel3", report::ikLabel, 110, 4, 300, 17, "Cidade"},
    {"QRShape4", report::ikShape, 0, 22, 718, 2, ""},
};
// The columns start at 8 and 110 like their titles, so the two tables have to move together. An
// item ends at 1 + 16 = 17, inside the detail band's height of 18.
constexpr TItemCep kDetalhe[] = {
    {"QRDBText1", report::ikDBText, 8, 1, 90, 16, "CEP"},
    {"QRDBText2", report::ikDBText, 110, 1, 400, 16, "CIDADE"},
};

template <std::size_t N>
void Coloca(report::TReportBand& banda, const TItemCep (&itens)[N])
{
    for (const TItemCep& i : itens) {
        report::TReportItem item = ItemRelatorio(i.nome, i.tipo, i.esquerda, i.topo, i.largura, i.altura);
        if (i.tipo == report::ikDBText) item.DataField = i.texto;
        else item.Caption = i.texto;
        banda.Add(item);
    }
}

} // namespace

// --- Report ---------------------------------------------------------------------------------

TF_Relatorio_Cep::TF_Relatorio_Cep(QObject* owner) : TF_Relatorio_Default(owner)
{
    QRLabel1->Caption = "Cep";
    ColumnHeaderBand1 = &AddBand("ColumnHeaderBand1", report::rbColumnHeader, 26);
    ColumnHeaderBand1->Font = report::ReportFont("Arial", 10, true);
    Coloca(*ColumnHeaderBand1, kTitulos);
    DetailBand1 = &AddBand("DetailBand1", report::rbDetail, 18);
    DetailBand1->Font = report::ReportFont("Arial", 9);
    Coloca(*DetailBand1, kDetalhe);
}

// --- Detail ---------------------------------------------------------------------------------

TF_CepCadastroDetalhe::TF_CepCadastroDetalhe(ui::TDataSource* fonte, QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName("F_CepCadastroDetalhe");
    setWindowTitle("Detalhes Cep");
    auto* form = new QFormLayout(Cliente);
    auto edit = [&](const char* nome, const char* campo) {
        auto* e = new ui::TDBEdit(Cliente);
        e->setObjectName(nome);
        e->SetDataSource(fonte);
        e->SetDataField(campo);
        return e;
    };
    DBEdit1 = edit("DBEdit1", "CEP");
    DBEdit2 = edit("DBEdit2", "LOGRADOURO");
    DBEdit3 = edit("DBEdit3", "CODIGO_CIDADE");
    DBText1 = edit("DBText1", "CIDADE");
    DBText1->setReadOnly(true);
    DBText1->setFrame(false);
    DBText1->setFocusPolicy(Qt::NoFocus);
    b_cep = new ui::TSpeedButton("...", Cliente);
    b_cep->setObjectName("b_cep");
    auto* cidade = new QHBoxLayout;
    cidade->addWidget(DBEdit3);
    cidade->addWidget(b_cep);
    cidade->addWidget(DBText1, 1);
    form->addRow("Cep", DBEdit1);
    form->addRow("Logradouro", DBEdit2);
    form->addRow("Cidade", cidade);
    FirstTabField = DBEdit1;
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    // The form sees the edit's keys before the edit does, which is what lets F3 open the search.
    DBEdit3->installEventFilter(this);
    ui::Connect(b_cep, &QToolButton::clicked, this, [this] { b_cepClick(b_cep); });
}

// The edits are still alive here and go only with the base class, so they are detached from the
// source, which belongs to the list.
TF_CepCadastroDetalhe::~TF_CepCadastroDetalhe()
{
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBText1})
        e->SetDataSource(nullptr);
}

bool TF_CepCadastroDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit3 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        b_cep->click();
        // True consumes the key, so the edit doesn't handle F3 as well.
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_CepCadastroDetalhe::b_cepClick(QObject*)
{
    const rtl::Variant cidade = F_PesquisaGlobal2->Open(kSqlCidades, 1, 2, 1, pgWordSearch);
    // A null result leaves the row and its state as they were.
    if (cidade.IsNull() || !MainTable) return;
    // Only a browsing row needs Edit before a field is written; a row already in insert or edit
    // keeps its state.
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("CODIGO_CIDADE").AsVariant(cidade);
    // The code was set by the program and the focus may never leave the edit, so the leave step is
    // called here to bring the name in line with the new id.
    DBEdit3Exit(DBEdit3);
}

// Puts the name of the typed city on the row. It does nothing while the row is only browsed, as a
// field can't be written then. An empty code skips the lookup, and like a code without a name it
// blanks CIDADE, so the name of the former city doesn't stay beside the new code. CIDADE comes
// from the join and is in none of the write statements, so this changes only what is shown.
void TF_CepCadastroDetalhe::DBEdit3Exit(QObject*)
{
    if (!MainTable || MainTable->State() == db::dsBrowse) return;
    db::TField& codigo = MainTable->FieldByName("CODIGO_CIDADE");
    const rtl::Variant nome =
        codigo.IsNull() ? rtl::Variant() : BuscaCampo("ZEPRA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE", "", codigo.AsString());
    MainTable->FieldByName("CIDADE").AsString(nome.IsNull() ? "" : nome.AsString());
}

// --- List -----------------------------------------------------------------------------------

TF_CepCadastro::TF_CepCadastro(QWidget* parent) : TF_EntryGrid2(parent), Q_Cep(kAlias)
{
    setObjectName("F_CepCadastro");
    setWindowTitle("Cep");
    Q_Cep.SQL.SetText(kSqlCep);
    // Posted changes wait in the query until they are applied through Upd_Cep, whose statements
    // write the postcode table alone, since the query itself is a join.
    Q_Cep.CachedUpdates = true;
    Upd_Cep.InsertSQL.SetText("insert into zepra_fin.cep (cep, logradouro, codigo_cidade) "
                              "values (:CEP, :LOGRADOURO, :CODIGO_CIDADE)");
    // The postcode is both key and editable, so the row is found by its value as read: changing
    // 01000-000 to 02000-000 sets the new one where cep is still 01000-000.
    Upd_Cep.ModifySQL.SetText("update zepra_fin.cep set cep = :CEP, logradouro = :LOGRADOURO, "
                              "codigo_cidade = :CODIGO_CIDADE where cep = :OLD_CEP");
    Upd_Cep.DeleteSQL.SetText("delete from zepra_fin.cep where cep = :OLD_CEP");
    Q_Cep.SetUpdateObject(&Upd_Cep);
    // The hyphen is typed by the mask and stored with the digits.
    Q_Cep.AfterOpen = [](db::TQuery& q) { q.FieldByName("CEP").EditMask = kMascaraCEP; };
    DS_Cep = new ui::TDataSource(this, &Q_Cep);
    auto* l = new QVBoxLayout(Cliente);
    DBGrid1 = new ui::TDBGrid(Cliente);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->ReadOnly = true;
    DBGrid1->SetDataSource(DS_Cep);
    DBGrid1->AddColumn("CEP", "Cep", 80);
    DBGrid1->AddColumn("LOGRADOURO", "Logradouro", 300);
    DBGrid1->AddColumn("CIDADE", "Cidade", 250);
    DBGrid1->OnTitleClick = [this](ui::TColumn& c) { OnCliqueTitulo(c); };
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(DBGrid1); });
    l->addWidget(DBGrid1);
    B_Print->setEnabled(true);
}

// The order matters. The dialog goes first because its edits point at DS_Cep. Q_Cep is a member
// and dies before the base class releases the child objects, so the source and the grid are
// unhooked here and hold no pointer to a destroyed query.
TF_CepCadastro::~TF_CepCadastro()
{
    delete F_CepCadastroDetalhe;
    FormDestroy(this);
    DS_Cep->SetDataSet(nullptr);
    DBGrid1->SetDataSource(nullptr);
}

void TF_CepCadastro::FormCreate(QObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    // The base form works through MainTable and Grid, so they're set to the query and grid the
    // constructor built.
    MainTable = &Q_Cep;
    Grid = DBGrid1;
    F_CepCadastroDetalhe = ui::CreateForm<TF_CepCadastroDetalhe>(DS_Cep);
}

void TF_CepCadastro::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    // Closing first makes each show read the table again; the open also puts the postcode's mask
    // back through AfterOpen.
    Q_Cep.Close();
    Q_Cep.Open();
}

void TF_CepCadastro::B_NovoClick(QObject* Sender)
{
    TF_EntryGrid2::B_NovoClick(Sender);
    F_CepCadastroDetalhe->NovoRegistro(Q_Cep);
}

void TF_CepCadastro::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_CepCadastroDetalhe->AlteraRegistro(Q_Cep);
}

void TF_CepCadastro::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_CepCadastroDetalhe->ExcluiRegistro(Q_Cep);
}

void TF_CepCadastro::B_PrintClick(QObject*)
{
    std::unique_ptr<TF_Relatorio_Cep> relatorio(new TF_Relatorio_Cep(this));
    // The report reads the list's own query, so it prints the rows as the list has them at that
    // moment.
    relatorio->DataSet = &Q_Cep;
    relatorio->Preview();
}

void AbreCadastroCep()
{
    std::unique_ptr<TF_CepCadastro> f(ui::CreateForm<TF_CepCadastro>());
    ui::SetOwner(f.get(), quarion::Application());
    ui::ShowModal(*f);
}
