#pragma once
// The multi-page sanitary certificate of Dunmere's Zanthe plant: behind the entry point ex_ImpressaoCertificadoSanitarioDunmereZanthe.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/component/Placement.h"

void ImpressaoCertificadoSanitarioDunmereZanthe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> ImpressaoCertificadoSanitarioDunmereZanthe(int colunas);
} // namespace certificados::larguras
