#include "billing/pix/bsPixCDLoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <zlib.h>

#include <fstream>

#include "platform/http/UrlEncode.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Utf8.h"

namespace {

std::string Cortar(const std::string& texto, std::size_t maximo)
{
    std::u32string t = rtl::Utf8Decode(pix::RemoverAcentos(rtl::Trim(texto)));
    if (t.size() > maximo)
        t.resize(maximo);
    return rtl::Utf8Encode(t);
}

std::string Minusculas(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ComPonto(rtl::Currency v)
{
    rtl::FormatSettings f;
    f.DecimalSeparator = '.';
    f.ThousandSeparator = ',';
    return rtl::FormatCurr("0.00", v, f);
}

bool MesmoNome(const std::string& a, const std::string& b) { return Minusculas(a) == Minusculas(b); }

std::string Texto(const QJsonObject& o, const char* nome) { return o.value(nome).toString().toStdString(); }

// The body inflated: gzip or zlib streams, or a zip file's first entry.
// Inflated, a reply keeps the HTTP client's size limit: a small body that
// would grow past it is refused (false) as soon as it does, not inflated on.
bool Inflar(const std::string& corpo, int janela, std::string& saida)
{
    z_stream z{};
    if (inflateInit2(&z, janela) != Z_OK) {
        saida = corpo;
        return true;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(corpo.data()));
    z.avail_in = static_cast<uInt>(corpo.size());
    std::string inflado;
    char bloco[16384];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        const std::size_t n = sizeof bloco - z.avail_out;
        if (static_cast<std::int64_t>(inflado.size() + n) > http::THttpLimits::kMaxReplyBytes) {
            inflateEnd(&z);
            return false;
        }
        inflado.append(bloco, n);
    }
    inflateEnd(&z);
    saida = r == Z_STREAM_END ? std::move(inflado) : corpo;
    return true;
}

bool Descomprimir(const std::string& corpo, std::string& saida)
{
    const auto byte = [&corpo](std::size_t i) { return static_cast<unsigned char>(corpo[i]); };
    saida = corpo;
    if (corpo.size() >= 2 && byte(0) == 0x1F && byte(1) == 0x8B)
        return Inflar(corpo, 15 + 16, saida);
    if (corpo.size() >= 2 && (byte(0) & 0x0F) == 8 && ((byte(0) << 8) | byte(1)) % 31 == 0)
        return Inflar(corpo, 15, saida);
    if (corpo.size() >= 30 && corpo.compare(0, 4, "PK\x03\x04") == 0) {
        const auto u16 = [&](std::size_t i) { return std::size_t(byte(i)) | std::size_t(byte(i + 1)) << 8; };
        const std::size_t inicio = 30 + u16(26) + u16(28);
        const std::size_t tamanho = u16(18) | u16(20) << 16;
        if (inicio > corpo.size())
            return true;
        const std::string dados = corpo.substr(inicio, tamanho ? tamanho : std::string::npos);
        if (u16(8) == 8)
            return Inflar(dados, -15, saida);
        saida = dados;
    }
    return true;
}

bool Comprimido(const std::string& codificacao)
{
    const std::string c = Minusculas(codificacao);
    return c.find("gzip") != std::string::npos || c.find("compress") != std::string::npos ||
           c.find("deflate") != std::string::npos;
}

// Scheme, host and port of an address, for credentials that stay with their origin.
std::string Origem(const std::string& url)
{
    const QUrl u(QString::fromStdString(url));
    return (u.scheme().toLower() + "://" + u.host().toLower() + ":" + QString::number(u.port(-1))).toStdString();
}

bool Credencial(const std::string& header)
{
    return MesmoNome(header, "Authorization") || MesmoNome(header, "x-sandbox-token");
}

} // namespace

// --- Receiver, query, problem, locations -----------------------------------------------

