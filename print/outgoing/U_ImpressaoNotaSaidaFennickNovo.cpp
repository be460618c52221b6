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

std::function<rtl::Variant(const LinhaFennick&)> Percentual(const char* campo)
{
    return [campo](const LinhaFennick& l) { return rtl::Variant(PercentualFennick(l.q, campo, "##%")); };
}

const Block<LinhaFennick> kProduto{"linha de produto", {
    {.line = Base(), .column = 20, .content = CampoFennick("CODIGO_GRUPO")},
    {.line = Base(), .column = 24, .content = CampoFennick("CODIGO_PRODUTO"), .format = {Mask("######"), PadLeft(7)}},
    {.line = Base(), .column = 33, .content = CampoFennick("NOME_PRODUTO"), .format = {First(25)}},
    {.line = Base(), .column = 60, .content = CampoFennick("QUANTIDADE"), .format = {Mask("###"), PadLeft(3)}},
    {.line = Base(), .column = 65, .content = "PC"},
    {.line = Base(), .column = 80, .content = CampoFennick("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 88, .content = CampoFennick("CODIGO_UNIDADE_MEDIDA")},
    {.line = Base(), .column = 89, .content = CampoFennick("PESO_LIQUIDO"), .format = {Mask("##0.000#"), PadLeft(10)}},
    {.line = Base(), .column = 96, .content = CampoFennick("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 111, .content = CampoFennick("VALOR_TOTAL_PRODUTO"), .format = {Mask(kValor), PadLeft(11)}},
    {.line = Base(), .column = 123, .content = Percentual("ALIQUOTA_ICMS"), .format = {PadLeft(3)}},
    {.line = Base(), .column = 127, .content = Percentual("ALIQUOTA_IPI"), .format = {PadLeft(3)}},
    {.line = Base(), .column = 129, .content = CampoFennick("VALOR_IPI"), .format = {Mask("###,##0.00"), PadLeft(9)}},
}};

const VarianteFennick kFennickNovo{.cnpjPropriedade = true, .gerenciador = true, .produto = kProduto};

} // namespace

void ImpressaoNotaSaidaFennickNovo(TF_Nota_Faturada*& Form)
{
    ImprimeNotasFennick(*Form, kFennickNovo);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, ImpressaoNotaSaidaFennickNovo);

std::vector<printgrid::Overrun> larguras::ImpressaoNotaSaidaFennickNovo(int colunas)
{
    return Excessos(colunas, kProduto);
}

} // namespace nota_saida
