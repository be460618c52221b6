/*
 * Authenticates with the bank by client credentials, adds the bank's own headers and query
 * parameter to each call, and obtains or renews the client certificate. Autenticar stores the
 * token that later requests use. SolicitarCertificado and RenovarCertificado both go through
 * PedirCertificado, which posts the signing request built by GerarCertificadoCSR. The environment
 * of the client picks the hosts, and it also decides whether a certificate and key may be shown.
 */
#include "billing/pix/bsPixCDPSPItau.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

TPixItauHosts& PixItauHosts()
{
    // Created on the first call and shared by all providers in the process. The addresses are read
    // anew for each request, so they must be filled before the first one.
    static TPixItauHosts hosts;
    return hosts;
}

namespace {

std::string Lido(const std::string& arquivo)
{
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The deleter is a type that converts to the function pointer, so the handle needs no deleter
// argument. It fits release functions that return void, which is why the BIOs use BIO_free_all.
template <class T, void (*Liberar)(T*)>
using Posse = std::unique_ptr<T, std::integral_constant<decltype(Liberar), Liberar>>;

} // namespace

bool TPixCDPSPItau::Producao() const { return Cliente().Ambiente == ambProducao; }

std::string TPixCDPSPItau::ObterURLAmbiente(TPixCDAmbienteLoc Ambiente)
{
    return Ambiente == ambProducao ? PixItauHosts().Api + "/pix_recebimentos/v2"
                                   : PixItauHosts().Sandbox + "/sandboxapi/pix_recebimentos_ext_v2/v2";
}

void TPixCDPSPItau::ConfigurarHeaders(const std::string& Method, const std::string& URL)
{
    TPSPCertificate::ConfigurarHeaders(Method, URL);
    // A correlation ID made only of blanks counts as empty and is replaced by a new UUID.
    const std::string id = rtl::Trim(xCorrelationID);
    Headers.emplace_back("x-correlationID", id.empty() ? QUuid::createUuid().toString().toStdString() : id);
    if (Cliente().Ambiente == ambTeste && !fpToken.empty())
        Headers.emplace_back("x-sandbox-token", fpToken);
}

void TPixCDPSPItau::PrepararParametrosConsulta(const std::string&, const std::string&)
{
    if (!SandboxStatusCode.empty())
        URLQueryParams.Add("status_code", SandboxStatusCode);
}

// In production only, and never to the certificate request.
bool TPixCDPSPItau::TemCertificado(const std::string& Method, const std::string& URL) const
{
    return TPSPCertificate::TemCertificado(Method, URL) && Producao() &&
           URL.find("/solicitacao") == std::string::npos;
}

bool TPixCDPSPItau::TemChavePrivada(const std::string& Method, const std::string& URL) const
{
    // Must keep the same condition as TemCertificado, since the base class shows the pair only
    // when both answer true. "/solicitacao" is the path SolicitarCertificado uses.
    return TPSPCertificate::TemChavePrivada(Method, URL) && Producao() &&
           URL.find("/solicitacao") == std::string::npos;
}

std::string TPixCDPSPItau::CorpoParaLog(const std::string& corpo) const
{
    // The body is parsed as a form just to look for credentials. If neither field is found, the
    // original text is returned, so JSON or PEM bodies are not re-encoded by the round trip.
    TQueryParams form;
    form.SetAsURL(corpo);
    bool credenciais = false;
    TQueryParams mascarado;
    for (const auto& [nome, valor] : form.Linhas()) {
        const bool segredo = nome == "client_secret" || nome == "client_id";
        credenciais = credenciais || segredo;
        mascarado.Add(nome, segredo ? "****" : valor);
    }
    return credenciais ? mascarado.AsURL() : corpo;
}

void TPixCDPSPItau::Autenticar()
{
    RegistrarLog("Autenticar", 3);
    LimparHTTP();
    const std::string url =
        Producao() ? PixItauHosts().Token + "/as/token.oauth2" : PixItauHosts().SandboxToken + "/api/jwt";
    TQueryParams form;
    form.Add("grant_type", "client_credentials");
    form.Add("client_id", ClientID());
    form.Add("client_secret", ClientSecret());
    Body = form.AsURL();
    ContentType = "application/x-www-form-urlencoded";
    std::string resposta;
    int codigo = 0;
    TransmitirHttp("POST", url, resposta, codigo);
    // The body holds the client secret, so it is dropped before the result is examined.
    Body.clear();
    if (codigo != 200)
        Cliente().Falhar<EPixHttpException>("EPixHttpException", "Erro HTTP: " + std::to_string(codigo) +
                                                                      ", Metodo: POST, URL: " + url);
    // A reply that is not a JSON object parses to an empty one, which leaves the token empty and
    // ends in the authentication error below.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(resposta)).object();
    const std::string token = rtl::Trim(o.value("access_token").toString().toStdString());
    if (token.empty())
        Cliente().Falhar<EPixHttpException>("EPixHttpException", "Erro de Autenticação");
    fpToken = token;
    fpRefreshToken = o.value("refresh_token").toString().toStdString();
    const int segundos = o.value("expires_in").toInt();
    // Dates count in days, so 3600 seconds add 3600 / 86400, about 0.0417. A missing or
    // non-numeric expires_in reads as 0 and stores 0.
    ValidadeToken = segundos > 0 ? rtl::Now() + segundos / 86400.0 : 0;
    Autenticado = true;
}

std::string TPixCDPSPItau::GerarCertificadoCSR()
{
    TPixCDLoc& cliente = Cliente();
    std::string pem;
    // The key is sought in an existing file, then in memory, and only then asked of the callback.
    // If none supplies it, the empty text fails at the parsing step.
    if (!ArquivoChavePrivada().empty() && std::filesystem::exists(ArquivoChavePrivada()))
        pem = Lido(ArquivoChavePrivada());
    else if (!ChavePrivada().empty())
        pem = ChavePrivada();
    else if (QuandoNecessitarCredenciais) {
        std::string resposta;
        QuandoNecessitarCredenciais(crePrivKey, resposta);
        if (!rtl::Trim(resposta).empty())
            pem = resposta;
    }
    // Checked before the key is parsed, so a missing property is reported by its name first.
    const std::pair<const char*, std::string> exigidos[] = {
        {"ClientID", ClientID()},
        {"PixCD.Recebedor.Nome", cliente.Recebedor.Nome()},
        {"PixCD.Recebedor.Cidade", cliente.Recebedor.Cidade()},
        {"PixCD.Recebedor.UF", cliente.Recebedor.UF()},
        {"PixCD.DadosAutomacao.NomeAplicacao", cliente.DadosAutomacao.NomeAplicacao},
    };
    for (const auto& [nome, valor] : exigidos)
        if (rtl::Trim(valor).empty())
            cliente.Falhar<EPSPException>("EPSPException", std::string("Propriedade ") + nome + " não atribuida");

    // The BIO reads straight from pem without copying, so pem must outlive it and stay unchanged.
    Posse<BIO, BIO_free_all> entrada(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Posse<EVP_PKEY, EVP_PKEY_free> chave(PEM_read_bio_PrivateKey(entrada.get(), nullptr, nullptr, nullptr));
    if (!chave)
        cliente.Falhar<EPSPException>("EPSPException", "Chave privada inválida");
    Posse<X509_REQ, X509_REQ_free> req(X509_REQ_new());
    // Version 0 is how PKCS#10 encodes v1.
    X509_REQ_set_version(req.get(), 0);
    // The name belongs to the request and must not be freed separately.
    X509_NAME* nome = X509_REQ_get_subject_name(req.get());
    const std::pair<const char*, std::string> campos[] = {
        {"CN", ClientID()},
        {"O", cliente.Recebedor.Nome()},
        {"OU", cliente.DadosAutomacao.NomeAplicacao},
        {"L", cliente.Recebedor.Cidade()},
        {"ST", cliente.Recebedor.UF()},
        {"C", "BR"},
    };
    // The first -1 takes the length from the terminator; the second appends, so the subject keeps
    // the order of the table.
    for (const auto& [campo, valor] : campos)
        X509_NAME_add_entry_by_txt(nome, campo, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(valor.c_str()),
                                   -1, -1, 0);
    std::string saida;
    // The public key must be set before signing because the signature covers it. Signing returns
    // the signature's length, hence the test for more than zero.
    if (X509_REQ_set_pubkey(req.get(), chave.get()) == 1 && X509_REQ_sign(req.get(), chave.get(), EVP_sha512()) > 0) {
        Posse<BIO, BIO_free_all> texto(BIO_new(BIO_s_mem()));
        PEM_write_bio_X509_REQ(texto.get(), req.get());
        char* dados = nullptr;
        // dados points into the BIO's memory, so the text is copied before texto is released.
        const long n = BIO_get_mem_data(texto.get(), &dados);
        saida.assign(dados, static_cast<std::size_t>(n));
    }
    if (saida.empty())
        cliente.Falhar<EPSPException>("EPSPException", "Não foi possível assinar o pedido de certificado");
    return saida;
}

std::string TPixCDPSPItau::PedirCertificado(const std::string& caminho, const std::string& bearer, bool renovar)
{
    Cliente();
    std::string url;
    if (Producao()) {
        url = PixItauHosts().Certificado + "/seguranca/v1/certificado/" + caminho;
    } else {
        VerificarAutenticacao();
        url = PixItauHosts().Sandbox + "/sandboxapi/seguranca/v1/certificado/" + caminho;
    }
    // Built before the HTTP state is cleared, so a missing property or bad key stops here without
    // touching it.
    const std::string csr = GerarCertificadoCSR();
    LimparHTTP();
    if (renovar) {
        PrepararHTTP();
        ConfigurarAutenticacao("POST", "/renovacao");
    } else {
        // The temporary token is preferred; when it is blank, the token from Autenticar is used,
        // and with neither no Authorization header is sent.
        const std::string token = rtl::Trim(bearer).empty() ? fpToken : rtl::Trim(bearer);
        if (!token.empty())
            Headers.insert(Headers.begin(), {"Authorization", "Bearer " + token});
    }
    Body = csr;
    ContentType = "text/plain";
    std::string resposta;
    int codigo = 0;
    TransmitirHttp("POST", url, resposta, codigo);
    if (codigo != 200)
        Cliente().Falhar<EPixHttpException>("EPixHttpException", "Erro HTTP: " + std::to_string(codigo) +
                                                                      ", Metodo: POST, URL: " + url);
    return resposta;
}

std::string TPixCDPSPItau::SolicitarCertificado(const std::string& TokenTemporario)
{
    return PedirCertificado("solicitacao", TokenTemporario, false);
}

std::string TPixCDPSPItau::RenovarCertificado() { return PedirCertificado("renovacao", {}, true); }
