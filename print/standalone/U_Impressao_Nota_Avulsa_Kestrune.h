#pragma once
// The Kestrune plant's stand-alone service invoice layout: the Alvorin form
// on 166 columns at the default pitch, eleven item lines a page from line
// 22, the number at print time printed whole.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_kestrune(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of its columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_kestrune();
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_kestrune(QObject* Owner, TPrintGrid* Printer);
