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
constexpr const char* kRiscado = "********";

// Every page of the invoice.
const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 103, .content = "XX"},
    {.line = 4, .column = 149, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 85, .column = 149, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 10, .column = 3, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 10, .column = 55, .content = NaturezaOperacao},
    {.line = 13, .column = 3, .content = Campo("NOME_CLIENTE")},
    {.line = 13, .column = 104, .content = DocumentoDoCliente},
    {.line = 13, .column = 150, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 15, .column = 150, .content = TextoCampo("DATA_SAIDA")},
    {.line = 15, .column = 3, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 15, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 15, .column = 119, .content = Campo("CEP_CLIENTE")},
    {.line = 17, .column = 3, .content = Campo("CIDADE_CLIENTE")},
    {.line = 17, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 17, .column = 95, .content = Campo("UF_CLIENTE")},
    {.line = 17, .column = 150, .content = Campo("HORA_SAIDA")},
    {.line = 17, .column = 103, .content = InscricaoDoCliente},
}};

const Block<Linha> kParcela{"parcela", {
    {.line = Base(), .column = 107, .content = CampoLinha("numero_titulo")},
    {.line = Base(), .column = 130, .content = [](const Linha& l) { return rtl::Variant(Texto(l.q, "data_vencimento")); }},
    {.line = Base(), .column = 149, .content = CampoLinha("valor"), .format = {Mask(kValor), PadLeft(10)}},
}};

const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(8)}},
    {.line = Base(), .column = 61, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)}},
    {.line = Base(), .column = 71, .content = CampoLinha("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 79, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 89, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 100, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), PadLeft(10)}},
    {.line = Base(), .column = 120, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), PadLeft(10)}},
    {.line = Base(), .column = 140, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 153, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 157, .content = CampoLinha("IPI"), .format = {Mask("#0.0")}},
}};

// The totals, carrier and volume boxes of a page that continues.
const Block<Documento> kRiscos{"totais riscados", {
    {.line = 57, .column = 19, .content = kRiscado},
    {.line = 57, .column = 50, .content = kRiscado},
    {.line = 57, .column = 85, .content = kRiscado},
    {.line = 57, .column = 115, .content = kRiscado},
    {.line = 57, .column = 145, .content = kRiscado},
    {.line = 59, .column = 19, .content = kRiscado},
    {.line = 59, .column = 50, .content = kRiscado},
    {.line = 59, .column = 85, .content = kRiscado},
    {.line = 59, .column = 115, .content = kRiscado},
    {.line = 59, .column = 145, .content = kRiscado},
    {.line = 63, .column = 3, .content = kRiscado},
    {.line = 63, .column = 99, .content = "*"},
    {.line = 63, .column = 107, .content = kRiscado},
    {.line = 63, .column = 133, .content = kRiscado},
    {.line = 65, .column = 3, .content = kRiscado},
    {.line = 65, .column = 96, .content = kRiscado},
    {.line = 65, .column = 126, .content = "**"},
    {.line = 65, .column = 133, .content = kRiscado},
    {.line = 67, .column = 5, .content = kRiscado},
    {.line = 67, .column = 23, .content = kRiscado},
    {.line = 67, .column = 128, .content = kRiscado},
    {.line = 67, .column = 151, .content = kRiscado},
}};

// The last page of the invoice.
const Block<Documento> kTotais{"totais, transportador e canhoto", {
    {.line = 57, .column = 19, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 57, .column = 50, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 57, .column = 85, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 57, .column = 115, .content = Campo("VALOR_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 57, .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 19, .content = FreteNaoCif},
    {.line = 59, .column = 50, .content = "0,00"},
    {.line = 59, .column = 85, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 115, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 59, .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 63, .column = 3, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 63, .column = 99, .content = Campo("TIPO_FRETE")},
    {.line = 63, .column = 107, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 63, .column = 133, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 65, .column = 3, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 65, .column = 96, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 65, .column = 127, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 65, .column = 130, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 67, .column = 11, .content = TextoCampo("QUANTIDADE_VOLUMES")},
    {.line = 67, .column = 23, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 67, .column = 125, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 67, .column = 149, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 71, .column = 3, .content = LinhaProdutorDunmere, .condition = TemProdutorDunmere},
    {.line = 85, .column = 40, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
    {.line = 85, .column = 108, .content = ValorTotalRotulado},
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
    .parcela = kParcela,
    .linhaParcelas = 21,
    .parcelas = 4,
    .item = kItem,
    .descricao = {45, 14},
    .corpo = {150, 7},
    .notas = {145, 14},
    .freteCif = true,
    .riscos = kRiscos,
    .totais = kTotais,
    .linhaAdicional = 72,
    .linhaResumo = 72,
    .resumo = kResumo,
    .linhaLegenda = 76,
    .colunasLegenda = {88, 104, 120, 136},
};

} // namespace

void impressao_nota_avulsa_dunmere_continuo(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasContinuas(Owner, Printer, kContinuo);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere_continuo);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere_continuo(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kParcela, kItem, kRiscos, kTotais, kResumo);
}

} // namespace nota_avulsa
