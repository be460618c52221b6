#pragma once
// The Pelwick forms' boxes that the stand-alone and the return invoice print
// alike: struck through on a page that continues, and on the last page the
// totals (lines 42 and 44) and the carrier (47 and 49). Each form adds what
// it prints only there (44, 50, the volumes and the weights).
#include <string>

#include "print/component/Placement.h"

namespace nota_saida {

struct RiscoPelwick {
    int linha, coluna, n;
};
inline constexpr RiscoPelwick kRiscosPelwick[] = {
    {42, 8, 6}, {42, 24, 6}, {42, 50, 6}, {42, 70, 6}, {42, 82, 6},
    {44, 8, 6}, {44, 24, 6}, {44, 50, 6}, {44, 70, 6}, {44, 82, 6},
    {47, 4, 16}, {47, 58, 3}, {47, 60, 8}, {47, 75, 3},
    {49, 4, 16}, {49, 48, 16}, {49, 71, 3}, {49, 75, 9},
    {51, 10, 3}, {51, 20, 5}, {51, 72, 7}, {51, 85, 7},
};

// A box of the last page: a field of the document (an amount when it has a
// mask), or "0,00" where it has none.
struct CaixaPelwick {
    int linha, coluna;
    const char* campo;
    bool valor;
};
inline constexpr CaixaPelwick kTotaisPelwick[] = {
    {42, 8, "BASE_ICMS", true}, {42, 24, "IMPOSTO_ICMS", true}, {42, 50, nullptr, false},
    {42, 70, nullptr, false}, {42, 82, "TOTAL_PRODUTOS", true},
    {44, 8, "FRETE", true}, {44, 24, nullptr, false}, {44, 70, "VALOR_TOTAL_IPI", true}, {44, 82, "VALOR_TOTAL", true},
    {47, 4, "RAZAO_SOCIAL_TRANSPORTADORA", false}, {47, 58, "TIPO_FRETE", false}, {47, 60, "PLACA_VEICULO", false},
    {47, 75, "CGC_TRANSPORTADORA", false},
    {49, 4, "ENDERECO_TRANSPORTADORA", false}, {49, 48, "CIDADE_TRANSPORTADORA", false},
    {49, 71, "UF_TRANSPORTADORA", false}, {49, 75, "INSCRICAO_ESTADUAL_TRANSP", false},
};

// Appends the struck boxes to a block's table, in their order.
template <class Ctx>
void AcrescentaRiscosPelwick(printgrid::Block<Ctx>& bloco)
{
    for (const RiscoPelwick& r : kRiscosPelwick)
        bloco.placements.push_back({.line = r.linha, .column = r.coluna, .content = std::string(std::size_t(r.n), '*')});
}

// Appends the last page's totals and carrier boxes, each field read by
// campo (the layout's content for a field's name).
template <class Ctx, class Campo>
void AcrescentaTotaisPelwick(printgrid::Block<Ctx>& bloco, const Campo& campo)
{
    for (const CaixaPelwick& c : kTotaisPelwick) {
        if (!c.campo)
            bloco.placements.push_back({.line = c.linha, .column = c.coluna, .content = "0,00"});
        else
            bloco.placements.push_back({.line = c.linha, .column = c.coluna, .content = campo(c.campo),
                                        .format = c.valor ? printgrid::Formats{printgrid::Mask("###,###,##0.00")}
                                                          : printgrid::Formats{}});
    }
}

} // namespace nota_saida
