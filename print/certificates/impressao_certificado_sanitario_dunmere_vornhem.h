#pragma once
// The multi-page sanitary certificate of Dunmere's Vornhem plant: behind the entry point ex_impressao_certificado_sanitario_dunmere_vornhem.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void impressao_certificado_sanitario_dunmere_vornhem(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_certificado_sanitario_dunmere_vornhem(int colunas);
} // namespace certificados::larguras
