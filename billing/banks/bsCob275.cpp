// Banco Real.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// A single row serves the bank: a modulo-10 digit over nosso número, agency and account, and a
// free field that leaves this digit out and carries the account's stored digit instead.
constexpr TbsDadosBanco kBanco{"275", "Banco Real S.A.", TArquivos::Mensagem};
constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 15), Z(Agencia, 4), Z(NumeroConta, 7)};
constexpr TbsCalculo kDigito{Modulo10, kDigitoCampos};
// 4 + 7 + 1 + 13 = 25 positions; the nosso número has width 13 here but 15 in the digit's input
// and on the slip.
constexpr TbsCampo kCampoLivre[] = {Z(Agencia, 4), Z(NumeroConta, 7), Z(DigitoConta, 1), Z(NossoNumero, 13)};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(NumeroConta, 7), K("-"), S(DigitoConta)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumero, 15), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ1), Definir(kVazio),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(275, kBanco, kLinha)
