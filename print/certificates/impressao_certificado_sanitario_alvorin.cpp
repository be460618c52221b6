#include "print/certificates/impressao_certificado_sanitario_alvorin.h"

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
                             .estiloTexto = L, .gravaPrimeiros = true, .leRemetente = true};

const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(9, 76, 97, 110);
    return bloco;
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco{"rodapé Alvorin", {
        {.line = 24, .column = 22, .content = CampoC("NOTAS"), .style = L},
        {.line = 24, .column = 52, .content = EditC(&Form::edSerie), .style = L},
        {.line = 24, .column = 76, .content = PesoPagina, .format = kPeso, .style = L},
        {.line = 24, .column = 97, .content = QuantidadePagina, .format = kQuantidade, .style = L},
        {.line = 24, .column = 116, .content = GrausC, .style = L},
        {.line = 26, .column = 86, .content = RemetenteC, .style = L},
        {.line = 27, .column = 86, .content = ConsignatarioOuDiversos, .style = L},
        {.line = 28, .column = 86, .content = EmbarcadorC, .style = L},
        {.line = 29, .column = 29,
         .content = [](const C& r) -> rtl::Variant {
             return Texto(*r.form.edMeioTransporte) + " - " + Texto(*r.form.edPlaca);
         },
         .style = L},
        {.line = 29, .column = 86, .content = DestinoOuDiversos, .style = L},
        {.line = 30, .column = 30, .content = HoraLacreC, .style = L},
        {.line = 30, .column = 86, .content = EditC(&Form::edNumeroLacre), .style = L},
        {.line = 31, .column = 61, .content = ViasC, .format = kVias, .style = L},
        {.line = 34, .column = 76, .content = DiaC, .style = X},
        {.line = 34, .column = 86, .content = MesC, .style = X},
        {.line = 34, .column = 126, .content = Ano2C, .style = X},
    }};
    return bloco;
}

} // namespace

void impressao_certificado_sanitario_alvorin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ExecucaoCompleta r(*Form, 11, 12);
    ImprimeFormularioEmPecas(r, kPecas, Item(), [&r] { r.ImprimeBloco(Rodape()); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_alvorin);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_alvorin(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
