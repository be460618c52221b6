/*
 * Sends cargo documents to the endorsement service and gives back its answer as plain text.
 * Registration at start-up ties the interface name to its namespace and SOAP action; the factory
 * then makes a client under that same name. Each operation pairs its values with the service's
 * parameter names and makes one call through rio_. The answer is returned as it came, so reading
 * errors out of it is the caller's work.
 */
#include "services/ATMWebSvr.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

#include <vector>

namespace averbacao {

namespace {

// Shared by the registration and the factory, which must agree on it. It stands above inscrito
// because the variables of one source file are initialised in the order of their definition, and
// the registration reads it.
const std::string kInterface = "ATMWebSvrPortType";

// No invoke option: RPC with SOAP encoding. The description's ISO-8859-1 is
// kept with the registration only; requests go in UTF-8 as always.
void RegistraAverbacao()
{
    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface(kInterface, "urn:ATMWebSvr", "ISO-8859-1");
    // The placeholder gives way to the operation called: averbaCTe goes out with the action
    // "urn:ATMWebSvr#averbaCTe".
    interfaces.RegisterDefaultSOAPAction(kInterface, "urn:ATMWebSvr#%operationName%");
}

// The constant exists for its initialiser, which enrols the registration before any client is
// asked for in normal running.
const bool inscrito = soap::EnrolRegistration(ordemRegistroAverbacao, "ATMWebSvr", &RegistraAverbacao);

} // namespace

// The common call of the four operations that send a whole XML. They differ only in the
// operation's name and in the name of the last parameter: averbaNFe20 passes its own name and
// "xmlNFe". Both are names on the wire and must keep the service's spelling.
std::string ATMWebSvrPortType::Documento(const char* operacao, const std::string& usuario, const std::string& senha,
                                         const std::string& codatm, const char* parte, const std::string& xml)
{
    return rio_.Invoke<std::string>(operacao, {soap::Arg("usuario", usuario), soap::Arg("senha", senha),
                                               soap::Arg("codatm", codatm), soap::Arg(parte, xml)});
}

std::string ATMWebSvrPortType::averbaCTe(const std::string& usuario, const std::string& senha,
                                         const std::string& codatm, const std::string& xmlCTe)
{
    return Documento("averbaCTe", usuario, senha, codatm, "xmlCTe", xmlCTe);
}

std::string ATMWebSvrPortType::averbaCTe20(const std::string& usuario, const std::string& senha,
                                           const std::string& codatm, const std::string& xmlCTe)
{
    return Documento("averbaCTe20", usuario, senha, codatm, "xmlCTe", xmlCTe);
}

std::string ATMWebSvrPortType::averbaNFe(const std::string& usuario, const std::string& senha,
                                         const std::string& codatm, const std::string& xmlNFe)
{
    return Documento("averbaNFe", usuario, senha, codatm, "xmlNFe", xmlNFe);
}

std::string ATMWebSvrPortType::averbaNFe20(const std::string& usuario, const std::string& senha,
                                           const std::string& codatm, const std::string& xmlNFe)
{
    return Documento("averbaNFe20", usuario, senha, codatm, "xmlNFe", xmlNFe);
}

// Sends 49 arguments: the three credentials, then the 46 fields, each named by the entry of
// kCamposAverbaATM at the same index. So campos[0] travels as "Serie" and campos[45] as
// "TipoDeViagem". Empty fields are sent too, and reordering one array without the other would put
// values under wrong names.
std::string ATMWebSvrPortType::averbaATM(const std::string& usuario, const std::string& senha,
                                         const std::string& codatm, const TCamposAverbaATM& campos)
{
    std::vector<soap::TArg> partes{soap::Arg("usuario", usuario), soap::Arg("senha", senha),
                                   soap::Arg("codatm", codatm)};
    for (std::size_t i = 0; i < campos.size(); ++i)
        partes.push_back(soap::Arg(kCamposAverbaATM[i], campos[i]));
    // The span only views partes, which lives until the call has returned.
    return rio_.Invoke<std::string>("averbaATM", std::span<const soap::TArg>(partes));
}

std::string ATMWebSvrPortType::listaErros(const std::string& usuario, const std::string& senha,
                                          const std::string& codatm)
{
    return rio_.Invoke<std::string>(
        "listaErros", {soap::Arg("usuario", usuario), soap::Arg("senha", senha), soap::Arg("codatm", codatm)});
}

// All ten parameters are strings, so the compiler does not notice two swapped by a caller; the
// order here is the only guide.
std::string ATMWebSvrPortType::AddBackMail(const std::string& usuario, const std::string& senha,
                                           const std::string& codatm, const std::string& aplicacao,
                                           const std::string& assunto, const std::string& remetentes,
                                           const std::string& destinatarios, const std::string& corpo,
                                           const std::string& chave, const std::string& chaveresp)
{
    return rio_.Invoke<std::string>(
        "AddBackMail", {soap::Arg("usuario", usuario), soap::Arg("senha", senha), soap::Arg("codatm", codatm),
                        soap::Arg("aplicacao", aplicacao), soap::Arg("assunto", assunto),
                        soap::Arg("remetentes", remetentes), soap::Arg("destinatarios", destinatarios),
                        soap::Arg("corpo", corpo), soap::Arg("chave", chave), soap::Arg("chaveresp", chaveresp)});
}

std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    return ServicoEm<ATMWebSvrPortType>(kInterface, Addr, HTTPRIO);
}

} // namespace averbacao
