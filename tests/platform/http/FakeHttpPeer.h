#pragma once
// An HTTP server of our own on 127.0.0.1 for the tests of the HTTP and SOAP
// clients and of the services built on them. It runs on the test's thread:
// the client's own event loop serves it while a request waits.
//
// Every request is recorded; the answer is a canned reply, or what a handler
// makes of the request, given in the way the mode says.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace testpeer {

using THeaderList = QList<QPair<QByteArray, QByteArray>>;

struct TRequest {
    QByteArray method;
    QByteArray target; // path and query, exactly as sent
    THeaderList headers;
    QByteArray body;
    // What the client showed when the peer asked for a certificate.
    QSslCertificate clientCertificate;

    // The first header of that name, compared without regard to case.
    QByteArray Header(const QByteArray& name) const;
    bool HasHeader(const QByteArray& name) const;
};

struct TReply {
    int status = 200;
    QByteArray reason = "OK";
    THeaderList headers;
    QByteArray body;
};

enum class TMode {
    Plain,     // the whole reply at once
    Slow,      // reads the request and never answers
    Drip,      // the head at once, then the body a few bytes at a time
    Truncated, // announces more body than it sends, then closes
    Endless,   // the head without a length (unless the reply's headers give one),
               // then the body's bytes over and over, as fast as the client reads,
               // until the client goes
    Drop,      // reads the request and closes the connection without a word
};

// Makes sure a QCoreApplication exists (the client's event loop needs one).
void EnsureApplication();

// The process's peak resident memory since the last ResetPeakMemory, in
// bytes (from /proc); 0 where the system does not tell. Reset fails (false)
// where the peak cannot be reset.
bool ResetPeakMemory();
long long PeakMemory();

// A self-signed certificate and key made with the openssl program; empty
// when the program is not there (the message says why).
struct TCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString failure;
};
TCertificate MakeSelfSignedCertificate(const QString& subjectAltName);

class FakeHttpPeer;

// The three hostile replies every client of an outside service is tried
// with: a length announced far past any limit, a valid reply sent one byte
// a second, and a reply without end made of the valid one over and over.
// With the read time-out of kHostileTimeout each ends in the client's own
// error within that time and one second more.
constexpr int kHostileTimeout = 1000;
struct THostileReply {
    const char* name;
    std::function<void(FakeHttpPeer&)> setUp;
};
std::vector<THostileReply> HostileReplies(const QByteArray& validBody);

class FakeHttpPeer : public QObject {
public:
    FakeHttpPeer();
    ~FakeHttpPeer() override;

    // On 127.0.0.1, a free port. Without a certificate: plain HTTP.
    bool Listen();
    // Asking for a client certificate, the peer takes any or none and
    // records it with each request.
    bool ListenTls(const QSslCertificate& certificate, const QSslKey& key, bool askClientCertificate = false);
    void Close();

    quint16 Port() const;
    // "http://127.0.0.1:<port>" (or https) followed by the path.
    std::string Url(const std::string& path) const;

    void SetMode(TMode mode) { mode_ = mode; }
    void SetReply(TReply reply) { reply_ = std::move(reply); }
    void SetHandler(std::function<TReply(const TRequest&)> handler) { handler_ = std::move(handler); }
    // Requests without exactly these credentials get 401 with a challenge.
    void RequireBasicAuth(const QByteArray& user, const QByteArray& password);
    // For Drip: bytes per piece and the pause between pieces.
    void SetDrip(int bytes, int milliseconds);

    const QList<TRequest>& Requests() const { return requests_; }

private:
    void Accept();
    void Serve(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const TRequest& request);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    TMode mode_ = TMode::Plain;
    TReply reply_;
    std::function<TReply(const TRequest&)> handler_;
    QByteArray authorization_;
    int dripBytes_ = 4;
    int dripMilliseconds_ = 50;
    QList<TRequest> requests_;
};

} // namespace testpeer