void TPixRecebedor::SetNome(const std::string& v) { nome_ = Cortar(v, 25); }
void TPixRecebedor::SetCidade(const std::string& v) { cidade_ = Cortar(v, 15); }

void TPixRecebedor::SetUF(const std::string& v)
{
    const std::string uf = rtl::Trim(v);
    if (!uf.empty())
        if (const std::string erro = pix::ValidarUF(uf); !erro.empty())
            throw EPixException(erro);
    uf_ = uf;
}

void TPixRecebedor::SetCEP(const std::string& v)
{
    cep_.clear();
    for (const char c : v)
        if (c >= '0' && c <= '9')
            cep_ += c;
}

void TPixRecebedor::SetCodCategoriaComerciante(int v)
{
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
        const qsizetype igual = parte.indexOf('=');
        linhas_.emplace_back(parte.left(igual < 0 ? parte.size() : igual).toStdString(),
                             igual < 0 ? std::string() : parte.mid(igual + 1).toStdString());
    }
}

void TPixProblema::LerJSON(const std::string& json)
{
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    if (!d.isObject())
        return;
    const QJsonObject o = d.object();
    type_uri = Texto(o, "type");
    title = Texto(o, "title");
    status = o.value("status").toInt();
    detail = Texto(o, "detail");
    correlationId = Texto(o, "correlationId");
    violacoes.clear();
    for (const QJsonValue v : o.value("violacoes").toArray())
        violacoes.emplace_back(Texto(v.toObject(), "razao"), Texto(v.toObject(), "propriedade"));
}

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
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    id = o.value("id").toInteger();
    txid = Texto(o, "txid");
    location = Texto(o, "location");
    criacao = Texto(o, "criacao");
    tipoCob = Texto(o, "tipoCob");
}

// --- The client --------------------------------------------------------------------------

TPixCDLoc::TPixCDLoc() = default;

TPixCDLoc::~TPixCDLoc()
{
    if (psp_)
        psp_->pixCD_ = nullptr;
}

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
    if (QuandoGravarLog)
        QuandoGravarLog(ALinha, tratado);
    if (tratado || aNivelLog > NivelLog || ArqLOG.empty())
        return;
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
    std::string faltas;
    if (Recebedor.Nome().empty())
        faltas += "Nome do Recebedor não informado\n";
    if (Recebedor.Cidade().empty())
        faltas += "Cidade do Recebedor não informada\n";
    if (!faltas.empty())
        Falhar<EPixException>("EPixException", faltas);
    std::string qr;
    try {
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
    if (!psp_)
        throw EPixException("Componente PSP não atribuido");
    return GerarQRCodeEstatico(psp_->ChavePIX(), Valor, infoAdicional, TxId);
}

// --- The provider base ----------------------------------------------------------------------

TPixCDPSP::TPixCDPSP() : epLoc_(std::make_unique<TPixEndPointLoc>(*this)) {}

TPixCDPSP::~TPixCDPSP()
{
    if (pixCD_) {
        pixCD_->RegistrarLog("Removendo PSP: " + ClassName() + ", Nome: " + Name);
        pixCD_->psp_ = nullptr;
    }
}

void TPixCDPSP::SetPixCD(TPixCDLoc* cliente)
{
    if (cliente == pixCD_)
        return;
    if (cliente)
        cliente->SetPSP(this);
    else if (pixCD_)
        pixCD_->SetPSP(nullptr);
}

void TPixCDPSP::SetChavePIX(const std::string& chave)
{
    if (chave == chave_)
        return;
    const TPIXTipoChave tipo = pix::DetectarTipoChave(chave);
    if (tipo == tchNenhuma)
        throw EPixException("Chave Inválida: " + chave);
    chave_ = rtl::Trim(chave);
    tipo_ = tipo;
}

TPixCDLoc& TPixCDPSP::Cliente() const
{
    if (!pixCD_)
        throw EPixException("Componente PSP não atribuido");
    return *pixCD_;
}

