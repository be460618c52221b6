#pragma once
// The Vornhem outgoing invoice layout: the Dunmere continuous-form flow on
// the Vornhem plant's form, which also names company 9 as producer and
// prints the invoice number once more among the totals.
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Continuo.h"

namespace nota_saida {

const FormularioContinuo& FormularioVornhem();

void impressao_nota_saida_dunmere_vornhem(TF_Nota_Faturada*& Form);

} // namespace nota_saida
