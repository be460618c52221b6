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

// The last page's producer line and stub.
const Block<Documento> kRodape{"produtor e canhoto", {
    {.line = 71, .column = 3, .content = LinhaProdutorDunmere, .condition = TemProdutorDunmere},
    {.line = 85, .column = 40, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(60)}},
    {.line = 85, .column = 108, .content = ValorTotalRotulado},
}};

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
    return nota_saida::Excessos(colunas, kCabecalho, kParcelaContinua, kItemContinuo, kIpi, kRiscos, kTotaisContinuos,
                                kRodape, kResumo);
}

} // namespace nota_avulsa
