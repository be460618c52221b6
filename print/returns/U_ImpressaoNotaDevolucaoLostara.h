#pragma once
// The Lostara return invoice layout.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void ImpressaoNotaDevolucaoLostara(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past its page.
std::vector<printgrid::Overrun> ImpressaoNotaDevolucaoLostara();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_ImpressaoNotaDevolucaoLostara(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
