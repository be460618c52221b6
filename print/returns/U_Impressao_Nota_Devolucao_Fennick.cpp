/*
 * Supplies the product row of a return invoice and leaves the rest of the page to the Fennick
 * routine shared with its sibling layouts. ImprimeDevolucoesFennick takes kProduto as a parameter,
 * and the overrun check measures the same block, so a cell changed there is both printed and
 * measured.
 */
#include "print/returns/U_Impressao_Nota_Devolucao_Fennick.h"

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

// The mask comes before the padding in each cell that has both, so the width applies to the
// finished text. The product total is 11 wide from column 122 and ends on 132, right against the
// rate at 133, so it cannot be widened without moving the rate.
const printgrid::Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 24, .content = CampoFennick("CODIGO_PRODUTO"), .format = {Mask("######"), PadLeft(7)}},
    {.line = Base(), .column = 33, .content = CampoFennick("DESCRICAO_PRODUTO"), .format = {First(25)}},
    {.line = Base(), .column = 89, .content = CampoFennick("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 95, .content = CampoFennick("QUANTIDADE"), .format = {Mask("##0.000#"), PadLeft(10)}},
    {.line = Base(), .column = 107, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 122, .content = CampoFennick("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(11)}},
    {.line = Base(), .column = 133, .content = [](const LinhaFennick& l) {
         // PercentualFennick takes the mask itself, which leaves only the padding for .format.
         return rtl::Variant(PercentualFennick(l.q, "ALIQUOTA_ICMS", "###%"));
     }, .format = {PadLeft(5)}},
}};

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_fennick()
{
    std::vector<printgrid::Overrun> todos = fennick(nota_saida::kColunasFennick);
    // Both lists are measured against the same kColunasFennick; the product row's entries follow
    // those from fennick.
    for (const printgrid::Overrun& o : nota_saida::Excessos(nota_saida::kColunasFennick, kProduto))
        todos.push_back(o);
    return todos;
}

void impressao_nota_devolucao_fennick(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesFennick(FormDevolucao(Owner), *PrintGrid, kProduto, false);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_fennick);

} // namespace nota_devolucao
