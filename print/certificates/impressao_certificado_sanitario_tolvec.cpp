/*
 * Prints a summary certificate on one of two forms that share a single footer block.
 * ProdutosComestiveis is asked once; its answer picks the geometry and is stored in the run, where
 * the footer routine and the placement conditions use it. Where the forms differ, the block holds
 * entries for each kind of goods, and those that match are printed. The answer has to be in the
 * run before printing starts.
 */
#include "print/certificates/impressao_certificado_sanitario_tolvec.h"

#include "print/EntryPoints.h"
#include "frame/Rotinas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::resumo;

namespace {

// Edible goods go on the form with room for 10 items, the numbers four
// columns further left.
const GeometriaResumo kComestivel{15, 10, -1, 4, 72, 92, 109};
const GeometriaResumo kNaoComestivel{12, 12, -1, 4, 76, 96, 113};
const Preenchido kLayout{.larguraObservacao = 132, .continuaItens = 124, .continuaObservacoes = 124,
                         .continuaAposItens = std::nullopt};

constexpr int L = k17cpi;
constexpr int X = k10cpi;

const printgrid::Block<R>& RodapeCertificadoTolvec()
{
    // Weight, quantity and degrees come twice, at 76, 96 and 113 for inedible goods and at 72, 92
    // and 109 for edible ones, the last three numbers of each geometry. An entry without a
    // condition prints on both forms; shipping point, brand, origin, transport, copies and city
    // are for edible goods only. The date has its own columns on each form. The city gets its
    // comma before it is filled to 30 characters, so the comma counts.
    static const printgrid::Block<R> bloco{"ImprimeRodapeCertificadoTolvec", {
        {.line = 25, .column = 22, .content = CampoR("NOTAS"), .style = L},
        {.line = 25, .column = 55, .content = EditR(&Form::edSerie), .style = L},
        {.line = 25, .column = 76, .content = PesoPagina, .format = kPeso, .style = L, .condition = NaoComestivel},
        {.line = 25, .column = 72, .content = PesoPagina, .format = kPeso, .style = L, .condition = Comestivel},
        {.line = 25, .column = 96, .content = QuantidadePagina, .format = kQuantidade9, .style = L,
         .condition = NaoComestivel},
        {.line = 25, .column = 92, .content = QuantidadePagina, .format = kQuantidade9, .style = L,
         .condition = Comestivel},
        {.line = 25, .column = 113, .content = GrausR, .style = L, .condition = NaoComestivel},
        {.line = 25, .column = 109, .content = GrausR, .style = L, .condition = Comestivel},
        {.line = 27, .column = 33, .content = CampoR("PONTO_EMBARQUE"), .style = L, .condition = Comestivel},
        {.line = 28, .column = 33, .content = [](const R& r) -> rtl::Variant { return Marca(r.form, "SIF 7465"); },
         .style = L, .condition = Comestivel},
        {.line = 29, .column = 33, .content = OrigemOuMarcaSif, .style = L, .condition = Comestivel},
        {.line = 30, .column = 33, .content = TransporteR, .style = L, .condition = Comestivel},
        {.line = 31, .column = 33, .content = HoraLacreR, .style = L, .condition = LacreR},
        {.line = 31, .column = 89, .content = EditR(&Form::edNumeroLacre), .style = L},
        {.line = 27, .column = 89, .content = CampoR("REMETENTE"), .style = L},
        {.line = 28, .column = 89, .content = ConsignatarioOuDiversos, .style = L},
        {.line = 29, .column = 89, .content = CampoR("EMBARCADOR"), .style = L},
        {.line = 30, .column = 89, .content = DestinoOuDiversos, .style = L},
        {.line = 33, .column = 71, .content = ViasR, .format = kVias, .style = L, .condition = Comestivel},
        {.line = 35, .column = 62,
         .content = [](const R& r) -> rtl::Variant { return PreencheEsquerda(CampoTexto(r.form, "CIDADE") + ",", 30); },
         .style = X, .condition = Comestivel},
        {.line = 35, .column = 94, .content = DiaR, .style = X, .condition = Comestivel},
        {.line = 35, .column = 107, .content = MesR, .style = X, .condition = Comestivel},
        {.line = 35, .column = 130, .content = AnoR, .style = X, .condition = Comestivel},
        {.line = 35, .column = 75, .content = DiaR, .style = X, .condition = NaoComestivel},
        {.line = 35, .column = 103, .content = MesR, .style = X, .condition = NaoComestivel},
        {.line = 35, .column = 121, .content = AnoR, .style = X, .condition = NaoComestivel},
    }};
    return bloco;
}

// The extra line is added each time the footer prints, not once per run.
void ImprimeRodapeCertificadoTolvec(ExecucaoResumo& r)
{
    // The inedible page is two lines shorter: one more line brings both
    // geometries to the footer's line 25.
    if (!r.comestivel)
        ++r.linhaAtual;
    r.ImprimeBloco(RodapeCertificadoTolvec());
}

} // namespace

void impressao_certificado_sanitario_tolvec(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis();
    ExecucaoResumo r(*Form, comestivel ? kComestivel : kNaoComestivel);
    // Must match the geometry picked above: if they differed, the footer would use the other
    // form's columns and line step.
    r.comestivel = comestivel;
    const auto rodape = [&r] { ImprimeRodapeCertificadoTolvec(r); };
    ImprimeResumoPreenchido(r, kLayout, rodape, rodape);
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_certificado_sanitario_tolvec);

std::vector<printgrid::Overrun> certificados::larguras::impressao_certificado_sanitario_tolvec(int colunas)
{
    // The footer block holds the placements of both forms, so it is passed once, while the item
    // block is passed per geometry.
    return Excessos(colunas, BlocoItem(kComestivel), BlocoItem(kNaoComestivel), RodapeCertificadoTolvec());
}
