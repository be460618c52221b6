#pragma once
// The demo pair on the grid-view bases: a list on TF_EntryGrid5, whose own
// query, data source and update object hold zepra.demo_unidade, shown in a
// table view; and its edit screen on TF_DetailGrid5 bound to that data
// source. Insert, change, delete, filter, print and title ordering are the
// bases'.
#include <memory>

#include "forms/C_DetailGrid5.h"
#include "forms/C_EntryGrid5.h"
#include "frame/Export.h"
#include "host/demo/U_Demo_Unidade.h"
#include "platform/ui/GridViews.h"

class TF_Demo_UnidadeDetalhe5 : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Demo_UnidadeDetalhe5(ui::TDataSource* fonte, QWidget* parent = nullptr);
    ~TF_Demo_UnidadeDetalhe5() override;

    void FormCreate(QObject* Sender) override;

    ui::TDBEdit* edCodigo;
    ui::TDBEdit* edDescricao;
    ui::TcxDBDateEdit* edCriado;
    ui::TcxDBCurrencyEdit* edValor;
};

class TF_Demo_Unidade5 : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Demo_Unidade5(QWidget* parent = nullptr);
    ~TF_Demo_Unidade5() override;

    void FormCreate(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;

    ui::TcxGridTableView* cxGridUnidadeTV;
    // The edit screen, made with the list and kept for every row.
    std::unique_ptr<TF_Demo_UnidadeDetalhe5> F_Demo_UnidadeDetalhe5;
};

QUARION_ENTRY void ex_demo_unidade5(void* unused, bool modal);
