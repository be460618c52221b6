#pragma once
// The Galdrin outgoing invoice layout: the shared Alvorin run with its form's
// positions, the order's number and, by the company's sales parameters, the
// ICMS summary (net of the freight printed on the invoice) or the
// transport-service block.
#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/NotaSaidaAlvorin.h"

namespace nota_saida {

void impressao_nota_saida_galdrin(TF_Nota_Faturada*& Form);

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_galdrin();
} // namespace larguras

} // namespace nota_saida
