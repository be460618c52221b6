#pragma once
// The Fennick outgoing invoice layout: the shared Fennick run with the first
// form's product row, the customer's kind deciding the tax number's mask.
#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/NotaSaidaFennick.h"

namespace nota_saida {

void impressao_nota_saida_fennick(TF_Nota_Faturada*& Form);

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_fennick(int colunas);
} // namespace larguras

} // namespace nota_saida
