/*
 * Describes the Tessaly invoice form as data and leaves the printing to the shared continuous-form
 * flow. The block tables give position, source field and format for each part of the page, and
 * FormularioTessaly gathers their addresses with the start lines and title slots in one
 * FormularioContinuo. The entry function first calls EntregaPorEmpresa with the company of the
 * invoice the form points at, then passes the description to ImprimeFormularioContinuo. A change
 * of the paper form is thus mostly a change of numbers here, where positions in different tables
 * have to agree with each other.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Tessaly.h"

#include "platform/rtl/Format.h"
#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kValor = "###,###,##0.00";

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 104, .content = "XX"},
    {.line = 1, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 81, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 9, .column = 2, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi20},
    {.line = 9, .column = 48, .content = NaturezaOperacao},
    {.line = 13, .column = 3, .content = Campo("NOME_CLIENTE")},
    {.line = 13, .column = 104, .content = DocumentoDaNota},
    {.line = 13, .column = 150, .content = DataCampo("DATA_EMISSAO")},
    {.line = 16, .column = 3, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 16, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 16, .column = 119, .content = Campo("CEP_CLIENTE")},
    {.line = 16, .column = 150, .content = DataCampo("DATA_SAIDA")},
    {.line = 19, .column = 3, .content = Campo("CIDADE_CLIENTE")},
    {.line = 19, .column = 66, .content = Campo("FONE_CLIENTE")},
    {.line = 19, .column = 95, .content = Campo("UF_CLIENTE")},
    {.line = 19, .column = 103, .content = InscricaoDaNota},
    {.line = 19, .column = 150, .content = Campo("HORA_SAIDA")},
}};

// Base() makes the line relative, so the same table serves each product row. Two placements share
// column 79, net weight under PorPeso and quantity under PorUnidadePropria; the conditions must
// not hold together, or one text would land on the other. PadLeft keeps amounts aligned on their
// last digit: a total of 1234.56 takes eight characters, so in the ten columns from 110 it fills
// 112 to 119. The ICMS rate depends on SemSuframa.
const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 10, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 53, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)},
     .condition = QuantidadeInformada},
    {.line = Base(), .column = 64, .content = CampoItem("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 70, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 75, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 79, .content = CampoItem("PESO_LIQUIDO"), .format = {Mask("#####.00"), PadLeft(10)},
     .condition = PorPeso},
    {.line = Base(), .column = 79, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)},
     .condition = PorUnidadePropria},
    {.line = Base(), .column = 88, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 110, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 132, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
     .condition = SemSuframa},
}};

// The description may take 50 characters here, columns 10 to 59, against 40 on a product row,
// because these rows print no quantity at column 53. The total appears only under TotalPositivo.
const Block<ItemNota> kTexto{"linha de desconto ou lacre", {
    {.line = Base(), .column = 10, .content = CampoItem("DESCRICAO"), .format = {First(50)}},
    {.line = Base(), .column = 140, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), PadLeft(10)},
     .condition = TotalPositivo},
}};

const Block<Nota> kAnulacao{"caixas anuladas", {
    {.line = 53, .column = 18, .content = "********"},
    {.line = 53, .column = 45, .content = "********"},
    {.line = 53, .column = 80, .content = "********"},
    {.line = 53, .column = 110, .content = "********"},
    {.line = 53, .column = 145, .content = "********"},
    {.line = 56, .column = 19, .content = "********"},
    {.line = 56, .column = 45, .content = "********"},
    {.line = 56, .column = 80, .content = "********"},
    {.line = 56, .column = 110, .content = "********"},
    {.line = 56, .column = 145, .content = "********"},
    {.line = 60, .column = 2, .content = "********"},
    {.line = 60, .column = 92, .content = "*"},
    {.line = 60, .column = 98, .content = "********"},
    {.line = 60, .column = 133, .content = "********"},
    {.line = 62, .column = 3, .content = "********"},
    {.line = 62, .column = 80, .content = "********"},
    {.line = 62, .column = 119, .content = "**"},
    {.line = 62, .column = 133, .content = "********"},
    {.line = 65, .column = 5, .content = "********"},
    {.line = 65, .column = 23, .content = "********"},
    {.line = 65, .column = 117, .content = "********"},
    {.line = 65, .column = 145, .content = "********"},
}};

const Block<Nota> kTotais{"totais e transportador", {
    {.line = 53, .column = 18, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 53, .column = 45, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 53, .column = 80, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 53, .column = 110, .content = Campo("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 53, .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 56, .column = 19, .content = Frete},
    {.line = 56, .column = 45, .content = "0,00"},
    {.line = 56, .column = 80, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 56, .column = 110, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 56, .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 60, .column = 3, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 60, .column = 92, .content = Campo("TIPO_FRETE")},
    {.line = 60, .column = 98, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 60, .column = 133, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 62, .column = 3, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 62, .column = 80, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 62, .column = 119, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 62, .column = 133, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 65, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
    {.line = 65, .column = 23, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 65, .column = 55, .content = Campo("MARCA")},
    {.line = 65, .column = 117, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 65, .column = 145, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 67, .column = 23, .content = PedidoDaNota},
}};

const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 3, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 10, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 26, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 44, .content = CampoLinha("IMPOSTO_DEBITADO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 60, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

// The cut to 60 counts the label too: "Cliente: " takes nine characters, which leaves 51 for the
// name. The text then ends at column 61 at the latest, clear of the total at column 68.
const Block<Nota> kRodape{"rodapé", {
    {.line = 84, .column = 2, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(60)}},
    {.line = 84, .column = 68, .content = [](const Nota& n) {
         // Label and amount form one text, so the number is formatted here; a Mask on the
         // placement would receive the label as well.
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
}};

} // namespace

const FormularioContinuo& FormularioTessaly()
{
    // Titles 1 to 4 down the left column, 5 to 9 down the right; the fiscal
    // price block's heading line is its bottom line on this form, so it has none.
    static const FormularioContinuo f{
        .nome = "tessaly",
        .tag = "/*PRG#6197*/",
        .geometria = {88, 165, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &kCabecalho,
        .linhaItens = 27,
        .limite = 24,
        .linhaExtenso = 0,
        .titulo = &kTituloContinuo,
        .vagas = {{22, 22, 34, 50}, {23, 22, 34, 50}, {24, 22, 34, 50}, {25, 22, 34, 50}, {22, 60, 75, 85},
                  {23, 60, 75, 85}, {24, 60, 75, 85}, {25, 60, 75, 85}, {26, 60, 75, 85}},
        .produto = &kProduto,
        .texto = &kTexto,
        .observacao = &kObservacaoContinuo,
        .colunaObservacao = 11,
        .colunaLinhasObservacao = 10,
        .frete = LinhaFrete::Nenhuma,
        .anulacao = &kAnulacao,
        .totais = &kTotais,
        .produtor = {68, 3},
        .conheceOmberly = false,
        .suframa = {69, 3},
        .resumo = &kResumo,
        .linhaResumo = 71,
        .pauta = std::nullopt,
        .linhaClassificacao = 73,
        .colunasClassificacao = {3},
        .motorista = {76, 2},
        .rodape = &kRodape,
    };
    return f;
}

void impressao_nota_saida_tessaly(TF_Nota_Faturada*& Form)
{
    // Comes before any printing and takes the form pointer itself, where the next call takes the
    // object. The tag repeats the one in FormularioTessaly, so the two have to be changed
    // together.
    EntregaPorEmpresa(Form, EmpresaNotaApontada(*Form, "/*PRG#6197*/"));
    ImprimeFormularioContinuo(*Form, FormularioTessaly(), {});
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_tessaly);

} // namespace nota_saida
