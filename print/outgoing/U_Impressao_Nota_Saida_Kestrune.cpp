/*
 * Describes one invoice form as a table of positions and switches and leaves the printing to a
 * shared run. The print function and the width check both read that table, so a position changed
 * there alters the printed form and what is measured together.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Kestrune.h"

#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

// The designators must follow the order in which the struct declares its fields. A field not named
// here takes the struct's own default.
const FormularioSaidaAlvorin kKestrune{
    .componente = &TF_Nota_Faturada::PrintGrid,
    .colunas = 166,
    .dialogo = false,
    .passos = false,
    .seisDigitos = false,
    .naturezaComCodigo = false,
    .linhaMarca = 2,
    .linhaNatureza = 7,
    .linhaCliente = 10,
    .colunaEmissao = 86,
    .linhaEndereco = 12,
    .colunaBairro = 52,
    .colunaSaida = 86,
    .linhaCidade = 14,
    .colunaFone = 37,
    .colunaUf = 56,
    .linhaSelo = 15,
    .primeiraLinha = 23,
    .mascaraCodigo = "#####",
    .deslocaItem = -1,
    .letrasUnidade = 3,
    .linhaCorpo = {34, 35, 36},
    .linhaObservacoes = 38,
    .linhaTotais = 40,
    .linhaTransportador = 45,
    .colunaTipoFrete = 55,
    .colunaUfTransportador = 70,
    .documentoTransportadorMascarado = false,
    .cidadeTransportadorInteira = true,
    .linhaNotasFiscais = 52,
    .linhaProdutor = 56,
    .produtorAlvorin = "GADO ABATIDO NO FRIGORIFICO ALVORIN LTDA ",
    .vencimentos = true,
    .linhaCanhoto = 61,
};

} // namespace

void impressao_nota_saida_kestrune(TF_Nota_Faturada*& Form)
{
    ImprimeNotasAlvorin(*Form, kKestrune);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_kestrune);

// Takes no column count, unlike the check of the layout above, because the table carries its own
// width of 166.
std::vector<printgrid::Overrun> larguras::impressao_nota_saida_kestrune()
{
    return larguras::FormularioSaidaAlvorin(kKestrune);
}

} // namespace nota_saida
