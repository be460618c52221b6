/*
 * Describes the Viranda return form as data: blocks for the header, product rows, other rows,
 * totals, continuation marks and stub, gathered in kViranda. ImprimeDevolucoesViranda prints from
 * that description and Excessos measures it, so the flow of rows and sheets is not decided here.
 * What is decided here is the content that depends on the record: the kind of person shapes the
 * customer's documents and the gross weight, and the unit of measure shapes the product row.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Viranda.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Viranda.h"

namespace nota_devolucao {

namespace {

using nota_saida::CampoItem;
using nota_saida::ItemNota;
using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::Cpi12;
using printgrid::Cpi17;
using printgrid::First;
using printgrid::Mask;

// Shared by the unit prices, row totals and invoice totals, so a change here alters all of them.
// The width each may take is set apart, by its Complete.
constexpr const char* kValor = "###,###,##0.00";

rtl::Variant Documento(const Devolucao& d)
{
    // The kind of person goes along with the number, because the form of the tax number depends on
    // it.
    return rtl::Variant(nota_saida::DocumentoCliente(Texto(d.cab, "TIPO_PESSOA"), Texto(d.cab, "CGC_CLIENTE")));
}

rtl::Variant Inscricao(const Devolucao& d)
{
    // Takes the same TIPO_PESSOA as Documento, so the two fields side by side on the form treat
    // the customer as the same kind of person.
    return rtl::Variant(nota_saida::InscricaoCliente(Texto(d.cab, "TIPO_PESSOA"), Texto(d.cab, "INSCRICAO_ESTADUAL_CLIENTE")));
}

// Serves as the condition for the gross weight in kTotais; for other kinds of person that box
// stays empty.
bool Exterior(const Devolucao& d)
{
    return Texto(d.cab, "TIPO_PESSOA") == "E";
}

// Asked twice for a product row, once for the description and once for the amount. Both must get
// the same answer, or a quantity would be printed twice or not at all.
bool PorQuilo(const ItemNota& i)
{
    return Texto(i.q, "CODIGO_UNIDADE_MEDIDA") == "KG";
}

// Columns are counted at the page's 10 characters to the inch, while several fields print in
// narrower type, so their cuts are larger than the gap they fill. The address's 77 characters at
// 17 to the inch take about 45 columns, which from column 2 ends before the district at 49. A
// change of style therefore needs a new cut.
const Block<Devolucao> kCabecalho{"cabeçalho", {
    {.line = 6, .column = 61, .content = "XX"},
    {.line = 6, .column = 70, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 11, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = Cpi17},
    {.line = 11, .column = 28, .content = Campo("CODIGO_NATUREZA_OPERACAO"), .style = printgrid::Cpi20},
    // At 17 cpi the name's 94 characters take the width of 55 at the page's 10.
    {.line = 14, .column = 2, .content = Campo("RAZAO_SOCIAL_CLIENTE"), .format = {First(94)}, .style = Cpi17,
     .mayOverrun = true},
    {.line = 14, .column = 53, .content = Documento},
    {.line = 14, .column = 73, .content = DataCampo("DATA_EMISSAO")},
    {.line = 16, .column = 2, .content = Campo("ENDERECO_CLIENTE"), .format = {First(77)}, .style = Cpi17},
    {.line = 16, .column = 49, .content = Campo("BAIRRO_CLIENTE"), .format = {First(23)}, .style = Cpi17},
    {.line = 16, .column = 62, .content = Campo("CEP_CLIENTE")},
    {.line = 16, .column = 73, .content = DataCampo("DATA_ENTRADA")},
    {.line = 18, .column = 2, .content = Campo("CIDADE_CLIENTE")},
    {.line = 18, .column = 38, .content = Campo("FONE_CLIENTE"), .style = Cpi17},
    {.line = 18, .column = 49, .content = Campo("UF_CLIENTE")},
    {.line = 18, .column = 53, .content = Inscricao},
}};

// The whole row prints at 12 characters to the inch, so ten columns hold twelve characters. A
// description of 27 takes 22.5 columns and fits between column 8 and the operation code at 31. The
// ICMS rate depends on SemSuframa and is left out when that condition fails.
const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#####"), Complete(5)}, .style = Cpi12},
    {.line = Base(), .column = 8, .content = [](const ItemNota& i) {
         const std::string descricao = Texto(i.q, "DESCRICAO_PRODUTO");
         // For products by the kilogram the name is cut to 20 instead of 27, to make room for the
         // quantity. A quantity of 12 adds " - 012", 26 characters in all.
         return rtl::Variant(PorQuilo(i) ? rtl::Copy(descricao, 1, 20) + " - "
                                                 + rtl::FormatFloat("00#.###", Numero(i.q, "QUANTIDADE"))
                                         : rtl::Copy(descricao, 1, 27));
     }, .style = Cpi12},
    {.line = Base(), .column = 31, .content = CampoItem("CODIGO_NATUREZA_OPERACAO"), .format = {First(25)}, .style = Cpi12},
    {.line = Base(), .column = 36, .content = CampoItem("CLASSIFICACAO_FISCAL"), .format = {First(4)}, .style = Cpi12},
    {.line = Base(), .column = 40, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA"), .style = Cpi12},
    {.line = Base(), .column = 44, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(2)}, .style = Cpi12},
    {.line = Base(), .column = 45, .content = [](const ItemNota& i) {
         // One column serves both amounts: the weight for products by the kilogram, whose quantity
         // already stands in the description, and the quantity for the rest. Its 12 characters
         // fill ten columns, from 45 up to the unit price at 55.
         return Valor(i.q, PorQuilo(i) ? "PESO" : "QUANTIDADE");
     }, .format = {Mask("##,###.000"), Complete(12)}, .style = Cpi12},
    {.line = Base(), .column = 55, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(9)}, .style = Cpi12},
    {.line = Base(), .column = 65, .content = CampoItem("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), Complete(10)},
     .style = Cpi12},
    {.line = Base(), .column = 76, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0")}, .style = Cpi12,
     .condition = nota_saida::SemSuframa},
}};

// These rows have no product columns, so the text may run to 50 characters, about 42 columns from
// column 8, and still end before the amount at 65. The amount is tested for null and not for zero:
// a text without a value leaves the column empty, while a zero is printed.
const Block<ItemNota> kLinha{"linha de desconto ou suframa", {
    {.line = Base(), .column = 8, .content = CampoItem("DESCRICAO_PRODUTO"), .format = {First(50)}, .style = Cpi12},
    {.line = Base(), .column = 65, .content = CampoItem("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), Complete(10)},
     .style = Cpi12, .condition = [](const ItemNota& i) { return !Nulo(i.q, "VALOR_TOTAL_PRODUTO"); }},
}};

const Block<Devolucao> kTotais{"totais, transportador e volumes", {
    {.line = 47, .column = 3, .content = Campo("BASE_ICMS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 47, .column = 20, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 47, .column = 70, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 49, .column = 3, .content = Campo("FRETE"), .format = {Mask(kValor), Complete(10)}},
    {.line = 49, .column = 36, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor), Complete(10)}},
    {.line = 49, .column = 50, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor), Complete(10)}},
    {.line = 49, .column = 70, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor), Complete(10)}},
    {.line = 52, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 52, .column = 50, .content = Campo("TIPO_FRETE")},
    {.line = 52, .column = 53, .content = Campo("PLACA_VEICULO"), .style = Cpi12},
    {.line = 52, .column = 65, .content = DocumentoTransportadora},
    {.line = 54, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 54, .column = 44, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 54, .column = 63, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 54, .column = 66, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 56, .column = 6, .content = Campo("QUANTIDADE_VOLUMES")},
    {.line = 56, .column = 19, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 56, .column = 56, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), Complete(10)},
     .condition = Exterior},
    {.line = 56, .column = 70, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), Complete(10)}},
}};

// Objects of one file are built in the order they are defined. These strings must stay above
// kMarcas, and the blocks above kViranda, or the later ones would be built from objects not yet
// constructed.
const std::string k10(10, '*'), k20(20, '*');
const Block<Devolucao> kMarcas{"marcas de continuação", {
    {.line = 37, .column = 8, .content = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
    {.line = 47, .column = 2, .content = k10}, {.line = 47, .column = 20, .content = k10},
    {.line = 47, .column = 36, .content = k10}, {.line = 47, .column = 50, .content = k10},
    {.line = 47, .column = 67, .content = k10},
    {.line = 49, .column = 2, .content = k10}, {.line = 49, .column = 20, .content = k10},
    {.line = 49, .column = 36, .content = k10}, {.line = 49, .column = 50, .content = k10},
    {.line = 49, .column = 67, .content = k10},
    {.line = 52, .column = 2, .content = k20}, {.line = 52, .column = 53, .content = k10},
    {.line = 52, .column = 63, .content = "**"}, {.line = 52, .column = 67, .content = k10},
    {.line = 54, .column = 2, .content = k20}, {.line = 54, .column = 44, .content = k20},
    {.line = 54, .column = 63, .content = "**"}, {.line = 54, .column = 67, .content = k10},
    {.line = 56, .column = 2, .content = "**"}, {.line = 56, .column = 15, .content = k10},
    {.line = 56, .column = 33, .content = k10}, {.line = 56, .column = 44, .content = k10},
    {.line = 56, .column = 57, .content = k10}, {.line = 56, .column = 71, .content = k10},
}};

// The receipt stub, on every sheet.
const Block<Devolucao> kRodape{"canhoto", {
    {.line = 69, .column = 24, .content = Campo("RAZAO_SOCIAL_CLIENTE"), .format = {First(60)}, .style = Cpi17},
    {.line = 69, .column = 57, .content = Campo("VALOR_TOTAL"), .format = {Mask("#0.00"), Complete(10)}},
    {.line = 69, .column = 71, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

// A sheet that opens with the brought-forward line holds one row less: its
// carried total would fall on line 37 with the authorisation text.
const FormularioViranda kViranda{
    .nome = "viranda",
    .dialogo = true,
    .linhas = 72,
    .colunas = 83,
    .lpp = printgrid::Seis,
    .fonte = printgrid::S10cpp,
    .cabecalho = kCabecalho,
    .linhaItens = 24,
    .porFolha = 11,
    .menosComTransporte = 1,
    .produto = kProduto,
    .linha = kLinha,
    .totais = kTotais,
    .marcas = kMarcas,
    .folha = {65, 13},
    .rotuloFolha = true,
    .rodape = kRodape,
    .referencias = 59,
    .fimReferencias = 63,
    .observacoesIcms = true,
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_viranda()
{
    // No width is passed in, since the form carries its own of 83 columns.
    return Excessos(kViranda);
}

void impressao_nota_devolucao_viranda(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    // The description measured above is the one printed, so the check cannot drift from the print.
    ImprimeDevolucoesViranda(FormDevolucao(Owner), *PrintGrid, kViranda);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_viranda);

} // namespace nota_devolucao
