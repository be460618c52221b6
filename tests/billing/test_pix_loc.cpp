// BR Code payloads and the PIX location client against a peer of ours on
// 127.0.0.1: the location calls, authentication before them and again after
// a 401, redirects, compressed problems, and no credential in the log.
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QString>

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "billing/pix/bsPixCDLoc.h"
#include "tests/billing/LeitorBrCode.h"
#include "platform/rtl/DateUtils.h"
#include "tests/platform/http/FakeHttpPeer.h"

namespace {

using testpeer::FakeHttpPeer;
using testpeer::TReply;
using testpeer::TRequest;

// --- BR Code --------------------------------------------------------------------------------

TEST(BrCode, CrcEExemploEstaticoDoBancoCentral)
{
    // 0x29B1 is the published check value of the CRC-16 with polynomial 0x1021 and initial value
    // 0xFFFF, so a wrong start value or bit order fails here before any payload is compared.
    EXPECT_EQ(pix::Crc16Ccitt("123456789"), 0x29B1);
    TPixCDLoc loc;
    loc.Recebedor.SetNome("Fulano de Tal");
    loc.Recebedor.SetCidade("BRASILIA");
    // Field 26 has length 58: 4 + 14 for the br.gov.bcb.pix domain and 4 + 36 for the key. The
    // zero amount leaves field 54 out altogether, and the missing txid is written as "***". The
    // last four characters are the CRC in hexadecimal, so any change in the text before them
    // changes them too.
    EXPECT_EQ(loc.GerarQRCodeEstatico("123e4567-e12b-12d1-a456-426655440000", rtl::Currency()),
              "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano "
              "de Tal6008BRASILIA62070503***63041D3D");
}

TEST(BrCode, DinamicoComLocationTxidEValor)
{
    TPixCDLoc loc;
    loc.Recebedor.SetNome("Frigorífico Três Irmãos Indústria e Comércio");
    loc.Recebedor.SetCidade("Goiânia");
    loc.Recebedor.SetCEP("74.805-100");
    // Accents go first and the cut to 25 characters comes after: "Frigorifico Tres Irmaos I" is
    // exactly 25 long, with the word "Industria" cut after its first letter.
    EXPECT_EQ(loc.Recebedor.Nome(), "Frigorifico Tres Irmaos I");
    EXPECT_EQ(loc.Recebedor.Cidade(), "Goiania");
    const std::string url = "qrpix.itau.com.br/documentos/v2/cobv/9c6a2b1e4f8d4a0b";
    const std::string qr = loc.GerarQRCodeDinamico(url, "TX123", rtl::Currency(1234.5));
    // rfind from position 0 tests a prefix. After 000201, the same start as in the static payload,
    // comes field 01 with value 12, which the static payload above does not have.
    EXPECT_EQ(qr.rfind("000201010212", 0), 0u);
    // The url has 53 characters, so field 26 measures 18 + 4 + 53 = 75: 18 for the domain
    // subfield, 4 for the tag and length of subfield 25, then the url itself.
    EXPECT_NE(qr.find("26" + std::to_string(18 + 4 + url.size()) + "0014br.gov.bcb.pix25" +
                      std::to_string(url.size()) + url),
              std::string::npos);
    // The amount is written with a point and two decimals whatever the input: 1234.5 becomes
    // "1234.50", seven characters, hence length 07.
    EXPECT_NE(qr.find("54071234.50"), std::string::npos);
    // The postal code keeps its digits only: "74.805-100" becomes "74805100", field 61 with length
    // 08, placed straight after the city.
    EXPECT_NE(qr.find("5925Frigorifico Tres Irmaos I6007Goiania610874805100"), std::string::npos);
    // The transaction id is the location's: a dynamic payload gives "***".
    EXPECT_NE(qr.find("62070503***6304"), std::string::npos);
    // The searches above look at pieces. This reads the whole payload back, so a wrong length or
    // CRC between those pieces shows up as well.
    EXPECT_EQ(brcode::Ler(qr).erro, "");
}

// Every payload as a payer's bank reads it: CRC, fields that tile the text
// with lengths in characters of at most 99, an ASCII merchant, 62/05.
TEST(BrCode, CadaPayloadLidoPorUmLeitor)
{
    const std::string chave = "123e4567-e12b-12d1-a456-426655440000"; // 36
    // The prefix has 37 characters, so with 40 more the url has 77, the longest that fits: 18 + 4
    // + 77 = 99 in field 26. One more letter gives the 100 named in the refusal.
    const std::string url77 = "qrpix.itau.com.br/documentos/v2/cobv/" + std::string(40, 'a');
    // One payload to build and what must come back. A case is either accepted, with the three read
    // values set, or refused, with those null and recusa holding the exact message.
    struct Caso {
        const char* nome;
        std::string recebedor, cidade;
        bool dinamico;
        std::string chaveOuUrl, info, txid;
        const char* nomeLido; // field 59 as read; nullptr: refused
        const char* cidadeLida;
        const char* txidLido;
        const char* recusa; // the message when refused
    };
    // The limit cases for key and information add up as 18 + (4 + 36) + (4 + 37) = 99, accepted,
    // and with 38 characters of information 100, refused. With 120 characters the message gives
    // the length of the information alone, not the total with the key, so the two refusals are
    // distinct.
    const Caso casos[] = {
        {"estático simples", "Fulano de Tal", "BRASILIA", false, chave, "", "", "Fulano de Tal", "BRASILIA", "***", ""},
        {"estático com txid", "Fulano", "Goiânia", false, chave, "", "PED123", "Fulano", "Goiania", "PED123", ""},
        {"símbolos fora do Latin-1", "Açougue Nº 1 – São João", "Santa Fé d’Oeste", false, chave, "", "",
         "Acougue No 1  Sao Joao", "Santa Fe dOeste", "***", ""},
        {"só fora do ASCII cai fora", "Frigorífico “Boi” € Ltda", "Itaú", false, chave, "", "",
         "Frigorifico Boi  Ltda", "Itau", "***", ""},
        {"informação com acento conta caracteres", "Fulano", "Goiania", false, chave, "Pedido nº 5 – ação", "",
         "Fulano", "Goiania", "***", ""},
        // Key and additional information: 73 characters fit field 26 (99).
        {"chave e informação no limite", "Fulano", "Goiania", false, chave, std::string(37, 'x'), "", "Fulano",
         "Goiania", "***", ""},
        {"chave e informação além do limite", "Fulano", "Goiania", false, chave, std::string(38, 'x'), "", nullptr,
         nullptr, nullptr, "Chave Pix com Informação Adicional com 100 caracteres excede o máximo do QR Code PIX (99)"},
        {"informação sozinha além do limite", "Fulano", "Goiania", false, chave, std::string(120, 'x'), "", nullptr,
         nullptr, nullptr, "Informação Adicional com 120 caracteres excede o máximo do QR Code PIX (99)"},
        {"dinâmico com txid", "Fulano", "Goiania", true, "pix.example/qr/77", "", "tx77", "Fulano", "Goiania", "***",
         ""},
        {"location no limite", "Fulano", "Goiania", true, url77, "", "", "Fulano", "Goiania", "***", ""},
        {"location além do limite", "Fulano", "Goiania", true, url77 + "a", "", "", nullptr, nullptr, nullptr,
         "Location com 100 caracteres excede o máximo do QR Code PIX (99)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TPixCDLoc loc;
        std::vector<std::string> log;
        // The handler keeps each line and leaves its bool untouched, so the refusal branch can
        // compare the last line logged with the exception.
        loc.QuandoGravarLog = [&log](const std::string& linha, bool&) { log.push_back(linha); };
        loc.Recebedor.SetNome(c.recebedor);
        loc.Recebedor.SetCidade(c.cidade);
        std::string qr;
        try {
            qr = c.dinamico ? loc.GerarQRCodeDinamico(c.chaveOuUrl, c.txid, rtl::Currency(10))
                            : loc.GerarQRCodeEstatico(c.chaveOuUrl, rtl::Currency(10), c.info, c.txid);
            // Reaching this line means no exception was thrown, so a case that expects a refusal
            // fails here and shows the payload that was let through.
            EXPECT_NE(c.nomeLido, nullptr) << "accepted: " << qr;
        } catch (const EPixException& e) {
            EXPECT_EQ(c.nomeLido, nullptr) << e.Message();
            EXPECT_EQ(e.Message(), c.recusa);
            // A refusal is also logged, as the exception's class name and its message, and nothing
            // may be logged after it.
            EXPECT_EQ(log.back(), "EPixException: " + std::string(c.recusa));
            continue;
        }
        const brcode::TLeitura l = brcode::Ler(qr);
        EXPECT_EQ(l.erro, "") << qr;
        EXPECT_EQ(l.campo.at("59"), c.nomeLido);
        EXPECT_EQ(l.campo.at("60"), c.cidadeLida);
        EXPECT_EQ(l.campo.at("62.05"), c.txidLido);
        // The two kinds of payload differ in the subfield of 26 that they fill: 01 holds the key
        // of a static one, 25 the location of a dynamic one.
        EXPECT_EQ(l.campo.at(c.dinamico ? "26.25" : "26.01"), c.chaveOuUrl);
        // The information comes back with its accents and its dash, unlike the merchant's name and
        // city, which are reduced to ASCII. Its length therefore has to count characters, since
        // those letters take more than one byte in UTF-8.
        if (!c.info.empty()) {
            EXPECT_EQ(l.campo.at("26.02"), c.info);
        }
        EXPECT_EQ(l.campo.at("54"), "10.00");
    }
}

TEST(BrCode, RecebedorChavesEFaltas)
{
    TPixCDLoc loc;
    // Only the name is set, and the city stays missing to the end of the test, which the refusals
    // below depend on.
    loc.Recebedor.SetNome("Frigorífico");
    try {
        loc.GerarQRCodeDinamico("qrpix.example/1");
        ADD_FAILURE() << "no error";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), "Cidade do Recebedor não informada\n");
    }
    try {
        loc.GerarQRCodeEstatico("", rtl::Currency());
        ADD_FAILURE() << "no error";
    } catch (const EPixException& e) {
        // Missing data is gathered before the exception is thrown: one line for each item, each
        // ending in a line break, the city before the key.
        EXPECT_EQ(e.Message(), "Cidade do Recebedor não informada\nChave Pix não informada\n");
    }
    EXPECT_THROW(loc.Recebedor.SetCodCategoriaComerciante(99), EPixException);
    EXPECT_THROW(loc.Recebedor.SetUF("XX"), EPixException);
    // Surrounding blanks are trimmed before the state is checked, so " GO " is accepted and stored
    // as "GO".
    loc.Recebedor.SetUF(" GO ");
    EXPECT_EQ(loc.Recebedor.UF(), "GO");

