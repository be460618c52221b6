// The password confirmation against the real server: the login zepra with
// its real password, a wrong one (the server checks scram passwords), a
// login that may not log in, a user that does not exist and a server that
// cannot be reached.
#include "forms/U_Login_Confirmacao.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using quarion::test::Exec;
using ui::testing::ScriptedAnswers;

// Returns the first line of the file without its line end. A file that cannot be opened gives an
// empty string, which SetUpTestSuite turns into a failure.
std::string SenhaDoLogin()
{
    std::ifstream arquivo(QUARION_SOURCE_DIR "/var/pg/password");
    std::string senha;
    std::getline(arquivo, senha);
    return senha;
}

// sendEvent delivers the key before it returns, so a test can look at the result on the next line.
// It does not take ownership of the event, which is why one on the stack will do.
void Tecla(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// Sends the characters one by one as event text with key code 0, so the field sees typing and its
// handling of each key runs, unlike with setText.
void Digita(QWidget* w, const QString& texto)
{
    for (QChar c : texto)
        Tecla(w, 0, QString(c));
}

const char* const kMensagem = "Senha e usuário não combinam !";

// The host connection and the password are shared by the whole suite, while each test gets a new
// dialog.
class LoginConfirmacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        host = quarion::test::Connect();
        senha = SenhaDoLogin();
        ASSERT_FALSE(senha.empty()) << "the login's password is kept in var/pg/password";
    }

    // The host's session rows as zepra-host writes them, then DBSync.
    static void Sincroniza(const std::string& servidor)
    {
        // The old rows go first so that just one set of parameters remains, and the new ones must
        // be in place before DBSync is called. No password is among them.
        Exec(host, "delete from zepra.zepra_session");
        Exec(host, "insert into zepra.zepra_session (name, c_value, n_value) values "
             "('*BDE*SERVER NAME', '" + servidor + "', 1), "
             "('*BDE*DATABASE NAME', '" + quarion::test::DatabaseName() + "', 2), "
             "('*BDE*USER NAME', 'zepra', 3), ('*BDE*LANGUAGE', '1', 4)");
        DBSync(nullptr, host, nullptr);
    }

    void SetUp() override
    {
        // Runs before every test because one of them points the server name to a place that does
        // not exist. The dialog is created afterwards, once the parameters are right again.
        Sincroniza(PQhost(host));
        dialogo.reset(ui::CreateForm<TF_Login_Confirmacao>(quarion::Application()));
    }

    // Types the user name and password into the dialog and confirms with
    // the button; the dialog is then closed if it is still open.
    void Confirma(ScriptedAnswers& answers, const QString& usuario, const QString& digitada,
                  std::function<void(TF_Login_Confirmacao&)> depois = {})
    {
        // Nothing happens here yet: the steps are only queued and run when ShowModal opens the
        // dialog. Confirma has returned by then, so the lambda must hold copies of its arguments.
        // The optional depois runs after the click has been handled, while the dialog can still be
        // inspected.
        answers.Act([=](QDialog& d) {
            auto& f = static_cast<TF_Login_Confirmacao&>(d);
            f.Usuario->setText(usuario);
            f.Senha->setText(digitada);
            ui::testing::ClickButton(d, "&OK");
            if (depois) depois(f);
        });
    }

    static PGconn* host;
    static std::string senha;
    std::unique_ptr<TF_Login_Confirmacao> dialogo;
};

PGconn* LoginConfirmacaoTest::host = nullptr;
std::string LoginConfirmacaoTest::senha;

// Only the password is entered, since the dialog opens with the user name already filled in. The
// result is read twice, right after the click and after ShowModal returns, to show that closing
// the dialog does not lose it.
TEST_F(LoginConfirmacaoTest, TheRightPasswordConfirms)
{
    ScriptedAnswers answers;
    std::string usuarioAoAbrir;
    bool conectadoNaHora = false;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Login_Confirmacao&>(d);
        usuarioAoAbrir = f.Usuario->text().toStdString();
        f.Senha->setText(QString::fromStdString(senha));
        ui::testing::ClickButton(d, "&OK");
        conectadoNaHora = f.conectou;
    });
    dialogo->Senha->clear();
    ui::ShowModal(*dialogo);

    EXPECT_EQ(usuarioAoAbrir, "zepra") << "the current database user";
    EXPECT_TRUE(dialogo->conectou);
    EXPECT_TRUE(conectadoNaHora);
    EXPECT_EQ(dialogo->current_user, "zepra");
    EXPECT_FALSE(dialogo->isVisible()) << "a confirmation closes the dialog";
    EXPECT_FALSE(dialogo->Database_Login.Connected()) << "the confirmation connection lives only for the check";
    // The dialog itself counts as the first entry shown, so 1 means that no message followed. The
    // refusal tests expect 2, with the message at index 1.
    ASSERT_EQ(answers.Shown().size(), 1u) << "no message";
    EXPECT_EQ(answers.Shown()[0].caption, "Login");
    EXPECT_EQ(DataModule_Library->Database1.Handle(), host) << "the shared connection is untouched";
}

