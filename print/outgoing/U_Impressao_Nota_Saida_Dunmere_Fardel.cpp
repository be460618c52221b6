/*
 * Describes one printed invoice page as data: blocks of fields, each field with a line, a column,
 * a content source and its formatting. FormularioFardel gathers the blocks, the title slots and
 * the single line numbers into one description, and the entry function passes it with the invoice
 * form to ImprimeFormularioPagina. Header, totals and stub stand on fixed lines, while the two
 * item blocks use Base() and get their line at print time. Moving a fixed block therefore means
 * checking its neighbours and the line numbers in FormularioFardel.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Fardel.h"

#include "platform/rtl/Format.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

// Shared by the field masks and the FormatFloat call in the stub. Each 0 forces a digit and each #
// is optional, so a zero amount still prints a units digit and two decimals.
constexpr const char* kValor = "###,###,##0.00";

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 87, .content = "XX"},
    {.line = 3, .column = 120, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 8, .column = 5, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 8, .column = 48, .content = NaturezaOperacao},
    {.line = 11, .column = 5, .content = Campo("NOME_CLIENTE")},
    {.line = 11, .column = 92, .content = DocumentoDaNota},
    {.line = 11, .column = 123, .content = DataCampo("DATA_EMISSAO")},
    {.line = 13, .column = 5, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 13, .column = 81, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 13, .column = 104, .content = Campo("CEP_CLIENTE")},
    {.line = 13, .column = 123, .content = DataCampo("DATA_SAIDA")},
    {.line = 15, .column = 5, .content = Campo("CIDADE_CLIENTE")},
    {.line = 15, .column = 61, .content = Campo("FONE_CLIENTE")},
    {.line = 15, .column = 83, .content = Campo("UF_CLIENTE")},
    {.line = 15, .column = 92, .content = InscricaoDaNota},
    {.line = 15, .column = 123, .content = Campo("HORA_SAIDA")},
}};

// DESCRICAO cut to 40 characters from column 16 ends at column 55, before QUANTIDADE at 68. The
// unit cut to 3 ends at 84, before the weight or quantity at 91.
const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 6, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 16, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 68, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = QuantidadeInformada},
    {.line = Base(), .column = 78, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 82, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 91, .content = PesoOuQuantidade, .format = {Complete(7)}},
    {.line = Base(), .column = 104, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 122, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 134, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
     .condition = SemSuframa},
}};

// QuadroImposto reads these while kTotais is composed. The Kelbrin form uses the same five
// columns, with 39 and 41 in front.
const PosicoesImposto kImposto{43, 45, {21, 46, 75, 101, 126}};
// Filled by position, so the order must be kept. Columns 5, 89, 92, 120, 74 and 102 are those the
// Kelbrin form gives to carrier name, freight type, plate, tax number, city and state.
const PosicoesTransportador kTransportador{48, 50, 5, 89, 92, 120, 74, 102};

// The substitution boxes of this form always show zero.
const Block<Nota> kTotais = printgrid::Compose<Nota>("totais e transportador", {
    QuadroImposto<Nota>(kImposto, Campo, {.frete = Frete}),
    QuadroTransportador<Nota>(kTransportador, Campo),
    {
        {.line = 52, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
        {.line = 52, .column = 32, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 52, .column = 52, .content = Campo("MARCA")},
        {.line = 52, .column = 100, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 52, .column = 120, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
        {.line = 54, .column = 30, .content = PedidoDaNota},
    },
});

// The label is joined to the name before the cut to 52, so "Cliente: " uses 9 characters and
// leaves 43 for the name. The text then ends at column 87, before the total at 90.
const Block<Nota> kCanhoto{"canhoto", {
    {.line = 66, .column = 20, .content = DataCampo("DATA_EMISSAO")},
    {.line = 66, .column = 36, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(52)}},
    {.line = 66, .column = 90, .content = [](const Nota& n) {
         // Label and amount form one text, so the amount is formatted here instead of by a Mask on
         // the field.
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
    {.line = 66, .column = 118, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

const Block<Nota> kSegundaVia{"segunda via", {
    {.line = 70, .column = 11, .content = Campo("NOME_CLIENTE"), .format = {First(52)}},
    {.line = 70, .column = 75, .content = [](const Nota& n) {
         // The number comes from the form object, not from the query, and is padded with zeros by
         // hand: romaneio 15 and number 123 give 15/000123.
         return rtl::Variant(Texto(n.cab, "SEQUENCIAL_ROMANEIO") + "/" + rtl::FormatFloat("000000", n.form.NumeroNotaImpressa));
     }, .format = {First(52)}},
    {.line = 70, .column = 114, .content = DataCampo("DATA_EMISSAO")},
}};

// PESO_LIQUIDO starts at 101 and VALOR_UNITARIO at 108, so the weight has seven columns and no gap
// after it.
const Block<ItemNota> kProdutoSegundaVia{"produto da segunda via", {
    {.line = Base(), .column = 9, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 17, .content = CampoItem("DESCRICAO"), .format = {First(70)}},
    {.line = Base(), .column = 101, .content = CampoItem("PESO_LIQUIDO"), .format = {Mask("#####.00"), Complete(7)}},
    {.line = Base(), .column = 108, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 122, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
}};

} // namespace

const FormularioPagina& FormularioFardel()
{
    // Two titles a line, left then right; the fifth on the right of line 19.
    static const FormularioPagina f{
        .nome = "fardel",
        .tag = "/*PRG#7889*/",
        .marcaNumeracao = false,
        .geometria = {96, 150, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &kCabecalho,
        .extenso = false,
        .titulo = &kTituloPagina,
        .vagas = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}},
        .linhaItens = 21,
        .produto = &kProduto,
        .texto = &kTextoFardelKelbrin,
        .observacao = &kObservacaoFardelKelbrin,
        .colunaTexto = 16,
        .pedacoObservacao = 122,
        .totais = &kTotais,
        .produtor = {55, 5},
        .produtorFatiado = true,
        .suframa = {55, 5},
        .resumo = &kResumoFardelKelbrin,
        .linhaResumo = 55,
        .pauta = {57, 61, 57, 5, 14, 27},
        .linhaClassificacao = 62,
        .colunasClassificacao = {54, 70, 86, 102},
        .motorista = {63, 5},
        .corteMotorista = 100,
        .canhoto = &kCanhoto,
        .segundaVia = &kSegundaVia,
        .produtoSegundaVia = &kProdutoSegundaVia,
        .linhaSegundaVia = 72,
    };
    return f;
}

void impressao_nota_saida_dunmere_fardel(TF_Nota_Faturada*& Form)
{
    // Form must already point to a live object, because it is dereferenced here without a test.
    ImprimeFormularioPagina(*Form, FormularioFardel());
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_dunmere_fardel);

} // namespace nota_saida