    struct Chave {
        const char* chave;
        TPIXTipoChave tipo;
    };
    // The pairs differ in one detail each. 12345678909 has valid CPF check digits and 12345678901
    // does not, so the latter is no key at all; a phone number counts only with its leading plus
    // sign.
    const Chave chaves[] = {
        {"financeiro@frigorifico.com.br", tchEmail}, {"12345678909", tchCPF},       {"12345678901", tchNenhuma},
        {"11222333000181", tchCNPJ},                 {"+5562912345678", tchCelular}, {"5562912345678", tchNenhuma},
        {"123e4567-e12b-12d1-a456-426655440000", tchAleatoria},                      {"", tchNenhuma},
    };
    for (const Chave& c : chaves)
        EXPECT_EQ(pix::DetectarTipoChave(c.chave), c.tipo) << c.chave;

    TPixCDPSP psp;
    try {
        psp.SetChavePIX("chave ruim");
        ADD_FAILURE() << "no error";
    } catch (const EPixException& e) {
        EXPECT_EQ(e.Message(), "Chave Inválida: chave ruim");
    }
    // This overload takes no key as argument. The client has no provider set to supply one, and
    // the city is still missing, so it must refuse.
    EXPECT_THROW(loc.GerarQRCodeEstatico(rtl::Currency()), EPixException);
}

