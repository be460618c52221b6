// The Dunmere entry points from zepra-host, the host the module is loaded
// by: each prints the same pages as in process and records its invoices;
// and two workstations (two zepra-host processes on their own connections)
// printing their selections of one company at the same time never give two
// invoices the same number.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "DunmereTeste.h"
#include "tests/support/Estacao.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using quarion::test::EsperamPor;
using quarion::test::Scalar;

// One workstation: zepra-host on its own connection, the set-up and print
// dialogs confirmed, its pages in a file of its own.
class Estacao : public quarion::test::Estacao {
public:
    Estacao(const std::string& nome, const std::vector<int>& notas, const std::string& entrada,
            const QStringList& mais = {}, const quarion::test::OpcoesEstacao& opcoes = {})
        : quarion::test::Estacao(nome, Argumentos(notas, entrada, mais), opcoes)
    {
    }

private:
    static QStringList Argumentos(const std::vector<int>& notas, const std::string& entrada, const QStringList& mais)
    {
        QStringList argumentos = {"--set", "Setup=OK", "--set", "PrintDialog1=OK"};
        argumentos << mais;
        for (int n : notas)
            argumentos << "--key" << QString::number(n);
        argumentos << QString::fromStdString(entrada);
        return argumentos;
    }
};

class DunmereHostTest : public DunmereTest {};

TEST_F(DunmereHostTest, EachEntryPointPrintsFromTheHost)
{
    struct Caso {
        const char* entrada;
        int nota;
        const char* golden;
        const char* erros;
    };
    const Caso casos[] = {
        {"ex_impressao_nota_saida_dunmere", kDunmereJ, "dunmere/dunmere.pessoa_juridica", ""},
        {"ex_impressao_nota_saida_dunmere_fardel", kFardel, "dunmere/fardel.pessoa_juridica", ""},
        {"ex_impressao_nota_saida_dunmere_kelbrin", kKelbrin, "dunmere/kelbrin.pessoa_fisica", ""},
        {"ex_impressao_nota_saida_dunmere_continuo", kContinuo, "dunmere/continuo.duas_folhas", ""},
        {"ex_impressao_nota_saida_tessaly", kTessaly, "dunmere/tessaly.duas_folhas", ""},
        {"ex_impressao_nota_saida_dunmere_vornhem", kVornhem, "dunmere/vornhem.exterior", ""},
        {"ex_ImpressaoNotaSaidaLostara", kDunmereJ, "lostara/pessoa_juridica", ""},
        {"ex_impressao_nota_saida_fennick", kFennickJ, "fennick/fennick.pessoa_juridica", ""},
        {"ex_ImpressaoNotaSaidaFennickNovo", kFennickPropriedade, "fennick/fennick_novo.propriedade", ""},
        {"ex_impressao_nota_saida_tamberly", kTamberlyJ, "tamberly/tamberly.pessoa_juridica", ""},
        {"ex_impressao_nota_saida_colvane", kDunmereJ, "dunmere/colvane.pessoa_juridica", ""},
        {"ex_ImpressaoNotaSaidaDresk", kDunmereJ, "dunmere/dresk.pessoa_juridica", ""},
        {"ex_impressao_nota_saida_heskel", kDunmereJ, "dunmere/heskel.pessoa_juridica", ""},
        {"ex_impressao_nota_saida_bexlon", kDunmereJ, "dunmere/bexlon.pessoa_juridica", ""},
        // Company 4: the Dunmere entry point hands the run to the Fardel layout.
        {"ex_impressao_nota_saida_dunmere", kFardel, "dunmere/fardel.pessoa_juridica",
         "zepra-host: ex_impressao_nota_saida_dunmere ended in a silent abort\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.entrada) + " " + std::to_string(c.nota));
        TearDown();
        SetUp();
        Estacao e("host", {c.nota}, c.entrada);
        ASSERT_TRUE(e.Termina());
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.erros, c.erros);
        EXPECT_TRUE(PaginaConfere(SemHora(e.paginas), std::string(c.golden) + ".txt"));
        EXPECT_EQ(NumeracaoDe(c.nota).situacao, "I");
    }
}

// Waits until n sessions wait for the counter's lock.
bool EsperaNaFila(int n)
{
    return EsperamPor("zepra_mat.nota_saida_sequencia", n);
}

