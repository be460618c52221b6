// The dialog of one of the customer's certificates of clearance of debts.
#include "registry/U_Entidade2_Cliente_CND.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

TF_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND(ui::TDataSource* dsCND, QWidget* parent)
    : TDialogoCND(dsCND, "F_Entidade2_Cliente_CND", "ID_CLIENTE_CND", parent)
{
}

TF_Entidade2_Cliente_CND::~TF_Entidade2_Cliente_CND() = default;
