// The error form against the real server: a failing statement inside a
// screen's handler reaches Translate, which shows the database's user text
// and keeps the technical one; "CTB_ONLINE" takes the accounting road.
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;
using ui::testing::ScriptedAnswers;

// A key as the keyboard sends it to the focused widget.
void Tecla(QWidget* w, int key, const QString& text)
{
    // sendEvent delivers at once, so a form closed by the key is already hidden when this function
    // returns. The widget must outlive both events, because the release is sent even if the press
    // closed its window.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// The tests share one module, one session and one F_Erro, so the texts of the last error remain in
// the form from one test to the next. Tests that need a baseline read it first.
class ErroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Loading creates the error form, before any database session is handed over.
        quarion::CarregaModulo();
        Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
        ASSERT_NE(F_Erro, nullptr) << "created at load";
        // The tables are created without "if not exists", so the suite needs a database where they
        // are not there yet. The function contabiliza raises its argument as the error message,
        // which lets a test produce whatever server text it needs.
        Exec(R"SQL(
            create table public.cadastro (codigo numeric primary key, nome varchar(40));
            insert into public.cadastro values (1, 'Açougue São José');
            insert into zepra_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico Ação Ltda');
            create function public.contabiliza(p_texto text) returns void language plpgsql as $$
            begin raise exception '%', p_texto; end $$;
        )SQL");
        // Selects the company inserted just above; its name is later expected in the heading of
        // the accounting report.
        DataModule_Library->SetEmpresa(1);
    }

    // A screen's handler running a statement, as the registry screens do.
    static void RodaNaTela(const std::string& sql, const std::string& texto = {})
    {
        // The form is not shown; it serves as the sender of the error. Guard catches what the
        // statement throws and passes it on, so the caller continues normally after the dialog has
        // closed.
        ui::TForm tela;
        ui::Guard(&tela, [&] {
            db::TQuery q("Data_Base");
            q.SQL.Add(sql);
            // An empty texto means the statement has no parameter. A statement containing :texto
            // must therefore be given a non-empty one.
            if (!texto.empty()) q.ParamByName("texto").AsString(texto);
            q.ExecSQL();
        });
    }

    static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }
};

TEST_F(ErroTest, UserTextShownTechnicalTextKeptForTheClipboard)
{
    ScriptedAnswers answers;
    std::string memo, first, second;
    // Runs while the error form is open. The texts are copied into locals and compared after the
    // form has closed.
    answers.Act([&](QDialog& d) {
        EXPECT_EQ(&d, F_Erro);
        memo = F_Erro->Memo1->Text();
        F_Erro->Copiarinformaestcnicas1->trigger();
        first = Clipboard();
        // The second copy shows that the text is built anew and not appended to the previous one.
        F_Erro->Copiarinformaestcnicas1->trigger();
        second = Clipboard();
        // The screenshot a person can look at.
        const QString dir = QCoreApplication::applicationDirPath() + "/../screenshots";
        // QPixmap::save does not create missing directories, so the path is made first.
        QDir().mkpath(dir);
        EXPECT_TRUE(F_Erro->grab().save(dir + "/TF_Erro.png"));
        F_Erro->SpeedButton1->click();
    });
    // Code 1 was inserted by the suite setup, so the primary key refuses this row.
    RodaNaTela("insert into public.cadastro values (1, 'Outro')");

    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].form, "F_Erro");
    EXPECT_EQ(answers.Shown()[0].result, ui::mrOk);
    EXPECT_EQ(memo, "Registro já cadastrado!");
    const std::string technical = F_Erro->MensagemTecnica();
    EXPECT_NE(technical.find("duplicate key value violates unique constraint"), std::string::npos) << technical;
    // The clipboard holds both texts under their own headings, the displayed one first, and ends
    // with a line break.
    EXPECT_EQ(first, "****** Mensagem Exibida ******\nRegistro já cadastrado!\n\n****** Mensagem Técnica ******\n" +
                         technical + "\n");
    EXPECT_EQ(second, first) << "copying twice gives the same text";
    const QImage shot(QCoreApplication::applicationDirPath() + "/../screenshots/TF_Erro.png");
    // Also fixes the size of the form: 479 by 208 pixels, as grabbed from the screen.
    EXPECT_EQ(shot.size(), QSize(479, 208));

    // A new error replaces both texts; Enter closes the form through Fechar.
    answers.Act([&](QDialog&) {
        // The same ScriptedAnswers object is used again, so Shown() grows to two entries and the
        // second dialog is at index 1.
        F_Erro->Copiarinformaestcnicas1->trigger();
        Tecla(F_Erro->Memo1, Qt::Key_Return, "\r");
    });
    RodaNaTela("insert into public.cadastro values (null, 'Sem código')");
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].result, ui::mrOk);
    EXPECT_EQ(F_Erro->Memo1->Text(), "Campo obrigatório não informado!");
    EXPECT_NE(Clipboard().find("null value in column"), std::string::npos) << Clipboard();
}

