/*
 * Prints return invoices through the shared Fennick run, replacing just the item line with a
 * narrower one that also shows IPI. kProduto is given to the run as the block for an item and to
 * the width check, so both see the same columns. Its lines are relative to the base the run
 * supplies, because an item's line depends on its place in the list.
 */
#include "print/returns/U_ImpressaoNotaDevolucaoFennickNovo.h"

#include "print/EntryPoints.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"
#include "print/returns/U_Nota_Devolucao_Fennick.h"

namespace nota_devolucao {

namespace {

using nota_saida::CampoFennick;
using nota_saida::LinhaFennick;
using nota_saida::PercentualFennick;
using printgrid::Base;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

constexpr const char* kValor = "###,###,##0.00";

// The mask leaves room for two digits and the percent sign, the three characters to which both
// rate columns are padded.
rtl::Variant Percentual(const LinhaFennick& l, const char* campo)
{
    return rtl::Variant(PercentualFennick(l.q, campo, "##%"));
}

// Narrower columns, and the item's IPI rate and value.
const printgrid::Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 24, .content = CampoFennick("CODIGO_PRODUTO"), .format = {Mask("######"), PadLeft(7)}},
    {.line = Base(), .column = 33, .content = CampoFennick("DESCRICAO_PRODUTO"), .format = {First(25)}},
    {.line = Base(), .column = 80, .content = CampoFennick("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 88, .content = CampoFennick("QUANTIDADE"), .format = {Mask("##0.000#"), PadLeft(10)}},
    {.line = Base(), .column = 96, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 111, .content = CampoFennick("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(11)}},
    {.line = Base(), .column = 123, .content = [](const LinhaFennick& l) { return Percentual(l, "ALIQUOTA_ICMS"); },
     .format = {PadLeft(3)}},
    {.line = Base(), .column = 127, .content = [](const LinhaFennick& l) { return Percentual(l, "ALIQUOTA_IPI"); },
     .format = {PadLeft(3)}},
    {.line = Base(), .column = 129, .content = CampoFennick("VALOR_IPI"), .format = {Mask("###,##0.00"), PadLeft(9)}},
}};

} // namespace

// Takes the overruns of the common Fennick placements and adds those of this layout's item line,
// both measured against kColunasFennick. An empty list means that nothing runs past the width.
std::vector<printgrid::Overrun> larguras::ImpressaoNotaDevolucaoFennickNovo()
{
    std::vector<printgrid::Overrun> todos = fennick(nota_saida::kColunasFennick);
    for (const printgrid::Overrun& o : nota_saida::Excessos(nota_saida::kColunasFennick, kProduto))
        todos.push_back(o);
    return todos;
}

// A null Owner ends in the exception of FormDevolucao before printing starts.
void ImpressaoNotaDevolucaoFennickNovo(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesFennick(FormDevolucao(Owner), *PrintGrid, kProduto, true);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, ImpressaoNotaDevolucaoFennickNovo);

} // namespace nota_devolucao
