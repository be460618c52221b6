/*
 * Defines one product row and a set of options, and lets the shared ImprimeNotasFennick do the
 * printing with them; the width check measures the same row and tax block.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Fennick.h"

#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

constexpr const char* kValor = "###,###,##0.00";

// NOME_PRODUTO is cut to 25 characters, so from column 33 it ends at 57, before QUANTIDADE at 60.
// The unit is the fixed text "PC", not a field.
const Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 20, .content = CampoFennick("CODIGO_GRUPO")},
    {.line = Base(), .column = 24, .content = CampoFennick("CODIGO_PRODUTO"), .format = {Mask("######"), PadLeft(7)}},
    {.line = Base(), .column = 33, .content = CampoFennick("NOME_PRODUTO"), .format = {First(25)}},
    {.line = Base(), .column = 60, .content = CampoFennick("QUANTIDADE"), .format = {Mask("###"), PadLeft(3)}},
    {.line = Base(), .column = 65, .content = "PC"},
    {.line = Base(), .column = 95, .content = CampoFennick("PESO_LIQUIDO"), .format = {Mask("##0.000#"), PadLeft(10)}},
    {.line = Base(), .column = 107, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 122, .content = CampoFennick("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(11)}},
}};

// Must follow kProduto, which it takes as its product row.
const VarianteFennick kFennick{.cnpjPropriedade = false, .gerenciador = false, .produto = kProduto,
                               .impostos = kImpostosFennick};

} // namespace

void impressao_nota_saida_fennick(TF_Nota_Faturada*& Form)
{
    ImprimeNotasFennick(*Form, kFennick);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_fennick);

std::vector<printgrid::Overrun> larguras::impressao_nota_saida_fennick(int colunas)
{
    // Uses the very blocks that are printed, so a changed column is measured without further
    // edits.
    return Excessos(colunas, kProduto, kImpostosFennick);
}

} // namespace nota_saida
