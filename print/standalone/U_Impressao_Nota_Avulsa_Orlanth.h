#pragma once
// The Orlanth stand-alone invoice layout: the Viranda form's run on a form
// of 96 lines by 175 columns at 20 cpi, after the host's print dialog; each
// ICMS note takes a line of the goods box and is written after the boxes,
// beside the body observation. The preview's print button stays active;
// only documents sent to the printer are recorded.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_orlanth(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_orlanth(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_orlanth(QObject* Owner, TPrintGrid* Printer);
