// Banco Pine: the modulo-10 family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The shared modulo-10 digit and free field are used as they are, and only the slip's agency and
// nosso número texts are specific to the bank.
constexpr TbsDadosBanco kBanco{"643", "Banco Pine S/A", TArquivos::Mensagem};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), Z(CodigoCedente, 7)};
// DV follows the nosso número directly, with no hyphen between them.
constexpr TbsCampo kNossoNumero[] = {Z(Agencia, 4), K("/"), Z(Carteira, 3), K("/"), Z(NossoNumero, 10), S(DV)};
constexpr TbsLinha kLinha{kDigitoM10, kCampoLivreM10, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           Definir(kUsoGuardado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(643, kBanco, kLinha)
