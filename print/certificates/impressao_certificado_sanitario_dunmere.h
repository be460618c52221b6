#pragma once
// The multi-page sanitary certificate of plant Dunmere: behind the entry point ex_impressao_certificado_sanitario_dunmere.
#include <vector>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/certificates/CertificadoCompleto.h"
#include "print/component/Placement.h"

void impressao_certificado_sanitario_dunmere(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

namespace certificados {
// Dunmere's footer of edible or of inedible goods; Zanthe prints the first,
// Celdor's inedible goods the second.
const printgrid::Block<C>& RodapeCertificadoDunmere(bool comestivel);
} // namespace certificados

namespace certificados::larguras {
// The layout's placements that run past a page of colunas columns.
std::vector<printgrid::Overrun> impressao_certificado_sanitario_dunmere(int colunas);
} // namespace certificados::larguras
