#pragma once
// The Dunmere layout, which hands companies 4 and 5 over to the Fardel and
// Kelbrin layouts.
#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/NotaSaidaDunmere.h"

namespace nota_saida {

const FormularioPagina& FormularioDunmere();

// Company 4 to the Fardel layout, company 5 to the Kelbrin layout, each
// for the whole selection, then the silent abort; any other company returns.
void EntregaPorEmpresa(TF_Nota_Faturada*& Form, double empresa);

// The Dunmere layout: company 4 goes to the Fardel layout, company 5 to the
// Kelbrin layout, and the call then ends silently.
void impressao_nota_saida_dunmere(TF_Nota_Faturada*& Form);

} // namespace nota_saida
