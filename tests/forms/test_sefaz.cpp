// The taxpayer registry consultation against peers of ours on 127.0.0.1:
// the NF-e manager's HTTP interface, a stand-in NF-e component and the
// postcode service; the cache and the lookups on the real server.
#include "forms/NFeComponente.h"
#include "frame/TempoLeitura.h"
#include "forms/U_SEFAZ.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;
using testpeer::FakeHttpPeer;
using testpeer::TMode;
using testpeer::TReply;
using ui::testing::ScriptedAnswers;

const char* const kSenha = "Segr3do;x";
const std::string kCNPJ = "60701190000104";

// semXMun leaves the xMun element out altogether, which an empty xMun would not do; the city tests
// need both forms.
struct Ender {
    std::string xLgr, nro, xCpl, xBairro, cMun, xMun, CEP;
    bool semXMun = false;
};

// Values go into the XML as they stand, so a test writes its own character entities. Several tests
// initialise by position with IE, cSit and xNome, so a new field must not go in front of these
// three.
struct InfCad {
    std::string IE, cSit, xNome, xFant = "Frigo", CNPJ = kCNPJ, UF = "SP", xRegApur = "NORMAL", CNAE = "1011201";
    std::optional<Ender> ender = Ender{"Av. Paulista", "1000", "", "Bela Vista", "3550308", "S&#227;o Paulo", "01310100"};
};

std::string Texto(const InfCad& i)
{
    std::string s = "<infCad><IE>" + i.IE + "</IE><CNPJ>" + i.CNPJ + "</CNPJ><UF>" + i.UF + "</UF><cSit>" + i.cSit +
                    "</cSit><xNome>" + i.xNome + "</xNome><xFant>" + i.xFant + "</xFant><xRegApur>" + i.xRegApur +
                    "</xRegApur><CNAE>" + i.CNAE + "</CNAE>";
    if (i.ender) {
        const Ender& e = *i.ender;
        s += "<ender><xLgr>" + e.xLgr + "</xLgr><nro>" + e.nro + "</nro>";
        // The complement is written only when there is one, so the default address has no xCpl
        // element at all.
        if (!e.xCpl.empty()) s += "<xCpl>" + e.xCpl + "</xCpl>";
        s += "<xBairro>" + e.xBairro + "</xBairro><cMun>" + e.cMun + "</cMun>";
        if (!e.semXMun) s += "<xMun>" + e.xMun + "</xMun>";
        s += "<CEP>" + e.CEP + "</CEP></ender>";
    }
    return s + "</infCad>";
}

// With an empty list the reply still carries its status but has no infCad, which is how the tests
// get an answer without a registration.
std::string Retorno(const std::string& cStat, const std::string& xMotivo, const std::vector<InfCad>& cadastros)
{
    std::string s = "<retConsCad versao=\"2.00\"><infCons><verAplic>SP-4.0</verAplic><cStat>" + cStat +
                    "</cStat><xMotivo>" + xMotivo + "</xMotivo><UF>SP</UF><CNPJ>" + kCNPJ +
                    "</CNPJ><dhCons>2026-12-15T10:00:00</dhCons><cUF>35</cUF>";
    for (const InfCad& i : cadastros)
        s += Texto(i);
    return s + "</infCons></retConsCad>";
}

// A cSit of "1" is what the form takes as active. The accents in the name are numeric entities, so
// checks on the name also check that they are decoded.
InfCad Ativo() { return {"110042490114", "1", "FRIGOR&#205;FICO S&#195;O JO&#195;O LTDA"}; }

TReply Ok(const std::string& corpo) { return {200, "OK", {{"Content-Type", "text/xml"}}, QByteArray::fromStdString(corpo)}; }

// Counts the entries of every CNPJ and state together, so the expected numbers rely on SetUp
// having emptied the table.
int CacheRows() { return std::stoi(Scalar("select count(*) from zepra.cache_cadastro")); }

// The NF-e component as the tests script it.
struct Componente {
    // Lives in the fixture and not in the fake, because each consultation creates a component of
    // its own; the counters and the call list have to outlast those instances.
    int criados = 0;
    std::vector<std::string> chamadas;
    std::string resposta;
    std::string falha; // raised by ConsultarCadastro when not empty
};

class FakeNFe : public TNFeComponente {
public:
    explicit FakeNFe(Componente& c) : c_(c) {}
    void CarregarConfiguracao(const std::string& arquivo) override
    {
        // Keeps only the file name, since the directory depends on where the test executable was
        // built.
        c_.chamadas.push_back("CarregarConfiguracao " + QString::fromStdString(arquivo).section('/', -1).toStdString());
    }
    void Configurar(const std::string& cnpj, const std::string& uf, const std::string& caminho,
                    const std::string& senha) override
    {
        c_.chamadas.push_back("Configurar " + cnpj + " " + uf + " " + caminho + " " + senha);
    }
    std::string ConsultarCadastro(const std::string& documento, const std::string& tipo, const std::string& uf) override
    {
        // The two switches leave a word in the record only when they are on, so an entry that ends
        // with the state shows both were off. The call is recorded before a scripted failure is
        // thrown.
        c_.chamadas.push_back("ConsultarCadastro " + documento + " " + tipo + " " + uf +
                              (ModoDiagnostico ? " diag" : "") + (AtualizarServidores ? " atualiza" : ""));
        if (!c_.falha.empty()) throw rtl::Exception(c_.falha);
        return c_.resposta;
    }

private:
    Componente& c_;
};

class SefazTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
    }

    void SetUp() override
    {
        // Both peers must be listening before the rows below are inserted, because their ports go
        // into the parameters.
        ASSERT_TRUE(manager.Listen());
        ASSERT_TRUE(cepPeer.Listen());
        manager.RequireBasicAuth("usuario.edoc", kSenha);
        Exec("delete from zepra.cache_cadastro; delete from zepra_nfe.parametros; delete from zepra_fin.cliente; "
             "delete from zepra_fin.cidade; delete from zepra_fin.cep; delete from zepra_fis.empresa; "
             "delete from zepra.config_zepra");
        Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "values (1, 'Frigorífico Ação', '11.222.333/0001-81', 'SP'), (2, 'Outra', '99', 'RS')");
        // Company 2 gets parameters that lead nowhere, so a consultation that picked the wrong
        // company's row could not reach the peer. In these tests mensageiro 'M' selects the HTTP
        // manager and 'N' the component.
        Exec("insert into zepra_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, mensageiro, caminho_certificado, senha_certificado) values (1, '127.0.0.1', " +
             std::to_string(manager.Port()) + ", 'Grupo A&B', 'usuario.edoc', '" + kSenha +
             "', 'M', '/certificados/frigo.pfx', 'c3rt'), (2, 'nao.usar', 1, 'X', 'x', 'x', 'M', null, null)");
        Exec("insert into zepra.config_zepra (endereco_webservice_cep, token_webservice_cep, "
             "identificacao_webservice_cep) values ('" + cepPeer.Url("") + "', 't', 'i')");
        // Chosen after its rows exist and again for each test. One test sets the session's company
        // to a text that is no number, and a session setting would otherwise carry over on the
        // shared connection.
        DataModule_Library->SetEmpresa(1);
        sefaz = std::make_unique<TF_SEFAZ>(quarion::Application());
    }

    // The registered factory captures this fixture, so it must not outlive the test. The
    // configuration file is removed because its mere presence changes which calls the component
    // receives.
    void TearDown() override
    {
        RegistraNFeComponente(nullptr);
        QFile::remove(QCoreApplication::applicationDirPath() + "/nfeConfig.ini");
    }

    // Switches every parameter row to the component and registers a factory that counts its calls.
    // The fakes report into the fixture's record.
    void UsaComponente()
    {
        Exec("update zepra_nfe.parametros set mensageiro = 'N'");
        RegistraNFeComponente([this] {
            ++componente.criados;
            return std::make_unique<FakeNFe>(componente);
        });
    }

    std::string Progresso() const { return sefaz->L_Progresso->text().toStdString(); }

    FakeHttpPeer manager;
    FakeHttpPeer cepPeer;
    Componente componente;
    // Declared last so that it is destroyed first, while the peers and the component record it may
    // use are still there.
    std::unique_ptr<TF_SEFAZ> sefaz;
};

TEST_F(SefazTest, TheManagerGetsItsHeadersAuthAndTheEncodedQueryString)
{
    // The host is given with its scheme here and without one in SetUp; both must lead to the same
    // peer.
    Exec("update zepra_nfe.parametros set edoc_host = 'http://127.0.0.1'");
    manager.SetReply(Ok(Retorno("111", "Consulta cadastro com uma ocorr&#234;ncia", {Ativo()})));

    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "60.701.190/0001-04", "SP"), 0);

    ASSERT_EQ(manager.Requests().size(), 1) << "credentials go with the first request";
    const testpeer::TRequest& r = manager.Requests()[0];
    EXPECT_EQ(r.method, "GET");
    // In the query string the blank becomes %20, the ampersand %26 and the slash %2F. The headers
    // below carry the same values unencoded. The CNPJ is sent punctuated, just as the caller
    // passed it.
    EXPECT_EQ(r.target.toStdString(),
              "/ManagerAPIWeb/nfe/conscad?grupo=Grupo%20A%26B&cnpj=11.222.333%2F0001-81"
              "&CNPJConsCad=60.701.190%2F0001-04&UF=SP");
    EXPECT_EQ(r.Header("encode"), "true");
    EXPECT_EQ(r.Header("cnpj"), "11.222.333/0001-81");
    EXPECT_EQ(r.Header("grupo"), "Grupo A&B");
    EXPECT_EQ(r.Header("Authorization"), "Basic " + QByteArray("usuario.edoc:Segr3do;x").toBase64());
    EXPECT_EQ(sefaz->HTTPCliente.ReadTimeout(), 12000);
}

