/*
 * Prints return invoices on sheets of 25 item rows through the same ImprimeDevolucoesRamo routine
 * as the Tessaly layout, with its own positions. The company of the return is looked up first and
 * may send the job to another layout; otherwise kVornhem drives the print. The struck boxes travel
 * inside that constant, so the routine needs no separate argument for them, and the overrun check
 * starts from the same data.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Vornhem.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

// The carried total of a continued sheet shares line 52 with the struck
// tax boxes: the component writes both, the later text over the earlier.
const printgrid::Block<Devolucao> kRiscos{"totais riscados", {
    {.line = 52, .column = 19, .content = "********"}, {.line = 52, .column = 50, .content = "********"},
    {.line = 52, .column = 85, .content = "********"}, {.line = 52, .column = 115, .content = "********"},
    {.line = 52, .column = 145, .content = "********"},
    {.line = 54, .column = 19, .content = "********"}, {.line = 54, .column = 50, .content = "********"},
    {.line = 54, .column = 85, .content = "********"}, {.line = 54, .column = 115, .content = "********"},
    {.line = 54, .column = 145, .content = "********"},
    {.line = 58, .column = 3, .content = "********"}, {.line = 58, .column = 99, .content = "*"},
    {.line = 58, .column = 107, .content = "*"}, {.line = 58, .column = 133, .content = "*"},
    {.line = 60, .column = 3, .content = "********"}, {.line = 60, .column = 96, .content = "********"},
    {.line = 60, .column = 126, .content = "**"}, {.line = 60, .column = 133, .content = "**"},
    {.line = 62, .column = 11, .content = "*****"}, {.line = 62, .column = 23, .content = "*****"},
    {.line = 62, .column = 125, .content = "********"}, {.line = 62, .column = 149, .content = "********"},
}};

// The Tessaly form one line higher, 25 rows a sheet, the references from
// line 64 and the number a third time.
const FormularioRamo kVornhem{
    .nome = "vornhem",
    .cabecalho = {.marca = {2, 115}, .numero = {3, 147}, .natureza = {9, 3}, .codigoNatureza = {9, 55},
                  .cliente = {12, 3}, .documento = {12, 104}, .emissao = {12, 150}, .endereco = {14, 3},
                  .bairro = {14, 90}, .cep = {14, 119}, .entrada = {14, 150}, .cidade = {16, 3}, .fone = {16, 64},
                  .uf = {16, 93}, .inscricao = {16, 103}, .estiloNatureza = printgrid::Cpi17, .hora = {16, 150},
                  .canhoto = {83, 147}},
    .linhaItens = 26,
    .capacidade = 25,
    .itens = {.codigo = 2, .descricao = 14, .quantidade = 61, .larguraQuantidade = 8, .classificacao = 71,
              .situacao = 79, .unidade = 89, .peso = 100, .larguraPeso = 10, .unitario = 120, .total = 140,
              .icms = 153, .descontoTexto = 14, .descontoValor = 135},
    .colunaObservacao = 11,
    .totais = {.base = {52, 19}, .icms = {52, 50}, .baseSubstituicao = {52, 85}, .valorSubstituicao = {52, 115},
               .produtos = {52, 145}, .frete = {54, 19}, .seguro = {54, 50}, .despesas = {54, 85}, .ipi = {54, 115},
               .total = {54, 145}, .transportadora = {58, 3}, .tipoFrete = {58, 99}, .placa = {58, 107},
               .cgc = {58, 133}, .endereco = {60, 3}, .cidade = {60, 96}, .uf = {60, 126}, .inscricao = {60, 133},
               .volumes = {62, 11}, .especie = {62, 23}, .bruto = {62, 125}, .liquido = {62, 149}},
    .riscos = kRiscos,
    .referencias = 64,
    .terceiroNumero = {69, 108},
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_dunmere_vornhem()
{
    // The 22 marks of kRiscos stand at exactly the line and column of the 22 boxes in .totais, so
    // a box and its mark must be changed as a pair. The Tessaly file has a kRiscos of its own; the
    // unnamed namespaces keep the two apart.
    return Excessos(kVornhem);
}

// The two set widths leave gaps in the item row: a quantity of 8 characters from column 61 ends on
// 68, before the classification at 71, and a weight of 10 from column 100 ends on 109, before the
// unit price at 120.
void impressao_nota_devolucao_dunmere_vornhem(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    TF_Devolucao_Nota_Saida& Form = FormDevolucao(Owner);
    // Comes before the print because nothing below tests the company again: once this call
    // returns, the sheet is printed in this layout.
    EntregaFardelKelrbin(Owner, PrintGrid, EmpresaApontadaComAviso(Form));
    ImprimeDevolucoesRamo(Form, *PrintGrid, kVornhem);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_dunmere_vornhem);

} // namespace nota_devolucao
