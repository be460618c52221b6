#pragma once
// The Tessaly outgoing invoice layout: the Dunmere continuous-form flow on
// the Tessaly plant's form, nine titles in two columns, no amount in words
// and no freight line.
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Continuo.h"

namespace nota_saida {

const FormularioContinuo& FormularioTessaly();

void impressao_nota_saida_tessaly(TF_Nota_Faturada*& Form);

} // namespace nota_saida
