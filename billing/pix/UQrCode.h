#pragma once
// The PIX routines of a title's charges: each takes the settings and the
// charge as records, makes its client and bank-341 provider, talks to the
// bank and releases them before it returns; any bank but 341 gets empty
// results and nothing is sent.
#include <string>

#include "billing/core/bsCobranca.h"
#include "billing/pix/bsPixCDPSPItau.h"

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

// The title's location operations; their result is the title's own QRCodePix.
TQrCodePIX& GerarLocationPix(TbsTitulo& Titulo);
// Every error swallowed.
TQrCodePIX& ConsultarLocation(TbsTitulo& Titulo);
