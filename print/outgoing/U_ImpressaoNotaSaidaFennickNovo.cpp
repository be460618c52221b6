/*
 * Supplies what sets this Fennick invoice apart, its product row and its tax table, and leaves the
 * run itself to the shared ImprimeNotasFennick. The width check measures the same two tables that
 * are printed, so a column moved in either is checked with no second list to keep.
 */
#include "print/outgoing/U_ImpressaoNotaSaidaFennickNovo.h"

#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;

constexpr const char* kValor = "###,###,##0.00";

// Rows stand at Base(), so the caller gives the line. Cuts and pads hold the columns apart: a name
// cut to 25 characters fills 33 to 57 and stays clear of the quantity at 60.
const Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 20, .content = CampoFennick("CODIGO_GRUPO")},
    {.line = Base(), .column = 24, .content = CampoFennick("CODIGO_PRODUTO"), .format = {Mask("######"), PadLeft(7)}},
    {.line = Base(), .column = 33, .content = CampoFennick("NOME_PRODUTO"), .format = {First(25)}},
    {.line = Base(), .column = 60, .content = CampoFennick("QUANTIDADE"), .format = {Mask("###"), PadLeft(3)}},
    {.line = Base(), .column = 65, .content = "PC"},
    {.line = Base(), .column = 89, .content = CampoFennick("PESO_LIQUIDO"), .format = {Mask("##0.000#"), PadLeft(10)}},
    {.line = Base(), .column = 96, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
}};

const VarianteFennick kFennickNovo{.cnpjPropriedade = true, .gerenciador = true, .produto = kProduto,
                                   .impostos = kImpostosFennickNovo};

} // namespace

void ImpressaoNotaSaidaFennickNovo(TF_Nota_Faturada*& Form)
{
    ImprimeNotasFennick(*Form, kFennickNovo);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, ImpressaoNotaSaidaFennickNovo);

std::vector<printgrid::Overrun> larguras::ImpressaoNotaSaidaFennickNovo(int colunas)
{
    return Excessos(colunas, kProduto, kImpostosFennickNovo);
}

} // namespace nota_saida
