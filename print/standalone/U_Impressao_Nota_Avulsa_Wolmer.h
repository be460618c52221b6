#pragma once
// The Wolmer stand-alone invoice layout: a goods and services form of 100
// lines by 165 columns shown in the preview, the goods area and the
// services area each carried over further pages with its own amount, four
// installments, the service tax, the ICMS summary and the classifications.
// Other plants' layouts hand company 3 over to it.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_wolmer(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_wolmer(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_wolmer(QObject* Owner, TPrintGrid* Printer);