TEST_F(SefazTest, AnActiveRegistrationIsReadIntoXMLCadastro)
{
    // Entities are placed in the trade name and in the complement. The complement is then expected
    // behind the street after a comma, within the same field.
    InfCad i = Ativo();
    i.xFant = "A&#231;ougue &amp; Cia";
    i.ender->xCpl = "Conj. 5&#186; andar";
    manager.SetReply(Ok(Retorno("111", "Consulta cadastro com uma ocorrencia", {i})));

    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);

    const TXMLCadastro& x = sefaz->XMLCadastro;
    EXPECT_EQ(x.SituacaoRetorno, "111");
    EXPECT_EQ(x.MotivoRetorno, "Consulta cadastro com uma ocorrencia");
    EXPECT_EQ(x.SituacaoCadastro, "1");
    EXPECT_EQ(x.Nome, "FRIGORÍFICO SÃO JOÃO LTDA");
    EXPECT_EQ(x.Fantasia, "Açougue & Cia");
    EXPECT_EQ(x.CNPJ, kCNPJ);
    EXPECT_EQ(x.IE, "110042490114");
    EXPECT_EQ(x.Endereco, "Av. Paulista, Conj. 5º andar");
    EXPECT_EQ(x.Numero, "1000");
    EXPECT_EQ(x.Bairro, "Bela Vista");
    EXPECT_EQ(x.Cidade, "São Paulo");
    EXPECT_EQ(x.CEP, "01310-100");
    EXPECT_EQ(x.UF, "SP");
    EXPECT_EQ(x.RegimeApuracao, "NORMAL");
    EXPECT_EQ(x.CNAE, "1011201");
    // XML keeps the reply as received, entities included; only the separate fields are decoded.
    EXPECT_EQ(x.XML, Retorno("111", "Consulta cadastro com uma ocorrencia", {i}));
    EXPECT_EQ(Progresso(), "Retorno: 111 - Consulta cadastro com uma ocorrencia");
    EXPECT_EQ(sefaz->L_nome->text().toStdString(), "FRIGORÍFICO SÃO JOÃO LTDA");
    // The label joins street with complement, number, district and city by blanks, then the state
    // by a hyphen.
    EXPECT_EQ(sefaz->R_endereco1->text().toStdString(), "Av. Paulista, Conj. 5º andar 1000 Bela Vista São Paulo-SP");
    EXPECT_EQ(sefaz->L_cep->text().toStdString(), "01310-100");

    InfCad inativo = Ativo();
    inativo.cSit = "0";
    manager.SetReply(Ok(Retorno("111", "ok", {inativo})));
    // Asks for another state on purpose: the SP reply is already in the cache and would be used in
    // place of the new one.
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "RJ"), 1) << "a registration that is not active";
}

TEST_F(SefazTest, RepliesAreCachedForADay)
{
    // The two entries lie one second apart around the purge limit: one exactly at midnight two
    // days ago, the other just after it. Only the first may be deleted by the next write.
    Exec("insert into zepra.cache_cadastro (cnpj, uf, xml, data) values "
         "('velho', 'SP', '<cStat>111</cStat>', trunc(sysdate() - 2)), "
         "('recente', 'SP', '<cStat>111</cStat>', trunc(sysdate() - 2) + interval '1 second')");
    const std::string resposta = Retorno("111", "ok", {Ativo()});
    manager.SetReply(Ok(resposta));

    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);
    EXPECT_EQ(Scalar("select string_agg(cnpj, ',' order by cnpj) from zepra.cache_cadastro"), "60701190000104,recente")
        << "the write purges what is stamped on or before the start of the day before yesterday";
    EXPECT_EQ(Scalar("select xml from zepra.cache_cadastro where cnpj = '" + kCNPJ + "'"), resposta);

    // Within a day nothing is sent, and the cached reply reads the same.
    manager.SetReply(Ok(Retorno("111", "ok", {})));
    // The manager would now answer without a registration. Getting 0 and the name again therefore
    // shows that the cached reply was read.
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);
    EXPECT_EQ(manager.Requests().size(), 1);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "FRIGORÍFICO SÃO JOÃO LTDA");

    // Another state is another entry (here a status 111 without a registration: not active).
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "MG"), 1);
    EXPECT_EQ(manager.Requests().size(), 2);

    // A day and a minute later the manager is asked again and the entry renewed.
    Exec("update zepra.cache_cadastro set data = data - interval '1 day 1 minute' where uf = 'SP'");
    // The aged SP entry no longer counts, so the request count goes from 2 to 3. The fresh row
    // counted below must be the only one for this CNPJ and state that is less than a day old.
    manager.SetReply(Ok(resposta));
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);
    EXPECT_EQ(manager.Requests().size(), 3);
    EXPECT_EQ(Scalar("select count(*) from zepra.cache_cadastro where cnpj = '" + kCNPJ + "' and uf = 'SP' "
                     "and data >= sysdate() - 1"),
              "1");
}

TEST_F(SefazTest, ACachedReplyWithoutStatusDoesNotCount)
{
    // The entry is recent and has the right CNPJ and state, so only its empty status can be the
    // reason why the manager is asked.
    Exec("insert into zepra.cache_cadastro (cnpj, uf, xml) values ('" + kCNPJ + "', 'SP', '<cStat></cStat>')");
    manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);
    EXPECT_EQ(manager.Requests().size(), 1);
}

TEST_F(SefazTest, LongRepliesAreUsedButNotCached)
{
    // Characters count, not bytes: accents take two bytes each.
    InfCad cabe = Ativo();
    cabe.xFant = std::string();
    // 3000 letters make 6000 bytes. A limit of 4000 measured in bytes would refuse this reply,
    // while in characters it fits together with the XML around it.
    for (int n = 0; n < 3000; ++n) cabe.xFant += "ã";
    manager.SetReply(Ok(Retorno("111", "ok", {cabe})));
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);
    EXPECT_EQ(CacheRows(), 1) << "3000 accented letters fit in 4000 characters";

    InfCad longo = Ativo();
    // The trade name alone fills the 4000 characters, so the surrounding tags put the reply over
    // the limit. It is asked for under RJ because SP is cached by now.
    longo.xFant = std::string(4000, 'x');
    manager.SetReply(Ok(Retorno("111", "ok", {longo})));
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "RJ"), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Fantasia, std::string(4000, 'x'));
    EXPECT_EQ(CacheRows(), 1) << "the longer reply is not kept";
}

TEST_F(SefazTest, AnErrorReplyGivesMinusOneWithItsTextAsTheMotive)
{
    // The class name, the bar, the semicolon and the word Exception are all dropped, the last
    // leaving two blanks before "interna". The status stays empty, hence the gap after "Retorno:"
    // in the progress line.
    manager.SetReply(Ok("EspdManNFeException: CNPJ inválido|UF SP; Exception interna"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1);
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "");
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, ": CNPJ inválidoUF SP  interna");
    EXPECT_EQ(Progresso(), "Retorno:  - : CNPJ inválidoUF SP  interna");
    EXPECT_EQ(CacheRows(), 0);

    // The word is removed whatever its case. The same CNPJ and state can be used again because the
    // error before it was not cached.
    manager.SetReply(Ok("java.lang.NullPointerEXCEPTION"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "java.lang.NullPointer");
}

