/*
 * Prints the stand-alone invoice on one form by handing a single constant description to the
 * shared Alvorin run. The width check reads the same constant, so a changed position reaches both.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Alvorin.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Alvorin.h"

namespace nota_avulsa {
namespace {

// Designators must keep the order in which FormularioAlvorin declares its fields, and the braced
// column lists go by position: swapping two numbers compiles but exchanges two places on the form.
const FormularioAlvorin kAlvorin{
    .colunas = 96,
    .passos = true,
    .seisDigitos = true,
    .naturezaComCodigo = true,
    .descricaoPropriedade = false,
    .cabecalho = {3, 60, 86, 8, 30, 11, 85, 13, 53, 85, 14, 15, 38, 57},
    .deslocaItem = 0,
    .mascaraPeso = "#####.00",
    .linhasPorFolha = 14,
    .primeiraLinha = 19,
    .linhaAposQuebra = 18,
    .linhaCorpo = 34,
    .linhaTotais = 41,
    .colunasTotais = {8, 24, 50, 70, 82},
    .linhaTransportador = 46,
    .colunasTransportador = {2, 56, 59, 75, 2, 48, 71, 75, 10, 20, 67, 84},
    .cidadeInteira = false,
    .linhaAdicional = 53,
    .colunaAdicional = 1,
    .linhaCanhoto = 61,
};

} // namespace

void impressao_nota_avulsa_alvorin(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasAlvorin(Owner, Printer, kAlvorin);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_alvorin);

// Shares its name with the print routine and differs only by the larguras qualifier.
std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_alvorin()
{
    return larguras::FormularioAlvorin(kAlvorin);
}

} // namespace nota_avulsa
