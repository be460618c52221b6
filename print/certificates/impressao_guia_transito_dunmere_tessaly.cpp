/*
 * Prints a multi-page transit guide with one geometry and one footer for all goods. The entry
 * function records on the run object whether the goods are edible, then passes the item and footer
 * blocks to ImprimeMultiplasPaginas.
 */
#include "print/certificates/impressao_guia_transito_dunmere_tessaly.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

const GeometriaMultipla kGeometria{17, 12, 120, 8};

const printgrid::Block<C>& Item()
{
    // Weight and quantity share columns 85 and 106 with the footer totals; the last column is 130
    // here and 132 there.
    static const printgrid::Block<C> bloco = ItemCompleto(8, 85, 106, 130);
    return bloco;
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco = BlocoRodapeMultiplo("rodapé guia Tessaly", {
        .notas = {29, 30}, .serie = {29, 60}, .peso = {29, 85}, .quantidade = {29, 106}, .graus = {29, 132},
        .pontoEmbarque = {33, 37}, .remetente = {33, 107}, .firma = {35, 37}, .consignatario = {35, 107},
        .sif = {37, 40}, .embarcador = {37, 107}, .transporte = {39, 34}, .destino = {39, 107},
        .horaLacre = {41, 49}, .numeroLacre = {41, 107}, .vias = {43, 85},
        .localEmissao = {47, 62}, .dia = {47, 101}, .mes = {47, 117}, .ano = {47, 150},
    }, {.firma = "DUNMERE", .serieTres = true, .lacreX = false, .anoDoisDigitos = false});
    return bloco;
}

} // namespace

void impressao_guia_transito_dunmere_tessaly(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis();
    ExecucaoCompleta r(*Form, kGeometria.primeiraLinha, kGeometria.linhasPorPagina);
    // Set before printing so that the page routine finds it on r; the choice of geometry and
    // footer does not depend on it here.
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, kGeometria, Item(), Rodape());
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_dunmere_tessaly);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_dunmere_tessaly(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
