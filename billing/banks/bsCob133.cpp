// CRESOL: the "P" family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

constexpr TbsDadosBanco kBanco{"133", "CRESOL", TArquivos::Falso};

} // namespace

BSCOB_REGRA_DA_LINHA(133, kBanco, kLinhaP)
