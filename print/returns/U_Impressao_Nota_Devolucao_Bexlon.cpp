/*
 * Describes a one-page return invoice as a constant table of line and column positions, then gives
 * that table to two consumers. ImprimeDevolucoesPaginaUnica prints the host form's returns with
 * it, and Excessos measures it for text that runs past the page. A position is therefore changed
 * in kBexlon alone and both paths follow.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Bexlon.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Harvel.h"

namespace nota_devolucao {

namespace {

// Kestrune's form on 72 x 170, in the preview, without the product's code,
// with the substitution totals; a cancelled entry invoice is recorded too.
const ModeloPaginaUnica kBexlon{
    .pagina = {.linhas = 72, .colunas = 170, .lpp = printgrid::Seis, .fonte = printgrid::S20cpp, .gerenciador = true,
               .preview = true},
    .registraCancelada = true,
    .substituicao = true,
    .cabecalho = {.marca = {8, 119}, .numero = {7, 144}, .natureza = {14, 8}, .codigoNatureza = {14, 52},
                  .cliente = {17, 9}, .documento = {17, 115}, .emissao = {17, 150}, .endereco = {19, 9},
                  .bairro = {19, 89}, .cep = {19, 128}, .entrada = {19, 150}, .cidade = {21, 9}, .fone = {21, 70},
                  .uf = {21, 98}, .inscricao = {21, 120}, .estiloNatureza = 0, .canhoto = {68, 107},
                  .mascaraNumero = nullptr},
    .itens = {.codigo = 0, .descricao = 18, .peso = 70, .situacao = 91, .unidade = 97, .quantidade = 100,
              .unitario = 108, .total = 135, .icms = 156, .mascaraIcms = "##0.00", .letrasDescricao = 53},
    .primeiraLinha = 28,
    .observacao = {41, 9},
    .totais = 45,
    .colunasTotais = {26, 60, 90, 120, 148},
    .transportador = {.linha = 50, .razao = 9, .frete = 92, .placa = 103, .cgc = 138, .endereco = 9, .cidade = 79,
                      .uf = 122, .inscricao = 138},
    .volumes = {.linha = 54, .quantidade = 20, .especie = 34, .marca = 0, .bruto = 130, .liquido = 152,
                .mascaraPeso = "###.000", .larguraPeso = 0},
    .tributos = {57, 10},
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_bexlon()
{
    // No width is passed besides the model itself. The rightmost box, the item's icms, starts at
    // column 156 and must end within the page's 170.
    return Excessos(kBexlon);
}

void impressao_nota_devolucao_bexlon(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesPaginaUnica(FormDevolucao(Owner), *PrintGrid, kBexlon);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_bexlon);

} // namespace nota_devolucao
