#pragma once
// The client of the cargo-insurance endorsement service: transport documents
// declared for cover as a CT-e's or an NF-e's XML or field by field, the
// service's list of errors and its mail. RPC style with SOAP encoding in
// "urn:ATMWebSvr"; every parameter and answer is text, numbers, dates and
// flags in the caller's text.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"

#include <array>
#include <memory>
#include <string>

namespace averbacao {

// The document fields of averbaATM, in the order they travel after usuario,
// senha and codatm (the service's spellings, ValorContainner and CNPJDDR).
inline constexpr std::array<const char*, 46> kCamposAverbaATM = {
    "Serie", "Numero", "UFOrigem", "UFDestino", "Urbano", "TipoMercadoria", "ValorMercadoria", "Placa",
    "CodigoLiberacao", "CPFMotorista", "CNPJEmissor", "OCD", "IC", "RI", "TranspProprio", "DataEmissao", "TipoDocto",
    "TipoTransporte", "TipoMovimento", "TaxaRCFDC", "PercursoComplementar", "PercursoComplementarTransporte",
    "PercursoComplementarUFOrigem", "PercursoComplementarUFDestino", "RGMotorista", "Ramo", "Filial", "Rastreado",
    "Escolta", "Observacoes", "ValorContainner", "ValorAcessorios", "MeiosProprios", "DataEmbarque", "ValorFrete",
    "ValorDespesas", "ValorImpostos", "ValorLucrosEsperados", "ValorAvarias", "CodigoDaMercadoria", "HoraEmbarque",
    "CEPOrigem", "CEPDestino", "CNPJDDR", "MercadoriaNova", "TipoDeViagem"};
// The values of those fields, in that order.
using TCamposAverbaATM = std::array<std::string, kCamposAverbaATM.size()>;

class ATMWebSvrPortType : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    std::string averbaCTe(const std::string& usuario, const std::string& senha, const std::string& codatm,
                          const std::string& xmlCTe);
    std::string averbaCTe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                            const std::string& xmlCTe);
    std::string averbaNFe(const std::string& usuario, const std::string& senha, const std::string& codatm,
                          const std::string& xmlNFe);
    std::string averbaNFe20(const std::string& usuario, const std::string& senha, const std::string& codatm,
                            const std::string& xmlNFe);
    std::string averbaATM(const std::string& usuario, const std::string& senha, const std::string& codatm,
                          const TCamposAverbaATM& campos);
    std::string listaErros(const std::string& usuario, const std::string& senha, const std::string& codatm);
    std::string AddBackMail(const std::string& usuario, const std::string& senha, const std::string& codatm,
                            const std::string& aplicacao, const std::string& assunto, const std::string& remetentes,
                            const std::string& destinatarios, const std::string& corpo, const std::string& chave,
                            const std::string& chaveresp);

private:
    std::string Documento(const char* operacao, const std::string& usuario, const std::string& senha,
                          const std::string& codatm, const char* parte, const std::string& xml);
};

// The service at Addr, the caller's; without HTTPRIO an object of its own,
// with the services' read time-out.
std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(const std::string& Addr, soap::THTTPRIO* HTTPRIO = nullptr);

} // namespace averbacao