// One server error and the two texts it must lead to. The technical text is matched as a part of
// the message, the user text as a whole.
struct TextoUsuarioCase {
    const char* label;
    const char* sql;       // run by a screen's handler on the module's session
    const char* technical; // a part of the server's own message
    const char* user;      // what the clerk reads
    bool ocupado = false;  // another workstation holds the row meanwhile
};

// The technical messages the registry's screens can meet, each raised for
// real by the server, reach the clerk in Portuguese; the technical text
// stays for the clipboard.
TEST_F(ErroTest, TheServersTechnicalMessagesReachTheClerkInPortuguese)
{
    // Shared by the two encoding errors, which the clerk reads as the same problem.
    const char* recusa = "O texto contém caracteres que o banco de dados não aceita: retire-os ou troque-os e tente novamente.";
    const char* emUso = "Registro em uso por outro usuário: aguarde e tente novamente.";
    // Resets the rows for this test. The foreign key dictates the order: filho is emptied before
    // cadastro, and cadastro is filled before filho.
    Exec("create table if not exists public.filho (codigo numeric primary key, "
         "pai numeric references public.cadastro (codigo), quantidade integer, nome varchar(5));"
         "delete from public.filho; delete from public.cadastro;"
         "insert into public.cadastro values (1, 'Açougue São José');"
         "insert into public.filho values (10, 1, 5, 'A')");
    // The rows just inserted make these fail: with codigo 1 the division is 1 / (1 - 1),
    // 99999999999 exceeds the integer limit of 2147483647, 'ABCDEFG' has 7 characters for a
    // varchar(5), code 1 is still the parent of row 10, and parent 99 does not exist. The two lock
    // cases differ in that "nowait" fails immediately while lock_timeout waits 50 ms.
    const std::vector<TextoUsuarioCase> cases = {
        {"a text the server's encoding cannot hold", "select convert_to('Ação €', 'LATIN1')",
         "has no equivalent in encoding", recusa},
        {"bytes that are no text", "select convert_from('\\xff41'::bytea, 'UTF8')",
         "invalid byte sequence for encoding", recusa},
        {"letters for a number", "select 'abc'::numeric", "invalid input syntax for type numeric",
         "Valor inválido para o tipo do campo!"},
        {"a condition that fails only on real rows",
         "select codigo from public.cadastro where nome::numeric > 0",
         "invalid input syntax for type numeric", "Valor inválido para o tipo do campo!"},
        {"a date that does not exist", "select '31/02/2026'::date", "date/time field value out of range",
         "Data inválida!"},
        {"division by zero on a row", "select codigo / (codigo - 1) from public.cadastro", "division by zero",
         "Divisão por zero: o cálculo não pode ser feito."},
        {"a whole number too large", "update public.filho set quantidade = 99999999999", "out of range",
         "Valor fora dos limites do campo!"},
        {"a text longer than its column", "update public.filho set nome = 'ABCDEFG'", "value too long for type",
         "Texto maior que o tamanho do campo!"},
        {"a unique key already used", "insert into public.cadastro values (1, 'Outro')", "duplicate key value",
         "Registro já cadastrado!"},
        {"a parent still in use", "delete from public.cadastro where codigo = 1",
         "update or delete on table \"cadastro\" violates foreign key constraint",
         "Registro em uso por outro cadastro: não pode ser alterado nem excluído."},
        {"a code not registered", "insert into public.filho values (11, 99, 1, 'B')",
         "insert or update on table \"filho\" violates foreign key constraint",
         "Código informado não está cadastrado: verifique os códigos do registro."},
        {"a row another session holds", "select codigo from public.cadastro where codigo = 1 for update nowait",
         "could not obtain lock on row", emUso, true},
        {"a lock not granted in time",
         "do $$ begin set local lock_timeout = '50ms'; update public.cadastro set nome = 'X' where codigo = 1; end $$",
         "canceling statement due to lock timeout", emUso, true},
    };
    // Row locks conflict between sessions, not within one, so the lock cases need a second
    // connection beside the module's.
    PGconn* outra = quarion::test::Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The transaction stays open on purpose: the row lock lasts until the rollback at the end
        // of the case.
        if (c.ocupado) Exec(outra, "begin; select codigo from public.cadastro where codigo = 1 for update");
        ScriptedAnswers answers;
        std::string memo, clipboard;
        answers.Act([&](QDialog&) {
            memo = F_Erro->Memo1->Text();
            F_Erro->Copiarinformaestcnicas1->trigger();
            clipboard = Clipboard();
            F_Erro->SpeedButton1->click();
        });
        RodaNaTela(c.sql);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(memo, c.user);
        const std::string technical = F_Erro->MensagemTecnica();
        EXPECT_NE(technical.find(c.technical), std::string::npos) << technical;
        // The copied text must carry the same technical message the form reports, right under its
        // heading.
        EXPECT_NE(clipboard.find("****** Mensagem Técnica ******\n" + technical), std::string::npos) << clipboard;
        // Frees the row; otherwise later cases and tests touching it would run into the lock.
        if (c.ocupado) Exec(outra, "rollback");
    }

    // A lost connection: the server's own words, as the session that lost
    // it reads them.
    PQclear(PQexec(outra, "select pg_terminate_backend(pg_backend_pid())"));
    // Read right after the failed call, since libpq keeps the message of the latest operation on
    // the connection.
    const std::string perdida = PQerrorMessage(outra);
    ASSERT_NE(perdida.find("terminating connection"), std::string::npos) << perdida;
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    // Translate is called directly with the saved message. The terminated session is the second
    // one, so the module's own session stays usable for the tests that follow.
    F_Erro->Translate(nullptr, rtl::Exception(perdida));
    EXPECT_EQ(F_Erro->Memo1->Text(), "A conexão com o banco de dados foi perdida.");
    EXPECT_EQ(F_Erro->MensagemTecnica(), perdida);
}

