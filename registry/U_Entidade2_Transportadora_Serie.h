#pragma once
// TF_Entidade2_Transportadora_Serie: the series the carrier uses for one
// company (transport document, out of the state, manifest). The dialog owns
// no data: its controls edit the carrier form's qryTransportadora_Serie.
#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_Transportadora_Serie : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Transportadora_Serie(QObject* owner);
    ~TF_Entidade2_Transportadora_Serie() override;

    ui::TDBEdit* txtCodigo;
    ui::TDBEdit* edtNomeEmpresa;
    ui::TSpeedButton* SpeedButton3;
    ui::TDBEdit* DBText1;
    ui::TDBEdit* edtSerie;
    ui::TDBEdit* edtSerieForaEstado;
    ui::TDBEdit* edtMDFE;

    void FormShow(QObject* Sender) override;
    virtual void edtNomeEmpresaExit(QObject* Sender);
    virtual void SpeedButton3Click(QObject* Sender);
};

extern TF_Entidade2_Transportadora_Serie* F_Entidade2_Transportadora_Serie;
