// Bank Boston.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// A single row serves the bank, with a modulo-11 digit that closes the nosso número both in the
// free field and on the slip.
constexpr TbsDadosBanco kBanco{"479", "Bank Boston", TArquivos::Mensagem};
constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 8)};
constexpr TbsCalculo kDigito{Modulo11Peso9, kDigitoCampos};
// 9 + 14 + 1 = 24 positions, and one for DV makes 25. The nosso número has width 14 here, though
// the digit is taken over width 8.
constexpr TbsCampo kCampoLivre[] = {Z(CodigoCedente, 9), Z(NossoNumero, 14), S(DV), K("8")};
constexpr TbsCampo kAgenciaCedente[] = {S(Agencia), K("/"), S(CodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {B(NossoNumero, 14), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraL3), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(479, kBanco, kLinha)
