/*
 * Prints the Stalvin health certificate through the shared summary routine, which receives the
 * geometry in an execution object, the layout limits and one footer callback for both of its
 * footer arguments. The footer changes the execution object's current line, so printing and footer
 * must work on the same object.
 */
#include "print/certificates/impressao_certificado_sanitario_avulso_stalvin.h"

#include "print/EntryPoints.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

const GeometriaResumo kGeometria{14, 10, 0, 5, 78, 95, 111};
const Preenchido kLayout{.larguraObservacao = 132, .continuaItens = 125, .continuaObservacoes = 125,
                         .continuaAposItens = std::nullopt};

// Each pair is a line and a column. Weight, quantity and degrees stand at 78, 95 and 111, the last
// three values of kGeometria, so that totals fall under their item columns.
const printgrid::Block<ExecucaoResumo>& RodapeCertificadoStalvin()
{
    static const printgrid::Block<ExecucaoResumo> bloco = BlocoRodape("ImprimeRodapeCertificadoStalvin", {
        .notas = {24, 20}, .serie = {24, 54}, .peso = {24, 78}, .quantidade = {24, 95}, .graus = {24, 111},
        .pontoEmbarque = {26, 25}, .remetente = {26, 93}, .marca = {27, 24}, .consignatario = {27, 94},
        .origem = {28, 28}, .embarcador = {28, 93}, .transporte = {29, 25}, .destino = {29, 92},
        .horaLacre = {30, 29}, .numeroLacre = {30, 93}, .vias = {31, 61}, .cidade = {},
        .linhaData = 33, .colunaDia = 95, .colunaMes = 105, .colunaAno = 134, .marcaPadrao = nullptr,
    }, TotaisRodape::DaPagina);
    return bloco;
}

// Advances the current line once, after its first line.
void ImprimeRodapeCertificadoStalvin(ExecucaoResumo& r)
{
    r.linhaAtual += 1;
    r.ImprimeBloco(RodapeCertificadoStalvin());
}

} // namespace

void impressao_certificado_sanitario_avulso_stalvin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ProdutosComestiveis();
    ExecucaoResumo r(*Form, kGeometria);
    const auto rodape = [&r] { ImprimeRodapeCertificadoStalvin(r); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_avulso_stalvin);

// Measures the same item geometry and footer block that the printing uses, so a column changed
// above is checked here without further edits.
std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_avulso_stalvin(int colunas)
{
    return Excessos(colunas, BlocoItem(kGeometria), RodapeCertificadoStalvin());
}
