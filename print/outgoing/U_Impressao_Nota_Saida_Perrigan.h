#pragma once
// The Perrigan outgoing invoice layout.
#include <string>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/component/Placement.h"

namespace nota_saida {

void impressao_nota_saida_perrigan(TF_Nota_Faturada*& Form);

namespace perrigan {
// The columns of the form: every placement of the layout prints.
constexpr int kColunas = 136;
// The header query over NotasSelecionadas, before the selection and the order.
std::string SqlDocumentos();
} // namespace perrigan

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_perrigan(int colunas);
} // namespace larguras

} // namespace nota_saida
