/*
 * Previews and prints a certificate with the observation text as a block and a footer derived from
 * RodapeAlvorin. The invoice entry is the one difference from that base: its content depends on
 * what closed the form, which the run records in momento.
 */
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
    // With notaAtual at 1234, a form closed by an invoice shows 1234; at other moments the NOTAS
    // text of the form is shown.
    return r.momento == Momento::Nota ? rtl::FloatToStr(r.notaAtual) : CampoTexto(r.form, "NOTAS");
}

const printgrid::Block<C>& Rodape()
{
    static const printgrid::Block<C> bloco = printgrid::Derive<C>(
        "rodapé Pimaro", RodapeAlvorin(),
        {{.line = 24, .column = 22, .content = Notas, .style = L}});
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
