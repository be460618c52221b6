// The slip and bill entry points from zepra-host: the slips on a titles
// dataset of the --key titles with numero_primeiro_boleto from --set, the
// bills on the invoice list form; the output is the same page dump or the
// same bytes the layouts give in process.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CobrancaTeste.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace cobrancatest {
namespace {

// Runs zepra-host as a separate process and holds its results against the golden files used in
// process. Roda adds the connection, module, company and output arguments to those of the test,
// waits for the end and returns the exit code, the error text and the contents of the output file.
// The marks are written to the database by that other process and outlast it, so the tests reset
// the titles before each run that depends on them and read them back with SQL.
struct Execucao {
    int codigo;
    std::string erros, saida;
};

Execucao Roda(const QStringList& argumentos)
{
    // The process id in the name keeps test programs running side by side from sharing the file.
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / ("quarion_cobranca_" + std::to_string(::getpid()) + ".txt");
    // A file left from an earlier run would otherwise pass for the output of one that wrote
    // nothing.
    std::filesystem::remove(arquivo);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets Qt start on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QStringList todos = {"--conninfo", QString::fromStdString(quarion::test::ConnInfo()), "--module", QUARION_MODULE,
                         "--company", "34", "--output", QString::fromStdString("dump:" + arquivo.string())};
    todos << argumentos;
    p.start(ZEPRA_HOST, todos);
    p.waitForFinished(120000);
    // A crash becomes -1, which no test expects, so it cannot be mistaken for an ordinary exit
    // code.
    Execucao e{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError().toStdString(), ""};
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    // If the host created no file, nothing is read and saida stays empty. The cancelled run relies
    // on this.
    s << in.rdbuf();
    e.saida = s.str();
    std::filesystem::remove(arquivo);
    return e;
}

using ZepraHostCobrancaTest = CobrancaTest;

// Folds three titles into one comparable text, in key order: "1500I 1501I 1502I" once printed, "--
// -- --" when untouched. The coalesce calls matter, since a NULL would blank the joined value and
// string_agg would then skip that title without a trace.
const char* kMarcas = "select string_agg(coalesce(numero_titulo_banco::text, '-') || coalesce(situacao, '-'), ' '"
                      " order by sequencial_titulo_receber) from zepra_fin.titulo_receber"
                      " where sequencial_titulo_receber between 34001 and 34003";

TEST_F(ZepraHostCobrancaTest, PrintsEachSlip)
{
    for (const char* banco : {"banco_do_brasil", "bradesco", "credinosp", "real"}) {
        SCOPED_TRACE(banco);
        // The previous bank's run has left its numbers and marks here; cleared, the check below
        // sees only this bank's.
        quarion::test::Exec("update zepra_fin.titulo_receber set numero_titulo_banco = null, situacao = null"
                            " where sequencial_titulo_receber between 34001 and 34003");
        const Execucao e = Roda({"--key", "34001", "--key", "34002", "--key", "34003", "--set",
                                 "numero_primeiro_boleto=1500", "--set", "Setup=OK",
                                 QString("ex_imprime_boletos_nota_saida_") + banco});
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_TRUE(PaginaConfere(e.saida, std::string("boleto_") + banco));
        // Numbers run on from numero_primeiro_boleto, one per title: 1500, 1501, 1502.
        EXPECT_EQ(Scalar(kMarcas), "1500I 1501I 1502I");
    }
    quarion::test::Exec("update zepra_fin.titulo_receber set numero_titulo_banco = null, situacao = null"
                        " where sequencial_titulo_receber between 34001 and 34003");
    // Bexlon's slip has an entry point outside the common name pattern, hence its own run; only
    // its page is compared.
    const Execucao e = Roda({"--key", "34001", "--key", "34002", "--key", "34003", "--set", "numero_primeiro_boleto=1500",
                             "--set", "Setup=OK", "ex_impressao_boleto_bexlon"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(PaginaConfere(e.saida, "boleto_bexlon"));
}

TEST_F(ZepraHostCobrancaTest, ACancelledSlipRunWritesNothing)
{
    const Execucao e = Roda({"--key", "34001", "--set", "numero_primeiro_boleto=1500", "--set", "Setup=CANCEL",
                             "ex_imprime_boletos_nota_saida_bradesco"});
    // A cancel has its own exit code, and the exact error text confirms that the run ended there
    // and not through some other failure.
    EXPECT_EQ(e.codigo, 3) << "stopped: nothing printed";
    EXPECT_EQ(e.erros, "zepra-host: ex_imprime_boletos_nota_saida_bradesco ended in a silent abort\n");
    EXPECT_EQ(e.saida, "");
    // Cancelling must use up no slip number and leave the situation NULL.
    EXPECT_EQ(Scalar(kMarcas), "-- -- --");
}

TEST_F(ZepraHostCobrancaTest, PrintsEachBill)
{
    struct Caso {
        const char* golden;
        QStringList argumentos;
        bool bytes;
    };
    // Here CondicoesEspeciais takes the finished sentence, where the dialog takes only "2%"; both
    // must lead to the same Fennick page.
    const Caso casos[] = {
        {"duplicata_pimaro.txt", {"--key", "34011", "ex_impressao_duplicata_pimaro"}, true},
        {"duplicata_bexlon.txt", {"--key", "34011", "ex_impressao_duplicata_bexlon"}, true},
        {"duplicata_galdrin.txt", {"--key", "34011", "--key", "34012", "ex_impressao_duplicata_galdrin"}, true},
        {"duplicata_fennick",
         {"--key", "34011", "--key", "34013", "--key", "34014", "--set", "Setup=OK", "--set",
          "CondicoesEspeciais=APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES", "ex_impressao_duplicata_fennick"},
         false},
        {"duplicata_pelwick", {"--key", "34014", "--set", "Setup=OK", "ex_impressao_duplicata_pelwick"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // Puts back the marks the previous layout changed, so each case starts alike: title 34012
        // at 'I', the others at 'G'.
        quarion::test::Exec("update zepra_fin.titulo_receber set situacao_duplicata = case when"
                            " sequencial_titulo_receber = 34012 then 'I' else 'G' end"
                            " where sequencial_titulo_receber between 34011 and 34016");
        const Execucao e = Roda(c.argumentos);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        if (c.bytes)
            EXPECT_TRUE(golden::BytesMatch(e.saida, "print/outgoing/" + std::string(c.golden)));
        else
            EXPECT_TRUE(PaginaConfere(e.saida, c.golden));
    }
    // Tells something about Pelwick only because it is the last case: the reset just before it set
    // this title to 'G', and no other layout has run since.
    EXPECT_EQ(Scalar("select situacao_duplicata from zepra_fin.titulo_receber where sequencial_titulo_receber = 34015"),
              "G");   // Pelwick marks nothing
}

} // namespace
} // namespace cobrancatest
