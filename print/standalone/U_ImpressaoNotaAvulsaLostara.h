#pragma once
// The Lostara stand-alone invoice layout: one 66-line page per document,
// the installments flowing on from line 18, thirteen item lines, the totals
// and the carrier.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void ImpressaoNotaAvulsaLostara(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> ImpressaoNotaAvulsaLostara(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_ImpressaoNotaAvulsaLostara(QObject* Owner, TPrintGrid* Printer);
