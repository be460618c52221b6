#pragma once
// The Bexlon plant's stand-alone invoice layout, always into the preview:
// fourteen item lines a sheet carried over further sheets, two item column
// sets by the company's IPI parameter, the freight-service text or the ICMS
// summary, the stub with its number and, for company 60, the order. With
// controla_formulario 0 an invoice not yet printed takes its company's next
// number, stored with its record.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_avulsa_bexlon(QObject* Owner, TPrintGrid* Printer);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_nota_avulsa_bexlon(int colunas);
} // namespace larguras

} // namespace nota_avulsa

QUARION_ENTRY void ex_impressao_nota_avulsa_bexlon(QObject* Owner, TPrintGrid* Printer);
