#pragma once
// TF_Entidade2_Cliente_Dependente: one dependant of the customer, edited on
// the customer form's Q_Dependentes. Made with the customer form and freed
// with it.
#include "forms/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

#include "registry/ClientePai.h"

class TF_Entidade2_Cliente_Dependente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Dependente(TPaiDependente& cliente);
    ~TF_Entidade2_Cliente_Dependente() override;

    ui::TDBEdit* DBEdit1; // name
    ui::TcxDBDateEdit* AdrockDBDateTimeEdit1; // birth date
    ui::TDBEdit* DBEdit3; // CPF
    ui::TDBEdit* DBEdit2; // RG
    ui::TDBRadioGroup* rgSexo;
    ui::TDBRadioGroup* rgGrauParentesco;
    ui::TDBRadioGroup* rgSituacao;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_SairClick(QObject* Sender) override;
    // The CPF checked when the installation asks for it.
    virtual void DBEdit3Exit(QObject* Sender);

private:
    TPaiDependente& cliente_;
};
