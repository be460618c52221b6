// The README's main job: scripts/demo, its database prepared (here the
// binary's own database with the demo data), on a machine without a display,
// writes the page dump of its default job to standard output and nothing
// else there.
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <string>

namespace {

struct Execucao {
    int codigo;
    std::string saida, erros;
};

// scripts/demo with its preparation done: the database named by the libpq
// variables, no display and no platform chosen.
Execucao Demo(const QStringList& argumentos)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "PGSERVICE"}) env.remove(v);
    env.insert("QUARION_DEMO_PREPARED", "1");
    env.insert("QUARION_BUILD", QUARION_BUILD_DIR);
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

    QProcess p;
    p.setProcessEnvironment(env);
    p.start("bash", QStringList{QUARION_SOURCE_DIR "/scripts/demo"} << argumentos);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

TEST(Demo, StandardOutputHoldsThePageDumpAlone)
{
    quarion::test::LoadDemoData();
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

} // namespace
