#pragma once
// The summary transit guide of plant Tolvec: behind the entry point ex_ImpressaoGuiaTransitoTolvec.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void ImpressaoGuiaTransitoTolvec(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> ImpressaoGuiaTransitoTolvec(int colunas);
} // namespace certificados::larguras
