#pragma once
// TF_Entidade2_Cliente_Agente: one sales agent of the customer with the
// agent's visit plan, edited on the customer form's Q_ClienteRepresentante.
// Made with the customer form and freed with it. An assignment is never
// deleted: removing stamps it, and adding the same agent again brings the
// newest removed assignment back.
#include "forms/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

#include "registry/ClientePai.h"

// The weekday's number of its name, 1 Sunday to 7 Saturday; 0 for any other text.
int NumeroDiaSemana(const std::string& nome);
// The visit-day fields a periodicity does not use become null.
void LimpaDiasVisita(db::TQuery& q);

class TF_Entidade2_Cliente_Agente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Agente(TPaiAgente& cliente);
    ~TF_Entidade2_Cliente_Agente() override;

    ui::TDBEdit* DBEdit1; // agent
    ui::TSpeedButton* b_agente;
    ui::TDBEdit* DBText2; // the agent's name, shown only
    ui::TDBEdit* DBEdit2; // route
    ui::TDBEdit* DBEdit3; // visit sequence
    ui::TDBEdit* DBEdit4; // average purchase
    ui::TDBEdit* DBEdit5; // order limit
    ui::TDBRadioGroup* AdrockDBRadioGroup1;
    QLabel* Label7; // "Dia Semana"
    ui::TDBComboBox* DBComboBox1;
    ui::TDBComboBox* DBComboBoxDias2;
    QLabel* LBL_DiaMes;
    ui::TDBComboBox* DBComboBoxDiaMes;

    void FormShow(QObject* Sender) override;
    void FormActivate(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    // The day controls the periodicity uses.
    virtual void AdrockDBRadioGroup1Click(QObject* Sender);
    virtual void b_agenteClick(QObject* Sender);
    virtual void DBEdit1Exit(QObject* Sender);
    // A new assignment of an agent removed earlier from this customer
    // brings the removed one back, committed at once; true when it did.
    bool AtualizaDataExclusaoAgente(double CodigoCliente, double CodigoAgente);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ReativaAgente();
    TPaiAgente& cliente_;
};
