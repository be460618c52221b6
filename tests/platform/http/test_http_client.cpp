// The HTTP client against a peer of ours on 127.0.0.1.
#include "platform/http/HttpClient.h"
#include "tests/platform/http/FakeHttpPeer.h"

#include <QSslConfiguration>
#include <QTcpServer>

#include <gtest/gtest.h>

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

// The time-out is between bytes, not over the whole answer: 8 pieces 150 ms
// apart take over a second against a time-out of 600 ms.
TEST_F(HttpClientTest, AnAnswerThatKeepsArrivingDoesNotTimeOut)
{
    peer.SetMode(TMode::Drip);
    peer.SetDrip(4, 150);
    peer.SetReply({200, "OK", {}, "0123456789abcdefghijklmnopqrstuv"});
    client.SetReadTimeout(600);

    const auto r = client.Get(peer.Url("/drip"));

    EXPECT_EQ(r.Body, "0123456789abcdefghijklmnopqrstuv");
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

} // namespace
