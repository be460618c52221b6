#pragma once
// The Tamberly form's struck totals, carrier and volume boxes on a page that
// continues: the outgoing and the stand-alone invoice print them alike.

#include <vector>

#include "print/component/Placement.h"

namespace nota_saida {

struct RiscoTamberly {
    int linha;
    int coluna;
    const char* asteriscos;
};

inline constexpr RiscoTamberly kRiscosTamberly[] = {
    {42, 12, "******"}, {42, 44, "******"}, {42, 80, "******"}, {42, 110, "******"}, {42, 138, "******"},
    {44, 12, "******"}, {44, 44, "******"}, {44, 80, "******"}, {44, 110, "******"}, {44, 138, "******"},
    {47, 2, "****************"}, {47, 94, "**"}, {47, 102, "********"}, {47, 128, "********"},
    {49, 2, "****************"}, {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"},
    {51, 5, "***"}, {51, 20, "*****"}, {51, 116, "*******"}, {51, 142, "*******"},
};

// Appends the struck boxes to a block's table, in their order.
template <class Ctx>
void AcrescentaRiscosTamberly(printgrid::Block<Ctx>& bloco)
{
    for (const RiscoTamberly& r : kRiscosTamberly)
        bloco.placements.push_back({.line = r.linha, .column = r.coluna, .content = r.asteriscos});
}

} // namespace nota_saida
