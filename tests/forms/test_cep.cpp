// The postcode lookup against a SOAP peer of ours on 127.0.0.1, with the
// city and postcode rows it completes on the real server.
#include "frame/TempoLeitura.h"
#include "forms/U_CEP.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;
using testpeer::FakeHttpPeer;
using testpeer::NormalisedXml;
using testpeer::TMode;
using testpeer::TReply;
using ui::testing::ScriptedAnswers;

// Drives TF_CEP's Consulta and Pesquisa from end to end: a local HTTP peer plays the SOAP service,
// and the tests read back the request it received, the result code, Dados and the rows left in the
// zepra_fin tables. CepTest gives each test empty tables, a configuration row that points at its
// peer and a new form. A test sets the peer's reply, and queues the dialog's script, before it
// starts the lookup. The codes expected are 0 for found, -1 for not found or badly written, -2 for
// a dialog left without OK and 9 for a failure.
const char* const kCaminho = "/WS/ConsultaCepWS.dll/soap/IQELMCep";

// One address as the service sends it. Each field is raw text, so that a case can also send what
// the real columns cannot hold, such as the city code "ibge?" or the three-letter state "SPX".
struct Endereco {
    const char* cod_munic;
    const char* cep;
    const char* endereco;
    const char* uf;
    const char* municipio;
    const char* bairro;
};

// The body is pasted in as it is, without escaping, so the caller has to pass well-formed XML.
// Good answers and faults share this wrapper.
QByteArray Envelope(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Builds the answer to one operation, whose name forms the element around the result. The
// addresses keep their order, and an empty list leaves an empty return element, which is how the
// service says that it found nothing.
TReply Resposta(const char* operacao, const std::vector<Endereco>& enderecos)
{
    QByteArray itens;
    for (const Endereco& e : enderecos)
        itens += QByteArray("<item><cod_munic>") + e.cod_munic + "</cod_munic><cep>" + e.cep + "</cep><endereco>" +
                 e.endereco + "</endereco><uf>" + e.uf + "</uf><nome_munic>" + e.municipio +
                 "</nome_munic><bairro>" + e.bairro + "</bairro></item>";
    return {200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}},
            Envelope(QByteArray("<") + operacao + "Response xmlns=\"urn:U_QELM-IQELMCep\"><return>" + itens +
                     "</return></" + operacao + "Response>")};
}

// The service writes the postcode without its dash; Dados, the grid and the table are all expected
// to hold it as 01310-100.
const Endereco kPaulista{"3550308", "01310100", "Avenida Paulista", "SP", "São Paulo", "Bela Vista"};

// Counts over the tests' own connection and not over Database1, so rows of a transaction still
// open there are not counted. The transaction test relies on this.
int Contagem(const std::string& tabela) { return std::stoi(Scalar("select count(*) from " + tabela)); }

// The form is made last in SetUp and, being declared after the peer, is destroyed before it.
class CepTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the connection handed to DBSync is shared by its tests:
    // one that opens a transaction has to end it itself.
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
    }

    void SetUp() override
    {
        // The peer listens first because its address goes into the configuration row below. If it
        // cannot listen, the fatal assertion also keeps the test's body from running.
        ASSERT_TRUE(peer.Listen());
        Exec("delete from zepra_fin.cep; delete from zepra_fin.cidade; delete from zepra.config_zepra");
        // The token and the identification come back in the requests as pHashAut and pInfo, where
        // the tests look for them.
        Exec("insert into zepra.config_zepra (endereco_webservice_cep, token_webservice_cep, "
             "identificacao_webservice_cep) values ('" + peer.Url("/") + "', 't0k3n', 'Frigorífico São João')");
        cep = std::make_unique<TF_CEP>(quarion::Application());
    }

    FakeHttpPeer peer;
    std::unique_ptr<TF_CEP> cep;
};

