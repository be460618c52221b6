/*
 * Describes a continuous-form invoice as data and leaves the printing to ImprimeNotasContinuas.
 * Header, struck boxes, last-page footer and summary are defined here, while the installment, item
 * and totals blocks are shared ones. They are gathered in one FormularioContinuo, and the width
 * check goes over the same blocks.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Continuo.h"

#include <string>

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Continua.h"
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kValor = "###,###,##0.00";

// Every page of the invoice.
const Block<Documento> kCabecalho = CabecalhoContinuo({
    {.line = 3, .column = 103, .content = "XX"},
    {.line = 4, .column = 149, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 85, .column = 149, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 10, .column = 3, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 10, .column = 55, .content = NaturezaOperacao},
}, 13, 15, 17);

// The totals, carrier and volume boxes of a page that continues: the
// address row's state and registration boxes and the volume boxes start
// elsewhere than their values.
const Block<Documento> kRiscos = RiscosContinuos(57, [] {
    // Starts from a copy of the shared box columns and replaces two rows; the others keep their
    // common positions.
    CaixasContinuas c = kCaixasContinuas;
    c.endereco = {3, 96, 126, 133};
    c.volumes = {5, 23, 128, 151};
    return c;
}());

// The last page's producer line and stub.
const Block<Documento> kRodape{"produtor e canhoto", {
    {.line = 71, .column = 3, .content = LinhaProdutorDunmere, .condition = TemProdutorDunmere},
    {.line = 85, .column = 40, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
    {.line = 85, .column = 108, .content = ValorTotalRotulado},
}};

// The rate is a block apart from the shared kItemContinuo and reaches the form through its
// address, so the shared columns stay untouched.
const Block<Linha> kIpi{"alíquota do IPI", {
    {.line = Base(), .column = 157, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
}};

const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 87, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 93, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 110, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 125, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 143, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

const FormularioContinuo kContinuo{
    .cabecalho = kCabecalho,
    .linhaItens = 27,
    .limite = 25,
    .linhaExtenso = 20,
    .colunaExtenso = 17,
    .parcela = kParcelaContinua,
    .linhaParcelas = 21,
    .parcelas = 4,
    .item = kItemContinuo,
    .ipi = &kIpi,
    .descricao = {45, 14},
    .corpo = {150, 7},
    .notas = {145, 14},
    .freteCif = true,
    .riscos = kRiscos,
    .totais = kTotaisContinuos,
    .linhaTotais = 57,
    .rodape = kRodape,
    .linhaAdicional = 72,
    .linhaResumo = 72,
    .resumo = &kResumo,
    .linhaLegenda = 76,
    .colunasLegenda = {88, 104, 120, 136},
};

} // namespace

void impressao_nota_avulsa_dunmere_continuo(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasContinuas(Owner, Printer, kContinuo);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere_continuo);

// The list is kept by hand beside kContinuo: a block added to the form is measured only if it is
// named here too.
std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere_continuo(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kParcelaContinua, kItemContinuo, kIpi, kRiscos, kTotaisContinuos,
                                kRodape, kResumo);
}

} // namespace nota_avulsa
