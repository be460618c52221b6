// Activating and deactivating an entity on the real server: a second user
// confirms with a real login, and the right checked is that user's; the
// switch is part of the form's transaction and survives a "No" to saving.
#include "forms/U_Login_Confirmacao.h"
#include "tests/registry/EntidadeTeste.h"

#include <QAbstractButton>

#include <fstream>
#include <random>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The password of the clerk's login, taken from the first line of a file in the source tree, so
// that the confirmation can make a real connection.
std::string Senha()
{
    std::ifstream arquivo(QUARION_SOURCE_DIR "/var/pg/password");
    std::string senha;
    std::getline(arquivo, senha);
    return senha;
}

// A login of the private server for the supervisor who confirms.
struct TSupervisor {
    // Roles belong to the whole server and not to one database, so the process id keeps test
    // processes running side by side from creating the same name. It must stay a plain lower-case
    // name, since CREATE ROLE gets it unquoted and PostgreSQL folds such names to lower case.
    std::string nome = "sup_registro_" + std::to_string(getpid());
    std::string senha = "Sup-" + std::to_string(std::random_device{}());

    // Each call opens its own administrator connection for one statement, apart from the forms'
    // transaction. It returns void because ASSERT_EQ leaves the function with a bare return.
    static void Admin(const std::string& sql)
    {
        PGconn* c = PQconnectdb("host=" QUARION_SOURCE_DIR "/var/pg/run dbname=postgres user=postgres");
        ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        PGresult* r = PQexec(c, sql.c_str());
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(c);
    }
    void Cria() const { Admin("CREATE ROLE " + nome + " LOGIN PASSWORD '" + senha + "'"); }
    // IF EXISTS lets the cleanup go through even when the role was never created.
    void Remove() const { Admin("DROP ROLE IF EXISTS " + nome); }
};

TSupervisor& Supervisor()
{
    // One object for the whole run, so that the password used at the login is the random one the
    // role was created with.
    static TSupervisor s;
    return s;
}

class Entidade2Ativacao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        PGconn* host = quarion::test::Connect();
        // The session rows the host leaves, so the confirmation reaches the
        // same server and database.
        Exec(host, "insert into zepra.zepra_session (name, c_value, n_value) values "
             "('*BDE*SERVER NAME', '" + std::string(PQhost(host)) + "', 1), "
             "('*BDE*DATABASE NAME', '" + quarion::test::DatabaseName() + "', 2), "
             "('*BDE*USER NAME', 'zepra', 3)");
        // The session rows are written first, as a host would have left them by the time it calls
        // DBSync.
        DBSync(nullptr, host, nullptr);
        Supervisor().Cria();
    }
    // A role is not part of the test database and would outlive it, so it is dropped explicitly.
    static void TearDownTestSuite() { Supervisor().Remove(); }

    void SetUp() override
    {
        DadosBase();
        Entidade(760, "FRIGORÍFICO ALTERNADO LTDA", "J", "11.222.333/0001-81");
        Tipo(760, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, origem) values (760, 760, 'C')");
        // The clerk may switch nothing; the supervisor may deactivate only.
        Exec("insert into zepra_rh.funcionario (codigo_funcionario, username, tipo, permite_bloquear_entidade,"
             " permite_desbloquear_entidade) values (1, 'zepra', 'PR', 0, 0), (2, '" +
             Supervisor().nome + "', 'PR', 1, 0)");
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
    }

    // The confirmation answered with a user and password.
    static std::function<void(QDialog&)> Confirma(const std::string& usuario, const std::string& senha)
    {
        // The strings are captured by value, since the handler runs later, when a dialog appears,
        // and the caller's temporaries are gone by then.
        return [usuario, senha](QDialog& d) {
            auto& login = static_cast<TF_Login_Confirmacao&>(d);
            login.Usuario->setText(QString::fromStdString(usuario).toUpper());
            login.Senha->setText(QString::fromStdString(senha));
            login.B_OK->click();
        };
    }
};

