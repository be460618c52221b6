#pragma once
// TF_Listagem: the column report of a data grid. One column per visible
// grid column, as wide as on the screen, titled as in the grid, over every
// row of the grid's dataset in its current order. Portrait while the
// columns fit, landscape when they do not; a column that does not fit even
// then is left out, and later columns still get their chance.
#include <initializer_list>
#include <string>
#include <vector>

#include "forms/U_Relatorio_Default.h"
#include "platform/ui/DBGrids.h"

// Where the columns of the given widths go: each 10 after the last one kept
// (the first at 1); the page turns to landscape at the first column that
// ends beyond the portrait band, and a column that ends beyond the band
// even then is left out.
struct TPlanoListagem {
    struct Coluna {
        int indice;   // into the widths given
        int esquerda;
    };
    bool paisagem = false;
    std::vector<Coluna> colunas;
};
TPlanoListagem PlanejaColunas(const std::vector<int>& larguras);

// A column as the screen shows it: title, field, width, alignments.
struct TColunaListagem {
    std::string titulo, campo;
    int largura;
    Qt::Alignment alinhamentoTitulo, alinhamentoDado;
};

// Places the columns as PlanejaColunas says: a bold title on the column
// header band and a data text on the detail band for each column kept;
// when the page turns to landscape the footer's issue date and page number
// move right by the widening of the band.
void MontaColunas(report::TReport& relatorio, report::TReportBand& titulos, report::TReportBand& dados,
                  std::initializer_list<report::TReportItem*> rodape, const std::vector<TColunaListagem>& colunas,
                  int alturaTitulo, int alturaDado);

class TF_Listagem : public TF_Relatorio_Default {
public:
    explicit TF_Listagem(QObject* owner = nullptr);

    report::TReportBand* ColumnHeaderBand1;
    report::TReportBand* DetailBand1;

    void CriaRelatorio(ui::TDBGrid* Grid);
};
