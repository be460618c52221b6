#pragma once
// The client of the system's postcode service: the SOAP interface IQELMCep
// and its message types. The server is a setting of the installation
// (ZEPRA.CONFIG_ZEPRA.ENDERECO_WEBSERVICE_CEP); the service lives under it at
// the path below.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"

#include <memory>
#include <string>
#include <vector>

class CepStruct : public soap::TRemotable {
public:
    std::string cod_munic;
    std::string cep; // eight digits, no dash
    std::string endereco;
    std::string uf;
    std::string nome_munic;
    std::string bairro;
};
using CepStructArray = std::vector<std::unique_ptr<CepStruct>>;

inline constexpr const char* kCaminhoSoapCep = "/WS/ConsultaCepWS.dll/soap/IQELMCep";

// The postcode service as the module calls it; each call is one request.
class IQELMCep : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep, const std::string& pInfo);
    CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                    const std::string& bairro, const std::string& nome_munic,
                                    const std::string& uf, int limit, const std::string& pInfo);
};

// The service at Addr (empty: the configured server with the service's
// path). Without HTTPRIO an object of its own is made, with a read time-out.
std::unique_ptr<IQELMCep> GetIQELMCep(const std::string& Addr = {}, soap::THTTPRIO* HTTPRIO = nullptr);
