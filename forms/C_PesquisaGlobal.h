#pragma once
// TF_PesquisaGlobal: the general lookup dialog of the registry screens. A
// caller writes its select into Query, sets ResultField and WordSearch and
// calls Open, which shows the rows and gives the chosen row's result column
// (Null on cancel). The module holds one instance, F_PesquisaGlobal, made at
// load and freed by LibExit.
//
// The unit also holds OrdenaGridPorColuna, the title-click ordering of any
// data grid over a query, and the ordering at the "/* Clausula ORDER BY */"
// marker that the list bases share.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// The markers: conditions go on the lines after the first, orderings after
// the second.
inline constexpr const char* kClausulaWhere = "/* Clausula WHERE */";
inline constexpr const char* kClausulaOrderBy = "/* Clausula ORDER BY */";

// The last of the lines that holds the text; -1 when none does.
int UltimaLinhaCom(const std::vector<std::string>& linhas, const std::string& texto);

// A column name as a double-quoted identifier (a double quote inside doubled).
std::string CampoCitado(const std::string& nome);

// The SQL ordered by the quoted field at the ORDER BY marker: cut before
// the marker, or, without it, wrapped as "SELECT * FROM (" ... ") X"; then
// the marker and "ORDER BY " with the field, descending when the text was
// already ordered ascending by it, ascending otherwise.
std::string OrdenaNaMarca(const std::string& sql, const std::string& campoCitado);

// The text OrdenaGridPorColuna gives the query for a click on the field's
// title: at the marker when the text has it; otherwise the old text is cut
// at its first "where" and "order by" (letter case ignored) and its own
// ordering replaced by the field.
std::string OrdenacaoPorColuna(const std::string& sql, const std::string& campo);

// Orders the query behind the grid by the clicked column; a reopening that
// fails shows "Erro no filtro!", brings the previous text and rows back and
// ends in a silent abort. A grid without a query ignores the click.
void OrdenaGridPorColuna(ui::TDataGridView& grid, ui::TColumn& column);

class TF_PesquisaGlobal : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QObject* owner = nullptr);
    ~TF_PesquisaGlobal() override;

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TPanel* Panel1;
    QLabel* Label1;
    QRadioButton* RadioButton1; // "Conteúdo"
    QRadioButton* RadioButton2; // "Iniciado por"
    QRadioButton* RadioButton3; // "Finalizado por"
    ui::TEdit* Word_Search;
    QPushButton* B_Pesquisa;
    ui::TDBGrid* DBGrid1;
    ui::TDataSource* DataSource1;
    db::TQuery* Query;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Pesquisar2;

    // 1-based position of the result column among the query's columns.
    int ResultField = 1;
    bool WordSearch = false;
    // Every column value of the row accepted last.
    std::vector<rtl::Variant> Results;

    rtl::Variant Open();
    rtl::Variant GetResults(int index) const;

    void FormShow(QObject* Sender) override;
    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void B_PesquisaClick(QObject* Sender);
    virtual void Pesquisar2Click(QObject* Sender);
    virtual void DBGrid1DblClick(QObject* Sender);
    virtual void DBGrid1TitleClick(ui::TColumn& Column);

private:
    void DefineParametro();
    std::unique_ptr<db::TQuery> query_;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
