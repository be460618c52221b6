#include "billing/pix/UQrCode.h"

#include <QUuid>

namespace {

void Copiar(const TDadosQrCode& d, TQrCodePIX& q)
{
    q.idLocation = d.idLocation;
    q.Location = d.Location;
    q.QrCode = d.QrCode;
    q.IdTX = d.IdTX;
}

// A GUID's 32 hexadecimal digits, without braces or hyphens.
std::string NovoTxId() { return QUuid::createUuid().toString(QUuid::Id128).toStdString(); }

} // namespace

TConfiguracaoPix ConfiguracaoDoTitulo(const TEmissaoQrCode& e)
{
    return {e.ChavePIX, e.RecebedorNome, e.RecebedorCEP, e.RecebedorCidade, e.RecebedorUF, e.Ambiente,
            e.TimeOut,  e.CodigoBanco,   e.ClientID,     e.ClientSecret,    e.ArqChavePrivada, e.ArqCertificado};
}

TCobranca CobrancaDoTitulo(const TEmissaoQrCode& e)
{
    TCobranca c;
    c.CompradorDocumento = e.CompradorDocumento;
    c.CompradorNome = e.CompradorNome;
    c.Vencimento = e.Vencimento;
    c.DiasPagarAposVenc = e.DiasPagarAposVenc;
    c.ValorOriginal = e.ValorOriginal;
    c.MultaModaliade = e.MultaModaliade;
    c.MultaValorPerc = e.MultaValorPerc;
    c.JurosModaliade = e.JurosModaliade;
    c.JurosValorPerc = e.JurosValorPerc;
    c.DescontoModaliade = e.DescontoModaliade;
    c.DescontoValorPerc = e.DescontoValorPerc;
    c.TempoExpiracao = e.TempoExpiracao;
    c.AlterarValor = e.AlterarValor;
    c.QR_TXID = e.TXID;
    c.QR_IDLOCATION = e.idLocation;
    c.QR_LOCATION = e.Location;
    return c;
}

bool ConfigurarClienteLocationPix(const TConfiguracaoPix& Config, TCobranca, TPixCDLoc& Cliente,
                                  TPixCDPSPItau& Provedor)
{
    Cliente.Recebedor.SetNome(Config.RecebedorNome);
    Cliente.Recebedor.SetCEP(Config.RecebedorCEP);
    Cliente.Recebedor.SetCidade(Config.RecebedorCidade);
    Cliente.Recebedor.SetUF(Config.RecebedorUF);
    Cliente.Ambiente = static_cast<TPixCDAmbienteLoc>(Config.Ambiente);
    // 0 keeps the client's own time-out, not none at all.
    if (Config.TimeOut != 0)
        Cliente.TimeOut = Config.TimeOut;
    if (Config.CodigoBanco != 341)
        return false;
    Cliente.SetPSP(&Provedor);
    Provedor.SetChavePIX(Config.ChavePIX);
    Provedor.SetClientID(Config.ClientID);
    Provedor.SetClientSecret(Config.ClientSecret);
    Provedor.SetArquivoChavePrivada(Config.ArqChavePrivada);
    Provedor.SetArquivoCertificado(Config.ArqCertificado);
    return true;
}

TDadosQrCode CriarLocationPix(TConfiguracaoPix Config, TCobranca Cobranca)
{
    TPixCDLoc cliente;
    TPixCDPSPItau provedor;
    if (!ConfigurarClienteLocationPix(Config, Cobranca, cliente, provedor))
        return {};
    TPixEndPointLoc& loc = provedor.epLoc();
    loc.LocSolicitada = {};
    if (!loc.CriarLocation(NovoTxId())) {
        const TPixProblema& p = loc.Problema;
        throw EPixHttpException("A location não foi criada: " + std::to_string(p.status) + " - " + p.title +
                                (p.detail.empty() ? "" : " - " + p.detail));
    }
    TDadosQrCode d;
    d.QrCode = rtl::Trim(loc.CopiaECola);
    if (d.QrCode.empty())
        d.QrCode = cliente.GerarQRCodeDinamico(loc.LocCompleta.location);
    d.idLocation = std::to_string(loc.LocCompleta.id);
    d.Location = loc.LocCompleta.location;
    d.IdTX = loc.LocCompleta.txid;
    return d;
}

TDadosQrCode ConsultarLocationPix(TConfiguracaoPix Config, TCobranca Cobranca)
{
    TPixCDLoc cliente;
    TPixCDPSPItau provedor;
    if (!ConfigurarClienteLocationPix(Config, Cobranca, cliente, provedor))
        return {};
    TPixEndPointLoc& loc = provedor.epLoc();
    loc.LocSolicitada = {};
    if (!loc.ConsultarLocation(Cobranca.QR_IDLOCATION))
        return {};
    TDadosQrCode d;
    d.QrCode = cliente.GerarQRCodeDinamico(loc.LocCompleta.location);
    d.idLocation = std::to_string(loc.LocCompleta.id);
    d.Location = loc.LocCompleta.location;
    d.IdTX = loc.LocCompleta.txid;
    return d;
}

TDadosQrCode MontarQrCodeLocationPix(TConfiguracaoPix Config, TCobranca Cobranca)
{
    if (Cobranca.QR_IDLOCATION.empty() || Cobranca.QR_LOCATION.empty())
        return {};
    TPixRecebedor r;
    r.SetNome(Config.RecebedorNome);
    r.SetCidade(Config.RecebedorCidade);
    r.SetCEP(Config.RecebedorCEP);
    TDadosQrCode d;
    d.idLocation = Cobranca.QR_IDLOCATION;
    d.Location = Cobranca.QR_LOCATION;
    d.IdTX = Cobranca.QR_TXID;
    d.QrCode = pix::BrCodeDinamico({r.Nome(), r.Cidade(), r.CEP(), 0, {}, Cobranca.QR_TXID}, Cobranca.QR_LOCATION);
    return d;
}

TQrCodePIX& GerarLocationPix(TbsTitulo& Titulo)
{
    TEmissaoQrCode& e = Titulo.EmissaoQrCode();
    TQrCodePIX& q = Titulo.QRCodePix();
    if (e.Gerar != 1) {
        q = {};
        return q;
    }
    q.IdTX = e.TXID;
    TConfiguracaoPix config = ConfiguracaoDoTitulo(e);
    TCobranca cobranca = CobrancaDoTitulo(e);
    if (!rtl::Trim(e.idLocation).empty()) {
        const TDadosQrCode d = MontarQrCodeLocationPix(config, cobranca);
        q.QrCode = d.QrCode;
        q.idLocation = d.idLocation;
        q.Location = d.Location;
        if (!rtl::Trim(d.IdTX).empty())
            q.IdTX = d.IdTX;
        return q;
    }
    e.TXID.clear();
    Copiar(CriarLocationPix(config, cobranca), q);
    return q;
}

TQrCodePIX& ConsultarLocation(TbsTitulo& Titulo)
{
    TEmissaoQrCode& e = Titulo.EmissaoQrCode();
    TQrCodePIX& q = Titulo.QRCodePix();
    if (e.Gerar != 1)
        return q;
    q.QrCode.clear();
    try {
        if (rtl::StrToFloat(e.idLocation) > 0) {
            const TConfiguracaoPix config = ConfiguracaoDoTitulo(e);
            const TCobranca cobranca = CobrancaDoTitulo(e);
            e.TXID.clear();
            Copiar(ConsultarLocationPix(config, cobranca), q);
        }
    } catch (const std::exception&) {
        // The queries answer what they can.
    }
    return q;
}
