/*
 * Prints returns in the Harvel layout unless the company looked up is 6, in which case another
 * layout prints and the call is aborted.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Harvel.h"

#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Harvel.h"

namespace nota_devolucao {

namespace {
const ModeloHarvel kHarvel{.tag = "/*PRG#6214*/"};
} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_harvel(int colunas)
{
    return Excessos(kHarvel, colunas);
}

void impressao_nota_devolucao_harvel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    TF_Devolucao_Nota_Saida& Form = FormDevolucao(Owner);
    if (EmpresaDevolucaoApontada(Form, kHarvel.tag) == 6) {
        impressao_nota_devolucao_sorbel(Owner, PrintGrid);
        // Abort leaves by exception; without it the return would be printed again below in the
        // Harvel layout.
        rtl::Abort();
    }
    ImprimeDevolucoesHarvel(Form, *PrintGrid, kHarvel);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_harvel);

} // namespace nota_devolucao
