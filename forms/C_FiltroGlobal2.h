#pragma once
// TF_FiltroGlobal2: the filter dialog of TF_EntryGrid5. The user fills a
// small table of criteria (connective, column, comparison, values); on OK
// the rows become a WHERE clause at the list query's "/* Clausula WHERE */"
// marker, every value a bound parameter CRITERIO_n_k, and the list query is
// reopened when the result runs.
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// The criteria table: the empty result of the one-row select of five
// blank-padded texts (CONECTOR 2, CAMPO 30, OPERADOR 15, VALOR1 40,
// VALOR2 40), in cached updates whose statements are comments only, so rows
// can be inserted, changed and deleted while nothing reaches the database.
// The list form's store and the dialog's table are both made by this.
void PreparaTabelaCriterios(db::TQuery& tabela, db::TUpdateSQL& atualizacao);

// Empties the destination (closing and opening it) and appends to it every
// row of the source, field by field in position order.
void CopiaCriterios(db::TQuery& origem, db::TQuery& destino);

// The comparisons in the order the dialog offers them.
const std::vector<std::string>& OperadoresCriterio();

class TF_FiltroGlobal2 : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TPanel* Panel1;  // the header
    QLabel* Label1;      // "Critério de Seleção"
    QLabel* Label2;      // "Campo"
    QLabel* Label3;      // "Operador"
    QLabel* Label4;      // "Valor"
    ui::TDBNavigator* DBNavigator1;
    ui::TDBCtrlGrid* DBCtrlGrid1;
    ui::TDBComboBox* DBComboBox3; // CONECTOR
    ui::TDBComboBox* DBComboBox1; // CAMPO
    ui::TDBComboBox* DBComboBox2; // OPERADOR
    ui::TDBEdit* DBEdit1;         // VALOR1
    ui::TDBEdit* DBEdit2;         // VALOR2

    db::TQuery* Q_Criterio;
    db::TUpdateSQL* Upd_Criterio;
    ui::TDataSource* DS_Criterio;
    db::TQuery* QryTeste;

    // The values of the list query's own parameters, in their order, taken
    // when the dialog starts.
    std::vector<rtl::Variant> ParametersValues;
    // The name of the list query's first column.
    std::string CampoDefault;
    // True when the filter was applied and the list query reopened.
    bool OK = false;

    // Shows the dialog over the criteria in Q_Criterio; on OK builds, tests
    // and applies the WHERE clause to MTable.
    void Filtro(db::TQuery& MTable);

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void Q_CriterioNewRecord(db::TQuery& DataSet);
    virtual void DBComboBox2Change(QObject* Sender);
    virtual void DBEdit1Click(QObject* Sender);
    virtual void DBEdit2Click(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Aplica(db::TQuery& MTable);
    std::string Operador() const;
    std::unique_ptr<db::TQuery> criterio_;
    std::unique_ptr<db::TUpdateSQL> updCriterio_;
    std::unique_ptr<db::TQuery> teste_;
    std::vector<std::string> nomesParametros_; // beside ParametersValues
};
