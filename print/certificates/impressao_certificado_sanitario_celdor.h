#pragma once
// The multi-page sanitary certificate of plant Celdor (Dunmere firm): behind the entry point ex_impressao_certificado_sanitario_celdor.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void impressao_certificado_sanitario_celdor(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_certificado_sanitario_celdor(int colunas);
} // namespace certificados::larguras
