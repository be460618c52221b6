/*
 * Gives the shared Colvane printing code one table of line and column positions, which serves both
 * the printing and the width check.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Colvane.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Colvane.h"

namespace nota_avulsa {
namespace {

// Positions only; the drawing is done by ImprimeNotasColvane. The empty consulta leaves the query
// settings at their defaults. Designated initializers must keep the order in which FolhaColvane
// declares its fields.
const FolhaColvane kFolha{
    .consulta = {},
    .linhaNumero = 4, .colunaNumero = 106, .estiloNumero = printgrid::Cpi12, .marca = true,
    .natureza = 14, .cliente = 18, .saida = 20, .endereco = 21, .cidade = 23,
    .tituloNumero = 26, .tituloVencimento = 28, .tituloValor = 29,
    .linhaItens = 34,
    .totais = 61,
    .linhaTransporte = 68, .colunaTipoFrete = 99, .colunaPlaca = 104,
    .linhaEndereco = 71,
    .linhaVolumes = 73, .colunaEspecie = 28,
    .linhaAdicional = 79,
    .linhaResumo = 78,
    .linhaClassificacoes = 85,
};

} // namespace

void impressao_nota_avulsa_colvane(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasColvane(Owner, Printer, kFolha);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_colvane);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_colvane(int colunas)
{
    return larguras::colvane(kFolha, colunas);
}

} // namespace nota_avulsa
