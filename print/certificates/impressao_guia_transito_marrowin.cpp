/*
 * Prints the summary transit guide with its own item geometry and a footer shared through
 * RotinasCertificado. That footer routine takes the form rather than the run object, so the
 * callback given to ImprimeResumoPreenchido captures the form.
 */
#include "print/certificates/impressao_guia_transito_marrowin.h"

#include "print/EntryPoints.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/RotinasCertificado.h"

using namespace certificados;

namespace {

const GeometriaResumo kGeometria{15, 22, -5, 7, 93, 113, 130};
// The observation pieces and filling lines run past the design grid: the
// pre-printed form is wider.
const Preenchido kLayout{.larguraObservacao = 150, .continuaItens = 120, .continuaObservacoes = std::nullopt,
                         .continuaAposItens = 120};

} // namespace

void impressao_guia_transito_marrowin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    // The callback refers to the form object itself, not to the caller's pointer.
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& form = *Form;
    ExecucaoResumo r(form, kGeometria);
    const auto rodape = [&form] { ImprimeRodapeGuiaMarrowin(form); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_marrowin);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_marrowin(int colunas)
{
    // Measures the item and footer blocks only; the widths in kLayout are not passed in.
    return Excessos(colunas, BlocoItem(kGeometria), RodapeMarrowin());
}
