/*
 * Prints the Kestrune form by handing one constant description of the layout to
 * ImprimeNotasAlvorin and passes the same constant to the width check, so the columns printed and
 * the columns checked cannot drift apart.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Kestrune.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Alvorin.h"

namespace nota_avulsa {
namespace {

const FormularioAlvorin kKestrune{
    .colunas = 166,
    .passos = false,
    .seisDigitos = false,
    .naturezaComCodigo = false,
    .descricaoPropriedade = false,
    .cabecalho = {2, 61, 88, 7, 31, 10, 86, 12, 53, 86, 14, 14, 37, 57},
    .deslocaItem = 0,
    .mascaraPeso = "#####.00",
    .linhasPorFolha = 11,
    .primeiraLinha = 22,
    .linhaAposQuebra = 21,
    .linhaCorpo = 34,
    .linhaTotais = 40,
    .colunasTotais = {14, 30, 55, 70, 82},
    .linhaTransportador = 45,
    .colunasTransportador = {4, 57, 59, 75, 4, 48, 70, 75, 10, 20, 67, 84},
    .cidadeInteira = true,
    .linhaAdicional = 53,
    .colunaAdicional = 2,
    .linhaCanhoto = 61,
};

} // namespace

void impressao_nota_avulsa_kestrune(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasAlvorin(Owner, Printer, kKestrune);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_kestrune);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_kestrune()
{
    return larguras::FormularioAlvorin(kKestrune);
}

} // namespace nota_avulsa
