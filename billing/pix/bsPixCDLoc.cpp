/*
 * Holds the PIX client for locations: the receiver's data, the query and JSON records, the log,
 * and the building of static and dynamic QR payloads. TPixCDLoc and its provider keep pointers to
 * each other, which SetPSP and the destructor maintain. TPixEndPointLoc sends its requests through
 * the provider, reads the answer into LocCompleta and goes back through the provider to the client
 * to build the payload of a new location. An unexpected status code gives false, with the error
 * answer handled through Problema.
 */
#include "billing/pix/bsPixCDLoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <fstream>

#include "platform/http/UrlEncode.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Utf8.h"

namespace {

// Accents go first and the cut counts characters, not bytes, so it cannot split one. With a limit
// of 15, "São João da Boa Vista" becomes "Sao Joao da Boa".
std::string Cortar(const std::string& texto, std::size_t maximo)
{
    std::u32string t = rtl::Utf8Decode(pix::RemoverAcentos(rtl::Trim(texto)));
    if (t.size() > maximo)
        t.resize(maximo);
    return rtl::Utf8Encode(t);
}

// Serves the log lines only; the payload takes the Currency itself.
std::string ComPonto(rtl::Currency v)
{
    rtl::FormatSettings f;
    f.DecimalSeparator = '.';
    f.ThousandSeparator = ',';
    return rtl::FormatCurr("0.00", v, f);
}

// A missing field, or one that is not text, gives an empty string.
std::string Texto(const QJsonObject& o, const char* nome) { return o.value(nome).toString().toStdString(); }

} // namespace

// --- Receiver, query, problem, locations -----------------------------------------------

void TPixRecebedor::SetNome(const std::string& v) { nome_ = Cortar(v, 25); }
void TPixRecebedor::SetCidade(const std::string& v) { cidade_ = Cortar(v, 15); }

void TPixRecebedor::SetUF(const std::string& v)
{
    const std::string uf = rtl::Trim(v);
    // An empty state is accepted as not given. A wrong one raises before uf_ changes, so the
    // former value stays.
    if (!uf.empty())
        if (const std::string erro = pix::ValidarUF(uf); !erro.empty())
            throw EPixException(erro);
    uf_ = uf;
}

void TPixRecebedor::SetCEP(const std::string& v)
{
    // Keeps the digits only: "01310-100" is held as "01310100".
    cep_.clear();
    for (const char c : v)
        if (c >= '0' && c <= '9')
            cep_ += c;
}

void TPixRecebedor::SetCodCategoriaComerciante(int v)
{
    // 0 stands for no category; otherwise 99 is refused and 100, written 0100, is the lowest
    // accepted.
    if (v != 0 && (v < 100 || v > 9999))
        throw EPixException("MCC fora da Faixa, 0100-9999");
    mcc_ = v;
}

void TPixRecebedor::Clear()
{
    nome_.clear();
    cidade_.clear();
    cep_.clear();
    mcc_ = 0;
}

void TPixRecebedor::Assign(const TPixRecebedor& outro)
{
    nome_ = outro.nome_;
    cidade_ = outro.cidade_;
    cep_ = outro.cep_;
    mcc_ = outro.mcc_;
}

std::string TQueryParams::AsURL() const
{
    std::string r;
    // Entries without a name are skipped and add no "&", since the separator depends on the text
    // already written and not on the position.
    for (const auto& [nome, valor] : linhas_) {
        if (nome.empty())
            continue;
        r += (r.empty() ? "" : "&") + http::UrlEncode(nome) + "=" + http::UrlEncode(valor);
    }
    return r;
}

void TQueryParams::SetAsURL(const std::string& texto)
{
    linhas_.clear();
    std::string t = rtl::Trim(texto);
    if (!t.empty() && t[0] == '?')
        t.erase(0, 1);
    const QString decodificado = QUrl::fromPercentEncoding(QByteArray::fromStdString(t));
    for (const QString& parte : decodificado.split('&', Qt::SkipEmptyParts)) {
        // Splits at the first "=" only: "a=b=c" gives the name "a" with the value "b=c", and a
        // part without "=" becomes a name with an empty value.
        const qsizetype igual = parte.indexOf('=');
        linhas_.emplace_back(parte.left(igual < 0 ? parte.size() : igual).toStdString(),
                             igual < 0 ? std::string() : parte.mid(igual + 1).toStdString());
    }
}

