// The HTTP client against a peer of ours on 127.0.0.1.
#include "platform/http/HttpClient.h"
#include "tests/platform/http/FakeHttpPeer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using http::EHttpError;
using http::THttpClient;
using testpeer::FakeHttpPeer;
using testpeer::TMode;
using testpeer::TReply;

class HttpClientTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testpeer::EnsureApplication(); }

    void SetUp() override { ASSERT_TRUE(peer.Listen()); }

    // The failure that the call raises; fails the test when it raises none.
    template <class Call>
    EHttpError FailureOf(Call call)
    {
        try {
            call();
        } catch (const EHttpError& e) {
            return e;
        }
        ADD_FAILURE() << "no EHttpError raised";
        return EHttpError(EHttpError::TKind::Network, "none");
    }

    FakeHttpPeer peer;
    THttpClient client;
};

TEST_F(HttpClientTest, GetReturnsStatusHeadersAndBodyBytes)
{
    const QByteArray body = "<retConsCad><xNome>AÇOUGUE SÃO JOÃO LTDA</xNome></retConsCad>";
    peer.SetReply({200, "OK", {{"X-Registro", "111"}, {"Content-Type", "text/xml; charset=utf-8"}}, body});

    const http::THttpResponse r = client.Get(peer.Url("/ManagerAPIWeb/nfe/conscad"));

    EXPECT_EQ(r.StatusCode, 200);
    EXPECT_EQ(r.ReasonPhrase, "OK");
    EXPECT_EQ(r.Header("x-registro"), "111");
    EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(r.Header("X-Absent"), "");
    EXPECT_EQ(r.Body, body.toStdString());
    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(peer.Requests()[0].method, "GET");
    EXPECT_EQ(peer.Requests()[0].target, "/ManagerAPIWeb/nfe/conscad");
}

TEST_F(HttpClientTest, QueryStringReachesThePeerAsWritten)
{
    peer.SetReply({200, "OK", {}, "ok"});
    const std::string target = "/ManagerAPIWeb/nfe/conscad?grupo=G%201%262&cnpj=12345678000195&UF=SP&x=%C3%A7%2B%2F";

    client.Get(peer.Url(target));

    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(peer.Requests()[0].target.toStdString(), target);
}

