/*
 * Expands the lists of Mensagens.h into destructors, member rows and two constexpr tables, then
 * registers them with the primitive arrays, cargo names, wrappers and enumerations in the
 * service's type registry.
 */
#include "services/freight/fiscal/mdfe/Mensagens.h"

namespace freight::fiscal::mdfe {

// The member list is found by pasting the class name: CIOT2 needs MDFE_MEMBROS_CIOT2, and a class
// without its list does not compile.
#define MDFE_DEFINE_DESTRUTOR(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_DESTRUTOR(Classe, MDFE_MEMBROS_##Classe)
MDFE_CLASSES(MDFE_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define MDFE_DEFINE_LINHAS(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_LINHAS(Classe, MDFE_MEMBROS_##Classe)
MDFE_CLASSES(MDFE_DEFINE_LINHAS)
#pragma GCC diagnostic pop

constexpr TClasse kClasses[] = {MDFE_CLASSES(FREIGHT_CLASSE)};
constexpr TLista kListas[] = {MDFE_LISTAS(FREIGHT_LISTA)};

} // namespace

std::span<const TClasse> Classes() { return kClasses; }
std::span<const TLista> Listas() { return kListas; }

void RegistraMensagens(soap::TServiceTypes& tipos)
{
    RegistraListasPrimitivas(tipos);
    RegistraStreamBody(tipos);
    RegistraNomesComuns(tipos);
    RegistraClasses(tipos, kClasses);
    RegistraListas(tipos, kListas);
    MDFE_PAGINAS(FREIGHT_REGISTRA_PAGINA)
    MDFE_RETORNOS(FREIGHT_REGISTRA_RETORNO)
    RegistraEnumeracoes(tipos, TServicoFiscal::MDFe);
}

} // namespace freight::fiscal::mdfe
