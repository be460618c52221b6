/*
 * Prints a certificate with the observation text cut into pieces, on one or more forms. The run
 * carries the state: ImprimeFormularioEmPecas prints the items and calls back for the footer,
 * whose block reads the run and the form at that moment. One footer block serves the whole run;
 * what differs between its forms is decided by a condition on a placement, here r.momento for the
 * brand.
 */
#include "print/certificates/impressao_certificado_sanitario_harvel.h"

#include "print/EntryPoints.h"
#include "print/certificates/CertificadoCompleto.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::completo;

namespace {

constexpr int L = k17cpi;
constexpr int X = k10cpi;

// Separator and pieces start at column 6, the first column of the item block; the separator is set
// at 10 cpi and the pieces at 17 cpi.
const PecasFormulario kPecas{.colunaContinua = 124, .continuaAbaixo = false, .larguraSeparador = 73,
                             .colunaSeparador = 6, .estiloSeparador = X, .largura = 126, .colunaPecas = 6,
                             .estiloTexto = L, .gravaPrimeiros = true, .leRemetente = false};

// The quantity starts inside the weight's last two columns, as on the form.
const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(6, 70, 83, 102);
    return bloco;
}

// The brand goes on the forms closed by the items, the separator or the
// first piece; not on those closed by the later pieces, nor on the last.
bool ComMarca(const C& r)
{
    // Lists the moments that print the brand, so a new Momento value prints none until it is added
    // here.
    return r.momento == Momento::Itens || r.momento == Momento::Separador || r.momento == Momento::Peca1;
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco{"rodapé Harvel", {
        {.line = 24, .column = 22, .content = CampoC("NOTAS"), .style = L},
        {.line = 24, .column = 52, .content = EditC(&Form::edSerie), .style = L},
        {.line = 24, .column = 110,
         .content = [](const C& r) -> rtl::Variant { return "Temp.: " + Graus(r.form); }, .style = L},
        {.line = 26, .column = 90, .content = CampoC("REMETENTE"), .style = L},
        {.line = 27, .column = 35, .content = CampoC("MARCA"), .style = L, .condition = ComMarca},
        {.line = 27, .column = 90, .content = ConsignatarioOuDiversos, .style = L},
        {.line = 28, .column = 90, .content = CampoC("EMBARCADOR"), .style = L},
        {.line = 29, .column = 50, .content = EditC(&Form::edPlaca), .style = L},
        {.line = 29, .column = 90, .content = DestinoOuDiversos, .style = L},
        {.line = 30, .column = 35, .content = HoraLacreC, .style = L},
        {.line = 30, .column = 90, .content = EditC(&Form::edNumeroLacre), .style = L},
        {.line = 34, .column = 55,
         .content = [](const C& r) -> rtl::Variant { return CampoTexto(r.form, "CIDADE") + ","; }, .style = X},
        {.line = 34, .column = 88, .content = DiaC, .style = X},
        {.line = 34, .column = 102, .content = MesC, .style = X},
        {.line = 34, .column = 129, .content = Ano2C, .style = X},
    }};
    return bloco;
}

} // namespace

void impressao_certificado_sanitario_harvel(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ExecucaoCompleta r(*Form, 14, 10);
    ImprimeFormularioEmPecas(r, kPecas, Item(), [&r] { r.ImprimeBloco(Rodape()); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_harvel);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_harvel(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
