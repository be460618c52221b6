/*
 * Prints a multi-page certificate on one form, whatever the goods. Whether they are edible is
 * still asked and stored in the run, but geometry, item block and footer do not depend on it. Both
 * blocks are built on first use and shared by printing and the width check.
 */
#include "print/certificates/impressao_certificado_sanitario_dunmere_vornhem.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

// One form for edible and inedible goods alike.
const GeometriaMultipla kGeometria{20, 16, 120, 8};

const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(8, 77, 100, 130);
    return bloco;
}

// Vornhem strikes out an empty seal time and prints the year in two digits.
const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco = BlocoRodapeMultiplo("rodapé Vornhem", {
        .notas = {38, 30}, .serie = {38, 60}, .peso = {38, 77}, .quantidade = {38, 100}, .graus = {38, 130},
        .pontoEmbarque = {40, 37}, .remetente = {40, 115}, .firma = {42, 37}, .consignatario = {42, 115},
        .sif = {44, 40}, .embarcador = {44, 115}, .transporte = {46, 34}, .destino = {46, 115},
        .horaLacre = {48, 49}, .numeroLacre = {48, 115}, .vias = {50, 90},
        .localEmissao = {53, 62}, .dia = {53, 101}, .mes = {53, 117}, .ano = {53, 150},
    }, {.firma = "DUNMERE", .serieTres = false, .lacreX = true, .anoDoisDigitos = true});
    return bloco;
}

} // namespace

void impressao_certificado_sanitario_dunmere_vornhem(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis();
    ExecucaoCompleta r(*Form, kGeometria.primeiraLinha, kGeometria.linhasPorPagina);
    // Set before printing, so the run carries the answer while its pages are made.
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, kGeometria, Item(), Rodape());
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_dunmere_vornhem);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_dunmere_vornhem(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
