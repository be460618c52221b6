/*
 * Holds the Sorbel form as a table of positions and hands it to the shared Harvel code, which does
 * the printing and the width check. The form differs from the others of that family in this data
 * alone, so a change of place belongs in kSorbel and not in the functions.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Sorbel.h"

#include "print/returns/U_Nota_Devolucao_Harvel.h"

namespace nota_devolucao {

namespace {

// Other columns, the IPI rate and value on every item line, no weights.
const ModeloHarvel kSorbel{
    .ipi = true,
    .cabecalho = {.marca = {4, 108}, .natureza = {9, 5}, .codigoNatureza = {9, 50}, .cliente = {12, 5},
                  .documento = {12, 105}, .endereco = {14, 5}, .cidade = {16, 5}, .uf = {16, 96}},
    .itens = {.codigo = 6, .descricao = 22, .peso = 0, .situacao = 67, .unidade = 75, .quantidade = 82,
              .unitario = 97, .total = 112, .icms = 135, .mascaraIcms = "#0", .aliquotaIpi = 142, .valorIpi = 150},
    .transportador = {.razao = 4, .frete = 100, .placa = 104, .endereco = 4, .cidade = 84, .uf = 122},
    .volumes = {.especie = 21, .marca = 52, .bruto = 0, .liquido = 0},
    .folha = {56, 3},
    .canhoto = {62, 142},
    .marcas = {.autorizacao = {37, 12}, .razao = 4, .frete = 100, .placa = 104, .endereco = 4, .cidade = 84,
               .uf = 122, .especie = 22, .bruto = 118, .liquido = 144},
    .regra = {.linhasPorFolha = 14, .linhaInicial = 19, .limiteLinhas = 13, .linhaAposQuebra = 19},
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_sorbel(int colunas)
{
    // Measures the same kSorbel that is printed, so a moved column is checked without a second
    // edit.
    return Excessos(kSorbel, colunas);
}

void impressao_nota_devolucao_sorbel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    // No numbering function goes along, so the choice of number stays with the Harvel routine.
    ImprimeDevolucoesHarvel(FormDevolucao(Owner), *PrintGrid, kSorbel);
}

} // namespace nota_devolucao
