#pragma once
// TF_Entidade2_Cliente_Local_Entrega: one delivery place of the customer,
// edited on the customer form's qryLocalEntrega. Its postcode fills the
// address from the postcode service or the local tables.
#include <QLabel>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "registry/ClientePai.h"

class TF_Entidade2_Cliente_Local_Entrega : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Local_Entrega(TPaiLocalEntrega& cliente);
    ~TF_Entidade2_Cliente_Local_Entrega() override;

    db::TQuery qryCEP;
    db::TQuery qryCidade;

    ui::TDBEdit* dbeCEP;
    ui::TSpeedButton* sbPesquisaCEP;
    ui::TDBEdit* dbeEndereco;
    ui::TDBEdit* DBENUMERO;
    ui::TDBEdit* dbeBairro;
    ui::TDBEdit* dbeCidade;
    ui::TDBEdit* dbeUF;
    ui::TDBEdit* dbeTelefone;
    QLabel* Label1; // the document's name
    ui::TDBEdit* dbeCnpj;
    QLabel* Label5; // "Inscrição Estadual"
    ui::TDBEdit* dbeInscricaoEstadual;
    ui::TDBEdit* dbeItinerario;
    ui::TDBEdit* dbeNumeroMatricula;
    ui::TDBEdit* dbeRazaoSocial;
    ui::TDBEdit* edtLatitude;
    ui::TDBEdit* edtLongitude;
    ui::TDBEdit* DBEPONTOREFERENCIA;

    // Street, district, city and state editable (white) or not.
    void HabilitaCamposEndereco(bool Habilitar);

    void FormShow(QObject* Sender) override;
    virtual void dbeCEPExit(QObject* Sender);
    virtual void sbPesquisaCEPClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::TQuery& Local() const;
    bool Editando() const;
    bool Exterior() const;
    bool Servico() const;
    TPaiLocalEntrega& cliente_;
};

// The dialog while one is open.
extern TF_Entidade2_Cliente_Local_Entrega* F_Entidade2_Cliente_Local_Entrega;
