#pragma once
// The postcode registry: TF_CepCadastro lists ZEPRA_FIN.CEP with the city of
// each postcode, TF_CepCadastroDetalhe edits one postcode, TF_Relatorio_Cep
// prints the list. The entity edit form opens the list from "Cadastrar Cep".
#include <QObject>

#include "forms/C_DetailGrid2.h"
#include "forms/C_EntryGrid2.h"
#include "forms/U_Relatorio_Default.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

class TF_Relatorio_Cep : public TF_Relatorio_Default {
public:
    explicit TF_Relatorio_Cep(QObject* owner = nullptr);

    report::TReportBand* ColumnHeaderBand1;
    report::TReportBand* DetailBand1;
};

class TF_CepCadastroDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_CepCadastroDetalhe(ui::TDataSource* fonte, QWidget* parent = nullptr);
    ~TF_CepCadastroDetalhe() override;

    ui::TDBEdit* DBEdit1; // "Cep"
    ui::TDBEdit* DBEdit2; // "Logradouro"
    ui::TDBEdit* DBEdit3; // "Cidade": the city id
    ui::TSpeedButton* b_cep;
    ui::TDBEdit* DBText1; // the city's name, shown only

    virtual void b_cepClick(QObject* Sender);
    virtual void DBEdit3Exit(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TF_CepCadastro : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_CepCadastro(QWidget* parent = nullptr);
    ~TF_CepCadastro() override;

    db::TQuery Q_Cep;
    db::TUpdateSQL Upd_Cep;
    ui::TDataSource* DS_Cep;
    ui::TDBGrid* DBGrid1;
    TF_CepCadastroDetalhe* F_CepCadastroDetalhe = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
};

// "Cadastrar Cep" of the entity edit form: the list, modally, released after.
void AbreCadastroCep();
