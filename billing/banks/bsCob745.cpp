// CITIBANK.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The agreement code takes the beneficiary's place in the free field and on the slip. One row
// serves the bank, and it leaves the portfolio text as the caller set it.
constexpr TbsDadosBanco kBanco{"745", "CITIBANK", TArquivos::Mensagem};
// Trimmed so that blanks around the code do not take up any of its nine positions.
std::string Convenio(const TbsTitulo& t) { return rtl::Trim(t.Cedente().CodigoConvenio); }
// Only the two duplicate species have a text; any other keeps the caller's.
std::string Especie(const TbsTitulo& t)
{
    if (t.EspecieDocumento == edDuplicataMercantil)
        return "DM";
    if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
        return "DMI";
    return {};
}
constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 11)};
constexpr TbsCalculo kDigitoNN{CalcularModulo11Peso9, kDigitoCampos};
// 1 + 3 + 9 + 11 = 24 positions, and one for DV makes 25. The slip prints the nosso número at
// width 10, not 11.
constexpr TbsCampo kCampoLivre[] = {K("3"), Z(Carteira, 3), Z(Convenio, 9), Z(NossoNumero, 11), S(DV)};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(Convenio, 9)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 10), K("-"), S(DV)};
constexpr TbsCampo kEspecie[] = {S(Especie)};
constexpr TbsLinha kLinha{kDigitoNN, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Manter(), SeNaoVazio(kEspecie),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(745, kBanco, kLinha)
