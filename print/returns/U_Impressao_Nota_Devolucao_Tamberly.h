#pragma once
// The Tamberly return invoice layout: 17 item rows a sheet, the break taken
// before the row that no longer fits, products sold by the kilogram with
// their quantity beside the description and their weight in the quantity
// column, the return's observation in three lines, a stub line at the foot
// of every sheet and the carrier's tax number masked by its kind of person.
#include <vector>

#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_tamberly(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

namespace larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_devolucao_tamberly(int colunas);
} // namespace larguras

} // namespace nota_devolucao
