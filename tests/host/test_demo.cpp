// The README's main job: scripts/demo, its database prepared (here the
// binary's own database with the demo data), on a machine without a display,
// writes the page dump of its default job to standard output and nothing
// else there. The README's commands run as written, and scripts/demo run
// twice on the built tree prints within seconds the second time.
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Execucao {
    int codigo;
    std::string saida, erros;
};

// The libpq variables of the binary's own database.
void VariaveisDoBanco(QProcessEnvironment& env)
{
    char* erro = nullptr;
    PQconninfoOption* opcoes = PQconninfoParse(quarion::test::ConnInfo().c_str(), &erro);
    EXPECT_NE(opcoes, nullptr) << (erro ? erro : "");
    const std::pair<const char*, const char*> variaveis[] = {
        {"host", "PGHOST"}, {"port", "PGPORT"}, {"dbname", "PGDATABASE"}, {"user", "PGUSER"}, {"passfile", "PGPASSFILE"}};
    for (PQconninfoOption* o = opcoes; o && o->keyword; ++o)
        for (const auto& [chave, variavel] : variaveis)
            if (o->val && std::string(o->keyword) == chave) env.insert(variavel, o->val);
    PQconninfoFree(opcoes);
    PQfreemem(erro);
}

// No display and no platform chosen, this build.
QProcessEnvironment SemTela()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "PGSERVICE"}) env.remove(v);
    env.insert("QUARION_BUILD", QUARION_BUILD_DIR);
    return env;
}

