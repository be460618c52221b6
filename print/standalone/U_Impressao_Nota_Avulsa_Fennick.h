#pragma once
// The Fennick plant's stand-alone invoice layout: the shared Fennick
// stand-alone form with the first form's item row.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_fennick(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past its page.
std::vector<printgrid::Overrun> impressao_nota_avulsa_fennick();
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_fennick(QObject* Owner, TPrintGrid* Printer);
