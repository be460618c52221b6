// UNIBANCO: the free field carries the due date and a second digit.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The digits build on each other: the first covers the nosso número, and the second covers a
// leading 1, the nosso número and DV. Both then go into the free field and the nosso número text
// of the slip.
constexpr TbsDadosBanco kBanco{"409", "UNIBANCO", TArquivos::Mensagem};
// 9 March 2025 becomes "250309", six positions.
std::string Vencimento(const TbsTitulo& t) { return rtl::FormatDateTime("yymmdd", t.DataVencimento); }
constexpr TbsCampo kDigitoCampos[] = {Z(NossoNumero, 10)};
constexpr TbsCalculo kDigito{Modulo11Peso9, kDigitoCampos};
constexpr TbsCampo kSegundoCampos[] = {K("1"), Z(NossoNumero, 10), S(DV)};
constexpr TbsCalculo kSegundo{Modulo11Peso9, kSegundoCampos};
// 2 + 6 + 4 + 1 + 10 = 23 positions, and one each for DV and the second digit make 25.
constexpr TbsCampo kCampoLivre[] = {K("04"), S(Vencimento), Z(Agencia, 4), Z(DigitoAgencia, 1), Z(NossoNumero, 10),
                                    S(DV), D(kSegundo)};
constexpr TbsCampo kAgenciaCedente[] = {B(Agencia, 4), K("-"), Z(DigitoAgencia, 1), K("/"), Z(CodigoCedente, 6),
                                        K("-"), Z(DigitoCodigoCedente, 1)};
constexpr TbsCampo kNossoNumero[] = {K("1/"), Z(NossoNumero, 10), S(DV), K("/"), D(kSegundo)};
constexpr TbsLinha kLinha{kDigito, kCampoLivre, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraL3), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(409, kBanco, kLinha)
