/*
 * Prints a certificate that may run over several pages, on one of two pre-printed forms.
 * ProdutosComestiveis decides once per run, and geometry, item block and footer are all picked
 * from that answer; mixing them would put values outside their boxes. The edible footer is laid
 * out here, the inedible one comes from RodapeCertificadoDunmere, so a change there shows here
 * too.
 */
#include "print/certificates/impressao_certificado_sanitario_celdor.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/impressao_certificado_sanitario_dunmere.h"

using namespace certificados;

namespace {

// Edible goods go on Celdor's own form, four columns further right;
// inedible ones on Dunmere's.
const GeometriaMultipla kComestivel{18, 16, 120, 12};
const GeometriaMultipla kNaoComestivel{18, 14, 120, 8};

const printgrid::Block<C>& Item(bool comestivel)
{
    static const printgrid::Block<C> comestiveis = ItemCompleto(12, 84, 107, 126);
    static const printgrid::Block<C> naoComestiveis = ItemCompleto(8, 78, 100, 119);
    return comestivel ? comestiveis : naoComestiveis;
}

const printgrid::Block<C>& RodapeComestiveis()
{
    // Weight, quantity and degrees stand at 84, 107 and 126, the same columns as in the edible
    // item block; move both together.
    static const printgrid::Block<C> bloco = BlocoRodapeMultiplo("rodapé Celdor, comestíveis", {
        .notas = {35, 34}, .serie = {35, 64}, .peso = {35, 84}, .quantidade = {35, 107}, .graus = {35, 126},
        .pontoEmbarque = {37, 41}, .remetente = {37, 110}, .firma = {39, 41}, .consignatario = {39, 110},
        .sif = {41, 53}, .embarcador = {41, 110}, .transporte = {43, 40}, .destino = {43, 110},
        .horaLacre = {45, 53}, .numeroLacre = {45, 110}, .vias = {47, 103},
        .localEmissao = {49, 57}, .dia = {49, 96}, .mes = {49, 112}, .ano = {49, 146},
    }, {.firma = "DUNMERE", .serieTres = false, .lacreX = false, .anoDoisDigitos = false});
    return bloco;
}

const printgrid::Block<C>& Rodape(bool comestivel)
{
    return comestivel ? RodapeComestiveis() : RodapeCertificadoDunmere(false);
}

} // namespace

void impressao_certificado_sanitario_celdor(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis("/*PRG#8156*/");
    const GeometriaMultipla& g = comestivel ? kComestivel : kNaoComestivel;
    ExecucaoCompleta r(*Form, g.primeiraLinha, g.linhasPorPagina);
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, g, Item(comestivel), Rodape(comestivel));
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_celdor);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_celdor(int colunas)
{
    return Excessos(colunas, Item(true), Item(false), Rodape(true), Rodape(false));
}
