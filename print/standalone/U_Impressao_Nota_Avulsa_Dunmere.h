#pragma once
// The Dunmere plants' stand-alone invoice layout: one 86-line page per
// document with the amount in words beside five installments, twenty item
// lines, the producer line, the tax summary, the classification legend and
// the receipt stub. Companies 4 and 5 go to the Fardel and Kelbrin layouts.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_dunmere(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_dunmere(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_dunmere(QObject* Owner, TPrintGrid* Printer);
