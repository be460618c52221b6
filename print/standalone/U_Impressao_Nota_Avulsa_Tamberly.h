#pragma once
// The Tamberly stand-alone invoice layout: 66 lines by 160 columns,
// seventeen item lines a page carried over further pages, the body
// observation line by line among the items, the ICMS summary and the
// classifications on the last page, the stub on every page.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_tamberly(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_tamberly(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_tamberly(QObject* Owner, TPrintGrid* Printer);