TEST_F(SefazTest, OtherStatusesAndMissingParametersGiveMinusOne)
{
    manager.SetReply(Ok(Retorno("259", "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF", {})));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1);
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "259");

    Exec("delete from zepra_nfe.parametros where codigo_empresa = 1");
    // Code 2 is passed although company 2 still has its row. The result is -1 all the same,
    // because company 1 is the current one and its row has been deleted. The request count stays
    // at 1, so nothing was sent.
    EXPECT_EQ(sefaz->ConsultaCNPJ(2, kCNPJ, "SP"), -1)
        << "the parameters are the current company's, whatever the code passed";
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
    EXPECT_EQ(Progresso(), "Retorno:  - Parametros NFE não configurado para a empresa");
    EXPECT_EQ(manager.Requests().size(), 1);
}

TEST_F(SefazTest, AFailingParameterQueryEndsWithMinusOne)
{
    // The session's company is no number: the parameter query itself fails.
    PQclear(PQexec(DataModule_Library->Database1.Handle(), "select set_config('zepra.empresa', 'x', false)"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1);
    EXPECT_EQ(Progresso(), "Conexão com eDoc falhou");
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "");
    // The failure happens before any request is made, and it has its own progress text instead of
    // the usual status and motive.
    EXPECT_TRUE(manager.Requests().isEmpty());
}

struct FalhaCase {
    const char* label;
    TMode mode;
    TReply reply;
    const char* senha;
    // Null where only the presence of some text is checked, not its wording.
    const char* motivo;
};

TEST_F(SefazTest, ManagerFailuresGiveMinusOneAndNeverShowThePassword)
{
    // The silent manager is given up after 300 ms instead of the 12 s of the
    // module's setting.
    struct Curto {
        // Reads the old time-out before the constructor changes it, and the destructor restores it
        // however the test ends. Without that, the short setting would stay on for the tests that
        // follow.
        int antes = TempoLeituraServicos();
        Curto() { DefineTempoLeituraServicos(300); }
        ~Curto() { DefineTempoLeituraServicos(antes); }
    } curto;
    const std::string ok = Retorno("111", "ok", {Ativo()});
    const std::vector<FalhaCase> cases = {
        {"wrong password", TMode::Plain, Ok(ok), "errada", "HTTP 401 Unauthorized"},
        {"server error", TMode::Plain, {500, "Internal Server Error", {}, "falhou"}, kSenha,
         "HTTP 500 Internal Server Error"},
        {"truncated", TMode::Truncated, Ok(ok), kSenha, nullptr},
        {"time-out", TMode::Slow, Ok(ok), kSenha, "Read timed out."},
    };
    for (const FalhaCase& c : cases) {
        SCOPED_TRACE(c.label);
        manager.SetMode(c.mode);
        manager.SetReply(c.reply);
        // Written for each case, because the first one leaves a wrong password in the table. The
        // same field is searched for in the messages below, so each case looks for the password
        // that was really in use.
        Exec(std::string("update zepra_nfe.parametros set edoc_senha = '") + c.senha + "'");
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1);
        const std::string motivo = sefaz->XMLCadastro.MotivoRetorno;
        if (c.motivo) {
            EXPECT_EQ(motivo, c.motivo);
        }
        EXPECT_FALSE(motivo.empty());
        EXPECT_EQ(Progresso(), "Retorno:  - " + motivo);
        EXPECT_EQ(motivo.find(c.senha), std::string::npos);
        EXPECT_EQ(Progresso().find(c.senha), std::string::npos);
        // Besides keeping failures out of the cache, this is what lets each case reuse the same
        // CNPJ and state and still reach the manager.
        EXPECT_EQ(CacheRows(), 0);
    }

    manager.Close();
    // The peer has stopped listening, so the connection itself fails and there is no HTTP status
    // to report; the motive is the socket's text.
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Connection refused.");
}

// Announced past the limit, a byte a second, without end: each -1 within
// the read time-out and a second, nothing cached.
TEST_F(SefazTest, HostileManagerRepliesGiveMinusOneWithinTheLimit)
{
    struct Curto {
        int antes = TempoLeituraServicos();
        Curto() { DefineTempoLeituraServicos(testpeer::kHostileTimeout); }
        ~Curto() { DefineTempoLeituraServicos(antes); }
    } curto;
    // The body handed to the peer is a reply that gives 0 when delivered normally, so a -1 below
    // is owed to the way it is sent.
    const QByteArray ok = QByteArray::fromStdString(Retorno("111", "ok", {Ativo()}));
    for (const testpeer::THostileReply& h : testpeer::HostileReplies(ok)) {
        SCOPED_TRACE(h.name);
        h.setUp(manager);
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1);
        // Measures the whole consultation, not one read. A reply arriving byte by byte could keep
        // renewing a time-out that only covers a single read.
        EXPECT_LT(relogio.elapsed(), testpeer::kHostileTimeout + 1000);
        EXPECT_FALSE(sefaz->XMLCadastro.MotivoRetorno.empty());
        EXPECT_EQ(CacheRows(), 0);
    }
}

