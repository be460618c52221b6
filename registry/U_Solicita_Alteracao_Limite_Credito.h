#pragma once
// A new credit-limit request for one customer: the holder
// TF_Solicita_Alteracao_Limite_Credito keeps the requests' dataset and makes
// the screen; it is never shown. The screen
// TF_Solicita_Alteracao_Limite_Credito_Detalhe shows the customer's credit
// standing and stores one pending request.
#include <QLabel>

#include <memory>

#include "forms/C_DetailGrid5.h"
#include "forms/C_EntryGrid5.h"
#include "platform/ui/DBCtrls.h"

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
    Q_OBJECT
public:
    TF_Solicita_Alteracao_Limite_Credito();
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    // The period of the list: both today's date.
    QDate DataInicio, DataFinal;
    TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

    void MainTableAfterInsert(db::TQuery& DataSet);

private:
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito_Detalhe> detalhe_;
};

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito& lista);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    db::TQuery Q_Situacao_Cliente;
    ui::TDataSource* DS_Situacao_Cliente;

    ui::TDBEdit* DBE_Codigo;
    ui::TSpeedButton* B_ProcuraCliente;
    QLabel* LBL_CNPJ;
    ui::TDBEdit* DBT_CNPJ;
    QLabel* LBL_RazaoSocial;
    ui::TDBEdit* DBT_RazaoSocial;
    ui::TDBEdit* DBT_NomeFantasia;
    ui::TDBEdit* DBE_LimiteSolicitado;
    ui::TDBMemo* DBM_Motivo;
    ui::TDBEdit* DBT_Situacao;
    ui::TDBEdit* DBT_User;
    ui::TDBEdit* DBT_DataUser;
    ui::TDBEdit* DBT_AprovadoPor;
    ui::TDBEdit* DBT_Origem;
    ui::TDBEdit* DBT_Dias;
    // The customer's column and the network's, row by row.
    ui::TDBEdit *dbLimiteCredito, *dbTolLimiteCredito, *dbDebito, *dbPedPendente, *dbSaldo, *dbLimitePedido;
    ui::TDBEdit *dbLimiteCreditoR, *dbTolLimiteCreditoR, *dbDebitoR, *dbPedPendenteR, *dbSaldoR, *dbLimitePedidoR;
    QLabel* LBL_Rede;

    // A new request of this origin for the customer, shown modally.
    void DadosCliente(const std::string& AOrigem, double ACodigoCliente);
    void ConfiguraMascaraValorSolicitado();
    void ConfiguraTipoPessoa(const std::string& TipoPessoa);
    void ConfiguraDocumento(const std::string& RotuloDocumento, const std::string& RotuloNome,
                            const std::string& Mascara);
    void ExibeValoresRede();
    virtual void DBE_CodigoExit(QObject* Sender);

    void FormShow(QObject* Sender) override;

private:
    TF_Solicita_Alteracao_Limite_Credito& lista_;
};
