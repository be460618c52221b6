#pragma once
// The Sorbel outgoing invoice layout: company 6's own form, through the
// spooler after the host's print dialog. It has no entry point; the Harvel
// layout hands its runs for company 6 over to it.
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/component/Placement.h"

namespace nota_saida {

void impressao_nota_saida_sorbel(TF_Nota_Faturada*& Form);

namespace larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_saida_sorbel(int colunas);
} // namespace larguras

} // namespace nota_saida
