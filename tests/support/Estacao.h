#pragma once
// One workstation of the tests that run the module as the plant does: a
// zepra-host process of its own on the test database, its pages in a file
// of its own. Races start two and release them at one instant (Barreira).
#include <QProcess>
#include <QStringList>

#include <libpq-fe.h>

#include <filesystem>
#include <string>

namespace quarion::test {

struct OpcoesEstacao {
    QStringList ambiente = {};    // "NAME=VALUE" added to the process's environment
    long long limiteArquivo = 0;  // bytes a file the process writes may reach (0: no limit)
};

class Estacao {
public:
    // argumentos follow --conninfo, --module and the page dump's --output;
    // a later --output of theirs wins.
    Estacao(const std::string& nome, const QStringList& argumentos, const OpcoesEstacao& opcoes = {});
    ~Estacao();
    Estacao(const Estacao&) = delete;
    Estacao& operator=(const Estacao&) = delete;

    // Waits for the end; false when it did not end in time.
    bool Termina(int milissegundos = 120000);

    int codigo = -1;   // -1: did not end normally (a signal)
    std::string erros;
    std::string saida;
    std::string paginas;
    const std::filesystem::path arquivo;

private:
    QProcess processo_;
};

// Holds the hosts' first write (their session rows) until Libera: the hosts
// started meanwhile all wait on it, and go at one instant.
class Barreira {
public:
    Barreira();
    // Waits until n hosts wait on it, then lets them go; false after a minute.
    bool Libera(int n);

private:
    PGconn* conexao_;
};

// Waits until n sessions wait for a lock on the table; false after a minute.
bool EsperamPor(const std::string& tabela, int n);

} // namespace quarion::test
