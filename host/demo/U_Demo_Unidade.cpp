/*
 * Runs the demo list of units and its edit screen over one query owned by the list. The
 * constructor prepares the query, its update statements and the grid; FormCreate then hands them
 * to the base and makes the edit screen, which the buttons rely on. Grid and edit controls share
 * one data source, so they work on the same current row. Teardown has to undo those bindings
 * before the query goes. The field helpers and the opening routine take no list type, so another
 * pair of forms can use them.
 */
#include "host/demo/U_Demo_Unidade.h"

#include <QApplication>
#include <QFormLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

#include "frame/Quarion.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

// The grid columns and edit controls refer to these column names, and the insert and update
// statements repeat them; a new column has to be added in each place.
const char* const kSqlDemoUnidade =
    "select codigo, descricao, criado, valor from zepra.demo_unidade\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */\n"
    "order by codigo\n";

// The parameters with OLD_ carry the value before the edit. Since the code itself can be changed,
// the row must be found by it: changing 5 to 7 runs set codigo = 7 where codigo = 5.
void PreparaUpdDemoUnidade(db::TUpdateSQL& upd)
{
    upd.InsertSQL.SetText("insert into zepra.demo_unidade (codigo, descricao, criado, valor) "
                          "values (:codigo, :descricao, :criado, :valor)");
    upd.ModifySQL.SetText("update zepra.demo_unidade set codigo = :codigo, descricao = :descricao, "
                          "criado = :criado, valor = :valor where codigo = :OLD_codigo");
    upd.DeleteSQL.SetText("delete from zepra.demo_unidade where codigo = :OLD_codigo");
}

// The controls are children of the given widget, which deletes them; the returned struct only
// points at them and owns nothing.
TCamposUnidade CriaCamposUnidade(QWidget* cliente, ui::TDataSource* fonte)
{
    TCamposUnidade c;
    auto* l = new QFormLayout(cliente);
    c.edCodigo = new ui::TDBEdit(cliente);
    c.edCodigo->setObjectName("edCodigo");
    c.edDescricao = new ui::TDBEdit(cliente);
    c.edDescricao->setObjectName("edDescricao");
    c.edDescricao->setMaxLength(40);
    c.edCriado = new ui::TcxDBDateEdit(cliente);
    c.edCriado->setObjectName("edCriado");
    c.edValor = new ui::TcxDBCurrencyEdit(cliente);
    c.edValor->setObjectName("edValor");
    l->addRow(QString::fromUtf8("Código"), c.edCodigo);
    l->addRow(QString::fromUtf8("Descrição"), c.edDescricao);
    l->addRow("Criado em", c.edCriado);
    l->addRow("Valor", c.edValor);
    // The base pointer lets controls of three different types be bound by one loop.
    const std::pair<ui::TDBControl*, const char*> ligacoes[] = {
        {c.edCodigo, "codigo"}, {c.edDescricao, "descricao"}, {c.edCriado, "criado"}, {c.edValor, "valor"}};
    for (const auto& [controle, campo] : ligacoes) {
        controle->SetDataSource(fonte);
        controle->SetDataField(campo);
    }
    return c;
}

// For use in a form's destructor body, where the controls still exist: Qt deletes child widgets
// later, in the base destructor.
void SoltaCamposUnidade(const TCamposUnidade& c)
{
    for (ui::TDBControl* controle : std::initializer_list<ui::TDBControl*>{c.edCodigo, c.edDescricao, c.edCriado,
                                                                           c.edValor})
        controle->SetDataSource(nullptr);
}

TF_Demo_UnidadeDetalhe::TF_Demo_UnidadeDetalhe(ui::TDataSource* fonte, QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName("F_Demo_UnidadeDetalhe");
    setWindowTitle("Unidade de Embalagem");
    const TCamposUnidade c = CriaCamposUnidade(Cliente, fonte);
    edCodigo = c.edCodigo;
    edDescricao = c.edDescricao;
    edCriado = c.edCriado;
    edValor = c.edValor;
    FirstTabField = edCodigo;
}

