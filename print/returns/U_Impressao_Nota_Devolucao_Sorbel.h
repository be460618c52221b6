#pragma once
// The Sorbel return invoice layout, reached through the Harvel layout only.
#include <vector>

#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_sorbel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_devolucao_sorbel(int colunas);
} // namespace larguras

} // namespace nota_devolucao
