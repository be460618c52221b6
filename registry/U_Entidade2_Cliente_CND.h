#pragma once
// TF_Entidade2_Cliente_CND: one certificate of clearance of debts of the
// customer, edited on the customer form's qryCND.
#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

class TF_Entidade2_Cliente_CND : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_CND(ui::TDataSource* dsCND, QWidget* parent = nullptr);
    ~TF_Entidade2_Cliente_CND() override;

    ui::TDBEdit* edtCodigo;       // ID_CLIENTE_CND, shown only
    ui::TDBEdit* edtNome;         // NUMERO
    ui::TDBEdit* edtProtocolo;    // PROTOCOLO
    ui::TcxDBDateEdit* edtDataValidade; // DATA_VALIDADE
};
