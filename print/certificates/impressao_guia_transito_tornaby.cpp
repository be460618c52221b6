/*
 * Prints the multi-page transit guide on a continuous form whose page size is set on the form's
 * own print grid first. After that the run object, the item block and the footer block go to
 * ImprimeMultiplasPaginas, which drives the pages. Edible goods are flagged on the run object but
 * use the same geometry and footer.
 */
#include "print/certificates/impressao_guia_transito_tornaby.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

// Tornaby's continuous guide form: 48 lines at 8 lines per inch, pieces of
// 131 from the first column.
const GeometriaMultipla kGeometria{17, 14, 131, 1};

const printgrid::Block<C>& Item()
{
    // Weight and quantity share columns 68 and 86 with the footer totals; the last column is 108
    // here and 115 there.
    static const printgrid::Block<C> bloco = ItemCompleto(1, 68, 86, 108);
    return bloco;
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco = BlocoRodapeMultiplo("rodapé guia Tornaby", {
        .notas = {33, 18}, .serie = {33, 41}, .peso = {33, 68}, .quantidade = {33, 86}, .graus = {33, 115},
        .pontoEmbarque = {36, 22}, .remetente = {36, 83}, .firma = {38, 22}, .consignatario = {38, 83},
        .sif = {40, 32}, .embarcador = {40, 83}, .transporte = {42, 25}, .destino = {42, 83},
        .horaLacre = {44, 42}, .numeroLacre = {44, 83}, .vias = {46, 81},
        .localEmissao = {49, 33}, .dia = {49, 73}, .mes = {49, 83}, .ano = {49, 123},
    }, {.firma = "TORNABYS", .serieTres = false, .lacreX = false, .anoDoisDigitos = false});
    return bloco;
}

} // namespace

void impressao_guia_transito_tornaby(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    // The grid has to know the page size before anything is printed: 48 lines at 8 per inch make a
    // 6-inch form.
    Form->PrintGrid1.TamanhoQteLPP = printgrid::Oito;
    Form->PrintGrid1.TamanhoQteLinhas = 48;
    const bool comestivel = ProdutosComestiveis();
    ExecucaoCompleta r(*Form, kGeometria.primeiraLinha, kGeometria.linhasPorPagina);
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, kGeometria, Item(), Rodape());
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_tornaby);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_tornaby(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
