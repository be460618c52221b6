#pragma once
// The Fennick plant's second stand-alone invoice layout: the shared Fennick
// stand-alone form with an item row that adds the IPI rate and value.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void ImpressaoNotaAvulsaFennickNovo(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past its page.
std::vector<printgrid::Overrun> ImpressaoNotaAvulsaFennickNovo();
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_ImpressaoNotaAvulsaFennickNovo(QObject* Owner, TPrintGrid* Printer);