void TPixCDPSP::RegistrarLog(const std::string& linha, int nivel) const
{
    if (pixCD_)
        pixCD_->RegistrarLog(linha, nivel);
}

std::string TPixCDPSP::RespostaParaLog(const std::string& resposta)
{
    QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(resposta));
    if (!d.isObject())
        return resposta;
    QJsonObject o = d.object();
    bool mascarado = false;
    for (const char* segredo : {"access_token", "refresh_token", "id_token"})
        if (o.contains(segredo)) {
            o[segredo] = "****";
            mascarado = true;
        }
    return mascarado ? QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() : resposta;
}

std::string TPixCDPSP::HeadersParaLog(const http::THeaders& headers)
{
    std::string r;
    for (const auto& [nome, valor] : headers)
        r += "    " + nome + ": " + (Credencial(nome) ? std::string("****") : valor) + "\n";
    return r;
}

std::string TPixCDPSP::ObterURLAmbiente(TPixCDAmbienteLoc)
{
    const std::string m = "Método ObterURLAmbiente não implementado na Classe " + ClassName();
    RegistrarLog("EPixHttpException: " + m);
    throw EPixHttpException(m);
}

std::string TPixCDPSP::NomeEscopo(TPSPScope Scope) const
{
    static constexpr const char* kNomes[] = {
        "cob.write", "cob.read", "cobv.write", "cobv.read", "lotecobv.write", "lotecobv.read", "pix.write",
        "pix.read", "webhook.write", "webhook.read", "payloadlocation.write", "payloadlocation.read"};
    return kNomes[Scope];
}

void TPixCDPSP::ConfigurarHTTP()
{
    RegistrarLog("ConfigurarHTTP", 3);
    ConfigurarProxy();
    ConfigurarTimeOut();
}

void TPixCDPSP::ConfigurarProxy()
{
    RegistrarLog("ConfigurarProxy", 4);
    const THttpProxy& p = Cliente().Proxy;
    if (!p.Host.empty())
        http_.SetProxy(p.Host, std::atoi(p.Port.c_str()), p.User, p.Pass);
}

void TPixCDPSP::ConfigurarTimeOut()
{
    RegistrarLog("ConfigurarTimeOut", 4);
    // 0 keeps the client's own time-out.
    if (Cliente().TimeOut != 0)
        http_.SetReadTimeout(Cliente().TimeOut);
}

void TPixCDPSP::ConfigurarHeaders(const std::string& Method, const std::string& URL)
{
    RegistrarLog("ConfigurarHeaders( " + Method + ", " + URL + " )", 3);
    Headers.emplace_back("Accept-Encoding", "gzip, compress, deflate");
}

void TPixCDPSP::ConfigurarAutenticacao(const std::string& Method, const std::string& EndPoint)
{
    RegistrarLog("ConfigurarAutenticacao( " + Method + ", " + EndPoint + " )", 3);
    if (!fpToken.empty())
        Headers.insert(Headers.begin(), {"Authorization", "Bearer " + fpToken});
}

void TPixCDPSP::LimparHTTP()
{
    RegistrarLog("LimparHTTP", 3);
    Headers.clear();
    Body.clear();
    ContentType.clear();
    RespostaHttp.clear();
    RespostaHeaders.clear();
    URLPathParams.clear();
    URLQueryParams.Clear();
    http_.ClearRequest();
}

void TPixCDPSP::PrepararHTTP()
{
    RegistrarLog("PrepararHTTP", 3);
    Cliente();
    VerificarAutenticacao();
    LimparHTTP();
}

std::string TPixCDPSP::AjustarCaminhoEndPoint(const std::string&, const std::string& EndPoint)
{
    return rtl::Trim(EndPoint);
}

