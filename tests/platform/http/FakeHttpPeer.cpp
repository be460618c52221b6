/*
 * Answers HTTP requests over real local sockets and misbehaves on demand. Listen or ListenTls
 * opens the server; its signal leads through Accept to Serve, which gathers one request per
 * connection, records it in requests_ and passes it to Answer. Answer reads the mode, credentials,
 * handler and canned reply at that moment, so a test sets them before the request arrives.
 * Everything after listening is driven by Qt signals and needs a running event loop. The free
 * functions supply what such tests need around the peer: an application object, memory readings, a
 * throwaway certificate and ready-made bad replies.
 */
#include "tests/platform/http/FakeHttpPeer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace testpeer {

// An absent header and an empty one both give an empty array; HasHeader tells them apart.
QByteArray TRequest::Header(const QByteArray& name) const
{
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool TRequest::HasHeader(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Static because QCoreApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "quarion-test";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: tearing it down among static destructors
    // would outlive the objects it serves.
    new QCoreApplication(argc, argv);
}

bool ResetPeakMemory()
{
    // Linux sets the peak back to the present resident size when 5 is written to this file.
    QFile f("/proc/self/clear_refs");
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

long long PeakMemory()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

TCertificate MakeSelfSignedCertificate(const QString& subjectAltName)
{
    TCertificate result;
    if (!QSslSocket::supportsSsl()) {
        result.failure = "Qt has no TLS backend on this machine";
        return result;
    }
    // The directory goes with its files when the function returns, so both are read into memory
    // before that.
    QTemporaryDir dir;
    const QString keyFile = dir.filePath("key.pem");
    const QString certFile = dir.filePath("cert.pem");
    QProcess openssl;
    // -nodes leaves the key without a passphrase, since none is given when it is read below. The
    // key type asked for here must stay in step with QSsl::Ec there.
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-keyout", keyFile, "-out", certFile, "-days", "1",
                              "-subj", "/CN=Quarion test peer", "-addext", "subjectAltName=" + subjectAltName});
    if (!openssl.waitForStarted()) {
        result.failure = "the openssl program is not installed, so no certificate can be made";
        return result;
    }
    openssl.waitForFinished(60000);
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        result.failure = "openssl failed: " + QString::fromLocal8Bit(openssl.readAllStandardError());
        return result;
    }
    QFile cert(certFile);
    QFile key(keyFile);
    if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
        result.failure = "openssl wrote no certificate";
        return result;
    }
    result.certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
    result.key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
    // Qt reports unreadable PEM as a null object, not as an error.
    if (result.certificate.isNull() || result.key.isNull())
        result.failure = "the certificate made by openssl could not be read";
    return result;
}

// Each setUp clears the handler, because Answer prefers it to the canned reply. validBody is
// captured by value, so the list may outlive the argument.
std::vector<THostileReply> HostileReplies(const QByteArray& validBody)
{
    return {
        {"announced past the limit",
         [](FakeHttpPeer& p) {
             p.SetHandler({});
             p.SetMode(TMode::Endless);
             // 100 GiB announced. Endless mode adds no length of its own, so this is the one the
             // client sees.
             p.SetReply({200, "OK", {{"Content-Length", "107374182400"}}, "<"});
         }},
        {"a byte a second",
         [validBody](FakeHttpPeer& p) {
             p.SetHandler({});
             p.SetMode(TMode::Drip);
             // At this pace a body of 600 bytes takes ten minutes, though data keeps arriving.
             p.SetDrip(1, 1000);
             p.SetReply({200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}}, validBody});
         }},
        {"without end",
         [validBody](FakeHttpPeer& p) {
             p.SetHandler({});
             p.SetMode(TMode::Endless);
             p.SetReply({200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}}, validBody});
         }},
    };
}

// Defined here and not in the header, where QTcpServer is only declared and unique_ptr could not
// delete it.
FakeHttpPeer::FakeHttpPeer() = default;
FakeHttpPeer::~FakeHttpPeer() = default;

bool FakeHttpPeer::Listen()
{
    server_ = std::make_unique<QTcpServer>();
    tls_ = false;
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { Accept(); });
    // Port 0 lets the system choose; Port() tells which it was.
    return server_->listen(QHostAddress::LocalHost, 0);
}

bool FakeHttpPeer::ListenTls(const QSslCertificate& certificate, const QSslKey& key, bool askClientCertificate)
{
    // Set up through its own type first: server_ holds a plain QTcpServer, which has no TLS
    // configuration.
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // QueryPeer asks for a certificate but goes on without one; VerifyNone does not ask.
    configuration.setPeerVerifyMode(askClientCertificate ? QSslSocket::QueryPeer : QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    server_ = std::move(server);
    tls_ = true;
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { Accept(); });
    return server_->listen(QHostAddress::LocalHost, 0);
}

