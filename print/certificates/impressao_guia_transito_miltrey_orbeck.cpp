/*
 * Prints the summary transit guide with a footer written out placement by placement, instead of
 * through the shared footer builder. Its contents come from the form being printed and, for the
 * company's city and name, from the stand-alone invoice form, so that form has to be open as well.
 * ImprimeResumoEmPecas prints the items and the observation pieces and receives the footer as a
 * callback.
 */
#include "print/certificates/impressao_guia_transito_miltrey_orbeck.h"

#include "print/EntryPoints.h"
#include "contract/U_Nota_Avulsa.h"
#include "platform/rtl/SysUtils.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::resumo;

namespace {

// The footer repeats 68 for the weight, but its quantity and last total stand at 91 and 107, one
// column left of the 92 and 108 given here.
const GeometriaResumo kGeometria{11, 12, -5, 2, 68, 92, 108};
const Pecas kObservacoes{.larguraSeparador = 70, .colunaSeparador = 3, .largura = 126,
                         .colunaPecas = 10, .continuaItens = 120, .continuaSeparador = 120,
                         .continuaPeca1 = 120, .continuaPecas23 = 120};

constexpr int L = k17cpi;
constexpr int X = k10cpi;

// The company of the host's stand-alone invoice form.
rtl::Variant EmpresaNota(const char* campo)
{
    // The global form is followed each time a placement asks for its content, not when the block
    // is built, so the value is that of the company current at printing time.
    return F_Nota_Avulsa->Q_Empresa.FieldByName(campo).AsVariant();
}

const printgrid::Block<R>& RodapeGuiaOrbeck()
{
    static const printgrid::Block<R> bloco{"ImprimeRodapeGuiaOrbeck", {
        {.line = 24, .column = 20, .content = CampoR("NOTAS"), .style = L},
        {.line = 24, .column = 50, .content = EditR(&Form::edSerie), .style = L},
        {.line = 24, .column = 68, .content = PesoForm, .format = kPeso, .style = L},
        {.line = 24, .column = 91, .content = QuantidadeForm, .format = kQuantidade, .style = L},
        {.line = 24, .column = 107, .content = GrausR, .style = L},
        {.line = 26, .column = 21, .content = CampoR("PONTO_EMBARQUE"), .style = L},
        {.line = 26, .column = 84, .content = CampoR("REMETENTE"), .style = L},
        {.line = 28, .column = 84, .content = CampoR("EMBARCADOR"), .format = {printgrid::First(35)}, .style = L},
        {.line = 28, .column = 22, .content = [](const R& r) -> rtl::Variant { return Origem(r.form); }, .style = L},
        {.line = 28, .column = 32, .content = [](const R&) { return EmpresaNota("CIDADE"); }, .style = L,
         .condition = D},
        {.line = 27, .column = 20, .content = "MILTREY", .style = L},
        {.line = 27, .column = 85,
         .content = [](const R& r) -> rtl::Variant {
             // With Diversos set the guide has no single consignee to name, so a fixed word takes
             // its place.
             return r.form.Diversos ? std::string("DIVERSOS") : r.form.PrimeiroConsignatario;
         },
         .style = L},
        {.line = 28, .column = 22, .content = [](const R&) { return EmpresaNota("NOME_EMPRESA"); },
         .format = {printgrid::First(35)}, .style = L, .condition = D},
        {.line = 29, .column = 21, .content = EditR(&Form::edMeioTransporte), .style = L, .condition = NaoD},
        {.line = 29, .column = 21,
         .content = [](const R& r) -> rtl::Variant { return "Rodoviário - " + Texto(*r.form.edPlaca); }, .style = L,
         .condition = D},
        {.line = 29, .column = 82, .content = DestinoOuDiversos, .style = L},
        {.line = 30, .column = 31, .content = HoraLacreR, .style = L},
        {.line = 30, .column = 82, .content = EditR(&Form::edNumeroLacre), .style = L},
        {.line = 31, .column = 55, .content = ViasR, .format = kVias, .style = L},
        {.line = 34, .column = 20, .content = [](const R& r) -> rtl::Variant { return CidadeVirgula(r.form); },
         .style = X},
        {.line = 34, .column = 70, .content = DiaR, .style = X},
        {.line = 34, .column = 90, .content = MesR, .style = X},
        {.line = 34, .column = 115, .content = AnoR, .style = X},
    }};
    return bloco;
}

void ImprimeRodapeGuiaOrbeck(ExecucaoResumo& r)
{
    r.ImprimeBloco(RodapeGuiaOrbeck());
}

} // namespace

void impressao_guia_transito_miltrey_orbeck(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    ExecucaoResumo r(*Form, kGeometria);
    // The callback takes no arguments, so the lambda carries r by reference; r outlives it because
    // printing ends before this function returns.
    ImprimeResumoEmPecas(r, kObservacoes, [&r] { ImprimeRodapeGuiaOrbeck(r); });
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_miltrey_orbeck);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_miltrey_orbeck(int colunas)
{
    return Excessos(colunas, BlocoItem(kGeometria), RodapeGuiaOrbeck());
}
