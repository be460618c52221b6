#pragma once
// What the Colvane, Dresk and Heskel stand-alone forms print alike, each at
// its own positions: one sheet of 100 lines by 165 columns per document, the
// header, four installments side by side, one item line, an item area of
// twenty counted lines checked before anything of the document is written,
// the totals, carrier and volumes, the additional observation, and on the
// first two the tax summary and the classifications. A selection of company
// 3 goes whole to the Wolmer layout.
#include <vector>

#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {

struct FolhaColvane {
    Consulta consulta;
    // The number: line, column and style; "XX" at (6, 108).
    int linhaNumero = 0;
    int colunaNumero = 0;
    int estiloNumero = 0;
    bool marca = false;
    // Header lines: operation, customer (and emission date), leaving date,
    // address, city.
    int natureza = 0, cliente = 0, saida = 0, endereco = 0, cidade = 0;
    // Installment lines: number, due date, value.
    int tituloNumero = 0, tituloVencimento = 0, tituloValor = 0;
    int linhaItens = 0;            // the line before the first item
    int totais = 0;                // the second totals line three below
    // Carrier: its line with the freight payer's and the plate's columns,
    // the address line, the volumes' line and the species' column.
    int linhaTransporte = 0, colunaTipoFrete = 0, colunaPlaca = 0;
    int linhaEndereco = 0;
    int linhaVolumes = 0, colunaEspecie = 0;
    int linhaAdicional = 0;        // the additional observation's first line
    int linhaResumo = 0;           // the summary's heading, its rows below; 0: none
    int linhaClassificacoes = 0;   // rows 1 to 4, 5 to 8 on the next line; 0: none
};

// The whole run on one of the forms.
void ImprimeNotasColvane(QObject* Owner, TPrintGrid* Printer, const FolhaColvane& f);

namespace larguras {
// The form's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> colvane(const FolhaColvane& f, int colunas);
} // namespace larguras

} // namespace nota_avulsa
