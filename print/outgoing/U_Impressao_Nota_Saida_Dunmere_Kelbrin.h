#pragma once
// The Kelbrin outgoing invoice layout: the Dunmere single-page road on the
// Kelbrin plant's form, its numbering statements tagged as its others. The
// Dunmere layouts hand company 5's runs over to it.
#include "print/outgoing/NotaSaidaDunmere.h"

namespace nota_saida {

const FormularioPagina& FormularioKelbrin();

void impressao_nota_saida_dunmere_kelbrin(TF_Nota_Faturada*& Form);

} // namespace nota_saida