TEST_F(CepTest, BadFormatsGiveMinusOneWithoutCallingTheService)
{
    // Only five digits, a dash and three digits will do. The list breaks this one way at a time:
    // no dash, a dash too early, nothing at all, a digit too many before or after the dash, a
    // digit too few, and a leading blank, which is not trimmed away.
    for (const char* texto : {"12345678", "1234-5678", "", "123456-78", "12345-6789", "12345-67", " 12345-678"}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(cep->Consulta(texto), -1);
    }
    EXPECT_TRUE(peer.Requests().isEmpty());
}

TEST_F(CepTest, FoundPostcodeFillsDadosAndInsertsANewCityAndPostcode)
{
    peer.SetReply(Resposta("ConsultaCep", {kPaulista}));

    ASSERT_EQ(cep->Consulta("01310-100"), 0);

    // Fatal, since the next line takes the first request.
    ASSERT_EQ(peer.Requests().size(), 1);
    const testpeer::TRequest& pedido = peer.Requests()[0];
    EXPECT_EQ(pedido.target, kCaminho);
    EXPECT_EQ(pedido.Header("SOAPAction"), "\"urn:U_QELM-IQELMCep#ConsultaCep\"");
    // The postcode typed as 01310-100 leaves as 01310100. The expected text names elements by
    // namespace and not by prefix, so the client may choose its prefixes freely.
    EXPECT_EQ(NormalisedXml(pedido.body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {urn:U_QELM-IQELMCep}ConsultaCep\n"
              "      {urn:U_QELM-IQELMCep}pHashAut \"t0k3n\"\n"
              "      {urn:U_QELM-IQELMCep}cep \"01310100\"\n"
              "      {urn:U_QELM-IQELMCep}pInfo \"Frigorífico São João\"");

    const TDadosCEP& d = cep->Dados;
    // The reply's fields after conversion: the postcode has its dash again, and the rest is as
    // sent.
    EXPECT_EQ(d.CodigoMunicipio, "3550308");
    EXPECT_EQ(d.CEP, "01310-100");
    EXPECT_EQ(d.Endereco, "Avenida Paulista");
    EXPECT_EQ(d.UF, "SP");
    EXPECT_EQ(d.Municipio, "São Paulo");
    EXPECT_EQ(d.Bairro, "Bela Vista");

    // The new city takes the sequence's next value as its id and its code.
    EXPECT_EQ(Scalar("select last_value from zepra_fin.sq_cidade"), std::to_string(int(d.IDCidade)));
    // Joining the columns with || gives null as soon as one of them is null, so a column left
    // unfilled fails the comparison too.
    EXPECT_EQ(Scalar("select id_cidade || '|' || codigo || '|' || descricao || '|' || uf || '|' || "
                     "codigo_municipio_ibge from zepra_fin.cidade"),
              std::to_string(int(d.IDCidade)) + "|" + std::to_string(int(d.IDCidade)) + "|São Paulo|SP|3550308");
    // The postcode row points to its city through codigo_cidade, which has to be the number just
    // given to the new city.
    EXPECT_EQ(Scalar("select cep || '|' || logradouro || '|' || codigo_cidade || '|' || bairro from zepra_fin.cep"),
              "01310-100|Avenida Paulista|" + std::to_string(int(d.IDCidade)) + "|Bela Vista");
}

TEST_F(CepTest, ExistingCityAndPostcodeAreNotInsertedAgain)
{
    // Both cities are called São Paulo, so a match by name alone could pick 78; only 77 is also in
    // SP.
    Exec("insert into zepra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) "
         "values (77, 77, 'São Paulo', 'SP', 3550308), (78, 78, 'São Paulo', 'MG', 1)");
    peer.SetReply(Resposta("ConsultaCep", {kPaulista}));

    ASSERT_EQ(cep->Consulta("01310-100"), 0);
    EXPECT_EQ(cep->Dados.IDCidade, 77) << "the city of the same state and name";
    EXPECT_EQ(Contagem("zepra_fin.cidade"), 2);
    EXPECT_EQ(Scalar("select codigo_cidade from zepra_fin.cep where cep = '01310-100'"), "77");

    // The postcode is there now (compared with its dash): nothing more is written.
    Exec("update zepra_fin.cep set logradouro = 'Como estava'");
    // The changed street is a marker: an update would overwrite it, and a second insert would
    // raise the count to 2.
    ASSERT_EQ(cep->Consulta("01310-100"), 0);
    EXPECT_EQ(Contagem("zepra_fin.cep"), 1);
    EXPECT_EQ(Scalar("select logradouro from zepra_fin.cep"), "Como estava");
}

TEST_F(CepTest, TwoAddressesForOnePostcodeUseTheFirst)
{
    // The two items share postcode, city and state, so the district tells which one was used: Bela
    // Vista comes from the first, Cerqueira César from the second.
    peer.SetReply(Resposta("ConsultaCep", {kPaulista, {"3550308", "01310100", "Avenida Paulista (lado ímpar)", "SP",
                                                       "São Paulo", "Cerqueira César"}}));
    ASSERT_EQ(cep->Consulta("01310-100"), 0);
    EXPECT_EQ(cep->Dados.Bairro, "Bela Vista");
    EXPECT_EQ(Contagem("zepra_fin.cep"), 1);
}

TEST_F(CepTest, AnEmptyAnswerIsNotFound)
{
    // A value left over from an earlier lookup, so that the check below can tell a cleared field
    // from one that was never filled.
    cep->Dados.Municipio = "de antes";
    peer.SetReply(Resposta("ConsultaCep", {}));
    // The format is right, so this -1 comes from the service's empty answer and not from the
    // format check.
    EXPECT_EQ(cep->Consulta("99999-999"), -1);
    EXPECT_EQ(cep->Dados.Municipio, "") << "cleared before the call";
    EXPECT_EQ(Contagem("zepra_fin.cidade"), 0);
}

// One way for a lookup to fail. The mode and the reply go to the peer; auth makes it ask for
// credentials, which the lookup does not have.
struct FalhaCase {
    const char* label;
    TMode mode;
    TReply reply;
    bool auth;
};

TEST_F(CepTest, EveryFailureGivesNine)
{
    const QByteArray fault = Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                                      "<faultstring>token expirado</faultstring></SOAP-ENV:Fault>");
    // The refused authentication carries a good reply, so the 9 can only come from the refusal.
    // The last two cases get through the transport and fail later: "ibge?" does not convert to a
    // number, and the table does not take "SPX" as a state.
    const std::vector<FalhaCase> cases = {
        {"fault", TMode::Plain, {500, "Internal Server Error", {}, fault}, false},
        {"http error", TMode::Plain, {503, "Service Unavailable", {}, "fora do ar"}, false},
        {"authentication refused", TMode::Plain, Resposta("ConsultaCep", {kPaulista}), true},
        {"truncated", TMode::Truncated, Resposta("ConsultaCep", {kPaulista}), false},
        {"not xml", TMode::Plain, {200, "OK", {}, "<html>manutenção"}, false},
        {"city code not a number", TMode::Plain,
         Resposta("ConsultaCep", {{"ibge?", "01310100", "Avenida Paulista", "SP", "São Paulo", "Bela Vista"}}), false},
        {"insert refused by the table", TMode::Plain,
         Resposta("ConsultaCep", {{"3550308", "01310100", "Avenida Paulista", "SPX", "São Paulo", "Bela Vista"}}),
         false},
    };
    for (const FalhaCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new peer for each case, so that neither the mode nor the request count carries over
        // from the case before.
        FakeHttpPeer outro;
        ASSERT_TRUE(outro.Listen());
        outro.SetMode(c.mode);
        outro.SetReply(c.reply);
        if (c.auth) outro.RequireBasicAuth("quem", "senha");
        // The form stays the same while its configuration row changes, so the lookup has to read
        // the address anew at each call.
        Exec("update zepra.config_zepra set endereco_webservice_cep = '" + outro.Url("") + "'");
        EXPECT_EQ(cep->Consulta("01310-100"), 9);
        // Exactly one request: a failure is not tried again, not even when the peer asks for
        // credentials.
        EXPECT_EQ(outro.Requests().size(), 1);
        // Nothing may stay behind, even when the failure comes as late as the insert.
        EXPECT_EQ(Contagem("zepra_fin.cidade"), 0);
        EXPECT_EQ(Contagem("zepra_fin.cep"), 0);
    }

    // No server configured, and nothing listening at the configured one.
    Exec("update zepra.config_zepra set endereco_webservice_cep = null");
    EXPECT_EQ(cep->Consulta("01310-100"), 9);
    Exec("update zepra.config_zepra set endereco_webservice_cep = '" + peer.Url("") + "'");
    peer.Close();
    EXPECT_EQ(cep->Consulta("01310-100"), 9);
}

