/*
 * Turns a title's PIX emission data into charges and locations at the bank and brings the answer
 * back into the title's QR code record. The title-level functions copy the emission data into a
 * TConfiguracaoPix and a TCobranca, hand these to a record-level function that makes its own
 * client and provider when it needs them, and copy the resulting TDadosQrCode into the title.
 * Because the copies are taken first, the title's TXID can be cleared while the TCobranca still
 * carries the old id. A refused creation raises an exception, whereas a refused query or
 * cancellation shows only in the result.
 */
#include "billing/pix/UQrCode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"

namespace {

// Overwrites all four fields, blanks included, so the empty record that a bank other than 341
// yields also wipes what the title held before.
void Copiar(const TDadosQrCode& d, TQrCodePIX& q)
{
    q.idLocation = d.idLocation;
    q.Location = d.Location;
    q.QrCode = d.QrCode;
    q.IdTX = d.IdTX;
}

// A GUID's 32 hexadecimal digits, without braces or hyphens.
std::string NovoTxId() { return QUuid::createUuid().toString(QUuid::Id128).toStdString(); }

// The API's two-decimal text of an amount or percentage (rounded to four
// places first, as the charge holds it).
QString Decimal(double v)
{
    // The separators are fixed here so that regional settings cannot put a comma into the JSON;
    // 1234.5 becomes "1234.50".
    rtl::FormatSettings ponto;
    ponto.DecimalSeparator = '.';
    ponto.ThousandSeparator = ',';
    return QString::fromStdString(rtl::FormatCurr("0.00", rtl::Currency(v), ponto));
}

// The payer, when named; a name needs its CPF or CNPJ.
void Devedor(const TCobranca& c, QJsonObject& cobranca)
{
    // A blank name leaves the payer out altogether, even when a document was given.
    const std::string nome = rtl::Trim(c.CompradorNome);
    if (nome.empty())
        return;
    std::string digitos;
    for (const char ch : c.CompradorDocumento)
        if (ch >= '0' && ch <= '9')
            digitos += ch;
    if (digitos.empty())
        throw EPixException("Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ");
    QJsonObject d;
    // The digit count alone picks the field: a CPF typed with dots and hyphen leaves 11 digits and
    // goes under "cpf", a CNPJ leaves 14 and goes under "cnpj".
    d[digitos.size() <= 11 ? "cpf" : "cnpj"] = QString::fromStdString(digitos);
    d["nome"] = QString::fromStdString(nome);
    cobranca["devedor"] = d;
}

std::string Json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// Must not return, because the creating functions read the bank's answer right after the call as
// that of a created charge. An empty detail is left out together with its dash.
[[noreturn]] void Recusada(const char* oque, const TPixProblema& p)
{
    throw EPixHttpException(std::string(oque) + " não foi criada: " + std::to_string(p.status) + " - " + p.title +
                            (p.detail.empty() ? "" : " - " + p.detail));
}

// Prefers the bank's own copy-and-paste text and builds the payload from the location only when
// that text is blank, which needs the receiver's name and city. The id is the one the caller sent,
// not the txid read from the answer.
TDadosQrCode DaCobranca(TPixCD& cliente, const TPixCobCompleta& c, const std::string& txid)
{
    TDadosQrCode d;
    d.QrCode = rtl::Trim(c.pixCopiaECola);
    if (d.QrCode.empty())
        d.QrCode = cliente.GerarQRCodeDinamico(c.location);
    d.idLocation = std::to_string(c.locId);
    d.Location = c.location;
    d.IdTX = txid;
    return d;
}

} // namespace

TConfiguracaoPix ConfiguracaoDoTitulo(const TEmissaoQrCode& e)
{
    // Filled by position, so the order must follow the fields of TConfiguracaoPix; two strings
    // swapped here would still compile.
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
    // These three describe an earlier charge or location and decide whether later steps re-use,
    // query or cancel it.
    c.QR_TXID = e.TXID;
    c.QR_IDLOCATION = e.idLocation;
    c.QR_LOCATION = e.Location;
    return c;
}

