#pragma once
// The Fennick return invoice layouts: the older one here, with the road
// both take on the Fennick plant's 68-line form; the newer one
// (U_ImpressaoNotaDevolucaoFennickNovo) gives its item row.
#include <vector>

#include "frame/Export.h"
#include "host/contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"
#include "print/outgoing/NotaSaidaFennick.h"

namespace nota_devolucao {

void impressao_nota_devolucao_fennick(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

// The run of a Fennick form: its item row, and whether it reads the items' IPI.
void ImprimeDevolucoesFennick(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid,
                              const printgrid::Block<nota_saida::LinhaFennick>& produto, bool ipi);

namespace larguras {
// The form's blocks that run past its page; each layout adds its item row.
std::vector<printgrid::Overrun> fennick(int colunas);
std::vector<printgrid::Overrun> impressao_nota_devolucao_fennick();
} // namespace larguras

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_fennick(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
