#pragma once
// The Quintaro return invoice layout: with forms without printed numbers
// ("controla_formulario" 0) a new return takes the next number of its
// company's series 6.
#include "host/contract/U_Devolucao_Nota_Saida.h"

namespace nota_devolucao {

void impressao_nota_devolucao_quintaro(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

} // namespace nota_devolucao
