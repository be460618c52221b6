/*
 * Prints the Ardwen health certificate: the entry function builds an execution object from the
 * geometry, and the shared summary routine prints items and observations and calls back for the
 * footer. The callback advances the current line in that same object before it prints the footer
 * block.
 */
#include "print/certificates/impressao_certificado_sanitario_ardwen.h"

#include "print/EntryPoints.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

// The last three columns, 76, 97 and 110, are also those of weight, quantity and degrees in the
// footer; change them together to keep the totals under the items.
const GeometriaResumo kGeometria{14, 16, 0, 5, 76, 97, 110};
const Preenchido kLayout{.larguraObservacao = 132, .continuaItens = 125, .continuaObservacoes = 125,
                         .continuaAposItens = std::nullopt};

const printgrid::Block<ExecucaoResumo>& RodapeCertificadoArdwen()
{
    static const printgrid::Block<ExecucaoResumo> bloco = BlocoRodape("ImprimeRodapeCertificadoArdwen", {
        .notas = {31, 22}, .serie = {31, 53}, .peso = {31, 76}, .quantidade = {31, 97}, .graus = {31, 110},
        .pontoEmbarque = {34, 34}, .remetente = {34, 90}, .marca = {35, 34}, .consignatario = {35, 90},
        .origem = {36, 34}, .embarcador = {36, 90}, .transporte = {38, 34}, .destino = {38, 90},
        .horaLacre = {39, 34}, .numeroLacre = {39, 90}, .vias = {40, 61}, .cidade = {},
        .linhaData = 44, .colunaDia = 76, .colunaMes = 100, .colunaAno = 120, .marcaPadrao = "SIF 8051",
    }, TotaisRodape::DaPagina);
    return bloco;
}

// Advances the current line on entry, after its first line and after the
// shipper's line.
void ImprimeRodapeCertificadoArdwen(ExecucaoResumo& r)
{
    // The three advances are made in one step, before the first cell prints.
    r.linhaAtual += 3;
    r.ImprimeBloco(RodapeCertificadoArdwen());
}

} // namespace

void impressao_certificado_sanitario_ardwen(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ProdutosComestiveis();
    ExecucaoResumo r(*Form, kGeometria);
    // Captures r by reference: on a copy, the advance of linhaAtual would be lost.
    const auto rodape = [&r] { ImprimeRodapeCertificadoArdwen(r); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_ardwen);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_ardwen(int colunas)
{
    return Excessos(colunas, BlocoItem(kGeometria), RodapeCertificadoArdwen());
}
