/*
 * Prints a multi-page certificate on the edible or the inedible form. One answer from
 * ProdutosComestiveis selects geometry, item block and footer, and is also stored in the run. The
 * footer function is visible outside because other certificates print one of its two blocks, so
 * moving a position here changes their pages as well. The blocks are static locals, built on the
 * first call and then shared by later runs; they hold positions, not the data of a run.
 */
#include "print/certificates/impressao_certificado_sanitario_dunmere.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

// Edible goods go on the form with room for 18 items from line 16.
const GeometriaMultipla kComestivel{16, 18, 120, 8};
const GeometriaMultipla kNaoComestivel{19, 14, 120, 8};

const TextosMultiplos kTextos{.firma = "DUNMERE", .serieTres = false, .lacreX = false, .anoDoisDigitos = false};

const printgrid::Block<C>& Item(bool comestivel)
{
    // Weight and quantity columns must match the footer's: 80 and 103 on the edible form, 78 and
    // 100 on the other.
    static const printgrid::Block<C> comestiveis = ItemCompleto(8, 80, 103, 122);
    static const printgrid::Block<C> naoComestiveis = ItemCompleto(8, 78, 100, 119);
    return comestivel ? comestiveis : naoComestiveis;
}

} // namespace

const printgrid::Block<C>& certificados::RodapeCertificadoDunmere(bool comestivel)
{
    static const printgrid::Block<C> comestiveis = BlocoRodapeMultiplo("rodapé Dunmere, comestíveis", {
        .notas = {35, 30}, .serie = {35, 60}, .peso = {35, 80}, .quantidade = {35, 103}, .graus = {35, 122},
        .pontoEmbarque = {37, 37}, .remetente = {37, 106}, .firma = {39, 37}, .consignatario = {39, 106},
        .sif = {41, 49}, .embarcador = {41, 106}, .transporte = {43, 36}, .destino = {43, 106},
        .horaLacre = {45, 49}, .numeroLacre = {45, 106}, .vias = {47, 99},
        .localEmissao = {50, 64}, .dia = {50, 101}, .mes = {50, 115}, .ano = {50, 150},
    }, kTextos);
    static const printgrid::Block<C> naoComestiveis = BlocoRodapeMultiplo("rodapé Dunmere, não comestíveis", {
        .notas = {34, 30}, .serie = {34, 60}, .peso = {34, 78}, .quantidade = {34, 100}, .graus = {34, 120},
        .pontoEmbarque = {36, 37}, .remetente = {36, 106}, .firma = {38, 37}, .consignatario = {38, 106},
        .sif = {40, 49}, .embarcador = {40, 106}, .transporte = {42, 36}, .destino = {42, 106},
        .horaLacre = {45, 49}, .numeroLacre = {45, 106}, .vias = {47, 95},
        .localEmissao = {49, 62}, .dia = {49, 101}, .mes = {49, 115}, .ano = {49, 150},
    }, kTextos);
    return comestivel ? comestiveis : naoComestiveis;
}

void impressao_certificado_sanitario_dunmere(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis();
    const GeometriaMultipla& g = comestivel ? kComestivel : kNaoComestivel;
    ExecucaoCompleta r(*Form, g.primeiraLinha, g.linhasPorPagina);
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, g, Item(comestivel), RodapeCertificadoDunmere(comestivel));
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_dunmere);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_dunmere(int colunas)
{
    return Excessos(colunas, Item(true), Item(false), RodapeCertificadoDunmere(true), RodapeCertificadoDunmere(false));
}
