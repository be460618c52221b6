#pragma once
// What the continuous stand-alone forms (the Dunmere plants' Continuo,
// Tessaly and Vornhem, and Tornabys Quillan's) print alike, each at its own
// positions: the header on every page, the amount in words, the
// installments, an item area carried from page to page with the boxes of a
// continued page struck through, then on the last page the totals, carrier
// and stub, the additional observation, and on the Dunmere forms the tax
// summary and every classification. The Dunmere forms hand companies 4 and 5
// over to the Fardel and Kelbrin layouts.
#include <array>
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

// The installments and the item line as the continuous forms place them.
extern const printgrid::Block<Linha> kParcelaContinua;
extern const printgrid::Block<Linha> kItemContinuo;

// Where a header puts the customer's three lines: name, address and city at
// one margin, the tax number, the dates and the time, the district,
// postcode, phone, state and registration at their own columns.
struct ColunasCliente {
    int margem = 3;
    int documento = 104;
    int datas = 150;
    int bairro = 90;
    int cep = 119;
    int fone = 66;
    int uf = 95;
    int inscricao = 103;
};

// A header: the form's own rows, then the customer's three lines.
printgrid::Block<Documento> CabecalhoContinuo(std::initializer_list<printgrid::Placement<Documento>> proprios,
                                              int linhaNome, int linhaEndereco, int linhaCidade,
                                              const ColunasCliente& colunas = {});

// The columns of a form's totals, carrier and volume boxes: the ICMS and the
// freight rows' five, the carrier's (name, freight kind, plate, tax number),
// its address' (address, city, state, registration) and the volumes'
// (quantity, kind, gross and net weight) four, and how far below the ICMS
// row the other four rows are.
struct CaixasContinuas {
    std::array<int, 5> icms;
    std::array<int, 5> frete;
    std::array<int, 4> transportador;
    std::array<int, 4> endereco;
    std::array<int, 4> volumes;
    std::array<int, 4> abaixo;
};
// The boxes of the continuous and Vornhem forms.
inline constexpr CaixasContinuas kCaixasContinuas{
    .icms = {19, 50, 85, 115, 145},
    .frete = {19, 50, 85, 115, 145},
    .transportador = {3, 99, 107, 133},
    .endereco = {3, 96, 127, 130},
    .volumes = {11, 23, 125, 149},
    .abaixo = {2, 6, 8, 10},
};

// The last page's totals, carrier and volumes in their boxes, from the ICMS row.
printgrid::Block<Documento> TotaisContinuos(const CaixasContinuas& c);
extern const printgrid::Block<Documento> kTotaisContinuos;
// A continued page's boxes struck through, the ICMS row on linha.
printgrid::Block<Documento> RiscosContinuos(int linha, const CaixasContinuas& c);

// The whole run on one of the forms.
void ImprimeNotasContinuas(QObject* Owner, TPrintGrid* Printer, const FormularioContinuo& f);

} // namespace nota_avulsa