TEST_F(CepTest, AServiceThatStopsAnsweringGivesNine)
{
    // Checked before it is changed. It also fails if an earlier test left its own time-out in
    // place.
    EXPECT_EQ(TempoLeituraServicos(), 12000);
    // Given up after 300 ms instead of the 12 s of the module's setting.
    struct Curto {
        // Initialised before the constructor's body runs, so it holds the old setting; the
        // destructor puts that back even if an assertion leaves the test early.
        int antes = TempoLeituraServicos();
        Curto() { DefineTempoLeituraServicos(300); }
        ~Curto() { DefineTempoLeituraServicos(antes); }
    } curto;
    peer.SetMode(TMode::Slow);
    EXPECT_EQ(cep->Consulta("01310-100"), 9);
    // The request did arrive, so the 9 comes from the wait for an answer and not from a failed
    // connection.
    EXPECT_EQ(peer.Requests().size(), 1);
}

// Announced past the limit, a byte a second, without end: each not found
// (9) within the read time-out and a second, nothing inserted.
TEST_F(CepTest, HostileRepliesGiveNineWithinTheLimit)
{
    struct Curto {
        int antes = TempoLeituraServicos();
        // The same constant bounds the elapsed time below, so the two have to change together.
        Curto() { DefineTempoLeituraServicos(testpeer::kHostileTimeout); }
        ~Curto() { DefineTempoLeituraServicos(antes); }
    } curto;
    for (const testpeer::THostileReply& h : testpeer::HostileReplies(Resposta("ConsultaCep", {kPaulista}).body)) {
        SCOPED_TRACE(h.name);
        h.setUp(peer);
        QElapsedTimer relogio;
        // Times the whole call, not the gap between two bytes, which a reply that trickles in
        // could keep short for ever.
        relogio.start();
        EXPECT_EQ(cep->Consulta("01310-100"), 9);
        EXPECT_LT(relogio.elapsed(), testpeer::kHostileTimeout + 1000);
        EXPECT_EQ(Contagem("zepra_fin.cidade"), 0);
        EXPECT_EQ(Contagem("zepra_fin.cep"), 0);
    }
}

