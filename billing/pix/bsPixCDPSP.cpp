// The provider base of the PIX location client: endpoint addresses,
// authentication before a call, the HTTP exchange with its redirects and
// compressed replies, the problem of a refused call, and the log.
#include "billing/pix/bsPixCDLoc.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <zlib.h>

#include "platform/http/UrlEncode.h"
#include "platform/rtl/Format.h"

namespace {

// std::tolower is defined only for values of unsigned char, and the bytes of UTF-8 accents can be
// negative as char, hence the cast before each call.
std::string Minusculas(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// HTTP header names compare without regard to case, so "location" and "Location" are the same
// header.
bool MesmoNome(const std::string& a, const std::string& b) { return Minusculas(a) == Minusculas(b); }

// The body inflated: gzip or zlib streams, or a zip file's first entry.
// Inflated, a reply keeps the HTTP client's size limit: a small body that
// would grow past it is refused (false) as soon as it does, not inflated on.
bool Inflar(const std::string& corpo, int janela, std::string& saida)
{
    // janela is zlib's windowBits, which also selects the wrapper expected: 31 (15 + 16) for gzip,
    // 15 for zlib, -15 for raw deflate with no header, as zip entries hold it.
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
    // A stream cut short ends the loop too: with no input left and no progress, inflate returns
    // Z_BUF_ERROR, not Z_OK.
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        const std::size_t n = sizeof bloco - z.avail_out;
        // Checked before the append, so inflado never passes the limit; at most one 16384-byte
        // block is inflated beyond it.
        if (static_cast<std::int64_t>(inflado.size() + n) > http::THttpLimits::kMaxReplyBytes) {
            inflateEnd(&z);
            return false;
        }
        inflado.append(bloco, n);
    }
    inflateEnd(&z);
    // Only a stream that reached its end counts. After damaged or truncated data the input is
    // handed back as it came and the result is still true, so false means the size limit and
    // nothing else.
    saida = r == Z_STREAM_END ? std::move(inflado) : corpo;
    return true;
}

// Goes by the first bytes of the body, not by the header that announced it. gzip starts with 1F
// 8B; a zlib header has 8 in its low nibble and is a multiple of 31 as a big-endian number, as 78
// 9C is (30876 = 31 * 996). A body with no known signature comes back unchanged.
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
        // A zip local header has 30 fixed bytes, then the name and the extra field, whose
        // little-endian lengths stand at 26 and 28. With an 8-byte name and no extra field the
        // data starts at 38.
        const std::size_t inicio = 30 + u16(26) + u16(28);
        const std::size_t tamanho = u16(18) | u16(20) << 16;
        if (inicio > corpo.size())
            return true;
        // A compressed size of 0 can mean that the size was not known when the header was written;
        // everything to the end is then taken, and inflate stops by itself where the stream ends.
        const std::string dados = corpo.substr(inicio, tamanho ? tamanho : std::string::npos);
        if (u16(8) == 8)
            return Inflar(dados, -15, saida);
        saida = dados;
    }
    return true;
}

// A substring test, so "x-gzip" or a list of encodings matches too. It decides only whether
// Descomprimir gets to look at the body.
bool Comprimido(const std::string& codificacao)
{
    const std::string c = Minusculas(codificacao);
    return c.find("gzip") != std::string::npos || c.find("compress") != std::string::npos ||
           c.find("deflate") != std::string::npos;
}

// Scheme, host and port of an address, for credentials that stay with their origin.
std::string Origem(const std::string& url)
{
    // Without an explicit port the text ends in ":-1". An address that spells out 443 therefore
    // counts as another origin than one that leaves it out, and gets no credentials.
    const QUrl u(QString::fromStdString(url));
    return (u.scheme().toLower() + "://" + u.host().toLower() + ":" + QString::number(u.port(-1))).toStdString();
}

// Decides both which headers the log masks and which are dropped on a redirect to another origin,
// so a new credential header has to be added here to get both.
bool Credencial(const std::string& header)
{
    return MesmoNome(header, "Authorization") || MesmoNome(header, "x-sandbox-token");
}

} // namespace

// --- The provider base ----------------------------------------------------------------------

TPixCDPSP::TPixCDPSP() : epLoc_(std::make_unique<TPixEndPointLoc>(*this)) {}

// Logs while the link still stands, then clears the client's pointer so that it does not dangle.
// ClassName() gives this class's own name here, because the derived part is already destroyed when
// a base destructor runs.
TPixCDPSP::~TPixCDPSP()
{
    if (pixCD_) {
        pixCD_->RegistrarLog("Removendo PSP: " + ClassName() + ", Nome: " + Name);
        pixCD_->psp_ = nullptr;
    }
}

// Leaves the linking to the client's SetPSP, which handles both ends; pixCD_ is not written here,
// so the two pointers have one place that keeps them in step.
void TPixCDPSP::SetPixCD(TPixCDLoc* cliente)
{
    if (cliente == pixCD_)
        return;
    if (cliente)
        cliente->SetPSP(this);
    else if (pixCD_)
        pixCD_->SetPSP(nullptr);
}

