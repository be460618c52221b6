#pragma once
// The demo pair over zepra.demo_unidade: a list on TF_EntryGrid2 and its
// edit screen on TF_DetailGrid2. The list owns the query (cached updates
// with an update object) and the edit screen binds its controls to the
// list's data source, as the system's registry screens do; inserting,
// changing, deleting, filtering, printing and title ordering are the bases'.
#include <memory>

#include "forms/C_DetailGrid2.h"
#include "forms/C_EntryGrid2.h"
#include "frame/Export.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

// The initial select of both demo lists; it keeps the markers, so a title
// click and the filters work at them.
extern const char* const kSqlDemoUnidade;
// The update object of both demo lists.
void PreparaUpdDemoUnidade(db::TUpdateSQL& upd);

// The controls of a unit, bound to the list's data source; both edit
// screens lay them out the same way.
struct TCamposUnidade {
    ui::TDBEdit* edCodigo;
    ui::TDBEdit* edDescricao;
    ui::TcxDBDateEdit* edCriado;
    ui::TcxDBCurrencyEdit* edValor;
};
TCamposUnidade CriaCamposUnidade(QWidget* cliente, ui::TDataSource* fonte);
// The controls let go of the data source (the list's may go first).
void SoltaCamposUnidade(const TCamposUnidade& campos);

class TF_Demo_UnidadeDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Demo_UnidadeDetalhe(ui::TDataSource* fonte, QWidget* parent = nullptr);
    ~TF_Demo_UnidadeDetalhe() override;

    ui::TDBEdit* edCodigo;
    ui::TDBEdit* edDescricao;
    ui::TcxDBDateEdit* edCriado;
    ui::TcxDBCurrencyEdit* edValor;
};

class TF_Demo_Unidade : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Demo_Unidade(QWidget* parent = nullptr);
    ~TF_Demo_Unidade() override;

    void FormCreate(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;

    db::TQuery qryUnidade;
    db::TUpdateSQL updUnidade;
    ui::TDataSource* dsUnidade;
    ui::TDBGrid* DBGrid1;
    // The edit screen, made with the list and kept for every row.
    std::unique_ptr<TF_Demo_UnidadeDetalhe> F_Demo_UnidadeDetalhe;
};

// Opens a list modally, or shows it and leaves it to the application.
void AbreDemoUnidade(QDialog* form, bool modal);

QUARION_ENTRY void ex_demo_unidade(void* unused, bool modal);
