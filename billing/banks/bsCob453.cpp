// BANCO RURAL: the digit of weights 1, 9, 7, 3 over agency, contract and nosso número.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The contract, not the account, identifies the beneficiary in the check digit and the free field,
// while the slip shows the account. Digito1973 turns the weighted remainder into the digit.
constexpr TbsDadosBanco kBanco{"453", "BANCO RURAL", TArquivos::Mensagem};
std::string Digito1973(const std::string& x)
{
    // A remainder of 3 gives "7". Zero is handled apart because 10 - 0 would give two characters
    // and push the free field past its length.
    const int r = rtl::StrToInt(CalcularModulo10Pesos1973(x));
    return std::to_string(r == 0 ? 0 : 10 - r);
}
constexpr TbsCampo kDigitoCampos[] = {Z(Agencia, 4), Z(TipoContrato, 2), Z(NumeroContrato, 7), Z(DigitoContrato, 1),
                                      Z(NossoNumero, 7)};
constexpr TbsCalculo kDigito{Digito1973, kDigitoCampos};
// 1 + 3 + 2 + 7 + 1 + 7 + 1 + 3 = 25 positions. The agency has width 3 here but 4 in the digit's
// input.
constexpr TbsCampo kCampoLivre[] = {K("0"), Z(Agencia, 3), Z(TipoContrato, 2), Z(NumeroContrato, 7),
                                    Z(DigitoContrato, 1), Z(NossoNumero, 7), Z(DV, 1), K("000")};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K(" "), Z(TipoConta, 2), K("."), Z(NumeroConta, 7), K("-"),
                                        S(DigitoConta)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 7), K("-"), S(DV)};
// The portfolio text is fixed, whatever the portfolio of the title.
constexpr TbsCampo kCarteira[] = {K("CV")};
constexpr TbsCampo kUso[] = {Z(UsoBanco, 10)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteira), Definir(kDM),
                           Definir(kUso)}};

} // namespace

BSCOB_REGRA_DA_LINHA(453, kBanco, kLinha)
