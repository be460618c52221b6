/*
 * Prints the multi-page transit guide in one of two arrangements, chosen by whether the invoice's
 * goods are edible. That answer is taken once and selects the geometry, the flag on the run object
 * and the footer block, which have to agree. ImprimeMultiplasPaginas then drives the pages from
 * these and the item block, which both arrangements share.
 */
#include "print/certificates/impressao_guia_transito_dunmere.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

// Edible goods take one more item line and push the footer a line down.
const GeometriaMultipla kComestivel{17, 18, 120, 8};
const GeometriaMultipla kOutros{17, 17, 120, 8};

const TextosMultiplos kTextos{.firma = "DUNMERE", .serieTres = true, .lacreX = false, .anoDoisDigitos = false};

const printgrid::Block<C>& Item()
{
    // 80, 103 and 122 are also the peso, quantidade and graus columns in both footers.
    static const printgrid::Block<C> bloco = ItemCompleto(8, 80, 103, 122);
    return bloco;
}

const printgrid::Block<C>& Rodape(bool comestivel)
{
    static const printgrid::Block<C> comestiveis = BlocoRodapeMultiplo("rodapé guia Dunmere, comestíveis", {
        .notas = {36, 30}, .serie = {36, 60}, .peso = {36, 80}, .quantidade = {36, 103}, .graus = {36, 122},
        .pontoEmbarque = {38, 37}, .remetente = {38, 107}, .firma = {40, 37}, .consignatario = {40, 107},
        .sif = {42, 49}, .embarcador = {42, 107}, .transporte = {44, 37}, .destino = {44, 107},
        .horaLacre = {46, 49}, .numeroLacre = {46, 107}, .vias = {49, 104},
        .localEmissao = {51, 64}, .dia = {51, 101}, .mes = {51, 115}, .ano = {51, 150},
    }, kTextos);
    static const printgrid::Block<C> outros = BlocoRodapeMultiplo("rodapé guia Dunmere, outros", {
        .notas = {35, 30}, .serie = {35, 60}, .peso = {35, 80}, .quantidade = {35, 103}, .graus = {35, 122},
        .pontoEmbarque = {37, 37}, .remetente = {37, 107}, .firma = {39, 37}, .consignatario = {39, 107},
        .sif = {42, 49}, .embarcador = {42, 107}, .transporte = {44, 36}, .destino = {44, 107},
        .horaLacre = {46, 49}, .numeroLacre = {46, 107}, .vias = {48, 104},
        .localEmissao = {50, 64}, .dia = {50, 101}, .mes = {50, 115}, .ano = {50, 150},
    }, kTextos);
    return comestivel ? comestiveis : outros;
}

} // namespace

void impressao_guia_transito_dunmere(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis();
    const GeometriaMultipla& g = comestivel ? kComestivel : kOutros;
    ExecucaoCompleta r(*Form, g.primeiraLinha, g.linhasPorPagina);
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, g, Item(), Rodape(comestivel));
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_dunmere);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_dunmere(int colunas)
{
    // Both footers are measured whatever the current goods are; the item block is common to them
    // and needs one pass.
    return Excessos(colunas, Item(), Rodape(true), Rodape(false));
}