TEST_F(LoginConfirmacaoTest, TheConfirmationIsAConnectionOfItsOwnWithTheTypedLogin)
{
    ScriptedAnswers answers;
    std::string sessao, usuario;
    // This only scripts the answers, so the AfterConnect hook set below is still in time for the
    // connection made during ShowModal.
    Confirma(answers, "ZEPRA", QString::fromStdString(senha));
    // Read while the check runs: the dialog's own connection, not the host's.
    dialogo->Database_Login.AfterConnect = [&](db::TDatabase& d) {
        // The process number and user are copied into strings here because the connection is
        // closed again once the check is over. A number different from the host's proves a
        // separate server session.
        sessao = std::to_string(PQbackendPID(d.Handle()));
        usuario = PQuser(d.Handle());
    };
    ui::ShowModal(*dialogo);
    EXPECT_TRUE(dialogo->conectou);
    EXPECT_NE(sessao, std::to_string(PQbackendPID(host)));
    EXPECT_EQ(usuario, "zepra") << "the typed name as the server keeps its logins";
    EXPECT_EQ(dialogo->current_user, "ZEPRA") << "the name as typed";
    EXPECT_EQ(dialogo->Database_Login.DatabaseName, "Database_Senha");
    EXPECT_EQ(dialogo->Database_Login.ParamValue("DATABASE NAME"), quarion::test::DatabaseName())
        << "the shared connection's parameters";
    EXPECT_EQ(dialogo->Database_Login.ParamValue("SERVER NAME"), PQhost(host));
}

// The password is given as a function, so a case can carry a value known only when the test runs,
// such as the one read from the file.
struct RecusaCase {
    const char* label;
    const char* usuario;
    std::function<std::string()> senha;
};

TEST_F(LoginConfirmacaoTest, EveryRefusalGivesTheSameMessage)
{
    // A local copy, because a lambda can capture a local variable by value but not a static
    // member.
    const std::string certa = senha;
    std::string maiusculas = certa;
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char& c : maiusculas) c = char(std::toupper(static_cast<unsigned char>(c)));
    std::vector<RecusaCase> cases = {
        {"wrong password", "zepra", [] { return std::string("nao-e-esta"); }},
        {"a user that does not exist", "ninguem", [certa] { return certa; }},
        {"a login that may not log in", "zepra_user", [] { return std::string("qualquer"); }},
    };
    // A password without small letters is unchanged by the conversion and would be accepted, so
    // this case is added only when the two texts differ.
    if (maiusculas != certa)
        cases.push_back({"the password in capitals: the server tells them apart", "zepra",
                         [maiusculas] { return maiusculas; }});
    for (const RecusaCase& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedAnswers answers;
        // Both are recorded from inside the dialog, after the refusal: once ShowModal returns the
        // dialog is closed and would no longer tell whether the refusal left it open.
        bool aberto = false;
        QWidget* foco = nullptr;
        Confirma(answers, c.usuario, QString::fromStdString(c.senha()), [&](TF_Login_Confirmacao& f) {
            aberto = f.isVisible();
            foco = f.ActiveControl();
        });
        ui::ShowModal(*dialogo);
        EXPECT_FALSE(dialogo->conectou);
        EXPECT_TRUE(aberto) << "the dialog stays open";
        EXPECT_EQ(foco, dialogo->Senha);
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, kMensagem);
        EXPECT_EQ(answers.Shown()[1].icon, ui::mtError);
        EXPECT_EQ(answers.Shown()[1].buttons.size(), 1u);
    }
}

TEST_F(LoginConfirmacaoTest, AnUnreachableServerGivesTheSameMessage)
{
    // The client library takes a server name starting with a slash as a socket directory, so this
    // fails without any network. The host's own connection is already open and keeps working.
    Sincroniza("/nao/existe");
    // The dialog from SetUp was made with the good server name, so a new one is created after the
    // change.
    dialogo.reset(ui::CreateForm<TF_Login_Confirmacao>(quarion::Application()));
    ScriptedAnswers answers;
    Confirma(answers, "zepra", QString::fromStdString(senha));
    ui::ShowModal(*dialogo);
    EXPECT_FALSE(dialogo->conectou);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text, kMensagem);
}

// With no password typed, the client library would read the machine's
// password file and confirm a password nobody typed.
TEST_F(LoginConfirmacaoTest, AnEmptyPasswordIsRefusedEvenWithAPasswordFileAtHand)
{
    // The client library looks at this variable when it connects. It is removed right after the
    // dialog closes and before the checks, so that even a fatal failure below cannot leave it set
    // for later tests.
    setenv("PGPASSFILE", QUARION_SOURCE_DIR "/var/pg/pgpass", 1);
    ScriptedAnswers answers;
    Confirma(answers, "zepra", "");
    ui::ShowModal(*dialogo);
    unsetenv("PGPASSFILE");
    EXPECT_FALSE(dialogo->conectou);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text, kMensagem);
}

