#pragma once
// The Alvorin plant's stand-alone service invoice layout: 66 lines by 96
// columns, fourteen item lines a page carried over further pages, the
// number taken at print time (never ending in six zeros) and recorded.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_alvorin(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of its columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_alvorin();
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_alvorin(QObject* Owner, TPrintGrid* Printer);
