/*
 * Runs the same unit list and edit screen on the grid-view bases, reusing the select, update
 * statements, field layout and opening routine of the other demo pair. Here the query, update
 * object and data source belong to the base, so the constructor only fills them in and attaches a
 * table view. FormCreate makes the edit screen, which must exist before the buttons are used.
 */
#include "host/demo/U_Demo_Unidade5.h"

#include <QVBoxLayout>

#include "platform/ui/Forms.h"

TF_Demo_UnidadeDetalhe5::TF_Demo_UnidadeDetalhe5(ui::TDataSource* fonte, QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName("F_Demo_UnidadeDetalhe5");
    setWindowTitle("Unidade de Embalagem");
    const TCamposUnidade c = CriaCamposUnidade(Cliente, fonte);
    edCodigo = c.edCodigo;
    edDescricao = c.edDescricao;
    edCriado = c.edCriado;
    edValor = c.edValor;
}

TF_Demo_UnidadeDetalhe5::~TF_Demo_UnidadeDetalhe5()
{
    // Done while the controls are alive; the base destructor deletes them afterwards.
    SoltaCamposUnidade({edCodigo, edDescricao, edCriado, edValor});
}

void TF_Demo_UnidadeDetalhe5::FormCreate(QObject* Sender)
{
    TF_DetailGrid5::FormCreate(Sender);
    // Set after the base's FormCreate, so this choice stands whatever the base does with the
    // field.
    FirstTabField = edCodigo;
}

TF_Demo_Unidade5::TF_Demo_Unidade5(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName("F_Demo_Unidade5");
    setWindowTitle("Unidades de Embalagem");
    resize(640, 420);
    // Relies on the base constructor having made the query and the update object already.
    MainTable->SQL.SetText(kSqlDemoUnidade);
    PreparaUpdDemoUnidade(*UPD_MainTable);

    auto* l = new QVBoxLayout(Cliente);
    l->setContentsMargins(0, 0, 0, 0);
    cxGridUnidadeTV = new ui::TcxGridTableView(Cliente);
    // The base finds the view by its name when a title is clicked.
    cxGridUnidadeTV->setObjectName("cxGridUnidadeTV");
    cxGridUnidadeTV->SetDataSource(DS_MainTable);
    // Column names join the view's name and the field's: cxGridUnidadeTV and codigo give
    // cxGridUnidadeTVcodigo.
    cxGridUnidadeTV->AddColumn("cxGridUnidadeTVcodigo", "codigo", QString::fromUtf8("Código").toStdString(), 70);
    cxGridUnidadeTV->AddColumn("cxGridUnidadeTVdescricao", "descricao",
                               QString::fromUtf8("Descrição").toStdString(), 260);
    cxGridUnidadeTV->AddColumn("cxGridUnidadeTVcriado", "criado", "Criado em", 130);
    cxGridUnidadeTV->AddColumn("cxGridUnidadeTVvalor", "valor", "Valor", 90);
    cxGridUnidadeTV->OnColumnHeaderClick = [this](ui::TcxGridTableView& v, ui::TcxGridColumn& c) {
        CliqueTituloCxGrid(&v, &c);
    };
    l->addWidget(cxGridUnidadeTV);
    ui::Connect(cxGridUnidadeTV, &QAbstractItemView::doubleClicked, this,
                [this] { B_AlteraClick(cxGridUnidadeTV); });
    cxGridTV = cxGridUnidadeTV;
}

// The edit screen is released first, while the data source its controls use still exists. Only the
// view is unbound after that, since the query and data source are not this class's members.
TF_Demo_Unidade5::~TF_Demo_Unidade5()
{
    F_Demo_UnidadeDetalhe5.reset();
    FormDestroy(this);
    cxGridUnidadeTV->SetDataSource(nullptr);
}

void TF_Demo_Unidade5::FormCreate(QObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    F_Demo_UnidadeDetalhe5.reset(ui::CreateForm<TF_Demo_UnidadeDetalhe5>(DS_MainTable, this));
}

void TF_Demo_Unidade5::B_NovoClick(QObject*) { F_Demo_UnidadeDetalhe5->NovoRegistro(*MainTable); }

void TF_Demo_Unidade5::B_AlteraClick(QObject*)
{
    // Guards the double click as well as the button: without a current row there is nothing to
    // open.
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    F_Demo_UnidadeDetalhe5->AlteraRegistro(*MainTable);
}

void TF_Demo_Unidade5::B_ExcluiClick(QObject*)
{
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    F_Demo_UnidadeDetalhe5->ExcluiRegistro(*MainTable, true, 0);
}

void ex_demo_unidade5(void* /*unused*/, bool modal)
{
    AbreDemoUnidade(ui::CreateForm<TF_Demo_Unidade5>(), modal);
}
