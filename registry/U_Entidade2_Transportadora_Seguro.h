#pragma once
// TF_Entidade2_Transportadora_Seguro: one cargo-insurance policy of the
// carrier. The dialog owns no data: its controls edit the carrier form's
// qryTransportadora_Seguro, whose post checks the row.
#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_Transportadora_Seguro : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Transportadora_Seguro(QObject* owner);
    ~TF_Entidade2_Transportadora_Seguro() override;

    ui::TDBEdit* txtCodigo;
    ui::TDBEdit* edtSeguradora;
    ui::TSpeedButton* btnSeguradora;
    ui::TDBEdit* txtNomeSeguradora;
    ui::TDBEdit* edtNumeroApolice;
    ui::TcxDBDateEdit* dEdtDataContrato;
    ui::TcxDBDateEdit* dEdtDataValidade;
    ui::TcxDBCurrencyEdit* edtValorApolice;
    ui::TcxDBCurrencyEdit* edtValorFracionado;

    void FormShow(QObject* Sender) override;
    virtual void edtSeguradoraExit(QObject* Sender);
    virtual void btnSeguradoraClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TF_Entidade2_Transportadora_Seguro* F_Entidade2_Transportadora_Seguro;
