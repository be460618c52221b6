/*
 * Describes one printed form as tables of cells and hands them to the shared Dunmere printing
 * routine. Cells of a Documento table stand at fixed lines, while cells of a Linha table take
 * their line from Base(), so one row table serves every item. A single constant record gathers the
 * tables with the lines where the movable sections start. The width check is given the same
 * tables, so a cell moved here changes the print and the check together.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"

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

// The description is cut to 40 characters because the operation code shares its line: from column
// 5 it can reach column 44, and the code starts at 48. The client's name and address have no such
// cut, so only the distance to the next cell on the line keeps them apart.
const Block<Documento> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 87, .content = "XX"},
    {.line = 3, .column = 120, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 8, .column = 5, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 8, .column = 48, .content = NaturezaOperacao},
    {.line = 11, .column = 5, .content = Campo("NOME_CLIENTE")},
    {.line = 11, .column = 92, .content = DocumentoDoCliente},
    {.line = 11, .column = 123, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 13, .column = 5, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 13, .column = 81, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 13, .column = 104, .content = Campo("CEP_CLIENTE")},
    {.line = 13, .column = 123, .content = TextoCampo("DATA_SAIDA")},
    {.line = 15, .column = 5, .content = Campo("CIDADE_CLIENTE")},
    {.line = 15, .column = 61, .content = Campo("FONE_CLIENTE")},
    {.line = 15, .column = 83, .content = Campo("UF_CLIENTE")},
    {.line = 15, .column = 123, .content = Campo("HORA_SAIDA")},
    {.line = 15, .column = 92, .content = InscricaoDoCliente},
}};

// All cells share Base(), so the row stays on one line wherever it is printed. A 50-character
// description piece from column 16 ends at column 65, clear of the quantity at 68; widening it
// means moving the quantity as well.
const Block<Linha> kItem{"linha de item", {
    {.line = Base(), .column = 6, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 68, .content = CampoLinha("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)}},
    {.line = Base(), .column = 78, .content = CampoLinha("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 82, .content = CampoLinha("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 91, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 104, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(12)}},
    {.line = Base(), .column = 122, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 134, .content = CampoLinha("ICMS"), .format = {Mask("#0.0")}},
    {.line = Base(), .column = 16, .content = PedacoDescricao(1, 50)},
}};

// The column name given here must match .substituicao in kFardel's query settings, since both have
// to speak of the same substitution tax value. Campo is passed to QuadroTransportador as the
// reader of its fields.
const Block<Documento> kTotais = TotaisDunmere(43, "IMPOSTO_ICMS_SUBSTITUICAO", {
    nota_saida::QuadroTransportador<Documento>({48, 50, 5, 89, 92, 120, 74, 102, printgrid::Cpi12}, Campo),
    {
        {.line = 52, .column = 11, .content = TextoCampo("QUANTIDADE_VOLUMES")},
        {.line = 52, .column = 32, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 52, .column = 100, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 52, .column = 120, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
    },
});

const Block<Documento> kRodape{"rodapé", {
    {.line = 66, .column = 20, .content = TextoCampo("DATA_EMISSAO")},
    {.line = 66, .column = 36, .content = Rotulo("Cliente: ", "NOME_CLIENTE"), .format = {First(52)}},
    {.line = 66, .column = 90,
     .content = ValorTotalRotulado},
    {.line = 66, .column = 118, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Cpi12},
    {.line = 70, .column = 11, .content = Campo("NOME_CLIENTE"), .format = {First(52)}},
    {.line = 70, .column = 75, .content = NumeroImpresso, .format = {Mask("000000")}},
    {.line = 70, .column = 114, .content = TextoCampo("DATA_EMISSAO")},
}};

const Block<Linha> kSegundaLista{"lista de itens do rodapé", {
    {.line = Base(), .column = 9, .content = CampoLinha("CODIGO_PRODUTO"), .format = {Complete(7)}},
    {.line = Base(), .column = 17, .content = PedacoDescricao(1, 50)},
    {.line = Base(), .column = 101, .content = CampoLinha("PESO"), .format = {Mask("#####.00"), Complete(6)}},
    {.line = Base(), .column = 108, .content = CampoLinha("VALOR_UNITARIO"),
     .format = {Mask("###,###,##0.0000"), Complete(12)}},
    {.line = Base(), .column = 122, .content = CampoLinha("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
}};

const FormularioDunmere kFardel{
    .consulta = {.tag = "", .horaSaida = true, .empresa = true, .substituicao = "IMPOSTO_ICMS_SUBSTITUICAO"},
    .parcelas = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}},
    .cabecalho = kCabecalho,
    .linhaItens = 21,
    .item = kItem,
    .totais = kTotais,
    .linhaProdutor = 55,
    .linhaResumo = 55,
    .resumo = kResumoDunmere,
    .linhaClassificacoes = 62,
    .rodape = kRodape,
    .segundaLista = &kSegundaLista,
};

} // namespace

void impressao_nota_avulsa_dunmere_fardel(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasDunmere(Owner, Printer, kFardel);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_dunmere_fardel);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_dunmere_fardel(int colunas)
{
    // A table added to kFardel has to be added here too, or its width goes unmeasured. The
    // installment slots are plain numbers, not a table, and are not passed.
    return nota_saida::Excessos(colunas, kCabecalho, kItem, kTotais, kResumoDunmere, kRodape, kSegundaLista);
}

} // namespace nota_avulsa