struct TeclaCase {
    const char* label;
    int key;
    const char* text;
    bool semFoco;     // the clerk's click left no control focused
    bool janelaMovida; // while closed, the window system moved its window away
    int result;
};

// Every show puts the form at the centre of the screen of the window that
// raised the error, even after the window system moved its closed window,
// with the focus on the text; Enter and Esc close it wherever the focus is.
TEST_F(ErroTest, OpensCentredWithTheFocusOnItsTextAndClosesWithEnterOrEsc)
{
    // The moved-window case comes last because it needs a native window, which exists once the
    // form has been shown by an earlier case.
    const std::vector<TeclaCase> cases = {
        {"Enter on the text", Qt::Key_Return, "\r", false, false, ui::mrOk},
        {"Enter of the keypad", Qt::Key_Enter, "\r", false, false, ui::mrOk},
        {"Esc", Qt::Key_Escape, "\x1b", false, false, ui::mrCancel},
        {"Enter with no control focused", Qt::Key_Return, "\r", true, false, ui::mrOk},
        {"Esc with no control focused", Qt::Key_Escape, "\x1b", true, false, ui::mrCancel},
        {"Enter after the window was moved while closed", Qt::Key_Return, "\r", false, true, ui::mrOk},
    };
    ui::TForm tela;
    // Placed near a corner, with its centre around (170, 130), so that centring over this window
    // can be told apart from centring on its screen.
    tela.setGeometry(20, 30, 300, 200);
    tela.show();
    tela.activateWindow();
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.janelaMovida) {
            ASSERT_NE(F_Erro->windowHandle(), nullptr) << "shown before";
            // Moves the native window behind the form's back while it is closed, so a position
            // remembered from the last show is no longer right.
            F_Erro->windowHandle()->setPosition(0, 0);
        }
        ScriptedAnswers answers;
        QRect onde;
        QWidget* foco = nullptr;
        // Starts true, so the check for a closed form also fails if the callback does not run.
        bool aberto = true;
        answers.Act([&](QDialog&) {
            // Position and focus are recorded before the case clears the focus, so they describe
            // the form as it opened. The geometry is taken from the native window, the one the
            // window system places.
            onde = F_Erro->windowHandle()->geometry();
            foco = QApplication::focusWidget();
            if (c.semFoco) F_Erro->SetActiveControl(nullptr);
            // With no focused widget the key goes to the form itself, so the form must handle
            // Enter and Esc without help from a child control.
            Tecla(QApplication::focusWidget() ? QApplication::focusWidget() : F_Erro, c.key, c.text);
            aberto = F_Erro->isVisible();
        });
        // Passing tela as the sender names the window that raised the error, whose screen decides
        // where the form opens.
        ui::Guard(&tela, [] {
            db::TQuery q("Data_Base");
            q.SQL.Add("select 1 / 0");
            q.ExecSQL();
        });
        ASSERT_EQ(answers.Shown().size(), 1u);
        const QPoint centro = tela.screen()->availableGeometry().center();
        EXPECT_EQ(onde.size(), F_Erro->size());
        // QRect::center works in whole pixels, so the two centres may differ by rounding. A total
        // of 2 pixels over both axes is tolerated.
        EXPECT_LE((onde.center() - centro).manhattanLength(), 2)
            << onde.x() << "," << onde.y() << " is not centred on " << centro.x() << "," << centro.y();
        EXPECT_EQ(foco, F_Erro->Memo1);
        EXPECT_FALSE(aberto) << "the key closed the form";
        EXPECT_EQ(answers.Shown()[0].result, c.result);
    }
}