std::string TPixCDPSP::CalcularURLEndPoint(const std::string& Method, const std::string& EndPoint)
{
    RegistrarLog("CalcularURLEndPoint( " + Method + ", " + EndPoint + " )", 4);
    const std::string caminho = AjustarCaminhoEndPoint(Method, EndPoint);
    std::string base = ObterURLAmbiente(Cliente().Ambiente);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    std::string url = base + caminho;
    PrepararParametrosCaminho(Method, EndPoint);
    PrepararParametrosConsulta(Method, EndPoint);
    for (std::string p : URLPathParams) {
        if (url.empty() || url.back() != '/')
            url += '/';
        std::string codificado = http::UrlEncode(p);
        while (!codificado.empty() && codificado.back() == '/')
            codificado.pop_back();
        url += codificado;
    }
    if (const std::string q = URLQueryParams.AsURL(); !q.empty())
        url += "?" + q;
    RegistrarLog("  " + url, 4);
    return url;
}

bool TPixCDPSP::AcessarEndPoint(const std::string& Method, const std::string& EndPoint, std::string& Resposta,
                                int& ResultCode)
{
    RegistrarLog("AcessarEndPoint( " + Method + ", " + EndPoint + " )", 2);
    ConfigurarAutenticacao(Method, EndPoint);
    std::string url = CalcularURLEndPoint(Method, EndPoint);
    std::string metodo = Method;
    if (QuandoAcessarEndPoint) {
        RegistrarLog("ChamarEventoQuandoAcessarEndPoint( " + EndPoint + ", " + url + ", " + metodo + " )", 3);
        const std::string antes = url, metodoAntes = metodo;
        QuandoAcessarEndPoint(EndPoint, url, metodo);
        if (url != antes)
            RegistrarLog("  URL modificada: " + url, 3);
        if (metodo != metodoAntes)
            RegistrarLog("  Method modificado: " + metodo, 3);
    }
    const bool ok = TransmitirHttp(metodo, url, Resposta, ResultCode);
    if (QuandoReceberRespostaEndPoint) {
        RegistrarLog("ChamarEventoQuandoReceberRespostaEndPoint( " + EndPoint + ", " + url + ", " + metodo + " )", 3);
        const int antes = ResultCode;
        const std::string respostaAntes = Resposta;
        QuandoReceberRespostaEndPoint(EndPoint, url, metodo, Resposta, ResultCode);
        if (ResultCode != antes)
            RegistrarLog("  ResultCode modificado: " + std::to_string(ResultCode), 3);
        if (Resposta != respostaAntes)
            RegistrarLog("  RespostaHttp Modificada:", 3);
    }
    return ok;
}

bool TPixCDPSP::Trocar(const std::string& Method, const std::string& URL, int& ResultCode, bool Credenciais)
{
    ConfigurarHTTP();
    ConfigurarHeaders(Method, URL);
    // A redirect to another address: no credential of this one goes along,
    // not even those the provider adds to every exchange.
    if (!Credenciais)
        std::erase_if(Headers, [](const auto& h) { return Credencial(h.first); });
    std::string url = URL, metodo = Method, corpo = Body;
    if (QuandoTransmitirHttp) {
        RegistrarLog("ChamarEventoQuandoTransmitirHttp( " + url + ", " + metodo + " )", 3);
        const std::string corpoAntes = corpo;
        QuandoTransmitirHttp(url, metodo, corpo);
        if (corpo != corpoAntes)
            RegistrarLog("  Body Modificado", 3);
    }
    for (const auto& [nome, valor] : Headers)
        http_.SetHeader(nome, valor);
    ConfigurarCertificado(http_);
    RegistrarLog("  Req.Headers:\n" + HeadersParaLog(Headers), 3);
    if (!corpo.empty())
        RegistrarLog("  Req.Body:\n" + CorpoParaLog(corpo), 3);
    RespostaHttp.clear();
    RespostaHeaders.clear();
    try {
        const http::THttpResponse r =
            http_.Request(metodo, url, corpo.empty() && metodo == "GET" ? nullptr : &corpo, ContentType);
        ResultCode = r.StatusCode;
        RespostaStatus = r.ReasonPhrase;
        RespostaHttp = r.Body;
        RespostaHeaders = r.Headers;
        return true;
    } catch (const http::EHttpError& e) {
        ResultCode = e.StatusCode();
        RespostaStatus = e.Message();
        RegistrarLog("  Sock.LastError: " + e.Message(), 4);
        return false;
    }
}

