#pragma once
// The multi-page transit guide of Dunmere's Zanthe plant: behind the entry point ex_ImpressaoGuiaTransitoDunmereZanthe.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void ImpressaoGuiaTransitoDunmereZanthe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> ImpressaoGuiaTransitoDunmereZanthe(int colunas);
} // namespace certificados::larguras