TEST_F(HttpClientTest, CustomHeadersAreSentUntilTheRequestIsCleared)
{
    peer.SetReply({200, "OK", {}, "ok"});
    client.SetHeader("encode", "true");
    client.SetHeader("cnpj", "12345678000195");
    client.SetHeader("grupo", "1");
    client.SetHeader("GRUPO", "2"); // same name: replaces

    client.Get(peer.Url("/a"));
    client.ClearRequest();
    client.Get(peer.Url("/b"));

    ASSERT_EQ(peer.Requests().size(), 2);
    const auto& first = peer.Requests()[0];
    EXPECT_EQ(first.Header("encode"), "true");
    EXPECT_EQ(first.Header("cnpj"), "12345678000195");
    EXPECT_EQ(first.Header("grupo"), "2");
    int grupoHeaders = 0;
    for (const auto& h : first.headers)
        grupoHeaders += h.first.compare("grupo", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(grupoHeaders, 1);
    const auto& second = peer.Requests()[1];
    EXPECT_FALSE(second.HasHeader("encode"));
    EXPECT_FALSE(second.HasHeader("cnpj"));
    EXPECT_FALSE(second.HasHeader("grupo"));
}

TEST_F(HttpClientTest, PostSendsBodyAndContentType)
{
    peer.SetReply({200, "OK", {}, "done"});
    const std::string body = "<a>Ação ñ €</a>";

    const auto r = client.Post(peer.Url("/soap"), body, "text/xml; charset=utf-8");

    EXPECT_EQ(r.Body, "done");
    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(peer.Requests()[0].method, "POST");
    EXPECT_EQ(peer.Requests()[0].Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(peer.Requests()[0].body.toStdString(), body);
}

// The RFC 7617 example: "Aladdin:open sesame".
TEST_F(HttpClientTest, PutAndPatchSendTheirMethodBodyAndContentType)
{
    peer.SetReply({201, "Created", {}, "{}"});
    const std::string body = "{\"status\":\"REMOVIDA_PELO_USUARIO_RECEBEDOR\"}";

    EXPECT_EQ(client.Put(peer.Url("/cobv/abc"), body, "application/json").StatusCode, 201);
    EXPECT_EQ(client.Patch(peer.Url("/cobv/abc"), body, "application/json").StatusCode, 201);

    ASSERT_EQ(peer.Requests().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(peer.Requests()[i].method, i == 0 ? "PUT" : "PATCH");
        EXPECT_EQ(peer.Requests()[i].target, "/cobv/abc");
        EXPECT_EQ(peer.Requests()[i].body.toStdString(), body);
        EXPECT_EQ(peer.Requests()[i].Header("Content-Type"), "application/json");
    }
}

// Request hands back the answer whatever its status; a redirect is not followed.
TEST_F(HttpClientTest, RequestReturnsAnswersOfAnyStatus)
{
    struct Case {
        int status;
        QByteArray reason;
        testpeer::THeaderList headers;
    };
    const Case cases[] = {
        {404, "Not Found", {}},
        {422, "Unprocessable Entity", {{"Content-Type", "application/problem+json"}}},
        {301, "Moved Permanently", {{"Location", "https://elsewhere.example/loc"}}},
        {500, "Internal Server Error", {}},
    };
    for (const Case& c : cases) {
        peer.SetReply({c.status, c.reason, c.headers, "{\"title\":\"falha\"}"});
        const std::string body = "{}";
        const http::THttpResponse r = client.Request("POST", peer.Url("/loc"), &body, "application/json");
        EXPECT_EQ(r.StatusCode, c.status);
        EXPECT_EQ(r.Body, "{\"title\":\"falha\"}");
        if (c.status == 301) {
            EXPECT_EQ(r.Header("Location"), "https://elsewhere.example/loc");
        }
    }
    EXPECT_EQ(peer.Requests().size(), 4);
    EXPECT_EQ(peer.Requests()[0].method, "POST");
}

TEST_F(HttpClientTest, ProxyCarriesTheRequestAndItsCredentials)
{
    const QByteArray expected = "Basic " + QByteArray("usuario:s3nh@").toBase64();
    peer.SetHandler([&expected](const testpeer::TRequest& r) {
        if (r.Header("Proxy-Authorization") != expected)
            return TReply{407, "Proxy Authentication Required", {{"Proxy-Authenticate", "Basic realm=\"proxy\""}}, ""};
        return TReply{200, "OK", {}, "pela procuração"};
    });
    client.SetProxy("127.0.0.1", peer.Port(), "usuario", "s3nh@");

    const auto r = client.Get("http://pix.example.invalid/loc/123");

    EXPECT_EQ(r.Body, "pela procuração");
    ASSERT_FALSE(peer.Requests().empty());
    EXPECT_EQ(peer.Requests().back().target, "http://pix.example.invalid/loc/123");
    EXPECT_EQ(peer.Requests().back().Header("Proxy-Authorization"), expected);

    // Forgotten with the request: straight to the address again.
    client.ClearRequest();
    peer.SetHandler(nullptr);
    peer.SetReply({200, "OK", {}, "direto"});
    EXPECT_EQ(client.Get(peer.Url("/loc/123")).Body, "direto");
    EXPECT_EQ(peer.Requests().back().target, "/loc/123");
}

TEST_F(HttpClientTest, BasicAuthenticationGoesWithTheFirstRequest)
{
    peer.RequireBasicAuth("Aladdin", "open sesame");
    peer.SetReply({200, "OK", {}, "welcome"});
    client.SetBasicAuthentication("Aladdin", "open sesame");

    const auto r = client.Get(peer.Url("/conscad"));

    EXPECT_EQ(r.Body, "welcome");
    ASSERT_EQ(peer.Requests().size(), 1) << "the credentials must not wait for a challenge";
    EXPECT_EQ(peer.Requests()[0].Header("Authorization"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST_F(HttpClientTest, MissingOrWrongCredentialsGive401)
{
    peer.RequireBasicAuth("Aladdin", "open sesame");
    peer.SetReply({200, "OK", {}, "welcome"});

    const EHttpError none = FailureOf([&] { client.Get(peer.Url("/conscad")); });
    client.SetBasicAuthentication("Aladdin", "wrong");
    const EHttpError wrong = FailureOf([&] { client.Get(peer.Url("/conscad")); });
    client.SetBasicAuthentication("Aladdin", "open sesame");
    client.ClearRequest();
    const EHttpError cleared = FailureOf([&] { client.Get(peer.Url("/conscad")); });

    for (const EHttpError* e : {&none, &wrong, &cleared}) {
        EXPECT_EQ(e->Kind(), EHttpError::TKind::HttpStatus);
        EXPECT_EQ(e->StatusCode(), 401);
        EXPECT_EQ(std::string(e->what()).find("open sesame"), std::string::npos);
    }
    EXPECT_EQ(peer.Requests().size(), 3);
    EXPECT_FALSE(peer.Requests()[2].HasHeader("Authorization"));
}

struct StatusRow {
    const char* name;
    int status;
    const char* reason;
};

class HttpStatusTest : public HttpClientTest, public testing::WithParamInterface<StatusRow> {};

// Anything outside 2xx fails, with the answer kept for a caller that reads
// error bodies; a redirect is not followed.
TEST_P(HttpStatusTest, StatusOutside2xxRaisesWithTheAnswer)
{
    const StatusRow& row = GetParam();
    peer.SetReply({row.status, row.reason, {{"Location", "http://127.0.0.1:1/elsewhere"}}, "Falha no serviço"});

    const EHttpError e = FailureOf([&] { client.Get(peer.Url("/x")); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::HttpStatus);
    EXPECT_EQ(e.StatusCode(), row.status);
    EXPECT_EQ(e.Response().Body, "Falha no serviço");
    EXPECT_EQ(std::string(e.what()), "HTTP " + std::to_string(row.status) + " " + row.reason);
    EXPECT_EQ(peer.Requests().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         testing::Values(StatusRow{"not_found", 404, "Not Found"},
                                         StatusRow{"server_error", 500, "Internal Server Error"},
                                         StatusRow{"unavailable", 503, "Service Unavailable"},
                                         StatusRow{"redirect", 302, "Found"},
                                         StatusRow{"bad_request", 400, "Bad Request"}),
                         [](const testing::TestParamInfo<StatusRow>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, NoByteWithinTheReadTimeoutFails)
{
    peer.SetMode(TMode::Slow);
    client.SetReadTimeout(300);

    const EHttpError e = FailureOf([&] { client.Get(peer.Url("/slow")); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::Timeout);
    EXPECT_EQ(peer.Requests().size(), 1);
}

// The time-out is the deadline of the whole answer, not the time between
// bytes: a peer that sends one byte a second is refused when it passes.
TEST_F(HttpClientTest, AnAnswerThatTricklesIsRefusedAtTheDeadline)
{
    peer.SetMode(TMode::Drip);
    peer.SetDrip(1, 1000);
    peer.SetReply({200, "OK", {}, QByteArray(100, 'x')});
    client.SetReadTimeout(1500);

    QElapsedTimer clock;
    clock.start();
    const EHttpError e = FailureOf([&] { client.Get(peer.Url("/drip")); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::Timeout);
    EXPECT_LT(clock.elapsed(), 1500 + 1000);
}

TEST_F(HttpClientTest, AnAnswerThatEndsWithinTheDeadlineIsRead)
{
    peer.SetMode(TMode::Drip);
    peer.SetDrip(4, 20);
    peer.SetReply({200, "OK", {}, "0123456789abcdefghijklmnopqrstuv"});
    client.SetReadTimeout(5000);

    EXPECT_EQ(client.Get(peer.Url("/drip")).Body, "0123456789abcdefghijklmnopqrstuv");
}

// An answer without end is refused once it passes the limit, without being
// read on: the real 64 MiB limit, and the process's peak memory measured
// while it is refused stays below twice that.
TEST_F(HttpClientTest, AnEndlessAnswerIsRefusedAtTheSizeLimitInBoundedMemory)
{
    ASSERT_EQ(client.MaxReplyBytes(), 64 * 1024 * 1024);
    peer.SetMode(TMode::Endless);
    peer.SetReply({200, "OK", {{"Content-Type", "text/xml"}}, "<a/>"});
    client.SetReadTimeout(20000);
    const bool measured = testpeer::ResetPeakMemory();
    const long long before = testpeer::PeakMemory();

    QElapsedTimer clock;
    clock.start();
    const EHttpError e = FailureOf([&] { client.Get(peer.Url("/endless")); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::TooLarge);
    EXPECT_EQ(e.Message(), "A resposta passa de 67108864 bytes");
    if (measured) {
        EXPECT_LT(testpeer::PeakMemory() - before, 2LL * client.MaxReplyBytes());
    }
    EXPECT_LT(clock.elapsed(), 20000);
}

TEST_F(HttpClientTest, SizeLimitIsOfTheBodyAndAnAnnouncedLengthAboveItIsRefusedAtOnce)
{
    client.SetMaxReplyBytes(1024);
    peer.SetReply({200, "OK", {}, QByteArray(1024, 'a')});
    EXPECT_EQ(client.Get(peer.Url("/fits")).Body.size(), 1024u);

    peer.SetReply({200, "OK", {}, QByteArray(1025, 'a')});
    EXPECT_EQ(FailureOf([&] { client.Get(peer.Url("/over")); }).Kind(), EHttpError::TKind::TooLarge);

    // The length alone refuses it: the body never comes.
    peer.SetMode(TMode::Endless);
    peer.SetReply({200, "OK", {{"Content-Length", "1000000000"}}, "z"});
    client.SetReadTimeout(3000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(FailureOf([&] { client.Get(peer.Url("/announced")); }).Kind(), EHttpError::TKind::TooLarge);
    EXPECT_LT(clock.elapsed(), 3000);
}

// A connection that drops after the request leaves the server perhaps with
// what it asked for: a request that is not idempotent is never sent again.
TEST_F(HttpClientTest, ARequestThatIsNotIdempotentIsSentOnceWhenTheConnectionDrops)
{
    peer.SetMode(TMode::Drop);
    client.SetReadTimeout(5000);
    for (const char* method : {"POST", "PATCH"}) {
        SCOPED_TRACE(method);
        const auto before = peer.Requests().size();
        const std::string body = R"({"tipoCob" : "cob"})";
        const EHttpError e = FailureOf([&] { client.Request(method, peer.Url("/loc"), &body, "application/json"); });
        EXPECT_EQ(e.Kind(), EHttpError::TKind::Network);
        ASSERT_EQ(peer.Requests().size(), before + 1);
        EXPECT_EQ(peer.Requests().back().body, QByteArray::fromStdString(body));
    }
    // Once the peer answers again, the same client posts as before.
    peer.SetMode(TMode::Plain);
    peer.SetReply({201, "Created", {}, "{}"});
    EXPECT_EQ(client.Post(peer.Url("/loc"), "{}", "application/json").StatusCode, 201);
    EXPECT_EQ(peer.Requests().back().body, "{}");
}

TEST_F(HttpClientTest, TruncatedAnswerIsAFailureNotABody)
{
    peer.SetMode(TMode::Truncated);
    peer.SetReply({200, "OK", {}, "<retConsCad><cStat>111</cStat>"});
    client.SetReadTimeout(5000);

    const EHttpError e = FailureOf([&] { client.Get(peer.Url("/cut")); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::Network);
}

TEST_F(HttpClientTest, NothingListeningIsConnectionRefused)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();

    const EHttpError e = FailureOf([&] { client.Get("http://127.0.0.1:" + std::to_string(port) + "/"); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::ConnectionRefused);
}

TEST_F(HttpClientTest, InvalidAddressFailsWithoutARequest)
{
    for (const char* url : {"", "ftp://127.0.0.1/x", "127.0.0.1:8080/x", "http://"}) {
        const EHttpError e = FailureOf([&] { client.Get(url); });
        EXPECT_EQ(e.Kind(), EHttpError::TKind::Network) << url;
    }
    EXPECT_TRUE(peer.Requests().empty());
}

// TLS: the certificate is always checked. A self-signed peer is refused; the
// same peer is reached once its certificate is trusted, and refused again
// when the certificate names another host.
class HttpsTest : public HttpClientTest {
protected:
    void SetUp() override {}

    void TearDown() override
    {
        if (trusted_)
            QSslConfiguration::setDefaultConfiguration(saved_);
    }

    void Trust(const QSslCertificate& certificate)
    {
        saved_ = QSslConfiguration::defaultConfiguration();
        trusted_ = true;
        QSslConfiguration c = saved_;
        c.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(c);
    }

private:
    QSslConfiguration saved_;
    bool trusted_ = false;
};

TEST_F(HttpsTest, SelfSignedPeerIsRefused)
{
    const auto cert = testpeer::MakeSelfSignedCertificate("IP:127.0.0.1");
    ASSERT_TRUE(cert.failure.isEmpty()) << "no TLS peer: " << cert.failure.toStdString();
    ASSERT_TRUE(peer.ListenTls(cert.certificate, cert.key));
    peer.SetReply({200, "OK", {}, "secret"});

    const EHttpError e = FailureOf([&] { client.Get(peer.Url("/conscad")); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::Tls);
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(HttpsTest, TrustedPeerIsReached)
{
    const auto cert = testpeer::MakeSelfSignedCertificate("IP:127.0.0.1");
    ASSERT_TRUE(cert.failure.isEmpty()) << "no TLS peer: " << cert.failure.toStdString();
    ASSERT_TRUE(peer.ListenTls(cert.certificate, cert.key));
    peer.SetReply({200, "OK", {}, "<cStat>111</cStat>"});
    client.SetBasicAuthentication("Aladdin", "open sesame");
    Trust(cert.certificate);

    const auto r = client.Get(peer.Url("/conscad?UF=SP"));

    EXPECT_EQ(r.Body, "<cStat>111</cStat>");
    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(peer.Requests()[0].target, "/conscad?UF=SP");
    EXPECT_EQ(peer.Requests()[0].Header("Authorization"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST_F(HttpsTest, TrustedCertificateOfAnotherHostIsRefused)
{
    const auto cert = testpeer::MakeSelfSignedCertificate("DNS:manager.example.com");
    ASSERT_TRUE(cert.failure.isEmpty()) << "no TLS peer: " << cert.failure.toStdString();
    ASSERT_TRUE(peer.ListenTls(cert.certificate, cert.key));
    peer.SetReply({200, "OK", {}, "secret"});
    Trust(cert.certificate);

    const EHttpError e = FailureOf([&] { client.Get(peer.Url("/conscad")); });

    EXPECT_EQ(e.Kind(), EHttpError::TKind::Tls);
    EXPECT_TRUE(peer.Requests().empty());
}

// The client certificate, shown to a peer that asks for one: from PEM
// texts, from PEM files and from a PFX with its password; none after the
// request is cleared; a PFX with a wrong password refused without a word of it.
TEST_F(HttpsTest, ClientCertificateIsShownWhenThePeerAsks)
{
    const auto server = testpeer::MakeSelfSignedCertificate("IP:127.0.0.1");
    const auto own = testpeer::MakeSelfSignedCertificate("DNS:recebedor.example.com");
    ASSERT_TRUE(server.failure.isEmpty() && own.failure.isEmpty()) << "no TLS peer";
    ASSERT_TRUE(peer.ListenTls(server.certificate, server.key, true));
    peer.SetReply({200, "OK", {}, "ok"});
    Trust(server.certificate);

    QTemporaryDir dir;
    const QString certFile = dir.filePath("cert.pem"), keyFile = dir.filePath("key.pem"), pfxFile = dir.filePath("c.pfx");
    for (const auto& [name, bytes] : {std::pair{certFile, own.certificate.toPem()}, std::pair{keyFile, own.key.toPem()}}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QProcess openssl;
    openssl.start("openssl", {"pkcs12", "-export", "-in", certFile, "-inkey", keyFile, "-out", pfxFile, "-passout",
                              "pass:segredo-do-pfx"});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0) << openssl.readAllStandardError().toStdString();
    QFile pfx(pfxFile);
    ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
    const std::string pfxBytes = pfx.readAll().toStdString();

    const std::function<void()> ways[] = {
        [&] { client.SetClientCertificate(own.certificate.toPem().toStdString(), own.key.toPem().toStdString()); },
        [&] { client.SetClientCertificateFiles(certFile.toStdString(), keyFile.toStdString()); },
        [&] { client.SetClientPfx(pfxBytes, "segredo-do-pfx"); },
        [&] { client.SetClientPfxFile(pfxFile.toStdString(), "segredo-do-pfx"); },
    };
    for (const auto& way : ways) {
        client.ClearRequest();
        way();
        client.Get(peer.Url("/solicitacao"));
        EXPECT_EQ(peer.Requests().back().clientCertificate, own.certificate);
    }
    client.ClearRequest();
    client.Get(peer.Url("/solicitacao"));
    EXPECT_TRUE(peer.Requests().back().clientCertificate.isNull());

    const EHttpError e = FailureOf([&] { client.SetClientPfx(pfxBytes, "outra"); });
    EXPECT_EQ(e.Kind(), EHttpError::TKind::Tls);
    EXPECT_EQ(std::string(e.what()).find("outra"), std::string::npos);
    EXPECT_EQ(FailureOf([&] { client.SetClientCertificateFiles("/nonexistent/c.pem", "/nonexistent/k.pem"); }).Kind(),
              EHttpError::TKind::Tls);
}

} // namespace
