#pragma once
// The multi-page transit guide of Dunmere's Tessaly plant: behind the entry point ex_impressao_guia_transito_dunmere_tessaly.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void impressao_guia_transito_dunmere_tessaly(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_guia_transito_dunmere_tessaly(int colunas);
} // namespace certificados::larguras
