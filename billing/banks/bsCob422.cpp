// Banco Safra.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// One row serves the bank: a digit over the eight positions of the nosso número, which then
// appears with it in the free field and on the slip. Bradesco's rule applies the same Restos9 when
// 422 is the correspondent.
constexpr TbsDadosBanco kBanco{"422", "Banco Safra", TArquivos::Mensagem};
constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 8)};
constexpr TbsCalculo kDigito{Restos9, kDigitoCampos};
// 1 + 5 + 8 + 1 + 8 + 1 + 1 = 25 positions. The digit that follows the account is the beneficiary
// code's, not DigitoConta.
constexpr TbsCampo kCampoLivre[] = {K("7"), Z(Agencia, 5), Z(NumeroConta, 8), Z(DigitoCodigoCedente, 1),
                                    Z(NossoNumero, 8), Z(DV, 1), K("2")};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 5), K("/"), Z(CodigoCedente, 8), K("-"),
                                        Z(DigitoCodigoCedente, 1)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 8), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ2), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(422, kBanco, kLinha)
