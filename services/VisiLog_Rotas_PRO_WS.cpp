/*
 * Client for a route service: each method packs its texts as named arguments, sends them through
 * rio_ and returns the answer as plain text, unparsed. The interface is enrolled at load under
 * kInterface, and GetVisiLog_Rotas_PRO_WSSoap asks for it by that same name, so the two must stay
 * equal.
 */
#include "services/VisiLog_Rotas_PRO_WS.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

namespace rotas {

namespace {

// Declared above inscrito because the statics of one unit are initialised in order, and
// RegistraRotas must not find this text unbuilt.
const std::string kInterface = "VisiLog_Rotas_PRO_WSSoap";

void RegistraRotas()
{
    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface(kInterface, soap::TUri(soap::AspNetDefaultNamespace(), ""), "utf-8");
    // The placeholder %operationName% gives way to the method called, so getRotas is sent with an
    // action ending in getRotas.
    interfaces.RegisterDefaultSOAPAction(kInterface, soap::TUri(soap::AspNetDefaultNamespace(), "%operationName%"));
    interfaces.RegisterInvokeOptions(kInterface, soap::ioDocument);
}

// The initialisation is there for its call, which enrols RegistraRotas at load; the value itself
// is not read.
const bool inscrito = soap::EnrolRegistration(ordemRegistroRotas, "VisiLog_Rotas_PRO_WS", &RegistraRotas);

} // namespace

std::string VisiLog_Rotas_PRO_WSSoap::getRotas(const std::string& SeacAut, const std::string& Lote,
                                               const std::string& status, const std::string& codRota,
                                               const std::string& date)
{
    return rio_.Invoke<std::string>("getRotas", {soap::Arg("SeacAut", SeacAut), soap::Arg("Lote", Lote),
                                                 soap::Arg("status", status), soap::Arg("codRota", codRota),
                                                 soap::Arg("date", date)});
}

std::string VisiLog_Rotas_PRO_WSSoap::deletePedidosLote(const std::string& SeacAut, const std::string& Lote,
                                                        const std::string& Justificativa)
{
    return rio_.Invoke<std::string>("deletePedidosLote", {soap::Arg("SeacAut", SeacAut), soap::Arg("Lote", Lote),
                                                          soap::Arg("Justificativa", Justificativa)});
}

// Takes a span of dates, dateI and dateF, where getRotas takes one date. The texts go out
// unchecked.
std::string VisiLog_Rotas_PRO_WSSoap::getRotasPer(const std::string& SeacAut, const std::string& Lote,
                                                  const std::string& status, const std::string& codRota,
                                                  const std::string& dateI, const std::string& dateF)
{
    return rio_.Invoke<std::string>("getRotasPer", {soap::Arg("SeacAut", SeacAut), soap::Arg("Lote", Lote),
                                                    soap::Arg("status", status), soap::Arg("codRota", codRota),
                                                    soap::Arg("dateI", dateI), soap::Arg("dateF", dateF)});
}

std::unique_ptr<VisiLog_Rotas_PRO_WSSoap> GetVisiLog_Rotas_PRO_WSSoap(const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    return ServicoEm<VisiLog_Rotas_PRO_WSSoap>(kInterface, Addr, HTTPRIO);
}

} // namespace rotas
