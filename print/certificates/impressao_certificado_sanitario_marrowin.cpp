/*
 * Prints a summary certificate whose two footers come from shared routines.
 * ImprimeResumoPreenchido gets two callbacks, here different ones: the certificate's footer first
 * and the guide's second, so their order matters.
 */
#include "print/certificates/impressao_certificado_sanitario_marrowin.h"

#include "print/EntryPoints.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/RotinasCertificado.h"

using namespace certificados;

namespace {

const GeometriaResumo kGeometria{15, 22, -5, 7, 93, 113, 130};
// The observation pieces and filling lines run past the design grid: the
// pre-printed form is wider.
const Preenchido kLayout{.larguraObservacao = 150, .continuaItens = 120, .continuaObservacoes = std::nullopt,
                         .continuaAposItens = std::nullopt};

} // namespace

void impressao_certificado_sanitario_marrowin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& form = *Form;
    ExecucaoResumo r(form, kGeometria);
    // The footers are handed the form alone and not r, so a value set on the run does not reach
    // them through these calls.
    ImprimeResumoPreenchido(r, kLayout, [&form] { ImprimeRodapeCertificadoMarrowin(form); },
                            [&form] { ImprimeRodapeGuiaMarrowin(form); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_marrowin);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_marrowin(int colunas)
{
    return Excessos(colunas, BlocoItem(kGeometria), RodapeMarrowin());
}
