// A title's PIX location operations through bank 341's provider against a
// peer of ours: created, rebuilt offline, read back, refused; other banks
// and titles without PIX send nothing.
#include <gtest/gtest.h>

#include <string>

#include "billing/pix/UQrCode.h"
#include "tests/billing/LeitorBrCode.h"
#include "tests/platform/http/FakeHttpPeer.h"

namespace {

using testpeer::FakeHttpPeer;
using testpeer::TReply;
using testpeer::TRequest;

// Each test starts from a title of bank 341 that is ready to create a location, with a local peer
// in place of the bank's hosts. It then changes what it is about: the reply, the bank, Gerar or
// the time-out.
class TituloPix : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testpeer::EnsureApplication(); }
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        // PixItauHosts() is state shared beyond this fixture, and the peer listens before its URLs
        // are taken. Each host gets its own path, so a request's target tells which of them was
        // chosen.
        PixItauHosts() = {peer.Url("/prod"), peer.Url("/token"), peer.Url("/cert"), peer.Url("/sandbox"),
                          peer.Url("/sandbox-token")};
        // Token requests get the same good answer in every test. The others read resposta when
        // they arrive, so a test can replace it after SetUp.
        peer.SetHandler([this](const TRequest& r) {
            if (r.target.endsWith("/api/jwt"))
                return TReply{200, "OK", {}, R"({"access_token": "tok", "expires_in": 3600})"};
            return resposta;
        });
        TEmissaoQrCode& e = t.EmissaoQrCode();
        e.Gerar = 1;
        e.CodigoBanco = 341;
        e.ChavePIX = "financeiro@frigorifico.com.br";
        e.RecebedorNome = "Frigorífico Três Irmãos";
        e.RecebedorCidade = "Goiânia";
        e.RecebedorUF = "GO";
        e.ClientID = "cliente";
        e.ClientSecret = "segredo";
        // An id from before, so that the creation test can see it cleared.
        e.TXID = "antigo";
    }
    void TearDown() override { PixItauHosts() = {}; }
    TbsTitulo t;
    FakeHttpPeer peer;
    TReply resposta{201, "Created", {}, R"({"id": 77, "txid": "tx77", "location": "pix.example/qr/77"})"};
};

TEST_F(TituloPix, CriadaERefeitaSemRede)
{
    const TQrCodePIX& q = GerarLocationPix(t);
    EXPECT_EQ(&q, &t.QRCodePix());
    // The reply carries the id as a JSON number, 77; the title keeps it as text.
    EXPECT_EQ(q.idLocation, "77");
    EXPECT_EQ(q.Location, "pix.example/qr/77");
    EXPECT_EQ(q.IdTX, "tx77");
    // With a start of 0, rfind can match at the front alone, so a result of 0 means a prefix.
    EXPECT_EQ(q.QrCode.rfind("000201010212", 0), 0u);
    EXPECT_TRUE(t.EmissaoQrCode().TXID.empty()) << "the new id is the host's to store";
    // One request for the token and one for the location. The assertion ends the test before index
    // 1 is read from a shorter list.
    ASSERT_EQ(peer.Requests().size(), 2);
    EXPECT_EQ(peer.Requests()[1].target, "/sandbox/sandboxapi/pix_recebimentos_ext_v2/v2/loc");

    // Known: made again without the network.
    t.EmissaoQrCode().idLocation = q.idLocation;
    t.EmissaoQrCode().Location = q.Location;
    t.EmissaoQrCode().TXID = "tx77";
    // A copy, because q refers to the title's own object and the calls below write to it.
    const std::string antes = q.QrCode;
    GerarLocationPix(t);
    EXPECT_EQ(peer.Requests().size(), 2);
    EXPECT_NE(t.QRCodePix().QrCode.find("pix.example/qr/77"), std::string::npos);
    EXPECT_EQ(brcode::Ler(t.QRCodePix().QrCode).erro, "");
    EXPECT_EQ(t.QRCodePix().IdTX, "tx77");

    resposta = {200, "OK", {}, R"({"id": 77, "txid": "tx77", "location": "pix.example/qr/77"})"};
    ConsultarLocation(t);
    EXPECT_EQ(peer.Requests().back().target, "/sandbox/sandboxapi/pix_recebimentos_ext_v2/v2/loc/77");
    EXPECT_EQ(t.QRCodePix().QrCode, antes);
}

// A refused creation says why instead of leaving an empty QR code.
TEST_F(TituloPix, CriacaoRecusadaDizPorque)
{
    resposta = {400, "Bad Request", {}, R"({"title": "Location inválida.", "status": 400, "detail": "tipoCob ausente"})"};
    try {
        GerarLocationPix(t);
        ADD_FAILURE() << "no error";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(), "A location não foi criada: 400 - Location inválida. - tipoCob ausente");
    }
    // The query swallows it.
    t.EmissaoQrCode().idLocation = "77";
    // An old code, so that an empty one afterwards shows that the query cleared it; the peer still
    // answers 400.
    t.QRCodePix().QrCode = "antigo";
    ConsultarLocation(t);
    EXPECT_TRUE(t.QRCodePix().QrCode.empty());
}

TEST_F(TituloPix, SemPixOuOutroBancoNadaEnviado)
{
    t.EmissaoQrCode().Gerar = 0;
    // Filled beforehand, so that the empty texts below are the call's doing and not the initial
    // state.
    t.QRCodePix() = {"1", "loc", "qr", "tx"};
    GerarLocationPix(t);
    EXPECT_TRUE(t.QRCodePix().QrCode.empty() && t.QRCodePix().IdTX.empty() && t.QRCodePix().Location.empty());
    t.EmissaoQrCode().Gerar = 1;
    t.EmissaoQrCode().CodigoBanco = 237;
    GerarLocationPix(t);
    EXPECT_TRUE(t.QRCodePix().QrCode.empty());
    t.EmissaoQrCode().idLocation = "";
    ConsultarLocation(t);
    // Not even a token was asked for: both the PIX flag and the bank are checked before the
    // network is used.
    EXPECT_TRUE(peer.Requests().empty());
}

// A time-out of 0 keeps the client's own, not none at all.
TEST_F(TituloPix, TempoZeroMantemODoCliente)
{
    for (const int tempo : {0, 1500}) {
        TConfiguracaoPix c = ConfiguracaoDoTitulo(t.EmissaoQrCode());
        c.TimeOut = tempo;
        TPixCDLoc cliente;
        TPixCDPSPItau provedor;
        ASSERT_TRUE(ConfigurarClienteLocationPix(c, {}, cliente, provedor));
        // 1500 goes through to the client, while 0 leaves the 90000 it was built with.
        EXPECT_EQ(cliente.TimeOut, tempo ? tempo : 90000);
    }
}

} // namespace
