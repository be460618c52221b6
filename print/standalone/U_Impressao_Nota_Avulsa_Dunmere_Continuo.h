#pragma once
// The Dunmere plants' continuous-form stand-alone invoice layout: the item
// area runs over as many pages as it takes, the running total carried from
// page to page, the boxes of a continued page struck through and the header
// repeated. Companies 4 and 5 go to the Fardel and Kelbrin layouts.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_dunmere_continuo(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_dunmere_continuo(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_dunmere_continuo(QObject* Owner, TPrintGrid* Printer);
