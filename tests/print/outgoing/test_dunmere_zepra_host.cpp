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

// The journal's rows: number and state, in number order.
std::string Diario()
{
    return Scalar("select coalesce(string_agg(numero::bigint || situacao, ',' order by numero), '')"
                  "  from zepra_mat.diario_numeracao");
}

// The number a page carries at the form's place (line and 1-based column).
int NumeroNaPagina(const std::string& paginas, int pagina, int linha, int coluna)
{
    return std::stoi(Linha(paginas, pagina, linha).substr(std::size_t(coluna - 1), 6));
}

// Two workstations released at one instant on the SAME selection: the end is
// as if one had run after the other. Each invoice takes one number, the
// numbers are the counter's next ones without a gap, and what each
// workstation printed is what was recorded (the later one reprints).
TEST_F(DunmereHostTest, TwoWorkstationsOnTheSameSelectionEndAsIfOneRanAfterTheOther)
{
    struct Estrada {
        const char* entrada;
        int linha, coluna;   // where the form prints the number
    };
    const Estrada estradas[] = {
        {"ex_impressao_nota_saida_dunmere", 4, 98},
        {"ex_impressao_nota_saida_colvane", 4, 106},
    };
    const std::vector<int> notas = {7041, 7042, 7043};
    for (const Estrada& e : estradas) {
        for (int rodada = 1; rodada <= 20; ++rodada) {
            SCOPED_TRACE(std::string(e.entrada) + " round " + std::to_string(rodada));
            TearDown();
            SetUp();
            quarion::test::Barreira barreira;
            Estacao a("a", notas, e.entrada);
            Estacao b("b", notas, e.entrada);
            ASSERT_TRUE(barreira.Libera(2));
            ASSERT_TRUE(a.Termina());
            ASSERT_TRUE(b.Termina());
            ASSERT_EQ(a.codigo, 0) << a.erros;
            ASSERT_EQ(b.codigo, 0) << b.erros;
            std::set<int> numeros;
            for (std::size_t i = 0; i < notas.size(); ++i) {
                const Numeracao n = NumeracaoDe(notas[i]);
                EXPECT_EQ(n.situacao, "I");
                numeros.insert(std::stoi(n.notaSaida));
                EXPECT_EQ(n.titulos, n.notaSaida + "-1");
                for (const Estacao* estacao : {&a, &b}) {
                    ASSERT_EQ(Paginas(estacao->paginas), 3);
                    EXPECT_EQ(NumeroNaPagina(estacao->paginas, int(i) + 1, e.linha, e.coluna), std::stoi(n.notaSaida))
                        << "paper and record agree";
                }
            }
            EXPECT_EQ(numeros, (std::set<int>{1000, 1001, 1002})) << "one number each, without a gap";
            EXPECT_EQ(Contador(2), "1002");
            EXPECT_EQ(Diario(), "1000R,1001R,1002R");
        }
    }
}

// A workstation that dies once its pages are out and before its record
// commits (kill -9 at that point): the number it printed is never given
// again, and the next run names the invoice and number left unrecorded.
TEST_F(DunmereHostTest, ARunThatDiesAfterItsOutputLeavesItsNumberTakenAndNamed)
{
    Estacao morre("morre", {7041}, "ex_impressao_nota_saida_dunmere", {},
                  {.ambiente = {"QUARION_TESTE_MORRE_ANTES_DO_REGISTRO=1"}});
    ASSERT_TRUE(morre.Termina());
    EXPECT_EQ(morre.codigo, -1) << "killed";
    ASSERT_EQ(Paginas(morre.paginas), 1);
    EXPECT_EQ(NumeroNaPagina(morre.paginas, 1, 4, 98), 1000) << "on paper";
    EXPECT_EQ(RegistroDe(7041).situacao, "");
    EXPECT_EQ(Contador(2), "999");
    EXPECT_EQ(Diario(), "1000A");

    Estacao proxima("proxima", {7041, 7042}, "ex_impressao_nota_saida_dunmere");
    ASSERT_TRUE(proxima.Termina());
    EXPECT_EQ(proxima.codigo, 0) << proxima.erros;
    EXPECT_NE(proxima.erros.find("A nota 7041 (número 1000) pode ter sido impressa sem registro."), std::string::npos)
        << proxima.erros;
    EXPECT_EQ(NumeracaoDe(7041).notaSaida, "1001");
    EXPECT_EQ(NumeracaoDe(7042).notaSaida, "1002");
    EXPECT_EQ(Diario(), "1000V,1001R,1002R");

    // Named once.
    Estacao outra("outra", {7043}, "ex_impressao_nota_saida_dunmere");
    ASSERT_TRUE(outra.Termina());
    EXPECT_EQ(outra.erros.find("pode ter sido impressa"), std::string::npos) << outra.erros;
    EXPECT_EQ(NumeracaoDe(7043).notaSaida, "1003");
}

