#pragma once
// TF_PesquisaGlobal5Report: the lookup of the report and selection screens.
// It searches like TF_PesquisaGlobal5 and adds marking several rows (one
// value back per marked row) and the filter on an active column. The module
// holds one instance, F_PesquisaGlobal5Report, made at load and left to its
// owner, the module's application object, at unload.
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "forms/C_PesquisaGlobal2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// What a caller fills before every Open; back to these defaults after it.
struct TParametrosPesquisa {
    std::string Sql;
    // With multiple selection: the column given back for each marked row,
    // counted from the column after SEL (1 the first after it).
    rtl::Variant ResultField = 1;
    // 1-based in the search list, which leaves out SEL and the active column.
    rtl::Variant DefaultField = 2;
    rtl::Variant DefaultOperator = 3;
    // The active column (1 active, 0 inactive), in capitals; empty for none.
    std::string nomeCampoAtivo;
    pgStyle Style = pgWordSearch; // not read: the search is always offered
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

// A column of the grid's table view: the query column it shows.
struct TColunaGrade {
    std::string Name;
    std::string FieldName;
    bool Visible = true;
    std::string Caption; // empty: the column's name
};

class TF_PesquisaGlobal5Report : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QObject* owner = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar2;
    QFrame* Bevel_Panel;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localiza;
    ui::TPanel* Panel1;
    ui::TPanel* Panel3;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    ui::TPanel* Panel5;
    QComboBox* ComboBox1; // the search columns
    QComboBox* ComboBox2; // the comparisons
    ui::TEdit* Word_Search;
    ui::TPanel* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    ui::TPanel* pnlMultiplasSelecao;
    ui::TSpeedButton* b_SelecionarTodos;
    ui::TSpeedButton* b_DesmarcarTodos;
    ui::TSpeedButton* b_InverterSelecao;
    ui::TcxGrid* cxGrid1;
    ui::TcxGridDBTableView* cxGrid1DBTableView1;
    // The check-box column, nine data columns, the never-visible active column.
    std::array<TColunaGrade, 11> Colunas;
    TColunaGrade* grdColunSelecionado;
    TColunaGrade* grdAtivo;
    ui::TDataSource* DataSource1;
    db::TQuery* Query;
    db::TUpdateSQL* UpdateSQL1;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    TParametrosPesquisa parametrosPesquisa;
    int Tag = 0;

    // The comparisons of ComboBox2, in order.
    static const std::vector<std::string>& Comparacoes();

    // Shows the dialog over parametrosPesquisa. Accepted: the current row's
    // values as text; with multiple selection the ResultField column of each
    // marked row, or every value of a query of one row. Cancelled, or a
    // failure while preparing: nullptr (or the list as far as it was filled).
    std::unique_ptr<db::TStringList> Open();
    void LimpaParametros();

    // The text colour of a row that is not the selected one: red for an
    // inactive row while the active filter is offered, black otherwise.
    QColor CorDoTexto(int linha) const;
    // The position of SEL among the query's columns (-1 when none).
    int PosicaoSel() const { return posSel_; }

    void FormShow(QObject* Sender) override;
    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void B_LocalizaClick(QObject* Sender);
    virtual void Localizar1Click(QObject* Sender);
    virtual void chkAtivosClick(QObject* Sender);
    virtual void b_SelecionarTodosClick(QObject* Sender);
    virtual void b_DesmarcarTodosClick(QObject* Sender);
    virtual void b_InverterSelecaoClick(QObject* Sender);
    virtual void cxGrid1DBTableView1DblClick(QObject* Sender);
    virtual void grdColunSelecionadoClick(int linha);

private:
    enum class TMarca { Todos, Nenhum, Inverte };
    void AbreConsulta();
    void Marca(TMarca marca);
    void MarcaLinha(int linha, int valor);
    void AplicaColunas();
    void MontaLista(db::TStringList& lista);
    std::unique_ptr<db::TQuery> query_;
    std::unique_ptr<db::TUpdateSQL> update_;
    int posSel_ = -1;
    int posAtivo_ = -1;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
