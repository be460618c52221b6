// The rule classes register in one fixed order, from this one list: the
// order of static start-up code across files is not defined.
#include "billing/banks/bsCobBancos.h"

namespace {

struct Unidade {
    const char* classe;
    TbsClasses::TFabrica fabrica;
};

#define BSCOB_UNIDADE(codigo) {"TbsBanco" #codigo, NovoTbsBanco##codigo},
constexpr Unidade kUnidades[] = {BSCOB_BANCOS(BSCOB_UNIDADE)};
#undef BSCOB_UNIDADE

const bool registradas = [] {
    for (const Unidade& u : kUnidades)
        TbsClasses::Registrar(u.classe, u.fabrica);
    return true;
}();

} // namespace
