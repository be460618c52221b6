/*
 * Prints a transit guide: goods sorted by product, observation text as a block and a footer with
 * the page's totals. The sort works on the form's own query and has to come before printing,
 * because the items follow the order of the rows. ImprimeFormularioComBloco then prints the forms
 * and calls back for the footer, which reads totals from the run and texts from the form.
 */
#include "print/certificates/impressao_guia_transito_alvorin.h"

#include "print/EntryPoints.h"
#include "print/certificates/CertificadoCompleto.h"
#include "print/certificates/ResumoCertificado.h"
#include "print/certificates/RotinasCertificado.h"

using namespace certificados;
using namespace certificados::completo;

namespace {

constexpr int L = k17cpi;
constexpr int X = k10cpi;

const BlocoObservacao kBloco{.colunaBloco = 5, .separaNotas = false, .colunaContinua = 0};

const printgrid::Block<C>& Item()
{
    static const printgrid::Block<C> bloco = ItemCompleto(5, 76, 96, 115, 9);
    return bloco;
}

rtl::Variant Origem(const C& r)
{
    // An empty origin falls back to the SIF field: a value of 123 there prints as S.I.F 123.
    const std::string origem = CampoTexto(r.form, "ESTABELECIMENTO_ORIGEM");
    return origem.empty() ? "S.I.F " + CampoTexto(r.form, "SIF") : origem;
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco{"rodapé guia Alvorin", {
        {.line = 27, .column = 18, .content = CampoC("NOTAS"), .style = L},
        {.line = 27, .column = 58, .content = EditC(&Form::edSerie), .style = L},
        {.line = 27, .column = 76, .content = PesoPagina, .format = kPeso, .style = L},
        {.line = 27, .column = 96, .content = QuantidadePagina, .format = {printgrid::Mask(",0.00"), printgrid::PadLeft(9)},
         .style = L},
        {.line = 27, .column = 122, .content = GrausC, .style = L},
        {.line = 29, .column = 28, .content = CampoC("PONTO_EMBARQUE"), .style = L},
        {.line = 29, .column = 84, .content = RemetenteC, .style = L},
        {.line = 31, .column = 28, .content = "CARIMBO OFICIAL", .style = L},
        {.line = 31, .column = 84, .content = ConsignatarioOuDiversos, .style = L},
        {.line = 32, .column = 35, .content = Origem, .style = L},
        {.line = 32, .column = 86, .content = EmbarcadorC, .style = L},
        {.line = 34, .column = 33, .content = EditC(&Form::edMeioTransporte), .style = L},
        {.line = 34, .column = 86, .content = "DIVERSOS", .style = L, .condition = DiversosC},
        {.line = 34, .column = 84, .content = CampoC("DESTINO"), .style = L, .condition = NaoDiversosC},
        {.line = 35, .column = 35, .content = HoraLacreC, .style = L},
        {.line = 35, .column = 84,
         .content = [](const C& r) -> rtl::Variant {
             // The slash and the S.I.F text are joined without a test, so they print even when the
             // seal number is empty.
             return Texto(*r.form.edNumeroLacre) + " / S.I.F " + CampoTexto(r.form, "SIF");
         },
         .style = L},
        {.line = 37, .column = 74, .content = ViasC, .format = kVias, .style = L},
        {.line = 39, .column = 72, .content = CampoC("CIDADE"), .style = L},
        {.line = 39, .column = 98, .content = DiaC, .style = X},
        {.line = 39, .column = 110, .content = MesC, .style = X},
        {.line = 39, .column = 128, .content = Ano4C, .style = X},
    }};
    return bloco;
}

} // namespace

void impressao_guia_transito_alvorin(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    // The guide lists the goods by product.
    SortItemsByProduct(Form->Q_Relatorio);
    ExecucaoCompleta r(*Form, 12, 15);
    ImprimeFormularioComBloco(r, kBloco, Item(), [&r] { r.ImprimeBloco(Rodape()); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_alvorin);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_alvorin(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
