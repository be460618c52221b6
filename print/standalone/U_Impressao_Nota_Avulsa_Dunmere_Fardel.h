#pragma once
// The Dunmere Fardel stand-alone invoice layout: one 96-line page per
// document, twenty item lines, the tax summary and a foot section above a
// second item list. The Dunmere plants' other layouts hand company 4 over
// to it with their own arguments.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_dunmere_fardel(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_dunmere_fardel(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_dunmere_fardel(QObject* Owner, TPrintGrid* Printer);