// --- The location client ------------------------------------------------------------------------

// A provider of the tests: the peer's address, a token per authentication.
class TPSPTeste : public TPixCDPSP {
public:
    std::string ClassName() const override { return "TPSPTeste"; }
    std::string base;
    // Counts the calls to Autenticar. Since the number goes into the token, a test can tell from a
    // request's header which authentication it came from.
    int autenticacoes = 0;
    std::string ObterURLAmbiente(TPixCDAmbienteLoc) override { return base + "/api/v2/"; }
    // Authenticates without touching the network, so the peer's request list holds only location
    // calls. The first token is "token-1" because the counter is raised before it is used.
    void Autenticar() override
    {
        fpToken = "token-" + std::to_string(++autenticacoes);
        // The flag lets later calls reuse the token. Without it, each call would authenticate
        // again and the counts in the tests would be off.
        Autenticado = true;
    }
};

std::string Gzip(const std::string& texto)
{
    // Window bits of 15 + 16 make zlib write a gzip header and trailer instead of its own. The
    // output buffer is the input size plus 64 bytes, enough for the short texts used here to
    // finish in a single deflate call, and is then cut to the bytes written.
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string saida(texto.size() + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(texto.data()));
    z.avail_in = static_cast<uInt>(texto.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = static_cast<uInt>(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(z.total_out);
    deflateEnd(&z);
    return saida;
}

class Location : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testpeer::EnsureApplication(); }
    // The peer has to listen before its address is read, because the provider's base is built from
    // it. The log handler collects the lines in a string and does not mark them as handled.
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        psp.base = peer.Url("");
        loc.SetPSP(&psp);
        loc.Recebedor.SetNome("Frigorífico Três Irmãos");
        loc.Recebedor.SetCidade("Goiânia");
        loc.NivelLog = 4;
        loc.QuandoGravarLog = [this](const std::string& l, bool&) { log += l + "\n"; };
    }
    TPixCDLoc loc;
    TPSPTeste psp;
    FakeHttpPeer peer;
    std::string log;
};

