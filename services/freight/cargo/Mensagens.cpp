#include "services/freight/cargo/Mensagens.h"

namespace freight::cargo {

CARGO_CLASSES(CARGO_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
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
#define CARGO_REGISTRA_PAGINA(Classe, Elemento, xml, Lista, item) RegistraPaginacao<Lista>(tipos, #Classe, xml, item);
#define CARGO_REGISTRA_RETORNO(Classe, Elemento, xml, Objeto, item) RegistraRetorno<Objeto>(tipos, #Classe, xml, item);
    CARGO_PAGINAS(CARGO_REGISTRA_PAGINA)
    CARGO_RETORNOS(CARGO_REGISTRA_RETORNO)
}

} // namespace freight::cargo
