#pragma once
// The Lostara outgoing invoice layout: the numbered print road on the
// Lostara plant's form, titles in one wrapped row, up to thirteen item lines.
#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

// One invoice on the open job, its number taken and its titles renumbered.
void ImprimeNotaLostara(TF_Nota_Faturada& Form);

void ImpressaoNotaSaidaLostara(TF_Nota_Faturada*& Form);

namespace larguras {
// The layout's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> ImpressaoNotaSaidaLostara(int colunas);
} // namespace larguras

} // namespace nota_saida
