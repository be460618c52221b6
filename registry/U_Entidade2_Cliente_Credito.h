#pragma once
// The customer's credit tab: the request dialog, the crop-based credit
// simulator and the credit document dialog, each on the customer form's
// queries (Q_Limite, Q_Documentacao).
#include <QDateEdit>
#include <QLabel>

#include "forms/C_DetailGrid2.h"
#include "frame/C_Filter.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "registry/ClientePai.h"

class TF_Entidade2_Cliente_Solicitacao_Credito : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Solicitacao_Credito(TPaiCredito& cliente);
    ~TF_Entidade2_Cliente_Solicitacao_Credito() override;

    ui::TDBEdit* DBText1; // date
    ui::TDBEdit* DBText2; // user
    ui::TDBEdit* DBEdit1; // value asked
    ui::TDBMemo* DBMemo1; // observation
    ui::TDBEdit* DBEdit2; // situation asked for
    ui::TSpeedButton* sbPesquisaSituacao;
    QLabel* Label6;
    ui::TSpeedButton* b_simulador;

    void FormShow(QObject* Sender) override;
    virtual void DBEdit2Exit(QObject* Sender);
    virtual void sbPesquisaSituacaoClick(QObject* Sender);
    virtual void b_simuladorClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPaiCredito& cliente_;
};

// Turns the value asked into a quantity of the crop offered as guarantee,
// and that into hectares and kilograms.
class TF_Simulador_Credito : public TFilter {
    Q_OBJECT
public:
    explicit TF_Simulador_Credito(QWidget* owner);

    double valor = 0;

    ui::TEdit* edValor;
    ui::TEdit* edCultura;
    ui::TSpeedButton* SpeedButton1;
    QLabel* lbCultura;
    QDateEdit* edDataBase;
    ui::TEdit* edQuantidade;
    QLabel* lbUnidade;
    ui::TEdit* edQuantidadeHA;
    ui::TEdit* edQuantidadeKG;

    void FormShow(QObject* Sender) override;
    void B_OKClick(QObject* Sender) override;
    virtual void edCulturaExit(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);
    void CalculaQuantidade();
    void CalculaConversao();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TF_Entidade2_Cliente_Documento_Credito : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Documento_Credito(TPaiCredito& cliente);
    ~TF_Entidade2_Cliente_Documento_Credito() override;

    ui::TDBEdit* DBEdit1; // document type
    ui::TSpeedButton* b_documento;
    ui::TDBEdit* DBText1; // its description

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    virtual void DBEdit1Exit(QObject* Sender);
    virtual void b_documentoClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPaiCredito& cliente_;
};
