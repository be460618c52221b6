#pragma once
// A debt-clearance certificate of a role, edited on its role form's query:
// the dialog both role forms open ("Certidão de Negatividade de Débitos"),
// the checks of the row before it is posted, and its defaults.
#include <optional>

#include "forms/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "registry/U_Entidade2_Detalhe.h"

class TDialogoCND : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // campoCodigo: the key column, shown only.
    TDialogoCND(ui::TDataSource* dsCND, const char* nome, const char* campoCodigo, QWidget* parent = nullptr);
    ~TDialogoCND() override;

    ui::TDBEdit* edtCodigo;             // the key, shown only
    ui::TDBEdit* edtNome;               // NUMERO
    ui::TDBEdit* edtProtocolo;          // PROTOCOLO
    ui::TcxDBDateEdit* edtDataValidade; // DATA_VALIDADE
};

// Number, protocol and validity, in this order; the focus goes to the
// dialog's control of the first one missing.
std::optional<TFalhaEntidade> VerificaCertidao(db::TQuery& q);

// A new certificate: its key from the sequence, valid for 30 days from the
// server's date.
void NovaCertidao(db::TQuery& q, const char* campoCodigo, const char* sequencia);
