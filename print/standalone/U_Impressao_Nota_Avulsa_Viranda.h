#pragma once
// The Viranda stand-alone invoice layout: a form of 72 lines by 83 columns
// at 10 cpi with a goods box and a services box, each carried over further
// pages with its own amount; the observations of a public-body sale or of
// the reduced bases, the ICMS notes, the services total and ISS, totals,
// carrier and stub. The job opens in the preview; only documents sent to
// the printer are recorded.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_viranda(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_viranda(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_viranda(QObject* Owner, TPrintGrid* Printer);
