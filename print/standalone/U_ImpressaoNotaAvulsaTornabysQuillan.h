#pragma once
// The Tornabys Quillan stand-alone invoice layout: 88-line continuous pages,
// the amount in words beside seven installments, 32 item-area lines a page
// carried over further pages, the totals, carrier, producer line and stub.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void ImpressaoNotaAvulsaTornabysQuillan(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> ImpressaoNotaAvulsaTornabysQuillan(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_ImpressaoNotaAvulsaTornabysQuillan(QObject* Owner, TPrintGrid* Printer);
