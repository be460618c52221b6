// A title's PIX charges through bank 341's provider against a peer of ours:
// what each operation sends and what it makes of the answers.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "billing/pix/UQrCode.h"
#include "tests/platform/http/FakeHttpPeer.h"

namespace {

using testpeer::FakeHttpPeer;
using testpeer::TReply;
using testpeer::TRequest;

// A body that is not a JSON object gives an empty object here, so a malformed request shows up as
// a failed comparison instead of a crash.
QJsonObject Objeto(const QByteArray& json) { return QJsonDocument::fromJson(json).object(); }

// Routes the provider to a local peer and fills a title that can be charged without further setup.
// Tests then change one field of the title or one entry of respostas and look at what arrived.
class Cobranca : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testpeer::EnsureApplication(); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no operation goes out with
        // hosts that were never set.
        ASSERT_TRUE(peer.Listen());
        // The hosts are global state: whatever is assigned here stays in force until TearDown
        // clears it.
        PixItauHosts() = {peer.Url("/prod"), peer.Url("/token"), peer.Url("/cert"), peer.Url("/sandbox"),
                          peer.Url("/sandbox-token")};
        peer.SetHandler([this](const TRequest& r) {
            if (r.target.endsWith("/api/jwt"))
                return TReply{200, "OK", {}, R"({"access_token": "tok", "expires_in": 3600})"};
            // The key is the method plus the path segment after "/v2/". For "PUT .../v2/cobv/abc"
            // the mid starts at "/cobv/abc", the split gives "", "cobv", "abc", and value(1) makes
            // the key "PUT cobv".
            const std::string chave = r.method.toStdString() + " " +
                                      r.target.mid(r.target.indexOf("/v2/") + 3).split('/').value(1).toStdString();
            const auto a = respostas.find(chave);
            // An endpoint without an entry answers 404, so a test has to add the GET replies it
            // relies on.
            return a != respostas.end() ? a->second : TReply{404, "Not Found", {}, ""};
        });
        TEmissaoQrCode& e = t.EmissaoQrCode();
        e.Gerar = 1;
        e.CodigoBanco = 341;
        e.ChavePIX = "financeiro@frigorifico.com.br";
        e.RecebedorNome = "Frigorífico Três Irmãos";
        e.RecebedorCidade = "Goiânia";
        e.ClientID = "cliente";
        e.ClientSecret = "segredo";
        e.ValorOriginal = 1234.5;
        e.Vencimento = rtl::EncodeDate(2026, 4, 1);
        e.DiasPagarAposVenc = 30;
        e.CompradorNome = "José da Conceição";
        e.CompradorDocumento = "123.456.789-01";
        e.DescontoModaliade = 2;
        // Chosen for its third decimal: the charge must carry it rounded up, as "1.26". As a
        // binary double 1.255 lies just under the half, where plain rounding to two places would
        // give 1.25.
        e.DescontoValorPerc = 1.255;
    }
    void TearDown() override { PixItauHosts() = {}; }
    // The request that the operation sent, by method and endpoint.
    const TRequest* Pedido(const char* metodo, const char* endpoint) const
    {
        // Matches by substring and returns the earliest hit. "cob" therefore also finds
        // "/v2/cobv/...", while "cobv/anterior" pins one charge. Use the pointer before the next
        // operation, since it refers to an entry in the peer's list.
        for (const TRequest& r : peer.Requests())
            if (r.method == metodo && r.target.contains(QByteArray("/v2/") + endpoint))
                return &r;
        return nullptr;
    }
    TbsTitulo t;
    FakeHttpPeer peer;
    // Default answers, fresh for each test because the fixture is rebuilt. The immediate charge's
    // reply has no pixCopiaECola, unlike the one for the charge with a due date.
    std::map<std::string, TReply> respostas{
        {"PUT cobv", {201, "Created", {}, R"({"txid": "x", "status": "ATIVA", "loc": {"id": 9, "location": "pix.example/cobv/9"}, "pixCopiaECola": "000201cobv"})"}},
        {"PUT cob", {201, "Created", {}, R"({"txid": "y", "status": "ATIVA", "loc": {"id": 8, "location": "pix.example/cob/8"}})"}},
        {"PATCH cobv", {200, "OK", {}, R"({"status": "REMOVIDA_PELO_USUARIO_RECEBEDOR"})"}},
    };
};

