#pragma once
// The summary transit guide of plant Ravensk: behind the entry point ex_impressao_guia_transito_ravensk.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void impressao_guia_transito_ravensk(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_guia_transito_ravensk(int colunas);
} // namespace certificados::larguras
