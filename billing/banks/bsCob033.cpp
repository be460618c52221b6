// Santander: a nosso número of more than seven characters is carried in
// twelve digits, a shorter one in seven.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

constexpr TbsDadosBanco kBanco{"033", "Santander", TArquivos::Mensagem};

// Nine digits of a beneficiary code longer than seven characters, else seven.
std::string Cedente(const TbsTitulo& t)
{
    const std::string& c = t.Cedente().CodigoCedente;
    // A code of eight characters is set to nine and one of five to seven, with '0' as the fill
    // character. Only kAgenciaCedente uses this width; the free fields keep the code at seven,
    // whatever its length.
    return AjustarTexto(c, rtl::Length(c) > 7 ? 9 : 7, false, U'0');
}

constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), S(Cedente)};

constexpr TbsCampo kDigito12Campos[] = {Z(NossoNumero, 12)};
constexpr TbsCampo kCampoLivre12[] = {K("9"), Z(CodigoCedente, 7), Z(NossoNumero, 12), S(DV), K("0"), Z(Carteira, 3)};
constexpr TbsCampo kNossoNumero12[] = {Z(NossoNumero, 12), K("-"), S(DV)};
constexpr TbsLinha kLinha12{{Modulo11Peso9, kDigito12Campos}, kCampoLivre12, nullptr,
                            {Definir(kAgenciaCedente), Definir(kNossoNumero12), Definir(kCarteiraZ3), Definir(kDM),
                             Definir(kUsoAparado)}};

constexpr TbsCampo kDigito7Campos[] = {Z(NossoNumero, 7)};
// The five zeros and the seven digits fill the same twelve positions that the number takes in
// kCampoLivre12, so the fields around them keep their places in both layouts.
constexpr TbsCampo kCampoLivre7[] = {K("9"),  Z(CodigoCedente, 7), K("00000"), Z(NossoNumero, 7),
                                     S(DV),   K("0"),              Z(Carteira, 3)};
constexpr TbsCampo kNossoNumero7[] = {Z(NossoNumero, 7), K("-"), S(DV)};
constexpr TbsLinha kLinha7{{Modulo11Peso9, kDigito7Campos}, kCampoLivre7, nullptr,
                           {Definir(kAgenciaCedente), Definir(kNossoNumero7), Definir(kCarteiraZ3), Definir(kDM),
                            Definir(kUsoAparado)}};

} // namespace

class TbsBanco033 : public TbsBancoPadrao {
public:
    TbsBanco033() : TbsBancoPadrao(kBanco, kLinha7) {}

protected:
    const TbsLinha& LinhaDe(const TbsTitulo& t) const override
    {
        // Counts the characters as they stand, leading zeros included, so "00000001" takes the
        // twelve-digit layout although its value would fit in seven. An empty number takes
        // kLinha7.
        return rtl::Length(t.NossoNumero) > 7 ? kLinha12 : kLinha7;
    }
};

std::unique_ptr<TbsRegraBanco> NovoTbsBanco033() { return Novo<TbsBanco033>(); }