TEST_F(SefazTest, AnHttpsManagerIsReachedOverTlsWithItsCertificateChecked)
{
    // The certificate is issued for the very address used, so the host name matches and the
    // refusal can only concern its unknown issuer.
    const testpeer::TCertificate certificado = testpeer::MakeSelfSignedCertificate("IP:127.0.0.1");
    ASSERT_TRUE(certificado.failure.isEmpty()) << certificado.failure.toStdString();
    FakeHttpPeer tls;
    ASSERT_TRUE(tls.ListenTls(certificado.certificate, certificado.key));
    tls.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    Exec("update zepra_nfe.parametros set edoc_host = 'https://127.0.0.1', edoc_porta = " +
         std::to_string(tls.Port()));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), -1) << "a certificate nobody vouches for is refused";
    // rfind with position 0 tests for a prefix; the rest of the message comes from the TLS library
    // and is left open.
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno.rfind("TLS handshake failed", 0), 0u)
        << sefaz->XMLCadastro.MotivoRetorno;
    EXPECT_TRUE(tls.Requests().isEmpty()) << "nothing, credentials least of all, went out";
}

TEST_F(SefazTest, AFailingCacheWriteGivesMinusOneWithItsText)
{
    const std::string longo(25, '1'); // the cache keeps CNPJs of at most 20 characters
    manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    // The manager's answer is good, but 25 characters do not fit the cache column and the insert
    // fails. The consultation then ends with -1 and the database's text as its motive.
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, longo, "SP"), -1);
    EXPECT_NE(sefaz->XMLCadastro.MotivoRetorno.find("character varying(20)"), std::string::npos)
        << sefaz->XMLCadastro.MotivoRetorno;
    EXPECT_EQ(CacheRows(), 0) << "the block is all or nothing";
}

TEST_F(SefazTest, CacheRowsJoinTheTransactionOfTheSharedConnection)
{
    db::TDatabase& banco = DataModule_Library->Database1;
    manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    banco.StartTransaction();
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);
    // The consultation writes its cache entry without committing or ending a transaction the
    // caller has begun. The caller's rollback then removes that entry.
    EXPECT_TRUE(banco.InTransaction());
    banco.Rollback();
    EXPECT_EQ(CacheRows(), 0);
}

struct CidadeCase {
    const char* label;
    bool semXMun;
    const char* xMun;
    const char* cidade;
};

TEST_F(SefazTest, TheCityComesFromXMunOrFromTheMunicipalityCode)
{
    // The city names are in capitals, unlike the one in the reply, so the result shows which
    // source was used.
    Exec("insert into zepra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) values "
         "(1, 1, 'SÃO PAULO', 'SP', 3550308), (2, 2, 'UBERLÂNDIA', 'MG', 3170206)");
    // The second of each pair is the municipality code. A dash counts as no name. Code 3170206
    // exists, but under MG, and the registration is in SP, so the city stays empty and the
    // consultation still gives 0.
    const std::vector<std::pair<CidadeCase, const char*>> cases = {
        {{"xMun given", false, "Campinas", "Campinas"}, "3550308"},
        {{"xMun missing", true, "", "SÃO PAULO"}, "3550308"},
        {{"xMun a dash", false, "-", "SÃO PAULO"}, "3550308"},
        {{"code known only in another state", true, "", ""}, "3170206"},
        {{"code unknown", false, "-", ""}, "9999999"},
    };
    int n = 0;
    for (const auto& [c, cMun] : cases) {
        SCOPED_TRACE(c.label);
        InfCad i = Ativo();
        i.ender->semXMun = c.semXMun;
        i.ender->xMun = c.xMun;
        i.ender->cMun = cMun;
        manager.SetReply(Ok(Retorno("111", "ok", {i})));
        // The case number is appended to the CNPJ so that each case has its own cache entry and
        // its own reply is read.
        ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ + std::to_string(n++), "SP"), 0);
        EXPECT_EQ(sefaz->XMLCadastro.Cidade, c.cidade);
    }
}

struct VariasCase {
    const char* label;
    const char* ieCliente; // as registered, punctuated
    std::vector<InfCad> cadastros;
    int resultado;
    const char* ie;
    const char* endereco;
};

// Derives the name from the IE, for example "Estab 555", so that the name label tells which
// registration was taken.
InfCad Cadastro(const char* ie, const char* cSit, const char* lgr, const char* cep = "01310100")
{
    InfCad i{ie, cSit, std::string("Estab ") + ie};
    i.ender->xLgr = lgr;
    i.ender->CEP = cep;
    return i;
}

TEST_F(SefazTest, SeveralRegistrationsAreWalkedToTheCustomersOrAnActiveOne)
{
    // The walk stops at the customer's own IE or at an active registration, whichever comes first.
    // In the first case 222333444 matches and gives 1, although active 555 follows. In the second,
    // active 555 comes before the customer's 999 and gives 0. In the third neither happens, so the
    // last one, 444, stands and gives 1.
    const std::vector<VariasCase> cases = {
        {"the customer's IE in the second, after an inactive one", "222.333.444", 
         {Cadastro("111", "0", "Rua Um"), Cadastro("222333444", "0", "Rua Dois"), Cadastro("555", "1", "Rua Tres")},
         1, "222333444", "Rua Dois"},
        {"an active one stops the walk", "999",
         {Cadastro("111", "0", "Rua Um"), Cadastro("555", "1", "Rua Tres"), Cadastro("999", "0", "Rua Nove")},
         0, "555", "Rua Tres"},
        {"none meets either rule: the last stands", "999",
         {Cadastro("111", "0", "Rua Um"), Cadastro("444", "2", "Rua Quatro")}, 1, "444", "Rua Quatro"},
        {"no complete element", "999", {}, -1, "", ""},
    };
    int n = 0;
    for (const VariasCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string cnpj = "6070119000010" + std::to_string(n++);
        Exec("delete from zepra_fin.cliente");
        // The customer is stored with punctuation in both CNPJ and IE, while the query and the
        // reply have digits only. The match has to ignore the punctuation.
        Exec("insert into zepra_fin.cliente (id_entidade, cgc, inscricao_estadual) values (1, '" + cnpj.substr(0, 2) +
             "." + cnpj.substr(2) + "', '" + c.ieCliente + "')");
        std::string resposta = Retorno("112", "Consulta cadastro com mais de uma ocorrencia", c.cadastros);
        // Adds an infCad that is opened and never closed. It must not be read as a registration,
        // so the IE stays empty and the result is -1.
        if (c.cadastros.empty()) resposta += "<infCad><IE>7</IE>";
        manager.SetReply(Ok(resposta));
        EXPECT_EQ(sefaz->ConsultaCNPJ(1, cnpj, "SP"), c.resultado);
        EXPECT_EQ(sefaz->XMLCadastro.IE, c.ie);
        EXPECT_EQ(sefaz->XMLCadastro.Endereco, c.endereco);
        EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, "112");
        if (c.resultado != -1) {
            EXPECT_EQ(sefaz->XMLCadastro.CEP, "01310-100");
            EXPECT_EQ(sefaz->L_nome->text().toStdString(), std::string("Estab ") + c.ie);
        }
    }
}

