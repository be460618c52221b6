/*
 * Prints return invoices on sheets with a set number of item rows, described by a FormularioRamo
 * where the Fardel and Kelrbin layouts use a FormularioDunmere. Control passes through the company
 * handover first and then to ImprimeDevolucoesRamo, which gets the positions, the row capacity and
 * the block of asterisks in one constant. The overrun check is given that same constant.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Tessaly.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

const printgrid::Block<Devolucao> kRiscos{"totais riscados", {
    {.line = 53, .column = 18, .content = "********"}, {.line = 53, .column = 45, .content = "********"},
    {.line = 53, .column = 80, .content = "********"}, {.line = 53, .column = 110, .content = "********"},
    {.line = 53, .column = 145, .content = "********"},
    {.line = 56, .column = 19, .content = "********"}, {.line = 56, .column = 45, .content = "********"},
    {.line = 56, .column = 80, .content = "********"}, {.line = 56, .column = 110, .content = "********"},
    {.line = 56, .column = 145, .content = "********"},
    {.line = 60, .column = 2, .content = "********"}, {.line = 60, .column = 92, .content = "*"},
    {.line = 60, .column = 98, .content = "*"}, {.line = 60, .column = 133, .content = "*"},
    {.line = 62, .column = 3, .content = "********"}, {.line = 62, .column = 80, .content = "********"},
    {.line = 62, .column = 119, .content = "**"}, {.line = 62, .column = 133, .content = "**"},
    {.line = 65, .column = 5, .content = "********"}, {.line = 65, .column = 23, .content = "********"},
    {.line = 65, .column = 117, .content = "********"}, {.line = 65, .column = 145, .content = "********"},
}};

const FormularioRamo kTessaly{
    .nome = "tessaly",
    .cabecalho = {.marca = {3, 112}, .numero = {1, 147}, .natureza = {9, 2}, .codigoNatureza = {9, 48},
                  .cliente = {13, 3}, .documento = {13, 104}, .emissao = {13, 150}, .endereco = {16, 3},
                  .bairro = {16, 90}, .cep = {16, 119}, .entrada = {16, 150}, .cidade = {19, 3}, .fone = {19, 66},
                  .uf = {19, 95}, .inscricao = {19, 103}, .estiloNatureza = printgrid::Cpi20, .hora = {19, 150},
                  .canhoto = {81, 147}},
    .linhaItens = 27,
    .capacidade = 24,
    .itens = {.codigo = 1, .descricao = 10, .quantidade = 53, .larguraQuantidade = 8, .classificacao = 64,
              .situacao = 70, .unidade = 75, .peso = 79, .larguraPeso = 10, .unitario = 88, .total = 110, .icms = 132,
              .descontoTexto = 10, .descontoValor = 135},
    .colunaObservacao = 10,
    .totais = {.base = {53, 18}, .icms = {53, 45}, .baseSubstituicao = {53, 80}, .valorSubstituicao = {53, 110},
               .produtos = {53, 145}, .frete = {56, 19}, .seguro = {56, 45}, .despesas = {56, 80}, .ipi = {56, 110},
               .total = {56, 145}, .transportadora = {60, 3}, .tipoFrete = {60, 92}, .placa = {60, 98},
               .cgc = {60, 133}, .endereco = {62, 3}, .cidade = {62, 80}, .uf = {62, 119}, .inscricao = {62, 133},
               .volumes = {65, 11}, .especie = {65, 23}, .bruto = {65, 117}, .liquido = {65, 145}},
    .riscos = kRiscos,
    .referencias = 68,
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_dunmere_tessaly()
{
    return Excessos(kTessaly);
}

void impressao_nota_devolucao_dunmere_tessaly(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    TF_Devolucao_Nota_Saida& Form = FormDevolucao(Owner);
    // A company other than 4 and 5 goes on to the print below, whereas
    // impressao_nota_devolucao_dunmere_continuo sends every company but 4 to Kelrbin. The handover
    // has to come before any printing in this layout.
    EntregaFardelKelrbin(Owner, PrintGrid, EmpresaApontadaComAviso(Form));
    ImprimeDevolucoesRamo(Form, *PrintGrid, kTessaly);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_dunmere_tessaly);

} // namespace nota_devolucao
