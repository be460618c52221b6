/*
 * Prints a one-page return invoice from a table of positions, using the same ModeloPaginaUnica
 * type and routine as the Bexlon layout. Settings that Bexlon turns on and kKestrune leaves out,
 * such as the preview and the substitution totals, keep the defaults of ModeloPaginaUnica, so a
 * change to those defaults alters this form. Excessos and the print share the one table.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Kestrune.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Harvel.h"

namespace nota_devolucao {

namespace {

// 66 x 166 at 20 cpi; a cancelled entry invoice is not recorded.
const ModeloPaginaUnica kKestrune{
    .pagina = {.linhas = 66, .colunas = 166, .lpp = printgrid::Seis, .fonte = printgrid::S20cpp, .gerenciador = true},
    .cabecalho = {.marca = {2, 101}, .numero = {2, 145}, .natureza = {7, 2}, .codigoNatureza = {7, 51},
                  .cliente = {10, 2}, .documento = {10, 110}, .emissao = {10, 145}, .endereco = {12, 2},
                  .bairro = {12, 90}, .cep = {12, 123}, .entrada = {12, 145}, .cidade = {14, 2}, .fone = {14, 64},
                  .uf = {14, 94}, .inscricao = {14, 110}, .canhoto = {61, 142}, .mascaraNumero = nullptr},
    .itens = {.codigo = 2, .descricao = 11, .peso = 105, .situacao = 86, .unidade = 91, .quantidade = 97,
              .unitario = 117, .total = 138, .icms = 157, .letrasDescricao = 53},
    .primeiraLinha = 22,
    .observacao = {36, 11},
    .totais = 40,
    .transportador = {.linha = 45, .razao = 4, .frete = 94, .placa = 103, .cgc = 128, .endereco = 4, .cidade = 82,
                      .uf = 120, .inscricao = 128},
    .volumes = {.linha = 49, .quantidade = 15, .especie = 34, .marca = 0, .bruto = 116, .liquido = 142,
                .mascaraPeso = "###.000", .larguraPeso = 0},
    .tributos = {52, 4},
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_kestrune()
{
    // The rightmost box, the item's icms, starts at column 157 of 166, so its text has the least
    // room.
    return Excessos(kKestrune);
}

void impressao_nota_devolucao_kestrune(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesPaginaUnica(FormDevolucao(Owner), *PrintGrid, kKestrune);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_kestrune);

} // namespace nota_devolucao
