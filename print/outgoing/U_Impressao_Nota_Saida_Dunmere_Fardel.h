#pragma once
// The Fardel outgoing invoice layout: the Dunmere single-page road on the
// Fardel plant's form, with a receipt stub and a second copy of the items.
// The Dunmere layouts hand company 4's runs over to it.
#include "print/outgoing/NotaSaidaDunmere.h"

namespace nota_saida {

const FormularioPagina& FormularioFardel();

void impressao_nota_saida_dunmere_fardel(TF_Nota_Faturada*& Form);

} // namespace nota_saida