TEST_F(CepTest, RowsJoinTheTransactionOfTheSharedConnection)
{
    db::TDatabase& banco = DataModule_Library->Database1;
    peer.SetReply(Resposta("ConsultaCep", {kPaulista}));
    // Opened on the connection the lookup itself writes to, so its inserts fall inside this
    // transaction and the rollback takes them back.
    banco.StartTransaction();
    ASSERT_EQ(cep->Consulta("01310-100"), 0);
    EXPECT_TRUE(banco.InTransaction()) << "nothing committed by the lookup";
    EXPECT_EQ(Contagem("zepra_fin.cep"), 0) << "not visible outside the transaction yet";
    banco.Rollback();
    EXPECT_EQ(Contagem("zepra_fin.cidade"), 0);
    EXPECT_EQ(Contagem("zepra_fin.cep"), 0);
}

// The search dialog, driven through its widgets.
TEST_F(CepTest, SearchSendsTheAddressPartsAndLooksUpTheChosenRow)
{
    // One test needs both operations, so the reply is chosen by the operation named in the
    // request's body.
    peer.SetHandler([](const testpeer::TRequest& r) {
        if (r.body.contains("ConsultaEndereco"))
            return Resposta("ConsultaEndereco",
                            {{"2507507", "58013420", "Rua da Conceição", "PB", "João Pessoa", "Centro"}, kPaulista});
        return Resposta("ConsultaCep", {kPaulista});
    });
    ScriptedAnswers answers;
    std::vector<std::string> linhas;
    // The script runs while Pesquisa holds the dialog open, so it has to be queued before that
    // call.
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_CEP&>(d);
        EXPECT_EQ(f.windowTitle().toStdString(), "Pesquisa CEP");
        EXPECT_EQ(f.SE_Limite->value(), 30);
        f.E_UF->setFocus();
        // Sent as key events because the change to upper case belongs to typing: "p" and "b" have
        // to reach the service as PB. The other fields get text that is already in upper case.
        QKeyEvent a(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p");
        QApplication::sendEvent(f.E_UF, &a);
        QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
        QApplication::sendEvent(f.E_UF, &b);
        f.E_Municipio->setText("JOÃO PESSOA");
        f.E_Endereco->setText("RUA DA CONCEIÇÃO");
        f.SE_Limite->setValue(0);
        ASSERT_TRUE(ui::testing::ClickButton(d, "&Localizar"));
        EXPECT_EQ(f.ActiveControl(), f.DBGrid1) << "the focus moves to the results";
        for (f.CDS->First(); !f.CDS->Eof(); f.CDS->Next())
            linhas.push_back(f.CDS->FieldByName("Cep").AsString() + "|" + f.CDS->FieldByName("Endereco").AsString() +
                             "|" + f.CDS->FieldByName("Bairro").AsString() + "|" +
                             f.CDS->FieldByName("Municipio").AsString() + "|" + f.CDS->FieldByName("Uf").AsString());
        // The loop above has run past the end. Going to the last row makes OK look up 01310-100
        // and not the first row's 58013-420.
        f.CDS->Last();
        ui::testing::ClickButton(d, "&OK");
    });

    EXPECT_EQ(cep->Pesquisa(), 0);

    EXPECT_EQ(linhas, (std::vector<std::string>{"58013-420|Rua da Conceição|Centro|João Pessoa|PB",
                                                "01310-100|Avenida Paulista|Bela Vista|São Paulo|SP"}));
    ASSERT_EQ(peer.Requests().size(), 2);
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"urn:U_QELM-IQELMCep#ConsultaEndereco\"");
    // The district was left blank, yet its element is sent, empty.
    EXPECT_EQ(NormalisedXml(peer.Requests()[0].body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {urn:U_QELM-IQELMCep}ConsultaEndereco\n"
              "      {urn:U_QELM-IQELMCep}pHashAut \"t0k3n\"\n"
              "      {urn:U_QELM-IQELMCep}endereco \"RUA DA CONCEIÇÃO\"\n"
              "      {urn:U_QELM-IQELMCep}bairro\n"
              "      {urn:U_QELM-IQELMCep}nome_munic \"JOÃO PESSOA\"\n"
              "      {urn:U_QELM-IQELMCep}uf \"PB\"\n"
              "      {urn:U_QELM-IQELMCep}limit \"0\"\n"
              "      {urn:U_QELM-IQELMCep}pInfo \"Frigorífico São João\"")
        << "typed letters turn to upper case; a limit of 0 goes as it is";
    EXPECT_TRUE(peer.Requests()[1].body.contains("<cep>01310100</cep>")) << "the current row's postcode";
    EXPECT_EQ(cep->Dados.CEP, "01310-100");
}