TEST_F(Location, CriarEConsultar)
{
    peer.SetReply({201, "Created", {{"Content-Type", "application/json"}},
                   R"({"id": 7716, "location": "pix.example.com/qr/v2/9d36b84f", "tipoCob": "cob",
                       "criacao": "2026-03-10T14:35:07Z"})"});
    ASSERT_TRUE(psp.epLoc().CriarLocation());
    // One request in all, since authentication is local to the test's provider. It is asserted
    // because the next line indexes the list.
    ASSERT_EQ(peer.Requests().size(), 1);
    const TRequest& r = peer.Requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/api/v2/loc");
    EXPECT_EQ(r.body, R"({"tipoCob" : "cob"})");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    // The token leads the request's own headers.
    qsizetype autorizacao = -1, codificacao = -1;
    // Records where the two headers stand in the order they arrived. If Accept-Encoding were
    // missing, its index would stay -1 and the comparison below would fail, so the order cannot
    // pass by absence.
    for (qsizetype i = 0; i < r.headers.size(); ++i) {
        if (r.headers[i].first == "Authorization")
            autorizacao = i;
        if (r.headers[i].first == "Accept-Encoding")
            codificacao = i;
    }
    ASSERT_GE(autorizacao, 0);
    EXPECT_LT(autorizacao, codificacao);
    EXPECT_EQ(r.Header("Authorization"), "Bearer token-1");
    EXPECT_EQ(psp.epLoc().LocCompleta.id, 7716);
    // The copy-and-paste text is the dynamic payload of the returned location, with no amount and
    // no txid, built with the merchant set in the fixture.
    EXPECT_EQ(psp.epLoc().CopiaECola, loc.GerarQRCodeDinamico("pix.example.com/qr/v2/9d36b84f"));

    // Created means 201: a 200 is no location.
    peer.SetReply({200, "OK", {}, R"({"id": 1})"});
    EXPECT_FALSE(psp.epLoc().CriarLocation());

    peer.SetReply({200, "OK", {}, R"({"id": 123, "location": "pix.example.com/qr/v2/123"})"});
    EXPECT_TRUE(psp.epLoc().ConsultarLocation("123"));
    EXPECT_EQ(peer.Requests().back().method, "GET");
    EXPECT_EQ(peer.Requests().back().target, "/api/v2/loc/123");
    EXPECT_EQ(psp.epLoc().LocCompleta.location, "pix.example.com/qr/v2/123");

    // An empty id is refused before anything is sent, so the request count stays as it was.
    const auto antes = peer.Requests().size();
    EXPECT_FALSE(psp.epLoc().ConsultarLocation(""));
    EXPECT_EQ(peer.Requests().size(), antes);
    // One token served the three requests made so far; neither the unexpected 200 nor the empty id
    // caused a new authentication.
    EXPECT_EQ(psp.autenticacoes, 1);
}