TF_Demo_UnidadeDetalhe::~TF_Demo_UnidadeDetalhe() { SoltaCamposUnidade({edCodigo, edDescricao, edCriado, edValor}); }

TF_Demo_Unidade::TF_Demo_Unidade(QWidget* parent) : TF_EntryGrid2(parent), qryUnidade("Data_Base")
{
    setObjectName("F_Demo_Unidade");
    setWindowTitle("Unidades de Embalagem");
    resize(640, 420);
    qryUnidade.SQL.SetText(kSqlDemoUnidade);
    qryUnidade.CachedUpdates = true;
    PreparaUpdDemoUnidade(updUnidade);
    qryUnidade.SetUpdateObject(&updUnidade);
    // The data source points at a member of this form, which is why the destructor must detach it.
    dsUnidade = new ui::TDataSource(this, &qryUnidade);

    auto* l = new QVBoxLayout(Cliente);
    l->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new ui::TDBGrid(Cliente);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->SetDataSource(dsUnidade);
    DBGrid1->AddColumn("codigo", QString::fromUtf8("Código").toStdString(), 70);
    DBGrid1->AddColumn("descricao", QString::fromUtf8("Descrição").toStdString(), 260);
    DBGrid1->AddColumn("criado", "Criado em", 130);
    DBGrid1->AddColumn("valor", "Valor", 90);
    DBGrid1->OnTitleClick = [this](ui::TColumn& c) { OnCliqueTitulo(c); };
    l->addWidget(DBGrid1);
    // A double click takes the same path as the change button, including its check for an empty
    // list.
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(DBGrid1); });
    B_Print->setEnabled(true);
}

// The order matters. The edit screen goes first, while the data source its controls are bound to
// still exists. The data source is detached last because members such as the query are destroyed
// before the base class deletes the form's children, and it would otherwise still point at a dead
// query.
TF_Demo_Unidade::~TF_Demo_Unidade()
{
    F_Demo_UnidadeDetalhe.reset();
    FormDestroy(this);
    DBGrid1->SetDataSource(nullptr);
    dsUnidade->SetDataSet(nullptr);
}

void TF_Demo_Unidade::FormCreate(QObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &qryUnidade;
    Grid = DBGrid1;
    // The edit screen has this form as parent as well as the smart pointer. Deleting it through
    // the pointer removes it from the parent's children, so it is not deleted twice.
    F_Demo_UnidadeDetalhe.reset(ui::CreateForm<TF_Demo_UnidadeDetalhe>(dsUnidade, this));
}

void TF_Demo_Unidade::B_NovoClick(QObject*)
{
    // No check for rows here: an empty list is where the first one gets added.
    F_Demo_UnidadeDetalhe->NovoRegistro(qryUnidade);
}

void TF_Demo_Unidade::B_AlteraClick(QObject*)
{
    // A closed or empty query has no current row to edit, so the click does nothing.
    if (!qryUnidade.Active() || qryUnidade.IsEmpty()) return;
    // Without the change right the edit base shows the row read-only.
    F_Demo_UnidadeDetalhe->AlteraRegistro(qryUnidade);
}

void TF_Demo_Unidade::B_ExcluiClick(QObject*)
{
    if (!qryUnidade.Active() || qryUnidade.IsEmpty()) return;
    F_Demo_UnidadeDetalhe->ExcluiRegistro(qryUnidade);
}

// Takes ownership of the form in both modes, so the caller must not delete it.
void AbreDemoUnidade(QDialog* form, bool modal)
{
    if (!modal) {
        // The list stays up after the call; it goes when the host's
        // application quits, while the connection is still there.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
        form->show();
        return;
    }
    // Frees the form when the modal loop returns, and also if it throws.
    std::unique_ptr<QDialog> libera(form);
    ui::ShowModal(*form);
}

void ex_demo_unidade(void* /*unused*/, bool modal)
{
    AbreDemoUnidade(ui::CreateForm<TF_Demo_Unidade>(), modal);
}
