// UY3: the "P" family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

constexpr TbsDadosBanco kBanco{"457", "UY3", TArquivos::Falso};

} // namespace

BSCOB_REGRA_DA_LINHA(457, kBanco, kLinhaP)
