#pragma once
// The Quintaro plant's stand-alone invoice layout: the Harvel sheet of 66
// lines by 166 columns at its own positions, ten item lines a sheet carried
// over further sheets, every item with its amounts, no IPI on the item
// line, no set-up dialog.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_quintaro(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_quintaro(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_quintaro(QObject* Owner, TPrintGrid* Printer);