void Executa(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string erro = ok ? "" : PQresultErrorMessage(r);
    PQclear(r);
    ASSERT_TRUE(ok) << sql << ": " << erro;
}

TEST_F(DunmereHostTest, TwoWorkstationsPrintingAtOnceNeverShareANumber)
{
    // Each pair: the entry points of the two workstations and where their forms print the number.
    struct Par {
        const char* a;
        int linhaA, colunaA;
        const char* b;
        int linhaB, colunaB;
    };
    const Par pares[] = {
        {"ex_impressao_nota_saida_dunmere", 4, 98, "ex_impressao_nota_saida_dunmere_continuo", 4, 147},
        {"ex_impressao_nota_saida_colvane", 4, 106, "ex_ImpressaoNotaSaidaDresk", 1, 127},
    };
    const std::vector<int> notasA = {7041, 7042, 7043};
    const std::vector<int> notasB = {7044, 7045, 7046};
    for (const Par& par : pares) {
        SCOPED_TRACE(std::string(par.a) + " and " + par.b);
        TearDown();
        SetUp();
        // A third session holds the counter until both workstations have read
        // their selections and wait for it, so that they contend for every number.
        PGconn* terceira = quarion::test::Connect();
        Executa(terceira, "begin");
        Executa(terceira, "lock table zepra_mat.nota_saida_sequencia in exclusive mode");
        Estacao a("a", notasA, par.a);
        ASSERT_TRUE(EsperaNaFila(1));
        Estacao b("b", notasB, par.b);
        ASSERT_TRUE(EsperaNaFila(2));
        Executa(terceira, "commit");
        ASSERT_TRUE(a.Termina());
        ASSERT_TRUE(b.Termina());
        EXPECT_EQ(a.codigo, 0) << a.erros;
        EXPECT_EQ(b.codigo, 0) << b.erros;
        EXPECT_EQ(a.erros, "");
        EXPECT_EQ(b.erros, "");

        std::set<std::string> numeros;
        for (const std::vector<int>* notas : {&notasA, &notasB})
            for (int nota : *notas) {
                SCOPED_TRACE(nota);
                const Numeracao n = NumeracaoDe(nota);
                EXPECT_EQ(n.situacao, "I");
                EXPECT_TRUE(numeros.insert(n.notaSaida).second) << n.notaSaida << " taken twice";
                EXPECT_EQ(n.titulos, n.notaSaida + "-1") << "the titles carry their own invoice's number";
            }
        EXPECT_EQ(numeros, (std::set<std::string>{"1000", "1001", "1002", "1003", "1004", "1005"}));
        EXPECT_EQ(Contador(2), "1005");

        // Each workstation printed the numbers it stored, in its invoices' order.
        ASSERT_EQ(Paginas(a.paginas), 3);
        ASSERT_EQ(Paginas(b.paginas), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(std::stoi(Linha(a.paginas, i + 1, par.linhaA).substr(std::size_t(par.colunaA - 1), 6)),
                      std::stoi(NumeracaoDe(notasA[i]).notaSaida));
            EXPECT_EQ(std::stoi(Linha(b.paginas, i + 1, par.linhaB).substr(std::size_t(par.colunaB - 1), 6)),
                      std::stoi(NumeracaoDe(notasB[i]).notaSaida));
        }
    }
}

