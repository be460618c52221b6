#pragma once
// TF_PesquisaGlobal5: the later field-search lookup. Like TF_PesquisaGlobal2
// it wraps the caller's select and narrows it by column, comparison, letter
// case and value; it also takes an initial ordering, hides a row-identifier
// column, and accepts at once a search that finds exactly one row. The
// module holds one instance, F_PesquisaGlobal5, made at load and freed by
// LibExit.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/C_PesquisaGlobal2.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_PesquisaGlobal5 : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QObject* owner = nullptr);
    ~TF_PesquisaGlobal5() override;

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar2;
    QFrame* Bevel_Panel;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localiza;
    ui::TPanel* Panel1;
    QComboBox* ComboBox1; // the select's columns
    QComboBox* ComboBox2; // the comparisons
    ui::TEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    ui::TDBGrid* DBGrid1;
    ui::TDataSource* DataSource1;
    db::TQuery* Query;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    // 1 after an Open with the search, 0 without; read when shown.
    int Tag = 0;

    // The comparisons of ComboBox2, in order.
    static const std::vector<std::string>& Comparacoes();

    // As TF_PesquisaGlobal2's Open, and OrderField (a column name or empty)
    // orders the rows first. DefaultField counts a ROWID column too.
    // Parametros: the values of the text's parameters, by name.
    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style, const std::string& OrderField,
                      const std::vector<std::pair<std::string, rtl::Variant>>& Parametros = {});

    void FormShow(QObject* Sender) override;
    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void B_LocalizaClick(QObject* Sender);
    virtual void Localizar1Click(QObject* Sender);
    virtual void DBGrid1DblClick(QObject* Sender);
    virtual void DBGrid1TitleClick(ui::TColumn& Column);

private:
    // Opens the query and hides its row-identifier columns.
    void AbreQuery();
    std::unique_ptr<db::TQuery> query_;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
