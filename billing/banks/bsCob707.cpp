// DAYCOVAL: the modulo-10 family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The shared modulo-10 digit and free field are combined with slip texts that show the agency
// together with its digit.
constexpr TbsDadosBanco kBanco{"707", "DAYCOVAL", TArquivos::Falso};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("-"), S(DigitoAgencia), K("/"), Z(CodigoCedente, 7), K("-"),
                                        S(DigitoCodigoCedente)};
// The agency digit follows the agency directly here, while the agency and beneficiary text puts a
// hyphen between them.
constexpr TbsCampo kNossoNumero[] = {Z(Agencia, 4), S(DigitoAgencia), K("/"), Z(Carteira, 3), K("/"),
                                     Z(NossoNumero, 10), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigitoM10, kCampoLivreM10, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           Definir(kUsoGuardado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(707, kBanco, kLinha)