bool TPixCDPSP::TransmitirHttp(std::string Method, std::string URL, std::string& Resposta, int& ResultCode)
{
    RegistrarLog("TransmitirHttp( " + Method + ", " + URL + " )", 2);
    Cliente();
    const http::THeaders headers = Headers;
    const std::string corpo = Body, tipo = ContentType, origem = Origem(URL);
    bool ok = Trocar(Method, URL, ResultCode, true);
    // Redirects: at most ten followed, to https addresses only; the
    // credentials go along only to the address they were meant for.
    for (int n = 0; ok && n < 10 && (ResultCode == 301 || ResultCode == 302 || ResultCode == 303 || ResultCode == 307);
         ++n) {
        std::string alvo;
        for (const auto& [nome, valor] : RespostaHeaders)
            if (MesmoNome(nome, "Location"))
                alvo = rtl::Trim(valor.substr(0, valor.find(';')));
        const std::string minusculo = Minusculas(alvo);
        std::string destino;
        if (minusculo.rfind("//", 0) == 0)
            destino = "https:" + alvo;
        else if (minusculo.rfind("https://", 0) == 0)
            destino = alvo;
        else if (minusculo.rfind("www.", 0) == 0)
            destino = "https://" + alvo;
        else if (minusculo.find("://") != std::string::npos || alvo.empty())
            break;
        else
            destino = URL.substr(0, URL.rfind('/') + 1) + alvo;
        if (Minusculas(destino).rfind("https://", 0) != 0)
            break;
        RegistrarLog("  Redirect: " + std::to_string(n + 1), 3);
        Headers.clear();
        for (const auto& h : headers)
            if (!Credencial(h.first) || Origem(destino) == origem)
                Headers.push_back(h);
        Body = corpo;
        ContentType = tipo;
        // A 301 keeps method and body, as a moved location is asked again.
        if (ResultCode == 303 || (ResultCode == 302 && Method == "POST")) {
            Method = "GET";
            Body.clear();
            ContentType.clear();
        }
        URL = destino;
        http_.ClearRequest();
        ok = Trocar(Method, URL, ResultCode, Origem(destino) == origem);
    }
    std::string codificacao;
    for (const auto& [nome, valor] : RespostaHeaders)
        if (MesmoNome(nome, "Content-Encoding"))
            codificacao = valor;
    Resposta = RespostaHttp;
    if (Comprimido(codificacao)) {
        RegistrarLog("    Decompress Content", 3);
        std::string inflado;
        if (Descomprimir(Resposta, inflado)) {
            Resposta = std::move(inflado);
        } else {
            // As a reply past the limit on the wire: a failed exchange.
            ok = false;
            ResultCode = 0;
            RespostaStatus = "A resposta descomprimida passa de " + std::to_string(http::THttpLimits::kMaxReplyBytes) +
                             " bytes";
            RegistrarLog("  Sock.LastError: " + RespostaStatus, 4);
            Resposta.clear();
            RespostaHttp.clear();
        }
    }
    this->ResultCode = ResultCode;
    RegistrarLog("  ResultCode: " + std::to_string(ResultCode) + " - " + RespostaStatus, 2);
    RegistrarLog("  Resp.Headers:\n" + HeadersParaLog(RespostaHeaders), 4);
    RegistrarLog("Resp.Body:\n" + RespostaParaLog(Resposta), 3);
    if (QuandoReceberRespostaHttp) {
        RegistrarLog("ChamarEventoQuandoReceberRespostaHttp( " + URL + ", " + Method + " )", 3);
        QuandoReceberRespostaHttp(URL, Method, ResultCode, Resposta);
    }
    return ok;
}

