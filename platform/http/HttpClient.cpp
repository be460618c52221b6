/*
 * Sends HTTP requests through Qt's asynchronous network classes and blocks the caller until the
 * exchange is over. Setters store headers, credentials, proxy and limits, which apply to the
 * requests that follow; every verb ends in Send. Send builds the Qt request, runs a local event
 * loop while signal handlers collect the body and enforce the size limit and the deadline, and
 * then turns the outcome into a THttpResponse or an EHttpError. The network manager is created on
 * first use and kept between calls, so connections can be reused until ClearRequest drops it.
 */
#include "platform/http/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QBuffer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslKey>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace http {

namespace {

// The four-iterator form of equal also compares the lengths, so a prefix does not match. The casts
// are needed because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

std::string ToStd(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

// Errors that Qt raises for an answer the server gave, as opposed to a
// transfer that failed.
bool IsStatusError(QNetworkReply::NetworkError e)
{
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
        || e == QNetworkReply::ProtocolInvalidOperationError
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

// Prefers the reasons gathered from the sslErrors signal; the reply's own error text serves when
// that list is empty.
std::string TlsMessage(const QList<QSslError>& errors, const QString& fallback)
{
    QString text = fallback;
    if (!errors.isEmpty()) {
        QStringList reasons;
        for (const QSslError& e : errors)
            reasons << e.errorString();
        text = reasons.join("; ");
    }
    return "TLS handshake failed: " + text.toStdString();
}

// Methods the transport may repeat without changing what the request does.
bool Idempotent(const std::string& method)
{
    for (const char* m : {"GET", "HEAD", "PUT", "DELETE", "OPTIONS", "TRACE"})
        if (SameName(method, m))
            return true;
    return false;
}

// A body that can be read only once. Qt's transport sends a request again on
// its own when a connection drops before the answer; for a request that is
// not idempotent it must find the body gone and fail instead
// (ContentReSendError), so the server never gets it twice.
class TOnceBody : public QIODevice {
public:
    // Opens itself at once, because Qt reads only from an open device.
    explicit TOnceBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Refusing to rewind, here and in seek, is what makes a second sending fail; if either
    // succeeded, the transport could replay the body.
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    // The base class counts bytes already pulled into QIODevice's own buffer but not yet handed
    // out; without them the device would seem drained too early. atEnd looks at both places for
    // the same reason.
    qint64 bytesAvailable() const override { return (bytes_.size() - done_) + QIODevice::bytesAvailable(); }
    qint64 size() const override { return bytes_.size(); }
    bool atEnd() const override { return done_ >= bytes_.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Never more than what is left: with 10 bytes, 8 of them done, a request for 100 copies 2.
        // Once all are handed out the result is 0 and done_ stays put.
        const qint64 n = std::min<qint64>(maxSize, bytes_.size() - done_);
        std::memcpy(data, bytes_.constData() + done_, static_cast<std::size_t>(n));
        done_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 done_ = 0;
};

// What the transport may hold of a reply that has not been read yet.
constexpr qint64 kReadBuffer = 256 * 1024;

} // namespace

// The first header of that name wins. An absent header and one with an empty value both come back
// as an empty string.
std::string THttpResponse::Header(std::string_view name) const
{
    for (const auto& [n, v] : Headers)
        if (SameName(n, name))
            return v;
    return {};
}

// The chain is filled only from a PFX; with PEM input it stays empty and Send presents the
// certificate alone.
struct THttpClient::TClientCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QList<QSslCertificate> chain;
};

struct THttpClient::TProxy {
    QNetworkProxy proxy;
};

namespace {

// A file's bytes; the name stays out of the message, it may say too much.
QByteArray ReadAll(const std::string& file, const char* what)
{
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly))
        throw EHttpError(EHttpError::TKind::Tls, std::string("The client ") + what + " file cannot be read");
    return f.readAll();
}

// The caller does not say which algorithm the key uses, so each is tried until one parses. A null
// key means that none did, which a wrong password causes as well.
QSslKey PemKey(const QByteArray& pem, const std::string& password)
{
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey, Bytes(password));
        if (!key.isNull())
            return key;
    }
    return {};
}

} // namespace

