#pragma once
// The client of the route-planning service: the routes of a batch of orders,
// of a period, and the removal of a batch's orders. ASP.NET, in its default
// namespace; every parameter and answer is text.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"

#include <memory>
#include <string>

namespace rotas {

class VisiLog_Rotas_PRO_WSSoap : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    std::string getRotas(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                         const std::string& codRota, const std::string& date);
    std::string deletePedidosLote(const std::string& SeacAut, const std::string& Lote,
                                  const std::string& Justificativa);
    std::string getRotasPer(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                            const std::string& codRota, const std::string& dateI, const std::string& dateF);
};

// The service at Addr, the caller's; without HTTPRIO an object of its own,
// with the services' read time-out.
std::unique_ptr<VisiLog_Rotas_PRO_WSSoap> GetVisiLog_Rotas_PRO_WSSoap(const std::string& Addr,
                                                                      soap::THTTPRIO* HTTPRIO = nullptr);

} // namespace rotas