// The kind is detected before either field is written, so a refused key leaves the previous key
// and its kind in place. What is stored is the trimmed text.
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

// Without a client the line is dropped silently, so methods may log before they have checked that
// there is one.
void TPixCDPSP::RegistrarLog(const std::string& linha, int nivel) const
{
    if (pixCD_)
        pixCD_->RegistrarLog(linha, nivel);
}

// Masks top-level members of a JSON object only. A reply with no token is returned exactly as
// received; a masked one is written anew in compact form, so its spacing and member order may
// differ from the wire.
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

// The base knows no address: a provider must override this, or CalcularURLEndPoint ends in this
// exception.
std::string TPixCDPSP::ObterURLAmbiente(TPixCDAmbienteLoc)
{
    const std::string m = "Método ObterURLAmbiente não implementado na Classe " + ClassName();
    RegistrarLog("EPixHttpException: " + m);
    throw EPixHttpException(m);
}

// Indexed by the enum's value, so the table must keep the order of TPSPScope: scPixWrite is 6 and
// yields "pix.write". It takes a single scope, not a TPSPScopes mask, where the same scope is 1 <<
// 6 = 64.
std::string TPixCDPSP::NomeEscopo(TPSPScope Scope) const
{
    static constexpr const char* kNomes[] = {
        "cob.write", "cob.read", "cobv.write", "cobv.read", "lotecobv.write", "lotecobv.read", "pix.write",
        "pix.read", "webhook.write", "webhook.read", "payloadlocation.write", "payloadlocation.read"};
    return kNomes[Scope];
}

// Trocar calls this for each exchange, redirects included, so a proxy host or a non-zero time-out
// set on the client takes effect from the next exchange.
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

// Appends to Headers each time it runs, once per exchange; TransmitirHttp therefore rebuilds the
// list before following a redirect. As the encodings are asked for here, TransmitirHttp also does
// the inflating.
void TPixCDPSP::ConfigurarHeaders(const std::string& Method, const std::string& URL)
{
    RegistrarLog("ConfigurarHeaders( " + Method + ", " + URL + " )", 3);
    Headers.emplace_back("Accept-Encoding", "gzip, compress, deflate");
}

// With no token nothing is added, and the call goes out without an Authorization header.
void TPixCDPSP::ConfigurarAutenticacao(const std::string& Method, const std::string& EndPoint)
{
    RegistrarLog("ConfigurarAutenticacao( " + Method + ", " + EndPoint + " )", 3);
    if (!fpToken.empty())
        Headers.insert(Headers.begin(), {"Authorization", "Bearer " + fpToken});
}

// Empties the request as well as the last reply, so it has to run before the body and parameters
// of a new call are filled in. ResultCode, RespostaStatus and the token are kept.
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

// The order matters: a missing client raises first, then authentication runs, and the clearing
// comes last. A provider's Autenticar may use the same Headers and Body for its own token request,
// and what it leaves there must not enter the call being prepared.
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

// Joins the environment's base, the endpoint path, the path parameters and the query. Trailing
// slashes of the base go because endpoint paths such as "/loc" bring their own.
std::string TPixCDPSP::CalcularURLEndPoint(const std::string& Method, const std::string& EndPoint)
{
    RegistrarLog("CalcularURLEndPoint( " + Method + ", " + EndPoint + " )", 4);
    const std::string caminho = AjustarCaminhoEndPoint(Method, EndPoint);
    std::string base = ObterURLAmbiente(Cliente().Ambiente);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    std::string url = base + caminho;
    // These hooks let a provider fill URLPathParams and URLQueryParams, so they must run before
    // the two are read below.
    PrepararParametrosCaminho(Method, EndPoint);
    PrepararParametrosConsulta(Method, EndPoint);
    // A slash is added only where none stands. With "/loc" and the parameters "" and "12", the
    // path becomes "/loc/" and then "/loc/12", not "/loc//12".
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

// Expects PrepararHTTP to have run, since ConfigurarAutenticacao adds to whatever Headers holds.
// The result tells only whether the exchange completed: a 404 still returns true, so callers must
// look at ResultCode as well.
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
        // The handler may change the address and the method, and the changed values are what is
        // sent and what the reply event later receives.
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
        // The handler may replace the reply and the status the caller sees; the returned flag
        // stays that of the transport.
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
    // The event works on copies, so its changes hold for this exchange only. The members keep the
    // original request, and the event runs again for each redirect.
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
    // Must follow ConfigurarHeaders, where a certificate provider settles what it will hand to the
    // TLS layer.
    ConfigurarCertificado(http_);
    RegistrarLog("  Req.Headers:\n" + HeadersParaLog(Headers), 3);
    if (!corpo.empty())
        RegistrarLog("  Req.Body:\n" + CorpoParaLog(corpo), 3);
    // Cleared before the request so that a failed exchange leaves no earlier reply behind, and the
    // redirect loop reads only the Location of the latest hop.
    RespostaHttp.clear();
    RespostaHeaders.clear();
    try {
        // Only a GET without a body passes null; a POST with an empty body still passes the empty
        // string.
        const http::THttpResponse r =
            http_.Request(metodo, url, corpo.empty() && metodo == "GET" ? nullptr : &corpo, ContentType);
        ResultCode = r.StatusCode;
        RespostaStatus = r.ReasonPhrase;
        RespostaHttp = r.Body;
        RespostaHeaders = r.Headers;
        return true;
    } catch (const http::EHttpError& e) {
        // A transport failure becomes a false result, and its message takes the place of the
        // reason phrase, from where it can end up as the title of the problem. Only EHttpError is
        // caught; other exceptions reach the caller.
        ResultCode = e.StatusCode();
        RespostaStatus = e.Message();
        RegistrarLog("  Sock.LastError: " + e.Message(), 4);
        return false;
    }
}

