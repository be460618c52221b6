#pragma once
// The continuous-form return entry: a return the host stands on of company 4
// prints in the Fardel layout, of any other company in the Kelrbin layout.
#include <vector>

#include "frame/Export.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Placement.h"

namespace nota_devolucao {

void impressao_nota_devolucao_dunmere_continuo(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

} // namespace nota_devolucao

QUARION_ENTRY void ex_impressao_nota_devolucao_dunmere_continuo(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
