#pragma once
// The Pelwick outgoing invoice layout.
#include <string>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/component/Placement.h"

namespace nota_saida {

void impressao_nota_saida_pelwick(TF_Nota_Faturada*& Form);

namespace pelwick {
// The columns of the form: the installments' amounts end on 98.
constexpr int kColunas = 98;
// The fixed declaration of the foot, 374 characters.
std::string TextoFixo();
} // namespace pelwick

namespace larguras {
std::vector<printgrid::Overrun> impressao_nota_saida_pelwick(int colunas);
} // namespace larguras

} // namespace nota_saida
