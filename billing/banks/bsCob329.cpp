// QI SCD: the "P" family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The digit and free field are the shared "P" ones, while the agency and nosso número texts of the
// slip are this bank's own.
constexpr TbsDadosBanco kBanco{"329", "QI SCD", TArquivos::Falso};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), W(CodigoCedente, 7), K("-"), S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(NossoNumeroInicio<11>, 11), K("-"), S(DV)};
// The bank-use text is set only when it is not empty; otherwise the caller's stays.
constexpr TbsLinha kLinha{kDigitoP11, kCampoLivreP, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           SeNaoVazio(kUsoZ7)}};

} // namespace

BSCOB_REGRA_DA_LINHA(329, kBanco, kLinha)
