#include "print/certificates/impressao_certificado_sanitario_kestrune.h"

#include "print/EntryPoints.h"
#include "print/certificates/CertificadoCompleto.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::completo;

namespace {

constexpr int L = k17cpi;
constexpr int X = k10cpi;

const PecasFormulario kPecas{.colunaContinua = 124, .continuaAbaixo = false, .larguraSeparador = 73,
                             .colunaSeparador = 9, .estiloSeparador = X, .largura = 126, .colunaPecas = 9,
                             .estiloTexto = L, .gravaPrimeiros = true, .leRemetente = false};

const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(9, 76, 97, 110);
    return bloco;
}

// Alvorin's block with the distributor as sender and no totals: the form
// has no room for them.
const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco = printgrid::Derive<C>(
        "rodapé Kestrune", RodapeAlvorin(),
        {{.line = 26, .column = 86, .content = "GALDRIN DISTRIBUIDORA LTDA", .style = L},
         {.line = 28, .column = 86, .content = CampoC("EMBARCADOR"), .style = L}},
        {{.line = 24, .column = 76}, {.line = 24, .column = 97}});
    return bloco;
}

} // namespace

void impressao_certificado_sanitario_kestrune(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ExecucaoCompleta r(*Form, 11, 12);
    ImprimeFormularioEmPecas(r, kPecas, Item(), [&r] { r.ImprimeBloco(Rodape()); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_kestrune);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_kestrune(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