TEST_F(LoginConfirmacaoTest, KeysOfTheDialog)
{
    // Enter in the password confirms.
    {
        ScriptedAnswers answers;
        // Capturing by reference is fine here, since ShowModal runs the steps before this block
        // ends.
        answers.Act([&](QDialog& d) {
            auto& f = static_cast<TF_Login_Confirmacao&>(d);
            f.Senha->setFocus();
            Digita(f.Senha, QString::fromStdString(senha));
            EXPECT_EQ(f.Senha->text().toStdString(), senha) << "typed as it is, capitals and all";
            Tecla(f.Senha, Qt::Key_Return, "\r");
        });
        ui::ShowModal(*dialogo);
        EXPECT_TRUE(dialogo->conectou);
    }
    // Enter in the user name does nothing; letters turn to capitals; Esc cancels.
    {
        dialogo.reset(ui::CreateForm<TF_Login_Confirmacao>(quarion::Application()));
        ScriptedAnswers answers;
        bool abertoDepoisDoEnter = false;
        std::string digitado;
        QWidget* foco = nullptr;
        answers.Act([&](QDialog& d) {
            auto& f = static_cast<TF_Login_Confirmacao&>(d);
            f.Usuario->setFocus();
            // The name filled in at opening would otherwise stand before the typed letters.
            f.Usuario->clear();
            Digita(f.Usuario, "zepra");
            digitado = f.Usuario->text().toStdString();
            Tecla(f.Usuario, Qt::Key_Return, "\r");
            abertoDepoisDoEnter = f.isVisible();
            foco = f.ActiveControl();
            Tecla(f.Usuario, Qt::Key_Escape, QString(QChar(27)));
        });
        // Set to true beforehand so that false afterwards can only come from the cancelling
        // itself, and not from the value the dialog started with.
        dialogo->conectou = true;
        ui::ShowModal(*dialogo);
        EXPECT_EQ(digitado, "ZEPRA");
        EXPECT_TRUE(abertoDepoisDoEnter);
        EXPECT_EQ(foco, dialogo->Usuario);
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_FALSE(dialogo->conectou) << "Esc cancels";
        EXPECT_TRUE(answers.Shown().size() == 1u) << "no message";
    }
    // Esc in the password and the cancel button cancel too.
    for (bool botao : {false, true}) {
        // Each way of cancelling gets its own dialog, again with conectou preset to true, so the
        // second pass does not inherit the result of the first.
        dialogo.reset(ui::CreateForm<TF_Login_Confirmacao>(quarion::Application()));
        dialogo->conectou = true;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& f = static_cast<TF_Login_Confirmacao&>(d);
            f.Senha->setFocus();
            if (botao) ui::testing::ClickButton(d, "&Cancela");
            else Tecla(f.Senha, Qt::Key_Escape, QString(QChar(27)));
        });
        ui::ShowModal(*dialogo);
        EXPECT_FALSE(dialogo->conectou);
        EXPECT_FALSE(dialogo->isVisible());
    }
}

// Covers a name that was never typed: the one filled in at opening stays in small letters until
// the focus moves to the password. Typed letters are covered by KeysOfTheDialog.
TEST_F(LoginConfirmacaoTest, LeavingTheUserNameTurnsItToCapitals)
{
    ScriptedAnswers answers;
    std::string antes, depois;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Login_Confirmacao&>(d);
        f.Usuario->setFocus();
        antes = f.Usuario->text().toStdString();
        f.Senha->setFocus();
        depois = f.Usuario->text().toStdString();
    });
    ui::ShowModal(*dialogo);
    EXPECT_EQ(antes, "zepra");
    EXPECT_EQ(depois, "ZEPRA");
}

// The answer depends on the text in Usuario alone, so the dialog is never shown. Only a flag of 1
// gives true; 0, null and a user without a row give false.
TEST_F(LoginConfirmacaoTest, PermiteClienteDevRomaneio)
{
    Exec("delete from zepra_rh.funcionario");
    // A row stored in small letters or with blanks is the same user.
    Exec("insert into zepra_rh.funcionario (codigo_funcionario, username, permite_cliente_dev_romaneio) "
         "values (1, 'ZEPRA', 1), (2, 'MARIA', 0), (3, 'JOSE', null), (4, ' ana ', 1)");
    // "ANA" finds the row stored as ' ana ', since blanks and letter case are ignored in the
    // comparison. The last name contains quotes and must be compared as one plain text, which
    // matches no row.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"ZEPRA", true}, {"MARIA", false}, {"JOSE", false}, {"ANA", true}, {"SEM_FUNCIONARIO", false},
        {"x' or '1'='1", false}};
    for (const auto& [usuario, esperado] : cases) {
        SCOPED_TRACE(usuario);
        dialogo->Usuario->setText(usuario);
        EXPECT_EQ(dialogo->permiteClienteDevRomaneio(), esperado);
    }
}

} // namespace
