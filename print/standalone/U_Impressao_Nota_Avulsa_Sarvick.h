#pragma once
// The Sarvick stand-alone invoice layout: a combined goods-and-services form
// of 88 lines by 166 columns at 12 cpi, in the preview after the host's
// print dialog, no set-up. Goods from line 26 and services from line 42 are
// carried over further pages each with its own amount; six installments,
// the services total and ISS, the fiscal and tax observations from line 70.
// The record keeps the stored number and leaves the counter alone.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_sarvick(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past its page of 166 columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_sarvick();
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_sarvick(QObject* Owner, TPrintGrid* Printer);
