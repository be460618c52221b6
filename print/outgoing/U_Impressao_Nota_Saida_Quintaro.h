#pragma once
// The Quintaro outgoing invoice layout.
#include "frame/Export.h"
#include "host/contract/U_Nota_Faturada.h"

namespace nota_saida {

void impressao_nota_saida_quintaro(TF_Nota_Faturada*& Form);

} // namespace nota_saida

QUARION_ENTRY void ex_impressao_nota_saida_quintaro(TF_Nota_Faturada** Form);
