#pragma once
// TF_Entidade2_Cliente_Informacao: one information value of the customer
// towards a supplier, on the customer form's Q_Entidade2_Informacao. Made
// with the customer form and freed with it.
#include "forms/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

#include "registry/ClientePai.h"

class TF_Entidade2_Cliente_Informacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Informacao(TPaiInformacao& cliente);
    ~TF_Entidade2_Cliente_Informacao() override;

    ui::TDBEdit* DBEdit1; // supplier
    ui::TSpeedButton* SpeedButton3;
    ui::TDBEdit* DBText1;
    ui::TDBEdit* DBEdit2; // information type
    ui::TSpeedButton* SpeedButton1;
    ui::TDBEdit* DBText2;
    ui::TDBEdit* DBEdit3; // value
    ui::TSpeedButton* b_valor;
    ui::TDBEdit* DBText3;

    void FormShow(QObject* Sender) override;
    // Supplier and type open only while the value is being added.
    void HabilitaChave(bool Habilita);
    virtual void DBEdit1Exit(QObject* Sender);
    virtual void DBEdit2Exit(QObject* Sender);
    virtual void DBEdit3Exit(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPaiInformacao& cliente_;
};
