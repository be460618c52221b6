#pragma once
// The newer Fennick return invoice layout: narrower item columns and each
// item's IPI.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void ImpressaoNotaDevolucaoFennickNovo(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
std::vector<printgrid::Overrun> ImpressaoNotaDevolucaoFennickNovo();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_ImpressaoNotaDevolucaoFennickNovo(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
