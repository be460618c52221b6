/*
 * Prints the second Fennick stand-alone invoice by handing the shared Fennick routine a form made
 * of its own product row and the tax columns of the outgoing form. Printing and width check read
 * the same form.
 */
#include "print/standalone/U_ImpressaoNotaAvulsaFennickNovo.h"

#include "print/EntryPoints.h"
#include "print/standalone/U_Nota_Avulsa_Fennick.h"

namespace nota_avulsa {
namespace {

using nota_saida::CampoFennick;
using nota_saida::LinhaFennick;
using printgrid::Base;
using printgrid::Block;
using printgrid::Mask;
using printgrid::PadLeft;

// Beside the tax columns the outgoing form prints at the same places; the
// quantity goes over the unit, both at 88.
const Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 24, .content = CampoFennick("CODIGO_PRODUTO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 88, .content = CampoFennick("QUANTIDADE"), .format = {Mask(",0.00"), PadLeft(10)}},
    {.line = Base(), .column = 96, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask("#,##0.00####"), PadLeft(12)}},
}};

// The tax columns belong to nota_saida, so moving them there moves them here as well.
const FormularioFennick kFennickNovo{.produto = kProduto, .impostos = nota_saida::kImpostosFennickNovo, .ipi = true};

} // namespace

void ImpressaoNotaAvulsaFennickNovo(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasFennick(Owner, Printer, kFennickNovo);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, ImpressaoNotaAvulsaFennickNovo);

std::vector<printgrid::Overrun> larguras::ImpressaoNotaAvulsaFennickNovo()
{
    // FormularioFennick is here the measuring function in larguras, not the struct of the same
    // name; it takes no column count.
    return larguras::FormularioFennick(kFennickNovo);
}

} // namespace nota_avulsa
