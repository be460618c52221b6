#pragma once
// TF_Entidade2_FornecedorArmazemDetalhe: one storage warehouse of the
// supplier, edited on the supplier form's qryArmazem; the address comes
// from the postcode, the unit from the units of measure.
#include "forms/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_FornecedorArmazemDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_FornecedorArmazemDetalhe(QObject* owner);
    ~TF_Entidade2_FornecedorArmazemDetalhe() override;

    ui::TDBEdit *dbdtCODIGO_FORNECEDOR, *dbtxtRazaoSocial, *dbdtNOME, *dbdtENDERECO, *dbdtBairro, *dbdtCEP,
        *dbtxtCidade, *dbtxtESTADO, *dbdtFone, *dbdtCapacidade, *dbdtUnidade;
    ui::TSpeedButton *bFornecedor, *bCEP, *bCadRegiao, *bUnidade, *bCadUnidade;
    ui::TDBMemo* dbmmOBSERVACAO;

    void FormShow(QObject* Sender) override;
    virtual void dbdtCODIGO_FORNECEDORExit(QObject* Sender);
    virtual void dbdtCEPExit(QObject* Sender);
    virtual void dbdtUnidadeExit(QObject* Sender);
    virtual void bCEPClick(QObject* Sender);
    virtual void bCadRegiaoClick(QObject* Sender);
    virtual void bUnidadeClick(QObject* Sender);
    virtual void bCadUnidadeClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TF_Entidade2_FornecedorArmazemDetalhe* F_Entidade2_FornecedorArmazemDetalhe;
