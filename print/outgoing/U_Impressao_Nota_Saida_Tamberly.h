#pragma once
// The Tamberly outgoing invoice layout: after the print dialog, one job per
// invoice on the plant's wide form, up to seventeen item lines a sheet with
// the running total carried between sheets, multi-line texts written line
// by line, and the invoice recorded with its company's series.
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

void impressao_nota_saida_tamberly(TF_Nota_Faturada*& Form);

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_tamberly(int colunas);
} // namespace larguras

} // namespace nota_saida
