// Banco Itaú; its files are the CNAB 400 of bsCobCNAB400.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobCNAB400.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// Two modulo-10 digits are worked out, one for the nosso número and one for the account, and both
// go into the free field. The slip texts come from the same row, and the class built at the end
// adds the file handling of its CNAB 400 base.
constexpr TbsDadosBanco kBanco{"341", "Banco Itaú S.A.", TArquivos::Proprios};

constexpr TbsCampo kDigitoCampos[] = {Z(Agencia, 4), Z(NumeroConta, 5), Z(Carteira, 3), Z(NossoNumero, 8)};
constexpr TbsCalculo kDigito{Modulo10, kDigitoCampos};
// The account's digit is computed from these nine positions, so the stored DigitoConta is not
// read.
constexpr TbsCampo kContaCampos[] = {Z(Agencia, 4), Z(NumeroConta, 5)};
constexpr TbsCalculo kDigitoConta{Modulo10, kContaCampos};
// 3 + 8 + 4 + 5 + 3 = 23 positions, plus one for each of the two digits, make 25.
constexpr TbsCampo kCampoLivre[] = {Z(Carteira, 3), Z(NossoNumero, 8), S(DV), Z(Agencia, 4), Z(NumeroConta, 5),
                                    D(kDigitoConta), K("000")};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(CodigoCedente, 5), K("-"), S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(Carteira, 3), K("/"), Z(NossoNumero, 8), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA(341, TbsBancoCNAB400, kBanco, kLinha)