bool ConfigurarClienteLocationPix(const TConfiguracaoPix& Config, TCobranca, TPixCDLoc& Cliente,
                                  TPixCDPSPItau& Provedor)
{
    // The receiver is set before the bank code is looked at, so a payload can still be built after
    // a false result, as RemontarQrCodePix does. An invalid state therefore raises EPixException
    // for any bank.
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
    // From here client and provider point at each other, which is how the location endpoint
    // reaches the receiver when it builds a payload.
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
    // An empty request makes CriarLocation send its default body, which asks for a location of
    // type "cob".
    loc.LocSolicitada = {};
    if (!loc.CriarLocation(NovoTxId())) {
        Recusada("A location", loc.Problema);
    }
    TDadosQrCode d;
    d.QrCode = rtl::Trim(loc.CopiaECola);
    // CriarLocation swallows a payload error and leaves the text blank; building it again here
    // lets that error reach the caller.
    if (d.QrCode.empty())
        d.QrCode = cliente.GerarQRCodeDinamico(loc.LocCompleta.location);
    d.idLocation = std::to_string(loc.LocCompleta.id);
    d.Location = loc.LocCompleta.location;
    // Comes from the bank's answer; the id generated above only appears in the log.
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
    // A failed query gives an empty record rather than an exception, and an empty id fails without
    // a request.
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
    // TPixRecebedor trims, removes accents and cuts to 25 and 15 characters just as for the
    // client's receiver, so the payload matches one the client would build for the same location.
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
        // With generation off the whole record is reset, so no earlier code stays in the title.
        q = {};
        return q;
    }
    // Set before the branch so that the title's own id stays when the known location gives none,
    // which includes a blank Location, for which MontarQrCodeLocationPix answers an empty record.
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
    // Unlike the generating functions, a title with generation off keeps its record as it is.
    if (e.Gerar != 1)
        return q;
    q.QrCode.clear();
    try {
        // A zero, negative or non-numeric id sends nothing. A refused query copies an empty record
        // over all four fields, while an exception stops before Copiar and leaves idLocation,
        // Location and IdTX as they were.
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

// TPixCD and TPSPItau derive from the location client and provider, so one set-up serves both.
bool ConfigurarClientePix(const TConfiguracaoPix& Config, TCobranca Cobranca, TPixCD& Cliente, TPSPItau& Provedor)
{
    return ConfigurarClienteLocationPix(Config, std::move(Cobranca), Cliente, Provedor);
}

// Rebuilds the payload without asking the bank. The id and location come back even if the payload
// cannot be built, and a blank QrCode tells CriarCobrancaImediataPix to create a new charge.
TDadosQrCode RemontarQrCodePix(TConfiguracaoPix Config, TCobranca Cobranca)
{
    if (Cobranca.QR_TXID.empty() || Cobranca.QR_LOCATION.empty())
        return {};
    TDadosQrCode d{Cobranca.QR_IDLOCATION, Cobranca.QR_LOCATION, {}, Cobranca.QR_TXID};
    try {
        TPixCD cliente;
        TPSPItau provedor;
        ConfigurarClientePix(Config, Cobranca, cliente, provedor);
        d.QrCode = cliente.GerarQRCodeDinamico(Cobranca.QR_LOCATION, Cobranca.QR_TXID);
    } catch (const EPixException&) {
    }
    return d;
}

TDadosQrCode CriarCobrancaImediataPix(TConfiguracaoPix Config, TCobranca Cobranca)
{
    TPixCD cliente;
    TPSPItau provedor;
    if (!ConfigurarClientePix(Config, Cobranca, cliente, provedor))
        return {};
    QJsonObject cob;
    cob["chave"] = QString::fromStdString(provedor.ChavePIX());
    cob["calendario"] = QJsonObject{{"expiracao", Cobranca.TempoExpiracao}};
    cob["solicitacaoPagador"] = "";
    Devedor(Cobranca, cob);
    cob["valor"] = QJsonObject{{"original", Decimal(Cobranca.ValorOriginal)},
                               {"modalidadeAlteracao", Cobranca.AlterarValor ? 1 : 0}};
    TDadosQrCode d;
    // An earlier charge is re-used only when the query succeeds and the bank still calls it
    // active. A failed query, another status or a missing stored location leaves QrCode blank and
    // falls through to a new charge.
    if (!Cobranca.QR_TXID.empty() && provedor.epCob.Consultar(Cobranca.QR_TXID, 0) &&
        provedor.epCob.CobCompleta.status == stcATIVA)
        d = RemontarQrCodePix(Config, Cobranca);
    if (d.QrCode.empty()) {
        const std::string txid = NovoTxId();
        if (!provedor.epCob.Criar(txid, Json(cob)))
            Recusada("A cobrança", provedor.epCob.Problema);
        d = DaCobranca(cliente, provedor.epCob.CobCompleta, txid);
    }
    return d;
}

TDadosQrCode CriarCobrancaVencimentoPix(TConfiguracaoPix Config, TCobranca Cobranca)
{
    TPixCD cliente;
    TPSPItau provedor;
    if (!ConfigurarClientePix(Config, Cobranca, cliente, provedor))
        return {};
    QJsonObject cob;
    cob["chave"] = QString::fromStdString(provedor.ChavePIX());
    cob["calendario"] =
        QJsonObject{{"dataDeVencimento", QString::fromStdString(rtl::FormatDateTime("yyyy-mm-dd", Cobranca.Vencimento))},
                    {"validadeAposVencimento", Cobranca.DiasPagarAposVenc}};
    Devedor(Cobranca, cob);
    QJsonObject valor{{"original", Decimal(Cobranca.ValorOriginal)}};
    valor["multa"] = QJsonObject{{"modalidade", Cobranca.MultaModaliade}, {"valorPerc", Decimal(Cobranca.MultaValorPerc)}};
    valor["juros"] = QJsonObject{{"modalidade", Cobranca.JurosModaliade}, {"valorPerc", Decimal(Cobranca.JurosValorPerc)}};
    QJsonObject desconto{{"modalidade", Cobranca.DescontoModaliade}};
    // Modalities 1 and 2 put the value in a list of dated discounts, here one entry carrying the
    // due date itself; other modalities send valorPerc directly.
    if (Cobranca.DescontoModaliade == 1 || Cobranca.DescontoModaliade == 2)
        desconto["descontoDataFixa"] = QJsonArray{QJsonObject{
            {"data", QString::fromStdString(rtl::FormatDateTime("yyyy-mm-dd", Cobranca.Vencimento))},
            {"valorPerc", Decimal(Cobranca.DescontoValorPerc)}}};
    else
        desconto["valorPerc"] = Decimal(Cobranca.DescontoValorPerc);
    valor["desconto"] = desconto;
    cob["valor"] = valor;
    const std::string txid = NovoTxId();
    if (!provedor.epCobV.Criar(txid, Json(cob)))
        Recusada("A cobrança", provedor.epCobV.Problema);
    return DaCobranca(cliente, provedor.epCobV.CobCompleta, txid);
}

bool CancelarCobrancaVencimentoPix(TConfiguracaoPix Config, TCobranca Cobranca)
{
    // Without an earlier id there is nothing to cancel, and that counts as success.
    if (Cobranca.QR_TXID.empty())
        return true;
    TPixCD cliente;
    TPSPItau provedor;
    if (!ConfigurarClientePix(Config, Cobranca, cliente, provedor))
        return false;
    // The charge is not deleted: a partial revision changes its status, and a refusal comes back
    // as false.
    return provedor.epCobV.Revisar(
        Cobranca.QR_TXID, Json(QJsonObject{{"status", QString::fromStdString(NomeStatusCobranca(stcREMOVIDA_PELO_USUARIO_RECEBEDOR))}}));
}

bool ConsultarPagamentoPix(TConfiguracaoPix Config, TCobranca Cobranca, TDadosPagamento& Dados,
                           TPixCobCompleta& CobCompleta)
{
    // No id means no query; Dados and CobCompleta then keep whatever the caller put in them.
    if (Cobranca.QR_TXID.empty())
        return true;
    TPixCD cliente;
    TPSPItau provedor;
    if (!ConfigurarClientePix(Config, Cobranca, cliente, provedor))
        return false;
    const bool ok = provedor.epCob.Consultar(Cobranca.QR_TXID, 0);
    const TPixCobCompleta& c = provedor.epCob.CobCompleta;
    // After a refused query the charge is empty, so Status becomes stcNENHUM and Retorno blank
    // while the function gives false.
    Dados.Status = c.status;
    Dados.Retorno = c.json;
    Dados.Valor = 0;
    Dados.endToEndId.clear();
    // Only a concluded charge with a payment fills these, and from its first payment alone.
    // Otherwise Valor is 0 and the id blank, but DataHora keeps the caller's value.
    if (c.status == stcCONCLUIDA && !c.pix.empty()) {
        Dados.Valor = c.pix[0].valor;
        Dados.endToEndId = c.pix[0].endToEndId;
        Dados.DataHora = c.pix[0].horario;
    }
    // Copied because c refers into the provider, which ends with this call.
    CobCompleta = c;
    return ok;
}

TQrCodePIX& GerarCobrancaPix(TbsTitulo& Titulo)
{
    TEmissaoQrCode& e = Titulo.EmissaoQrCode();
    TQrCodePIX& q = Titulo.QRCodePix();
    if (e.Gerar != 1) {
        q = {};
        return q;
    }
    const TConfiguracaoPix config = ConfiguracaoDoTitulo(e);
    TCobranca cobranca = CobrancaDoTitulo(e);
    if (!e.TXID.empty()) {
        try {
            // Uses the old id that cobranca copied; a false result is ignored just like an
            // exception.
            CancelarCobrancaVencimentoPix(config, cobranca);
        } catch (const std::exception&) {
            // The charge in force never stops the new one.
        }
    }
    e.TXID.clear();
    Copiar(CriarCobrancaVencimentoPix(config, cobranca), q);
    return q;
}

TQrCodePIX& GerarCobrancaImediataPix(TbsTitulo& Titulo)
{
    TEmissaoQrCode& e = Titulo.EmissaoQrCode();
    TQrCodePIX& q = Titulo.QRCodePix();
    if (e.Gerar != 1) {
        q = {};
        return q;
    }
    // Emptied first so that an exception from the creation cannot leave an earlier payload in the
    // title.
    q.QrCode.clear();
    const TConfiguracaoPix config = ConfiguracaoDoTitulo(e);
    const TCobranca cobranca = CobrancaDoTitulo(e);
    // The record keeps the old id, so an active charge is still re-used.
    e.TXID.clear();
    Copiar(CriarCobrancaImediataPix(config, cobranca), q);
    return q;
}

std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId(TbsTitulo& Titulo)
{
    auto r = std::make_unique<TConsultaImediata>();
    TEmissaoQrCode& e = Titulo.EmissaoQrCode();
    // The result is never null; with generation off it holds only defaults.
    if (e.Gerar != 1)
        return r;
    try {
        // Refreshes the title's record, from which the id is then taken: the txid of the bank's
        // answer after a successful query, or the IdTX kept from before when no query was made.
        ConsultarLocation(Titulo);
        const TQrCodePIX& q = Titulo.QRCodePix();
        r->QrCodePIX = q;
        // ConsultaJson receives the transaction id; the bank's JSON text goes to RetornoJson.
        r->ConsultaJson = q.IdTX;
        if (!q.IdTX.empty()) {
            // Puts back the id that ConsultarLocation may have cleared, before the charge record
            // is built.
            e.TXID = q.IdTX;
            TCobranca cobranca = CobrancaDoTitulo(e);
            cobranca.QR_TXID = q.IdTX;
            TDadosPagamento dados;
            TPixCobCompleta cob;
            ConsultarPagamentoPix(ConfiguracaoDoTitulo(e), cobranca, dados, cob);
            r->RetornoJson = cob.json;
            r->DadosPagamento = dados;
            r->CobCompleta = cob;
        }
    } catch (const std::exception&) {
        // The query answers what it found.
    }
    return r;
}
