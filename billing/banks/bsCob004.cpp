// BANCO DO NORDESTE.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

constexpr TbsDadosBanco kBanco{"004", "BANCO DO NORDESTE", TArquivos::Mensagem};
constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 7)};
constexpr TbsCalculo kDigito{Modulo11Peso9, kDigitoCampos};
// The widths add up to 4 + 7 + 1 + 7 + 1 + 2 + 3 = 25, the fixed length of a boleto's free field;
// the closing zeros fill it up.
constexpr TbsCampo kCampoLivre[] = {Z(Agencia, 4), Z(NumeroConta, 7), Z(DigitoConta, 1), Z(NossoNumero, 7), Z(DV, 1),
                                    Z(Carteira, 2), K("000")};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("-"), S(DigitoAgencia), K("/"), Z(CodigoCedente, 7), K("-"),
                                        S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 7), K("-"), S(DV)};
// The null pointer stands where BANESTES names a function for closing digits; here the free field
// is already full without them.
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ2), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(004, kBanco, kLinha)
