/*
 * Prints through the shared Colvane routine, with one sheet record holding the query settings and
 * the form's positions, which the width check uses as well.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Heskel.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Colvane.h"

namespace nota_avulsa {
namespace {

// Starts from the default settings and turns on two, so the rest follow any change to Consulta's
// defaults.
Consulta ConsultaHeskel()
{
    Consulta c;
    c.transportadoraEmBranco = true;
    c.baseSoComIcms = true;
    return c;
}

const FolhaColvane kFolha{
    .consulta = ConsultaHeskel(),
    .linhaNumero = 7, .colunaNumero = 106, .estiloNumero = printgrid::Cpi12, .marca = false,
    .natureza = 13, .cliente = 17, .saida = 19, .endereco = 20, .cidade = 22,
    .tituloNumero = 27, .tituloVencimento = 29, .tituloValor = 30,
    .linhaItens = 33,
    .totais = 60,
    .linhaTransporte = 67, .colunaTipoFrete = 99, .colunaPlaca = 104,
    .linhaEndereco = 70,
    .linhaVolumes = 72, .colunaEspecie = 45,
    .linhaAdicional = 79,
    .linhaResumo = 0,
    .linhaClassificacoes = 0,
};

} // namespace

void impressao_nota_avulsa_heskel(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasColvane(Owner, Printer, kFolha);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_heskel);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_heskel(int colunas)
{
    return larguras::colvane(kFolha, colunas);
}

} // namespace nota_avulsa
