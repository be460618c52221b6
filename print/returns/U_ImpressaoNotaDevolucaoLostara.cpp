#include "print/returns/U_ImpressaoNotaDevolucaoLostara.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

// Six lines an inch through the spooler; 13 counted lines, no referenced invoices.
const FormularioDunmere kLostara{
    .nome = "lostara",
    .linhas = 66,
    .colunas = 160,
    .lpp = printgrid::Seis,
    .gerenciador = true,
    .cabecalho = {.marca = {4, 96}, .numero = {4, 128}, .natureza = {9, 1}, .codigoNatureza = {9, 52},
                  .cliente = {12, 1}, .documento = {12, 96}, .emissao = {12, 138}, .endereco = {14, 1},
                  .bairro = {14, 83}, .cep = {14, 111}, .entrada = {14, 138}, .cidade = {16, 1}, .fone = {16, 68},
                  .uf = {16, 89}, .inscricao = {16, 96}},
    .linhaItens = 21,
    .itens = {.codigo = 1, .digitosCodigo = 5, .descricao = 9, .classificacao = 76, .situacao = 84, .unidade = 93,
              .peso = 97, .unitario = 108, .total = 127, .icms = 145, .descontoTexto = 11, .descontoValor = 135},
    .limite = 13,
    .totais = {.base = {41, 19}, .icms = {41, 50}, .baseSubstituicao = {41, 85}, .valorSubstituicao = {41, 115},
               .produtos = {41, 140}, .frete = {43, 19}, .seguro = {43, 54}, .despesas = {43, 85}, .ipi = {43, 115},
               .total = {43, 140}, .transportadora = {46, 2}, .tipoFrete = {46, 73}, .placa = {46, 79},
               .cgc = {46, 105}, .endereco = {48, 2}, .cidade = {48, 70}, .uf = {48, 97}, .inscricao = {48, 105},
               .volumes = {50, 11}, .especie = {50, 20}, .bruto = {50, 105}, .liquido = {50, 138},
               .substituicao = false},
};

} // namespace

// Returns the placements of kLostara that exceed its page, without needing a form or a grid.
std::vector<printgrid::Overrun> larguras::ImpressaoNotaDevolucaoLostara()
{
    return Excessos(kLostara);
}

// The form is checked by FormDevolucao, which throws on null; the grid pointer is dereferenced as
// it comes.
void ImpressaoNotaDevolucaoLostara(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesDunmere(FormDevolucao(Owner), *PrintGrid, kLostara);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, ImpressaoNotaDevolucaoLostara);

} // namespace nota_devolucao
