// zepra-host end to end: it loads the built module, lends it the connection
// through DBSync and reports failures in one line with a non-zero exit.
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct HostRun {
    int exitCode;
    std::string out, err;
};

// Offscreen, or as on a machine without a display where nothing chose a platform.
HostRun RunHost(const QStringList& args, const QString& conninfo, bool semDisplay = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (semDisplay)
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(v);
    p.setProcessEnvironment(env);
    QStringList all = {"--conninfo", conninfo};
    all << args;
    p.start(ZEPRA_HOST, all);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

QString Conninfo() { return QString::fromStdString(quarion::test::ConnInfo()); }

TEST(ZepraHost, LoadsTheModuleAndRunsDBSync)
{
    quarion::test::Exec("delete from zepra.zepra_session");
    HostRun r = RunHost({"--module", QUARION_MODULE, "--language", "2"}, Conninfo());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("DBSync done"), std::string::npos) << r.err;
    // The module read and deleted every row the host left.
    EXPECT_EQ(quarion::test::Scalar("select count(*) from zepra.zepra_session"), "0");
}

TEST(ZepraHost, OpensTheEntityRegistryUnattended)
{
    HostRun r = RunHost({"--module", QUARION_MODULE, "--auto-close", "200", "ex_entidade2"}, Conninfo());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("ex_entidade2 done"), std::string::npos) << r.err;
}

TEST(ZepraHost, WithoutADisplayARunThatShowsNothingGoesOffscreen)
{
    quarion::test::Exec("delete from zepra.zepra_session");
    const HostRun r = RunHost({"--module", QUARION_MODULE}, Conninfo(), true);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("DBSync done"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "standard output stays for the page dump";
    // Screens closed unattended need no display either.
    const HostRun telas = RunHost({"--module", QUARION_MODULE, "--auto-close", "200", "ex_entidade2"}, Conninfo(), true);
    EXPECT_EQ(telas.exitCode, 0) << telas.err;
}

TEST(ZepraHost, WithoutADisplayWhatNeedsOneIsRefusedBeforeAnything)
{
    struct Case {
        const char* label;
        QStringList args;
        std::string message;
    };
    const Case cases[] = {
        {"the preview", {"--key", "30001", "--output", "preview", "ex_impressao_nota_saida_harvel"},
         "zepra-host: --output preview needs a display (DISPLAY is not set)"},
        {"the entity registry", {"ex_entidade2"}, "zepra-host: ex_entidade2 shows screens and needs a display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Refused before the connection, so before anything is recorded: an
        // unreachable server is never tried.
        const HostRun r =
            RunHost(QStringList{"--module", QUARION_MODULE} << c.args, "host=/nonexistent dbname=x", true);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(ZepraHost, FailuresAreOneClearLine)
{
    struct Case {
        const char* label;
        QStringList args;
        QString conninfo;
        std::string message;
    };
    const Case cases[] = {
        {"unknown entry point", {"--module", QUARION_MODULE, "ex_nao_existe"}, Conninfo(),
         "zepra-host: unknown entry point ex_nao_existe\n"},
        {"missing module", {"--module", "/nonexistent/libquarion.so"}, Conninfo(),
         "zepra-host: cannot load the module: "},
        {"unreachable server", {"--module", QUARION_MODULE}, "host=/nonexistent dbname=x",
         "zepra-host: cannot connect to the database: "},
        // Told by the host, not by the server's refusal of the key.
        {"a key that is no number", {"--module", QUARION_MODULE, "--key", "abc", "ex_impressao_certificado_sanitario_tolvec"},
         Conninfo(), "zepra-host: document key abc is not a number\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        HostRun r = RunHost(c.args, c.conninfo);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// A connection the server ends while the module works (here while DBSync
// clears the session rows, on a connection that asks for it): libpq's text
// of a lost connection runs over three lines, and the host gives it on one.
TEST(ZepraHost, ALostConnectionIsOneLine)
{
    quarion::test::Exec("create or replace function public.perde_conexao() returns trigger language plpgsql as $$ "
                        "begin if current_setting('quarion.perde_conexao', true) = '1' and pg_trigger_depth() = 1 then "
                        "perform pg_terminate_backend(pg_backend_pid()); end if; return null; end $$; "
                        "create or replace trigger perde_conexao before delete on zepra.zepra_session_conexao "
                        "for each statement execute function public.perde_conexao()");
    quarion::test::Restaura desfaz("delete from zepra.zepra_session");
    const HostRun r = RunHost({"--module", QUARION_MODULE}, Conninfo() + " options='-c quarion.perde_conexao=1'");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.err.rfind("zepra-host: DBSync: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("terminating connection"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

} // namespace
