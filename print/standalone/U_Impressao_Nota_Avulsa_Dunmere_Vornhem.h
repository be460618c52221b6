#pragma once
// The Dunmere Vornhem plant's continuous-form stand-alone invoice layout: the
// continuous form's run one line higher, six installments, no IPI rate, the
// Omberly firm for company 9 and the number once more on the last page.
// Companies 4 and 5 go to the Fardel and Kelbrin layouts.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_dunmere_vornhem(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_dunmere_vornhem(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_dunmere_vornhem(QObject* Owner, TPrintGrid* Printer);
