#pragma once
// TF_Entidade2_Transportadora: the carrier role of the entity shown in
// F_Entidade2_Detalhe. One row of ZEPRA_VEN.TRANSPORTADORA keyed by
// SEQUENCIAL_TRANSPORTADORA, which a new row takes from the entity's code.
// The form never starts, commits or rolls back the shared transaction.
#include <QLabel>
#include <QTabWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "registry/U_Entidade2_Detalhe.h"

class TF_Entidade2_Transportadora;

// A rule of the check run on every post of the carrier row.
struct TRegraTransportadora {
    const char* nome;
    std::function<std::optional<TFalhaEntidade>(TF_Entidade2_Transportadora&)> verifica;
};
const std::vector<TRegraTransportadora>& CadeiaGravacaoTransportadora();

class TF_Entidade2_Transportadora : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Transportadora(QObject* owner);
    ~TF_Entidade2_Transportadora() override;

    db::TQuery QryTransportadora;
    db::TUpdateSQL UpdQryTransportadora;
    ui::TDataSource* DsqryTransportadora;
    db::TQuery qryRelacEntidade;
    db::TQuery qryInsRelacEntidade;

    // Header panel.
    ui::TDBEdit* DBEdit_CodigoEntidade;
    ui::TDBEdit* DBEdit_NomeEntidade;
    ui::TDBEdit* DBEdit_Placa;
    ui::TDBEdit* DBEdit_UFPlaca;
    ui::TDBEdit* DBEdit_CapacidadeCarga;
    ui::TDBEdit* DBEdit_CapacidadeM3;
    ui::TDBEdit* edtCodigoGerente;
    ui::TSpeedButton* btnGerente;
    ui::TDBEdit* DBText_Gerente;
    // Tabs.
    QTabWidget* PageControl1;
    QWidget *tsFreteCompra, *tsFreteVenda, *tsMonitoramento, *tsDocumentosEletronicos;
    ui::TDBCheckBox* chkMonitoramento;

    bool AcionaEventoChkBox = false;
    bool AcionaEventoCbxManifesto = false;
    std::string MASK_CPF;
    std::string CNPJ_Empresa;

    bool GravaTransportadora();
    db::TQuery& Entidade() const;
    bool Editando() const;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void FormDestroy(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    virtual void edtCodigoGerenteExit(QObject* Sender);
    virtual void btnGerenteClick(QObject* Sender);

    void QryTransportadoraAfterInsert(db::TQuery& DataSet);
    void QryTransportadoraBeforePost(db::TQuery& DataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaQueries();
    void CriaComponentes();
};

extern TF_Entidade2_Transportadora* F_Entidade2_Transportadora;
