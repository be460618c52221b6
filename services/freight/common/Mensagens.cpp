#include "services/freight/common/Mensagens.h"

namespace freight {

void RegistraClasses(std::span<const TClasse> classes)
{
    auto& tipos = soap::RemClassRegistry();
    for (const TClasse& c : classes) {
        tipos.RegisterXSClass(DataContract(c.Caminho), c.Classe, c.Xml, c.Linha);
        tipos.RegisterAlias(c.Linha, c.Elemento);
    }
}

void RegistraListas(std::span<const TLista> listas)
{
    auto& tipos = soap::RemClassRegistry();
    for (const TLista& l : listas)
        tipos.RegisterXSList(DataContract(l.Caminho), l.Lista, l.Xml, l.Linha);
}

} // namespace freight
