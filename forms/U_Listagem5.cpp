#include "forms/U_Listagem5.h"

#include <QHeaderView>

#include "forms/U_Listagem.h"
#include "platform/ui/DBCtrls.h"

namespace {

// The report's columns stand as the grid's: title and value alike.
Qt::Alignment Alinhamento(bool direita) { return direita ? Qt::AlignRight : Qt::AlignLeft; }

} // namespace

TF_Listagem5::TF_Listagem5(QObject* owner) : TF_Relatorio_Default5(owner)
{
    ColumnHeaderBand1 = &AddBand("ColumnHeaderBand1", report::rbColumnHeader, 20);
    ColumnHeaderBand1->Color = QColor(0xC0, 0xC0, 0xC0);
    DetailBand1 = &AddBand("DetailBand1", report::rbDetail, 17);
}

void TF_Listagem5::CriaRelatorio(ui::TDBGrid* Grid)
{
    DataSet = Grid && Grid->DataSource() ? Grid->DataSource()->DataSet() : nullptr;
    if (!DataSet) return;

    std::vector<TColunaListagem> colunas;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        const ui::TColumn* c = Grid->ColumnAt(i);
        const db::TField* f = c ? c->Field() : nullptr;
        if (!f) continue;
        // Numbers to the right; a text, a date or anything else to the left.
        const bool numero = f->DataType() == db::ftInteger || f->DataType() == db::ftFloat;
        // A hidden column has no width on the screen: it keeps the one it was given.
        int largura = Grid->columnWidth(f->Index());
        if (Grid->isColumnHidden(f->Index()))
            largura = c->Width >= 0 ? c->Width : Grid->horizontalHeader()->defaultSectionSize();
        colunas.push_back({c->Title.empty() ? f->DisplayLabel() : c->Title, f->FieldName(), largura,
                           Alinhamento(numero), Alinhamento(numero)});
    }
    MontaColunas(*this, *ColumnHeaderBand1, *DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, colunas, 17,
                 17);
}

void TF_Listagem5::CriaRelatorio(ui::TcxGridTableView* cxGridTV)
{
    if (cxGridTV) CriaDaVisao(*cxGridTV, false);
}

void TF_Listagem5::CriaRelatorio(ui::TcxGridBandedTableView* cxGridBDTV)
{
    if (cxGridBDTV) CriaDaVisao(*cxGridBDTV, true);
}

void TF_Listagem5::CriaDaVisao(ui::TcxGridTableView& visao, bool soVisiveis)
{
    DataSet = visao.DataController().DataSet();
    if (!DataSet) return;

    std::vector<TColunaListagem> colunas;
    for (int i = 0; i < visao.ColumnCount(); ++i) {
        const ui::TcxGridColumn& c = visao.Column(i);
        if (soVisiveis && !c.Visible) continue;
        // A view's report puts every typed value to the right, texts and
        // dates included; only Booleans, blobs and the unknown go left.
        const db::TField* f = DataSet->Active() ? DataSet->FindField(c.FieldName) : nullptr;
        bool direita = false;
        if (f) switch (f->DataType()) {
            case db::ftString:
            case db::ftInteger:
            case db::ftFloat:
            case db::ftDate:
            case db::ftDateTime: direita = true; break;
            default: break;
            }
        colunas.push_back({c.Caption, c.FieldName, c.Width, Alinhamento(direita), Alinhamento(direita)});
    }
    MontaColunas(*this, *ColumnHeaderBand1, *DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, colunas, 17,
                 17);
}
