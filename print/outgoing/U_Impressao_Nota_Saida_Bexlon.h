#pragma once
// The Bexlon outgoing invoice layout: the Galdrin one-job run on the Bexlon
// form (72 x 170 at 20 cpi), the item rows with or without the IPI columns,
// the promotional discount's subtotal, the substitution totals, the
// transport-service block or the ICMS summary, the lines of company 6, of
// the "SOAP" activity and of company 60; recorded through Q_Atualiza_NotaC.
#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/NotaSaidaAlvorin.h"

namespace nota_saida {

void impressao_nota_saida_bexlon(TF_Nota_Faturada*& Form);

// The discount block's first line after n item rows, and the first
// observation line (linha: where the items, or the discount block, left the
// line counter; ten rows keep it).
int LinhaDescontoBexlon(int itens, int linha);
int LinhaObservacaoBexlon(int itens, int linha);

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_bexlon();
} // namespace larguras

} // namespace nota_saida
