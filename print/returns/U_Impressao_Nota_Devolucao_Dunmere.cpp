/*
 * Routes a return print by company first and prints from its own table second. The entry function
 * looks up the company, lets EntregaFardelKelrbin act on it, and reaches ImprimeDevolucoesDunmere
 * with kDunmere only when that call returns. The overrun check reads kDunmere too, but not the
 * tables of the layouts the print may be handed to.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

namespace {

const FormularioDunmere kDunmere{
    .nome = "dunmere",
    .consulta = {.horaEntrada = true, .substituicao = true},
    .cabecalho = {.marca = {6, 116}, .numero = {4, 117}, .natureza = {12, 1}, .codigoNatureza = {12, 51},
                  .cliente = {16, 1}, .documento = {16, 96}, .emissao = {16, 140}, .endereco = {19, 1},
                  .bairro = {19, 83}, .cep = {19, 112}, .entrada = {19, 140}, .cidade = {21, 1}, .fone = {21, 61},
                  .uf = {21, 89}, .inscricao = {21, 96}, .hora = {21, 140}},
    .linhaItens = 32,
    .itens = {.codigo = 1, .descricao = 11, .quantidade = 60, .classificacao = 69, .situacao = 76, .unidade = 84,
              .peso = 97, .unitario = 113, .total = 135, .icms = 148, .descontoTexto = 11, .descontoValor = 135},
    .totais = {.base = {56, 19}, .icms = {56, 50}, .baseSubstituicao = {56, 85}, .valorSubstituicao = {56, 115},
               .produtos = {56, 145}, .frete = {59, 19}, .seguro = {59, 54}, .despesas = {59, 85}, .ipi = {59, 115},
               .total = {59, 145}, .transportadora = {63, 2}, .tipoFrete = {63, 95}, .placa = {63, 100},
               .cgc = {63, 126}, .endereco = {65, 2}, .cidade = {65, 90}, .uf = {65, 120}, .inscricao = {65, 126},
               .volumes = {68, 11}, .especie = {68, 20}, .bruto = {68, 120}, .liquido = {68, 146}},
    .referencias = 72, .ultimaReferencia = 78, .colunaReferencias = 2,
};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_dunmere()
{
    return Excessos(kDunmere);
}

void impressao_nota_devolucao_dunmere(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    TF_Devolucao_Nota_Saida& Form = FormDevolucao(Owner);
    // Must stay ahead of the print below. Its result is not looked at, so a handover replaces this
    // layout only if the call does not return.
    EntregaFardelKelrbin(Owner, PrintGrid, int(EmpresaDevolucaoApontada(Form, "")));
    ImprimeDevolucoesDunmere(Form, *PrintGrid, kDunmere);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_dunmere);

} // namespace nota_devolucao
