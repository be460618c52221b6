/*
 * Runs host processes for tests and collects what they leave. Building a station starts its
 * process at once; Termina waits for it and then fills the result fields, which keep their initial
 * values until it returns true. For a race, a test builds the barrier first, then the stations,
 * then calls Libera, which watches the server's lock table before it commits.
 */
#include "tests/support/Estacao.h"

#include <QProcessEnvironment>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/TestDatabase.h"

#ifndef ZEPRA_HOST
#error "ZEPRA_HOST and QUARION_MODULE name the built host and module"
#endif

namespace quarion::test {

namespace {

std::string Le(const std::filesystem::path& arquivo)
{
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps page files of stations with the same name apart within one process; the pid does so
// between processes.
int Contador()
{
    static int n = 0;
    return ++n;
}

} // namespace

Estacao::Estacao(const std::string& nome, const QStringList& argumentos, const OpcoesEstacao& opcoes)
    : arquivo(std::filesystem::temp_directory_path()
              / ("quarion_estacao_" + nome + "_" + std::to_string(::getpid()) + "_" + std::to_string(Contador())
                 + ".txt"))
{
    std::filesystem::remove(arquivo);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Only the first = splits, so A=b=c sets A to b=c; an entry here can replace QT_QPA_PLATFORM.
    for (const QString& par : opcoes.ambiente)
        env.insert(par.section('=', 0, 0), par.section('=', 1));
    processo_.setProcessEnvironment(env);
    if (opcoes.limiteArquivo > 0) {
        const rlim_t limite = rlim_t(opcoes.limiteArquivo);
        // A write past the limit fails (EFBIG) instead of killing the process.
        processo_.setChildProcessModifier([limite] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Set in the child before exec, so the test's own process keeps its limits.
            const rlimit r{limite, limite};
            ::setrlimit(RLIMIT_FSIZE, &r);
        });
    }
    processo_.start(ZEPRA_HOST, QStringList{"--conninfo", QString::fromStdString(ConnInfo()), "--module",
                                            QUARION_MODULE, "--output",
                                            QString::fromStdString("dump:" + arquivo.string())}
                                    + argumentos);
}

Estacao::~Estacao()
{
    if (processo_.state() != QProcess::NotRunning) {
        processo_.kill();
        processo_.waitForFinished(10000);
    }
    std::filesystem::remove(arquivo);
}

bool Estacao::Termina(int milissegundos)
{
    // Also false for a process that has already finished: after one true result, a second call
    // changes nothing.
    if (!processo_.waitForFinished(milissegundos))
        return false;
    codigo = processo_.exitStatus() == QProcess::NormalExit ? processo_.exitCode() : -1;
    erros = processo_.readAllStandardError().toStdString();
    saida = processo_.readAllStandardOutput().toStdString();
    paginas = Le(arquivo);
    return true;
}

Barreira::Barreira() : conexao_(Connect())
{
    // Share mode blocks insert, update and delete but lets plain reads pass; the open transaction
    // holds it until Libera commits.
    Exec(conexao_, "begin; lock table zepra.zepra_session_conexao in share mode");
}

bool Barreira::Libera(int n)
{
    const bool esperam = EsperamPor("zepra.zepra_session_conexao", n);
    // Commits after a timeout too, so the waiting hosts can go on.
    Exec(conexao_, "commit");
    return esperam;
}

bool EsperamPor(const std::string& tabela, int n)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < limite) {
        // pg_locks covers the whole server, and databases cloned from one template can share
        // relation oids, so only this database is counted.
        if (std::stoi(Scalar("select count(*) from pg_locks"
                             " where database = (select oid from pg_database where datname = current_database())"
                             "   and relation = '" + tabela + "'::regclass and not granted")) >= n)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace quarion::test
