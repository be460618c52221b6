#pragma once
// The namespaces of the freight platform's services, written as the dotted
// path that follows the data-contract namespace base.
#include "platform/soap/Namespaces.h"

#include <string>

namespace freight {

// The data-contract namespace of a CLR namespace ("VAV.WebService").
inline soap::TUri DataContract(std::string path) { return soap::TUri(soap::DataContractNamespaceBase(), std::move(path)); }

const soap::TUri& WebService();                // "VAV.WebService": the reply wrappers
const soap::TUri& EmbarcadorEnumeradores();    // "Dominio.ObjetosDeValor.Embarcador.Enumeradores"
const soap::TUri& DominioEnumeradores();       // "Dominio.Enumeradores"
const soap::TUri& ObjetosDeValorEnumerador();  // "Dominio.ObjetosDeValor.Enumerador"
const soap::TUri& SerializationArrays();       // ArrayOfint, ArrayOfstring, ArrayOfanyType

} // namespace freight
