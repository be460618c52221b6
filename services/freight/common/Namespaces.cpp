/*
 * Builds each namespace URI once, on first call, and returns a reference that stays valid, so
 * enumeration tables can keep its address and static initialisers in other units need no load
 * order.
 */
#include "services/freight/common/Namespaces.h"

namespace freight {

const soap::TUri& WebService()
{
    static const soap::TUri ns = DataContract("VAV.WebService");
    return ns;
}

const soap::TUri& EmbarcadorEnumeradores()
{
    static const soap::TUri ns = DataContract("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    return ns;
}

const soap::TUri& DominioEnumeradores()
{
    static const soap::TUri ns = DataContract("Dominio.Enumeradores");
    return ns;
}

const soap::TUri& ObjetosDeValorEnumerador()
{
    static const soap::TUri ns = DataContract("Dominio.ObjetosDeValor.Enumerador");
    return ns;
}

const soap::TUri& SerializationArrays()
{
    // Not under the data-contract base, so it bypasses DataContract.
    static const soap::TUri ns(soap::SerializationArraysNamespace(), "");
    return ns;
}

} // namespace freight
