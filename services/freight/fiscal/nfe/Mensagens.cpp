/*
 * Expands the tables of Mensagens.h into destructors and constant description rows, which
 * RegistraMensagens() then enters in the registry shared through Tipos().
 */
#include "services/freight/fiscal/nfe/Mensagens.h"

namespace freight::fiscal::nfe {

#define NFE_DEFINE_DESTRUTOR(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_DESTRUTOR(Classe, NFE_MEMBROS_##Classe)
#define NFE_DEFINE_LINHAS(Classe, Elemento, xml, caminho) FREIGHT_DEFINE_LINHAS(Classe, NFE_MEMBROS_##Classe)

NFE_CLASSES(NFE_DEFINE_DESTRUTOR)

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The rows take member offsets in classes that are not standard-layout, hence the silenced warning
// around this expansion alone.
NFE_CLASSES(NFE_DEFINE_LINHAS)
#pragma GCC diagnostic pop

constexpr TApelido kApelidos[] = {NFE_APELIDOS(FISCAL_APELIDO) NFE_APELIDOS_LISTAS(FISCAL_APELIDO_LISTA)};
constexpr TClasse kClasses[] = {NFE_CLASSES(FREIGHT_CLASSE)};
constexpr TLista kListas[] = {NFE_LISTAS(FREIGHT_LISTA)};

} // namespace

void RegistraMensagens()
{
    auto& tipos = Tipos();
    RegistraApelidos(tipos, kApelidos);
    RegistraClasses(tipos, kClasses);
    RegistraListas(tipos, kListas);
    // Pages come before the envelopes that hold them.
    NFE_PAGINAS(FREIGHT_REGISTRA_PAGINA)
    NFE_RETORNOS(FREIGHT_REGISTRA_RETORNO)
}

} // namespace freight::fiscal::nfe
