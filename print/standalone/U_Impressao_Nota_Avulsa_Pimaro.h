#pragma once
// The Pimaro plant's stand-alone service invoice layout: the Alvorin form
// on 166 columns at the default pitch, the header lower and without the
// time, the rural property's description on the address line, the number
// at print time printed whole.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_pimaro(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of its columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_pimaro();
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_pimaro(QObject* Owner, TPrintGrid* Printer);
