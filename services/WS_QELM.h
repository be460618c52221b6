#pragma once
// The client of the system's document server: the data-provider operations
// of its remote data module carried over SOAP, whether a document's XML is
// stored, and the NF-e addressed to a company in a period. RPC style with
// SOAP encoding: the interface in "urn:U_QELM-IQELM", its types in
// "urn:U_QELM".
//
// The provider operations take and give the platform's data packets and
// parameter lists as Variants (soap::TVariant): simple values, byte arrays
// and arrays of them; a packet goes and comes as the value it is, never
// built or read by this module. CommandText and customwhere go to the
// server as the caller gives them.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"
#include "platform/soap/XSTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class NFeStruct : public soap::TRemotable {
public:
    std::string chave;
    std::string situacao;
    std::string serie;
    std::string dtautorizacao;
    std::string dtemissao;
    std::string dtcancelamento;
    std::string docdestinatario;
    std::string nomedestinatario;
    std::string cnpj;
    int nnf = 0;
    int codnf = 0;
    std::string xmldestinatario;
    int eventos = 0;
    std::string email;
};
using NFeStructArray = std::vector<std::unique_ptr<NFeStruct>>;

// Parameters in the server's order (not IAppServer's): in/out ones by
// reference, out ones filled from the reply.
class IQELM : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    soap::TVariant AS_ApplyUpdates(const std::string& ProviderName, const soap::TVariant& Delta, int MaxErrors,
                                   soap::TVariant& OwnerData, int& ErrorCount);
    soap::TVariant AS_GetRecords(const std::string& ProviderName, int Count, int Options,
                                 const std::string& CommandText, soap::TVariant& Params, soap::TVariant& OwnerData,
                                 int& RecsOut);
    soap::TVariant AS_DataRequest(const std::string& ProviderName, const soap::TVariant& Data);
    soap::TVariant AS_GetProviderNames();
    soap::TVariant AS_GetParams(const std::string& ProviderName, soap::TVariant& OwnerData);
    soap::TVariant AS_RowRequest(const std::string& ProviderName, const soap::TVariant& Row, int RequestType,
                                 soap::TVariant& OwnerData);
    void AS_Execute(const std::string& ProviderName, const std::string& CommandText, soap::TVariant& Params,
                    soap::TVariant& OwnerData);
    std::uint8_t XmlArmazenado(const std::string& grupo, const std::string& chave);
    NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                           const std::string& datainicial, const std::string& datafinal, int limit,
                                           const std::string& customwhere);
};

// The server at Addr, the caller's; without HTTPRIO an object of its own,
// with the services' read time-out.
std::unique_ptr<IQELM> GetIQELM(const std::string& Addr, soap::THTTPRIO* HTTPRIO = nullptr);

} // namespace qelm
