/*
 * Turns the record tables into destructors, member rows and lookup arrays, then feeds these and
 * the load and CT-e classes into the service's type registry.
 */
#include "services/freight/cargo/Mensagens.h"

namespace freight::cargo {

CARGO_CLASSES(CARGO_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The rows use member offsets in classes that are not standard-layout, which GCC warns about; push
// and pop confine the silence to this expansion.
CARGO_CLASSES(CARGO_DEFINE_LINHAS)
#pragma GCC diagnostic pop

constexpr TClasse kClasses[] = {CARGO_CLASSES(FREIGHT_CLASSE)};
constexpr TLista kListas[] = {CARGO_LISTAS(FREIGHT_LISTA) CARGO_LISTAS_DE_VALORES(FREIGHT_LISTA)};

} // namespace

std::span<const TClasse> ClassesBasicas() { return kClasses; }
std::span<const TLista> Listas() { return kListas; }

void RegistraMensagens(soap::TServiceTypes& tipos)
{
    RegistraClasses(tipos, kClasses);
    RegistraClasses(tipos, ClassesDaCarga());
    RegistraClasses(tipos, ClassesDoCTe());
    RegistraListas(tipos, kListas);
    CARGO_PAGINAS(FREIGHT_REGISTRA_PAGINA)
    CARGO_RETORNOS(FREIGHT_REGISTRA_RETORNO)
}

} // namespace freight::cargo