void TPixCDPSP::TratarRetornoComErro(int ResultCode, const std::string& Resposta, TPixProblema& Problema)
{
    RegistrarLog("TratarRetornoComErro( " + std::to_string(ResultCode) + " )", 3);
    if (ResultCode == 401)
        Autenticado = false;
    Problema.Clear();
    if (!Resposta.empty())
        Problema.LerJSON(Resposta);
    if (Problema.detail.empty())
        CompletarProblemaHTTP(Problema);
}

void TPixCDPSP::CompletarProblemaHTTP(TPixProblema& Problema)
{
    if (Problema.status == 0)
        Problema.status = ResultCode;
    if (Problema.title.empty())
        Problema.title = RespostaStatus;
    if (Problema.detail.empty())
        Problema.detail = RespostaHttp;
}

void TPixCDPSP::Clear()
{
    http_.ClearRequest();
    URLQueryParams.Clear();
    epLoc_->Clear();
}

void TPixCDPSP::Autenticar()
{
    RegistrarLog("Autenticar", 3);
    Autenticado = true;
}

void TPixCDPSP::VerificarValidadeToken()
{
    if (ValidadeToken != 0 && rtl::Now() > ValidadeToken)
        RenovarToken();
}

void TPixCDPSP::RenovarToken()
{
    RegistrarLog("RenovarToken", 3);
    Autenticar();
    if (OnDepoisAutenticar)
        OnDepoisAutenticar(fpToken, ValidadeToken);
}

void TPixCDPSP::VerificarAutenticacao()
{
    if (!Autenticado && OnAntesAutenticar) {
        std::string token;
        rtl::TDateTime validade = 0;
        OnAntesAutenticar(token, validade);
        if (!token.empty() && validade != 0) {
            fpToken = token;
            ValidadeToken = validade;
            Autenticado = true;
            RegistrarLog("Efetuada autenticação manual, validade: " +
                             rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", validade),
                         2);
        }
    }
    if (!Autenticado) {
        Autenticar();
        if (OnDepoisAutenticar)
            OnDepoisAutenticar(fpToken, ValidadeToken);
    }
    VerificarValidadeToken();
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
    std::string corpo = rtl::Trim(LocSolicitada.AsJSON());
    std::string semChaves;
    for (const char c : corpo)
        if (c != '{' && c != '}')
            semChaves += c;
    if (rtl::Trim(semChaves).empty())
        corpo = "{\"tipoCob\" : \"cob\"}";
    psp_.PrepararHTTP();
    psp_.PrepararCorpo("POST", EndPoint, corpo);
    psp_.Body = corpo;
    psp_.ContentType = "application/json";
    Clear();
    std::string resposta;
    int codigo = 0;
    psp_.AcessarEndPoint("POST", EndPoint, resposta, codigo);
    if (codigo != 201) {
        psp_.TratarRetornoComErro(codigo, resposta, Problema);
        return false;
    }
    LocCompleta.LerJSON(resposta);
    if (TPixCDLoc* c = psp_.PixCD(); CopiaECola.empty() && c && !LocCompleta.location.empty() &&
                                      !c->Recebedor.Nome().empty() && !c->Recebedor.Cidade().empty()) {
        try {
            CopiaECola = c->GerarQRCodeDinamico(LocCompleta.location);
        } catch (const EPixException&) {
        }
    }
    return true;
}

bool TPixEndPointLoc::ConsultarLocation(const std::string& idLocation)
{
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
    LocCompleta.LerJSON(resposta);
    return true;
}

// --- Certificate providers ------------------------------------------------------------------------

