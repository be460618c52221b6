/*
 * Turns the record tables of the header into destructors, member rows and the registration of the
 * types.
 */
#include "services/cargo_risk/Mensagens.h"

namespace risco {

#define RISCO_DEFINE_DESTRUTOR(Classe, Elemento, Base, xml, caminho) \
    FREIGHT_DEFINE_DESTRUTOR(Classe, RISCO_MEMBROS_##Classe)
RISCO_CLASSES(RISCO_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define RISCO_DEFINE_LINHAS(Classe, Elemento, Base, xml, caminho) FREIGHT_DEFINE_LINHAS(Classe, RISCO_MEMBROS_##Classe)
// The rows must precede kClasses, which refers to each class's Linhas.
RISCO_CLASSES(RISCO_DEFINE_LINHAS)
#pragma GCC diagnostic pop

#define RISCO_CLASSE(Classe, Elemento, Base, xml, caminho) \
    {::soap::ClassRow<Classe, Base>(Linhas##Classe::Membros), #Classe, #Elemento, xml, caminho},
constexpr freight::TClasse kClasses[] = {RISCO_CLASSES(RISCO_CLASSE)};
constexpr freight::TLista kListas[] = {RISCO_LISTAS(FREIGHT_LISTA)};

} // namespace

void RegistraMensagens()
{
    auto& tipos = soap::ServiceTypes("ISMP");
    // Lists and classes both go to the types of "ISMP", the interface RegistraISMP binds first.
    freight::RegistraListas(tipos, kListas);
    freight::RegistraClasses(tipos, kClasses);
}

} // namespace risco
