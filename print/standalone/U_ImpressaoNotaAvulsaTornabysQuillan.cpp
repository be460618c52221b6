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
constexpr const char* kRiscado = "********";

// Every page of the invoice.
const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 107, .content = "XX"},
    {.line = 3, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")},
     .style = printgrid::Cpi12 | printgrid::Negrito},
    {.line = 83, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 9, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 9, .column = 62, .content = NaturezaOperacao},
    {.line = 12, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 12, .column = 112, .content = DocumentoDoCliente},
    {.line = 12, .column = 142, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 14, .column = 142, .content = TextoCampo("DATA_SAIDA")},
    {.line = 14, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 14, .column = 83, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 14, .column = 120, .content = Campo("CEP_CLIENTE")},
    {.line = 16, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 16, .column = 72, .content = Campo("FONE_CLIENTE")},
    {.line = 16, .column = 101, .content = Campo("UF_CLIENTE")},
    {.line = 16, .column = 142, .content = Campo("HORA_SAIDA")},
    {.line = 16, .column = 107, .content = InscricaoDoCliente},
}};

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

// The totals, carrier and volume boxes of a page that continues.
const Block<Documento> kRiscos{"totais riscados", {
    {.line = 59, .column = 17, .content = kRiscado},
    {.line = 59, .column = 50, .content = kRiscado},
    {.line = 59, .column = 82, .content = kRiscado},
    {.line = 59, .column = 115, .content = kRiscado},
    {.line = 59, .column = 150, .content = kRiscado},
    {.line = 61, .column = 17, .content = kRiscado},
    {.line = 61, .column = 50, .content = kRiscado},
    {.line = 61, .column = 82, .content = kRiscado},
    {.line = 61, .column = 115, .content = kRiscado},
    {.line = 61, .column = 150, .content = kRiscado},
    {.line = 64, .column = 3, .content = kRiscado},
    {.line = 64, .column = 101, .content = "*"},
    {.line = 64, .column = 107, .content = kRiscado},
    {.line = 64, .column = 135, .content = kRiscado},
    {.line = 66, .column = 3, .content = kRiscado},
    {.line = 66, .column = 76, .content = kRiscado},
    {.line = 66, .column = 129, .content = "**"},
    {.line = 66, .column = 135, .content = kRiscado},
    {.line = 68, .column = 5, .content = kRiscado},
    {.line = 68, .column = 27, .content = kRiscado},
    {.line = 68, .column = 125, .content = kRiscado},
    {.line = 68, .column = 150, .content = kRiscado},
}};

// From line 59.
const Block<Documento> kTotais{"totais, transportador e volumes", {
    {.line = Base(), .column = 17, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 50, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 82, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 115, .content = Campo("VALOR_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = Base(), .column = 150, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = Base(2), .column = 17, .content = FreteNaoCif},
    {.line = Base(2), .column = 50, .content = "0,00"},
    {.line = Base(2), .column = 82, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = Base(2), .column = 115, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = Base(2), .column = 150, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = Base(5), .column = 3, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = Base(5), .column = 101, .content = Campo("TIPO_FRETE")},
    {.line = Base(5), .column = 107, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = Base(5), .column = 135, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = Base(7), .column = 3, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = Base(7), .column = 76, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = Base(7), .column = 129, .content = Campo("UF_TRANSPORTADORA")},
    {.line = Base(7), .column = 135, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = Base(9), .column = 5, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = Base(9), .column = 27, .content = Campo("ESPECIE_VOLUMES")},
    {.line = Base(9), .column = 123, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = Base(9), .column = 150, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
}};

rtl::Variant LinhaProdutor(const Documento& d)
{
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
    return nota_saida::Excessos(colunas, kCabecalho, kParcelaContinua, kItem, kRiscos, kTotais, kRodape);
}

} // namespace nota_avulsa