THttpClient::THttpClient() = default;
THttpClient::~THttpClient() = default;
THttpClient::THttpClient(THttpClient&&) noexcept = default;
THttpClient& THttpClient::operator=(THttpClient&&) noexcept = default;

// Forgets everything that identifies the sender; the read timeout and the reply limit stay as set.
void THttpClient::ClearRequest()
{
    headers_.clear();
    authorization_.clear();
    certificate_.reset();
    proxy_.reset();
    // Its connections and TLS sessions remember who the last request was.
    manager_.reset();
}

void THttpClient::SetClientCertificate(const std::string& certificatePem, const std::string& keyPem,
                                       const std::string& keyPassword)
{
    // Filled apart and stored only after the checks, so a certificate that cannot be read leaves
    // the previous one in force.
    auto c = std::make_shared<TClientCertificate>();
    c->certificate = QSslCertificate(Bytes(certificatePem), QSsl::Pem);
    c->key = PemKey(Bytes(keyPem), keyPassword);
    if (c->certificate.isNull() || c->key.isNull())
        throw EHttpError(EHttpError::TKind::Tls, "The client certificate or its key cannot be read");
    certificate_ = std::move(c);
}

void THttpClient::SetClientCertificateFiles(const std::string& certificateFile, const std::string& keyFile,
                                            const std::string& keyPassword)
{
    SetClientCertificate(ToStd(ReadAll(certificateFile, "certificate")), ToStd(ReadAll(keyFile, "key")),
                         keyPassword);
}

void THttpClient::SetClientPfx(const std::string& pfx, const std::string& password)
{
    auto c = std::make_shared<TClientCertificate>();
    QByteArray bytes = Bytes(pfx);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    // One call fills the key, the certificate and the chain, so a success must still be checked
    // for a missing key or certificate.
    if (!QSslCertificate::importPkcs12(&device, &c->key, &c->certificate, &c->chain, Bytes(password)) ||
        c->certificate.isNull() || c->key.isNull())
        throw EHttpError(EHttpError::TKind::Tls, "The client certificate (PFX) cannot be read with its password");
    certificate_ = std::move(c);
}

void THttpClient::SetClientPfxFile(const std::string& pfxFile, const std::string& password)
{
    SetClientPfx(ToStd(ReadAll(pfxFile, "PFX")), password);
}

void THttpClient::SetProxy(const std::string& host, int port, const std::string& user, const std::string& password)
{
    auto p = std::make_shared<TProxy>();
    p->proxy = QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(host), static_cast<quint16>(port),
                             QString::fromStdString(user), QString::fromStdString(password));
    proxy_ = std::move(p);
}

// Replaces the value of a header already present, whatever its letter case, so there is one entry
// per name and it keeps its first spelling.
void THttpClient::SetHeader(const std::string& name, const std::string& value)
{
    for (auto& [n, v] : headers_) {
        if (SameName(n, name)) {
            v = value;
            return;
        }
    }
    headers_.emplace_back(name, value);
}

// User "a" with password "b" gives "Basic YTpi", the Base64 form of "a:b". It is kept apart from
// headers_, and Send applies it after them.
void THttpClient::SetBasicAuthentication(const std::string& user, const std::string& password)
{
    authorization_ = "Basic " + ToStd(Bytes(user + ":" + password).toBase64());
}

// Zero, which negative values become too, does not mean waiting for ever: Send then uses
// THttpLimits::kDeadline.
void THttpClient::SetReadTimeout(int milliseconds) { readTimeout_ = std::max(0, milliseconds); }

// Here zero is a real limit: any reply with a body is then too large.
void THttpClient::SetMaxReplyBytes(std::int64_t bytes) { maxReplyBytes_ = std::max<std::int64_t>(0, bytes); }

