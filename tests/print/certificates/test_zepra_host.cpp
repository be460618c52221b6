// zepra-host prints certificates and guides through the built module: its
// forms built from the command line give the same pages as the layouts
// printed here on the same invoice, to each output.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Layouts.h"
#include "print/component/Connector.h"
#include "tests/support/TestDatabase.h"

namespace certtest {
namespace {

// Runs the host program as a child process and compares what it writes with the pages the same
// layouts print inside the test. Host returns the exit code and both output streams; the inherited
// Imprime, or EscP for printer bytes, gives the expected text. The two sides match only when the
// form values, invoice and clock agree, so Valores, the --key and SetUp have to stay in step with
// the form used here. Keys 101, 102 and 104 are compared with kCurta, kLonga and kNaoComestivel.
struct Execucao {
    int codigo;
    std::string saida, erros;
};

// Waits up to 120000 ms for the process, then gathers its results. A crash gives -1, which cannot
// be mistaken for the codes 0, 1 and 2 that the tests expect.
Execucao Host(QStringList args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets Qt create forms and windows on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    // The connection string is the test database's own, so the host reads the same invoices as the
    // layouts printed here.
    QStringList todos = {"--module", QUARION_MODULE, "--conninfo", QString::fromStdString(quarion::test::ConnInfo())};
    todos << args;
    p.start(ZEPRA_HOST, todos);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

// The values of CertificadoTest::PreencheForm, as the host takes them.
QStringList Valores()
{
    // The list reaches the process without a shell, so the blanks and commas of Memo1 stay inside
    // one argument.
    return {"--set", "edSerie=2", "--set", "edGrau1=-18", "--set", "edGrau2=GRAUS", "--set", "edVias=3",
            "--set", "AdrockDateTimeEdit3=14:30", "--set", "edNumeroLacre=L-0042",
            "--set", "edMeioTransporte=caminhão baú", "--set", "edPlaca=abc1d23",
            "--set", "Memo1=Carga inspecionada, lacrada e mantida a -18 graus.", "--set", "EdtSif=4172"};
}

std::string Arquivo(const QString& caminho)
{
    // Binary mode keeps the control bytes of printer data as they were written. A file that cannot
    // be opened gives an empty string, not an error.
    std::ifstream in(caminho.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The pages alone on standard output; the host's end line on standard error.
std::string PaginasDaSaida(const Execucao& r, const std::string& entrada)
{
    const std::string fim = "zepra-host: " + entrada + " done\n";
    // The prefix makes the caller's equality check fail even when the pages are right, and puts
    // the reason in the failure text.
    if (r.erros.find(fim) == std::string::npos) return "(no end line) " + r.saida;
    return r.saida;
}

class ZepraHostCertificado : public CertificadoTest {
protected:
    void SetUp() override
    {
        CertificadoTest::SetUp();
        // The host prints today's date: so do the layouts here.
        rtl::SetClockForTesting(std::nullopt);
    }
    void TearDown() override
    {
        // The fixed clock is back before the base TearDown runs; 9.0 / 24 is 0.375 of a day, nine
        // in the morning of kHoje.
        rtl::SetClockForTesting(kHoje + 9.0 / 24);
        CertificadoTest::TearDown();
    }

    // Gives the bytes a port output should hold. The grid is redirected before Abrir and the
    // memory is read after Fechar, so the result covers the whole job.
    std::string EscP(Rotina rotina, int nota)
    {
        Prepara(nota);
        auto memoria = std::make_shared<printgrid::MemoryConnector>();
        form->PrintGrid1.DesviaSaida(printgrid::TFormatoSaida::EscP, memoria);
        EXPECT_TRUE(form->PrintGrid1.Abrir());
        rotina(F_Rel_Nota_Avulsa_Certificado_Inspecao);
        form->PrintGrid1.Fechar();
        return memoria->Bytes();
    }
};

TEST_F(ZepraHostCertificado, EveryLayoutDumpsTheSamePagesToStandardOutput)
{
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.nome);
        const std::string entrada = std::string("ex_") + l.nome;
        const Execucao r = Host(QStringList{"--key", "102"} << Valores() << QString::fromStdString(entrada));
        ASSERT_EQ(r.codigo, 0) << r.erros;
        EXPECT_EQ(PaginasDaSaida(r, entrada), Imprime(l.rotina, kLonga));
    }
}

TEST_F(ZepraHostCertificado, DumpsToAFileAndSendsPrinterBytesToAPort)
{
    QTemporaryDir dir;
    const QString dump = dir.filePath("certificado.txt");
    // An ordinary file in the temporary folder takes the place of the printer port, so the bytes
    // sent can be read back.
    const QString porta = dir.filePath("lp0");
    const char* entrada = "ex_impressao_guia_transito_ravensk";

    Execucao r = Host(QStringList{"--key", "101", "--output", "dump:" + dump} << Valores() << entrada);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(Arquivo(dump), Imprime(impressao_guia_transito_ravensk, kCurta));

    r = Host(QStringList{"--key", "101", "--output", "port:" + porta} << Valores() << entrada);
    ASSERT_EQ(r.codigo, 0) << r.erros;
    EXPECT_EQ(Arquivo(porta), EscP(impressao_guia_transito_ravensk, kCurta));
}

TEST_F(ZepraHostCertificado, EachKeyIsAJobOfItsOwn)
{
    const Execucao r = Host(QStringList{"--key", "101", "--key", "104"} << Valores()
                                                                       << "ex_impressao_certificado_sanitario_tolvec");
    ASSERT_EQ(r.codigo, 0) << r.erros;
    // The expected text is two complete dumps joined in the order of the keys, not one dump with
    // pages of both invoices.
    EXPECT_EQ(PaginasDaSaida(r, "ex_impressao_certificado_sanitario_tolvec"),
              Imprime(impressao_certificado_sanitario_tolvec, kCurta)
                  + Imprime(impressao_certificado_sanitario_tolvec, kNaoComestivel));
    EXPECT_EQ(quarion::test::Scalar("select count(*) from zepra.clausula_in"), "0")
        << "the host's selection is its connection's own";
}

TEST_F(ZepraHostCertificado, TheGuideVariantAndColumnShiftComeFromTheCommandLine)
{
    const Execucao r = Host(QStringList{"--key", "102", "--set", "TipoLayoutGuia=1"} << Valores()
                                                                                     << "ex_impressao_guia_transito_avulso_stalvin");
    ASSERT_EQ(r.codigo, 0) << r.erros;
    form->TipoLayoutGuia = 1;
    EXPECT_EQ(PaginasDaSaida(r, "ex_impressao_guia_transito_avulso_stalvin"),
              Imprime(impressao_guia_transito_avulso_stalvin, kLonga));

    const Execucao d = Host(QStringList{"--key", "101", "--set", "DeslocamentoColuna=4"} << Valores()
                                                                                        << "ex_impressao_guia_transito_ravensk");
    ASSERT_EQ(d.codigo, 0) << d.erros;
    // The second host run is a new process without TipoLayoutGuia on its command line, so the
    // form, which still holds 1 from the first half, has to go back to 0.
    form->TipoLayoutGuia = 0;
    form->DeslocamentoColuna = 4;
    EXPECT_EQ(PaginasDaSaida(d, "ex_impressao_guia_transito_ravensk"), Imprime(impressao_guia_transito_ravensk, kCurta));
}

TEST_F(ZepraHostCertificado, AnInvoiceWithoutProductsPrintsNothing)
{
    const Execucao r = Host(QStringList{"--key", "103", "--auto-close", "300"} << Valores()
                                                                               << "ex_impressao_certificado_sanitario_tolvec");
    // An aborted print ends with 1, apart from the 2 that MistakesAreOneClearLine expects for
    // unusable arguments.
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.saida.find("PrintGrid page dump"), std::string::npos) << r.saida;
    EXPECT_NE(r.erros.find("Operation aborted"), std::string::npos) << r.erros;
}

TEST_F(ZepraHostCertificado, ThePreviewShowsAndCloses)
{
    const Execucao r = Host(QStringList{"--key", "101", "--output", "preview", "--auto-close", "300"}
                            << Valores() << "ex_impressao_guia_transito_corbyn");
    EXPECT_EQ(r.codigo, 0) << r.erros;
    // With a preview the end line is looked for on standard output; in PaginasDaSaida that stream
    // holds the pages and the line is on standard error.
    EXPECT_NE(r.saida.find("ex_impressao_guia_transito_corbyn done"), std::string::npos);
}

TEST_F(ZepraHostCertificado, MistakesAreOneClearLine)
{
    struct Caso {
        const char* nome;
        QStringList args;
        std::string mensagem;
    };
    const char* e = "ex_impressao_certificado_sanitario_bexlon";
    // Each case spoils one thing and leaves out Valores, so the message can only come from that
    // mistake.
    const std::vector<Caso> casos = {
        {"no key", {e}, "needs the key of the invoice"},
        {"unknown value", {"--key", "101", "--set", "edCor=azul", e}, "the certificate form has no value edCor"},
        {"bad time", {"--key", "101", "--set", "AdrockDateTimeEdit3=25h", e}, "needs a time as HH:MM"},
        {"bad number", {"--key", "101", "--set", "edVias=três", e}, "needs a whole number"},
        {"unknown output", {"--key", "101", "--output", "fax", e}, "unknown output fax"},
        {"not a stand-alone invoice", {"--key", "999", e}, "invoice 999 is no printed stand-alone invoice"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Execucao r = Host(c.args);
        EXPECT_EQ(r.codigo, 2);
        // The message is searched for as a part of standard error, so text around it does not
        // matter.
        EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << r.erros;
        EXPECT_EQ(r.saida.find("PrintGrid page dump"), std::string::npos);
    }
}

} // namespace
} // namespace certtest
