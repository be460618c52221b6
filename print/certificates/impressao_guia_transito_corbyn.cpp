/*
 * Prints the summary transit guide from a single geometry and a single footer block, whichever
 * layout type the form asks for. The entry function builds the run object, sets the consignee
 * limit on it and then hands the footer to ImprimeResumoPreenchido as a callback. The width check
 * reads the same item geometry and footer block that the print uses.
 */
#include "print/certificates/impressao_guia_transito_corbyn.h"

#include "print/EntryPoints.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

// 75, 95 and 119 are repeated as the footer's peso, quantidade and graus columns.
const GeometriaResumo kGeometria{12, 12, 0, 13, 75, 95, 119};
const Preenchido kLayout{.larguraObservacao = 125, .continuaItens = 125, .continuaObservacoes = std::nullopt,
                         .continuaAposItens = 125};
// The form has room for 34 characters of the consignee.
constexpr int kCorteConsignatario = 34;

// Both layout types print this one block, and neither moves the current line.
const printgrid::Block<ExecucaoResumo>& RodapeGuiaCorbyn()
{
    static const printgrid::Block<ExecucaoResumo> bloco = BlocoRodape("ImprimeRodapeGuiaCorbyn", {
        .notas = {24, 33}, .serie = {24, 64}, .peso = {24, 75}, .quantidade = {24, 95}, .graus = {24, 119},
        .pontoEmbarque = {25, 36}, .remetente = {25, 100}, .marca = {26, 34}, .consignatario = {26, 104},
        .origem = {27, 44}, .embarcador = {27, 102}, .transporte = {28, 36}, .destino = {28, 97},
        .horaLacre = {29, 45}, .numeroLacre = {29, 101}, .vias = {30, 87}, .cidade = {33, 38},
        .linhaData = 33, .colunaDia = 84, .colunaMes = 95, .colunaAno = 132, .marcaPadrao = nullptr,
    }, TotaisRodape::DoForm);
    return bloco;
}

void ImprimeRodapeGuiaCorbynTipo0(ExecucaoResumo& r)
{
    r.ImprimeBloco(RodapeGuiaCorbyn());
}

void ImprimeRodapeGuiaCorbynTipo1(ExecucaoResumo& r)
{
    r.ImprimeBloco(RodapeGuiaCorbyn());
}

} // namespace

void impressao_guia_transito_corbyn(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool tipo0 = Form->TipoLayoutGuia == 0;
    ExecucaoResumo r(*Form, kGeometria);
    // Has to be set before printing starts, as the footer is printed from r. Counting one column
    // per character, 34 characters from column 104 end at column 137.
    r.corteConsignatario = kCorteConsignatario;
    // Both branches reach the same block, so TipoLayoutGuia makes no difference to the page.
    const auto rodape = [&r, tipo0] { tipo0 ? ImprimeRodapeGuiaCorbynTipo0(r) : ImprimeRodapeGuiaCorbynTipo1(r); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_corbyn);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_corbyn(int colunas)
{
    return Excessos(colunas, BlocoItem(kGeometria), RodapeGuiaCorbyn());
}