// The run in a process group of its own: a script stopped at the time limit
// takes what it started (a build, a server call) with it.
Execucao Executa(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& env,
                 const QString& pasta = QString())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    if (!pasta.isEmpty()) p.setWorkingDirectory(pasta);
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000) && p.processId() > 0) {
        ::kill(-static_cast<pid_t>(p.processId()), SIGKILL);
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

// The demo data in the binary's database, once for all its cases.
void DadosDeDemonstracao()
{
    static const bool carregados = (quarion::test::LoadDemoData(), true);
    (void)carregados;
}

// scripts/demo with its preparation done: the database named by the libpq
// variables.
QProcessEnvironment Preparado()
{
    QProcessEnvironment env = SemTela();
    env.insert("QUARION_DEMO_PREPARED", "1");
    VariaveisDoBanco(env);
    return env;
}

Execucao Demo(const QStringList& argumentos)
{
    return Executa("bash", QStringList{QUARION_SOURCE_DIR "/scripts/demo"} << argumentos, Preparado());
}

TEST(Demo, StandardOutputHoldsThePageDumpAlone)
{
    DadosDeDemonstracao();
    const Execucao padrao = Demo({});
    ASSERT_EQ(padrao.codigo, 0) << padrao.erros;
    EXPECT_NE(padrao.erros.find("zepra-host: ex_impressao_certificado_sanitario_tolvec done"), std::string::npos)
        << padrao.erros;

    // The same job, its pages into a file.
    QTemporaryDir pasta;
    const QString dump = pasta.filePath("paginas.txt");
    const Execucao arquivo = Demo({"--key", "20001", "--set", "edMeioTransporte=CAMINHÃO", "--output", "dump:" + dump,
                                   "ex_impressao_certificado_sanitario_tolvec"});
    ASSERT_EQ(arquivo.codigo, 0) << arquivo.erros;
    const std::string paginas = golden::ReadFile(dump.toStdString());
    ASSERT_FALSE(paginas.empty());
    EXPECT_NE(paginas.find("CAMINHÃO"), std::string::npos);
    EXPECT_EQ(padrao.saida, paginas);
}

// The commands the README shows: its indented lines and its spans in
// backquotes that start with scripts/, a span's line breaks made spaces.
std::vector<std::string> ComandosDoReadme(std::string& texto)
{
    QFile arquivo(QUARION_SOURCE_DIR "/README.md");
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    texto = arquivo.readAll().toStdString();
    std::vector<std::string> comandos;
    const QString leia = QString::fromStdString(texto);
    static const QRegularExpression recuado(QStringLiteral("^    (scripts/.*)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression crase(QStringLiteral("`(scripts/[^`]*)`"));
    for (auto it = recuado.globalMatch(leia); it.hasNext();)
        comandos.push_back(it.next().captured(1).toStdString());
    for (auto it = crase.globalMatch(leia); it.hasNext();)
        comandos.push_back(it.next().captured(1).replace('\n', ' ').simplified().toStdString());
    return comandos;
}

// Each README command works as written, from a checkout whose build is this
// one (build/ there is this build folder), on the binary's own database with
// the demo data: a scripts/demo line runs and ends well; one that shows
// screens runs unattended (--auto-close), as nobody is there to close them;
// the commands of the other scripts are there and know their words. No
// example runs zepra-host itself: it is not on the PATH.
TEST(Demo, TheReadmeCommandsWorkAsWritten)
{
    DadosDeDemonstracao();
    std::string readme;
    const std::vector<std::string> comandos = ComandosDoReadme(readme);
    ASSERT_GE(comandos.size(), 8u);
    static const QRegularExpression hostSozinho(QStringLiteral("`zepra-host |^    zepra-host"),
                                                QRegularExpression::MultilineOption);
    EXPECT_FALSE(QString::fromStdString(readme).contains(hostSozinho))
        << "a README example runs zepra-host, which is not on the PATH";

    QTemporaryDir checkout;
    ASSERT_TRUE(QFile::link(QUARION_SOURCE_DIR "/scripts", checkout.filePath("scripts")));
    ASSERT_TRUE(QFile::link(QUARION_BUILD_DIR, checkout.filePath("build")));
    const QProcessEnvironment env = Preparado();
    int demos = 0;
    for (std::string comando : comandos) {
        SCOPED_TRACE(comando);
        const QString linha = QString::fromStdString(comando);
        if (linha.startsWith("scripts/demo")) {
            const bool telas = linha.contains("ex_entidade2") || linha.contains("--output preview") ||
                               linha.contains("ex_demo_unidade");
            if (telas) comando.insert(std::string("scripts/demo").size(), " --auto-close 200");
            const Execucao e = Executa("bash", {"-c", QString::fromStdString(comando)}, env, checkout.path());
            EXPECT_EQ(e.codigo, 0) << e.erros;
            if (linha.contains("--help"))
                EXPECT_NE(e.erros.find("usage: zepra-host"), std::string::npos) << e.erros;
            else
                EXPECT_NE((e.saida + e.erros).find(" done\n"), std::string::npos) << e.saida << e.erros;
            ++demos;
            continue;
        }
        // scripts/test, scripts/db stop, scripts/bench: the tests themselves,
        // the server they run on and minutes of figures are not run here.
        const QStringList palavras = linha.split(' ', Qt::SkipEmptyParts);
        const QString script = QUARION_SOURCE_DIR "/" + palavras[0];
        ASSERT_TRUE(QFileInfo(script).isExecutable()) << script.toStdString();
        if (palavras.size() > 1) {
            const Execucao uso = Executa("bash", {script, "--no-such-word"}, SemTela());
            EXPECT_NE(uso.erros.find(palavras[1].toStdString()), std::string::npos)
                << palavras[0].toStdString() << " does not know " << palavras[1].toStdString() << ": " << uso.erros;
        }
    }
    EXPECT_GE(demos, 6);
}

// scripts/demo as the README gives it, twice on this built tree: the second
// run finds the build up to date and the demo database as the first left
// it, and prints the same pages within 10 s.
TEST(Demo, ASecondRunPrintsWithinTenSeconds)
{
    const QProcessEnvironment env = SemTela();
    const Execucao primeira = Executa("bash", {QUARION_SOURCE_DIR "/scripts/demo"}, env);
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
    QElapsedTimer relogio;
    relogio.start();
    const Execucao segunda = Executa("bash", {QUARION_SOURCE_DIR "/scripts/demo"}, env);
    const qint64 ms = relogio.elapsed();
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    EXPECT_LT(ms, 10000) << "the second scripts/demo took " << ms << " ms";
    std::printf("the second scripts/demo: %lld ms\n", static_cast<long long>(ms));
    EXPECT_FALSE(segunda.saida.empty());
    EXPECT_EQ(segunda.saida, primeira.saida);
    EXPECT_NE(segunda.erros.find("zepra-host: ex_impressao_certificado_sanitario_tolvec done"), std::string::npos)
        << segunda.erros;
}

} // namespace
