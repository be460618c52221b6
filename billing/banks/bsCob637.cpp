// Banco Sofisa: the modulo-10 family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

// The shared modulo-10 digit and free field are joined to slip texts in which the agency stands
// without its digit.
constexpr TbsDadosBanco kBanco{"637", "Banco Sofisa S.A.", TArquivos::Mensagem};
constexpr TbsCampo kAgenciaCedente[] = {Z(Agencia, 4), K("/"), W(CodigoCedente, 7), S(DigitoCodigoCedente)};
constexpr TbsCampo kNossoNumero[] = {Z(Agencia, 4), K("/"), Z(Carteira, 3), K("/"), Z(NossoNumeroInicio<10>, 10),
                                     K("-"), S(DV)};
// The bank-use text replaces the caller's only when it is not empty, unlike the other texts, which
// are set for every title.
constexpr TbsLinha kLinha{kDigitoM10, kCampoLivreM10, nullptr,
                          {Definir(kAgenciaCedente), Definir(kNossoNumero), Definir(kCarteiraZ3), Definir(kDM),
                           SeNaoVazio(kUsoZ7)}};

} // namespace

BSCOB_REGRA_DA_LINHA(637, kBanco, kLinha)
