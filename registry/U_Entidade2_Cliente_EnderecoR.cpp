/*
 * Warns that other customers share an address and returns the user's decision to the entity edit
 * form. At program start a function that shows the dialog is registered in
 * FormsEntidade().mesmoEndereco, so callers reach it without knowing this class. The caller passes
 * in the query of matching customers, which the grid lists. The buttons write the decision to
 * cadastraEnderecoCliente on F_Entidade2_Detalhe and then end the modal loop.
 */
#include "registry/U_Entidade2_Cliente_EnderecoR.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

#include "frame/Quarion.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridViews.h"
#include "registry/U_Entidade2_Detalhe.h"

namespace {

// The constant exists for its initializer, which runs once before main's work begins and installs
// the function.
const bool kRegistrado = [] {
    FormsEntidade().mesmoEndereco = [](db::TQuery& enderecos) {
        // The unique_ptr owns the form, so it is destroyed as soon as ShowModal returns or throws;
        // the answer therefore has to be stored outside the form.
        std::unique_ptr<TF_Entidade2_Cliente_EnderecoR> f(
            ui::CreateForm<TF_Entidade2_Cliente_EnderecoR>(enderecos));
        ui::SetOwner(f.get(), quarion::Application());
        ui::ShowModal(*f);
    };
    return true;
}();

} // namespace

TF_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR(db::TQuery& enderecos, QWidget* parent)
    : ui::TForm(parent)
{
    setObjectName("F_Entidade2_Cliente_EnderecoR");
    setWindowTitle(QString::fromUtf8("Entidade - Clientes com mesmo endereço"));
    resize(760, 320);
    auto* l = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    B_Confirma = new ui::TSpeedButton("&Confirmar", this);
    B_Confirma->setObjectName("B_Confirma");
    b_cancelar = new ui::TSpeedButton("&Cancelar", this);
    b_cancelar->setObjectName("b_cancelar");
    barra->addWidget(B_Confirma);
    barra->addWidget(b_cancelar);
    barra->addStretch(1);
    l->addLayout(barra);
    auto* aviso = new QLabel(QString::fromUtf8("Atenção, clientes cadastrados com o mesmo endereço!"), this);
    aviso->setObjectName("lblAviso");
    QFont f = aviso->font();
    f.setBold(true);
    aviso->setFont(f);
    l->addWidget(aviso);
    // The data source is the dialog's, but the query it points at remains the caller's.
    dsEnderecos = new ui::TDataSource(this, &enderecos);
    grdEnderecos = new ui::TcxGridTableView(this);
    grdEnderecos->setObjectName("grdEnderecos");
    grdEnderecos->SetDataSource(dsEnderecos);
    // The rows are there to be read, so no key or click opens a cell editor.
    grdEnderecos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    struct Coluna {
        const char* campo;
        const char* caption;
        int largura;
    };
    const Coluna colunas[] = {{"CODIGO_CLIENTE", "Código", 60}, {"RAZAO_SOCIAL", "Razão Social", 200},
                              {"CNPJ", "CNPJ", 120},          {"CEP", "CEP", 70},
                              {"ENDERECO", "Endereço", 160},  {"NUMERO", "Número", 50},
                              {"BAIRRO", "Bairro", 100},      {"DATA_CADASTRO", "Data Cadastro", 90}};
    for (const Coluna& c : colunas)
        grdEnderecos->AddColumn(std::string("grd") + c.campo, c.campo, c.caption, c.largura);
    // Customer codes are listed from highest to lowest. SortOrder is a plain assignment, so
    // ColumnsChanged has to follow for the grid to take it up.
    grdEnderecos->Column(0).SortOrder = ui::soDescending;
    grdEnderecos->ColumnsChanged();
    l->addWidget(grdEnderecos, 1);
    ui::Connect(B_Confirma, &QToolButton::clicked, this, [this] { B_ConfirmaClick(B_Confirma); });
    ui::Connect(b_cancelar, &QToolButton::clicked, this, [this] { b_cancelarClick(b_cancelar); });
}

TF_Entidade2_Cliente_EnderecoR::~TF_Entidade2_Cliente_EnderecoR()
{
    // The grid is released from the source first, then the source from the query, because the
    // query lives on with the caller after both are gone.
    grdEnderecos->SetDataSource(nullptr);
    dsEnderecos->SetDataSet(nullptr);
}

void TF_Entidade2_Cliente_EnderecoR::B_ConfirmaClick(QObject*)
{
    // The flag is set before the modal result, so it is ready when the caller resumes. Without an
    // edit form there is nobody to tell and the dialog just closes.
    if (F_Entidade2_Detalhe) F_Entidade2_Detalhe->cadastraEnderecoCliente = true;
    SetModalResult(ui::mrOk);
}

void TF_Entidade2_Cliente_EnderecoR::b_cancelarClick(QObject*)
{
    // Refusing writes false explicitly, which also overrides a true left by an earlier
    // confirmation.
    if (F_Entidade2_Detalhe) F_Entidade2_Detalhe->cadastraEnderecoCliente = false;
    SetModalResult(ui::mrCancel);
}
