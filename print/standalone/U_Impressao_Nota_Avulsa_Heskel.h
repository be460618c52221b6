#pragma once
// The Heskel stand-alone invoice layout: a blank carrier name without a
// carrier, no ICMS base without an ICMS value, neither summary nor
// classifications.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_heskel(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_heskel(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_heskel(QObject* Owner, TPrintGrid* Printer);
