#pragma once
// The units of measure (ZEPRA_MAT.UNIDADE_MEDIDA): TF_Unidade_Medida lists
// them, TF_Unidade_Medida_Detalhe edits one, bound to the list's data
// source. A unit may name the unit of the electronic transport documents
// (ZEPRA_FIS.V_CTE_UNIDADE_MEDIDA) it stands for, and each of those goes
// with one unit at most.
#include <QObject>

#include "forms/C_DetailGrid2.h"
#include "forms/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

class TF_Unidade_Medida_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Unidade_Medida_Detalhe(ui::TDataSource* fonte, QWidget* parent = nullptr);
    ~TF_Unidade_Medida_Detalhe() override;

    ui::TDBEdit* DBEdit2;                  // "Sigla"
    ui::TDBEdit* DBEdit3;                  // "Descrição"
    ui::TDBRadioGroup* cxDBRadioGroup1;    // "Fator"
    ui::TDBEdit* DBUnidMedCte;             // "Unidade Medida CTe"
    ui::TSpeedButton* b_unidadeCTE;
    ui::TDBEdit* DBText1;                  // the CT-e unit's description, shown only

    void FormShow(QObject* Sender) override;
    virtual void DBUnidMedCteExit(QObject* Sender);
    virtual void b_unidadeCTEClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TF_Unidade_Medida : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Unidade_Medida(QWidget* parent = nullptr);
    ~TF_Unidade_Medida() override;

    db::TQuery Query1;
    db::TUpdateSQL UpdateSQL1;
    ui::TDataSource* DataSource1;
    ui::TDBGrid* DBGrid1;
    TF_Unidade_Medida_Detalhe* F_Unidade_Medida_Detalhe = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void Query1AfterInsert(db::TQuery& DataSet);
    void Query1BeforePost(db::TQuery& DataSet);
};

extern TF_Unidade_Medida* F_Unidade_Medida;
extern TF_Unidade_Medida_Detalhe* F_Unidade_Medida_Detalhe;
