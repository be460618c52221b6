#pragma once
// The client of the meat-traceability service: one operation that hands over
// a traceability document as text. The service's namespace is its host (a
// setting the caller gives) followed by "/"; calls carry an empty SOAPAction.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"

#include <memory>
#include <string>

namespace rastreabilidade {

// "http://host" of the service's namespace; no call can be written before it is set.
soap::TNamespaceRoot& ServidorNamespace();
const soap::TUri& Namespace();

class LeitorCarnesWS : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    // The document travels as the text of the xml element, its markup escaped.
    std::string xml(const std::string& xml, const std::string& codigoEmpresa, const std::string& senha);
};

// The service at Addr, the caller's; without HTTPRIO an object of its own,
// with the services' read time-out.
std::unique_ptr<LeitorCarnesWS> GetLeitorCarnesWS(const std::string& Addr, soap::THTTPRIO* HTTPRIO = nullptr);

} // namespace rastreabilidade
