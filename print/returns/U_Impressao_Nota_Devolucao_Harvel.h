#pragma once
// The Harvel return invoice layout: a return the host stands on of company
// 6 hands the whole print to the Sorbel layout.
#include "frame/Export.h"
#include "host/contract/U_Devolucao_Nota_Saida.h"

namespace nota_devolucao {

void impressao_nota_devolucao_harvel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_harvel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
