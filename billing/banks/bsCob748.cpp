// SICREDI: the beneficiary part is the beneficiary code, or the account
// when that code is all zeros.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// One beneficiary part, chosen by Beneficiario, feeds both the check digit and the free field, so
// the two always agree on it. The nosso número goes into the free field together with its digit.
constexpr TbsDadosBanco kBanco{"748", "SICREDI", TArquivos::Falso};

std::string Beneficiario(const TbsTitulo& t)
{
    // Adjusted to five characters before the test, so that a shorter code such as "0" also counts
    // as all zeros.
    const std::string k = AjustarTexto(t.Cedente().CodigoCedente, 5, false, U'0');
    return k != "00000" ? k : AjustarTexto(t.Cedente().ContaBancaria().NumeroConta, 5, false, U'0');
}
// Any value other than 1, including 0, gives "3".
std::string Tipo(const TbsTitulo& t) { return t.CobrancaRegistrada == 1 ? "1" : "3"; }
std::string NossoNumeroComDigito(const TbsTitulo& t) { return t.NossoNumero + t.DigitoNossoNumero(); }
// Characters 3 to 8: "24100001" gives "100001", printed after "24/".
std::string NossoNumeroMeio(const TbsTitulo& t) { return rtl::Copy(t.NossoNumero, 3, 6); }

constexpr TbsCampo kDigitoCampos[] = {Z(Agencia, 4), Z(PostoAgencia, 2), S(Beneficiario), Z(NossoNumero, 8)};
// 1 + 1 + 9 + 4 + 2 + 5 + 2 = 24 positions, one short of the 25 of a free field.
constexpr TbsCampo kCampoLivre[] = {S(Tipo),           Z(Carteira, 1), Z(NossoNumeroComDigito, 9), Z(Agencia, 4),
                                    Z(PostoAgencia, 2), S(Beneficiario), K("10")};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("."), S(PostoAgencia), K("."), Z(CodigoCedente, 5)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumeroInicio<2>, 2), K("/"), Z(NossoNumeroMeio, 6), K("-"), S(DV)};
// The third member holds a modulo-11 calculation, where the rows spelled out for the other banks
// have nullptr; it accounts for the one position the fields leave open.
constexpr TbsLinha kLinha{{Modulo11Peso9, kDigitoCampos}, kCampoLivre, Modulo11Peso9,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           SeNaoVazio(kUsoZ7)}};

} // namespace

BSCOB_REGRA_DA_LINHA(748, kBanco, kLinha)
