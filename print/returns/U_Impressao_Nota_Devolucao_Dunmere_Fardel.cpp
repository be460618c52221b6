/*
 * Holds the positions of a 96 by 150 page and prints returns with them through
 * ImprimeDevolucoesDunmere. It is an end point of the company routing:
 * impressao_nota_devolucao_dunmere_continuo calls it for company 4, and the entry function hands
 * the job to no other layout. The overrun check reads the same table.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Fardel.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

const FormularioDunmere kFardel{
    .nome = "fardel",
    .consulta = {.horaEntrada = true, .substituicao = true},
    .linhas = 96,
    .colunas = 150,
    .cabecalho = {.marca = {3, 100}, .numero = {3, 120}, .natureza = {8, 5}, .codigoNatureza = {8, 48},
                  .cliente = {11, 5}, .documento = {11, 92}, .emissao = {11, 123}, .endereco = {13, 5},
                  .bairro = {13, 81}, .cep = {13, 104}, .entrada = {13, 123}, .cidade = {15, 5}, .fone = {15, 61},
                  .uf = {15, 83}, .inscricao = {15, 92}, .estiloNatureza = 0, .hora = {15, 123}},
    .linhaItens = 21,
    .itens = {.codigo = 6, .descricao = 16, .quantidade = 68, .situacao = 78, .unidade = 82, .peso = 91,
              .unitario = 104, .total = 122, .icms = 134, .descontoTexto = 16, .descontoValor = 122, .texto = 16},
    .pedacoObservacao = 122,
    .colunaObservacao = 16,
    .totais = {.base = {43, 21}, .icms = {43, 46}, .baseSubstituicao = {43, 75}, .valorSubstituicao = {43, 101},
               .produtos = {43, 126}, .frete = {45, 21}, .seguro = {45, 46}, .despesas = {45, 75}, .ipi = {45, 101},
               .total = {45, 126}, .transportadora = {48, 5}, .tipoFrete = {48, 89}, .placa = {48, 92},
               .cgc = {48, 120}, .endereco = {50, 5}, .cidade = {50, 74}, .uf = {50, 102}, .inscricao = {50, 120},
               .volumes = {52, 11}, .especie = {52, 32}, .bruto = {52, 100}, .liquido = {52, 120}},
    .referencias = 55, .ultimaReferencia = 60, .colunaReferencias = 5,
    .numeroNovamente = {66, 118},
    .listaRodape = 71,
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_dunmere_fardel()
{
    return Excessos(kFardel);
}

void impressao_nota_devolucao_dunmere_fardel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesDunmere(FormDevolucao(Owner), *PrintGrid, kFardel);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_dunmere_fardel);

} // namespace nota_devolucao
