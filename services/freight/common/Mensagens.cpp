/*
 * Walks a service's tables in order, registering each row with its dotted path expanded to a
 * data-contract URI.
 */
#include "services/freight/common/Mensagens.h"

namespace freight {

void RegistraClasses(soap::TServiceTypes& tipos, std::span<const TClasse> classes)
{
    for (const TClasse& c : classes) {
        tipos.RegisterXSClass(DataContract(c.Caminho), c.Classe, c.Xml, c.Linha);
        // The same row again, so both names share one class.
        tipos.RegisterElementClass(c.Linha, c.Elemento);
    }
}

void RegistraListas(soap::TServiceTypes& tipos, std::span<const TLista> listas)
{
    for (const TLista& l : listas)
        tipos.RegisterXSList(DataContract(l.Caminho), l.Lista, l.Xml, l.Linha);
}

} // namespace freight
