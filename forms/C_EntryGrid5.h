#pragma once
// TF_EntryGrid5: the browse-screen base over its own query. It lists
// MainTable (SQL from the descendant) in the descendant's data grid or grid
// view, applies the user's rights and whether the list has rows to its
// buttons, filters through TF_FiltroGlobal2 with criteria kept from one use
// of the dialog to the next until the form closes, prints through
// TF_Listagem5, orders by a clicked column title, and shows its texts in
// the language of the data module's dispatcher. Creating, changing and
// deleting rows are the descendant's, from its own button handlers.
#include <QAction>
#include <QMenu>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/i18n/TsiLang.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GridViews.h"
#include "platform/ui/StdCtrls.h"

class TF_FiltroGlobal2;

// The SQL lines ordered by a title click: the last line holding the
// "/* Clausula ORDER BY */" marker (not the first line) and every line
// after it go; a text without "/* Clausula WHERE */" gains that marker
// line; then the marker and "ORDER BY " followed by ordem.
std::vector<std::string> OrdenaPorTitulo(const std::vector<std::string>& linhas, const std::string& ordem);

// The column report of the first print source set (data grid, table view,
// banded view), titled titulo, shown in preview and freed when the preview
// closes or a step fails; nothing happens when none is set.
void ImprimeListagem5(ui::TDBGrid* Grid, ui::TcxGridTableView* cxGridTV, ui::TcxGridBandedTableView* cxGridBandTV,
                      const std::string& titulo);

class TF_EntryGrid5 : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    ui::TPanel* Template_Panel1;
    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    // Where descendants put their grid and controls.
    QWidget* Cliente;
    ui::TPanel* Template_Separator1;
    ui::TSpeedButton* B_Novo;
    ui::TSpeedButton* B_Altera;
    ui::TSpeedButton* B_Exclui;
    ui::TPanel* Template_Separator2;
    ui::TSpeedButton* B_Localiza;
    ui::TSpeedButton* B_Pesquisa_Principal;
    ui::TSpeedButton* B_Filtro;
    ui::TSpeedButton* B_Print;
    ui::TPanel* Template_Separator3;
    ui::TSpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    db::TQuery* MainTable;
    ui::TDataSource* DS_MainTable;
    db::TUpdateSQL* UPD_MainTable;
    db::TQuery* Q_Criterio_Filtro2;
    db::TUpdateSQL* Upd_Criterio;
    i18n::TsiLang* siLang_F_EntryGrid5;

    // The builder while the filter dialog is in use.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Print sources, in this order of preference.
    ui::TDBGrid* Grid = nullptr;
    ui::TcxGridTableView* cxGridTV = nullptr;
    ui::TcxGridBandedTableView* cxGridBandTV = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    // Closes MainTable.
    virtual void FormDestroy(QObject* Sender);
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
    virtual void MainTableAfterOpen(db::TQuery& DataSet);
    virtual void MainTableAfterPost(db::TQuery& DataSet);
    virtual void MainTableAfterDelete(db::TQuery& DataSet);
    void Ativa_Desativa_Botoes();
    virtual void B_NovoClick(QObject* Sender);
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    virtual void B_LocalizaClick(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender);
    virtual void B_PrintClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void Novo1Click(QObject* Sender);
    virtual void Altera1Click(QObject* Sender);
    virtual void Exclui1Click(QObject* Sender);
    virtual void Filtro1Click(QObject* Sender);
    virtual void Imprime1Click(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);
    // Title clicks a descendant may bind: a data grid's, a grid view's.
    void CliqueTitulo(ui::TColumn& Column);
    void CliqueTituloCxGrid(ui::TcxGridTableView* pGrid, ui::TcxGridColumn* Column);

    // The report title word (IDS_0) in the current language.
    std::string IDS_0() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Traduz();
    void Ordena(db::TQuery& q, const std::string& ordem);
    std::unique_ptr<db::TQuery> mainTable_;
    std::unique_ptr<db::TUpdateSQL> updMainTable_;
    std::unique_ptr<db::TQuery> criterio_;
    std::unique_ptr<db::TUpdateSQL> updCriterio_;
    // What the translator last wrote into each text it keeps; a text the
    // descendant changed since is the descendant's and stays.
    std::vector<QString> escritos_;
};