TEST_F(CepTest, SearchResultsAreKeptAndReplacedBySearchingAgain)
{
    peer.SetReply(Resposta("ConsultaEndereco", {kPaulista}));
    ScriptedAnswers answers;
    // Starts at a value no count can have, so a script that never ran fails the check.
    int depois = -1;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_CEP&>(d);
        // Each search brings one row, so without emptying the table in between the count would be
        // 2.
        ui::testing::ClickButton(d, "&Localizar");
        ui::testing::ClickButton(d, "&Localizar");
        depois = f.CDS->RecordCount();
        ui::testing::ClickButton(d, "&Cancela");
    });
    EXPECT_EQ(cep->Pesquisa(), -2) << "left without OK";
    EXPECT_EQ(depois, 1) << "the table is emptied before each search";
    EXPECT_EQ(cep->CDS->RecordCount(), 1) << "the last search stays while the form lives";
}

TEST_F(CepTest, OkOnAnEmptyGridIsNotFound)
{
    peer.SetReply(Resposta("ConsultaEndereco", {}));
    ScriptedAnswers answers;
    // OK before any search: there is no row to look up, so the dialog ends with -1 and calls
    // nothing.
    answers.Act([](QDialog& d) { ui::testing::ClickButton(d, "&OK"); });
    EXPECT_EQ(cep->Pesquisa(), -1);
    EXPECT_TRUE(peer.Requests().isEmpty());

    answers.Act([](QDialog& d) {
        ui::testing::ClickButton(d, "&Localizar");
        ui::testing::ClickButton(d, "&OK");
    });
    EXPECT_EQ(cep->Pesquisa(), -1);
    // Counts both dialogs of this test: none from the first, one search from the second.
    EXPECT_EQ(peer.Requests().size(), 1) << "only the search; an empty postcode is never sent";
}

