// The return entry points from zepra-host, the host the module is loaded
// by: the same page as in process with its record, the print dialog
// refused, the company hand-over's silent abort, and the form values it
// refuses.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "DevolucaoTeste.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Estacao.h"
#include "tests/support/TestDatabase.h"

namespace devolucaotest {
namespace {

struct Execucao {
    int codigo = -1;
    std::string paginas;
    std::string erros;
};

Execucao Executa(const QStringList& argumentos)
{
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / ("quarion_devolucao_" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(arquivo);
    QProcess processo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    processo.setProcessEnvironment(env);
    processo.start(ZEPRA_HOST, QStringList{"--conninfo", QString::fromStdString(quarion::test::ConnInfo()), "--module",
                                           QUARION_MODULE, "--output",
                                           QString::fromStdString("dump:" + arquivo.string())}
                                   + argumentos);
    EXPECT_TRUE(processo.waitForFinished(60000));
    Execucao e;
    e.codigo = processo.exitCode();
    e.erros = processo.readAllStandardError().toStdString();
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    e.paginas = s.str();
    std::filesystem::remove(arquivo);
    return e;
}

TEST_F(DevolucaoTest, TheHostPrintsAReturnAndItIsRecorded)
{
    const Execucao e = Executa({"--key", "1001", "--set", "PrintDialog1=OK", "ex_impressao_nota_devolucao_harvel"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(PaginaConfere(e.paginas, "harvel/uma_folha.txt"));
    EXPECT_EQ(Registro(kUmaFolha), "I/5101");
    EXPECT_EQ(Contador(1), "5101");
}

TEST_F(DevolucaoTest, TheHostsCancelsAndHandOvers)
{
    // A refused print dialog ends quietly: no job, no record, no abort.
    Execucao e = Executa({"--key", "1001", "--set", "PrintDialog1=CANCEL", "ex_impressao_nota_devolucao_tamberly"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.paginas, "");
    EXPECT_EQ(e.erros.find("silent abort"), std::string::npos) << e.erros;
    EXPECT_EQ(Registro(kUmaFolha), "/");

    // The set-up dialog is not these layouts' start: refusing it changes nothing.
    e = Executa({"--key", "1001", "--set", "PrintDialog1=OK", "--set", "Setup=CANCEL",
                 "ex_impressao_nota_devolucao_quintaro"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(Paginas(e.paginas), 1);

    // Standing on company 6's return, Harvel hands both over and ends in a silent abort.
    e = Executa({"--key", "1001", "--key", "1600", "--set", "Q_Devolucao=1600", "--set", "PrintDialog1=OK",
                 "ex_impressao_nota_devolucao_harvel"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_NE(e.erros.find("ex_impressao_nota_devolucao_harvel ended in a silent abort"), std::string::npos) << e.erros;
    EXPECT_EQ(Paginas(e.paginas), 2);
    EXPECT_EQ(Registro(kEmpresa6), "I/6600");
}

// The Dunmere family starts with the set-up dialog: answered, the page and
// its record; refused, a silent abort with nothing printed.
TEST_F(DevolucaoTest, TheHostPrintsTheDunmereFamily)
{
    Execucao e = Executa({"--key", "1030", "--set", "Setup=OK", "ex_impressao_nota_devolucao_dunmere_tessaly"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(PaginaConfere(e.paginas, "dunmere/tessaly_trinta.txt"));
    EXPECT_EQ(Registro(kTrinta), "I/5030");

    // Nothing printed: the run is "stopped", not "done".
    e = Executa({"--key", "1001", "--set", "Setup=CANCEL", "ex_impressao_nota_devolucao_dunmere"});
    EXPECT_EQ(e.codigo, 3) << e.erros;
    EXPECT_NE(e.erros.find("ex_impressao_nota_devolucao_dunmere ended in a silent abort"), std::string::npos) << e.erros;
    EXPECT_EQ(e.paginas, "");
    EXPECT_EQ(Registro(kUmaFolha), "/");

    // The continuous-form entry chooses Fardel for company 4 and returns normally.
    e = Executa({"--key", "3401", "--set", "Setup=OK", "ex_impressao_nota_devolucao_dunmere_continuo"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.erros.find("silent abort"), std::string::npos) << e.erros;
    EXPECT_TRUE(PaginaConfere(e.paginas, "dunmere/fardel.txt"));
    EXPECT_EQ(Registro(kFardel), "I/3401");
}

// The forms numbered at print time, each from its export.
TEST_F(DevolucaoTest, TheHostPrintsTheNumberedForms)
{
    struct Caso {
        QStringList argumentos;
        const char* golden;
        std::string registro;
    };
    const Caso casos[] = {
        {{"--key", "1001", "--set", "PrintDialog1=OK", "ex_impressao_nota_devolucao_kestrune"}, "kestrune/uma_folha.txt",
         "I/5101"},
        {{"--key", "1001", "--set", "PrintDialog1=OK", "ex_impressao_nota_devolucao_bexlon"}, "bexlon/uma_folha.txt",
         "I/5101"},
        // No dialog of any kind; the number drawn.
        {{"--key", "1001", "ex_impressao_nota_devolucao_fennick"}, "fennick/uma_folha.txt", "I/5000"},
        {{"--key", "1001", "ex_ImpressaoNotaDevolucaoFennickNovo"}, "fennick_novo/uma_folha.txt", "I/5000"},
        // The entry invoice's number, the return only marked.
        {{"--key", "1001", "ex_impressao_nota_devolucao_perrigane"}, nullptr, "I/"},
        // After the set-up dialog; the return marked and its lots stamped with the entry invoice's number.
        {{"--key", "1001", "--set", "Setup=OK", "ex_impressao_nota_devolucao_pelwick"}, "pelwick/uma_folha.txt", "I/"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        SetUp();
        const Execucao e = Executa(c.argumentos);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        if (c.golden)
            EXPECT_TRUE(PaginaConfere(e.paginas, c.golden));
        else
            EXPECT_EQ(Paginas(e.paginas), 1);
        EXPECT_EQ(Registro(kUmaFolha), c.registro);
    }
    EXPECT_EQ(quarion::test::Scalar("select documento from zepra_ven.conta_corrente_produto"
                                    " where sequencial_conta_corrente = 9001"),
              "5101");
}

TEST_F(DevolucaoTest, TheHostRefusesWhatTheFormDoesNotHave)
{
    struct Caso {
        QStringList argumentos;
        const char* erro;
    };
    const Caso casos[] = {
        {{"--key", "1001", "--set", "Q_Devolucao=abc", "ex_impressao_nota_devolucao_harvel"}, "needs a number"},
        {{"--key", "1001", "--set", "Q_Devolucao=4242", "ex_impressao_nota_devolucao_harvel"}, "no return 4242"},
        {{"--key", "1001", "--set", "PrintDialog1=TALVEZ", "ex_impressao_nota_devolucao_harvel"}, "OK or CANCEL"},
        {{"--key", "1001", "--set", "NumeroNotaImpressa=5", "ex_impressao_nota_devolucao_harvel"}, "has no value"},
        {{"--key", "x1", "ex_impressao_nota_devolucao_harvel"}, "is not a number"},
        {{"ex_impressao_nota_devolucao_harvel"}, "needs the keys"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        const Execucao e = Executa(c.argumentos);
        EXPECT_EQ(e.codigo, 2);
        EXPECT_NE(e.erros.find(c.erro), std::string::npos) << e.erros;
        EXPECT_EQ(e.paginas, "");
    }
    EXPECT_EQ(Registro(kUmaFolha), "/");
}

// Two workstations released at one instant on the same returns of a form
// that draws their numbers: as if one had run after the other. Each return
// takes one number, the counter's next ones without a gap, and both
// workstations print each return with the number it was recorded with.
TEST_F(DevolucaoTest, TwoWorkstationsOnTheSameReturnsEndAsIfOneRanAfterTheOther)
{
    const std::vector<int> devolucoes = {kUmaFolha, kTreze, kCatorze};
    QStringList argumentos;
    for (int d : devolucoes)
        argumentos << "--key" << QString::number(d);
    argumentos << "ex_impressao_nota_devolucao_fennick";
    for (int rodada = 1; rodada <= 20; ++rodada) {
        SCOPED_TRACE("round " + std::to_string(rodada));
        SetUp();
        quarion::test::Barreira barreira;
        quarion::test::Estacao a("a", argumentos);
        quarion::test::Estacao b("b", argumentos);
        ASSERT_TRUE(barreira.Libera(2));
        ASSERT_TRUE(a.Termina());
        ASSERT_TRUE(b.Termina());
        ASSERT_EQ(a.codigo, 0) << a.erros;
        ASSERT_EQ(b.codigo, 0) << b.erros;
        std::set<std::string> registros;
        for (int d : devolucoes)
            registros.insert(Registro(d));
        EXPECT_EQ(registros, (std::set<std::string>{"I/5000", "I/5001", "I/5002"}));
        EXPECT_EQ(Contador(1), "5002");
        // The form prints the number at the top right of each return's first sheet.
        for (const quarion::test::Estacao* e : {&a, &b}) {
            std::set<std::string> impressos;
            for (int p = 1; p <= Paginas(e->paginas); ++p) {
                const std::string linha = Linha(e->paginas, p, 3);
                if (linha.size() > 120 && !rtl::Trim(linha.substr(120)).empty())
                    impressos.insert("I/" + rtl::Trim(linha.substr(120)));
            }
            EXPECT_EQ(impressos, registros) << "paper and records agree";
        }
    }
}

}  // namespace
}  // namespace devolucaotest
