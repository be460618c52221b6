// The dialog of one of the customer's owners.
#include "registry/U_Entidade2_Cliente_Proprietario.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include <cmath>
#include <memory>

#include "forms/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "registry/U_Entidade2_Cliente_Anexo.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

// Binds four controls to the customer's owners data source. The dialog runs no query of its own;
// what is typed goes to the row that source stands on.
TF_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario(TPaiProprietario& cliente)
{
    setObjectName("F_Entidade2_Cliente_Proprietario");
    setWindowTitle("Cliente Proprietário");
    ui::TDataSource* ds = cliente.FonteProprietarios();
    auto* form = new QFormLayout(Cliente);
    DBEdit3 = Edit(Cliente, "DBEdit3", ds, "NOME");
    DBEdit4 = Edit(Cliente, "DBEdit4", ds, "CPF");
    // Fourteen characters hold the bare digits of a CNPJ (14) or a CPF (11). A punctuated CNPJ
    // needs 18 and would not fit, hence the hint against formatting.
    DBEdit4->MaxLength = 14;
    DBEdit4->setToolTip("Não usar Formatação");
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "PERCENTUAL");
    DBDateEdit1 = Nomeado(new ui::TcxDBDateEdit(Cliente), "DBDateEdit1");
    DBDateEdit1->SetDataSource(ds);
    DBDateEdit1->SetDataField("DATA_ENTRADA");
    DBDateEdit1->setDisplayFormat("dd/MM/yyyy");
    form->addRow("Nome", DBEdit3);
    form->addRow("CPF/CNPJ", DBEdit4);
    // The percent sign sits beside the edit in a layout of its own, so the form still sees a
    // single field for the row.
    auto* percentual = new QHBoxLayout;
    percentual->addWidget(DBEdit1);
    percentual->addWidget(Rotulo(Cliente, "%"));
    form->addRow("Percentual", percentual);
    form->addRow("Data Entrada", DBDateEdit1);
    FirstTabField = DBEdit3;
    resize(420, 220);
}

TF_Entidade2_Cliente_Proprietario::~TF_Entidade2_Cliente_Proprietario()
{
    // The casts give the list one element type, as it mixes text edits with a date edit. All four
    // let go of the data source, which the dialog does not own.
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(DBEdit3), static_cast<ui::TDBControl*>(DBEdit4),
                              static_cast<ui::TDBControl*>(DBEdit1), static_cast<ui::TDBControl*>(DBDateEdit1)})
        c->SetDataSource(nullptr);
}

void TF_Entidade2_Cliente_Proprietario::FormShow(QObject* Sender)
{
    // Set again at each showing, before the base class's FormShow, so the dialog starts at the
    // name.
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
}
