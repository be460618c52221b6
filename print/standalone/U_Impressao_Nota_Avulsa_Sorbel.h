#pragma once
// The Sorbel plant's stand-alone invoice layout, reached from the Harvel
// layout for company 6: the Harvel sheet with thirteen item lines, every
// item with its amounts and IPI, and the due dates.
#include <vector>

#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_sorbel(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_sorbel(int colunas);
} // namespace larguras

} // namespace nota_avulsa
