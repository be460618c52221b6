/*
 * Turns the visible columns of a data grid into report columns in three steps. CriaRelatorio
 * gathers title, field, width and alignments from the grid, PlanejaColunas works out positions
 * from the widths alone, and MontaColunas adds the items to the bands and turns the page if the
 * plan asks for it. MontaColunas takes the bands and the footer items as arguments, so reports
 * with another base class can use it too.
 */
#include "forms/U_Listagem.h"

#include <QHeaderView>

#include "platform/ui/DBCtrls.h"

TPlanoListagem PlanejaColunas(const std::vector<int>& larguras)
{
    TPlanoListagem plano;
    int direita = 0; // of the last column kept; 0: none yet
    for (std::size_t i = 0; i < larguras.size(); ++i) {
        // Widths 100 and 200 give left edges 1 and 111: the first column ends at 101, the second
        // starts 10 further on and ends at 311.
        const int esquerda = direita == 0 ? 1 : direita + 10;
        const int fim = esquerda + larguras[i];
        // Once set, the flag stays for the remaining columns, even if the column that set it is
        // itself dropped below. Columns already placed keep their positions.
        if (fim > report::TReport::BandWidth(report::poPortrait)) plano.paisagem = true;
        const int banda = report::TReport::BandWidth(plano.paisagem ? report::poLandscape : report::poPortrait);
        // direita is not advanced, so the next column is tried from the same left edge.
        if (fim > banda) continue;
        plano.colunas.push_back({int(i), esquerda});
        direita = fim;
    }
    return plano;
}

TF_Listagem::TF_Listagem(QObject* owner) : TF_Relatorio_Default(owner)
{
    ColumnHeaderBand1 = &AddBand("ColumnHeaderBand1", report::rbColumnHeader, 18);
    ColumnHeaderBand1->Color = QColor(0xC0, 0xC0, 0xC0);
    DetailBand1 = &AddBand("DetailBand1", report::rbDetail, 14);
    DetailBand1->Font = report::ReportFont("Arial", 9);
}

void MontaColunas(report::TReport& relatorio, report::TReportBand& titulos, report::TReportBand& dados,
                  std::initializer_list<report::TReportItem*> rodape, const std::vector<TColunaListagem>& colunas,
                  int alturaTitulo, int alturaDado)
{
    std::vector<int> larguras;
    for (const TColunaListagem& c : colunas)
        larguras.push_back(c.largura);
    const TPlanoListagem plano = PlanejaColunas(larguras);
    // The shift is relative to where the footer items stand now, and the loop below appends to the
    // bands: call this once per report object.
    if (plano.paisagem) {
        const int deslocamento =
            report::TReport::BandWidth(report::poLandscape) - report::TReport::BandWidth(report::poPortrait);
        relatorio.SetOrientation(report::poLandscape);
        for (report::TReportItem* i : rodape)
            i->Left += deslocamento;
    }
    QFont negrito = titulos.Font;
    negrito.setBold(true);
    for (const TPlanoListagem::Coluna& p : plano.colunas) {
        const TColunaListagem& c = colunas[std::size_t(p.indice)];
        report::TReportItem titulo;
        titulo.Name = "QRLabel_" + c.campo;
        titulo.Kind = report::ikLabel;
        titulo.Left = p.esquerda;
        titulo.Top = 1;
        titulo.Width = c.largura;
        titulo.Height = alturaTitulo;
        titulo.Caption = c.titulo;
        titulo.SetFont(negrito);
        titulo.Alignment = c.alinhamentoTitulo;
        titulos.Add(titulo);

        report::TReportItem dado;
        dado.Name = "QRDBText_" + c.campo;
        dado.Kind = report::ikDBText;
        dado.Left = p.esquerda;
        dado.Top = 0;
        dado.Width = titulo.Width;
        dado.Height = alturaDado;
        dado.DataField = c.campo;
        dado.Alignment = c.alinhamentoDado;
        dados.Add(dado);
    }
}

void TF_Listagem::CriaRelatorio(ui::TDBGrid* Grid)
{
    DataSet = Grid && Grid->DataSource() ? Grid->DataSource()->DataSet() : nullptr;
    if (!DataSet) return;

    std::vector<TColunaListagem> colunas;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        const ui::TColumn* c = Grid->ColumnAt(i);
        const db::TField* f = c ? c->Field() : nullptr;
        // Hidden state and width are asked for by field index, not by i, which counts the grid's
        // own column list.
        if (!f || Grid->isColumnHidden(f->Index())) continue;
        // A grid column aligns its values as its field does: numbers right.
        const bool numero = f->DataType() == db::ftInteger || f->DataType() == db::ftFloat;
        colunas.push_back({c->Title.empty() ? f->DisplayLabel() : c->Title, f->FieldName(),
                           Grid->columnWidth(f->Index()), c->TitleAlignment & Qt::AlignHorizontal_Mask,
                           numero ? Qt::AlignRight : Qt::AlignLeft});
    }
    // A title 16 high at top 1 ends at 17, within the header band's 18; a value 14 high fills the
    // detail band exactly.
    MontaColunas(*this, *ColumnHeaderBand1, *DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}, colunas, 16,
                 14);
}