TEST_F(Location, Um401PedeOutroToken)
{
    peer.SetReply({401, "Unauthorized", {}, ""});
    // The failing call does not authenticate again or retry by itself. It clears the flag and
    // returns false, and the next call fetches the second token; a retry inside it would raise the
    // final count above 2.
    EXPECT_FALSE(psp.epLoc().ConsultarLocation("1"));
    EXPECT_FALSE(psp.Autenticado);
    // The 401 came with an empty body, so the status in the problem is taken from the HTTP answer.
    EXPECT_EQ(psp.epLoc().Problema.status, 401);
    peer.SetReply({200, "OK", {}, R"({"id": 1})"});
    EXPECT_TRUE(psp.epLoc().ConsultarLocation("1"));
    EXPECT_EQ(psp.autenticacoes, 2);
    EXPECT_EQ(peer.Requests().back().Header("Authorization"), "Bearer token-2");
}

TEST_F(Location, ProblemaComprimido)
{
    const std::string problema = R"({"type": "https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida",
        "title": "Cobrança inválida.", "status": 400, "detail": "A requisição não respeita o schema.",
        "violacoes": [{"razao": "O campo não respeita o schema.", "propriedade": "cob.tipoCob"}]})";
    peer.SetReply({400, "Bad Request", {{"Content-Encoding", "gzip"}}, QByteArray::fromStdString(Gzip(problema))});
    EXPECT_FALSE(psp.epLoc().CriarLocation());
    const TPixProblema& p = psp.epLoc().Problema;
    EXPECT_EQ(p.status, 400);
    EXPECT_EQ(p.title, "Cobrança inválida.");
    EXPECT_EQ(p.detail, "A requisição não respeita o schema.");
    ASSERT_EQ(p.violacoes.size(), 1u);
    // The second of each pair is the property at fault, although "razao" comes first in the JSON.
    EXPECT_EQ(p.violacoes[0].second, "cob.tipoCob");
    EXPECT_EQ(peer.Requests()[0].Header("Accept-Encoding"), "gzip, compress, deflate");

    // A zip-signed reply: its first entry, stored.
    std::string zip("PK\x03\x04", 4);
    // Appends a 16-bit number low byte first, as zip headers need. Sizes of 32 bits are written as
    // two of these, low half first.
    const auto u16 = [&zip](std::size_t v) { zip += char(v & 0xFF); zip += char(v >> 8); };
    const std::string nome = "problema.json";
    // These seven are the version, flags, method, time, date and the two halves of the CRC. Method
    // 0 means stored, so the JSON follows as it is. The CRC stays zero, so reading the entry
    // cannot depend on it.
    u16(20); u16(0); u16(0); u16(0); u16(0); u16(0); u16(0);
    u16(problema.size() & 0xFFFF); u16(problema.size() >> 16); u16(problema.size() & 0xFFFF); u16(problema.size() >> 16);
    // Name length, then an extra field of length zero: the data starts right after the name. No
    // central directory follows, so the entry must be readable from its local header alone.
    u16(nome.size()); u16(0);
    zip += nome + problema;
    // The header says deflate while the body starts with the zip signature, so the content and not
    // the declared encoding has to decide how it is read.
    peer.SetReply({400, "Bad Request", {{"Content-Encoding", "deflate"}}, QByteArray::fromStdString(zip)});
    EXPECT_FALSE(psp.epLoc().CriarLocation());
    EXPECT_EQ(psp.epLoc().Problema.title, "Cobrança inválida.");

    // Not a problem: the HTTP answer fills it.
    peer.SetReply({503, "Service Unavailable", {}, "fora do ar"});
    EXPECT_FALSE(psp.epLoc().ConsultarLocation("9"));
    EXPECT_EQ(psp.epLoc().Problema.status, 503);
    EXPECT_EQ(psp.epLoc().Problema.title, "Service Unavailable");
    EXPECT_EQ(psp.epLoc().Problema.detail, "fora do ar");
}

TEST_F(Location, SemCredencialNoLog)
{
    peer.SetReply({200, "OK", {}, R"({"id": 1})"});
    psp.epLoc().ConsultarLocation("1");
    EXPECT_NE(log.find("ConsultarLocation( 1 )"), std::string::npos);
    // The header line itself must appear with its value masked. Checking only that the token is
    // absent would also pass if headers were not logged at all.
    EXPECT_NE(log.find("Authorization: ****"), std::string::npos) << log;
    EXPECT_EQ(log.find("token-1"), std::string::npos) << log;
}

