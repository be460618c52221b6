/*
 * Describes one pre-printed return invoice as data: line and column pairs for header, items,
 * totals and references, which the shared Dunmere code prints. The two public functions use the
 * same constant, one to print the selected returns and one to list placements that do not fit. A
 * field is therefore moved in the table alone, and the check follows it.
 */
#include "print/returns/U_ImpressaoNotaDevolucaoDresk.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

// No entry mark, no entry time; up to eleven referenced invoices.
const FormularioDunmere kDresk{
    .nome = "dresk",
    .cabecalho = {.marca = {}, .numero = {1, 127}, .natureza = {11, 12}, .codigoNatureza = {11, 59},
                  .cliente = {15, 12}, .documento = {15, 114}, .emissao = {15, 149}, .endereco = {17, 12},
                  .bairro = {17, 89}, .cep = {17, 121}, .entrada = {17, 149}, .cidade = {20, 12}, .fone = {20, 66},
                  .uf = {20, 98}, .inscricao = {20, 106}, .estiloNatureza = 0},
    .linhaItens = 25,
    .itens = {.codigo = 11, .descricao = 21, .quantidade = 79, .situacao = 91, .unidade = 99, .peso = 109,
              .unitario = 124, .total = 145, .icms = 157, .descontoTexto = 20, .descontoValor = 133},
    .pedacoObservacao = 133,
    .colunaObservacao = 22,
    .totais = {.base = {58, 23}, .icms = {58, 52}, .baseSubstituicao = {58, 83}, .valorSubstituicao = {58, 111},
               .produtos = {58, 141}, .frete = {61, 23}, .seguro = {61, 52}, .despesas = {61, 83}, .ipi = {61, 111},
               .total = {61, 141}, .transportadora = {65, 12}, .tipoFrete = {65, 102}, .placa = {65, 107},
               .cgc = {65, 133}, .endereco = {67, 12}, .cidade = {67, 87}, .uf = {67, 128}, .inscricao = {67, 133},
               .volumes = {70, 15}, .especie = {70, 28}, .bruto = {70, 120}, .liquido = {70, 141},
               .substituicao = false},
    .referencias = 74, .ultimaReferencia = 85, .colunaReferencias = 12,
};

} // namespace

// Measures the table without a form or a grid, so a changed column can be checked before anything
// is printed.
std::vector<printgrid::Overrun> larguras::ImpressaoNotaDevolucaoDresk()
{
    return Excessos(kDresk);
}

// FormDevolucao throws when Owner is null, so printing does not start without the host's form.
// PrintGrid is dereferenced directly and must not be null.
void ImpressaoNotaDevolucaoDresk(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesDunmere(FormDevolucao(Owner), *PrintGrid, kDresk);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, ImpressaoNotaDevolucaoDresk);

} // namespace nota_devolucao
