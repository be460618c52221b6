/*
 * Prints the summary transit guide with the observations in pieces and a footer shared through
 * RotinasCertificado. The run object serves the items and observations, while the footer callback
 * works straight from the form.
 */
#include "print/certificates/impressao_guia_transito_ravensk.h"

#include "print/EntryPoints.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/RotinasCertificado.h"

using namespace certificados;

namespace {

const GeometriaResumo kGeometria{14, 10, -3, 5, 70, 86, 110};
const Pecas kObservacoes{.larguraSeparador = 74, .colunaSeparador = 5, .largura = 119,
                         .colunaPecas = 12, .continuaItens = 122, .continuaSeparador = 60,
                         .continuaPeca1 = 97, .continuaPecas23 = 87};

} // namespace

void impressao_guia_transito_ravensk(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& form = *Form;
    ExecucaoResumo r(form, kGeometria);
    ImprimeResumoEmPecas(r, kObservacoes, [&form] { ImprimeRodapeGuiaRavensk(form); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_ravensk);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_ravensk(int colunas)
{
    // Takes the item block from the same geometry as the print, so moving a column there changes
    // this check too; kObservacoes is not measured.
    return Excessos(colunas, BlocoItem(kGeometria), RodapeGuiaRavensk());
}