TEST_F(ErroTest, MessageWithoutTranslationIsShownAsItIs)
{
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    // The function raises the parameter as its message. No user text matches it, so the memo must
    // show it whole, accents included.
    RodaNaTela("select public.contabiliza(:texto)", "Saldo insuficiente na conta ção");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(F_Erro->Memo1->Text(), "Saldo insuficiente na conta ção");
}

TEST_F(ErroTest, SilentAbortShowsNothing)
{
    ScriptedAnswers answers;
    // Abort throws an exception meant to end an operation quietly; Guard must absorb it without
    // opening a dialog. There is no sender here either.
    ui::Guard(nullptr, [] { rtl::Abort(); });
    EXPECT_TRUE(answers.Shown().empty());
}

// What an accounting error finds in the tables and which form it must open. Both flags may be
// false, meaning that no dialog appears, but no case sets both.
struct ContabilCase {
    const char* label;
    const char* message;
    int pendentes;            // rows the accounting left for this session
    bool linhaDeOutroUsuario; // a row another user's session recorded
    bool listShown;
    bool errorFormShown;
};

TEST_F(ErroTest, OnlineAccountingRoad)
{
    // The marker is found anywhere in the message, with or without text around it, but its case
    // matters: "ctb_online" opens the ordinary error form.
    const std::vector<ContabilCase> cases = {
        {"two users' rows: this user's are listed and cleared, the other's kept",
         "ORA-20100: CTB_ONLINE - conta contábil não encontrada", 2, true, true, false},
        {"no rows at all: nothing is shown", "CTB_ONLINE", 0, false, false, false},
        {"another user's row alone is not listed, and kept", "erro CTB_ONLINE", 0, true, false, false},
        {"lower case takes the ordinary road", "ORA-20100: ctb_online - conta", 1, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both tables are emptied for each case, because the lower-case one leaves its pending row
        // behind and the other user's rows are kept.
        Exec("delete from zepra_fis.inconsistencia_contabilizacao; delete from pkg_inconsistencia_contabil.pendente");
        // With two rows this gives the dates 2026-03-01 and 2026-03-02 and the keys 100 and 101.
        // The fixed "0" before the day allows at most nine rows.
        for (int i = 0; i < c.pendentes; ++i)
            Exec("insert into pkg_inconsistencia_contabil.pendente "
                 "(codigo_empresa, data, chave, especie, documento, inconsistencia) values (1, '2026-03-0" +
                 std::to_string(i + 1) + "', " + std::to_string(100 + i) +
                 ", 'NF SAIDA', 'NF 12', 'Conta de estoque não parametrizada')");
        // The insert does not name the usuario column, so the role in force decides it: the row is
        // recorded for zepra_user. The role is reset in the same call so that later statements run
        // as the session user again.
        if (c.linhaDeOutroUsuario)
            Exec("set role zepra_user; insert into zepra_fis.inconsistencia_contabilizacao "
                 "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                 "values (1, '2026-01-01', 7, 'NF ENTRADA', 'NF 3', 'Outro usuário'); reset role");
        // Taken before the statement runs: F_Erro still holds the text of an earlier error, and
        // the accounting road must leave it untouched.
        const std::string tecnicaAntes = F_Erro->MensagemTecnica();

        ScriptedAnswers answers;
        int rows = -1;
        std::string footer, empresa, periodo;
        // One callback serves both roads. The error form is recognised by its address and closed;
        // what remains is taken as the inconsistency list, and the comparison with the global
        // pointer confirms the cast.
        answers.Act([&](QDialog& d) {
            if (&d == F_Erro) {
                F_Erro->SpeedButton1->click();
                return;
            }
            auto& tela = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(d);
            EXPECT_EQ(&tela, F_ProcessarContabilizacaoInconsistencia);
            rows = tela.cxGrid1DBTableView1->model()->rowCount();
            footer = tela.cxGrid1->FooterText(0);
            // Called directly to fill the report's heading labels without printing.
            tela.RelatorioBeforePrint(&tela);
            empresa = tela.pplbEmpresa.Caption;
            periodo = tela.pplbPeriodo.Caption;
            // Esc is sent to the grid's view, so the list must close even while the grid has the
            // key.
            Tecla(tela.cxGrid1DBTableView1, Qt::Key_Escape, "\x1b");
        });
        RodaNaTela("select public.contabiliza(:texto)", c.message);

        const int listed = c.pendentes;
        if (c.listShown) {
            ASSERT_GE(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].form, "F_ProcessarContabilizacaoInconsistencia");
            EXPECT_EQ(answers.Shown()[0].caption, "Inconsistências Contábeis");
            EXPECT_EQ(answers.Shown()[0].result, ui::mrCancel) << "Esc closes it";
            EXPECT_EQ(rows, listed);
            // With two pending rows the footer reads "Total:2"; the other user's row must not be
            // counted.
            EXPECT_EQ(footer, "Total:" + std::to_string(listed));
            // The heading shows the registered name in capitals, accented letters included: "Ação"
            // becomes "AÇÃO".
            EXPECT_EQ(empresa, "FRIGORÍFICO AÇÃO LTDA");
            // The first 10 characters are the starting date. Comparing the period with itself
            // checks that it starts and ends on the same day without reading the clock here.
            const std::string hoje = periodo.substr(0, 10);
            EXPECT_EQ(periodo, hoje + " a " + hoje);
        }
        if (c.errorFormShown) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].form, "F_Erro");
            EXPECT_EQ(F_Erro->MensagemTecnica(), c.message);
        } else {
            EXPECT_EQ(F_Erro->MensagemTecnica(), tecnicaAntes) << "the accounting road keeps the last technical text";
        }
        if (!c.listShown && !c.errorFormShown) {
            EXPECT_TRUE(answers.Shown().empty());
        }
        // Holds for each case, shown or not: the global pointer must be null again after the error
        // has been handled.
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr) << "the list is released";
        if (!c.errorFormShown) {
            // Checked on the accounting road alone; the ordinary road does not clear the pending
            // rows.
            EXPECT_EQ(Scalar("select count(*) from pkg_inconsistencia_contabil.pendente"), "0");
            // Joins user and document of the rows left, so one comparison shows both how many
            // stayed and whose they are. With no rows the result is expected to read as empty.
            EXPECT_EQ(Scalar("select string_agg(usuario || ':' || documento, ',') "
                             "from zepra_fis.inconsistencia_contabilizacao"),
                      c.linhaDeOutroUsuario ? "zepra_user:NF 3" : "")
                << "only the session user's rows are cleared";
        }
    }
}

