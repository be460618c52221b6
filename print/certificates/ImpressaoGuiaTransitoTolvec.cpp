/*
 * Prints a transit guide as a filled page: items, then observations, then lines of asterisks down
 * to the footer. The product check serves only to abort on an invoice without products, its answer
 * being dropped. One footer closes item pages, observation pages and the last page alike.
 */
#include "print/certificates/ImpressaoGuiaTransitoTolvec.h"

#include "print/EntryPoints.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

const GeometriaResumo kGeometria{15, 10, -1, 4, 76, 96, 113};
// When exactly ten items fill the page and observations follow, the mark stands in column 139, not
// 124.
const Preenchido kLayout{.larguraObservacao = 133, .continuaItens = 124, .continuaObservacoes = std::nullopt,
                         .continuaAposItens = 139};

const printgrid::Block<ExecucaoResumo>& RodapeGuiaTolvec()
{
    static const printgrid::Block<ExecucaoResumo> bloco = BlocoRodape("ImprimeRodapeGuiaTolvec", {
        .notas = {26, 19}, .serie = {26, 52}, .peso = {26, 76}, .quantidade = {26, 96}, .graus = {26, 113},
        .pontoEmbarque = {28, 33}, .remetente = {28, 89}, .marca = {29, 33}, .consignatario = {29, 89},
        .origem = {30, 33}, .embarcador = {30, 89}, .transporte = {31, 33}, .destino = {31, 89},
        .horaLacre = {32, 33}, .numeroLacre = {32, 89}, .vias = {34, 69}, .cidade = {},
        .linhaData = 36, .colunaDia = 94, .colunaMes = 107, .colunaAno = 130, .marcaPadrao = "SIF 7465",
    }, TotaisRodape::DoForm);
    return bloco;
}

// Advances the current line once, after its first line.
void ImprimeRodapeGuiaTolvec(ExecucaoResumo& r)
{
    r.linhaAtual += 1;
    r.ImprimeBloco(RodapeGuiaTolvec());
}

} // namespace

void ImpressaoGuiaTransitoTolvec(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    // Edible or not, the guide keeps one geometry.
    ProdutosComestiveis();
    ExecucaoResumo r(*Form, kGeometria);
    const auto rodape = [&r] { ImprimeRodapeGuiaTolvec(r); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, ImpressaoGuiaTransitoTolvec);

std::vector<printgrid::Overrun> certificados::larguras::ImpressaoGuiaTransitoTolvec(int colunas)
{
    return Excessos(colunas, BlocoItem(kGeometria), RodapeGuiaTolvec());
}
