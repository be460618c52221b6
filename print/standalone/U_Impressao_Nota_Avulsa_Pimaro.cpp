/*
 * Prints the Pimaro stand-alone invoice, and finds the blocks too wide for it, by passing one
 * constant set of positions, kPimaro, to the shared Alvorin code.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Pimaro.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Alvorin.h"

namespace nota_avulsa {
namespace {

const FormularioAlvorin kPimaro{
    .colunas = 166,
    .passos = false,
    .seisDigitos = false,
    .naturezaComCodigo = false,
    .descricaoPropriedade = true,
    .cabecalho = {4, 60, 86, 9, 30, 12, 86, 14, 52, 86, 0, 16, 37, 56},
    .deslocaItem = -1,
    .mascaraPeso = "#####.0",
    .linhasPorFolha = 14,
    .primeiraLinha = 20,
    .linhaAposQuebra = 19,
    .linhaCorpo = 33,
    .linhaTotais = 42,
    .colunasTotais = {8, 24, 50, 70, 82},
    .linhaTransportador = 47,
    .colunasTransportador = {4, 55, 59, 75, 4, 48, 70, 75, 10, 20, 67, 84},
    .cidadeInteira = true,
    .linhaAdicional = 54,
    .colunaAdicional = 1,
    .linhaCanhoto = 63,
};

} // namespace

void impressao_nota_avulsa_pimaro(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasAlvorin(Owner, Printer, kPimaro);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_pimaro);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_pimaro()
{
    return larguras::FormularioAlvorin(kPimaro);
}

} // namespace nota_avulsa
