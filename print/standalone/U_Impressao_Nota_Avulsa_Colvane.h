#pragma once
// The Colvane stand-alone invoice layout: the number twice marked, the tax
// summary's heading above each of its rows, the classifications.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_colvane(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_colvane(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_colvane(QObject* Owner, TPrintGrid* Printer);
