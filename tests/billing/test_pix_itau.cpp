// Bank 341's PIX provider against peers of ours standing in for the bank's
// hosts: the token request per environment and its lifetime, the bank's
// headers and query parameter, when the client certificate is shown, the
// certificate signing request, and no secret in any log line.
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "billing/pix/bsPixCDPSPItau.h"
#include "platform/rtl/DateUtils.h"
#include "tests/platform/http/FakeHttpPeer.h"

namespace {

using testpeer::FakeHttpPeer;
using testpeer::TReply;
using testpeer::TRequest;

// A fixed moment for the clock, so that token expiry can be checked to the second.
const rtl::TDateTime kAgora = rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(14, 35, 7, 0);

// Joins the provider to its component, with a peer in place of the bank and a log kept both in
// memory and in a file. Tests read the peer's requests for what was sent and the log for what was
// written.
class Itau : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testpeer::EnsureApplication(); }
    void SetUp() override
    {
        // Set before the first request, because a token's validity is counted from this clock.
        rtl::SetClockForTesting(kAgora);
        ASSERT_TRUE(peer.Listen());
        peer.SetHandler([this](const TRequest& r) { return Responder(r); });
        PixItauHosts() = {peer.Url("/prod"), peer.Url("/token"), peer.Url("/cert"), peer.Url("/sandbox"),
                          peer.Url("/sandbox-token")};
        loc.SetPSP(&psp);
        loc.Recebedor.SetNome("Frigorífico Três Irmãos");
        loc.Recebedor.SetCidade("Goiânia");
        loc.Recebedor.SetUF("GO");
        loc.DadosAutomacao.NomeAplicacao = "Quarion";
        loc.NivelLog = 4;
        loc.ArqLOG = dir.filePath("pix.log").toStdString();
        // The bool is left untouched, so the lines also reach the file; NenhumSegredoNoLog expects
        // both copies to have text.
        loc.QuandoGravarLog = [this](const std::string& l, bool&) { log += l + "\n"; };
        psp.SetClientID("cliente-341");
        psp.SetClientSecret("segredo-do-cliente");
    }
    void TearDown() override
    {
        // Gives the real clock back; both it and the hosts are global and would otherwise carry
        // over into the next test.
        rtl::SetClockForTesting(std::nullopt);
        PixItauHosts() = {};
    }
    // Answers both token paths, the sandbox's and production's, with a numbered token:
    // tok-1-sigiloso, then tok-2-sigiloso. The number tells which token a request used, and
    // "sigiloso" is the mark searched for in the log. Other paths get location 123.
    TReply Responder(const TRequest& r)
    {
        if (r.target.endsWith("/api/jwt") || r.target.endsWith("/as/token.oauth2"))
            return {200, "OK", {}, QByteArray::fromStdString(R"({"access_token": "tok-)" + std::to_string(++tokens) +
                                                             R"(-sigiloso", "expires_in": 3600})")};
        return {200, "OK", {}, R"({"id": 123, "location": "pix.example/qr/123"})"};
    }
    // A file that cannot be opened gives an empty string, which the caller must treat as a failure
    // and not as a log free of secrets.
    std::string Arquivo() const
    {
        std::ifstream in(loc.ArqLOG);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Declared before loc, so it is destroyed after it and the log's folder outlives the component
    // that writes there.
    QTemporaryDir dir;
    TPixCDLoc loc;
    TPixCDPSPItau psp;
    FakeHttpPeer peer;
    std::string log;
    int tokens = 0;
};

