#pragma once
// The page a one-job run sets on the print component before its job opens
// (the stand-alone and the return runs): what the layout's form fixes, the
// rest as the host set it.
#include "print/component/PrintGrid.h"

namespace nota_saida {

struct Pagina {
    int linhas = 66;
    int colunas = 160;
    printgrid::TTamanhoLPP lpp = printgrid::Seis;
    printgrid::TFonteTamanho fonte = printgrid::S20cpp;
    bool escreveGerenciador = false;  // UsaGerenciadorImpr written (else the host's)
    bool gerenciador = false;
    bool escreveLpp = true;           // TamanhoQteLPP written (else the host's)
    bool preview = false;             // OpcoesPreview.Preview set (else the host's)
};

inline void ConfiguraPagina(TPrintGrid& grid, const Pagina& p)
{
    grid.TamanhoQteLinhas = p.linhas;
    grid.TamanhoQteColunas = p.colunas;
    if (p.escreveLpp)
        grid.TamanhoQteLPP = p.lpp;
    grid.FonteTamanhoPadrao = p.fonte;
    if (p.escreveGerenciador)
        grid.UsaGerenciadorImpr = p.gerenciador;
    if (p.preview)
        grid.OpcoesPreview.Preview = true;
}

} // namespace nota_saida
