#pragma once
// The Kestrune return invoice layout.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_kestrune(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past its page.
std::vector<printgrid::Overrun> impressao_nota_devolucao_kestrune();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_kestrune(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