TEST_F(Entidade2Ativacao, TheRightIsTheConfirmingUsers)
{
    TDetalhe f = AbreDetalhe(760);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        ASSERT_EQ(f->B_Bloquear->text().toStdString(), "&Inativar");
        // The clerk himself has no right.
        answers.Act(Confirma("zepra", Senha())).Answer(ui::mrOk);
        // A click with a completed login uses up two queued answers: one for the login window and
        // one for the message that reports the outcome.
        f->B_Bloquear->click();
        EXPECT_EQ(f->B_Bloquear->text().toStdString(), "&Inativar");
        // Read inside the form's transaction, where an uncommitted switch would already show.
        EXPECT_EQ(NaTransacao("select ativa from zepra_ven.entidade where id_entidade = 760"), "1");

        // The supervisor has it. The stamp is the moment of the click, not the start of the
        // transaction the form has held since it opened.
        const std::string antes = Scalar("select cast(clock_timestamp() as timestamp(0))");
        // antes is rounded to a whole second, so the wait is longer than one: taken at 12:00:00.2
        // it reads 12:00:00, the click falls at 12:00:01.3 at the earliest, and the stamp passes
        // the one-second test. The transaction's start time would fail it.
        usleep(1'100'000);
        answers.Act(Confirma(Supervisor().nome, Supervisor().senha)).Answer(ui::mrOk);
        f->B_Bloquear->click();
        EXPECT_EQ(NaTransacao("select data_bloqueio_desbloqueio >= timestamp '" + antes +
                              "' + interval '1 second' from zepra_ven.entidade where id_entidade = 760"),
                  "True");
        EXPECT_EQ(f->B_Bloquear->text().toStdString(), "&Ativar");
        EXPECT_TRUE(f->PnlEntidadeBloqueada->isVisible());
        EXPECT_EQ(NaTransacao("select ativa || ' ' || usuario_bloqueio_desbloqueio from zepra_ven.entidade"
                              " where id_entidade = 760"),
                  "0 zepra")
            << "the user recorded is the connected one";
        EXPECT_EQ(f->qryEntidade.FieldByName("ATIVA").AsInteger(), 0);
        EXPECT_TRUE(f->B_Sair->isEnabled());
        EXPECT_TRUE(f->B_Bloquear->isEnabled());
        EXPECT_FALSE(f->B_Novo->isEnabled());
        EXPECT_FALSE(f->bbDelTipoEntidade->isEnabled());
        EXPECT_TRUE(f->dbeRazaoSocial->isReadOnly());
        EXPECT_FALSE(f->cxGrid1->isEnabled());
        EXPECT_TRUE(f->rbCliente->isEnabled()) << "the roles the entity holds stay on offer";
        EXPECT_FALSE(f->rbFornecedor->isEnabled());

        // ... but may not activate again.
        answers.Act(Confirma(Supervisor().nome, Supervisor().senha)).Answer(ui::mrOk);
        f->B_Bloquear->click();
        EXPECT_EQ(f->B_Bloquear->text().toStdString(), "&Ativar");
        // Kept for the save question that closing the form raises; after a No the switch must
        // still be in the table.
        answers.Answer(ui::mrNo);
    });
    ui::ShowModal(*f);
    std::vector<std::string> mensagens;
    // Shown() also lists the forms and the login windows. The messages alone, in order, tell what
    // happened: refused to deactivate, deactivated, refused to activate, asked to save.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) mensagens.push_back(s.text);
    EXPECT_EQ(mensagens, (std::vector<std::string>{"Atenção! Usuário sem permissão para Inativar Entidade! Verifique! ",
                                                   "Entidade Inativada com Sucesso!",
                                                   "Atenção! Usuário sem permissão para Ativar Entidade! Verifique! ",
                                                   "Deseja gravar os dados?"}));
    EXPECT_EQ(Scalar("select ativa from zepra_ven.entidade where id_entidade = 760"), "0")
        << "the switch stays after No to saving";
}

TEST_F(Entidade2Ativacao, ActivatingGivesTheControlsBack)
{
    // Both updates come before the form opens: the entity starts inactive, and every employee, the
    // supervisor included, may now activate.
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 760");
    Exec("update zepra_rh.funcionario set permite_desbloquear_entidade = 1");
    TDetalhe f = AbreDetalhe(760);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        EXPECT_EQ(f->B_Bloquear->text().toStdString(), "&Ativar");
        EXPECT_TRUE(f->PnlEntidadeBloqueada->isVisible());
        EXPECT_TRUE(f->dbeRazaoSocial->isReadOnly()) << "an inactive entity opens locked";
        // A login that is not confirmed changes nothing.
        answers.Act([](QDialog& d) { static_cast<TF_Login_Confirmacao&>(d).B_Cancela->click(); });
        // A cancelled login brings no message, so no second answer is queued for it.
        f->B_Bloquear->click();
        EXPECT_EQ(f->B_Bloquear->text().toStdString(), "&Ativar");

        answers.Act(Confirma(Supervisor().nome, Supervisor().senha)).Answer(ui::mrOk);
        f->B_Bloquear->click();
        EXPECT_EQ(f->B_Bloquear->text().toStdString(), "&Inativar");
        EXPECT_FALSE(f->PnlEntidadeBloqueada->isVisible());
        EXPECT_FALSE(f->dbeRazaoSocial->isReadOnly());
        EXPECT_TRUE(f->dbeEntidade->isReadOnly()) << "an existing entity's code stays locked";
        EXPECT_FALSE(f->cbCliente->isEnabled());
        EXPECT_TRUE(f->cxGrid1->isEnabled());
        EXPECT_TRUE(f->rbFornecedor->isEnabled());
        answers.Answer(ui::mrYes);
    });
    ui::ShowModal(*f);
    EXPECT_EQ(answers.Shown().back().text, "Deseja gravar os dados?");
    EXPECT_EQ(Scalar("select ativa from zepra_ven.entidade where id_entidade = 760"), "1");
}

} // namespace