void TPixProblema::LerJSON(const std::string& json)
{
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    // Text that is not a JSON object leaves the fields as they were, so an error body without JSON
    // does not erase what is already set.
    if (!d.isObject())
        return;
    const QJsonObject o = d.object();
    type_uri = Texto(o, "type");
    title = Texto(o, "title");
    status = o.value("status").toInt();
    detail = Texto(o, "detail");
    correlationId = Texto(o, "correlationId");
    // Cleared because the loop below appends; reading a second answer would otherwise add to the
    // first one's entries.
    violacoes.clear();
    for (const QJsonValue v : o.value("violacoes").toArray())
        violacoes.emplace_back(Texto(v.toObject(), "razao"), Texto(v.toObject(), "propriedade"));
}

// Empty fields are left out, so a blank request gives "{}", which CriarLocation recognises and
// replaces with its default.
std::string TPixLocationSolicitada::AsJSON() const
{
    QJsonObject o;
    if (!tipoCob.empty())
        o["tipoCob"] = QString::fromStdString(tipoCob);
    if (!id.empty())
        o["id"] = QString::fromStdString(id);
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

void TPixLocationCompleta::LerJSON(const std::string& json)
{
    // Text that does not parse gives an empty object, which resets each field below instead of
    // keeping the old values.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    id = o.value("id").toInteger();
    txid = Texto(o, "txid");
    location = Texto(o, "location");
    criacao = Texto(o, "criacao");
    tipoCob = Texto(o, "tipoCob");
}

// --- The client --------------------------------------------------------------------------

TPixCDLoc::TPixCDLoc() = default;

// Without this the provider would go on pointing at a client that no longer exists.
TPixCDLoc::~TPixCDLoc()
{
    if (psp_)
        psp_->pixCD_ = nullptr;
}

// Keeps the link one to one: the former provider is released, and a provider that belongs to
// another client is taken from it. Null only detaches.
void TPixCDLoc::SetPSP(TPixCDPSP* psp)
{
    if (psp == psp_)
        return;
    RegistrarLog(psp ? "Atribuindo PSP: " + psp->ClassName() + ", Nome: " + psp->Name : "Atribuindo PSP: Nil");
    if (psp_)
        psp_->pixCD_ = nullptr;
    psp_ = psp;
    if (psp) {
        if (psp->pixCD_ && psp->pixCD_ != this)
            psp->pixCD_->psp_ = nullptr;
        psp->pixCD_ = this;
    }
}

void TPixCDLoc::RegistrarLog(const std::string& ALinha, int aNivelLog)
{
    bool tratado = false;
    // The handler gets each line whatever its level and can set tratado to keep it out of the
    // file; the level and the file name matter only after that.
    if (QuandoGravarLog)
        QuandoGravarLog(ALinha, tratado);
    if (tratado || aNivelLog > NivelLog || ArqLOG.empty())
        return;
    // Opened to append and closed again for each line, so no handle stays open between calls.
    std::ofstream arquivo(ArqLOG, std::ios::app | std::ios::binary);
    arquivo << rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", rtl::Now()) << " - " << ALinha << "\n";
}

std::string TPixCDLoc::GerarQRCodeDinamico(const std::string& Location, const std::string& TxID, rtl::Currency Valor)
{
    std::string linha = "GerarQRCodeDinamico( " + Location;
    if (!TxID.empty())
        linha += ", " + TxID;
    if (Valor.Raw() > 0)
        linha += ", " + ComPonto(Valor);
    RegistrarLog(linha + " )");
    // Gathers the missing data first, so that one error names both when name and city are absent.
    std::string faltas;
    if (Recebedor.Nome().empty())
        faltas += "Nome do Recebedor não informado\n";
    if (Recebedor.Cidade().empty())
        faltas += "Cidade do Recebedor não informada\n";
    if (!faltas.empty())
        Falhar<EPixException>("EPixException", faltas);
    std::string qr;
    try {
        // TxID is passed on but does not show in the payload, whose transaction id field is "***"
        // for a dynamic code. Errors from the builder go through Falhar like the checks above.
        qr = pix::BrCodeDinamico(
            {Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(), Recebedor.CodCategoriaComerciante(), Valor, TxID},
            Location);
    } catch (const EPixException& e) {
        Falhar<EPixException>("EPixException", e.Message());
    }
    RegistrarLog("   " + qr);
    return qr;
}

std::string TPixCDLoc::GerarQRCodeEstatico(const std::string& ChavePix, rtl::Currency Valor,
                                           const std::string& infoAdicional, const std::string& TxId)
{
    RegistrarLog("GerarQRCodeEstatico( " + ComPonto(Valor) + ", " +
                 ChavePix + ", " + infoAdicional + ", " + TxId + " )");
    std::string faltas;
    if (Recebedor.Nome().empty())
        faltas += "Nome do Recebedor não informado\n";
    if (Recebedor.Cidade().empty())
        faltas += "Cidade do Recebedor não informada\n";
    // The key gives at most one message: missing when it is empty, invalid when no kind of key
    // matches.
    if (ChavePix.empty())
        faltas += "Chave Pix não informada\n";
    else if (pix::DetectarTipoChave(ChavePix) == tchNenhuma)
        faltas += "Chave Pix inválida\n";
    if (!faltas.empty())
        Falhar<EPixException>("EPixException", faltas);
    std::string qr;
    try {
        qr = pix::BrCodeEstatico(
            {Recebedor.Nome(), Recebedor.Cidade(), Recebedor.CEP(), Recebedor.CodCategoriaComerciante(), Valor, TxId},
            rtl::Trim(ChavePix), infoAdicional);
    } catch (const EPixException& e) {
        Falhar<EPixException>("EPixException", e.Message());
    }
    RegistrarLog("   " + qr);
    return qr;
}

std::string TPixCDLoc::GerarQRCodeEstatico(rtl::Currency Valor, const std::string& infoAdicional,
                                           const std::string& TxId)
{
    // This form takes the key from the provider, so a provider must have been set.
    if (!psp_)
        throw EPixException("Componente PSP não atribuido");
    return GerarQRCodeEstatico(psp_->ChavePIX(), Valor, infoAdicional, TxId);
}

// --- The location endpoint ----------------------------------------------------------------------

void TPixEndPointLoc::Clear()
{
    Problema.Clear();
    LocSolicitada = {};
    LocCompleta = {};
    CopiaECola.clear();
}

bool TPixEndPointLoc::CriarLocation(const std::string& TxId)
{
    psp_.RegistrarLog("CriarLocation( " + TxId + " )", 2);
    // The body must be taken before Clear, which also empties LocSolicitada.
    std::string corpo = rtl::Trim(LocSolicitada.AsJSON());
    std::string semChaves;
    for (const char c : corpo)
        if (c != '{' && c != '}')
            semChaves += c;
    // A request with nothing between its braces, as "{}", is replaced by one for a "cob" location.
    if (rtl::Trim(semChaves).empty())
        corpo = "{\"tipoCob\" : \"cob\"}";
    psp_.PrepararHTTP();
    psp_.PrepararCorpo("POST", EndPoint, corpo);
    psp_.Body = corpo;
    psp_.ContentType = "application/json";
    // Removes the results of an earlier call, so a failure cannot leave an old location behind.
    Clear();
    std::string resposta;
    int codigo = 0;
    psp_.AcessarEndPoint("POST", EndPoint, resposta, codigo);
    if (codigo != 201) {
        psp_.TratarRetornoComErro(codigo, resposta, Problema);
        return false;
    }
    LocCompleta.LerJSON(resposta);
    // The payload is an extra here: without a linked client, or without the receiver's name and
    // city, it stays blank.
    if (TPixCDLoc* c = psp_.PixCD(); CopiaECola.empty() && c && !LocCompleta.location.empty() &&
                                      !c->Recebedor.Nome().empty() && !c->Recebedor.Cidade().empty()) {
        // The bank has already created the location, so a payload error must not turn the call
        // into a failure; the caller finds CopiaECola empty instead.
        try {
            CopiaECola = c->GerarQRCodeDinamico(LocCompleta.location);
        } catch (const EPixException&) {
        }
    }
    return true;
}

bool TPixEndPointLoc::ConsultarLocation(const std::string& idLocation)
{
    // Returns before Clear, so an empty id leaves the earlier results in place.
    if (idLocation.empty())
        return false;
    psp_.RegistrarLog("ConsultarLocation( " + idLocation + " )", 2);
    Clear();
    psp_.PrepararHTTP();
    psp_.URLPathParams.push_back(idLocation);
    std::string resposta;
    int codigo = 0;
    psp_.AcessarEndPoint("GET", EndPoint, resposta, codigo);
    if (codigo != 200) {
        psp_.TratarRetornoComErro(codigo, resposta, Problema);
        return false;
    }
    // Only LocCompleta is filled; CopiaECola stays empty after a query, and the caller builds the
    // payload from the location.
    LocCompleta.LerJSON(resposta);
    return true;
}