TEST_F(SefazTest, AnElementWithoutAddressLeavesTheAddressUnread)
{
    InfCad semEndereco{"888", "1", "Sem endereço"};
    // Takes away the default address, so Texto writes no ender element at all. The registration is
    // still usable and its status alone decides the 0.
    semEndereco.ender.reset();
    manager.SetReply(Ok(Retorno("112", "varias", {semEndereco})));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Nome, "Sem endereço");
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "");
    EXPECT_EQ(sefaz->XMLCadastro.CEP, "");
}

TEST_F(SefazTest, TheComponentRoad)
{
    UsaComponente();
    componente.resposta = Retorno("111", "ok", {Ativo()});

    // Without nfeConfig.ini beside the executable it is used unconfigured.
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "PR"), 0);
    EXPECT_EQ(componente.chamadas, (std::vector<std::string>{"ConsultarCadastro " + kCNPJ + " CNPJ PR"}))
        << "diagnostics and the servers-file update switched off";
    EXPECT_TRUE(manager.Requests().isEmpty());
    // Replies obtained through the component go into the same cache as the manager's, which is why
    // the next call asks for another state.
    EXPECT_EQ(CacheRows(), 1);

    QFile ini(QCoreApplication::applicationDirPath() + "/nfeConfig.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Geral]\n");
    ini.close();
    componente.chamadas.clear();
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "RS"), 0);
    // The order matters: the file is loaded first, then the company's own values are set, then the
    // query is made. Configurar gets the company's state, SP, whereas ConsultarCadastro gets the
    // state asked for, RS.
    EXPECT_EQ(componente.chamadas,
              (std::vector<std::string>{"CarregarConfiguracao nfeConfig.ini",
                                        "Configurar 11.222.333/0001-81 SP /certificados/frigo.pfx c3rt",
                                        "ConsultarCadastro " + kCNPJ + " CNPJ RS"}));
    EXPECT_EQ(componente.criados, 2) << "one instance per consultation";
}

TEST_F(SefazTest, AFailingComponentGivesNine)
{
    UsaComponente();
    componente.falha = "Timeout na comunicação com a SEFAZ";
    // A component failure is told apart from a manager failure: 9 here, -1 there. Having no
    // component registered falls into the same 9 with its own text.
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 9);
    EXPECT_TRUE(sefaz->XMLCadastro.MotivoRetorno == "Falha ao Consultar Cliente Timeout na comunicação com a SEFAZ")
        << sefaz->XMLCadastro.MotivoRetorno;

    // An installation without a component of its own.
    RegistraNFeComponente(nullptr);
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, kCNPJ, "SP"), 9);
    EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Falha ao Consultar Cliente componente NF-e não instalado");
}

// The dialog, driven through its widgets, with the postcode service on a
// peer of its own.
class SefazDialogTest : public SefazTest {
protected:
    // For an unknown postcode the service answers normally with an empty return element, not with
    // an HTTP error; the two lead to different results in the dialog.
    TReply CepReply(bool encontrado)
    {
        const QByteArray item = "<item><cod_munic>3550308</cod_munic><cep>01310100</cep><endereco>Avenida Paulista"
                                "</endereco><uf>SP</uf><nome_munic>São Paulo</nome_munic><bairro>Bela Vista</bairro>"
                                "</item>";
        return {200, "OK", {},
                "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                "<ConsultaCepResponse><return>" + (encontrado ? item : QByteArray()) +
                "</return></ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>"};
    }

    // Chooses the state and clicks "&Prosseguir"; then `depois`.
    void Prossegue(ScriptedAnswers& answers, const char* uf, std::function<void(TF_SEFAZ&)> depois)
    {
        // The action runs while the dialog is open. A failed ASSERT inside it leaves only this
        // function, so depois is skipped but the test goes on to its own checks.
        answers.Act([uf, depois](QDialog& d) {
            auto& f = static_cast<TF_SEFAZ&>(d);
            f.CB_UF->setCurrentText(uf);
            ASSERT_TRUE(ui::testing::ClickButton(d, "&Prosseguir"));
            depois(f);
        });
    }
};

