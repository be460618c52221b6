#pragma once
// The selections that fill a trip for the trip-monitoring service from one
// shipping manifest: the company's settings for the service, the trip, its
// stops, the invoices of a stop and the items of an invoice. Each column is
// named after the member it fills (CNPJ_UNIDADE fills CNPJUnidade).
//
// A manifest's invoices are those of the manifest itself when it has no
// transshipment, with those of every manifest it is the master of that is
// marked TRANSBORDO_CARGA 1; only printed invoices (SITUACAO "I") count.
//
// Here too the trip-monitoring client's accessor on the company's settings,
// so that the client's own unit needs nothing of the database.
#include "services/SiviraFullWebService.h"

#include <memory>
#include <string>

namespace monitoramento {

// :codigo_empresa
extern const char* const SQL_PARAMETROS;
// :sequencial_romaneio
extern const char* const SQL_VIAGEM;
// :sequencial_romaneio; one row per stop, by SEQUENCIA, each with the
// stop's CODIGO_CLIENTE and SEQUENCIAL_LOCAL_ENTREGA (0: the customer's
// own address) for the invoices of the stop.
extern const char* const SQL_ENTREGAS;
// :sequencial_romaneio, :sequencial_local_entrega, :codigo_cliente: the
// invoices of the stop's place, or, at a stop without place (0), those of
// the customer's orders without place.
extern const char* const SQL_NOTAS;
// :SEQUENCIAL_NOTA_SAIDA (a printed invoice): its items, with the
// production-batch figures of each item's product in the invoice's order
// (none where the order has no item of that product).
extern const char* const SQL_ITENS;

} // namespace monitoramento

namespace sivira {

// The current company's settings for the service, from its row of
// ZEPRA_VEN.PARAMETROS; empty texts where it has none.
struct TAcessoMonitoramento {
    std::string Url;   // the endpoint
    std::string Host;  // the base address of the namespace
    std::string Login; // the Login and Senha of every call
    std::string Senha;
};
TAcessoMonitoramento AcessoMonitoramento();

// The service at Addr (empty: the company's address), its namespace under
// the company's host where one is set. Without HTTPRIO an object of its
// own, with the services' read time-out.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(const std::string& Addr = {},
                                                                      soap::THTTPRIO* HTTPRIO = nullptr);

} // namespace sivira
