// BANESTES: a two-digit check digit, and the free field closed by the
// double digit of the ASBACE key.
#include "billing/banks/bsCob021.h"
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

constexpr TbsDadosBanco kBanco{"021", "BANESTES", TArquivos::Mensagem};

// d1 of weights 2 to 9, then d2 of weights 2 to 10 over the number and d1.
std::string DigitoDuplo(const std::string& x)
{
    const std::string d1 = CalcularModulo11(x, 9, false);
    return d1 + CalcularModulo11(x + d1, 10, false);
}

std::string ContaComDigito(const TbsTitulo& t)
{
    const TbsContaBancaria& c = t.Cedente().ContaBancaria();
    return rtl::Copy(c.NumeroConta, 1, 11) + c.DigitoConta;
}

constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 8)};
constexpr TbsCampo kCampoLivre[] = {Z(NossoNumero, 8), Z(ContaComDigito, 11), K("4"), K("021")};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(CodigoCedente, 11), K("-"), S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 8), K("-"), S(DV)};

} // namespace

// The two digits of the ASBACE key: a modulo-10 digit of weights 2 and 1,
// then a modulo-11 digit of weights 2 to 7 over the key and the first; a
// remainder of 1 moves the first digit on and tries again.
std::string CalcularDuploDigitoASBACE(const std::string& x)
{
    int a = rtl::StrToInt(CalcularModulo10(x));
    for (;;) {
        const int r = rtl::StrToInt(CalcularModulo11(x + std::to_string(a), 7, true));
        if (r == 1) {
            a = (a + 1) % 10;
            continue;
        }
        return std::to_string(a) + std::to_string(r == 0 ? 0 : 11 - r);
    }
}

namespace {
constexpr TbsLinha kLinha{{DigitoDuplo, kDigitoCampos}, kCampoLivre, CalcularDuploDigitoASBACE,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ2), Definir(kDM),
                           Definir(kUsoAparado)}};
} // namespace

BSCOB_REGRA_DA_LINHA(021, kBanco, kLinha)
