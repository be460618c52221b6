#pragma once
// TF_Entidade2_Cliente_Proprietario: one owner of the customer, edited on the
// customer form's Q_Entidade2_Proprietario. Made with the customer form and
// freed with it.
#include "forms/C_DetailGrid2.h"
#include "frame/CheckDoc.h"
#include "platform/ui/DBCtrls.h"

#include "registry/ClientePai.h"

class TF_Entidade2_Cliente_Proprietario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Proprietario(TPaiProprietario& cliente);
    ~TF_Entidade2_Cliente_Proprietario() override;

    ui::TDBEdit* DBEdit3; // name
    ui::TDBEdit* DBEdit4; // CPF or CNPJ, digits only
    ui::TDBEdit* DBEdit1; // share
    ui::TcxDBDateEdit* DBDateEdit1;
    TCheckCPF CheckCPF1;
    TCheckCGC CheckCGC1;

    void FormShow(QObject* Sender) override;
};
