// Banco BMP: the "P" family.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

namespace {
using namespace bsBanco;

constexpr TbsDadosBanco kBanco{"274", "Banco BMP", TArquivos::Falso};

} // namespace

BSCOB_REGRA_DA_LINHA(274, kBanco, kLinhaP)