TEST_F(SefazDialogTest, ClosedBeforeProsseguirGivesMinusOne)
{
    ScriptedAnswers answers;
    int altura = 0;
    bool painel = true;
    std::string documento, rotulo, progresso;
    int ufs = 0;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_SEFAZ&>(d);
        painel = f.Panel_Resultado->isVisible();
        QCoreApplication::processEvents(); // the window system's answer to the resize
        altura = f.height();
        documento = f.E_Documento->text().toStdString();
        rotulo = f.L_Documento->text().toStdString();
        progresso = f.L_Progresso->text().toStdString();
        ufs = f.CB_UF->count();
        d.reject();
    });
    // A leftover value from an earlier use; the -1 below shows that it is reset when the dialog
    // opens.
    sefaz->_Resultado = 5;
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), -1);
    EXPECT_FALSE(painel);
    // The window starts without the result panel, so its height is the full v_Height less the
    // panel, give or take ten pixels.
    EXPECT_NEAR(altura, sefaz->v_Height - sefaz->Panel_Resultado->height(), 10) << "shortened by the result panel";
    EXPECT_EQ(documento, kCNPJ);
    EXPECT_EQ(rotulo, "CNPJ");
    EXPECT_EQ(progresso, "Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".");
    EXPECT_EQ(ufs, 27);
    EXPECT_EQ(answers.Shown().at(0).caption, "Consulta Cadastro");
    EXPECT_TRUE(manager.Requests().isEmpty());
}

TEST_F(SefazDialogTest, ConfirmingThePostcodesAddress)
{
    manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    cepPeer.SetReply(CepReply(true));
    ScriptedAnswers answers;
    std::string progresso, endereco2;
    bool painel = false;
    int altura = 0;
    // The widget states are copied out while the dialog is open, and compared after it has closed,
    // when visibility and size no longer tell anything.
    Prossegue(answers, "SP", [&](TF_SEFAZ& f) {
        progresso = f.L_Progresso->text().toStdString();
        endereco2 = f.R_endereco2->text().toStdString();
        painel = f.Panel_Resultado->isVisible();
        QCoreApplication::processEvents();
        altura = f.height();
        EXPECT_TRUE(f.R_endereco1->isChecked()) << "the registry's address is the default";
        f.R_endereco2->setChecked(true);
        ui::testing::ClickButton(f, "C&onfirmar");
    });

    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), 0);
    EXPECT_EQ(progresso, "Escolha o endereço e clique em \"Confirmar\".");
    EXPECT_EQ(endereco2, "Avenida Paulista Bela Vista São Paulo-SP");
    EXPECT_TRUE(painel);
    EXPECT_EQ(altura, sefaz->v_Height);
    EXPECT_EQ(answers.Shown().at(0).result, ui::mrOk);
    ASSERT_EQ(cepPeer.Requests().size(), 1);
    // The service is asked with the bare digits, although XMLCadastro holds the postcode with a
    // hyphen.
    EXPECT_TRUE(cepPeer.Requests()[0].body.contains("<cep>01310100</cep>"));
    const TXMLCadastro& x = sefaz->XMLCadastro;
    EXPECT_EQ(x.Endereco, "Avenida Paulista");
    EXPECT_EQ(x.Bairro, "Bela Vista");
    EXPECT_EQ(x.Cidade, "São Paulo");
    EXPECT_EQ(x.UF, "SP");
    // The service returns no number, so taking its address clears the registry's number instead of
    // leaving one that belongs to another street.
    EXPECT_EQ(x.Numero, "");
    EXPECT_EQ(x.Nome, "FRIGORÍFICO SÃO JOÃO LTDA") << "the rest stays the registry's";
}

TEST_F(SefazDialogTest, AnInactiveRegistrationWithAKnownPostcodeGivesZero)
{
    InfCad inativo = Ativo();
    inativo.cSit = "0";
    manager.SetReply(Ok(Retorno("111", "ok", {inativo})));
    cepPeer.SetReply(CepReply(true));
    ScriptedAnswers answers;
    Prossegue(answers, "SP", [](TF_SEFAZ& f) { ui::testing::ClickButton(f, "C&onfirmar"); });
    // ConsultaCNPJ alone gives 1 for an inactive registration. In the dialog a postcode that is
    // found ends in 0, whichever address is confirmed.
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), 0);
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "Av. Paulista") << "the registry's address was kept";
    EXPECT_EQ(sefaz->XMLCadastro.Numero, "1000");
}

TEST_F(SefazDialogTest, AnUnknownPostcodeGivesThree)
{
    manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    cepPeer.SetReply(CepReply(false));
    ScriptedAnswers answers;
    bool habilitado = true, confirmar = false;
    std::string texto, progresso;
    Prossegue(answers, "SP", [&](TF_SEFAZ& f) {
        habilitado = f.R_endereco2->isEnabled();
        texto = f.R_endereco2->text().toStdString();
        progresso = f.L_Progresso->text().toStdString();
        confirmar = f.B_Confirmar->isEnabled();
        ui::testing::ClickButton(f, "C&onfirmar");
    });
    // The 3 comes from the postcode, not from the registration, which is active. Confirming stays
    // possible, with the registry's address as the only choice.
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), 3);
    EXPECT_FALSE(habilitado);
    EXPECT_TRUE(confirmar);
    EXPECT_EQ(texto, "CEP não encontrado!");
    EXPECT_EQ(progresso, "CEP não encontrado!");
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "Av. Paulista") << "postcode failures never change the registration";
}

