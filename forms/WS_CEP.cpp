/*
 * Describes the postcode service to the SOAP layer and turns its two queries into calls.
 * RegistraCep supplies the interface name, namespaces and field mapping, and is enrolled during
 * static initialisation. GetIQELMCep then picks the address and creates the client, whose methods
 * pass named arguments to rio_ and return the decoded list.
 */
#include "forms/WS_CEP.h"

#include "frame/TempoLeitura.h"
#include "frame/OrdemRegistro.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/soap/Registrations.h"

namespace {

// The module's start-up step: the interface and its message types are known
// before any screen asks for the service. The parameters travel as elements
// of the operation's namespace, as the service has always been called.
void RegistraCep()
{
    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface("IQELMCep", "urn:U_QELM-IQELMCep", "utf-8");
    // The placeholder is replaced by the operation's name, so ConsultaCep is sent with
    // "urn:U_QELM-IQELMCep#ConsultaCep".
    interfaces.RegisterDefaultSOAPAction("IQELMCep", "urn:U_QELM-IQELMCep#%operationName%");
    interfaces.RegisterInvokeOptions("IQELMCep", soap::ioDocument);
    auto& tipos = soap::RemClassRegistry();
    // Each entry ties an element name to its field, so a new field of CepStruct also needs an
    // entry here.
    tipos.RegisterXSClass<CepStruct>("urn:ActionWebService", "CepStruct", "CepStruct",
                                     {soap::Member("cod_munic", &CepStruct::cod_munic),
                                      soap::Member("cep", &CepStruct::cep),
                                      soap::Member("endereco", &CepStruct::endereco),
                                      soap::Member("uf", &CepStruct::uf),
                                      soap::Member("nome_munic", &CepStruct::nome_munic),
                                      soap::Member("bairro", &CepStruct::bairro)});
    tipos.RegisterXSList<CepStructArray>("urn:ActionWebService", "CepStructArray", "CepStructArray");
}

// Exists for its initialiser, which enrols RegistraCep under its place in the order.
const bool inscrito = soap::EnrolRegistration(ordemRegistroCep, "WS_CEP", &RegistraCep);

std::string ServidorConfigurado()
{
    std::string servidor = rtl::Trim(LerParametro("ENDERECO_WEBSERVICE_CEP").AsString());
    // The service path starts with a slash, so those at the end are removed: "srv//" becomes
    // "srv".
    while (!servidor.empty() && servidor.back() == '/')
        servidor.pop_back();
    return servidor;
}

} // namespace

CepStructArray IQELMCep::ConsultaCep(const std::string& pHashAut, const std::string& cep, const std::string& pInfo)
{
    // The argument names become element names and must stay as the service knows them.
    return rio_.Invoke<CepStructArray>(
        "ConsultaCep", {soap::Arg("pHashAut", pHashAut), soap::Arg("cep", cep), soap::Arg("pInfo", pInfo)});
}

CepStructArray IQELMCep::ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                          const std::string& bairro, const std::string& nome_munic,
                                          const std::string& uf, int limit, const std::string& pInfo)
{
    return rio_.Invoke<CepStructArray>(
        "ConsultaEndereco",
        {soap::Arg("pHashAut", pHashAut), soap::Arg("endereco", endereco), soap::Arg("bairro", bairro),
         soap::Arg("nome_munic", nome_munic), soap::Arg("uf", uf), soap::Arg("limit", limit),
         soap::Arg("pInfo", pInfo)});
}

std::unique_ptr<IQELMCep> GetIQELMCep(const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    // A given Addr is used unchanged, so it must already include the service path.
    return ServicoEm<IQELMCep>("IQELMCep", Addr.empty() ? ServidorConfigurado() + kCaminhoSoapCep : Addr, HTTPRIO);
}