TEST_F(CepTest, GridMenuAndDoubleClickActAsTheButtons)
{
    peer.SetHandler([](const testpeer::TRequest& r) {
        return Resposta(r.body.contains("ConsultaEndereco") ? "ConsultaEndereco" : "ConsultaCep", {kPaulista});
    });
    ScriptedAnswers answers;
    answers.Act([](QDialog& d) {
        auto& f = static_cast<TF_CEP&>(d);
        f.DBGrid1->setFocus();
        // The key goes to the grid, which has to search as the Localizar button does.
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(f.DBGrid1, &f3);
        EXPECT_EQ(f.CDS->RecordCount(), 1) << "F3 searches";
        // Stands for the mouse. The row exists because F3 has just filled the grid, and the 0
        // below shows that the double click chose it as OK would.
        emit f.DBGrid1->doubleClicked(f.DBGrid1->model()->index(0, 0));
    });
    EXPECT_EQ(cep->Pesquisa(), 0);

    answers.Act([](QDialog& d) {
        auto& f = static_cast<TF_CEP&>(d);
        f.DBGrid1->setFocus();
        // Escape in the grid has to leave as Cancela does, with -2.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f.DBGrid1, &esc);
    });
    EXPECT_EQ(cep->Pesquisa(), -2);
}

TEST_F(CepTest, AFailingSearchReachesTheErrorFormAndTheDialogStaysOpen)
{
    // The same fault gives a plain 9 in Consulta; in the search it has to come up in the error
    // form.
    peer.SetReply({500, "Internal Server Error", {},
                   Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                            "<faultstring>token expirado</faultstring></SOAP-ENV:Fault>")});
    ScriptedAnswers answers;
    bool aberto = false;
    answers.Act([&](QDialog& d) {
        ui::testing::ClickButton(d, "&Localizar");
        // Read after the failed search and before Cancela, which closes the dialog in any case.
        aberto = d.isVisible();
        ui::testing::ClickButton(d, "&Cancela");
    });
    EXPECT_EQ(cep->Pesquisa(), -2);
    EXPECT_TRUE(aberto);
    // Fatal, since the lines below read the second entry; the error form is expected there, after
    // the search dialog itself.
    ASSERT_GE(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].kind, ui::ShownDialog::Form);
    EXPECT_EQ(answers.Shown()[1].form, "F_Erro");
}

} // namespace
