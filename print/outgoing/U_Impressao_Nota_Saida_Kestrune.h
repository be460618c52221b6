#pragma once
// The Kestrune outgoing invoice layout: the shared Alvorin run with its form's positions.
#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/NotaSaidaAlvorin.h"

namespace nota_saida {

void impressao_nota_saida_kestrune(TF_Nota_Faturada*& Form);

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_kestrune();
} // namespace larguras

} // namespace nota_saida
