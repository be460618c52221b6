#pragma once
// The Tessaly return invoice layout: companies 4 and 5 go to the Fardel and
// Kelrbin layouts.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_dunmere_tessaly(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past its page.
std::vector<printgrid::Overrun> impressao_nota_devolucao_dunmere_tessaly();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_dunmere_tessaly(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
