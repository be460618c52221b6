// The records of loads, orders, bookings and fit-in pickups: their release
// and their rows, in a unit of their own so that neither half of the cargo
// records grows too big to compile cheaply.
#include "services/freight/cargo/Mensagens.h"

namespace freight::cargo {

CARGO_CLASSES_CARGA(CARGO_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
CARGO_CLASSES_CARGA(CARGO_DEFINE_LINHAS)
#pragma GCC diagnostic pop

constexpr TClasse kClasses[] = {CARGO_CLASSES_CARGA(FREIGHT_CLASSE)};

} // namespace

std::span<const TClasse> ClassesDaCarga() { return kClasses; }

} // namespace freight::cargo
