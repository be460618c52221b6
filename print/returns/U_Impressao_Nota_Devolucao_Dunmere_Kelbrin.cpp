/*
 * Prints returns from kKelrbin, a 96 by 150 page for the shared Dunmere routine, and checks the
 * same table for overruns. Like the Fardel layout it ends the company routing, as the branch
 * impressao_nota_devolucao_dunmere_continuo takes for every company other than 4. Substitution is
 * switched off in the totals and left out of the query options, two settings that belong together.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Kelbrin.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

// Every statement marked; no substitution values of its own.
const FormularioDunmere kKelrbin{
    .nome = "kelrbin",
    .consulta = {.tag = "/*PRG#7920*/", .marcaPropriedade = true, .marcaRegistro = true, .horaEntrada = true},
    .linhas = 96,
    .colunas = 150,
    .cabecalho = {.marca = {2, 85}, .numero = {2, 120}, .natureza = {7, 5}, .codigoNatureza = {7, 47},
                  .cliente = {10, 5}, .documento = {11, 88}, .emissao = {11, 123}, .endereco = {12, 5},
                  .bairro = {13, 81}, .cep = {13, 103}, .entrada = {13, 123}, .cidade = {14, 5}, .fone = {15, 61},
                  .uf = {15, 81}, .inscricao = {15, 92}, .estiloNatureza = 0, .hora = {15, 123}},
    .linhaItens = 20,
    .itens = {.codigo = 6, .descricao = 16, .quantidade = 72, .situacao = 83, .unidade = 87, .peso = 91,
              .unitario = 100, .total = 118, .icms = 133, .descontoTexto = 16, .descontoValor = 122, .texto = 16},
    .pedacoObservacao = 122,
    .colunaObservacao = 16,
    .totais = {.base = {39, 21}, .icms = {39, 46}, .baseSubstituicao = {39, 75}, .valorSubstituicao = {39, 101},
               .produtos = {39, 126}, .frete = {41, 21}, .seguro = {41, 46}, .despesas = {41, 75}, .ipi = {41, 101},
               .total = {41, 126}, .transportadora = {44, 5}, .tipoFrete = {45, 89}, .placa = {45, 91},
               .cgc = {45, 120}, .endereco = {46, 5}, .cidade = {47, 74}, .uf = {47, 102}, .inscricao = {47, 120},
               .volumes = {48, 11}, .especie = {48, 32}, .bruto = {49, 100}, .liquido = {49, 120},
               .substituicao = false},
    .referencias = 51, .ultimaReferencia = 60, .colunaReferencias = 5,
    .numeroNovamente = {66, 118},
};

} // namespace

// Boxes of one form row can sit on neighbouring lines here: the client is on 10 and the document
// on 11, the carrier on 44 and the freight type on 45. Moving a row means moving both numbers.
std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_dunmere_kelrbin()
{
    return Excessos(kKelrbin);
}

void impressao_nota_devolucao_dunmere_kelrbin(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesDunmere(FormDevolucao(Owner), *PrintGrid, kKelrbin);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_dunmere_kelrbin);

} // namespace nota_devolucao
