#pragma once
// TF_Listagem5: the column report of a data grid or of a grid view. One
// column per column of the grid (hidden ones included), of the table view
// (hidden ones included) or of the banded view (the visible ones only), as
// wide as on the screen and titled as there, over every row of the dataset
// behind it in its current order; the page turns and columns are left out
// as in TF_Listagem.
#include "forms/U_Relatorio_Default5.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridViews.h"

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    explicit TF_Listagem5(QObject* owner = nullptr);

    report::TReportBand* ColumnHeaderBand1;
    report::TReportBand* DetailBand1;

    void CriaRelatorio(ui::TDBGrid* Grid);
    void CriaRelatorio(ui::TcxGridTableView* cxGridTV);
    void CriaRelatorio(ui::TcxGridBandedTableView* cxGridBDTV);

private:
    void CriaDaVisao(ui::TcxGridTableView& visao, bool soVisiveis);
};
