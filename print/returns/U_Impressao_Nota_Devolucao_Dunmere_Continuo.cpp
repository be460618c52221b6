#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Continuo.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Dunmere.h"

namespace nota_devolucao {

// Prints nothing itself and returns when the layout it chose returns.
void impressao_nota_devolucao_dunmere_continuo(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    if (EmpresaApontadaComAviso(FormDevolucao(Owner)) == 4)
        impressao_nota_devolucao_dunmere_fardel(Owner, PrintGrid);
    else
        impressao_nota_devolucao_dunmere_kelrbin(Owner, PrintGrid);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_dunmere_continuo);

} // namespace nota_devolucao
