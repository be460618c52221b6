// Banco Real ABN AMRO: a modulo-10 digit after the account instead of the nosso número's.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// Three modulo-10 digits are taken over nosso número, agency and account, differing only in how
// wide the nosso número is: 15 for the row's check digit, 13 for the free field and 7 for the
// slip. The first of them appears in neither the free field nor the slip texts below.
constexpr TbsDadosBanco kBanco{"356", "Banco Real ABN AMRO", TArquivos::Mensagem};
constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 15), Z(Agencia, 4), Z(NumeroConta, 7)};
constexpr TbsCalculo kDigito{Modulo10, kDigitoCampos};
constexpr TbsCampo kDigitaoCampos[] = {Z(NossoNumero, 13), Z(Agencia, 4), Z(NumeroConta, 7)};
constexpr TbsCalculo kDigitao{Modulo10, kDigitaoCampos};
// 4 + 7 + 1 + 13 = 25 positions.
constexpr TbsCampo kCampoLivre[] = {Z(Agencia, 4), Z(NumeroConta, 7), D(kDigitao), Z(NossoNumero, 13)};
// The slip prints the nosso número at width 7, so its digit is taken over that same width and need
// not equal the one in the free field.
constexpr TbsCampo kDigitaoSlipCampos[] = {Z(NossoNumero, 7), Z(Agencia, 4), Z(NumeroConta, 7)};
constexpr TbsCalculo kDigitaoSlip{Modulo10, kDigitaoSlipCampos};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(NumeroConta, 7), K("-"), D(kDigitaoSlip)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 7)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ2), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(356, kBanco, kLinha)
