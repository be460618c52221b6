/*
 * Prints the Miltrey transit guide by choosing one of two geometries from the billing method and
 * giving the shared summary routine the items' layout, the observation pieces and the footer as a
 * callback.
 */
#include "print/certificates/impressaoGuiaTransitoMiltrey.h"

#include "print/EntryPoints.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/RotinasCertificado.h"

using namespace certificados;

namespace {

// Billing method C uses the form printed further left.
const GeometriaResumo kMetodoC{11, 12, -5, 10, 71, 92, 108};
// The columns lie five further right than under method C, for example 76 against 71; the
// continuation column follows with 125 against 120.
const GeometriaResumo kOutros{12, 12, 0, 15, 76, 97, 113};

Pecas Observacoes(const GeometriaResumo& g, int continua)
{
    return {.larguraSeparador = 70, .colunaSeparador = g.colunaDescricao, .largura = 126,
            .colunaPecas = g.colunaDescricao, .continuaItens = continua,
            .continuaSeparador = continua, .continuaPeca1 = continua, .continuaPecas23 = continua};
}

} // namespace

void impressaoGuiaTransitoMiltrey(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& form = *Form;
    const bool metodoC = MetodoC();
    ExecucaoResumo r(form, metodoC ? kMetodoC : kOutros);
    ImprimeResumoEmPecas(r, Observacoes(r.g, metodoC ? 120 : 125), [&form] { ImprimeRodapeGuiaMiltrey(form); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressaoGuiaTransitoMiltrey);

// Either geometry can be chosen at run time, so both are measured.
std::vector<printgrid::Overrun> certificados::larguras::impressaoGuiaTransitoMiltrey(int colunas)
{
    return Excessos(colunas, BlocoItem(kMetodoC), BlocoItem(kOutros), RodapeGuiaMiltrey());
}
