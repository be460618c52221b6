#pragma once
// The Orlanth outgoing invoice layout.
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/component/Placement.h"

namespace nota_saida {

void impressao_nota_saida_orlanth(TF_Nota_Faturada*& Form);

namespace larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_saida_orlanth(int colunas);
} // namespace larguras

} // namespace nota_saida
