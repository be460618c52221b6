#pragma once
// The Fardel return invoice layout, with its foot list of the products.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_dunmere_fardel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past its page.
std::vector<printgrid::Overrun> impressao_nota_devolucao_dunmere_fardel();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_dunmere_fardel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
