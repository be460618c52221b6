#pragma once
// The older Fennick return invoice layout.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_fennick(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_devolucao_fennick();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_fennick(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
