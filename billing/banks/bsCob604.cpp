// BANCO INDUSTRIAL DO BRASIL: the modulo-10 family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// Digit and free field are the shared modulo-10 ones, and the row adds agency and nosso número
// texts of the bank's own.
constexpr TbsDadosBanco kBanco{"604", "BANCO INDUSTRIAL DO BRASIL", TArquivos::MensagemRemessaNoRetorno};
// Both digits follow their numbers without a hyphen, so the text is 4 + 1 + 1 + 8 + 1 = 15
// characters long with the slash.
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), Z(DigitoAgencia, 1), K("/"), Z(CodigoCedente, 8),
                                        Z(DigitoCodigoCedente, 1)};
constexpr TbsCampo kNossoNumero[] = {Z(Agencia, 4), Z(DigitoAgencia, 1), K("/"), Z(Carteira, 3), K("/"),
                                     Z(NossoNumero, 10), K("-"), S(DV)};
constexpr TbsLinha kLinha{kDigitoM10, kCampoLivreM10, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           Definir(kUsoAparado)}};

} // namespace

BSCOB_REGRA_DA_LINHA(604, kBanco, kLinha)
