#include "print/certificates/impressao_certificado_sanitario_pimaro.h"

#include "print/EntryPoints.h"
#include "platform/rtl/Format.h"
#include "print/certificates/CertificadoCompleto.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::completo;

namespace {

constexpr int L = k17cpi;
constexpr int X = k10cpi;

const BlocoObservacao kBloco{.colunaBloco = 9, .separaNotas = true, .colunaContinua = 124};

const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(9, 76, 97, 110);
    return bloco;
}

// The footer closing an invoice names that invoice, as a plain number.
rtl::Variant Notas(const C& r)
{
    return r.momento == Momento::Nota ? rtl::FloatToStr(r.notaAtual) : CampoTexto(r.form, "NOTAS");
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco{"rodapé Pimaro", {
        {.line = 24, .column = 22, .content = Notas, .style = L},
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

void impressao_certificado_sanitario_pimaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    // Pimaro checks its certificates on the screen before they print.
    Form->PrintGrid1.OpcoesPreview.Preview = true;
    ExecucaoCompleta r(*Form, 11, 12);
    ImprimeFormularioComBloco(r, kBloco, Item(), [&r] { r.ImprimeBloco(Rodape()); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_pimaro);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_pimaro(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
