/*
 * Asks the NF-e retrieval service for one invoice or for a month's list, and returns the reply as
 * a text type of its own for each. The registration enrolled at start-up supplies the namespace,
 * the actions and the two result types that the calls rely on. Both operations send the user name
 * and password with every call, so no login has to come first.
 */
#include "services/InvoiceCareServices.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

namespace invoicecare {

namespace {

// Defined above inscrito, whose initialiser enrols the function that reads it; the factory must
// ask for the same name.
const std::string kInterface = "InvoiceCareServicesSoap";

void RegistraInvoiceCare()
{
    const soap::TUri ns(soap::AspNetDefaultNamespace(), "");
    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface(kInterface, ns, "utf-8");
    // The operation's name replaces the placeholder, so ObterDadosNFe gets the namespace followed
    // directly by "ObterDadosNFe".
    interfaces.RegisterDefaultSOAPAction(kInterface, soap::TUri(soap::AspNetDefaultNamespace(), "%operationName%"));
    interfaces.RegisterInvokeOptions(kInterface, soap::ioDocument);
    auto& tipos = soap::RemClassRegistry();
    // The different tags make these two distinct C++ types, so each can be registered under its
    // own name.
    tipos.RegisterXSText<ObterDadosNFeResult>(ns, "ObterDadosNFeResult", "ObterDadosNFeResult");
    tipos.RegisterXSText<ObterListagemNFeResult>(ns, "ObterListagemNFeResult", "ObterListagemNFeResult");
}

const bool inscrito = soap::EnrolRegistration(ordemRegistroInvoiceCare, "InvoiceCareServices", &RegistraInvoiceCare);

} // namespace

ObterDadosNFeResult InvoiceCareServicesSoap::ObterDadosNFe(const std::string& userName, const std::string& Password,
                                                           const std::string& chaveNFe)
{
    return rio_.Invoke<ObterDadosNFeResult>("ObterDadosNFe", {soap::Arg("userName", userName),
                                                              soap::Arg("Password", Password),
                                                              soap::Arg("chaveNFe", chaveNFe)});
}

ObterListagemNFeResult InvoiceCareServicesSoap::ObterListagemNFe(const std::string& userName,
                                                                 const std::string& Password, int tipoNfe,
                                                                 const std::string& PeriodoMesAno)
{
    // tipoNfe goes as an integer, the other arguments as text.
    return rio_.Invoke<ObterListagemNFeResult>(
        "ObterListagemNFe", {soap::Arg("userName", userName), soap::Arg("Password", Password),
                             soap::Arg("tipoNfe", tipoNfe), soap::Arg("PeriodoMesAno", PeriodoMesAno)});
}

std::unique_ptr<InvoiceCareServicesSoap> GetInvoiceCareServicesSoap(const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    return ServicoEm<InvoiceCareServicesSoap>(kInterface, Addr, HTTPRIO);
}

} // namespace invoicecare
