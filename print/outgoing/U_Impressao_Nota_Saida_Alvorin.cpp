#include "print/outgoing/U_Impressao_Nota_Saida_Alvorin.h"

#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

// The form's own positions are the defaults of the shared table.
const FormularioSaidaAlvorin kAlvorin{.componente = &TF_Nota_Faturada::PrintGrid4};

} // namespace

void impressao_nota_saida_alvorin(TF_Nota_Faturada*& Form)
{
    ImprimeNotasAlvorin(*Form, kAlvorin);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_alvorin);

std::vector<printgrid::Overrun> larguras::impressao_nota_saida_alvorin()
{
    return larguras::FormularioSaidaAlvorin(kAlvorin);
}

} // namespace nota_saida
