#pragma once
// The PIX routines of a title's charges: each takes the settings and the
// charge as records, makes its client and bank-341 provider, talks to the
// bank and releases them before it returns; any bank but 341 gets empty
// results and nothing is sent.
#include <memory>
#include <string>

#include "billing/core/bsCobranca.h"
#include "billing/pix/bsPixCD.h"

struct TConfiguracaoPix {
    std::string ChavePIX, RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int Ambiente = 0;
    int TimeOut = 0;
    double CodigoBanco = 0;
    std::string ClientID, ClientSecret, ArqChavePrivada, ArqCertificado;
};

struct TCobranca {
    std::string CompradorDocumento, CompradorNome;
    rtl::TDateTime Vencimento = 0;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;
    bool AlterarValor = false;
    std::string QR_TXID, QR_IDLOCATION, QR_LOCATION;
};

struct TDadosQrCode {
    std::string idLocation, Location, QrCode, IdTX;
};

struct TDadosPagamento {
    std::string endToEndId;
    double Valor = 0;
    rtl::TDateTime DataHora = 0;
    TPIXStatusCobranca Status = stcNENHUM;
    std::string Retorno;
};

// What the immediate-charge query of a title found; the caller owns it.
struct TConsultaImediata {
    TQrCodePIX QrCodePIX;
    TPixCobCompleta CobCompleta;
    TDadosPagamento DadosPagamento;
    std::string ConsultaJson, RetornoJson;
};

// The records a title's operation starts from.
TConfiguracaoPix ConfiguracaoDoTitulo(const TEmissaoQrCode& e);
TCobranca CobrancaDoTitulo(const TEmissaoQrCode& e);

// The location client with bank 341's provider; false for any other bank.
bool ConfigurarClienteLocationPix(const TConfiguracaoPix& Config, TCobranca Cobranca, TPixCDLoc& Cliente,
                                  TPixCDPSPItau& Provedor);
// A refused creation raises EPixHttpException with the bank's problem.
TDadosQrCode CriarLocationPix(TConfiguracaoPix Config, TCobranca Cobranca);
TDadosQrCode ConsultarLocationPix(TConfiguracaoPix Config, TCobranca Cobranca);
// Offline: the dynamic payload of a known location.
TDadosQrCode MontarQrCodeLocationPix(TConfiguracaoPix Config, TCobranca Cobranca);

// The charge client with bank 341's provider; false for any other bank.
bool ConfigurarClientePix(const TConfiguracaoPix& Config, TCobranca Cobranca, TPixCD& Cliente, TPSPItau& Provedor);
// The creations raise EPixHttpException with the bank's problem when refused.
TDadosQrCode CriarCobrancaImediataPix(TConfiguracaoPix Config, TCobranca Cobranca);
TDadosQrCode CriarCobrancaVencimentoPix(TConfiguracaoPix Config, TCobranca Cobranca);
bool CancelarCobrancaVencimentoPix(TConfiguracaoPix Config, TCobranca Cobranca);
bool ConsultarPagamentoPix(TConfiguracaoPix Config, TCobranca Cobranca, TDadosPagamento& Dados,
                           TPixCobCompleta& CobCompleta);
TDadosQrCode RemontarQrCodePix(TConfiguracaoPix Config, TCobranca Cobranca);

// The title's operations; those that give a TQrCodePIX give the title's own.
TQrCodePIX& GerarCobrancaPix(TbsTitulo& Titulo);
TQrCodePIX& GerarCobrancaImediataPix(TbsTitulo& Titulo);
// Every error swallowed.
std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId(TbsTitulo& Titulo);
TQrCodePIX& GerarLocationPix(TbsTitulo& Titulo);
// Every error swallowed.
TQrCodePIX& ConsultarLocation(TbsTitulo& Titulo);
