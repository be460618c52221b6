#pragma once
// The Viranda and Orlanth return layouts: one composition at each form's
// positions. A sheet holds a fixed number of rows; a sheet that continues
// ends with the carried total, its boxes struck out, its sheet mark and its
// foot, and the next sheet repeats the header and brings the total forward
// before its first row with a value.
#include "print/outgoing/U_Impressao_Nota_Saida.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"

namespace nota_devolucao {

struct FormularioViranda {
    const char* nome = "";
    bool dialogo = false;        // the host's print dialog before the set-up
    bool preview = false;
    int linhas = 0;
    int colunas = 0;
    printgrid::TTamanhoLPP lpp = printgrid::Seis;
    printgrid::TFonteTamanho fonte = printgrid::S20cpp;
    const printgrid::Block<Devolucao>& cabecalho;
    int linhaItens = 0;          // the line before a sheet's first row
    int porFolha = 0;            // rows a sheet holds
    // Rows a sheet holds less when it opens with the brought-forward line
    // (Viranda: its carried total would meet the authorisation text).
    int menosComTransporte = 0;
    const printgrid::Block<nota_saida::ItemNota>& produto;
    const printgrid::Block<nota_saida::ItemNota>& linha;   // discount or free-trade-zone row
    const printgrid::Block<Devolucao>& totais;              // totals, carrier and volumes of the last sheet
    const printgrid::Block<Devolucao>& marcas;              // the struck boxes of a sheet that continues
    Posicao folha;               // the sheet mark
    bool rotuloFolha = false;    // "Folha " before it, " - Continua..." on a sheet that continues
    const printgrid::Block<Devolucao>& rodape;              // the foot of every sheet
    int referencias = 0;         // the heading's line; the invoices below it up to fimReferencias - 1
    int fimReferencias = 0;
    bool observacoesIcms = false;
};

void ImprimeDevolucoesViranda(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const FormularioViranda& f);
std::vector<printgrid::Overrun> Excessos(const FormularioViranda& f);

// A carrier's tax number: eleven digits as a person's, other digits as a
// company's, a number without digits as stored.
rtl::Variant DocumentoTransportadora(const Devolucao& d);

} // namespace nota_devolucao
