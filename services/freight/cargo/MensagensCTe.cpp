// The records of the CT-e and of the load integration message: their release
// and their rows, in a unit of their own: the cargo records compile in
// three parts of moderate size.
#include "services/freight/cargo/Mensagens.h"

namespace freight::cargo {

CARGO_CLASSES_CTE(CARGO_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
CARGO_CLASSES_CTE(CARGO_DEFINE_LINHAS)
#pragma GCC diagnostic pop

constexpr TClasse kClasses[] = {CARGO_CLASSES_CTE(FREIGHT_CLASSE)};

} // namespace

std::span<const TClasse> ClassesDoCTe() { return kClasses; }

} // namespace freight::cargo