TEST_F(Cobranca, VencimentoDevedorEDesconto)
{
    // Pairs a payer's document with a discount mode: campo is the JSON key expected for the
    // document, numero its digits without punctuation.
    struct Caso {
        const char* documento;
        int desconto;
        const char* campo;
        const char* numero;
    };
    const Caso casos[] = {{"123.456.789-01", 2, "cpf", "12345678901"}, {"12.345.678/0001-95", 3, "cnpj", "12345678000195"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        peer.SetReply({});
        t.EmissaoQrCode().CompradorDocumento = c.documento;
        t.EmissaoQrCode().DescontoModaliade = c.desconto;
        // With an id left in place, the operation would first try to revoke that charge, as
        // RevogacaoQueFalhaNaoImpede shows.
        t.EmissaoQrCode().TXID.clear();
        const auto antes = peer.Requests().size();
        const TQrCodePIX& q = GerarCobrancaPix(t);
        EXPECT_EQ(q.QrCode, "000201cobv");
        EXPECT_EQ(q.idLocation, "9");
        // The id is the one generated for the request, 32 characters long, and not the "x" of the
        // reply; the same id must end the PUT's path.
        EXPECT_EQ(q.IdTX.size(), 32u);
        const TRequest& r = peer.Requests().back();
        ASSERT_GT(peer.Requests().size(), antes);
        EXPECT_EQ(r.method, "PUT");
        EXPECT_TRUE(r.target.endsWith("/v2/cobv/" + QByteArray::fromStdString(q.IdTX)));
        const QJsonObject cob = Objeto(r.body);
        EXPECT_EQ(cob["devedor"].toObject()[c.campo].toString().toStdString(), c.numero);
        EXPECT_EQ(cob["calendario"].toObject()["dataDeVencimento"].toString(), "2026-04-01");
        // Amounts travel as strings with a point and two decimals: 1234.5 becomes "1234.50".
        EXPECT_EQ(cob["valor"].toObject()["original"].toString(), "1234.50");
        const QJsonObject desconto = cob["valor"].toObject()["desconto"].toObject();
        // Mode 2 puts the percentage in a descontoDataFixa list together with a date, here the due
        // date; mode 3 puts valorPerc straight into the discount.
        if (c.desconto == 2) {
            EXPECT_EQ(desconto["descontoDataFixa"].toArray()[0].toObject()["data"].toString(), "2026-04-01");
            EXPECT_EQ(desconto["descontoDataFixa"].toArray()[0].toObject()["valorPerc"].toString(), "1.26");
        } else {
            EXPECT_EQ(desconto["valorPerc"].toString(), "1.26");
        }
    }
    // A blank document counts as missing while CompradorNome is still set, and that combination
    // must be refused.
    t.EmissaoQrCode().CompradorDocumento = " ";
    try {
        GerarCobrancaPix(t);
        ADD_FAILURE() << "no error";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ");
    }
}

TEST_F(Cobranca, RevogacaoQueFalhaNaoImpede)
{
    // The revocation of the earlier charge fails with 500, yet the new charge must still be
    // created and its code stored in the title.
    respostas["PATCH cobv"] = {500, "Internal Server Error", {}, "falhou"};
    t.EmissaoQrCode().TXID = "anterior";
    GerarCobrancaPix(t);
    ASSERT_NE(Pedido("PATCH", "cobv/anterior"), nullptr);
    EXPECT_EQ(Objeto(Pedido("PATCH", "cobv/anterior")->body)["status"].toString(), "REMOVIDA_PELO_USUARIO_RECEBEDOR");
    EXPECT_EQ(t.QRCodePix().QrCode, "000201cobv");
    // The old id is gone from the title, so the second call below has nothing to revoke.
    EXPECT_TRUE(t.EmissaoQrCode().TXID.empty());

    respostas.erase("PUT cobv");
    // Creation, unlike revocation, must raise its failure. The message joins the HTTP status,
    // title and detail of the reply: "400 - Cobrança inválida. - valor".
    respostas["PUT cobv"] = {400, "Bad Request", {}, R"({"title": "Cobrança inválida.", "status": 400, "detail": "valor"})"};
    try {
        GerarCobrancaPix(t);
        ADD_FAILURE() << "no error";
    } catch (const EPixHttpException& e) {
        EXPECT_EQ(e.Message(), "A cobrança não foi criada: 400 - Cobrança inválida. - valor");
    }
}

TEST_F(Cobranca, ImediataAtivaReaproveitada)
{
    // The title already knows a charge and its location; whether it is reused depends on the
    // status that the GET returns.
    t.EmissaoQrCode().TXID = "ativa";
    t.EmissaoQrCode().idLocation = "8";
    t.EmissaoQrCode().Location = "pix.example/cob/8";
    respostas["GET cob"] = {200, "OK", {}, R"({"txid": "ativa", "status": "ATIVA"})"};
    const TQrCodePIX& q = GerarCobrancaImediataPix(t);
    EXPECT_EQ(q.IdTX, "ativa");
    // The GET's reply holds neither a location nor a ready code, so the code has to be built from
    // the title's Location.
    EXPECT_NE(q.QrCode.find("pix.example/cob/8"), std::string::npos);
    EXPECT_EQ(Pedido("PUT", "cob"), nullptr);
    EXPECT_TRUE(Pedido("GET", "cob/ativa")->target.endsWith("?revisao=0"));

    // A concluded charge cannot be offered for payment again, so the same call now has to send a
    // PUT.
    respostas["GET cob"] = {200, "OK", {}, R"({"txid": "ativa", "status": "CONCLUIDA"})"};
    GerarCobrancaImediataPix(t);
    ASSERT_NE(Pedido("PUT", "cob"), nullptr);
    const QJsonObject cob = Objeto(Pedido("PUT", "cob")->body);
    EXPECT_EQ(cob["chave"].toString(), "financeiro@frigorifico.com.br");
    EXPECT_EQ(cob["valor"].toObject()["original"].toString(), "1234.50");
    EXPECT_EQ(t.QRCodePix().idLocation, "8");
}

TEST_F(Cobranca, PagamentoDeUmaCobrancaPaga)
{
    // The title has no TXID, just the location's id. The lookup goes from location 8 to its txid
    // "paga", and from there to the charge.
    t.EmissaoQrCode().idLocation = "8";
    respostas["GET loc"] = {200, "OK", {}, R"({"id": 8, "txid": "paga", "location": "pix.example/cob/8"})"};
    respostas["GET cob"] = {200, "OK", {}, R"({"txid": "paga", "status": "CONCLUIDA", "pix": [
        {"endToEndId": "E12345678202603101435abcdef012345", "valor": "1234.50", "horario": "2026-03-10T14:35:07.00Z"},
        {"endToEndId": "E2", "valor": "1.00", "horario": "2026-03-11T10:00:00Z"}]})"};
    const auto r = ConsultarCobrancaImediataTXId(t);
    EXPECT_EQ(r->ConsultaJson, "paga");
    EXPECT_EQ(r->QrCodePIX.IdTX, "paga");
    EXPECT_EQ(r->DadosPagamento.Status, stcCONCLUIDA);
    // Two payments came back, and the summary takes the first: 1234.50, not 1.00 or their sum. The
    // full list stays in CobCompleta.
    EXPECT_DOUBLE_EQ(r->DadosPagamento.Valor, 1234.5);
    EXPECT_EQ(r->DadosPagamento.endToEndId, "E12345678202603101435abcdef012345");
    // The hour of the UTC timestamp is kept as it is: 14:35:07Z gives 14:35:07, with no shift to
    // local time.
    EXPECT_DOUBLE_EQ(r->DadosPagamento.DataHora, rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(14, 35, 7, 0));
    EXPECT_EQ(r->CobCompleta.pix.size(), 2u);
    EXPECT_NE(r->RetornoJson.find("CONCLUIDA"), std::string::npos);
    // The txid found through the location is written back to the title.
    EXPECT_EQ(t.EmissaoQrCode().TXID, "paga");
}