// Two workstations released at the same instant, before either has written
// its session rows or its selection, each with five invoices of its own:
// each prints exactly its own, and the ten numbers are the counter's next
// ten, each once.
TEST_F(DunmereHostTest, TwoWorkstationsReleasedTogetherPrintEachItsOwnSelection)
{
    const std::vector<int> notasA = {7041, 7042, 7043, 7044, 7045};
    const std::vector<int> notasB = {7046, 7047, 7048, 7049, 7050};
    std::set<std::string> esperados;
    for (int n = 1000; n <= 1009; ++n)
        esperados.insert(std::to_string(n));
    for (int rodada = 1; rodada <= 20; ++rodada) {
        SCOPED_TRACE("round " + std::to_string(rodada));
        TearDown();
        SetUp();
        // The barrier: both hosts wait to write their first session row.
        PGconn* barreira = quarion::test::Connect();
        Executa(barreira, "begin");
        Executa(barreira, "lock table zepra.zepra_session_conexao in share mode");
        Estacao a("a", notasA, "ex_impressao_nota_saida_dunmere");
        Estacao b("b", notasB, "ex_impressao_nota_saida_dunmere_continuo");
        ASSERT_TRUE(EsperamPor("zepra.zepra_session_conexao", 2));
        Executa(barreira, "commit");
        ASSERT_TRUE(a.Termina());
        ASSERT_TRUE(b.Termina());
        ASSERT_EQ(a.codigo, 0) << a.erros;
        ASSERT_EQ(b.codigo, 0) << b.erros;

        std::set<std::string> numeros;
        for (const auto& [notas, estacao, coluna] : {std::tuple{&notasA, &a, 97}, std::tuple{&notasB, &b, 146}}) {
            ASSERT_EQ(Paginas(estacao->paginas), 5) << "each workstation prints its own five";
            for (std::size_t i = 0; i < notas->size(); ++i) {
                SCOPED_TRACE((*notas)[i]);
                const Numeracao n = NumeracaoDe((*notas)[i]);
                EXPECT_EQ(n.situacao, "I");
                EXPECT_TRUE(numeros.insert(n.notaSaida).second) << n.notaSaida << " taken twice";
                EXPECT_EQ(std::stoi(Linha(estacao->paginas, int(i) + 1, 4).substr(coluna, 6)), std::stoi(n.notaSaida))
                    << "the page carries its own invoice's number";
            }
        }
        EXPECT_EQ(numeros, esperados) << "unique and without gaps";
        EXPECT_EQ(Contador(2), "1009");
    }
}

// An output that cannot be reached: the host's run fails, says so, is not
// "done", and the invoice is left as it was, its number free.
TEST_F(DunmereHostTest, AnOutputThatFailsLeavesTheInvoiceAsItWas)
{
    struct Caso {
        const char* entrada;
        int nota;
        const char* saida;
    };
    const Caso casos[] = {
        {"ex_impressao_nota_saida_dunmere", kNumeracao1, "port:/nonexistent/quarion/lp0"},
        {"ex_impressao_nota_saida_dunmere", kNumeracao1, "port:/dev/full"},
        {"ex_impressao_nota_saida_harvel", kUmaFolha, "port:/nonexistent/quarion/lp0"},
        {"ex_impressao_nota_saida_harvel", kUmaFolha, "port:/dev/full"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.entrada) + " " + c.saida);
        TearDown();
        SetUp();
        Estacao e("falha", {c.nota}, c.entrada, {"--output", c.saida, "--auto-close", "100"});
        ASSERT_TRUE(e.Termina());
        EXPECT_NE(e.codigo, 0);
        EXPECT_EQ(e.saida.find("done"), std::string::npos) << e.saida;
        EXPECT_NE(e.erros.find(c.entrada), std::string::npos) << e.erros;
        EXPECT_EQ(RegistroDe(c.nota).situacao, "");
        EXPECT_FALSE(RegistroDe(c.nota).dataImpressao);
        EXPECT_EQ(Contador(2), "999");
    }
}

// --output diverts every job, whatever port or spooler the layout chose:
// the Harvel layout's billing-type port and the Tessaly spooler both go to
// the file named.
TEST_F(DunmereHostTest, ThePortOutputTakesEveryJob)
{
    const std::filesystem::path porta =
        std::filesystem::temp_directory_path() / ("quarion_porta_" + std::to_string(::getpid()) + ".prn");
    for (const auto& [entrada, nota] : {std::pair{"ex_impressao_nota_saida_harvel", int(kUmaFolha)},
                                        std::pair{"ex_impressao_nota_saida_tessaly", int(kNumeracao1)}}) {
        SCOPED_TRACE(entrada);
        TearDown();
        SetUp();
        std::filesystem::remove(porta);
        Estacao e("porta", {nota}, entrada, {"--output", QString::fromStdString("port:" + porta.string())});
        ASSERT_TRUE(e.Termina());
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_NE(e.saida.find(std::string(entrada) + " done"), std::string::npos) << e.saida;
        EXPECT_GT(std::filesystem::file_size(porta), 0u);
        EXPECT_EQ(RegistroDe(nota).situacao, "I");
    }
    std::filesystem::remove(porta);
}

} // namespace
} // namespace saidatest