THttpResponse THttpClient::Get(const std::string& url) { return Send("GET", url, nullptr, {}, true); }

THttpResponse THttpClient::Post(const std::string& url, const std::string& body, const std::string& contentType)
{
    return Send("POST", url, &body, contentType, true);
}

THttpResponse THttpClient::Put(const std::string& url, const std::string& body, const std::string& contentType)
{
    return Send("PUT", url, &body, contentType, true);
}

THttpResponse THttpClient::Patch(const std::string& url, const std::string& body, const std::string& contentType)
{
    return Send("PATCH", url, &body, contentType, true);
}

// Unlike the named verbs, hands back a response of any status, so the caller has to look at
// StatusCode itself.
THttpResponse THttpClient::Request(const std::string& method, const std::string& url, const std::string* body,
                                   const std::string& contentType)
{
    return Send(method, url, body, contentType, false);
}

// statusRaises only decides whether a status outside 200 to 299 throws. Failures of the transfer,
// the deadline and the size limit throw either way.
THttpResponse THttpClient::Send(const std::string& method, const std::string& url, const std::string* body,
                                const std::string& contentType, bool statusRaises)
{
    using TKind = EHttpError::TKind;
    // The event loop below cannot run without an application object.
    if (!QCoreApplication::instance())
        throw EHttpError(TKind::Network, "The HTTP client needs a QCoreApplication");

    // Strict parsing refuses a malformed address that Qt's tolerant mode would try to repair.
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty())
        throw EHttpError(TKind::Network, "Invalid URL"); // not the address itself: it may hold credentials

    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    // Set on every call, because the manager outlives a change of proxy. With none given, the
    // application's default proxy applies.
    manager_->setProxy(proxy_ ? proxy_->proxy : QNetworkProxy(QNetworkProxy::DefaultProxy));

    QNetworkRequest request(address);
    if (certificate_ && scheme == "https") {
        // Starts from the default configuration so that the application's trusted authorities and
        // protocol settings still hold; only the client's identity is added.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate_->certificate);
        tls.setPrivateKey(certificate_->key);
        // The chain setter replaces the local certificate, so the client's own has to be put in
        // front of its issuers.
        if (!certificate_->chain.isEmpty())
            tls.setLocalCertificateChain(QList<QSslCertificate>{certificate_->certificate} + certificate_->chain);
        request.setSslConfiguration(tls);
    }
    // Redirects are not followed: a 302 comes back as an ordinary response, or throws when
    // statusRaises is set, and the stored headers go to no other address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : headers_)
        request.setRawHeader(Bytes(name), Bytes(value));
    // Setting a raw header overwrites one of the same name, so this wins over an "Authorization"
    // given through SetHeader, and the content type below does likewise.
    if (!authorization_.empty())
        request.setRawHeader("Authorization", Bytes(authorization_));
    if (body && !contentType.empty())
        request.setRawHeader("Content-Type", Bytes(contentType));

    std::unique_ptr<TOnceBody> once; // outlives the reply that reads it
    std::unique_ptr<QNetworkReply> reply;
    if (body && !Idempotent(method)) {
        // A connection kept from an earlier exchange may have been closed by
        // the server meanwhile, which would make this request fail for
        // nothing: it goes out on a connection of its own.
        manager_->clearConnectionCache();
        once = std::make_unique<TOnceBody>(Bytes(*body));
        // With upload buffering off Qt needs the length stated beforehand. Buffering has to be
        // off, as Qt would otherwise hold a copy that it could send a second time.
        request.setHeader(QNetworkRequest::ContentLengthHeader, once->size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        reply.reset(manager_->sendCustomRequest(request, Bytes(method), once.get()));
    } else {
        // Here Qt gets the bytes themselves, or no body at all, and may repeat the request on a
        // fresh connection.
        reply.reset(body ? manager_->sendCustomRequest(request, Bytes(method), Bytes(*body))
                         : manager_->sendCustomRequest(request, Bytes(method)));
    }
    // The transport reads no further ahead than this; the body is taken as it
    // comes, so it never stands twice in memory.
    reply->setReadBufferSize(kReadBuffer);

    QEventLoop loop;
    // abort also ends in the finished signal, so this one connection stops the loop for success,
    // failure, size limit and deadline alike.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QList<QSslError> sslErrors;
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, &loop,
                     [&sslErrors](const QList<QSslError>& errors) { sslErrors = errors; });

    const std::int64_t limit = maxReplyBytes_;
    std::string received;
    bool tooLarge = false;
    // Moves whatever has arrived into received. The limit is tested before the string grows: with
    // a limit of 1000 and 900 bytes held, another 150 abort the reply unread.
    const auto take = [&] {
        while (!tooLarge && reply->isOpen() && reply->bytesAvailable() > 0) {
            const qint64 n = reply->bytesAvailable();
            if (static_cast<std::int64_t>(received.size()) + n > limit) {
                // Set before abort, which emits its signals at once and may lead back into these
                // handlers.
                tooLarge = true;
                reply->abort();
                return;
            }
            const std::size_t at = received.size();
            received.resize(at + static_cast<std::size_t>(n));
            const qint64 got = reply->read(received.data() + at, n);
            // Cuts the string back to what was really read, as read may deliver less than
            // announced, or -1 on error.
            received.resize(at + static_cast<std::size_t>(std::max<qint64>(0, got)));
            if (got <= 0)
                break;
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        // An announced length over the limit ends the exchange before the body is fetched. A reply
        // without that header is caught by the count in take.
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > limit && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });

    // The whole exchange, not the time between bytes: a peer that trickles
    // is refused as surely as one that is silent.
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&timedOut, &reply] {
        // An aborted reply reports only that it was cancelled; the flag lets the code below call
        // it a timeout.
        timedOut = true;
        reply->abort();
    });
    deadline.start(readTimeout_ > 0 ? readTimeout_ : THttpLimits::kDeadline);
    // A reply that is already finished will not signal again, so waiting for it would hang. User
    // input is held back meanwhile, so that a click cannot start another action in the middle of
    // this call.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();
    // Collects bytes that came in with the end of the reply and had no readyRead of their own.
    take();

    // Comes before the error checks, because the abort leaves a cancellation error that would
    // otherwise be reported as a network failure.
    if (tooLarge)
        throw EHttpError(TKind::TooLarge, "A resposta passa de " + std::to_string(limit) + " bytes");

    THttpResponse response;
    // Stays 0 when no status line arrived; the error check below relies on that.
    response.StatusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.ReasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.Headers.emplace_back(ToStd(name), ToStd(value));
    response.Body = std::move(received);

    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut || error == QNetworkReply::TimeoutError)
        throw EHttpError(TKind::Timeout, "Read timed out.");
    if (error == QNetworkReply::ConnectionRefusedError)
        throw EHttpError(TKind::ConnectionRefused, "Connection refused.");
    if (error == QNetworkReply::SslHandshakeFailedError)
        throw EHttpError(TKind::Tls, TlsMessage(sslErrors, reply->errorString()));
    // Qt reports a 404 as an error too, but with its status code set, so it passes on as an
    // answer. A failed name lookup has status 0 and throws here.
    if (error != QNetworkReply::NoError && !(IsStatusError(error) && response.StatusCode != 0))
        throw EHttpError(TKind::Network, reply->errorString().toStdString());
    if (statusRaises && (response.StatusCode < 200 || response.StatusCode > 299)) {
        // Built before the response is moved into the exception, which would take the reason
        // phrase along. The caller can still read the headers and body of the refused request from
        // there.
        const std::string message = "HTTP " + std::to_string(response.StatusCode) + " " + response.ReasonPhrase;
        throw EHttpError(TKind::HttpStatus, message, std::move(response));
    }
    return response;
}

} // namespace http
