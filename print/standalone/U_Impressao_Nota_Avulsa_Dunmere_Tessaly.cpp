/*
 * Supplies the tables and line numbers for a continuous form and leaves the paging to the shared
 * continuous printing routine. Box columns are kept once, in kCaixas, and feed both the totals and
 * the strike-through marks, the latter through a copy with two starts moved. Header, installments,
 * items, foot and tax summary have tables of their own. The form record comes last because it
 * draws on all of them, and the width check takes the same tables.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Tessaly.h"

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

// Shared by the installment value and the item total, so both amounts print alike.
constexpr const char* kValor = "###,###,##0.00";

const Block<Documento> kCabecalho = CabecalhoContinuo({
    {.line = 3, .column = 104, .content = "XX"},
    {.line = 1, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 81, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 9, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)},
     .style = printgrid::Cpi20},
    {.line = 9, .column = 48, .content = NaturezaOperacao},
}, 13, 16, 19);

// The due date is read through Texto and wrapped in a Variant by hand, so it reaches the cell as
// text, while the other two fields go through CampoLinha. A value padded to 10 from column 63 ends
// at column 72.
const Block<Linha> kParcela{"parcela", {
    {.line = Base(), .column = 22, .content = CampoLinha("numero_titulo")},
    {.line = Base(), .column = 34, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); }},
    {.line = Base(), .column = 63, .content = CampoLinha("valor"), .format = {Mask(kValor), PadLeft(10)}},
}};

// There is no description cell here: its settings stand apart in the form record as .descricao.
// The classification is cut to 5 characters, columns 64 to 68, to stay clear of the tax situation
// at 70, and the unit to 3, columns 75 to 77, to stay clear of the weight at 79.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(8)}},
    {.line = Base(), .column = 53, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)}},
    {.line = Base(), .column = 64, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 70, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 75, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 79, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), PadLeft(10)}},
    {.line = Base(), .column = 88, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), PadLeft(10)}},
    {.line = Base(), .column = 110, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 132, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 136, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
}};

// Being constexpr, these positions are ready before kTotais and kRiscos are built from them at
// start-up.
constexpr CaixasContinuas kCaixas{
    .icms = {18, 45, 80, 110, 145},
    .frete = {19, 45, 80, 110, 145},
    .transportador = {3, 92, 98, 133},
    .endereco = {3, 80, 119, 133},
    .volumes = {11, 23, 117, 145},
    .abaixo = {3, 7, 9, 12},
};

const Block<Documento> kTotais = TotaisContinuos(kCaixas);

// The carrier's name and the volumes' boxes start left of their values.
const Block<Documento> kRiscos = RiscosContinuos(53, [] {
    // Works on a copy, so the totals keep the columns of kCaixas. Only two starts move: the
    // carrier's from 3 to 2 and the volumes' from 11 to 5. Other changes to kCaixas reach the
    // marks by themselves.
    CaixasContinuas c = kCaixas;
    c.transportador[0] = 2;
    c.volumes[0] = 5;
    return c;
}());

// The producer line depends on TemProdutorDunmere, while the other two cells carry no condition.
// The client text is cut to 60 with its 9-character label, which leaves 51 for the name and ends
// at column 61, before the total at 68.
const Block<Documento> kRodape{"produtor e canhoto", {
    {.line = 68, .column = 3, .content = LinhaProdutorDunmere, .condition = TemProdutorDunmere},
    {.line = 84, .column = 2, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
    {.line = 84, .column = 68, .content = ValorTotalRotulado},
}};

// Amounts are padded on the left so that their decimals line up from row to row, and the remark on
// the right so that it starts at a fixed column.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 3, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 10, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 26, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 44, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 60, .content = CampoLinha("ALIQUOTA"), .format = {Mask("##0.00")}},
}};

// The installments' second column never prints: four rows end the box first.
const FormularioContinuo kTessaly{
    .cabecalho = kCabecalho,
    .linhaItens = 27,
    .limite = 24,
    .linhaExtenso = 0,
    .colunaExtenso = 0,
    .parcela = kParcela,
    .linhaParcelas = 22,
    .parcelas = 4,
    .item = kItem,
    .descricao = {45, 10},
    .corpo = {150, 7},
    .notas = {145, 10},
    .freteCif = false,
    .riscos = kRiscos,
    .totais = kTotais,
    .linhaTotais = 53,
    .rodape = kRodape,
    .linhaAdicional = 70,
    .linhaResumo = 71,
    .resumo = &kResumo,
    .linhaLegenda = 73,
    .colunasLegenda = {3},
};

} // namespace

void impressao_nota_avulsa_dunmere_tessaly(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasContinuas(Owner, Printer, kTessaly);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere_tessaly);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere_tessaly(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kParcela, kItem, kRiscos, kTotais, kRodape, kResumo);
}

} // namespace nota_avulsa
