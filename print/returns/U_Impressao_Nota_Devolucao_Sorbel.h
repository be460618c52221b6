#pragma once
// The Sorbel return invoice layout, reached through the Harvel layout only.
#include "host/contract/U_Devolucao_Nota_Saida.h"

namespace nota_devolucao {

void impressao_nota_devolucao_sorbel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

} // namespace nota_devolucao
