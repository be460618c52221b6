/*
 * Prints a multi-page transit guide whose footer changes with the kind of goods and with the
 * reason the page is closed. The entry function stores the kind of goods on the run object, and
 * ImprimeMultiplasPaginas drives the pages. While a footer prints, small functions read that flag
 * and the run's current moment to choose columns and to decide which of two versions of the date
 * line appears. Both blocks are built once and hold only these functions, so one footer serves
 * every case.
 */
#include "print/certificates/impressao_guia_transito_zanthe.h"

#include "print/EntryPoints.h"
#include "print/certificates/MultiplasPaginas.h"
#include "print/certificates/ProdutosNota.h"
#include "print/certificates/ResumoCertificado.h"

using namespace certificados;
using namespace certificados::completo;

namespace {

constexpr int L = k17cpi;
constexpr int X = k10cpi;

// The item area runs from line 15 to 26, the footer starts at 27. The
// observation and filler lines follow the other Dunmere guides for both
// kinds of goods.
const GeometriaMultipla kGeometria{15, 12, 120, 8};

const printgrid::Block<C>& Item()
{
    // The line is Base() rather than a number because the same block prints at each item line from
    // 15 to 26. Columns 80 and 101 are repeated by the footer's page totals.
    static const printgrid::Block<C> bloco{"item", {
        {.line = printgrid::Base(), .column = 7, .content = CampoC("CODIGO_PRODUTO_SIF"), .style = L},
        {.line = printgrid::Base(), .column = 20, .content = CampoC("DESCRICAO"), .style = L},
        {.line = printgrid::Base(), .column = 80, .content = CampoC("PESO"), .format = kPeso, .style = L},
        {.line = printgrid::Base(), .column = 101, .content = CampoC("QUANTIDADE"), .format = kQuantidade,
         .style = L},
        {.line = printgrid::Base(), .column = 122, .content = CampoC("NATUREZA_VOLUME"), .style = L},
    }};
    return bloco;
}

bool PorItem(const C& r)
{
    // True while a page is being closed because another item follows; the footer's column and
    // style choices rest on it.
    return r.momento == Momento::Itens;
}

// With edible goods the "3" of a page closed for the next item stands
// further right.
int ColunaSerie(const C& r)
{
    // Column 60 needs all three conditions: edible goods, a page closed for the next item, and "1"
    // typed as the series. Edible goods with series "2", or the last page, stay at 53.
    return r.comestivel && PorItem(r) && Texto(*r.form.edSerie) == "1" ? 60 : 53;
}

int ColunaVias(const C& r)
{
    // Only other goods outside the Itens moment use column 104; edible goods stay at 89 on each
    // page.
    return !r.comestivel && !PorItem(r) ? 104 : 89;
}

// The date line prints condensed on the last page of other goods and on a
// page of edible goods closed for the next item.
bool DataCondensada(const C& r)
{
    // The two kinds of goods are opposites here: on the last page edible goods print the date in
    // the normal style and other goods condensed, and on a page closed for the next item it is the
    // other way round.
    return r.comestivel ? PorItem(r) : r.momento == Momento::Final;
}

bool DataNormal(const C& r)
{
    // Defined as the plain negation, so exactly one of the two date versions in the footer prints,
    // never both and never neither.
    return !DataCondensada(r);
}

rtl::Variant LocalEmissao(const C& r)
{
    return CampoTexto(r.form, "PONTO_EMBARQUE");
}

const printgrid::Block<C>& Rodape()
{
    // A column may be a function of the run, but each placement has one fixed style, so the date
    // line is listed twice at the same positions, once in X and once in L, under opposite
    // conditions. A change to one set belongs in the other too. PadLeft(30) sets the place against
    // the right edge of its field: a name of 10 characters gets 20 blanks before it.
    static const printgrid::Block<C> bloco{"rodapé guia Zanthe", {
        {.line = 27, .column = 26, .content = CampoC("NOTAS"), .style = L},
        {.line = 27, .column = ColunaSerie,
         .content = [](const C& r) -> rtl::Variant { return multiplas::Serie(r, true); }, .style = L},
        {.line = 27, .column = 80, .content = PesoPagina, .format = kPeso, .style = L},
        {.line = 27, .column = 101, .content = QuantidadePagina, .format = kQuantidade, .style = L},
        {.line = 27, .column = 116, .content = GrausC, .style = L, .condition = multiplas::ComGraus},
        {.line = 29, .column = 40, .content = CampoC("PONTO_EMBARQUE"), .style = L},
        {.line = 29, .column = 104, .content = CampoC("REMETENTE"), .style = L},
        {.line = 30, .column = 40, .content = CampoC("MARCA"), .style = L},
        {.line = 30, .column = 104, .content = PrimeiroConsignatarioC, .style = L},
        {.line = 31, .column = 40,
         .content = [](const C& r) -> rtl::Variant { return "SIF - " + CampoTexto(r.form, "SIF"); }, .style = L},
        {.line = 31, .column = 104, .content = PrimeiroEmbarcadorC, .style = L},
        {.line = 32, .column = 40, .content = multiplas::Transporte, .style = L},
        {.line = 32, .column = 104, .content = CampoC("DESTINO"), .style = L},
        {.line = 33, .column = 40, .content = HoraLacreC, .style = L, .condition = LacreC},
        {.line = 33, .column = 104, .content = EditC(&Form::edNumeroLacre), .style = L},
        {.line = 34, .column = ColunaVias, .content = ViasC, .format = kVias, .style = L},
        {.line = 40, .column = 49, .content = LocalEmissao, .format = {printgrid::PadLeft(30)}, .style = X,
         .condition = DataNormal},
        {.line = 40, .column = 99, .content = DiaC, .style = X, .condition = DataNormal},
        {.line = 40, .column = 113, .content = MesC, .style = X, .condition = DataNormal},
        // Past the design grid of 142 columns: printed only on a wider one.
        {.line = 40, .column = 143, .content = Ano2C, .style = X, .condition = DataNormal, .mayOverrun = true},
        {.line = 40, .column = 49, .content = LocalEmissao, .format = {printgrid::PadLeft(30)}, .style = L,
         .condition = DataCondensada},
        {.line = 40, .column = 99, .content = DiaC, .style = L, .condition = DataCondensada},
        {.line = 40, .column = 113, .content = MesC, .style = L, .condition = DataCondensada},
        {.line = 40, .column = 143, .content = Ano2C, .style = L, .condition = DataCondensada, .mayOverrun = true},
    }};
    return bloco;
}

} // namespace

void impressao_guia_transito_zanthe(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form)
{
    const bool comestivel = ProdutosComestiveis();
    ExecucaoCompleta r(*Form, kGeometria.primeiraLinha, kGeometria.linhasPorPagina);
    // Must come before printing: ColunaSerie, ColunaVias and DataCondensada read it while the
    // footer prints.
    r.comestivel = comestivel;
    ImprimeMultiplasPaginas(r, kGeometria, Item(), Rodape());
}

QUARION_PRINT_ENTRY(ReferenciaFormCertificado, impressao_guia_transito_zanthe);

std::vector<printgrid::Overrun> certificados::larguras::impressao_guia_transito_zanthe(int colunas)
{
    return Excessos(colunas, Item(), Rodape());
}
