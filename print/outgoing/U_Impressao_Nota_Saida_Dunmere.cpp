/*
 * Describes an invoice page of 86 lines as tables of cells, where a cell gives a position, a
 * source of text and, if needed, a format and a condition. FormularioDunmere gathers the tables
 * and the loose positions into one record, which ImprimeFormularioPagina reads to print the
 * invoices. Before that, the entry looks up the company of the invoice pointed at and lets
 * EntregaPorEmpresa pass the job to another layout. That hand-over does not return, so the Dunmere
 * record is reached just for companies other than 4 and 5.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/QuadrosNota.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Fardel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Kelbrin.h"

namespace nota_saida {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

namespace {

constexpr const char* kValor = "###,###,##0.00";

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 6, .column = 98, .content = "XX"},
    {.line = 4, .column = 98, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 12, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 12, .column = 51, .content = NaturezaOperacao},
    {.line = 16, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 16, .column = 96, .content = DocumentoDaNota},
    {.line = 16, .column = 140, .content = DataCampo("DATA_EMISSAO")},
    {.line = 19, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 19, .column = 83, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 19, .column = 112, .content = Campo("CEP_CLIENTE")},
    {.line = 19, .column = 140, .content = DataCampo("DATA_SAIDA")},
    {.line = 21, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 21, .column = 61, .content = Campo("FONE_CLIENTE")},
    {.line = 21, .column = 89, .content = Campo("UF_CLIENTE")},
    {.line = 21, .column = 96, .content = InscricaoDaNota},
    {.line = 21, .column = 140, .content = Campo("HORA_SAIDA")},
}};

// Base() stands for the row given at print time, so one table serves all product rows. The
// description is cut to 40 characters, columns 11 to 50, which keeps it clear of the quantity at
// 60. The weight column has a single cell because PesoOuQuantidade makes the choice itself.
const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 11, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 60, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = QuantidadeInformada},
    {.line = Base(), .column = 69, .content = CampoItem("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 76, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 84, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 97, .content = PesoOuQuantidade, .format = {Complete(7)}},
    {.line = Base(), .column = 113, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 135, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 149, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
     .condition = SemSuframa},
}};

// Such a row prints no quantity, so its description may take 50 characters, columns 11 to 60, and
// run into the column where a product row starts its quantity.
const Block<ItemNota> kTexto{"linha de desconto ou lacre", {
    {.line = Base(), .column = 11, .content = CampoItem("DESCRICAO"), .format = {First(50)}},
    {.line = Base(), .column = 135, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = TotalPositivo},
}};

// Holds the amount alone, under the item totals at column 135; the words of the observation are
// not part of this table.
const Block<ItemNota> kObservacao{"linha de observação", {
    {.line = Base(), .column = 135, .content = CampoItem("DESCONTO_SUFRAMA"), .format = {Mask(kValor), Complete(10)},
     .condition = DescontoSuframa},
}};

// Joins the tax and carrier boxes, built from the position sets kImpostoDunmere and
// kTransportadorDunmere, with the volume and order cells written out here. A tax or carrier box is
// therefore moved in its position set, a volume or order cell in this list.
const Block<Nota> kTotais = printgrid::Compose<Nota>("totais e transportador", {
    QuadroImposto<Nota>(kImpostoDunmere, Campo, {.frete = Frete, .baseSubstituicao = Campo("BASE_ICMS_SUBSTITUICAO"),
                                                 .impostoSubstituicao = Campo("IMPOSTO_ICMS_SUBSTITUICAO")}),
    QuadroTransportador<Nota>(kTransportadorDunmere, Campo),
    {
        {.line = 68, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
        {.line = 68, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
        {.line = 68, .column = 51, .content = Campo("MARCA")},
        {.line = 68, .column = 120, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
        {.line = 68, .column = 146, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
        {.line = 70, .column = 23, .content = PedidoDaNota},
    },
});

// The widths keep the columns apart: the operation code fills 81 to 87, the base 90 to 101, the
// text 103 to 124 and the tax 128 to 139. Widening a pad means checking the next column.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 81, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 90, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 103, .content = CampoLinha("OBSERVACAO"), .format = {printgrid::PadRight(22)}},
    {.line = Base(), .column = 128, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 145, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

const Block<Nota> kCanhoto{"canhoto", {
    {.line = 86, .column = 36, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(60)}},
    {.line = 86, .column = 104, .content = [](const Nota& n) {
         // The amount is formatted here because the cell's content is already label and number in
         // one text, to which a numeric mask in .format could not be applied.
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
}};

} // namespace

const FormularioPagina& FormularioDunmere()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    // The record stores addresses of the tables above, which have static lifetime too.
    static const FormularioPagina f{
        .nome = "dunmere",
        .tag = "/*PRG#7780*/",
        .marcaNumeracao = false,
        .geometria = {86, 160, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &kCabecalho,
        .extenso = true,
        .titulo = &kTituloPagina,
        .vagas = {{0, 101, 123, 145}, {1, 101, 123, 145}, {2, 101, 123, 145}, {3, 101, 123, 145}, {4, 101, 123, 145}},
        .linhaItens = 32,
        .produto = &kProduto,
        .texto = &kTexto,
        .observacao = &kObservacao,
        .colunaTexto = 11,
        .pedacoObservacao = 143,
        .totais = &kTotais,
        .produtor = {71, 2},
        .produtorFatiado = false,
        .suframa = {73, 2},
        .resumo = &kResumo,
        .linhaResumo = 72,
        .pauta = {73, 77, 73, 2, 11, 24},
        .linhaClassificacao = 77,
        .colunasClassificacao = {84, 100, 116, 132},
        .motorista = {78, 2},
        .corteMotorista = 80,
        .canhoto = &kCanhoto,
    };
    return f;
}

void EntregaPorEmpresa(TF_Nota_Faturada*& Form, double empresa)
{
    if (empresa == 4) {
        impressao_nota_saida_dunmere_fardel(Form);
        // Without the abort, control would go back to the caller, which would print the same
        // invoices a second time on its own form.
        rtl::Abort();
    }
    if (empresa == 5) {
        impressao_nota_saida_dunmere_kelbrin(Form);
        rtl::Abort();
    }
}

void impressao_nota_saida_dunmere(TF_Nota_Faturada*& Form)
{
    // Has to come before any printing, since it decides the layout for the whole run from one
    // invoice, the one pointed at, and not invoice by invoice.
    EntregaPorEmpresa(Form, EmpresaNotaApontada(*Form, "/*PRG#6197*/"));
    ImprimeFormularioPagina(*Form, FormularioDunmere());
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_dunmere);

} // namespace nota_saida
