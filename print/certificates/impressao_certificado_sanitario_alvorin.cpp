/*
 * Prints the Alvorin health certificate by running the shared full-form routine with this plant's
 * piece settings, item columns and footer; the width check measures the same two blocks.
 */
#include "print/certificates/impressao_certificado_sanitario_alvorin.h"

#include "print/EntryPoints.h"
#include "print/certificates/CertificadoCompleto.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::completo;

namespace {

constexpr int L = k17cpi;
constexpr int X = k10cpi;

// The separator uses the wider pitch: 73 characters at 10 per inch cover 7.3 inches, close to the
// 7.4 of 126 characters at 17 per inch.
const PecasFormulario kPecas{.colunaContinua = 124, .continuaAbaixo = false, .larguraSeparador = 73,
                             .colunaSeparador = 9, .estiloSeparador = X, .largura = 126, .colunaPecas = 9,
                             .estiloTexto = L, .gravaPrimeiros = true, .leRemetente = true};

const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(9, 76, 97, 110);
    return bloco;
}

} // namespace

void impressao_certificado_sanitario_alvorin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ExecucaoCompleta r(*Form, 11, 12);
    ImprimeFormularioEmPecas(r, kPecas, Item(), [&r] { r.ImprimeBloco(RodapeAlvorin()); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_alvorin);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_alvorin(int colunas)
{
    return Excessos(colunas, Item(), RodapeAlvorin());
}