// A port that fills up in the middle of the second invoice's job: the first
// is printed and recorded, the second is not recorded and its number, which
// may be on a torn form, is a gap never given again.
TEST_F(DunmereHostTest, APortThatFillsUpInTheSecondJobLeavesItsNumberAGap)
{
    const std::filesystem::path porta =
        std::filesystem::temp_directory_path() / ("quarion_porta_cheia_" + std::to_string(::getpid()) + ".prn");
    std::filesystem::remove(porta);
    const QString saida = QString::fromStdString("port:" + porta.string());
    long long primeiro = 0;
    {
        Estacao medida("medida", {7041}, "ex_impressao_nota_saida_dunmere", {"--output", saida});
        ASSERT_TRUE(medida.Termina());
        ASSERT_EQ(medida.codigo, 0) << medida.erros;
        primeiro = (long long)std::filesystem::file_size(porta);
    }
    TearDown();
    SetUp();
    std::filesystem::remove(porta);
    Estacao cheia("cheia", {7041, 7042}, "ex_impressao_nota_saida_dunmere", {"--output", saida, "--auto-close", "100"},
                  {.limiteArquivo = primeiro + 64});
    ASSERT_TRUE(cheia.Termina());
    EXPECT_NE(cheia.codigo, 0);
    EXPECT_EQ(cheia.saida.find("done"), std::string::npos) << cheia.saida;
    EXPECT_EQ(NumeracaoDe(7041).notaSaida, "1000");
    EXPECT_EQ(RegistroDe(7042).situacao, "");
    EXPECT_EQ(Diario(), "1000R,1001F");

    Estacao depois("depois", {7042}, "ex_impressao_nota_saida_dunmere");
    ASSERT_TRUE(depois.Termina());
    EXPECT_EQ(depois.codigo, 0) << depois.erros;
    EXPECT_EQ(depois.erros.find("pode ter sido impressa"), std::string::npos) << "the failed run has said so";
    EXPECT_EQ(NumeracaoDe(7042).notaSaida, "1002");
    std::filesystem::remove(porta);
}

// A counter another workstation holds past the run's limit: the run is told
// so, prints and records nothing, and ends "stopped". The limit is 10
// seconds; the session's own shorter one (here 300 ms) keeps the test short.
TEST_F(DunmereHostTest, ACounterHeldElsewhereStopsTheRunWithAMessage)
{
    PGconn* outra = quarion::test::Connect();
    quarion::test::Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode");
    Estacao e("espera", {7041}, "ex_impressao_nota_saida_dunmere", {}, {.ambiente = {"PGOPTIONS=-c lock_timeout=300"}});
    ASSERT_TRUE(e.Termina());
    quarion::test::Exec(outra, "rollback");
    EXPECT_EQ(e.codigo, 3) << e.erros;
    EXPECT_NE(e.erros.find("O contador de notas da empresa 2 está em uso em outra estação. Tente novamente."),
              std::string::npos)
        << e.erros;
    EXPECT_NE(e.saida.find("ex_impressao_nota_saida_dunmere stopped"), std::string::npos) << e.saida;
    EXPECT_EQ(Paginas(e.paginas), 0);
    EXPECT_EQ(RegistroDe(7041).situacao, "");
    EXPECT_EQ(Diario(), "");
}

// Exit statuses: a print is 0 and "done"; a run the module refuses before
// printing (a host number the forms cannot print, one another invoice of
// the company and series was recorded with) is 3 and "stopped", with
// nothing printed or recorded.
TEST_F(DunmereHostTest, TheHostTellsARefusalFromAPrint)
{
    struct Caso {
        const char* nome;
        QStringList mais;
        int codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"a print", {}, 0, nullptr},
        {"an invalid host number", {"--set", "NumeroInicialInformado=1", "--set", "NumeroNotaImpressa=1000000"}, 3,
         "Número de nota inválido: 1000000."},
        {"a used host number", {"--set", "NumeroInicialInformado=1", "--set", "NumeroNotaImpressa=777"}, 3,
         "O número de nota 777 já foi usado pela nota 7034 da empresa 2, série 1. Informe outro número."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Estacao e("estado", {7041}, "ex_impressao_nota_saida_dunmere", c.mais);
        ASSERT_TRUE(e.Termina());
        EXPECT_EQ(e.codigo, c.codigo) << e.erros;
        EXPECT_NE(e.saida.find(std::string("ex_impressao_nota_saida_dunmere ") + (c.codigo ? "stopped" : "done")),
                  std::string::npos)
            << e.saida;
        if (c.mensagem) {
            EXPECT_NE(e.erros.find(c.mensagem), std::string::npos) << e.erros;
            EXPECT_EQ(Paginas(e.paginas), 0);
            EXPECT_EQ(RegistroDe(7041).situacao, "");
        } else {
            EXPECT_EQ(Paginas(e.paginas), 1);
            EXPECT_EQ(RegistroDe(7041).situacao, "I");
        }
    }
}

// An output that cannot be reached: the host's run fails, says so, is not
// "done", and the invoice is left as it was; a number it took stays taken.
TEST_F(DunmereHostTest, AnOutputThatFailsLeavesTheInvoiceAsItWas)
{
    struct Caso {
        const char* entrada;
        int nota;
        const char* saida;
        const char* diario;   // the number taken stays a gap; a layout that takes none leaves none
    };
    const Caso casos[] = {
        {"ex_impressao_nota_saida_dunmere", kNumeracao1, "port:/nonexistent/quarion/lp0", "1000F"},
        {"ex_impressao_nota_saida_dunmere", kNumeracao1, "port:/dev/full", "1000F"},
        {"ex_impressao_nota_saida_harvel", kUmaFolha, "port:/nonexistent/quarion/lp0", ""},
        {"ex_impressao_nota_saida_harvel", kUmaFolha, "port:/dev/full", ""},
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
        EXPECT_EQ(Diario(), c.diario);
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
