/*
 * Prints a transit guide over as many pages as its items need, through the shared multi-page loop.
 * The product check comes first and can abort the call; its answer goes into the run before
 * printing, because the footer picks the sender's column from it. The loop sets r.momento before
 * each footer, which tells the column functions why the page closes.
 */
#include "print/certificates/ImpressaoGuiaTransitoDunmereZanthe.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

const GeometriaMultipla kGeometria{16, 18, 120, 8};

const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(8, 80, 103, 122);
    return bloco;
}

// A page closed for the next item has the sender (other goods) and the
// consignee a column further right.
int ColunaRemetente(const C& r)
{
    return r.momento == Momento::Itens && !r.comestivel ? 107 : 106;
}

int ColunaConsignatario(const C& r)
{
    return r.momento == Momento::Itens ? 107 : 106;
}

const printgrid::Block<C>& Rodape()
{
    // Kept across calls, so the two varying columns are given as functions of the run, not as
    // numbers.
    static const printgrid::Block<C> bloco = BlocoRodapeMultiplo("rodapé guia Dunmere Zanthe", {
        .notas = {35, 30}, .serie = {35, 60}, .peso = {35, 80}, .quantidade = {35, 103}, .graus = {35, 122},
        .pontoEmbarque = {37, 37}, .remetente = {37, ColunaRemetente}, .firma = {39, 37},
        .consignatario = {39, ColunaConsignatario}, .sif = {41, 49}, .embarcador = {41, 106},
        .transporte = {43, 36}, .destino = {43, 106}, .horaLacre = {45, 49}, .numeroLacre = {45, 106},
        .vias = {47, 99}, .localEmissao = {50, 64}, .dia = {50, 101}, .mes = {50, 115}, .ano = {50, 150},
    }, {.firma = "DUNMERE", .serieTres = false, .lacreX = false, .anoDoisDigitos = false});
    return bloco;
}

} // namespace

void ImpressaoGuiaTransitoDunmereZanthe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis("/*PRG#8275*/");
    ExecucaoCompleta r(*Form, kGeometria.primeiraLinha, kGeometria.linhasPorPagina);
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, kGeometria, Item(), Rodape());
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, ImpressaoGuiaTransitoDunmereZanthe);

std::vector<printgrid::Overrun> certificados::larguras::ImpressaoGuiaTransitoDunmereZanthe(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
