/*
 * Prints a certificate in one of two column sets, chosen by the billing method. The entry function
 * asks MetodoC once and takes both the geometry and the continuation column from that answer, so
 * the two agree within a run. The width check covers both sets, whatever the current method.
 */
#include "print/certificates/impressao_certificado_sanitario_bexlon.h"

#include "print/EntryPoints.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/RotinasCertificado.h"

using namespace certificados;

namespace {

// Billing method C uses the form printed ten columns further left.
const GeometriaResumo kMetodoC{13, 10, -10, 5, 66, 87, 103};
const GeometriaResumo kOutros{12, 10, 0, 15, 76, 97, 113};

// Separator and pieces take their column from the geometry in use and move with it; continua is
// passed apart, 115 for method C and 125 otherwise, the same ten-column shift.
Pecas Observacoes(const GeometriaResumo& g, int continua)
{
    return {.larguraSeparador = 70, .colunaSeparador = g.colunaDescricao, .largura = 126,
            .colunaPecas = g.colunaDescricao, .continuaItens = continua,
            .continuaSeparador = continua, .continuaPeca1 = continua, .continuaPecas23 = continua};
}

} // namespace

void impressao_certificado_sanitario_bexlon(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& form = *Form;
    const bool metodoC = MetodoC();
    ExecucaoResumo r(form, metodoC ? kMetodoC : kOutros);
    ImprimeResumoEmPecas(r, Observacoes(r.g, metodoC ? 115 : 125), [&form] { ImprimeRodapeCertificadoBexlon(form); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_bexlon);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_bexlon(int colunas)
{
    return Excessos(colunas, BlocoItem(kMetodoC), BlocoItem(kOutros), RodapeCertificadoBexlon());
}
