/*
 * Prints a narrow certificate on a page of 44 lines by 94 columns, at 10 cpi with two fields in 17
 * cpi. The entry function first sets up the form's print grid, then runs ImprimeFormularioEmPecas,
 * which prints the items and calls back for the footer. The blocks hold fixed positions; the
 * values are read from the run and the form when they print.
 */
#include "print/certificates/impressao_certificado_sanitario_viranda.h"

#include "print/EntryPoints.h"
#include "print/certificates/CertificadoCompleto.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::completo;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

namespace {

// The form is narrow and printed at 10 cpi: what goes through Imp takes the
// job's default style.
constexpr int Padrao = 0;
constexpr int L = k17cpi;

// The separator takes columns 3 to 92 (3 + 90 - 1) and the pieces 4 to 89 (4 + 86 - 1), both
// within the 94 columns of the page.
const PecasFormulario kPecas{.colunaContinua = 4, .continuaAbaixo = true, .larguraSeparador = 90,
                             .colunaSeparador = 3, .estiloSeparador = Padrao, .largura = 86, .colunaPecas = 4,
                             .estiloTexto = Padrao, .gravaPrimeiros = false, .leRemetente = false};

const printgrid::Block<C>& Item()
{
    // Weight is padded to ten characters from column 55, so it ends at 64, and quantity to seven
    // from 66, ending at 72; padding on the left keeps the decimals in line. For example, 1234.5
    // with three decimals and a thousands separator has nine characters and gets one blank. The
    // description is cut to 50 so that it stops before the weight.
    static const printgrid::Block<C> bloco{"item", {
        {.line = printgrid::Base(), .column = 4, .content = CampoC("DESCRICAO"), .format = {First(50)}, .style = L},
        {.line = printgrid::Base(), .column = 55, .content = CampoC("PESO"), .format = {Mask(",0.000"), PadLeft(10)},
         .style = Padrao},
        {.line = printgrid::Base(), .column = 66, .content = CampoC("QUANTIDADE"),
         .format = {Mask(",0.00"), PadLeft(7)}, .style = Padrao},
        {.line = printgrid::Base(), .column = 78, .content = CampoC("NATUREZA_VOLUME"), .style = Padrao},
    }};
    return bloco;
}

rtl::Variant ConsignatarioDaLinha(const C& r)
{
    // Diversos wins over the field: CONSIGNATARIO is not read when it is set.
    return r.form.Diversos ? std::string("DIVERSOS") : CampoTexto(r.form, "CONSIGNATARIO");
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco{"rodapé Viranda", {
        {.line = 24, .column = 12, .content = CampoC("NOTAS"), .style = Padrao},
        {.line = 24, .column = 45, .content = EditC(&Form::edSerie), .style = Padrao},
        {.line = 24, .column = 75, .content = GrausC, .style = Padrao},
        {.line = 26, .column = 18, .content = CampoC("REMETENTE"), .style = Padrao},
        {.line = 26, .column = 56, .content = ConsignatarioDaLinha, .style = Padrao},
        {.line = 27, .column = 17,
         .content = [](const C& r) -> rtl::Variant { return "VIRANDA - SIF " + CampoTexto(r.form, "SIF"); },
         .style = Padrao},
        {.line = 28, .column = 23, .content = "VIRANDA", .style = Padrao},
        {.line = 28, .column = 56, .content = CampoC("REMETENTE"), .style = Padrao},
        {.line = 29, .column = 18, .content = EditC(&Form::edPlaca), .style = Padrao},
        {.line = 29, .column = 53, .content = DestinoOuDiversos, .style = Padrao},
        {.line = 30, .column = 24, .content = HoraLacreC, .style = Padrao, .condition = LacreC},
        {.line = 31, .column = 13, .content = EditC(&Form::edNumeroLacre), .style = Padrao},
        {.line = 32, .column = 55,
         .content = [](const C& r) -> rtl::Variant { return r.form.edVias->text().toStdString(); }, .style = Padrao},
        {.line = 34, .column = 47, .content = CampoC("PONTO_EMBARQUE"), .format = {First(21)}, .style = L},
        {.line = 34, .column = 66, .content = DiaC, .style = Padrao},
        {.line = 34, .column = 71, .content = MesC, .style = Padrao},
        {.line = 34, .column = 89, .content = Ano2C, .style = Padrao},
    }};
    return bloco;
}

} // namespace

void impressao_certificado_sanitario_viranda(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    TPrintGrid& grid = Form->PrintGrid1;
    // Page size and pitch are set before the run is made; the Padrao entries depend on this
    // default pitch.
    grid.TamanhoQteLinhas = 44;
    grid.TamanhoQteColunas = 94;
    grid.FonteTamanhoPadrao = printgrid::S10cpp;
    ExecucaoCompleta r(*Form, 12, 10);
    ImprimeFormularioEmPecas(r, kPecas, Item(), [&r] { r.ImprimeBloco(Rodape()); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_viranda);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_viranda(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
