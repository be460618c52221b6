/*
 * Holds positions and settings only: the work of fetching and printing the documents is left to
 * the shared Dunmere routine, which receives them as one constant record. The header, totals and
 * foot are tied to fixed lines of the form, and the item table is reused from row to row through
 * Base(). Positions were set for this form alone, so a change to the Fardel tables does not carry
 * over. The width check is handed tables directly and does not read the record.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Kelbrin.h"

#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/standalone/U_Nota_Avulsa_Dunmere.h"

namespace nota_avulsa {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;

constexpr const char* kValor = "###,###,##0.00";

const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 85, .content = "XX"},
    {.line = 2, .column = 120, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 7, .column = 5, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 7, .column = 47, .content = NaturezaOperacao},
    {.line = 10, .column = 5, .content = Campo("NOME_CLIENTE")},
    {.line = 11, .column = 88, .content = DocumentoDoCliente},
    {.line = 11, .column = 123, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 12, .column = 5, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 13, .column = 81, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 13, .column = 103, .content = Campo("CEP_CLIENTE")},
    {.line = 13, .column = 123, .content = TextoCampo("DATA_SAIDA")},
    {.line = 14, .column = 5, .content = Campo("CIDADE_CLIENTE")},
    {.line = 15, .column = 61, .content = Campo("FONE_CLIENTE")},
    {.line = 15, .column = 81, .content = Campo("UF_CLIENTE")},
    {.line = 15, .column = 123, .content = Campo("HORA_SAIDA")},
    {.line = 15, .column = 92, .content = InscricaoDoCliente},
}};

// The columns from the unit onward are tight. Three characters of unit from column 87 end at 89,
// before the weight at 91; a weight of 6 ends at 96, before the unit price at 100; a price of 12
// ends at 111, before the total at 118. Changing one width calls for checking the next column. The
// description piece from column 16 ends at 65, before the quantity at 72.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 6, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 72, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 83, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 87, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 91, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 100, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(12)}},
    {.line = Base(), .column = 118, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 133, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 16, .content = PedacoDescricao(1, 50)},
}};

// The item area's last line (40) is the totals' first (39), as on the form.
const Block<Documento> kTotais = TotaisDunmere(39, "VALOR_ICMS_SUBSTITUICAO", {
    {
        {.line = 44, .column = 5, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {.line = 45, .column = 89, .content = Campo("TIPO_FRETE")},
        {.line = 45, .column = 91, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
        {.line = 45, .column = 120, .content = Campo("CGC_TRANSPORTADORA")},
        {.line = 46, .column = 5, .content = Campo("ENDERECO_TRANSPORTADORA")},
        {.line = 47, .column = 74, .content = Campo("CIDADE_TRANSPORTADORA")},
        {.line = 47, .column = 102, .content = Campo("UF_TRANSPORTADORA")},
        {.line = 47, .column = 120, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {.line = 48, .column = 11, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 48, .column = 32, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 49, .column = 100, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 49, .column = 120, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
    },
});

// The label counts towards the 52 characters, so a long client name is cut after 43 and the text
// ends at column 87, leaving the labelled total at 90 untouched.
const Block<Documento> kRodape{"rodapé", {
    {.line = 64, .column = 20, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 64, .column = 36, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(52)}},
    {.line = 64, .column = 90,
     .content = ValorTotalRotulado},
    {.line = 64, .column = 118, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
}};

const FormularioDunmere kKelbrin{
    .consulta = {.tag = "/*PRG#7919*/", .horaSaida = true, .empresa = true,
                 .substituicao = "VALOR_ICMS_SUBSTITUICAO"},
    .parcelas = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}},
    .cabecalho = kCabecalho,
    .linhaItens = 20,
    .item = kItem,
    .totais = kTotais,
    .linhaProdutor = 51,
    .linhaResumo = 52,
    .resumo = kResumoDunmere,
    .linhaClassificacoes = 59,
    .rodape = kRodape,
};

} // namespace

void impressao_nota_avulsa_dunmere_kelbrin(QObject* Owner, TPrintGrid* Printer)
{
    // The record is a constant with static lifetime, so it outlives the call and is the same for
    // every print.
    ImprimeNotasDunmere(Owner, Printer, kKelbrin);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere_kelbrin);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere_kelbrin(int colunas)
{
    return nota_saida::Excessos(colunas, kCabecalho, kItem, kTotais, kRodape);
}

} // namespace nota_avulsa
