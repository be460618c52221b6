#pragma once
// The edit screen of the test table on the second edit base, as the
// registry's child forms derive from it: the design makes the description
// the active control, which the base takes as its first field.
#include <QVBoxLayout>

#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "tests/forms/TelasTeste.h"

namespace teste {

class TF_UnidadeTesteDetalhe5 : public TF_DetailGrid5 {
public:
    explicit TF_UnidadeTesteDetalhe5(ui::TDataSource* fonte)
    {
        setWindowTitle("Unidade");
        auto* l = new QVBoxLayout(Cliente);
        edCodigo = new ui::TDBEdit(Cliente);
        edCodigo->setObjectName("edCodigo");
        edDescricao = new ui::TDBEdit(Cliente);
        edDescricao->setObjectName("edDescricao");
        DBGrid1 = new ui::TDBGrid(Cliente);
        DBGrid1->setObjectName("DBGrid1");
        B_Extra = new ui::TSpeedButton("E&xtra", ToolBar1);
        B_Extra->setObjectName("B_Extra");
        for (QWidget* w : {static_cast<QWidget*>(edCodigo), static_cast<QWidget*>(edDescricao),
                           static_cast<QWidget*>(DBGrid1)})
            l->addWidget(w);
        for (ui::TDBEdit* e : {edCodigo, edDescricao})
            e->SetDataSource(fonte);
        edCodigo->SetDataField("codigo");
        edDescricao->SetDataField("descricao");
        edDescricao->setFocus(); // the design's active control
    }
    ~TF_UnidadeTesteDetalhe5() override
    {
        for (ui::TDBEdit* e : {edCodigo, edDescricao})
            e->SetDataSource(nullptr);
    }

    ui::TDBEdit* edCodigo;
    ui::TDBEdit* edDescricao;
    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* B_Extra;
};

} // namespace teste
