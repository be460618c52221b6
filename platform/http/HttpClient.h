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
//
// Every exchange is bounded, whatever the peer does: the reply is refused
// (TooLarge) as soon as it passes MaxReplyBytes, a length announced beyond it
// at once, without reading on; the whole exchange must end within the
// deadline, however the bytes trickle. A request that is not idempotent (a
// POST, a PATCH) is sent once: a connection that drops is a failure, never a
// second request.
#include "platform/http/HttpError.h"
#include "platform/http/HttpResponse.h"

#include <cstdint>
#include <memory>
#include <string>

class QNetworkAccessManager;

namespace http {

// The limits of every exchange of every client, set here and nowhere else;
// a client changes them only where its service says otherwise.
struct THttpLimits {
    // Bytes of a reply's body (after the transport's own decoding).
    static constexpr std::int64_t kMaxReplyBytes = 64 * 1024 * 1024;
    // Milliseconds for the whole exchange when no read time-out is set.
    static constexpr int kDeadline = 90000;
};

class THttpClient {
public:
    THttpClient();
    ~THttpClient();
    THttpClient(THttpClient&&) noexcept;
    THttpClient& operator=(THttpClient&&) noexcept;

    // Forgets the custom headers, the credentials, the client certificate and
    // the proxy; the read time-out and the size limit stay.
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
    // Milliseconds within which the whole exchange must end, from the request
    // to the last byte of the reply, however the bytes come (a silent peer
    // and one that trickles alike); else it fails with Timeout.
    // 0: THttpLimits::kDeadline.
    void SetReadTimeout(int milliseconds);
    int ReadTimeout() const { return readTimeout_; }
    // The size above which a reply is refused; THttpLimits::kMaxReplyBytes
    // unless set. ClearRequest keeps it.
    void SetMaxReplyBytes(std::int64_t bytes);
    std::int64_t MaxReplyBytes() const { return maxReplyBytes_; }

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
    std::int64_t maxReplyBytes_ = THttpLimits::kMaxReplyBytes;
};

} // namespace http
