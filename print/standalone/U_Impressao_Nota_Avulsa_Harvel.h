#pragma once
// The Harvel plant's stand-alone invoice layout: 66 lines by 166 columns,
// twelve item lines a sheet carried over further sheets, products with
// their amounts and other items in wider pieces. Company 6 goes to the
// Sorbel layout.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_harvel(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_harvel(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_harvel(QObject* Owner, TPrintGrid* Printer);
