/*
 * Keeps a return invoice layout as data: a FormularioDunmere filled with positions, which
 * ImprimeDevolucoesDunmere prints and Excessos checks. The printing routine is shared with the
 * other FormularioDunmere layouts, so the positions that set this one apart are in kColvane.
 * Members left out, among them the page size and the query options, keep the defaults of
 * FormularioDunmere, and a change to those defaults reaches this layout.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Colvane.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

// No entry mark, no entry time.
const FormularioDunmere kColvane{
    .nome = "colvane",
    .cabecalho = {.marca = {}, .numero = {6, 113}, .natureza = {14, 12}, .codigoNatureza = {14, 56},
                  .cliente = {18, 12}, .documento = {18, 101}, .emissao = {18, 140}, .endereco = {20, 12},
                  .bairro = {20, 83}, .cep = {20, 112}, .entrada = {20, 140}, .cidade = {23, 12}, .fone = {23, 65},
                  .uf = {23, 91}, .inscricao = {23, 98}, .estiloNatureza = 0},
    .linhaItens = 28,
    .itens = {.codigo = 12, .descricao = 22, .quantidade = 73, .situacao = 85, .unidade = 91, .peso = 96,
              .unitario = 109, .total = 133, .icms = 147, .descontoTexto = 22, .descontoValor = 133},
    .pedacoObservacao = 133,
    .colunaObservacao = 22,
    .totais = {.base = {57, 23}, .icms = {57, 52}, .baseSubstituicao = {57, 83}, .valorSubstituicao = {57, 111},
               .produtos = {57, 141}, .frete = {59, 23}, .seguro = {59, 52}, .despesas = {59, 83}, .ipi = {59, 111},
               .total = {59, 141}, .transportadora = {63, 12}, .tipoFrete = {63, 93}, .placa = {63, 100},
               .cgc = {63, 126}, .endereco = {65, 12}, .cidade = {65, 85}, .uf = {65, 118}, .inscricao = {65, 124},
               .volumes = {68, 15}, .especie = {68, 38}, .bruto = {68, 120}, .liquido = {68, 141},
               .substituicao = false},
    .referencias = 72, .ultimaReferencia = 78, .colunaReferencias = 12,
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_colvane()
{
    // Discount values and product totals both start at column 133, so they stand under one
    // another; move them together.
    return Excessos(kColvane);
}

// Goes straight to its own table, without the company handover that
// impressao_nota_devolucao_dunmere makes first.
void impressao_nota_devolucao_colvane(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesDunmere(FormDevolucao(Owner), *PrintGrid, kColvane);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_colvane);

} // namespace nota_devolucao
