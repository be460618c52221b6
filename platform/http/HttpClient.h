#pragma once
// A synchronous HTTP client on Qt Network.
//
// Each request runs an event loop of its own until the reply has ended, so a
// QCoreApplication (or QApplication) must exist, and the client is used on the
// thread that created it. User input is held back while a request waits; other
// events (timers, painting, other sockets) go on being delivered.
//
// Redirects are not followed: they come back as an HttpStatus error (or, from
// Request, as the answer), so that credentials set here never travel to
// another address. TLS certificates are always verified against the
// system's trusted authorities.
#include "platform/http/HttpError.h"
#include "platform/http/HttpResponse.h"

#include <memory>
#include <string>

class QNetworkAccessManager;

namespace http {

class THttpClient {
public:
    THttpClient();
    ~THttpClient();
    THttpClient(THttpClient&&) noexcept;
    THttpClient& operator=(THttpClient&&) noexcept;

    // Forgets the custom headers, the credentials, the client certificate and
    // the proxy; the read time-out stays.
    void ClearRequest();
    // Sent with every request until ClearRequest; a second call with the same
    // name (without regard to case) replaces the value.
    void SetHeader(const std::string& name, const std::string& value);
    // Basic authentication, sent with the first request without waiting for
    // the server to ask for it.
    void SetBasicAuthentication(const std::string& user, const std::string& password);
    // The certificate and key shown to a server that asks for one, as PEM
    // texts or as the names of PEM files (an encrypted key with its
    // password), or a PKCS#12 (PFX) bundle with its password. Raise
    // EHttpError (Tls) when they cannot be read, without saying more of them.
    void SetClientCertificate(const std::string& certificatePem, const std::string& keyPem,
                              const std::string& keyPassword = {});
    void SetClientCertificateFiles(const std::string& certificateFile, const std::string& keyFile,
                                   const std::string& keyPassword = {});
    void SetClientPfx(const std::string& pfx, const std::string& password);
    void SetClientPfxFile(const std::string& pfxFile, const std::string& password);
    // An HTTP proxy for the requests; user and password when it asks for them.
    void SetProxy(const std::string& host, int port, const std::string& user = {}, const std::string& password = {});
    // Milliseconds without any byte arriving after which a request fails with
    // Timeout; 0 waits for ever.
    void SetReadTimeout(int milliseconds);
    int ReadTimeout() const { return readTimeout_; }

    // Raise EHttpError for every failure, a status outside 2xx included.
    THttpResponse Get(const std::string& url);
    THttpResponse Post(const std::string& url, const std::string& body, const std::string& contentType);
    THttpResponse Put(const std::string& url, const std::string& body, const std::string& contentType);
    THttpResponse Patch(const std::string& url, const std::string& body, const std::string& contentType);
    // Any method, the answer of any status returned as it came (a redirect
    // too, unfollowed); only a transfer that fails raises.
    THttpResponse Request(const std::string& method, const std::string& url, const std::string* body = nullptr,
                          const std::string& contentType = {});

private:
    struct TClientCertificate;
    struct TProxy;
    THttpResponse Send(const std::string& method, const std::string& url, const std::string* body,
                       const std::string& contentType, bool statusRaises);

    std::unique_ptr<QNetworkAccessManager> manager_;
    THeaders headers_;
    std::string authorization_;
    std::shared_ptr<const TClientCertificate> certificate_;
    std::shared_ptr<const TProxy> proxy_;
    int readTimeout_ = 0;
};

} // namespace http
