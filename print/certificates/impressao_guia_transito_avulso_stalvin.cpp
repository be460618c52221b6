/*
 * Prints the summary transit guide on one of two pre-printed forms. TipoLayoutGuia is read once
 * per print and picks both the geometry given to the run object and the footer, so items and
 * totals belong to the same form. The footer goes into ImprimeResumoPreenchido as a callback, and
 * both work on the same run object, which holds the current line. A separate function measures the
 * placements of both forms against a page width.
 */
#include "print/certificates/impressao_guia_transito_avulso_stalvin.h"

#include "print/EntryPoints.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;

namespace {

// TipoLayoutGuia 0 and any other value: two pre-printed forms.
const GeometriaResumo kTipo0{15, 9, 0, 8, 70, 90, 110};
// The last three numbers, 70, 90 and 114, are also the peso, quantidade and graus columns of this
// form's footer; form 0 has 110 for the last in both places. Change them together to keep items
// and totals aligned.
const GeometriaResumo kTipo1{16, 12, 0, 8, 70, 90, 114};
const Preenchido kLayout{.larguraObservacao = 128, .continuaItens = 125, .continuaObservacoes = std::nullopt,
                         .continuaAposItens = 125};

const printgrid::Block<ExecucaoResumo>& RodapeGuiaStalvinTipo0()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const printgrid::Block<ExecucaoResumo> bloco = BlocoRodape("ImprimeRodapeGuiaStalvinTipo0", {
        .notas = {25, 25}, .serie = {25, 57}, .peso = {25, 70}, .quantidade = {25, 90}, .graus = {25, 110},
        .pontoEmbarque = {27, 32}, .remetente = {27, 92}, .marca = {28, 30}, .consignatario = {28, 97},
        .origem = {29, 37}, .embarcador = {29, 95}, .transporte = {31, 30}, .destino = {31, 90},
        .horaLacre = {32, 39}, .numeroLacre = {32, 92}, .vias = {34, 78}, .cidade = {36, 50},
        .linhaData = 36, .colunaDia = 95, .colunaMes = 108, .colunaAno = 134, .marcaPadrao = nullptr,
    }, TotaisRodape::DoForm);
    return bloco;
}

const printgrid::Block<ExecucaoResumo>& RodapeGuiaStalvinTipo1()
{
    static const printgrid::Block<ExecucaoResumo> bloco = BlocoRodape("ImprimeRodapeGuiaStalvinTipo1", {
        .notas = {29, 32}, .serie = {29, 63}, .peso = {29, 70}, .quantidade = {29, 90}, .graus = {29, 114},
        .pontoEmbarque = {31, 27}, .remetente = {31, 98}, .marca = {33, 26}, .consignatario = {33, 103},
        .origem = {35, 35}, .embarcador = {35, 102}, .transporte = {37, 28}, .destino = {37, 97},
        .horaLacre = {39, 36}, .numeroLacre = {39, 100}, .vias = {41, 75}, .cidade = {49, 50},
        .linhaData = 49, .colunaDia = 92, .colunaMes = 103, .colunaAno = 134, .marcaPadrao = nullptr,
    }, TotaisRodape::DoForm);
    return bloco;
}

// Advances the current line on entry, after its first line and after the
// shipper's line.
void ImprimeRodapeGuiaStalvinTipo0(ExecucaoResumo& r)
{
    // The three advances are added in one step before the block prints; the placements carry their
    // own line numbers, 25 to 36.
    r.linhaAtual += 3;
    r.ImprimeBloco(RodapeGuiaStalvinTipo0());
}

// Advances the current line on entry and after its first line.
void ImprimeRodapeGuiaStalvinTipo1(ExecucaoResumo& r)
{
    r.linhaAtual += 2;
    r.ImprimeBloco(RodapeGuiaStalvinTipo1());
}

} // namespace

void impressao_guia_transito_avulso_stalvin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool tipo0 = Form->TipoLayoutGuia == 0;
    ExecucaoResumo r(*Form, tipo0 ? kTipo0 : kTipo1);
    const auto rodape = [&r, tipo0] { tipo0 ? ImprimeRodapeGuiaStalvinTipo0(r) : ImprimeRodapeGuiaStalvinTipo1(r); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_avulso_stalvin);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_avulso_stalvin(int colunas)
{
    // No form object is at hand here to tell which layout will print, so both are measured.
    return Excessos(colunas, BlocoItem(kTipo0), BlocoItem(kTipo1), RodapeGuiaStalvinTipo0(), RodapeGuiaStalvinTipo1());
}
