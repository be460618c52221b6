#pragma once
// The Dunmere return invoice layout: a return the host stands on of company
// 4 hands the whole print to the Fardel layout, of company 5 to the Kelrbin
// layout.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_dunmere(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past its page.
std::vector<printgrid::Overrun> impressao_nota_devolucao_dunmere();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_dunmere(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