TEST_F(Cobranca, SemPixOuOutroBancoNadaEnviado)
{
    const std::function<void()> operacoes[] = {
        [&] { GerarCobrancaPix(t); },
        [&] { GerarCobrancaImediataPix(t); },
        [&] { GerarLocationPix(t); },
        [&] { ConsultarLocation(t); },
        [&] { ConsultarCobrancaImediataTXId(t); },
    };
    // Two reasons to do nothing: 0 pairs bank 341 with generation turned off, 1 pairs generation
    // turned on with bank 237.
    for (const int gerar : {0, 1}) {
        t.EmissaoQrCode().Gerar = gerar;
        t.EmissaoQrCode().CodigoBanco = gerar ? 237 : 341;
        t.EmissaoQrCode().idLocation = "8";
        for (const auto& o : operacoes) {
            // Refilled before each operation, so that a code cleared by one cannot hide what the
            // next one does.
            t.QRCodePix() = {"1", "loc", "qr", "tx"};
            o();
            // For the other bank the old code must be cleared; with generation off it may also
            // stay as "qr".
            EXPECT_TRUE(t.QRCodePix().QrCode.empty() || (gerar == 0 && t.QRCodePix().QrCode == "qr"));
        }
    }
    // Not even a token request may have gone out.
    EXPECT_TRUE(peer.Requests().empty());
}

} // namespace
