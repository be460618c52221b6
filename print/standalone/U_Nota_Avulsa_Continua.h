#pragma once
// What the continuous stand-alone forms (the Dunmere plants' Continuo,
// Tessaly and Vornhem, and Tornabys Quillan's) print alike, each at its own
// positions: the header on every page, the amount in words, the
// installments, an item area carried from page to page with the boxes of a
// continued page struck through, then on the last page the totals, carrier
// and stub, the additional observation, and on the Dunmere forms the tax
// summary and every classification. The Dunmere forms hand companies 4 and 5
// over to the Fardel and Kelbrin layouts.
#include <initializer_list>
#include <vector>

#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {

// A text cut into pieces of largura at coluna.
struct Pedaco {
    int largura = 0;
    int coluna = 0;
};

struct FormularioContinuo {
    const printgrid::Block<Documento>& cabecalho;   // every page
    int linhaItens = 27;                            // the line before the first item of a page
    int limite = 25;                                // item-area lines a page holds
    int linhaExtenso = 0;                           // the words' first line; 0: no words
    int colunaExtenso = 17;
    const printgrid::Block<Linha>& parcela;
    int linhaParcelas = 0;                          // the first installment's line
    int parcelas = 4;                               // how many print
    const printgrid::Block<Linha>& item;
    const printgrid::Block<Linha>* ipi = nullptr;   // the IPI rate beside the item, where the form has it
    Pedaco descricao;
    Pedaco corpo;
    Pedaco notas;
    bool freteCif = true;
    const printgrid::Block<Documento>& riscos;      // a continued page's boxes
    const printgrid::Block<Documento>& totais;      // the last page's totals, carrier and volumes, from linhaTotais
    int linhaTotais = 57;
    const printgrid::Block<Documento>& rodape;      // the last page's producer line and stub
    int linhaAdicional = 0;                         // the additional observation, 70 a line, two lines
    int linhaResumo = 0;
    const printgrid::Block<Linha>* resumo;          // none: no tax summary
    int linhaLegenda = 0;
    std::vector<int> colunasLegenda;                // a line's columns; the next row below after the last; none: no legend
    bool entregaDunmere = true;                     // companies 4 and 5 to the Fardel and Kelbrin layouts
};

// The installments, the item line and the totals, carrier and volume rows
// (from their first line) as the continuous forms place them.
extern const printgrid::Block<Linha> kParcelaContinua;
extern const printgrid::Block<Linha> kItemContinuo;
extern const printgrid::Block<Documento> kTotaisContinuos;

// A header: the form's own rows, then the customer's three lines (name,
// address, city), at the columns all three forms share.
printgrid::Block<Documento> CabecalhoContinuo(std::initializer_list<printgrid::Placement<Documento>> proprios,
                                              int linhaNome, int linhaEndereco, int linhaCidade);
// A continued page's struck totals and carrier boxes from linha, as the
// continuous and Vornhem forms have them, then the form's own volume boxes.
printgrid::Block<Documento> RiscosContinuos(int linha, std::initializer_list<printgrid::Placement<Documento>> volumes);

// The whole run on one of the forms.
void ImprimeNotasContinuas(QObject* Owner, TPrintGrid* Printer, const FormularioContinuo& f);

} // namespace nota_avulsa
