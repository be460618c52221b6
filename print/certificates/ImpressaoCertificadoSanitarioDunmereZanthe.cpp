/*
 * Prints a certificate over as many pages as its items need, handing an item block and a footer to
 * the shared multi-page loop. The product check runs first, so an invoice without products aborts
 * before any page is printed. The overrun check measures the same two blocks that are printed.
 */
#include "print/certificates/ImpressaoCertificadoSanitarioDunmereZanthe.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/impressao_certificado_sanitario_dunmere.h"

using namespace certificados;

namespace {

// Dunmere's form of edible goods, for every kind of goods.
const GeometriaMultipla kGeometria{16, 18, 120, 8};

const printgrid::Block<C>& Item()
{
    // Built on the first call and kept for the later ones.
    static const printgrid::Block<C> bloco = ItemCompleto(8, 80, 103, 122);
    return bloco;
}

} // namespace

void ImpressaoCertificadoSanitarioDunmereZanthe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis("/*PRG#8276*/");
    ExecucaoCompleta r(*Form, kGeometria.primeiraLinha, kGeometria.linhasPorPagina);
    // Set before the loop starts, because blocks read the run while they print.
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, kGeometria, Item(), RodapeCertificadoDunmere(true));
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, ImpressaoCertificadoSanitarioDunmereZanthe);

std::vector<printgrid::Overrun> certificados::larguras::ImpressaoCertificadoSanitarioDunmereZanthe(int colunas)
{
    return Excessos(colunas, Item(), RodapeCertificadoDunmere(true));
}
