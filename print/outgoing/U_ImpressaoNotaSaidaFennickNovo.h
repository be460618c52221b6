#pragma once
// The revision of the Fennick outgoing invoice layout: the same run, the
// property's CNPJ in the company mask, the spooler, and its product row
// with the IPI rate and value.
#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/NotaSaidaFennick.h"

namespace nota_saida {

void ImpressaoNotaSaidaFennickNovo(TF_Nota_Faturada*& Form);

namespace larguras {
std::vector<printgrid::Overrun> ImpressaoNotaSaidaFennickNovo(int colunas);
} // namespace larguras

} // namespace nota_saida