// The level gates the file only: every line reaches the host's handler, and
// a line it handles stays out of the file. A token the host gives is used
// without asking the provider.
TEST_F(Location, NivelDoLogETokenDoHost)
{
    QTemporaryDir dir;
    loc.ArqLOG = dir.filePath("pix.log").toStdString();
    loc.NivelLog = 1;
    // Replaces the fixture's handler. Lines that start with "Atribuindo" are marked as handled,
    // which keeps them out of the file; all the others are left for the file, subject to its
    // level.
    loc.QuandoGravarLog = [this](const std::string& l, bool& tratado) {
        log += l + "\n";
        tratado = l.rfind("Atribuindo", 0) == 0;
    };
    // Runs before authentication. With a token and a validity later than now filled in, Autenticar
    // is not called, and the count stays at zero.
    psp.OnAntesAutenticar = [](std::string& token, rtl::TDateTime& validade) {
        token = "do-host";
        validade = rtl::Now() + 1;
    };
    loc.RegistrarLog("Atribuindo PSP: teste");
    peer.SetReply({200, "OK", {}, R"({"id": 1})"});
    ASSERT_TRUE(psp.epLoc().ConsultarLocation("1"));
    EXPECT_EQ(psp.autenticacoes, 0);
    EXPECT_EQ(peer.Requests().back().Header("Authorization"), "Bearer do-host");
    // The line with "Atribuindo" was handled by the host and the lines of the request are above
    // level 1, so the file has not even been created.
    EXPECT_FALSE(std::filesystem::exists(loc.ArqLOG)) << "no line of level 1 on this road";
    EXPECT_NE(log.find("TransmitirHttp( GET"), std::string::npos);
    EXPECT_NE(log.find("Atribuindo PSP: teste"), std::string::npos);
    EXPECT_EQ(log.find("do-host"), std::string::npos);
    // Without a level argument the line counts as level 1 and is written; the next one, of level
    // 2, is not.
    loc.RegistrarLog("linha do nível 1");
    loc.RegistrarLog("linha do nível 2", 2);
    std::ifstream in(loc.ArqLOG);
    std::string linha, tudo;
    while (std::getline(in, linha))
        tudo += linha + "\n";
    // The pattern is anchored at both ends, so the file must hold exactly one line: date, time
    // with milliseconds, and the text. A second line of any kind would break the match.
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d - linha do nível 1\n$")
                    .match(QString::fromStdString(tudo))
                    .hasMatch())
        << tudo;
}

// Hostile gateways: the reply bounded on the wire and once inflated, each
// ending as a failed exchange within its limit, and a location posted once.
class Hostil : public Location {
protected:
    // A gzip body of zeros that inflates to the given size, made at the
    // fastest level (about 1 MB per GiB).
    static std::string Bomba(std::size_t inflado)
    {
        z_stream z{};
        deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        const std::string zeros(1 << 20, '\0');
        std::string saida;
        char bloco[65536];
        // Feeds the same block of 1 MiB of zeros again and again, so the size is rounded up to
        // whole blocks; 1 GiB takes 1024 rounds and never sits in memory as a whole.
        for (std::size_t feito = 0; feito < inflado; feito += zeros.size()) {
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
            z.avail_in = static_cast<uInt>(zeros.size());
            // Only the last block asks zlib to finish. Finishing sooner would close the stream,
            // and without it the gzip trailer would be missing.
            const int flush = feito + zeros.size() >= inflado ? Z_FINISH : Z_NO_FLUSH;
            // A full output buffer may mean that more is pending, so deflate is called again until
            // it leaves room. Stopping earlier would lose bytes when the input is replaced on the
            // next round.
            do {
                z.next_out = reinterpret_cast<Bytef*>(bloco);
                z.avail_out = sizeof bloco;
                deflate(&z, flush);
                saida.append(bloco, sizeof bloco - z.avail_out);
            } while (z.avail_out == 0);
        }
        deflateEnd(&z);
        return saida;
    }
};

