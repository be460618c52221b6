/*
 * Describes one printed form as tables of placements, each a line, a column, a value and its
 * format, and leaves the printing to the shared Viranda routine. Some blocks read the return
 * itself, others one item row, and kOrlanth gathers them with the page size and the item capacity.
 * Both public functions work from that one description, one to list what runs too wide, the other
 * to print. The blocks are constants built from top to bottom when the program loads, so each has
 * to stand above whatever uses it.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Orlanth.h"

#include "platform/rtl/Format.h"
#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Viranda.h"

namespace nota_devolucao {

namespace {

using nota_saida::CampoItem;
using nota_saida::ItemNota;
using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;

// The zeros at the end force a units digit and two decimals, so an amount of zero prints as zero
// with two decimals and not as a blank; the # places stay empty when there is no digit for them.
constexpr const char* kValor = "###,###,##0.00";

// Everything in the default style.
const Block<Devolucao> kCabecalho{"cabeçalho", {
    {.line = 4, .column = 125, .content = "XX"},
    {.line = 4, .column = 155, .content = NumeroImpresso, .format = {Mask("000000")}},
    {.line = 11, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 11, .column = 62, .content = Campo("CODIGO_NATUREZA_OPERACAO")},
    {.line = 15, .column = 2, .content = Campo("RAZAO_SOCIAL_CLIENTE")},
    {.line = 15, .column = 110, .content = [](const Devolucao& d) {
         // A lambda and not Campo, because the document needs two columns of the header row: the
         // kind of person goes along with the number.
         return rtl::Variant(nota_saida::DocumentoCliente(Texto(d.cab, "TIPO_PESSOA"), Texto(d.cab, "CGC_CLIENTE")));
     }},
    {.line = 15, .column = 151, .content = DataCampo("DATA_EMISSAO")},
    {.line = 17, .column = 2, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 17, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 17, .column = 130, .content = Campo("CEP_CLIENTE")},
    {.line = 17, .column = 151, .content = DataCampo("DATA_ENTRADA")},
    {.line = 20, .column = 2, .content = Campo("CIDADE_CLIENTE")},
    {.line = 20, .column = 75, .content = Campo("FONE_CLIENTE")},
    {.line = 20, .column = 103, .content = Campo("UF_CLIENTE")},
    {.line = 20, .column = 115, .content = [](const Devolucao& d) {
         // As with the document above, the registration is worked out from the kind of person and
         // the stored value together, so both columns have to be in the header query.
         return rtl::Variant(nota_saida::InscricaoCliente(Texto(d.cab, "TIPO_PESSOA"),
                                                          Texto(d.cab, "INSCRICAO_ESTADUAL_CLIENTE")));
     }},
}};

// The weight and the quantity in two columns.
const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)}},
    {.line = Base(), .column = 11, .content = CampoItem("DESCRICAO_PRODUTO"), .format = {First(27)}},
    {.line = Base(), .column = 69, .content = CampoItem("PESO"), .format = {Mask("##,###.000"), Complete(12)}},
    {.line = Base(), .column = 87, .content = CampoItem("CLASSIFICACAO_FISCAL"), .format = {First(4)}},
    {.line = Base(), .column = 93, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 100, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(2)}},
    {.line = Base(), .column = 103, .content = CampoItem("QUANTIDADE"), .format = {Mask("##,###.000"), Complete(12)}},
    {.line = Base(), .column = 122, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)}},
    {.line = Base(), .column = 145, .content = CampoItem("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 160, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0")},
     .condition = nota_saida::SemSuframa},
}};

// A row without weight, quantity or rate leaves the middle of the line free, so the description
// may take 50 characters (columns 11 to 60) where a product line gives it 27. The amount stands at
// 145 like the product totals, to stay in their column; a null amount is skipped, which leaves the
// description alone on its line.
const Block<ItemNota> kLinha{"linha de desconto ou suframa", {
    {.line = Base(), .column = 11, .content = CampoItem("DESCRICAO_PRODUTO"), .format = {First(50)}},
    {.line = Base(), .column = 145, .content = CampoItem("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), Complete(10)},
     .condition = [](const ItemNota& i) { return !Nulo(i.q, "VALOR_TOTAL_PRODUTO"); }},
}};

// The gross weight prints just for a customer whose TIPO_PESSOA is "E", the net weight for every
// kind. Their mask has no forced digit before the decimals, so a weight of 0.5 shows as .50, while
// the amounts through kValor keep their leading zero.
const Block<Devolucao> kTotais{"totais, transportador e volumes", {
    {.line = 60, .column = 3, .content = Campo("BASE_ICMS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 60, .column = 40, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 60, .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 63, .column = 3, .content = Campo("FRETE"), .format = {Mask(kValor), Complete(10)}},
    {.line = 63, .column = 40, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 63, .column = 110, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor), Complete(10)}},
    {.line = 63, .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = 67, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 67, .column = 89, .content = Campo("TIPO_FRETE")},
    {.line = 67, .column = 105, .content = Campo("PLACA_VEICULO")},
    {.line = 67, .column = 135, .content = DocumentoTransportadora},
    {.line = 69, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 69, .column = 75, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 69, .column = 124, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 69, .column = 135, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 72, .column = 6, .content = Campo("QUANTIDADE_VOLUMES")},
    {.line = 72, .column = 30, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 72, .column = 90, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), Complete(10)},
     .condition = [](const Devolucao& d) { return Texto(d.cab, "TIPO_PESSOA") == "E"; }},
    {.line = 72, .column = 150, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), Complete(10)}},
}};

// The parentheses matter: with braces the 10 would be taken as a character code and the string
// would hold two characters instead of ten asterisks.
const std::string k10(10, '*'), k20(20, '*');
const Block<Devolucao> kMarcas{"marcas de continuação", {
    {.line = 60, .column = 3, .content = k10}, {.line = 60, .column = 40, .content = k10},
    {.line = 60, .column = 77, .content = k10}, {.line = 60, .column = 115, .content = k10},
    {.line = 60, .column = 145, .content = k10},
    {.line = 63, .column = 3, .content = k10}, {.line = 63, .column = 40, .content = k10},
    {.line = 63, .column = 77, .content = k10}, {.line = 63, .column = 115, .content = k10},
    {.line = 63, .column = 145, .content = k10},
    {.line = 67, .column = 3, .content = k20}, {.line = 67, .column = 89, .content = "**"},
    {.line = 67, .column = 105, .content = k10}, {.line = 67, .column = 124, .content = "**"},
    {.line = 67, .column = 135, .content = k10},
    {.line = 69, .column = 3, .content = k20}, {.line = 69, .column = 75, .content = k20},
    {.line = 69, .column = 124, .content = "**"}, {.line = 69, .column = 135, .content = k10},
    {.line = 72, .column = 3, .content = "**"}, {.line = 72, .column = 30, .content = k10},
    {.line = 72, .column = 45, .content = k10}, {.line = 72, .column = 75, .content = k10},
    {.line = 72, .column = 105, .content = k10}, {.line = 72, .column = 150, .content = k10},
}};

// Of the stub only the number.
const Block<Devolucao> kRodape{"canhoto", {
    {.line = 90, .column = 151, .content = NumeroImpresso, .format = {Mask("000000")}},
}};

const FormularioViranda kOrlanth{
    .nome = "orlanth",
    .dialogo = false,
    .preview = true,
    .linhas = 96,
    .colunas = 175,
    .lpp = printgrid::Oito,
    .fonte = printgrid::S20cpp,
    .cabecalho = kCabecalho,
    .linhaItens = 31,
    .porFolha = 15,
    .produto = kProduto,
    .linha = kLinha,
    .totais = kTotais,
    .marcas = kMarcas,
    .folha = {89, 153},
    .rotuloFolha = false,
    .rodape = kRodape,
    .referencias = 50,
    .fimReferencias = 57,
};

} // namespace

// Needs neither a form nor a grid, since it reads the same kOrlanth that is printed; a placement
// changed there is measured here without further work.
std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_orlanth()
{
    return Excessos(kOrlanth);
}

void impressao_nota_devolucao_orlanth(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    // The grid is dereferenced at once, so the caller must pass a real one; the form is resolved
    // from Owner in the same call.
    ImprimeDevolucoesViranda(FormDevolucao(Owner), *PrintGrid, kOrlanth);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_orlanth);

} // namespace nota_devolucao
