#pragma once
// The Dresk stand-alone invoice layout: the number double width at the top,
// the tax summary and the classifications.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void ImpressaoNotaAvulsaDresk(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> ImpressaoNotaAvulsaDresk(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_ImpressaoNotaAvulsaDresk(QObject* Owner, TPrintGrid* Printer);
