/*
 * Holds the field positions of a single-page invoice form and hands them to the shared page
 * printer. FormularioKelbrin ties the header, item, totals and stub blocks to the title slots and
 * line numbers, and the entry function passes that description with the invoice form to
 * ImprimeFormularioPagina. The carrier fields are placed one by one instead of through
 * QuadroTransportador, as their lines are staggered. Nothing here depends on a previous run: the
 * description is constant and the invoice data arrives through the form.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Kelbrin.h"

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

// Used both as a field mask and directly in FormatFloat, so the unit price, item total and stub
// total change format together.
constexpr const char* kValor = "###,###,##0.00";

// Left and right halves do not share lines throughout: the customer's name is on 10 but the
// document on 11, the address on 12 but the district on 13, the city on 14 but the phone on 15.
// Keep these offsets when moving a row.
const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 85, .content = "XX"},
    {.line = 2, .column = 120, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 7, .column = 5, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}},
    {.line = 7, .column = 47, .content = NaturezaOperacao},
    {.line = 10, .column = 5, .content = Campo("NOME_CLIENTE")},
    {.line = 11, .column = 88, .content = DocumentoDaNota},
    {.line = 11, .column = 123, .content = DataCampo("DATA_EMISSAO")},
    {.line = 12, .column = 5, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 13, .column = 81, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 13, .column = 103, .content = Campo("CEP_CLIENTE")},
    {.line = 13, .column = 123, .content = DataCampo("DATA_SAIDA")},
    {.line = 14, .column = 5, .content = Campo("CIDADE_CLIENTE")},
    {.line = 15, .column = 61, .content = Campo("FONE_CLIENTE")},
    {.line = 15, .column = 81, .content = Campo("UF_CLIENTE")},
    {.line = 15, .column = 92, .content = InscricaoDaNota},
    {.line = 15, .column = 123, .content = Campo("HORA_SAIDA")},
}};

// Base() takes the line given at print time, so one block serves successive items. The unit cut to
// 3 characters fills columns 87 to 89, which leaves column 90 free before the weight or quantity
// at 91.
const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 6, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 16, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 72, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = QuantidadeInformada},
    {.line = Base(), .column = 83, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 87, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 91, .content = PesoOuQuantidade, .format = {Complete(7)}},
    {.line = Base(), .column = 100, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 118, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 133, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
     .condition = SemSuframa},
}};

// Must stay above kTotais, which passes it to QuadroImposto while it is being composed. Both
// leading numbers are four lower than on the Fardel form; the columns are equal.
const PosicoesImposto kImposto{39, 41, {21, 46, 75, 101, 126}};

// The substitution boxes of this form always show zero.
const Block<Nota> kTotais = printgrid::Compose<Nota>("totais e transportador", {
    QuadroImposto<Nota>(kImposto, Campo, {.frete = Frete}),
    {
        {.line = 45, .column = 5, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {.line = 45, .column = 89, .content = Campo("TIPO_FRETE")},
        {.line = 45, .column = 92, .content = Campo("PLACA_VEICULO")},
        {.line = 45, .column = 120, .content = Campo("CGC_TRANSPORTADORA")},
        {.line = 46, .column = 5, .content = Campo("ENDERECO_TRANSPORTADORA")},
        {.line = 47, .column = 74, .content = Campo("CIDADE_TRANSPORTADORA")},
        {.line = 47, .column = 102, .content = Campo("UF_TRANSPORTADORA")},
        {.line = 47, .column = 120, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
        {.line = 48, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
        {.line = 48, .column = 32, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 48, .column = 52, .content = Campo("MARCA")},
        {.line = 49, .column = 100, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 49, .column = 120, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
        {.line = 50, .column = 30, .content = PedidoDaNota},
    },
});

// The cut to 52 counts the label too: 9 characters for "Cliente: " and 43 for the name. From
// column 36 the text ends at 87, two columns clear of the total at 90.
const Block<Nota> kCanhoto{"canhoto", {
    {.line = 64, .column = 20, .content = DataCampo("DATA_EMISSAO")},
    {.line = 64, .column = 36, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(52)}},
    {.line = 64, .column = 90, .content = [](const Nota& n) {
         // The amount has to be turned into text before it is joined to its label; a Mask in the
         // field's format would meet the whole sentence, not a number.
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
    {.line = 64, .column = 118, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
}};

} // namespace

const FormularioPagina& FormularioKelbrin()
{
    // Two titles a line, left then right, four at most.
    static const FormularioPagina f{
        .nome = "kelbrin",
        .tag = "/*PRG#7926*/",
        .marcaNumeracao = true,
        .geometria = {96, 150, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &kCabecalho,
        .extenso = false,
        .titulo = &kTituloPagina,
        .vagas = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}},
        .linhaItens = 20,
        .produto = &kProduto,
        .texto = &kTextoFardelKelbrin,
        .observacao = &kObservacaoFardelKelbrin,
        .colunaTexto = 16,
        .pedacoObservacao = 122,
        .totais = &kTotais,
        .produtor = {51, 5},
        .produtorFatiado = true,
        .suframa = {55, 5},
        .resumo = &kResumoFardelKelbrin,
        .linhaResumo = 51,
        .pauta = {60, 61, 57, 5, 14, 27},
        .linhaClassificacao = 59,
        .colunasClassificacao = {54, 70, 86, 102},
        .motorista = {61, 5},
        .corteMotorista = 100,
        .canhoto = &kCanhoto,
    };
    // A reference to a function static, valid after the call returns; callers need not copy it.
    return f;
}

void impressao_nota_saida_dunmere_kelbrin(TF_Nota_Faturada*& Form)
{
    // The pointer is dereferenced at once, so the caller must supply an existing form.
    ImprimeFormularioPagina(*Form, FormularioKelbrin());
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_dunmere_kelbrin);

} // namespace nota_saida