TEST_F(Itau, TokenPorAmbienteEValidade)
{
    struct Caso {
        TPixCDAmbienteLoc ambiente;
        const char* token;
        const char* loc;
        bool sandboxToken;
    };
    // Both environments use the same hosts and paths; what sets them apart is the x-sandbox-token
    // header, sent in ambTeste alone.
    const Caso casos[] = {
        {ambTeste, "/sandbox-token/api/jwt", "/sandbox/sandboxapi/pix_recebimentos_ext_v2/v2/loc/123", true},
        {ambPreProducao, "/sandbox-token/api/jwt", "/sandbox/sandboxapi/pix_recebimentos_ext_v2/v2/loc/123", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ambiente);
        loc.Ambiente = c.ambiente;
        // Drops the token held from the previous case; a valid one would be reused and the token
        // request would not appear.
        psp.Autenticado = false;
        const auto antes = peer.Requests().size();
        ASSERT_TRUE(psp.epLoc().ConsultarLocation("123"));
        // Exactly two requests, the token first, which is why the indexes antes and antes + 1 are
        // enough below.
        ASSERT_EQ(peer.Requests().size(), antes + 2);
        const TRequest& token = peer.Requests()[antes];
        EXPECT_EQ(token.target, c.token);
        EXPECT_EQ(token.method, "POST");
        // The credentials go in the form body, so the token request must carry no Authorization
        // header.
        EXPECT_EQ(token.body, "grant_type=client_credentials&client_id=cliente-341&client_secret=segredo-do-cliente");
        EXPECT_EQ(token.Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_FALSE(token.HasHeader("Authorization"));
        const TRequest& consulta = peer.Requests()[antes + 1];
        EXPECT_EQ(consulta.target, c.loc);
        // tokens holds the number of the last token issued, so the query must use the one just
        // obtained.
        EXPECT_EQ(consulta.Header("Authorization").toStdString(), "Bearer tok-" + std::to_string(tokens) + "-sigiloso");
        EXPECT_EQ(consulta.HasHeader("x-sandbox-token"), c.sandboxToken);
        EXPECT_TRUE(consulta.Header("x-correlationID").startsWith("{"));
        // Without a fixed xCorrelationID, each of the two requests gets an id of its own.
        EXPECT_NE(consulta.Header("x-correlationID"), token.Header("x-correlationID"));
    }
    // An hour on, to the second: still valid; one second more: a new token first.
    EXPECT_DOUBLE_EQ(psp.ValidadeToken, kAgora + 1.0 / 24);
    // The limit itself still counts as valid: expires_in is 3600 seconds, 1/24 of a day, and the
    // count stays at the 2 tokens issued in the loop.
    rtl::SetClockForTesting(kAgora + 1.0 / 24);
    psp.epLoc().ConsultarLocation("123");
    EXPECT_EQ(tokens, 2);
    // 1/86400 of a day is one second, enough to bring a third token.
    rtl::SetClockForTesting(kAgora + 1.0 / 24 + 1.0 / 86400);
    psp.epLoc().ConsultarLocation("123");
    EXPECT_EQ(tokens, 3);
    EXPECT_EQ(peer.Requests().back().Header("Authorization"), "Bearer tok-3-sigiloso");

    // A fixed id replaces the generated one and is trimmed; the status code goes into the query
    // string as status_code.
    psp.xCorrelationID = " fixo ";
    psp.SandboxStatusCode = "422";
    psp.epLoc().ConsultarLocation("123");
    EXPECT_EQ(peer.Requests().back().target, "/sandbox/sandboxapi/pix_recebimentos_ext_v2/v2/loc/123?status_code=422");
    EXPECT_EQ(peer.Requests().back().Header("x-correlationID"), "fixo");
}

TEST_F(Itau, FalhasDoToken)
{
    peer.SetHandler([](const TRequest&) { return TReply{401, "Unauthorized", {}, R"({"error":"invalid_client"})"}; });
    try {
        psp.epLoc().ConsultarLocation("1");
        ADD_FAILURE() << "no error";
    } catch (const EPixHttpException& e) {
        // A refused token request surfaces as the HTTP error of the token's URL, not of the
        // location query that caused it.
        EXPECT_EQ(e.Message(), "Erro HTTP: 401, Metodo: POST, URL: " + peer.Url("/sandbox-token/api/jwt"));
    }
    // Status 200 is not enough: a token of blanks must also count as failed authentication, and
    // the log must say so.
    peer.SetHandler([](const TRequest&) { return TReply{200, "OK", {}, R"({"access_token": "  "})"}; });
    EXPECT_THROW(psp.epLoc().ConsultarLocation("1"), EPixHttpException);
    EXPECT_NE(log.find("EPixHttpException: Erro de Autenticação"), std::string::npos) << log;
}

TEST_F(Itau, NenhumSegredoNoLog)
{
    // No request here needs this password; it is set so that a leak into the log would have
    // something to show.
    psp.SetSenhaPFX("senha-do-pfx");
    loc.Ambiente = ambTeste;
    // The first call logs the token exchange, the second a query with the stored token.
    ASSERT_TRUE(psp.epLoc().ConsultarLocation("123"));
    ASSERT_TRUE(psp.epLoc().ConsultarLocation("123"));
    // Proves that the header really went out, so its absence from the log means masking and not a
    // header that was never sent.
    ASSERT_TRUE(peer.Requests().back().HasHeader("x-sandbox-token"));
    for (const std::string& texto : {log, Arquivo()}) {
        EXPECT_FALSE(texto.empty());
        for (const char* segredo : {"sigiloso", "segredo-do-cliente", "senha-do-pfx"})
            EXPECT_EQ(texto.find(segredo), std::string::npos) << segredo << "\n" << texto;
    }
    EXPECT_NE(log.find("x-sandbox-token: ****"), std::string::npos) << log;
    // %2A is an asterisk in percent-encoding: the secret is masked within the form body, which is
    // logged in its encoded form.
    EXPECT_NE(log.find("client_secret=%2A%2A%2A%2A"), std::string::npos) << log;
}

// Production: the client certificate goes with the token and the API calls,
// never with the certificate request; the sandbox never shows it.
class ItauTls : public Itau {
protected:
    // Runs the base setup first, then points the hosts at a TLS peer; the order matters because
    // the base also assigns them.
    void SetUp() override
    {
        Itau::SetUp();
        // Issued for the loopback address, so that the client's check of the server's name can
        // pass.
        servidor = testpeer::MakeSelfSignedCertificate("IP:127.0.0.1");
        proprio = testpeer::MakeSelfSignedCertificate("DNS:cliente-341");
        ASSERT_TRUE(servidor.failure.isEmpty() && proprio.failure.isEmpty());
        ASSERT_TRUE(tls.ListenTls(servidor.certificate, servidor.key, true));
        tls.SetHandler([this](const TRequest& r) { return Responder(r); });
        // The default TLS configuration belongs to the whole process, so it is kept here for
        // TearDown to restore.
        salvo = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = salvo;
        // The self-signed certificate is added as an authority: the connection is accepted with
        // verification still on.
        c.addCaCertificate(servidor.certificate);
        QSslConfiguration::setDefaultConfiguration(c);
        PixItauHosts() = {tls.Url("/prod"), tls.Url("/token"), tls.Url("/cert"), tls.Url("/sandbox"),
                          tls.Url("/sandbox-token")};
        const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
        // The provider takes paths, not bytes. Each file is closed at the end of its turn, so the
        // contents are on disk before the first request reads them.
        for (const auto& [nome, bytes] : {std::pair{cert, proprio.certificate.toPem()}, std::pair{key, proprio.key.toPem()}}) {
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        psp.SetArquivoCertificado(cert.toStdString());
        psp.SetArquivoChavePrivada(key.toStdString());
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(salvo);
        Itau::TearDown();
    }
    FakeHttpPeer tls;
    testpeer::TCertificate servidor, proprio;
    QSslConfiguration salvo;
};

TEST_F(ItauTls, CertificadoSoEmProducaoENuncaNaSolicitacao)
{
    loc.Ambiente = ambProducao;
    ASSERT_TRUE(psp.epLoc().ConsultarLocation("123"));
    ASSERT_EQ(tls.Requests().size(), 2);
    // Production has its own token path, on the token host, instead of the sandbox's /api/jwt.
    EXPECT_EQ(tls.Requests()[0].target, "/token/as/token.oauth2");
    EXPECT_EQ(tls.Requests()[0].clientCertificate, proprio.certificate);
    EXPECT_EQ(tls.Requests()[1].target, "/prod/pix_recebimentos/v2/loc/123");
    EXPECT_EQ(tls.Requests()[1].clientCertificate, proprio.certificate);
    EXPECT_FALSE(tls.Requests()[1].HasHeader("x-sandbox-token"));
    EXPECT_NE(log.find("Http.Sock.SSL.PrivateKeyFile: "), std::string::npos);
    // Neither the key nor the certificate, only their files' names.
    const QList<QByteArray> chave = proprio.key.toPem().split('\n'), certificado = proprio.certificate.toPem().split('\n');
    EXPECT_EQ(log.find(chave.value(1).toStdString()), std::string::npos);
    EXPECT_EQ(log.find(certificado.value(1).toStdString()), std::string::npos);

    // The token passed in is used as the bearer. The environment is still production and the
    // certificate files are still set, yet this request must go without the certificate.
    psp.SolicitarCertificado("temporario");
    EXPECT_EQ(tls.Requests().back().target, "/cert/seguranca/v1/certificado/solicitacao");
    EXPECT_EQ(tls.Requests().back().Header("Authorization"), "Bearer temporario");
    EXPECT_EQ(tls.Requests().back().Header("Content-Type"), "text/plain");
    EXPECT_TRUE(tls.Requests().back().body.startsWith("-----BEGIN CERTIFICATE REQUEST-----"));
    EXPECT_TRUE(tls.Requests().back().clientCertificate.isNull());

    loc.Ambiente = ambTeste;
    // Makes the provider ask for a sandbox token instead of keeping the production one.
    psp.Autenticado = false;
    ASSERT_TRUE(psp.epLoc().ConsultarLocation("123"));
    EXPECT_TRUE(tls.Requests().back().clientCertificate.isNull());
}

// Redirected to another address, the sandbox's token goes neither as the
// bearer nor as x-sandbox-token; to its own address it goes as before.
TEST_F(ItauTls, TokenDoSandboxNaoSegueParaOutroEndereco)
{
    // Same machine but another port, which is enough to count as another address. It can reuse the
    // server's certificate, already accepted by the client.
    FakeHttpPeer outro;
    ASSERT_TRUE(outro.ListenTls(servidor.certificate, servidor.key));
    outro.SetReply({200, "OK", {}, R"({"id": 123, "location": "pix.example/qr/123"})"});
    const std::string destino = outro.Url("/loc/123");
    // Token requests are answered as usual and the rest is redirected; 307 makes the client repeat
    // the same method at the new address.
    tls.SetHandler([&](const TRequest& r) {
        if (r.target.endsWith("/api/jwt"))
            return Responder(r);
        return TReply{307, "Temporary Redirect", {{"Location", QByteArray::fromStdString(destino)}}, ""};
    });
    loc.Ambiente = ambTeste;
    ASSERT_TRUE(psp.epLoc().ConsultarLocation("123"));
    ASSERT_EQ(outro.Requests().size(), 1);
    EXPECT_FALSE(outro.Requests()[0].HasHeader("Authorization"));
    EXPECT_FALSE(outro.Requests()[0].HasHeader("x-sandbox-token"));
    // The other headers did follow the redirect, so the two missing ones were held back on
    // purpose.
    EXPECT_TRUE(outro.Requests()[0].HasHeader("x-correlationID"));
    // The first request, to the sandbox itself, did carry the token.
    EXPECT_EQ(tls.Requests().back().Header("x-sandbox-token"), "tok-1-sigiloso");

    const std::string mesmo = tls.Url("/sandbox/sandboxapi/pix_recebimentos_ext_v2/v2/loc/124");
    // Just loc/123 is redirected; loc/124 gets a normal answer, otherwise the redirect would loop.
    tls.SetHandler([&](const TRequest& r) {
        if (r.target.endsWith("/loc/123"))
            return TReply{307, "Temporary Redirect", {{"Location", QByteArray::fromStdString(mesmo)}}, ""};
        return Responder(r);
    });
    ASSERT_TRUE(psp.epLoc().ConsultarLocation("123"));
    EXPECT_TRUE(tls.Requests().back().target.endsWith("/loc/124"));
    // Still the first token: the redirect to the same address keeps both headers and asks for no
    // new one.
    EXPECT_EQ(tls.Requests().back().Header("x-sandbox-token"), "tok-1-sigiloso");
    EXPECT_EQ(tls.Requests().back().Header("Authorization"), "Bearer tok-1-sigiloso");
}

TEST_F(ItauTls, PedidoDeCertificado)
{
    // The properties, checked in their order.
    struct Falta {
        // Blanks one property; nome is the name that the error must then give.
        std::function<void()> apagar;
        const char* nome;
    };
    // The blanks add up, because nothing is restored between turns. With UF blank, NomeAplicacao
    // is blank too, yet the error must name UF. The list thus runs from the property checked last
    // to the one checked first, ClientID; reordering it would break the test.
    const Falta faltas[] = {
        {[&] { loc.DadosAutomacao.NomeAplicacao = " "; }, "PixCD.DadosAutomacao.NomeAplicacao"},
        {[&] { loc.Recebedor.SetUF(""); }, "PixCD.Recebedor.UF"},
        {[&] { loc.Recebedor.SetCidade(""); }, "PixCD.Recebedor.Cidade"},
        {[&] { loc.Recebedor.SetNome(""); }, "PixCD.Recebedor.Nome"},
        {[&] { psp.SetClientID(""); }, "ClientID"},
    };
    // Generated before the loop, which leaves the required properties empty.
    const std::string csr = psp.GerarCertificadoCSR();
    for (const Falta& f : faltas) {
        f.apagar();
        try {
            psp.GerarCertificadoCSR();
            ADD_FAILURE() << f.nome;
        } catch (const EPSPException& e) {
            EXPECT_EQ(e.Message(), std::string("Propriedade ") + f.nome + " não atribuida");
        }
    }
    const QString arquivo = dir.filePath("pedido.csr");
    {
        // The inner block closes the file, so the whole request is on disk before openssl opens
        // it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(csr));
    }
    QProcess openssl;
    // Needs the openssl program on the path. -verify checks the request's signature against its
    // own public key, and -nameopt puts the subject on one line in a fixed format.
    openssl.start("openssl", {"req", "-in", arquivo, "-verify", "-noout", "-subject", "-text", "-nameopt", "utf8,sep_comma_plus"});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    // Both streams are joined, so the checks do not depend on which one openssl writes a message
    // to.
    const std::string saida = openssl.readAllStandardOutput().toStdString() + openssl.readAllStandardError().toStdString();
    EXPECT_EQ(openssl.exitCode(), 0) << saida;
    // The subject comes from the fixture: ClientID as CN, the receiver's name as O, the
    // application as OU, then city and state. Accents are dropped, so "Goiânia" becomes "Goiania".
    EXPECT_NE(saida.find("CN=cliente-341,O=Frigorifico Tres Irmaos,OU=Quarion,L=Goiania,ST=GO,C=BR"), std::string::npos)
        << saida;
    // Compared in lower case, so the capitals openssl uses in the algorithm's name do not matter.
    EXPECT_NE(QString::fromStdString(saida).toLower().indexOf("sha512"), -1) << saida;
}

} // namespace
