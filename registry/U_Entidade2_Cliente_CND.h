#pragma once
// TF_Entidade2_Cliente_CND: one certificate of clearance of debts of the
// customer, edited on the customer form's qryCND.
#include "registry/DialogoCND.h"

class TF_Entidade2_Cliente_CND : public TDialogoCND {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_CND(ui::TDataSource* dsCND, QWidget* parent = nullptr);
    ~TF_Entidade2_Cliente_CND() override;
};