TEST_F(ErroTest, FailingUserTextQueryLeavesTranslateWithTheTechnicalTextKept)
{
    // The module's session is inside a transaction that already failed.
    PGconn* sessao = DataModule_Library->Database1.Handle();
    // PostgreSQL refuses further queries in a transaction that has failed until it is rolled back.
    // These two commands put the session in that state, so the query Translate makes for the user
    // text must fail.
    PQclear(PQexec(sessao, "begin"));
    PQclear(PQexec(sessao, "select 1/0"));
    ScriptedAnswers answers;
    try {
        F_Erro->Translate(nullptr, rtl::Exception("Erro técnico X"));
        // Reached when Translate returns normally; the expected EDatabaseError jumps over it to
        // the empty handler.
        ADD_FAILURE() << "the query's error should leave Translate";
    } catch (const db::EDatabaseError&) {
    }
    // Returns the shared session to a usable state before the checks.
    PQclear(PQexec(sessao, "rollback"));
    EXPECT_TRUE(answers.Shown().empty()) << "the form is not shown";
    // Shows the order inside Translate: the technical text is stored before the query for the user
    // text is tried, so a failing query does not lose it.
    EXPECT_EQ(F_Erro->MensagemTecnica(), "Erro técnico X");
}

} // namespace

int main(int argc, char** argv)
{
    // Created before the tests because loading the module builds F_Erro, a widget, and the
    // clipboard also needs the application object.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
