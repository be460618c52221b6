#pragma once
// TF_EntryGrid2: the base of the browse screens. It lists the rows of the
// descendant's query (MainTable) in the descendant's grid, applies the
// user's rights to "&Novo", "&Altera" and "&Exclui", filters through
// TF_FiltroGlobal, prints through TF_Listagem (a data grid) or TF_Listagem5
// (a grid view) and orders by a clicked column title. Creating, changing
// and deleting rows are the descendant's: its button handlers open its edit
// form on its own query.
#include <QAction>
#include <QMenu>

#include <string>

#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GridViews.h"
#include "platform/ui/StdCtrls.h"

class TF_EntryGrid2 : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    // Where descendants put their grid and controls.
    QWidget* Cliente;
    ui::TSpeedButton* B_Novo;
    ui::TSpeedButton* B_Altera;
    ui::TSpeedButton* B_Exclui;
    ui::TSpeedButton* B_Filtro;
    ui::TSpeedButton* B_Print;
    ui::TSpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    QAction* Permisses1;

    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    db::TQuery* MainTableFiltro = nullptr;
    // Print sources, in this order of preference.
    ui::TDBGrid* Grid = nullptr;
    ui::TcxGridTableView* cxGridTV = nullptr;
    ui::TcxGridBandedTableView* cxGridBandTV = nullptr;
    db::TQuery* MainTable = nullptr;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    // Closes MainTable; a descendant that owns the query calls it from its
    // destructor, while the query still exists.
    virtual void FormDestroy(QObject* Sender);
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
    virtual void B_NovoClick(QObject* Sender);
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender);
    virtual void B_PrintClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    // The title-click handler descendants bind to their grids.
    virtual void OnCliqueTitulo(ui::TColumn& Column);

    void SetMaintableFiltro(db::TQuery* Query) { MainTableFiltro = Query; }
    std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The filter without the dialog, with an extra condition of the caller's.
    void AplicaFiltro(const std::string& Condicao);

private:
    void Filtra(bool oculto, const std::string& condicaoExtra);
};
