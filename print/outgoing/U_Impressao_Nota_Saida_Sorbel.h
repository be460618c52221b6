#pragma once
// The Sorbel outgoing invoice layout: company 6's own form, through the
// spooler after the host's print dialog. It has no entry point; the Harvel
// layout hands its runs for company 6 over to it.
#include "host/contract/U_Nota_Faturada.h"

namespace nota_saida {

void impressao_nota_saida_sorbel(TF_Nota_Faturada*& Form);

} // namespace nota_saida
