#pragma once
// The summary transit guide of the Miltrey plant Orbeck: behind the entry point ex_impressao_guia_transito_miltrey_orbeck.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void impressao_guia_transito_miltrey_orbeck(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_guia_transito_miltrey_orbeck(int colunas);
} // namespace certificados::larguras
