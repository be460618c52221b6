// TPrintGrid: the job's life, its messages, the order of texts on the page
// and where Fechar sends the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "Answerer.h"
#include "tests/support/Golden.h"
#include "platform/rtl/SysUtils.h"
#include "print/component/Connector.h"
#include "print/component/EscP.h"
#include "print/component/PageDump.h"
#include "print/component/PrintGrid.h"

using namespace printgrid;

namespace {

// Gives the whole file as one byte string. A path that cannot be opened also gives an empty
// string, so a missing file and an empty one look alike here; tests that care ask
// std::filesystem::exists.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives a test its own scratch directory, named from the process id and the test's name so that
// runs going on side by side do not meet in the same files.
class PrintGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path()
            / ("printgrid-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of a run that ended before TearDown must go first: the port's file is appended
        // to, so old bytes would end up in front of the new job.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A grid whose jobs go to memory as page dumps.
    std::shared_ptr<MemoryConnector> DumpTo(TPrintGrid& grid)
    {
        // Grid and test share ownership of the connector, which lets the test read the bytes after
        // Fechar has sent them.
        auto memory = std::make_shared<MemoryConnector>();
        grid.DesviaSaida(TFormatoSaida::Despejo, memory);
        return memory;
    }

    // Stands in for the user: a test sets the replies (setupAnswer, pressPrintInPreview) and reads
    // back what was shown (errorBoxes, setupsShown, previews). As a fixture member it is new for
    // each test and outlives the grids declared in the test's body.
    Answerer answers;
    std::filesystem::path dir;
};

// The small certificate-like page of the dump golden: accents, every style,
// two texts sharing cells, a text running past the width and one past the
// page length. The calls go bottom-up on purpose.
void PrintFixture(TPrintGrid& g)
{
    g.TamanhoQteLinhas = 12;
    g.TamanhoQteColunas = 60;
    g.TamanhoQteLPP = Seis;
    g.FonteTamanhoPadrao = S17cpp;
    // A failed ASSERT in a helper leaves just the helper; the calling test would carry on to its
    // Fechar and golden comparison.
    ASSERT_TRUE(g.Abrir());
    g.Imp(14, 2, "após o fim da página");
    // Thirteen characters from column 55 end at column 67, seven past the 60-column width. The
    // start column decides whether the position is accepted, not the end.
    g.Imp(10, 55, "ALÉM DA BORDA");
    g.Imp(9, 35, "999,99");
    // Twelve characters from column 28 end at column 39, while the text placed just before starts
    // at column 35: columns 35 to 39 belong to both.
    g.Imp(9, 28, "1.234.567,89");
    g.ImpF(7, 10, "15cpi", 256);
    g.ImpF(7, 1, "20cpi", 128);
    // The second number is a pitch bit: 32 asks for 12 cpi, as 16 does for 10, 64 for 17, 128 for
    // 20 and 256 for 15. The low bits add effects, here italic.
    g.ImpF(6, 25, "itálico", 2 | 32);
    // Without a pitch bit the style falls back on FonteTamanhoPadrao, so this text comes out at 17
    // cpi.
    g.ImpF(6, 10, "Sublinhado", 4);
    g.ImpF(4, 50, "000123", 8);
    g.Imp(4, 3, "Ação: inspeção de carnes — São João");
    g.ImpF(2, 5, "CERTIFICADO SANITÁRIO", 1 | 16);
    // NovaPagina returns the number of the page it has just begun; the two calls after it land on
    // page 2.
    EXPECT_EQ(g.NovaPagina(), 2);
    g.ImpF(12, 40, "CONTINUA...", 64);
    g.Imp(1, 1, "Página 2");
}

TEST_F(PrintGridTest, PageDumpOfAFixtureMatchesItsGolden)
{
    TPrintGrid g;
    auto memory = DumpTo(g);
    PrintFixture(g);
    g.Fechar();
    EXPECT_TRUE(golden::TextMatches(memory->Bytes(), "print/component/fixture_page.dump.txt"));
    EXPECT_TRUE(answers.errorBoxes.empty());
}

TEST_F(PrintGridTest, TextsReachThePageInLineAndColumnOrderWhateverTheCallOrder)
{
    struct Call {
        int line, column;
        const char* text;
        int style;
    };
    const std::vector<Call> calls = {
        {3, 20, "direita", 1}, {3, 1, "esquerda", 0}, {1, 10, "topo", 64}, {3, 10, "meio", 0},
        {5, 28, "1.234.567,89", 0}, {5, 35, "999,99", 0},
    };
    // Runs a whole job on a fresh grid and connector, so the two dumps differ only if the order of
    // calls matters.
    auto dumpOf = [&](const std::vector<Call>& order) {
        TPrintGrid g;
        g.TamanhoQteLinhas = 6;
        g.TamanhoQteColunas = 40;
        auto memory = DumpTo(g);
        g.Abrir();
        for (const Call& c : order)
            g.ImpF(c.line, c.column, c.text, c.style);
        g.Fechar();
        return memory->Bytes();
    };
    std::vector<Call> reversed(calls.rbegin(), calls.rend());
    const std::string forward = dumpOf(calls);
    // Whole dumps are compared, so the list of styles under each page has to be independent of the
    // call order too, not just the text.
    EXPECT_EQ(forward, dumpOf(reversed));
    // The text further right covers the end of the one it overlaps, in
    // either call order.
    EXPECT_NE(forward.find("005|                           1.234.5999,99\n"), std::string::npos) << forward;
    // The texts start at columns 1, 10 and 20: one blank after the eight letters of the first, six
    // after the four letters of the second.
    EXPECT_NE(forward.find("003|esquerda meio      direita\n"), std::string::npos) << forward;
}

// With equal line and column there is no position to sort by, so the call order decides. Covering
// goes cell by cell: the later text hides two letters of the earlier one and leaves the other two
// showing.
TEST_F(PrintGridTest, TwoTextsAtTheSameCellShowTheLaterCall)
{
    TPrintGrid g;
    g.TamanhoQteLinhas = 2;
    auto memory = DumpTo(g);
    g.Abrir();
    g.Imp(1, 3, "AAAA");
    g.Imp(1, 3, "BB");
    g.Fechar();
    EXPECT_NE(memory->Bytes().find("001|  BBAA\n"), std::string::npos) << memory->Bytes();
}

// One misuse and the message it must give. Two tests run the same table, once without an error
// event and once with one, so a new case is checked both ways.
struct ErrorCase {
    const char* name;
    // Runs on a fresh 80-column grid. It may also check the return value of the refused call.
    std::function<void(TPrintGrid&)> act;
    // The code handed to OnErro, the same number that stands after the # in the message.
    int number;
    std::string message;
    bool box;   // shown as an error box when no OnErro is assigned
};

// The position cases mark the limits: line and column run from 1 to 999, and the column must also
// fit the width. Column 81 fails on 80 columns, and column 1000 fails even on a grid of 1200.
const std::vector<ErrorCase>& ErrorCases()
{
    static const std::vector<ErrorCase> cases = {
        {"AbrirWhileOpen", [](TPrintGrid& g) { g.Abrir(); g.Abrir(); }, 1,
         "Erro #01 - (ABRIR) Relatório já foi aberto...", true},
        {"FecharWithoutJob", [](TPrintGrid& g) { g.Fechar(); }, 2,
         "Erro #02 - (FECHAR) Relatório não foi aberto...", true},
        {"NovaPaginaWithoutJob", [](TPrintGrid& g) { EXPECT_EQ(g.NovaPagina(), 0); }, 4,
         "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...", true},
        {"SetupWithoutJob", [](TPrintGrid& g) { EXPECT_FALSE(g.Setup()); }, 5,
         "Erro #05 - (SETUP) Relatório não foi aberto...", true},
        {"ImpWithoutJob", [](TPrintGrid& g) { EXPECT_FALSE(g.Imp(1, 1, "x")); }, 6,
         "Erro #06 - (IMP/IMPF) Relatório não foi aberto...", true},
        {"ImpFWithoutJob", [](TPrintGrid& g) { EXPECT_FALSE(g.ImpF(1, 1, "x", 1)); }, 6,
         "Erro #06 - (IMP/IMPF) Relatório não foi aberto...", true},
        {"LineZero", [](TPrintGrid& g) { g.Abrir(); EXPECT_FALSE(g.ImpF(0, 5, "x", 0)); }, 9,
         "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 0, Coluna 5", false},
        {"Line1000", [](TPrintGrid& g) { g.Abrir(); EXPECT_FALSE(g.Imp(1000, 5, "x")); }, 9,
         "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1000, Coluna 5", false},
        {"ColumnZero", [](TPrintGrid& g) { g.Abrir(); EXPECT_FALSE(g.Imp(3, 0, "x")); }, 9,
         "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 3, Coluna 0", false},
        {"ColumnPastTheWidth", [](TPrintGrid& g) { g.Abrir(); EXPECT_FALSE(g.Imp(3, 81, "x")); }, 9,
         "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 3, Coluna 81", false},
        {"Column1000OnAWideGrid",
         [](TPrintGrid& g) { g.TamanhoQteColunas = 1200; g.Abrir(); EXPECT_FALSE(g.Imp(3, 1000, "x")); }, 9,
         "Erro #09 - (POSIÇÃO INVÁLIDA) Linha 3, Coluna 1000", false},
        {"NegativeLine", [](TPrintGrid& g) { g.Abrir(); EXPECT_FALSE(g.Imp(-2, 1, "x")); }, 9,
         "Erro #09 - (POSIÇÃO INVÁLIDA) Linha -2, Coluna 1", false},
    };
    return cases;
}

TEST_F(PrintGridTest, EachMisuseGivesItsMessageAsAnErrorBox)
{
    for (const ErrorCase& c : ErrorCases()) {
        SCOPED_TRACE(c.name);
        // The same Answerer serves the whole loop, so boxes of the case before must be cleared for
        // the count to hold.
        answers.errorBoxes.clear();
        {
            // The inner block matters: several cases leave a job open, and the job is common to
            // all instances. Destroying the grid drops it; otherwise the next case's Abrir would
            // be refused with error 1.
            TPrintGrid g;
            g.TamanhoQteColunas = 80;
            c.act(g);
        }
        if (c.box) {
            ASSERT_EQ(answers.errorBoxes.size(), 1u);
            EXPECT_EQ(answers.errorBoxes[0], c.message);
        } else {
            // Error 9 differs from the others: the call returns false and no box appears, so a
            // caller without OnErro learns of it from the return value alone.
            EXPECT_TRUE(answers.errorBoxes.empty()) << "a position is reported only to an error event";
        }
    }
}

TEST_F(PrintGridTest, AnAssignedErrorEventTakesEveryMessageInsteadOfABox)
{
    for (const ErrorCase& c : ErrorCases()) {
        SCOPED_TRACE(c.name);
        answers.errorBoxes.clear();
        // Declared outside the grid's block because the handler writes into it by reference and
        // the checks read it after the grid is gone.
        std::vector<std::pair<int, std::string>> events;
        {
            TPrintGrid g;
            g.TamanhoQteColunas = 80;
            g.OnErro = [&events, &g](TPrintGrid& sender, int erro, const std::string& mensagem) {
                EXPECT_EQ(&sender, &g);
                events.emplace_back(erro, mensagem);
            };
            c.act(g);
        }
        EXPECT_TRUE(answers.errorBoxes.empty());
        // Exactly one event per misuse, the position errors included, although those give no box.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, c.number);
        EXPECT_EQ(events[0].second, c.message);
    }
}

TEST_F(PrintGridTest, ARefusedPositionPlacesNothingAndTheLastColumnIsAccepted)
{
    TPrintGrid g;
    g.TamanhoQteLinhas = 3;
    g.TamanhoQteColunas = 20;
    auto memory = DumpTo(g);
    g.Abrir();
    // One column past the width is refused; the next call starts on the last column and is
    // accepted, though its six letters run on to column 25.
    EXPECT_FALSE(g.Imp(2, 21, "fora"));
    EXPECT_TRUE(g.Imp(2, 20, "dentro"));
    // 999 is the highest line accepted, far below a page of 3 lines. The dump marks such a line
    // with "!" where lines of the form have "|".
    EXPECT_TRUE(g.Imp(999, 1, "linha 999"));
    g.Fechar();
    const std::string dump = memory->Bytes();
    EXPECT_EQ(dump.find("fora"), std::string::npos);
    EXPECT_NE(dump.find("002|                   dentro\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("999!linha 999\n"), std::string::npos);
}

TEST_F(PrintGridTest, PagesFollowNovaPaginaAndEndAtFechar)
{
    TPrintGrid g;
    g.TamanhoQteLinhas = 2;
    auto memory = DumpTo(g);
    ASSERT_TRUE(g.Abrir());
    // Asked of the class, not of the instance: whether a job is open is common to all grids.
    EXPECT_TRUE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(g.PaginaAtual(), 1);
    g.Imp(1, 1, "um");
    EXPECT_EQ(g.NovaPagina(), 2);
    EXPECT_EQ(g.NovaPagina(), 3);
    g.Imp(2, 1, "tres");
    g.Fechar();
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    // The full text is compared, so the defaults show as well: 80 columns, 6 lines per inch and
    // style 16 come from a grid on which only the line count was set. Page 2 got no text and is
    // still sent, with its blank lines.
    EXPECT_EQ(memory->Bytes(),
              "PrintGrid page dump: 2 lines x 80 columns, 6 lines per inch, default style 16 (10cpi)\n"
              "   |         1         2         3         4         5         6         7         8\n"
              "   |12345678901234567890123456789012345678901234567890123456789012345678901234567890\n"
              "=== page 1 of 3 ===\n001|um\n002|\n--- styles of page 1 ---\n=== end of page 1 ===\n"
              "=== page 2 of 3 ===\n001|\n002|\n--- styles of page 2 ---\n=== end of page 2 ===\n"
              "=== page 3 of 3 ===\n001|\n002|tres\n--- styles of page 3 ---\n=== end of page 3 ===\n");

    // The next job starts afresh on page 1.
    memory->Limpa();
    // The connector was emptied just before, so the search below can find only what the second job
    // sent.
    ASSERT_TRUE(g.Abrir());
    EXPECT_EQ(g.PaginaAtual(), 1);
    g.Imp(1, 1, "outro");
    g.Fechar();
    EXPECT_NE(memory->Bytes().find("=== page 1 of 1 ===\n001|outro\n"), std::string::npos);
    EXPECT_TRUE(answers.errorBoxes.empty());
}

TEST_F(PrintGridTest, ARefusedSecondAbrirLeavesTheOpenJobAsItWas)
{
    TPrintGrid g;
    g.TamanhoQteLinhas = 1;
    auto memory = DumpTo(g);
    g.Abrir();
    g.Imp(1, 1, "primeiro");
    g.NovaPagina();
    // The refusal must not reset anything: the job stays on page 2, and the text of page 1 still
    // goes out at Fechar.
    EXPECT_FALSE(g.Abrir());
    EXPECT_EQ(g.PaginaAtual(), 2);
    g.Fechar();
    EXPECT_NE(memory->Bytes().find("001|primeiro\n"), std::string::npos);
    EXPECT_NE(memory->Bytes().find("=== page 2 of 2 ==="), std::string::npos);
}

TEST_F(PrintGridTest, TheJobIsOneForEveryInstance)
{
    TPrintGrid a, b;
    a.TamanhoQteLinhas = 1;
    auto memory = DumpTo(a);
    std::vector<int> errorsOfB;
    b.OnErro = [&](TPrintGrid&, int erro, const std::string&) { errorsOfB.push_back(erro); };
    a.Abrir();
    // b never opened a job, yet its text is accepted and lands in the one a opened. Fechar on a
    // then sends it through a's connector.
    EXPECT_TRUE(b.Imp(1, 4, "de b"));
    EXPECT_FALSE(b.Abrir());
    a.Fechar();
    // The one error is the refused Abrir (number 1); the text placed through b raised none.
    EXPECT_EQ(errorsOfB, std::vector<int>{1});
    EXPECT_NE(memory->Bytes().find("001|   de b\n"), std::string::npos);
}

TEST_F(PrintGridTest, DestroyingTheInstanceThatOpenedTheJobDropsIt)
{
    {
        // Goes out of scope with its job still open and no Fechar. Were the job to survive, the
        // Abrir of the next grid would be refused.
        TPrintGrid owner;
        owner.Abrir();
    }
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    TPrintGrid next;
    EXPECT_TRUE(next.Abrir());
    EXPECT_TRUE(answers.errorBoxes.empty());
}

TEST_F(PrintGridTest, AConfirmedSetupWritesTheChoicesIntoTheProperties)
{
    TPrintGrid g;
    g.PortaComunicacao = "/dev/usb/lp0";
    g.Copias = 1;
    // Setup needs an open job; without one it gives error 5 and returns false.
    g.Abrir();
    EscolhaSetup choice;
    choice.usaGerenciador = true;
    choice.impressora = "Matricial";
    choice.preview = true;
    choice.copias = 3;
    choice.primeira = 2;
    choice.ultima = 4;
    // A value here means the user confirmed with these choices; an empty optional means the dialog
    // was cancelled.
    answers.setupAnswer = choice;
    EXPECT_TRUE(g.Setup());
    ASSERT_EQ(answers.setupsShown.size(), 1u);
    // What the dialog was shown comes from the grid's properties as they stood before the choices
    // were written back.
    EXPECT_FALSE(answers.setupsShown[0].usaGerenciador);
    EXPECT_EQ(answers.setupsShown[0].porta, "/dev/usb/lp0");
    EXPECT_TRUE(g.UsaGerenciadorImpr);
    EXPECT_EQ(g.Impressora, "Matricial");
    EXPECT_TRUE(g.OpcoesPreview.Preview);
    EXPECT_EQ(g.Copias, 3);
    EXPECT_EQ(g.PaginaInicial, 2);
    EXPECT_EQ(g.PaginaFinal, 4);
    // Confirming leaves the job open, so printing can go on with the new properties.
    EXPECT_TRUE(TPrintGrid::RelatorioAberto());
}

TEST_F(PrintGridTest, ACancelledSetupAbandonsTheJobAndFecharThenDoesNothing)
{
    TPrintGrid g;
    auto memory = DumpTo(g);
    g.Abrir();
    g.Imp(1, 1, "escrito antes do setup");
    // An empty answer is a cancel. It closes the job at once, so the text already placed is lost
    // and the next Imp meets error 6.
    answers.setupAnswer.reset();
    EXPECT_FALSE(g.Setup());
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_FALSE(g.Imp(2, 1, "depois"));
    ASSERT_EQ(answers.errorBoxes.size(), 1u);
    EXPECT_EQ(answers.errorBoxes[0], "Erro #06 - (IMP/IMPF) Relatório não foi aberto...");

    // The cancel is remembered for one Fechar, so a caller that goes on to close its job as usual
    // gets no message and sends no page.
    g.Fechar();
    EXPECT_TRUE(memory->Bytes().empty());
    EXPECT_EQ(answers.errorBoxes.size(), 1u) << "Fechar after a cancel says nothing";

    // The silent Fechar has used up that memory; this one is an ordinary misuse and gives error 2.
    g.Fechar();
    ASSERT_EQ(answers.errorBoxes.size(), 2u);
    EXPECT_EQ(answers.errorBoxes[1], "Erro #02 - (FECHAR) Relatório não foi aberto...");
}

TEST_F(PrintGridTest, AfterACancelledSetupANewJobCanOpen)
{
    TPrintGrid g;
    auto memory = DumpTo(g);
    g.Abrir();
    // setupAnswer was not set in this test, which counts as a cancel. The Abrir that follows needs
    // no Fechar in between.
    EXPECT_FALSE(g.Setup());
    EXPECT_TRUE(g.Abrir());
    g.Imp(1, 1, "novo");
    g.Fechar();
    EXPECT_NE(memory->Bytes().find("001|novo\n"), std::string::npos);
    EXPECT_TRUE(answers.errorBoxes.empty());
}

TEST_F(PrintGridTest, PreviewShowsThePagesWithTheButtonOptionAndPrintsNothing)
{
    TPrintGrid g;
    g.UsaGerenciadorImpr = false;
    g.PortaComunicacao = (dir / "porta").string();
    g.OpcoesPreview.Preview = true;
    g.OpcoesPreview.BotaoImprimir = Desabilitado;
    g.Abrir();
    g.Imp(2, 3, "na tela");
    g.Fechar();
    ASSERT_EQ(answers.previews.size(), 1u);
    EXPECT_EQ(answers.previewButtons[0], Desabilitado);
    EXPECT_NE(DespejaDocumento(answers.previews[0]).find("002|  na tela\n"), std::string::npos);
    // Nobody pressed print in the preview, so the port's file was not even created.
    EXPECT_FALSE(std::filesystem::exists(dir / "porta"));
}

TEST_F(PrintGridTest, ThePreviewsPrintButtonSendsTheJobToThePort)
{
    TPrintGrid g;
    g.PortaComunicacao = (dir / "porta").string();
    g.OpcoesPreview.Preview = true;
    g.OpcoesPreview.BotaoImprimir = Ativo;
    answers.pressPrintInPreview = true;
    g.Abrir();
    g.Imp(1, 1, "impresso da tela");
    g.Fechar();
    ASSERT_EQ(answers.previews.size(), 1u);
    // The port must hold the very document that was previewed, encoded with the default range.
    EXPECT_EQ(ReadFile(dir / "porta"), CodificaEscP(answers.previews[0], Intervalo{}));
}

TEST_F(PrintGridTest, WithoutPreviewTheJobGoesToThePortAsEscP)
{
    TPrintGrid g;
    g.UsaGerenciadorImpr = false;
    g.PortaComunicacao = (dir / "lp0").string();
    g.TamanhoQteLinhas = 4;
    g.Abrir();
    g.Imp(1, 1, "primeira nota");
    // Taken as a value before Fechar, because closing ends the job this document belongs to.
    const Documento first = g.DocumentoAtual();
    g.Fechar();
    g.Abrir();
    g.Imp(2, 1, "segunda nota");
    const Documento second = g.DocumentoAtual();
    g.Fechar();
    // Jobs pile up on the port as they would on paper.
    EXPECT_EQ(ReadFile(dir / "lp0"), CodificaEscP(first, Intervalo{}) + CodificaEscP(second, Intervalo{}));
    EXPECT_TRUE(answers.previews.empty());
}

TEST_F(PrintGridTest, APortThatCannotBeWrittenRaisesAndLeavesNoJobOpen)
{
    TPrintGrid g;
    // The parent folder does not exist, so the file cannot be created. Fechar passes the failure
    // on as an exception but closes the job first, which is why the later Abrir succeeds.
    g.PortaComunicacao = (dir / "sem-pasta" / "lp0").string();
    g.Abrir();
    g.Imp(1, 1, "x");
    EXPECT_THROW(g.Fechar(), rtl::Exception);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_TRUE(g.Abrir());
}

// What the caller runs before the pages go (the journal of their numbers)
// runs once, with nothing sent yet; when it raises, nothing is sent and no
// job stays open. To a connector and to the port alike.
TEST_F(PrintGridTest, WhatRunsBeforeThePagesGoSeesNothingSentAndARaiseSendsNothing)
{
    const std::filesystem::path porta = dir / "lp0";
    struct Caso {
        const char* nome;
        std::function<std::string(TPrintGrid&)> saida;   // sets the output up; reads what reached it
    };
    // Kept outside the cases because saida is called several times: the first call redirects the
    // grid to a new connector, later ones find it set and just read its bytes.
    std::shared_ptr<MemoryConnector> memoria;
    const Caso casos[] = {
        {"connector", [&](TPrintGrid& g) {
             if (!memoria)
                 memoria = DumpTo(g);
             return memoria->Bytes();
         }},
        {"port", [&](TPrintGrid& g) {
             g.UsaGerenciadorImpr = false;
             g.PortaComunicacao = porta.string();
             return std::filesystem::exists(porta) ? ReadFile(porta) : std::string();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TPrintGrid g;
        c.saida(g);
        ASSERT_TRUE(g.Abrir());
        g.Imp(1, 1, "nota que falha");
        // The step given to Fechar first checks that nothing has gone out, then raises. The
        // exception must come through Fechar to the caller.
        EXPECT_THROW(g.Fechar([&] {
                         EXPECT_EQ(c.saida(g), "");
                         throw rtl::Exception("o diário falhou");
                     }),
                     rtl::Exception);
        EXPECT_EQ(c.saida(g), "") << "nothing of a job whose step before raised";
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
        // Entregues stays at 0 after the raise and reaches 1 after the good job below.
        EXPECT_EQ(g.Entregues, 0);

        // Opens only if the failed Fechar really ended its job. The second job must then go out
        // without a trace of the first one's text.
        ASSERT_TRUE(g.Abrir());
        g.Imp(1, 1, "nota que vai");
        int vezes = 0;
        g.Fechar([&] {
            ++vezes;
            EXPECT_EQ(c.saida(g), "") << "the step runs before the pages go";
        });
        EXPECT_EQ(vezes, 1);
        EXPECT_NE(c.saida(g).find("nota que vai"), std::string::npos);
        EXPECT_EQ(c.saida(g).find("nota que falha"), std::string::npos);
        EXPECT_EQ(g.Entregues, 1);
    }
}

TEST_F(PrintGridTest, AFileConnectorStartingAfreshTruncatesOnceThenAppends)
{
    const auto path = dir / "saida.prn";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the connector starts.
    std::ofstream(path) << "de ontem";
    // With true the old content is dropped once; the second Envia must add to the first, not
    // replace it. Left out, as for the last connector, the argument means plain appending.
    FileConnector connector(path.string(), true);
    connector.Envia("job 1;");
    connector.Envia("job 2;");
    EXPECT_EQ(ReadFile(path), "job 1;job 2;");
    FileConnector appending(path.string());
    appending.Envia("job 3;");
    EXPECT_EQ(ReadFile(path), "job 1;job 2;job 3;");
}

TEST_F(PrintGridTest, ASpoolerPrinterThatDoesNotExistRaisesAndLeavesNoJobOpen)
{
    TPrintGrid g;
    g.UsaGerenciadorImpr = true;
    // The test relies on the machine having no printer of this name.
    g.Impressora = "quarion-impressora-inexistente";
    g.Abrir();
    g.Imp(1, 1, "x");
    EXPECT_THROW(g.Fechar(), rtl::Exception);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST_F(PrintGridTest, ARedirectedOutputWinsOverPreviewAndPort)
{
    TPrintGrid g;
    g.PortaComunicacao = (dir / "lp0").string();
    // Port and preview are both set, so the redirected output has to win over two other
    // destinations at once.
    g.OpcoesPreview.Preview = true;
    auto memory = std::make_shared<MemoryConnector>();
    g.DesviaSaida(TFormatoSaida::EscP, memory);
    g.Copias = 2;
    g.Abrir();
    g.Imp(1, 1, "desviado");
    const Documento document = g.DocumentoAtual();
    g.Fechar();
    EXPECT_TRUE(answers.previews.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "lp0"));
    // The redirect still honours Copias: two copies, with 0 and 0 as first and last page standing
    // for the whole document.
    EXPECT_EQ(memory->Bytes(), CodificaEscP(document, Intervalo{2, 0, 0}));
}

TEST_F(PrintGridTest, DescartaDropsTheJobWithoutSendingIt)
{
    TPrintGrid g;
    auto memory = std::make_shared<MemoryConnector>();
    g.DesviaSaida(TFormatoSaida::Despejo, memory);
    g.Abrir();
    g.Imp(1, 1, "descartado");
    g.Descarta();
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(memory->Bytes(), "");
    g.Descarta();   // without a job: nothing happens, no message
    EXPECT_TRUE(answers.errorBoxes.empty());
    // A discarded job leaves the way free for a new one. This one has no text and still sends its
    // page, so the connector is no longer empty.
    EXPECT_TRUE(g.Abrir());
    g.Fechar();
    EXPECT_NE(memory->Bytes(), "");
}

TEST_F(PrintGridTest, DescartaPaginasDropsTheLastPagesAndKeepsTheJob)
{
    TPrintGrid g;
    g.Abrir();
    g.Imp(1, 1, "primeira");
    g.NovaPagina();
    g.Imp(1, 1, "segunda");
    g.NovaPagina();
    g.Imp(1, 1, "terceira");
    g.DescartaPaginas(4);   // past the last page: nothing
    EXPECT_EQ(g.PaginaAtual(), 3);
    g.DescartaPaginas(1);   // the first page stays: Descarta drops a whole job
    EXPECT_EQ(g.PaginaAtual(), 3);
    // Drops page 2 and what follows it: of three pages one is left, and it becomes the current
    // page again.
    g.DescartaPaginas(2);
    EXPECT_EQ(g.PaginaAtual(), 1);
    EXPECT_TRUE(TPrintGrid::RelatorioAberto());
    EXPECT_TRUE(g.Imp(2, 1, "depois"));
    const Documento document = g.DocumentoAtual();
    ASSERT_EQ(document.paginas.size(), 1u);
    // The two texts are the one placed before the pages were dropped and the one placed after,
    // both on page 1.
    EXPECT_EQ(document.paginas[0].Resolve().size(), 2u);
    g.Fechar();
    g.DescartaPaginas(2);   // without a job: nothing happens, no message
    EXPECT_TRUE(answers.errorBoxes.empty());
}

// An imposed output holds whatever the layout then sets.
TEST_F(PrintGridTest, AnImposedOutputWinsOverTheLayoutsPortAndPreview)
{
    TPrintGrid g;
    // Imposed before the layout sets its own port and preview, the order in which a layout could
    // override it.
    g.ImpoeSaida(TSaidaImposta::Preview);
    g.UsaGerenciadorImpr = false;
    g.PortaComunicacao = (dir / "lp0").string();
    g.OpcoesPreview.Preview = false;
    g.Abrir();
    g.Imp(1, 1, "na tela");
    g.Fechar();
    EXPECT_EQ(answers.previews.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "lp0"));

    // The spooler, though the layout chose a port: an unknown printer fails
    // there, and the port is never written.
    g.ImpoeSaida(TSaidaImposta::Gerenciador);
    g.Impressora = "quarion-impressora-inexistente";
    g.Abrir();
    g.Imp(1, 1, "x");
    // The exception shows that the job went to the spooler: the port of this test could have been
    // written.
    EXPECT_THROW(g.Fechar(), rtl::Exception);
    EXPECT_FALSE(std::filesystem::exists(dir / "lp0"));
    EXPECT_EQ(answers.previews.size(), 1u);
}

TEST_F(PrintGridTest, ControlCharactersInATextPrintAsBlanks)
{
    TPrintGrid g;
    g.TamanhoQteLinhas = 1;
    auto memory = std::make_shared<MemoryConnector>();
    g.DesviaSaida(TFormatoSaida::EscP, memory);
    g.Abrir();
    // The literal is split after the escape because E and B are hex digits and would be read as
    // part of it. Escape, carriage return and line feed each become one blank, so every later
    // character keeps its column.
    g.Imp(1, 1, "A\x1B" "EB\r\nC");
    const std::string dump = DespejaDocumento(g.DocumentoAtual());
    g.Fechar();
    EXPECT_NE(dump.find("001|A EB  C\n"), std::string::npos) << dump;
    EXPECT_EQ(memory->Bytes().find("\x1B" "E"), std::string::npos) << "no bold command from the text";
}

// The two defaults, the style passed in and the style that must result, all as sums of bits.
struct StyleCase {
    const char* name;
    TFonteTamanho pitch;
    int defaultBits;
    int style;
    int expected;
};

TEST(PrintGridStyle, AStyleWithoutPitchTakesTheDefaultStyle)
{
    // Worked through: bold (1) at default 17 cpi (64) gives 65, and a default italic (2) makes it
    // 67. A style with its own pitch bit takes neither default, so 16 stays 16. Of 16 and 64 the
    // lower wins. A pitch bit in the default style is dropped: 1 | 64 with 10 cpi gives 16 + 1 =
    // 17.
    const StyleCase cases[] = {
        {"Default10", S10cpp, 0, 0, 16},
        {"Default12", S12cpp, 0, 0, 32},
        {"Default17", S17cpp, 0, 0, 64},
        {"Default20", S20cpp, 0, 0, 128},
        {"Default15", S15cpp, 0, 0, 256},
        {"DefaultExpanded", SExpandido, 0, 0, 8},
        {"BoldOnDefaultPitch", S17cpp, 0, 1, 65},
        {"BoldWithDefaultItalic", S17cpp, 2, 1, 67},
        {"ExpandedOnDefaultPitch", S17cpp, 0, 8, 72},
        {"PitchBitKeepsDefaultsOut", S17cpp, 2, 16, 16},
        {"BoldTwelve", S17cpp, 0, 33, 33},
        {"LowestPitchBitWins", S10cpp, 0, 16 | 64, 16},
        {"DefaultStyleHoldsNoPitch", S10cpp, 1 | 64, 0, 17},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No job is opened: the effective style follows from the properties alone.
        TPrintGrid g;
        g.FonteTamanhoPadrao = c.pitch;
        g.FonteEstiloPadrao = c.defaultBits;
        EXPECT_EQ(g.EstiloEfetivo(c.style), c.expected);
    }
}

} // namespace
