/*
 * Carries the calls of a remote data module over SOAP and registers at start-up what those calls
 * need. Every IQELM method packs its parameters by name into one call on rio_ and returns the
 * decoded reply, keeping no state of its own between calls. In/out and out parameters are bound to
 * the caller's variables, so one reply can fill several results. The registration is enrolled
 * during static initialisation under an order number, and GetIQELM asks for the service by the
 * same interface name that the registration binds.
 */
#include "services/WS_QELM.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

namespace qelm {

namespace {

// Shared by the registration and GetIQELM, so the name bound and the name looked up cannot drift
// apart.
const std::string kInterface = "IQELM";

// No invoke option: RPC with SOAP encoding.
void RegistraQELM()
{
    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface(kInterface, "urn:U_QELM-IQELM", "utf-8");
    // The placeholder stands for the operation called: AS_GetRecords gives
    // "urn:U_QELM-IQELM#AS_GetRecords".
    interfaces.RegisterDefaultSOAPAction(kInterface, "urn:U_QELM-IQELM#%operationName%");
    auto& tipos = soap::RemClassRegistry();
    // The quoted names are what travels and the pointers say where each value lands, so a C++
    // member can be renamed freely but its string cannot.
    tipos.RegisterXSClass<NFeStruct>("urn:U_QELM", "NFeStruct", "NFeStruct", {
        soap::Member("chave", &NFeStruct::chave),
        soap::Member("situacao", &NFeStruct::situacao),
        soap::Member("serie", &NFeStruct::serie),
        soap::Member("dtautorizacao", &NFeStruct::dtautorizacao),
        soap::Member("dtemissao", &NFeStruct::dtemissao),
        soap::Member("dtcancelamento", &NFeStruct::dtcancelamento),
        soap::Member("docdestinatario", &NFeStruct::docdestinatario),
        soap::Member("nomedestinatario", &NFeStruct::nomedestinatario),
        soap::Member("cnpj", &NFeStruct::cnpj),
        soap::Member("nnf", &NFeStruct::nnf),
        soap::Member("codnf", &NFeStruct::codnf),
        soap::Member("xmldestinatario", &NFeStruct::xmldestinatario),
        soap::Member("eventos", &NFeStruct::eventos),
        soap::Member("email", &NFeStruct::email)
    });
    // The list goes in after the record that forms its items, under the same namespace.
    tipos.RegisterXSList<NFeStructArray>("urn:U_QELM", "NFeStructArray", "NFeStructArray");
}

// The constant exists for its initialiser, which enrols the function before main runs. C++ fixes
// no order between the static initialisers of different source files, hence the explicit order
// number.
const bool inscrito = soap::EnrolRegistration(ordemRegistroQELM, "WS_QELM", &RegistraQELM);

} // namespace

// OwnerData is both sent and overwritten; ErrorCount only receives.
soap::TVariant IQELM::AS_ApplyUpdates(const std::string& ProviderName, const soap::TVariant& Delta, int MaxErrors,
                                      soap::TVariant& OwnerData, int& ErrorCount)
{
    return rio_.Invoke<soap::TVariant>(
        "AS_ApplyUpdates", {soap::Arg("ProviderName", ProviderName), soap::Arg("Delta", Delta),
                            soap::Arg("MaxErrors", MaxErrors), soap::InOut("OwnerData", OwnerData),
                            soap::Out("ErrorCount", ErrorCount)});
}

// One reply gives four results: the returned value, Params, OwnerData and RecsOut. A caller that
// needs the Params it sent must keep a copy.
soap::TVariant IQELM::AS_GetRecords(const std::string& ProviderName, int Count, int Options,
                                    const std::string& CommandText, soap::TVariant& Params, soap::TVariant& OwnerData,
                                    int& RecsOut)
{
    return rio_.Invoke<soap::TVariant>(
        "AS_GetRecords", {soap::Arg("ProviderName", ProviderName), soap::Arg("Count", Count),
                          soap::Arg("Options", Options), soap::Arg("CommandText", CommandText),
                          soap::InOut("Params", Params), soap::InOut("OwnerData", OwnerData),
                          soap::Out("RecsOut", RecsOut)});
}

soap::TVariant IQELM::AS_DataRequest(const std::string& ProviderName, const soap::TVariant& Data)
{
    return rio_.Invoke<soap::TVariant>("AS_DataRequest",
                                       {soap::Arg("ProviderName", ProviderName), soap::Arg("Data", Data)});
}

soap::TVariant IQELM::AS_GetProviderNames() { return rio_.Invoke<soap::TVariant>("AS_GetProviderNames", {}); }

// The parameter list is the returned value here, not an in/out argument as in AS_GetRecords.
soap::TVariant IQELM::AS_GetParams(const std::string& ProviderName, soap::TVariant& OwnerData)
{
    return rio_.Invoke<soap::TVariant>("AS_GetParams", {soap::Arg("ProviderName", ProviderName),
                                                        soap::InOut("OwnerData", OwnerData)});
}

soap::TVariant IQELM::AS_RowRequest(const std::string& ProviderName, const soap::TVariant& Row, int RequestType,
                                    soap::TVariant& OwnerData)
{
    return rio_.Invoke<soap::TVariant>("AS_RowRequest",
                                       {soap::Arg("ProviderName", ProviderName), soap::Arg("Row", Row),
                                        soap::Arg("RequestType", RequestType), soap::InOut("OwnerData", OwnerData)});
}

// InvokeVoid, because the operation returns nothing; its output comes back through Params and
// OwnerData.
void IQELM::AS_Execute(const std::string& ProviderName, const std::string& CommandText, soap::TVariant& Params,
                       soap::TVariant& OwnerData)
{
    rio_.InvokeVoid("AS_Execute", {soap::Arg("ProviderName", ProviderName), soap::Arg("CommandText", CommandText),
                                   soap::InOut("Params", Params), soap::InOut("OwnerData", OwnerData)});
}

// The answer is kept as the byte the server sends, not turned into a bool.
std::uint8_t IQELM::XmlArmazenado(const std::string& grupo, const std::string& chave)
{
    return rio_.Invoke<std::uint8_t>("XmlArmazenado", {soap::Arg("grupo", grupo), soap::Arg("chave", chave)});
}

// Both dates go as text, without a check or conversion here. The caller owns the returned list
// and, through its pointers, each record in it.
NFeStructArray IQELM::ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                              const std::string& datainicial, const std::string& datafinal, int limit,
                                              const std::string& customwhere)
{
    return rio_.Invoke<NFeStructArray>(
        "ConsultaNotasDestinadas", {soap::Arg("grupo", grupo), soap::Arg("cnpj", cnpj),
                                    soap::Arg("datainicial", datainicial), soap::Arg("datafinal", datafinal),
                                    soap::Arg("limit", limit), soap::Arg("customwhere", customwhere)});
}

std::unique_ptr<IQELM> GetIQELM(const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    return ServicoEm<IQELM>(kInterface, Addr, HTTPRIO);
}

} // namespace qelm