TPSPCertificate::Embaralhado TPSPCertificate::Embaralhar(const std::string& v)
{
    Embaralhado e{rtl::FormatDateTime("hhnnsszzz", rtl::Now()), v};
    for (std::size_t i = 0; i < e.valor.size(); ++i)
        e.valor[i] = static_cast<char>(e.valor[i] ^ (e.chave[i % e.chave.size()] + int(i) * 7));
    return e;
}

std::string TPSPCertificate::Desembaralhar(const Embaralhado& e)
{
    std::string v = e.valor;
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<char>(v[i] ^ (e.chave[i % e.chave.size()] + int(i) * 7));
    return v;
}

std::string TPSPCertificate::ClientID() const { return Desembaralhar(clientId_); }
std::string TPSPCertificate::ClientSecret() const { return Desembaralhar(clientSecret_); }
std::string TPSPCertificate::SenhaPFX() const { return Desembaralhar(senhaPfx_); }

void TPSPCertificate::SetClientID(const std::string& v)
{
    if (v != ClientID())
        Autenticado = false;
    clientId_ = Embaralhar(v);
}

void TPSPCertificate::SetClientSecret(const std::string& v)
{
    if (v != ClientSecret())
        Autenticado = false;
    clientSecret_ = Embaralhar(v);
}

void TPSPCertificate::SetSenhaPFX(const std::string& v) { senhaPfx_ = Embaralhar(v); }

void TPSPCertificate::SetArquivoCertificado(const std::string& v)
{
    arquivoCertificado_ = rtl::Trim(v);
    certificado_.clear();
}
void TPSPCertificate::SetArquivoChavePrivada(const std::string& v)
{
    arquivoChave_ = rtl::Trim(v);
    chave_.clear();
}
void TPSPCertificate::SetArquivoPFX(const std::string& v)
{
    arquivoPfx_ = rtl::Trim(v);
    pfx_.clear();
}
void TPSPCertificate::SetCertificado(const std::string& v)
{
    certificado_ = v;
    arquivoCertificado_.clear();
}
void TPSPCertificate::SetChavePrivada(const std::string& v)
{
    chave_ = v;
    arquivoChave_.clear();
}
void TPSPCertificate::SetPFX(const std::string& v)
{
    pfx_ = v;
    arquivoPfx_.clear();
}

bool TPSPCertificate::TemPFX(const std::string&, const std::string&) const
{
    return !pfx_.empty() || !arquivoPfx_.empty();
}
bool TPSPCertificate::TemCertificado(const std::string&, const std::string&) const
{
    return !certificado_.empty() || !arquivoCertificado_.empty();
}
bool TPSPCertificate::TemChavePrivada(const std::string&, const std::string&) const
{
    return !chave_.empty() || !arquivoChave_.empty();
}

void TPSPCertificate::ConfigurarHeaders(const std::string& Method, const std::string& URL)
{
    TPixCDPSP::ConfigurarHeaders(Method, URL);
    usaPfx_ = TemPFX(Method, URL);
    usaCertificado_ = !usaPfx_ && TemCertificado(Method, URL) && TemChavePrivada(Method, URL);
    if (usaPfx_ || usaCertificado_)
        RegistrarLog("Http.Sock.SSL.CertificateFile: " + (usaPfx_ ? arquivoPfx_ : arquivoCertificado_) +
                         "\nHttp.Sock.SSL.PrivateKeyFile: " + (usaPfx_ ? std::string() : arquivoChave_),
                     4);
}

void TPSPCertificate::ConfigurarCertificado(http::THttpClient& http)
{
    if (usaPfx_) {
        if (!pfx_.empty())
            http.SetClientPfx(pfx_, SenhaPFX());
        else
            http.SetClientPfxFile(arquivoPfx_, SenhaPFX());
    } else if (usaCertificado_) {
        if (!certificado_.empty() && !chave_.empty())
            http.SetClientCertificate(certificado_, chave_, SenhaPFX());
        else
            http.SetClientCertificateFiles(arquivoCertificado_, arquivoChave_, SenhaPFX());
    }
}
