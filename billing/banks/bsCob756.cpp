// SICOOB: weights 3, 1, 9, 7 from the left, and the instalment closing
// the free field.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// Falso makes the inherited GerarRemessa and LerRetorno answer false instead of raising the
// not-available message.
constexpr TbsDadosBanco kBanco{"756", "SICOOB", TArquivos::Falso};

constexpr int kPesos[] = {3, 1, 9, 7};
std::string Digito3197(const std::string& x) { return CalcularModulo11Pesos(x, kPesos, true); }
std::string CedenteSemZeros(const TbsTitulo& t) { return RemoverZerosEsquerda(t.Cedente().CodigoCedente); }
std::string Parcela(const TbsTitulo& t) { return t.Parcela; }

// Joined, these are 21 characters (4 + 9 + 1 + 7); the fixed widths keep each digit under the same
// weight of kPesos.
constexpr TbsCampo kDigitoCampos[] = {Z(Agencia, 4), Z(CodigoCedente, 9), Z(DigitoCodigoCedente, 1),
                                      Z(NossoNumero, 7)};
// The widths add up to 25: 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3. A cedente code of more than six digits
// keeps its last six.
constexpr TbsCampo kCampoLivre[] = {Z(Carteira, 1),        Z(Agencia, 4),     Z(Carteira, 2),
                                    Z(CedenteSemZeros, 6), Z(DigitoCodigoCedente, 1), Z(NossoNumero, 7),
                                    Z(DV, 1),              L(Parcela, 3, '0')};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(CedenteSemZeros, 6), S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 7), S(HifenDVImpresso)};
constexpr TbsLinha kLinha{{Digito3197, kDigitoCampos}, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ1), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

// Stays outside the unnamed namespace, because the factory it defines must link with the
// declaration in bsCobBancos.h.
BSCOB_REGRA_DA_LINHA(756, kBanco, kLinha)
