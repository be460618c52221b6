/*
 * Holds one continuous invoice form as tables of placed fields and passes them to a shared page
 * printer. Header, item, total, box and footer blocks are gathered, with their line numbers and
 * text slices, into one constant record, and the print routine sends that record on with the owner
 * and the grid. The same blocks go to the width check, so a field added to a block is measured as
 * well as printed. Each block has to be defined above the record that uses it.
 */
#include "print/standalone/U_ImpressaoNotaAvulsaTornabysQuillan.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Continua.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

constexpr const char* kValor = "###,###,##0.00";

// Every page of the invoice.
const Block<Documento> kCabecalho = CabecalhoContinuo({
    {.line = 3, .column = 107, .content = "XX"},
    {.line = 3, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")},
     .style = printgrid::Cpi12 | printgrid::Negrito},
    {.line = 83, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 9, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 9, .column = 62, .content = NaturezaOperacao},
}, 12, 14, 16, {.margem = 1, .documento = 112, .datas = 142, .bairro = 83, .cep = 120, .fone = 72, .uf = 101,
                .inscricao = 107});

const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 1, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(8)}},
    {.line = Base(), .column = 66, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 73, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 79, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 85, .content = CampoLinha("QUANTIDADE"), .format = {Mask("000#.###"), PadLeft(8)}},
    {.line = Base(), .column = 104, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), PadLeft(10)}},
    {.line = Base(), .column = 136, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 150, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 157, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
}};

// From line 59.
constexpr CaixasContinuas kCaixas{
    .icms = {17, 50, 82, 115, 150},
    .frete = {17, 50, 82, 115, 150},
    .transportador = {3, 101, 107, 135},
    .endereco = {3, 76, 129, 135},
    .volumes = {5, 27, 123, 150},
    .abaixo = {2, 5, 7, 9},
};

// Just the columns are set here; the first line, 59, comes from linhaTotais in kTornabys. kRiscos
// gets the same 59 as an argument, so moving the boxes means changing both.
const Block<Documento> kTotais = TotaisContinuos(kCaixas);

// The totals, carrier and volume boxes of a page that continues; the gross
// weight's box starts two columns right of its padded value.
const Block<Documento> kRiscos = RiscosContinuos(59, [] {
    // Working on a copy leaves the gross weight of kTotais at column 123, while the box of a page
    // that continues goes to 125.
    CaixasContinuas c = kCaixas;
    c.volumes[2] = 125;
    return c;
}());

rtl::Variant LinhaProdutor(const Documento& d)
{
    // Needs a document query that carries the company's name and SIF; MontaDocumentos selects the
    // two columns when Consulta::empresa is set.
    return rtl::Variant("MERCADORIA PRODUZIDA POR " + Texto(d.cab, "RAZAO_SOCIAL_EMPRESA") + " SIF "
                        + Texto(d.cab, "SIF"));
}

// The last page's producer line and stub.
const Block<Documento> kRodape{"produtor e canhoto", {
    {.line = 71, .column = 3, .content = LinhaProdutor},
    {.line = 83, .column = 35, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
    {.line = 83, .column = 100, .content = ValorTotalRotulado},
}};

// The seventh installment shares the first item's line, as on the form.
const FormularioContinuo kTornabys{
    .cabecalho = kCabecalho,
    .linhaItens = 23,
    .limite = 32,
    .linhaExtenso = 19,
    .colunaExtenso = 17,
    .parcela = kParcelaContinua,
    .linhaParcelas = 18,
    .parcelas = 7,
    .item = kItem,
    .ipi = nullptr,
    .descricao = {45, 10},
    .corpo = {150, 7},
    .notas = {145, 11},
    .freteCif = true,
    .riscos = kRiscos,
    .totais = kTotais,
    .linhaTotais = 59,
    .rodape = kRodape,
    .linhaAdicional = 72,
    .linhaResumo = 0,
    .resumo = nullptr,
    .linhaLegenda = 0,
    .colunasLegenda = {},
    .entregaDunmere = false,
};

} // namespace

void ImpressaoNotaAvulsaTornabysQuillan(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasContinuas(Owner, Printer, kTornabys);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, ImpressaoNotaAvulsaTornabysQuillan);

std::vector<printgrid::Overrun> larguras::ImpressaoNotaAvulsaTornabysQuillan(int colunas)
{
    // A block added to kTornabys must be added here too, or its width goes unmeasured. The text
    // slices for description, body and notes are not blocks and are not part of this check.
    return nota_saida::Excessos(colunas, kCabecalho, kParcelaContinua, kItem, kRiscos, kTotais, kRodape);
}

} // namespace nota_avulsa
