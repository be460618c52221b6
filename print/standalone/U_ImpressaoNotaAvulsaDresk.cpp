/*
 * Prints the Dresk stand-alone invoice by giving the shared Colvane composition this form's
 * positions. The same table feeds the width check, so a position changed here reaches both.
 */
#include "print/standalone/U_ImpressaoNotaAvulsaDresk.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Colvane.h"

namespace nota_avulsa {
namespace {

// Members not named here keep the defaults of FolhaColvane. The names must stay in the order the
// struct declares them, or the initialiser does not compile.
const FolhaColvane kFolha{
    .consulta = {},
    .linhaNumero = 1, .colunaNumero = 127, .estiloNumero = printgrid::Expandido, .marca = false,
    .natureza = 11, .cliente = 15, .saida = 18, .endereco = 18, .cidade = 20,
    .tituloNumero = 23, .tituloVencimento = 25, .tituloValor = 26,
    .linhaItens = 31,
    .totais = 58,
    .linhaTransporte = 65, .colunaTipoFrete = 102, .colunaPlaca = 107,
    .linhaEndereco = 67,
    .linhaVolumes = 70, .colunaEspecie = 28,
    .linhaAdicional = 76,
    .linhaResumo = 75,
    .linhaClassificacoes = 82,
};

} // namespace

void ImpressaoNotaAvulsaDresk(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasColvane(Owner, Printer, kFolha);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, ImpressaoNotaAvulsaDresk);

std::vector<printgrid::Overrun> larguras::ImpressaoNotaAvulsaDresk(int colunas)
{
    return larguras::colvane(kFolha, colunas);
}

} // namespace nota_avulsa
