#pragma once
// The Tornabys stand-alone service invoice: the host's selected service
// invoices (Q_NotaSaida) in one job, a page each (more when the items run
// past line 45, the header repeated), their service items, body text and
// service-tax line, and the mark on the linked electronic-invoice record,
// which commits with the run once its pages are out.
#include <vector>

#include "contract/U_Nota_Avulsa.h"
#include "print/component/Placement.h"

namespace nota_avulsa {

void impressao_nota_saida_avulsa_servico_Tornabys(TF_Nota_Avulsa* Form, TPrintGrid* PrintGrid);

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_avulsa_servico_Tornabys();
} // namespace larguras

} // namespace nota_avulsa
