// ex_entidade2 end to end: zepra-host loads the built module, lends it the
// connection and opens the entity list, modally and without waiting; its
// unattended closing shuts the list.
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;

struct HostRun {
    int exitCode;
    std::string out, err;
};

HostRun RunHost(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QStringList all = {"--conninfo", QString::fromStdString(quarion::test::ConnInfo()), "--module", QUARION_MODULE};
    all << args;
    p.start(ZEPRA_HOST, all);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

class ZepraHostEntidade : public ::testing::Test {
protected:
    void SetUp() override
    {
        Exec(R"SQL(
            delete from zepra.zepra_session;
            delete from zepra.preferencia_usuario;
            insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, ativa)
            values (900, 900, 'FRIGORÍFICO DO HOST LTDA', 'J', '11.222.333/0001-81', 1)
            on conflict (id_entidade) do nothing;
        )SQL");
    }
};

TEST_F(ZepraHostEntidade, ModalListOpensAndCloses)
{
    const HostRun r = RunHost({"--auto-close", "300", "ex_entidade2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("ex_entidade2 done"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("zepra-host:"), r.err.find("zepra-host: ex_entidade2 done")) << "no failure; " << r.err;
    // The list was shown and freed: freeing it stored the user's kind choices.
    EXPECT_EQ(Scalar("select count(*) from zepra.preferencia_usuario where form = 'F_Entidade2'"), "1");
    EXPECT_NE(Scalar("select convert_from(preferencia, 'LATIN1') from zepra.preferencia_usuario").find("[ckTodas]"),
              std::string::npos);
}

TEST_F(ZepraHostEntidade, NonModalListStaysUntilClosed)
{
    const HostRun r = RunHost({"--non-modal", "--auto-close", "300", "ex_entidade2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("ex_entidade2 done"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("zepra-host:"), r.err.find("zepra-host: ex_entidade2 done")) << "no failure; " << r.err;
    // Freed when the host's application quit, while the connection was there.
    EXPECT_EQ(Scalar("select count(*) from zepra.preferencia_usuario where form = 'F_Entidade2'"), "1");
}

} // namespace