// Sends the request through Trocar, follows redirects, inflates the final reply, then logs it and
// hands it to the event. Method and URL are taken by value because redirects rewrite them; the
// event gets those of the last hop.
bool TPixCDPSP::TransmitirHttp(std::string Method, std::string URL, std::string& Resposta, int& ResultCode)
{
    RegistrarLog("TransmitirHttp( " + Method + ", " + URL + " )", 2);
    Cliente();
    // Copied before the first exchange, as Trocar adds to Headers. Each hop is compared with the
    // origin of the first address, not of the hop before, so a chain that returns to it carries
    // the credentials again.
    const http::THeaders headers = Headers;
    const std::string corpo = Body, tipo = ContentType, origem = Origem(URL);
    bool ok = Trocar(Method, URL, ResultCode, true);
    // Redirects: at most ten followed, to https addresses only; the
    // credentials go along only to the address they were meant for.
    for (int n = 0; ok && n < 10 && (ResultCode == 301 || ResultCode == 302 || ResultCode == 303 || ResultCode == 307);
         ++n) {
        // Leaving the loop early, or after ten redirects, keeps the last 3xx reply as the result,
        // with ok still true.
        std::string alvo;
        for (const auto& [nome, valor] : RespostaHeaders)
            if (MesmoNome(nome, "Location"))
                alvo = rtl::Trim(valor.substr(0, valor.find(';')));
        // The lower-case copy serves the tests only; the destination is built from alvo, because
        // paths are case-sensitive.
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
        // A relative target takes its scheme from the current URL, so this is what stops one that
        // came from a plain http address.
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
        // The client still holds the headers of the previous hop; without this a credential just
        // left out of the list could stay set on it.
        http_.ClearRequest();
        ok = Trocar(Method, URL, ResultCode, Origem(destino) == origem);
    }
    std::string codificacao;
    for (const auto& [nome, valor] : RespostaHeaders)
        if (MesmoNome(nome, "Content-Encoding"))
            codificacao = valor;
    // From here Resposta may become the inflated text, while RespostaHttp keeps the body as
    // received.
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
    // Stored before the event runs. CompletarProblemaHTTP reads this member, not the caller's
    // variable.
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

// A 401 only drops the authenticated state: this call is not repeated, but the next PrepararHTTP
// authenticates anew. Problema is cleared first because LerJSON leaves it untouched when the text
// is no problem JSON. A 502 with an HTML page thus ends with status 502, the reason phrase as
// title and the page as detail.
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

// Fills only the fields that are still empty, so what the API itself reported has precedence.
void TPixCDPSP::CompletarProblemaHTTP(TPixProblema& Problema)
{
    if (Problema.status == 0)
        Problema.status = ResultCode;
    if (Problema.title.empty())
        Problema.title = RespostaStatus;
    if (Problema.detail.empty())
        Problema.detail = RespostaHttp;
}

// Resets the pending query and the location endpoint's data; the token and Autenticado survive, so
// no new authentication follows from it.
void TPixCDPSP::Clear()
{
    http_.ClearRequest();
    URLQueryParams.Clear();
    epLoc_->Clear();
}

// The base only raises the flag. An override has to set Autenticado too, or each PrepararHTTP
// would authenticate again, and should set fpToken and ValidadeToken for the calls that follow.
void TPixCDPSP::Autenticar()
{
    RegistrarLog("Autenticar", 3);
    Autenticado = true;
}

// An expiry of 0 never triggers a renewal; such a token stays in use until a 401 clears
// Autenticado. An override of Autenticar must move a known expiry forward, or each later call
// renews again.
void TPixCDPSP::VerificarValidadeToken()
{
    if (ValidadeToken != 0 && rtl::Now() > ValidadeToken)
        RenovarToken();
}

// Goes straight to Autenticar without asking OnAntesAutenticar, so a token supplied by that event
// is replaced by the provider's own once it expires.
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
        // A token without an expiry, or the reverse, is ignored and the provider authenticates by
        // itself. OnDepoisAutenticar is not called for a token accepted here.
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
    // Runs for old and new tokens alike: one handed over by the event with an expiry already past
    // is renewed at once, before the call goes out.
    VerificarValidadeToken();
}
