/*
 * Gives the shared Fennick form its product row and prints through the shared routine. The same
 * record serves printing and the width check, so the two work from one set of positions.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Fennick.h"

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

// Beside the tax columns the outgoing form prints at the same places.
const Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 24, .content = CampoFennick("CODIGO_PRODUTO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 95, .content = CampoFennick("QUANTIDADE"), .format = {Mask(",0.00"), PadLeft(10)}},
    {.line = Base(), .column = 105, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask("#,##0.00####"), PadLeft(12)}},
    {.line = Base(), .column = 120, .content = CampoFennick("VALOR_TOTAL_PRODUTO"),
     .format = {Mask("###,###,##0.00"), PadLeft(11)}},
}};

// The tax columns are the outgoing invoice's own table, so a change there moves them here too. The
// product row must keep clear of them, and IPI is switched off for this form.
const FormularioFennick kFennick{.produto = kProduto, .impostos = nota_saida::kImpostosFennick, .ipi = false};

} // namespace

void impressao_nota_avulsa_fennick(QObject* Owner, TPrintGrid* Printer)
{
    ImprimeNotasFennick(Owner, Printer, kFennick);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_fennick);

std::vector<printgrid::Overrun> larguras::impressao_nota_avulsa_fennick()
{
    // This is a function that measures the record, not the type of the same name used above. It
    // takes no page width from the caller.
    return larguras::FormularioFennick(kFennick);
}

} // namespace nota_avulsa
