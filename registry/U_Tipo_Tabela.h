#pragma once
// The kinds of price table (ZEPRA_VEN.TIPO_TABELA): TF_Tipo_Tabela lists
// them, TF_Tipo_Tabela_Detalhe edits one, bound to the list's data source.
#include <QObject>

#include "forms/C_DetailGrid2.h"
#include "forms/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

class TF_Tipo_Tabela_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Tipo_Tabela_Detalhe(ui::TDataSource* fonte, QWidget* parent = nullptr);
    ~TF_Tipo_Tabela_Detalhe() override;

    ui::TDBEdit* DBText1; // the key, shown only
    ui::TDBEdit* DBEdit1; // "Descrição"
    ui::TDBCheckBox* DBCheckBox1;
    ui::TDBCheckBox* DBCheckBox3;
    ui::TDBCheckBox* chk_tabelaCusto;
    ui::TDBCheckBox* ckbCampanhaVenda;
    ui::TDBCheckBox* ckbTabelaVenda;

    void FormShow(QObject* Sender) override;
};

class TF_Tipo_Tabela : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Tipo_Tabela(QWidget* parent = nullptr);
    ~TF_Tipo_Tabela() override;

    db::TQuery Q_Tipo_Tabela;
    db::TUpdateSQL Upd_Tipo_Tabela;
    ui::TDataSource* DS_Tipo_Tabela;
    ui::TDBGrid* DBGrid1;

    void FormCreate(QObject* Sender) override;
    // "&Novo", "&Altera", "&Exclui" and the grid's double click: the
    // dialog for the action of the sender.
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void Q_Tipo_TabelaAfterInsert(db::TQuery& DataSet);
    void Q_Tipo_TabelaBeforePost(db::TQuery& DataSet);
};
