// ABC do Brasil: the modulo-10 family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The check digit and free field are the shared modulo-10 ones, and one row joins them to agency
// and nosso número texts laid out for this bank.
constexpr TbsDadosBanco kBanco{"246", "ABC do Brasil", TArquivos::Mensagem};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 5), K("/"), Z(CodigoCedente, 8), S(DigitoCodigoCedente)};
// The agency has width 4 here and is followed by its digit, while the agency and beneficiary text
// uses width 5 and leaves that digit out.
constexpr TbsCampo kNossoNumero[] = {Z(Agencia, 4), Z(DigitoAgencia, 1), K("/"), Z(Carteira, 3), K("/"),
                                     Z(NossoNumero, 10), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigitoM10, kCampoLivreM10, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(246, kBanco, kLinha)
