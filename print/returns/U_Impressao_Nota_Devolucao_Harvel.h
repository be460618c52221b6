#pragma once
// The Harvel return invoice layout: a return the host stands on of company
// 6 hands the whole print to the Sorbel layout.
#include "frame/Export.h"
#include <vector>

#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_harvel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_devolucao_harvel(int colunas);
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_harvel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
