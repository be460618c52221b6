#pragma once
// The Perrigan stand-alone invoice layout: 66 lines by 140 columns at 17
// cpi, its own document query over any invoice of the selection, fourteen
// item lines a sheet with the tax-group observations among the items, the
// totals carried over further sheets, and a plain printed mark on every
// invoice.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_perrigan(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_perrigan(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_perrigan(QObject* Owner, TPrintGrid* Printer);