// Accepted sockets are children of the server, so open connections end with it.
void FakeHttpPeer::Close() { server_.reset(); }

quint16 FakeHttpPeer::Port() const { return server_ ? server_->serverPort() : 0; }

std::string FakeHttpPeer::Url(const std::string& path) const
{
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) + path;
}

void FakeHttpPeer::RequireBasicAuth(const QByteArray& user, const QByteArray& password)
{
    // Built once as the whole header value, so the check in Answer is a plain comparison: a and b
    // give "Basic YTpi".
    authorization_ = "Basic " + (user + ":" + password).toBase64();
}

void FakeHttpPeer::SetDrip(int bytes, int milliseconds)
{
    dripBytes_ = bytes;
    dripMilliseconds_ = milliseconds;
}

void FakeHttpPeer::Accept()
{
    // Several connections may be waiting by the time the signal is handled.
    while (server_->hasPendingConnections())
        Serve(server_->nextPendingConnection());
}

void FakeHttpPeer::Serve(QTcpSocket* socket)
{
    // Shared, since the lambda is copied into the connection and lives on after Serve returns.
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    const auto read = [this, socket, buffer, answered] {
        buffer->append(socket->readAll());
        // The first request is still in the buffer; without this, later bytes would have it
        // recorded and answered again.
        if (*answered)
            return;
        // A head may come in pieces; until the blank line is there, the next readyRead tries
        // again.
        const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        TRequest request;
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        // Without the header this is 0 and the request ends with its head. With the blank line
        // found at 100 and a length of 20, 124 bytes are needed.
        const qsizetype length = request.Header("Content-Length").toLongLong();
        if (buffer->size() < headEnd + 4 + length)
            return;
        request.body = buffer->mid(headEnd + 4, length);
        if (const auto* tls = qobject_cast<QSslSocket*>(socket))
            request.clientCertificate = tls->peerCertificate();
        *answered = true;
        requests_.append(request);
        Answer(socket, request);
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Bytes that came before the connect above have already had their signal.
    if (socket->bytesAvailable() > 0)
        read();
}

// Slow and Drop leave before a reply is made, so the handler does not run in them. A 401 goes out
// in the current mode like other replies.
void FakeHttpPeer::Answer(QTcpSocket* socket, const TRequest& request)
{
    if (mode_ == TMode::Slow)
        return;
    if (mode_ == TMode::Drop) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    TReply reply;
    if (!authorization_.isEmpty() && request.Header("Authorization") != authorization_)
        reply = {401, "Unauthorized", {{"WWW-Authenticate", "Basic realm=\"quarion\""}}, "authentication required"};
    else
        reply = handler_ ? handler_(request) : reply_;

    // In Truncated mode a body of 40 bytes is announced as 140, and the close comes 100 bytes
    // early.
    const qsizetype announced = reply.body.size() + (mode_ == TMode::Truncated ? 100 : 0);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " " + reply.reason + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (mode_ == TMode::Endless) {
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // Never more than a little waits in the socket: the test measures
        // what the client holds, not what the peer queued.
        QByteArray piece;
        // Whole copies up to at least 64 KiB, so that a short body doesn't mean countless tiny
        // writes: 1000 bytes become 66000.
        while (!reply.body.isEmpty() && piece.size() < 64 * 1024)
            piece += reply.body;
        const auto more = [socket, piece] {
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 256 * 1024)
                socket->write(piece);
        };
        // As the client reads, bytesWritten tops the queue up again; the first call below starts
        // the cycle.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    head += "Content-Length: " + QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n";

    if (mode_ != TMode::Drip) {
        socket->write(head + reply.body);
        // Closes only after the queued bytes are written.
        socket->disconnectFromHost();
        return;
    }
    socket->write(head);
    auto rest = std::make_shared<QByteArray>(reply.body);
    // A child of the socket, so it stops when the client leaves and the socket is deleted.
    auto* timer = new QTimer(socket);
    // The piece size is copied, so a later SetDrip leaves this reply alone. Ten bytes in pieces of
    // 4 go out as 4, 4 and 2, and the third tick closes.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, rest, bytes = dripBytes_] {
        socket->write(rest->left(bytes));
        rest->remove(0, bytes);
        if (rest->isEmpty()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(dripMilliseconds_);
}

} // namespace testpeer