TEST_F(Hostil, BombaGzipRecusadaNoLimite)
{
    // 1 GiB is 16 times the limit of 67108864 bytes, while the compressed body stays under 8 MiB.
    // The size on the wire is thus well within bounds, and only the check on the inflated size can
    // refuse it.
    const std::string bomba = Bomba(std::size_t(1) << 30);
    ASSERT_LT(bomba.size(), 8u << 20);
    peer.SetReply({200, "OK", {{"Content-Encoding", "gzip"}}, QByteArray::fromStdString(bomba)});
    const bool medido = testpeer::ResetPeakMemory();
    const long long antes = testpeer::PeakMemory();
    EXPECT_FALSE(psp.epLoc().ConsultarLocation("1"));
    if (medido) {
        // The peak may grow by less than twice the reply limit, which rules out inflating the
        // whole body first and measuring it afterwards. It is checked only where the peak could be
        // reset.
        EXPECT_LT(testpeer::PeakMemory() - antes, 2LL * http::THttpLimits::kMaxReplyBytes);
    }
    // The peer answered 200, yet the result code is 0: an oversized reply counts as a failed
    // exchange, not as an HTTP answer.
    EXPECT_EQ(psp.ResultCode, 0);
    EXPECT_TRUE(psp.epLoc().LocCompleta.location.empty());
    EXPECT_NE(log.find("A resposta descomprimida passa de 67108864 bytes"), std::string::npos);

    // Within the limit the same kind of body is read.
    peer.SetReply({200, "OK", {{"Content-Encoding", "gzip"}},
                   QByteArray::fromStdString(Gzip(R"({"id": 123, "location": "pix.example.com/qr/v2/123"})"))});
    EXPECT_TRUE(psp.epLoc().ConsultarLocation("123"));
    EXPECT_EQ(psp.epLoc().LocCompleta.location, "pix.example.com/qr/v2/123");
}

TEST_F(Hostil, RespostaSemFimLentaOuCortada)
{
    // A long time-out, so that the endless reply reaches the size limit before the clock can end
    // it.
    loc.TimeOut = 20000;
    // Without end: refused at the HTTP client's limit.
    peer.SetMode(testpeer::TMode::Endless);
    peer.SetReply({200, "OK", {}, "{\"id\": 1, "});
    EXPECT_FALSE(psp.epLoc().ConsultarLocation("1"));
    EXPECT_NE(log.find("A resposta passa de 67108864 bytes"), std::string::npos);

    // One byte a second: refused at the time-out.
    loc.TimeOut = 1500;
    peer.SetMode(testpeer::TMode::Drip);
    // Each byte arrives within the 1500 ms, so a time-out restarted at every read would never
    // fire, and the 52 bytes of the body would take close to a minute. The limit has to cover the
    // whole reply, with one second of slack in the check below.
    peer.SetDrip(1, 1000);
    peer.SetReply({200, "OK", {}, R"({"id": 123, "location": "pix.example.com/qr/v2/123"})"});
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_FALSE(psp.epLoc().ConsultarLocation("1"));
    EXPECT_LT(relogio.elapsed(), 1500 + 1000);
    EXPECT_NE(log.find("Read timed out."), std::string::npos);

    // The connection drops once the location was asked for: asked once.
    peer.SetMode(testpeer::TMode::Drop);
    const auto antes = peer.Requests().size();
    EXPECT_FALSE(psp.epLoc().CriarLocation());
    // The peer may have created the location before the connection dropped, so repeating the POST
    // could create a second one. Exactly one more request is allowed.
    ASSERT_EQ(peer.Requests().size(), antes + 1);
    EXPECT_EQ(peer.Requests().back().method, "POST");
    EXPECT_EQ(peer.Requests().back().target, "/api/v2/loc");
}

// Redirects on TLS peers: the method and body kept or made a GET, ten
// followed at most, https only, and the token only to its own address.
class Redirecionamento : public Location {
protected:
    // Stands in for the base SetUp, since the peer must listen with TLS here, and sets no log
    // handler. Both peers share one certificate for 127.0.0.1. It is added to the process-wide
    // default configuration, which is why the previous one is saved and TearDown puts it back.
    void SetUp() override
    {
        cert = testpeer::MakeSelfSignedCertificate("IP:127.0.0.1");
        ASSERT_TRUE(cert.failure.isEmpty()) << cert.failure.toStdString();
        ASSERT_TRUE(peer.ListenTls(cert.certificate, cert.key));
        ASSERT_TRUE(outro.ListenTls(cert.certificate, cert.key));
        salvo = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = salvo;
        c.addCaCertificate(cert.certificate);
        QSslConfiguration::setDefaultConfiguration(c);
        psp.base = peer.Url("");
        loc.SetPSP(&psp);
        loc.Recebedor.SetNome("Frigorífico");
        loc.Recebedor.SetCidade("Goiânia");
    }
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(salvo); }
    testpeer::TCertificate cert;
    FakeHttpPeer outro;
    QSslConfiguration salvo;
};

