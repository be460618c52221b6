/*
 * Lays out an invoice on a continuous form and starts its printing. The blocks give fields and
 * asterisk fillers their positions, and FormularioVornhem joins them to the shared item, text and
 * title blocks and to the line numbers between them. The entry function first looks up the
 * invoice's company and passes it to EntregaPorEmpresa, then calls ImprimeFormularioContinuo with
 * this description. Several blocks aim at the same lines, so kTotais, kAnulacao, kResumo and
 * kRodape have to be changed with each other in view.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Vornhem.h"

#include "platform/rtl/Format.h"
#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

// Serves the masks in kTotais and the FormatFloat call in kRodape. The summary rows use a shorter
// mask of their own.
constexpr const char* kValor = "###,###,##0.00";

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 2, .column = 102, .content = "XX"},
    {.line = 3, .column = 145, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 83, .column = 145, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 9, .column = 3, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 9, .column = 55, .content = NaturezaOperacao},
    {.line = 12, .column = 3, .content = Campo("NOME_CLIENTE")},
    {.line = 12, .column = 104, .content = DocumentoDaNota},
    {.line = 12, .column = 150, .content = DataCampo("DATA_EMISSAO")},
    {.line = 14, .column = 3, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 14, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 14, .column = 119, .content = Campo("CEP_CLIENTE")},
    {.line = 14, .column = 150, .content = DataCampo("DATA_SAIDA")},
    {.line = 16, .column = 3, .content = Campo("CIDADE_CLIENTE")},
    {.line = 16, .column = 64, .content = Campo("FONE_CLIENTE")},
    {.line = 16, .column = 93, .content = Campo("UF_CLIENTE")},
    {.line = 16, .column = 103, .content = InscricaoDaNota},
    {.line = 16, .column = 150, .content = Campo("HORA_SAIDA")},
}};

const Block<Nota> kAnulacao{"caixas anuladas", {
    {.line = 52, .column = 19, .content = "********"},
    {.line = 52, .column = 50, .content = "********"},
    {.line = 52, .column = 85, .content = "********"},
    {.line = 52, .column = 115, .content = "********"},
    {.line = 52, .column = 145, .content = "********"},
    {.line = 54, .column = 19, .content = "********"},
    {.line = 54, .column = 50, .content = "********"},
    {.line = 54, .column = 85, .content = "********"},
    {.line = 54, .column = 115, .content = "********"},
    {.line = 54, .column = 145, .content = "********"},
    {.line = 58, .column = 2, .content = "********"},
    {.line = 58, .column = 99, .content = "*"},
    {.line = 58, .column = 107, .content = "********"},
    {.line = 58, .column = 133, .content = "********"},
    {.line = 60, .column = 3, .content = "********"},
    {.line = 60, .column = 96, .content = "********"},
    {.line = 60, .column = 126, .content = "**"},
    {.line = 60, .column = 133, .content = "********"},
    {.line = 62, .column = 5, .content = "********"},
    {.line = 62, .column = 23, .content = "********"},
    {.line = 62, .column = 125, .content = "********"},
    {.line = 62, .column = 149, .content = "********"},
}};

const Block<Nota> kTotais{"totais e transportador", {
    {.line = 52, .column = 19, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 52, .column = 50, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 52, .column = 85, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 52, .column = 115, .content = Campo("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 52, .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 54, .column = 19, .content = Frete},
    {.line = 54, .column = 50, .content = "0,00"},
    {.line = 54, .column = 85, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 54, .column = 115, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 54, .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 58, .column = 3, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 58, .column = 99, .content = Campo("TIPO_FRETE")},
    {.line = 58, .column = 107, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 58, .column = 133, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 60, .column = 3, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 60, .column = 96, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 60, .column = 126, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 60, .column = 133, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 62, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
    {.line = 62, .column = 23, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 62, .column = 55, .content = Campo("MARCA")},
    {.line = 62, .column = 125, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 62, .column = 149, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 65, .column = 3, .content = PedidoDaNota},
}};

// One row of the summary, on the line given at print time. The mask of BASE_CALCULO yields 12
// characters for 9,999,999.99, exactly the PadLeft width, so values up to that size keep their
// right edge at column 23.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 3, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 12, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 26, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 46, .content = CampoLinha("IMPOSTO_DEBITADO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 65, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

// The last page also carries the plain invoice number among the totals.
const Block<Nota> kRodape{"rodapé", {
    {.line = 84, .column = 40, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(60)}},
    {.line = 84, .column = 108, .content = [](const Nota& n) {
         // Formatted here because the label makes the content a text. Column 108 is clear of the
         // customer's text, which starts at 40 and is cut to 60 characters, label included, so it
         // ends at 99.
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
    {.line = 69, .column = 108, .content = NumeroImpresso, .format = {Mask("000000")}},
}};

} // namespace

const FormularioContinuo& FormularioVornhem()
{
    // As the Tessaly form, the fiscal price block has no room on this one.
    static const FormularioContinuo f{
        .nome = "vornhem",
        .tag = "/*PRG#6197*/",
        .geometria = {88, 165, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &kCabecalho,
        .linhaItens = 26,
        .limite = 25,
        .linhaExtenso = 19,
        .titulo = &kTituloContinuo,
        .vagas = {{19, 107, 130, 149}, {20, 107, 130, 149}, {21, 107, 130, 149}, {22, 107, 130, 149},
                  {23, 107, 130, 149}, {24, 107, 130, 149}},
        .produto = &kProdutoContinuo,
        .texto = &kTextoContinuo,
        .observacao = &kObservacaoContinuo,
        .colunaObservacao = 11,
        .colunaLinhasObservacao = 14,
        .frete = LinhaFrete::Cif,
        .anulacao = &kAnulacao,
        .totais = &kTotais,
        .produtor = {66, 3},
        .conheceOmberly = true,
        .suframa = {67, 3},
        .resumo = &kResumo,
        .linhaResumo = 69,
        .pauta = std::nullopt,
        .linhaClassificacao = 70,
        .colunasClassificacao = {3},
        .motorista = {75, 2},
        .rodape = &kRodape,
    };
    // Returned by reference to the static object, so repeated calls give the same description.
    return f;
}

void impressao_nota_saida_dunmere_vornhem(TF_Nota_Faturada*& Form)
{
    // Runs before anything of this form is printed, because the company decides about handing the
    // run over. The tag repeats the one in FormularioVornhem, so keep the two equal. Form goes in
    // as the pointer itself, while the lookup gets the object.
    EntregaPorEmpresa(Form, EmpresaNotaApontada(*Form, "/*PRG#6197*/"));
    // The empty braces pass a default value as the third argument; this layout has nothing of its
    // own to add there.
    ImprimeFormularioContinuo(*Form, FormularioVornhem(), {});
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_dunmere_vornhem);

} // namespace nota_saida
