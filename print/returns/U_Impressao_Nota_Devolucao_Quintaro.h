#pragma once
// The Quintaro return invoice layout: with forms without printed numbers
// ("controla_formulario" 0) a new return takes the next number of its
// company's series 6.
#include <vector>

#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_quintaro(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_devolucao_quintaro(int colunas);
} // namespace larguras

} // namespace nota_devolucao
