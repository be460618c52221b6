/*
 * Prints a summary certificate on a single layout: item lines, filled observation text and a
 * footer with the page's totals. ImprimeResumoPreenchido drives the run and calls back for the
 * footer, which moves the current line before it prints its block. One footer serves both
 * callbacks.
 */
#include "print/certificates/impressao_certificado_sanitario_corbyn.h"

#include "print/EntryPoints.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

const GeometriaResumo kGeometria{12, 11, 0, 7, 75, 95, 120};
const Preenchido kLayout{.larguraObservacao = 130, .continuaItens = 125, .continuaObservacoes = 125,
                         .continuaAposItens = std::nullopt};
// The form has room for 34 characters of the consignee.
constexpr int kCorteConsignatario = 34;

const printgrid::Block<ExecucaoResumo>& RodapeCertificadoCorbyn()
{
    // Positions are line and column. Weight, quantity and degrees at 75, 95 and 120 repeat the
    // last three numbers of kGeometria, so the totals stand under the item values; change them
    // together.
    static const printgrid::Block<ExecucaoResumo> bloco = BlocoRodape("ImprimeRodapeCertificadoCorbyn", {
        .notas = {24, 25}, .serie = {24, 55}, .peso = {24, 75}, .quantidade = {24, 95}, .graus = {24, 120},
        .pontoEmbarque = {26, 25}, .remetente = {26, 87}, .marca = {27, 23}, .consignatario = {27, 89},
        .origem = {28, 32}, .embarcador = {28, 88}, .transporte = {29, 25}, .destino = {29, 84},
        .horaLacre = {30, 32}, .numeroLacre = {30, 87}, .vias = {31, 64}, .cidade = {},
        .linhaData = 34, .colunaDia = 87, .colunaMes = 95, .colunaAno = 132, .marcaPadrao = nullptr,
    }, TotaisRodape::DaPagina);
    return bloco;
}

// Advances the current line on entry and after its first line.
void ImprimeRodapeCertificadoCorbyn(ExecucaoResumo& r)
{
    // Changes the run itself, so each call of the footer adds two to whatever linhaAtual holds.
    r.linhaAtual += 2;
    r.ImprimeBloco(RodapeCertificadoCorbyn());
}

} // namespace

void impressao_certificado_sanitario_corbyn(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ProdutosComestiveis();
    ExecucaoResumo r(*Form, kGeometria);
    // Set before printing starts, since the footer is printed from inside the call below.
    r.corteConsignatario = kCorteConsignatario;
    const auto rodape = [&r] { ImprimeRodapeCertificadoCorbyn(r); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_corbyn);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_corbyn(int colunas)
{
    return Excessos(colunas, BlocoItem(kGeometria), RodapeCertificadoCorbyn());
}