TEST_F(Redirecionamento, MetodoCorpoELimite)
{
    struct Caso {
        int status;
        const char* metodo;
        const char* corpo;
    };
    // 301 and 307 repeat the POST with its body; 302 and 303 go on as a GET with an empty one.
    const Caso casos[] = {{301, "POST", R"({"tipoCob" : "cob"})"}, {307, "POST", R"({"tipoCob" : "cob"})"},
                          {302, "GET", ""}, {303, "GET", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        bool primeira = true;
        const std::string destino = peer.Url("/novo/loc");
        peer.SetHandler([&](const TRequest&) {
            // The exchange yields true once and false from then on, so the first request is
            // redirected and the second answered. That answer is a 201 because CriarLocation
            // accepts nothing else as created.
            if (std::exchange(primeira, false))
                return TReply{c.status, "Redirect", {{"Location", QByteArray::fromStdString(destino)}}, ""};
            return TReply{201, "Created", {}, R"({"id": 5})"};
        });
        const auto antes = peer.Requests().size();
        EXPECT_TRUE(psp.epLoc().CriarLocation());
        ASSERT_EQ(peer.Requests().size(), antes + 2);
        EXPECT_EQ(peer.Requests().back().target, "/novo/loc");
        EXPECT_EQ(peer.Requests().back().method, c.metodo);
        EXPECT_EQ(peer.Requests().back().body.toStdString(), c.corpo);
        // The new path is on the same peer, so the token goes along.
        EXPECT_EQ(peer.Requests().back().Header("Authorization"), "Bearer token-1");
    }
    // The twelfth in a row is not followed: its status is the answer.
    peer.SetHandler([](const TRequest&) { return TReply{302, "Found", {{"Location", "loc2"}}, ""}; });
    const auto antes = peer.Requests().size();
    EXPECT_FALSE(psp.epLoc().ConsultarLocation("1"));
    // The original request and ten followed redirects make 11. The last 302 is then handed back as
    // the result, and the call returns false.
    EXPECT_EQ(peer.Requests().size(), antes + 11);
    EXPECT_EQ(psp.ResultCode, 302);
}

TEST_F(Redirecionamento, SoHttpsEOTokenSoParaSeuEndereco)
{
    // Neither plain http nor ftp is followed: the peer sees one request for each target, and the
    // 301 itself becomes the result code.
    for (const char* alvo : {"http://127.0.0.1:9/loc", "ftp://127.0.0.1/loc"}) {
        peer.SetHandler([alvo](const TRequest&) { return TReply{301, "Moved", {{"Location", alvo}}, ""}; });
        const auto antes = peer.Requests().size();
        EXPECT_FALSE(psp.epLoc().ConsultarLocation("1"));
        EXPECT_EQ(peer.Requests().size(), antes + 1) << alvo;
        EXPECT_EQ(psp.ResultCode, 301);
    }
    // The second peer has the same IP address and certificate and differs only in its port, so the
    // port must count as part of the token's address.
    const std::string destino = outro.Url("/loc/1");
    peer.SetHandler([&](const TRequest&) {
        return TReply{302, "Found", {{"Location", QByteArray::fromStdString(destino)}}, ""};
    });
    outro.SetReply({200, "OK", {}, R"({"id": 1})"});
    EXPECT_TRUE(psp.epLoc().ConsultarLocation("1"));
    ASSERT_EQ(outro.Requests().size(), 1);
    EXPECT_FALSE(outro.Requests()[0].HasHeader("Authorization"));
    // Only the credential is withheld on the way to the other peer; the ordinary headers still go
    // along.
    EXPECT_EQ(outro.Requests()[0].Header("Accept-Encoding"), "gzip, compress, deflate");
}

} // namespace
