/*
 * Sends an XML text with a company code and password to the traceability service and returns its
 * answer as text. The namespace is put together at run time from a host root that other code can
 * reach, and the registration uses the result.
 */
#include "services/LeitorCarnesWS.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

namespace rastreabilidade {

// Built on first use, so it is ready even for start-up code in other files. The reference is not
// const, so callers can change the one shared root.
soap::TNamespaceRoot& ServidorNamespace()
{
    static soap::TNamespaceRoot raiz("traceability service's namespace host");
    return raiz;
}

// Calling ServidorNamespace() here guarantees that the root is built before the URI and destroyed
// after it.
const soap::TUri& Namespace()
{
    static const soap::TUri ns(ServidorNamespace(), "/");
    return ns;
}

namespace {

// No SOAP action: the header goes empty. The service has no types of its own.
void RegistraRastreabilidade()
{
    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface("LeitorCarnesWS", Namespace(), "UTF-8");
    interfaces.RegisterInvokeOptions("LeitorCarnesWS", soap::ioDocument);
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroRastreabilidade, "LeitorCarnesWS", &RegistraRastreabilidade);

} // namespace

std::string LeitorCarnesWS::xml(const std::string& xml, const std::string& codigoEmpresa, const std::string& senha)
{
    return rio_.Invoke<std::string>("xml", {soap::Arg("xml", xml), soap::Arg("codigoEmpresa", codigoEmpresa),
                                            soap::Arg("senha", senha)});
}

std::unique_ptr<LeitorCarnesWS> GetLeitorCarnesWS(const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    return ServicoEm<LeitorCarnesWS>("LeitorCarnesWS", Addr, HTTPRIO);
}

} // namespace rastreabilidade
