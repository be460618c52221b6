// The providers that call with a client certificate: their files, keys
// and secrets, the secrets kept scrambled in memory.
#include "billing/pix/bsPixCDLoc.h"

#include "platform/rtl/Format.h"

// --- Certificate providers ------------------------------------------------------------------------

TPSPCertificate::Embaralhado TPSPCertificate::Embaralhar(const std::string& v)
{
    // The key is the current time, so 14:03:07.045 gives "140307045" and the same value is stored
    // differently from one call to the next. Each byte is XORed with a key character plus seven
    // times its index: '1' (49) for the first byte, '4' plus 7 (59) for the second.
    Embaralhado e{rtl::FormatDateTime("hhnnsszzz", rtl::Now()), v};
    for (std::size_t i = 0; i < e.valor.size(); ++i)
        e.valor[i] = static_cast<char>(e.valor[i] ^ (e.chave[i % e.chave.size()] + int(i) * 7));
    return e;
}

std::string TPSPCertificate::Desembaralhar(const Embaralhado& e)
{
    // XOR with the same key and index undoes itself, so this loop must stay identical to the one
    // in Embaralhar. An empty value skips it, so a field that was never set, with no key, does not
    // reach the modulo by zero.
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
    // Plain texts are compared, since the stored forms differ by key even for equal values. The
    // test must come before the assignment, and setting the same value again keeps the session.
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
    // The path and the in-memory content exclude each other: setting either clears its
    // counterpart, even when the new value is empty.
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

// The arguments are ignored here. They exist so that a provider can override the answer for a
// given request.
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
    // The choice is kept in members because ConfigurarCertificado receives neither method nor URL.
    // A PFX wins, and a certificate counts only together with its private key.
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