TEST_F(SefazDialogTest, APostcodeFoundAfterAnUnknownOneOffersItsAddressAgain)
{
    manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    cepPeer.SetReply(CepReply(false));
    ScriptedAnswers answers;
    bool primeiro = true, segundo = false;
    Prossegue(answers, "SP", [&](TF_SEFAZ& f) {
        primeiro = f.R_endereco2->isEnabled();
        // The service's answer is changed while the dialog is still open. The second consultation
        // must enable the option again, and its 0 replaces the 3 that the first would have given.
        cepPeer.SetReply(CepReply(true));
        f.CB_UF->setCurrentText("RJ");
        ui::testing::ClickButton(f, "&Prosseguir");
        segundo = f.R_endereco2->isEnabled();
        f.R_endereco2->setChecked(true);
        ui::testing::ClickButton(f, "C&onfirmar");
    });
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), 0);
    EXPECT_FALSE(primeiro);
    EXPECT_TRUE(segundo);
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "Avenida Paulista");
}

TEST_F(SefazDialogTest, TypedCharactersDoNotChooseTheState)
{
    ScriptedAnswers answers;
    int antes = 0, depois = 0;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_SEFAZ&>(d);
        f.CB_UF->setFocus();
        f.CB_UF->setCurrentText("AC");
        antes = f.CB_UF->currentIndex();
        // In a plain Qt combo box a typed R jumps to the first entry beginning with that letter.
        // The event goes straight to the box, and the index must stay at 0, the entry AC.
        QKeyEvent r(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "R");
        QCoreApplication::sendEvent(f.CB_UF, &r);
        depois = f.CB_UF->currentIndex();
    });
    sefaz->ConsultaNovoCNPJ(1, kCNPJ);
    EXPECT_EQ(antes, 0);
    EXPECT_EQ(depois, 0);
}

TEST_F(SefazDialogTest, APostcodeServiceFailureGivesNineAndOffersANewConsultation)
{
    manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
    cepPeer.SetReply({500, "Internal Server Error", {}, "fora"});
    ScriptedAnswers answers;
    std::string progresso;
    // The question about a new consultation opens during the click on Prosseguir, so this text is
    // read after it has been answered. That is why the No is queued behind the dialog's action.
    Prossegue(answers, "SP", [&](TF_SEFAZ& f) { progresso = f.L_Progresso->text().toStdString(); });
    answers.Answer(ui::mrNo);
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), 9);
    EXPECT_EQ(progresso, "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente "
                         "consultar novamente.");
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text, "Deseja efetuar nova consulta?");
    EXPECT_EQ(answers.Shown()[1].icon, ui::mtConfirmation);
    EXPECT_EQ(answers.Shown()[1].buttons.size(), 2u);
    EXPECT_EQ(answers.Shown()[0].result, ui::mrCancel) << "No closes the dialog with Cancel";
    // The registration read before the postcode call failed is kept, although the result is 9.
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, "Av. Paulista");
}

TEST_F(SefazDialogTest, NoUsableAnswerAsksAndYesKeepsTheDialogOpen)
{
    manager.SetReply(Ok(Retorno("259", "Rejeicao", {})));
    ScriptedAnswers answers;
    bool aberto = false, painel = true;
    QWidget* foco = nullptr;
    // By the time this runs, the Yes queued below has been used: the dialog is still open, the
    // panel hidden and the focus back on the state. The second attempt needs a new reply from the
    // manager to succeed.
    Prossegue(answers, "AC", [&](TF_SEFAZ& f) {
        aberto = f.isVisible();
        painel = f.Panel_Resultado->isVisible();
        foco = f.ActiveControl();
        manager.SetReply(Ok(Retorno("111", "ok", {Ativo()})));
        cepPeer.SetReply(CepReply(true));
        f.CB_UF->setCurrentText("SP");
        ui::testing::ClickButton(f, "&Prosseguir");
        ui::testing::ClickButton(f, "C&onfirmar");
    });
    answers.Answer(ui::mrYes);
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), 0) << "the second consultation found it";
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(painel);
    EXPECT_EQ(foco, sefaz->CB_UF);
    ASSERT_EQ(manager.Requests().size(), 2);
    EXPECT_TRUE(manager.Requests()[0].target.endsWith("&UF=AC"));
    EXPECT_TRUE(manager.Requests()[1].target.endsWith("&UF=SP"));
}

TEST_F(SefazDialogTest, WithoutAPostcodeTheRegistrationDecides)
{
    for (const char* cSit : {"1", "0"}) {
        SCOPED_TRACE(cSit);
        InfCad semCep = Ativo();
        semCep.cSit = cSit;
        semCep.ender->CEP = "";
        manager.SetReply(Ok(Retorno("111", "ok", {semCep})));
        ScriptedAnswers answers;
        bool painel = false;
        // A different state for each pass, because the first reply is cached and would otherwise
        // be read again in the second.
        Prossegue(answers, std::string(cSit) == "1" ? "SP" : "RJ", [&](TF_SEFAZ& f) {
            painel = f.Panel_Resultado->isVisible();
            ui::testing::ClickButton(f, "C&onfirmar");
        });
        // With no postcode to look up, the result is the registration's own: 0 for active and 1
        // for inactive. The panel is shown in both cases and can be confirmed.
        EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), std::string(cSit) == "1" ? 0 : 1);
        EXPECT_TRUE(painel);
    }
    EXPECT_TRUE(cepPeer.Requests().isEmpty());
}

TEST_F(SefazDialogTest, AComponentFailureGivesNine)
{
    UsaComponente();
    componente.falha = "sem certificado";
    ScriptedAnswers answers;
    // Nothing is left to do after the click: the failure raises the question at once, and the
    // queued No closes the dialog, which then returns the component's 9.
    Prossegue(answers, "SP", [](TF_SEFAZ&) {});
    answers.Answer(ui::mrNo);
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCNPJ), 9);
    EXPECT_EQ(answers.Shown().at(1).text, "Deseja efetuar nova consulta?");
}

} // namespace
