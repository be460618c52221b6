#pragma once
// The Dunmere Kelbrin stand-alone invoice layout: the Fardel form's logic on
// the Kelbrin plant's form, four installments and a foot line without the
// second item list. The Dunmere plants' other layouts hand company 5 over to
// it with their own arguments.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_dunmere_kelbrin(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_dunmere_kelbrin(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_dunmere_kelbrin(QObject* Owner, TPrintGrid* Printer);
