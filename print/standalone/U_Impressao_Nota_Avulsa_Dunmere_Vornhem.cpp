/*
 * Combines shared continuous-form tables with a few tables of its own. The installments, items and
 * totals are taken as they stand, while the header, strike-through marks, foot and tax summary are
 * set here. The form record joins the two groups with this form's line numbers and goes to the
 * shared continuous printing routine, which does the printing.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Vornhem.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Continua.h"
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

const Block<Documento> kCabecalho = CabecalhoContinuo({
    {.line = 2, .column = 102, .content = "XX"},
    {.line = 3, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 83, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 9, .column = 3, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 9, .column = 55, .content = NaturezaOperacao},
}, 12, 14, 16);

// The address row's state and registration boxes start elsewhere than their values.
const Block<Documento> kRiscos = RiscosContinuos(52, [] {
    // The shared positions are copied and only the address row is replaced, as kTotaisContinuos
    // still uses the shared ones. The marks therefore move without moving a printed value.
    CaixasContinuas c = kCaixasContinuas;
    c.endereco = {3, 96, 126, 133};
    return c;
}());

// The producer line, the stub and the number once more, on the last page.
const Block<Documento> kRodape{"produtor e canhoto", {
    {.line = 64, .column = 3, .content = LinhaProdutorVornhem, .condition = TemProdutorDunmere},
    {.line = 84, .column = 40, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
    {.line = 84, .column = 108, .content = ValorTotalRotulado},
    {.line = 69, .column = 108, .content = NumeroImpresso, .format = {Mask("000000")}},
}};

// The columns leave room for the padded amounts: a base of 12 from column 12 ends at 23, before
// the remark at 26, and a debited tax of 12 from column 46 ends at 57, before the rate at 65.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 3, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 12, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 26, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 46, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 65, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

// One line higher than the continuous form, six installments, no IPI rate.
const FormularioContinuo kVornhem{
    .cabecalho = kCabecalho,
    .linhaItens = 26,
    .limite = 25,
    .linhaExtenso = 19,
    .colunaExtenso = 17,
    .parcela = kParcelaContinua,
    .linhaParcelas = 19,
    .parcelas = 6,
    .item = kItemContinuo,
    .descricao = {45, 14},
    .corpo = {150, 7},
    .notas = {145, 14},
    .freteCif = true,
    .riscos = kRiscos,
    .totais = kTotaisContinuos,
    .linhaTotais = 52,
    .rodape = kRodape,
    .linhaAdicional = 66,
    .linhaResumo = 69,
    .resumo = &kResumo,
    .linhaLegenda = 71,
    .colunasLegenda = {3},
};

} // namespace

void impressao_nota_avulsa_dunmere_vornhem(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasContinuas(Owner, Printer, kVornhem);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere_vornhem);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere_vornhem(int colunas)
{
    // Measures the four tables defined here. The shared installment, item and totals tables are
    // not part of this result.
    return nota_saida::Excessos(colunas, kCabecalho, kRiscos, kRodape, kResumo);
}

} // namespace nota_avulsa
