/*
 * Gives each test process a database of its own and the connections to it. The first call that
 * needs a conninfo reaches DatabaseName, which clears leftovers of dead processes, clones the
 * template and registers Drop for exit. Everything is kept in one State: the name, the connections
 * handed out, and a fixture connection opened on first use. Creating and dropping go through
 * short-lived admin connections, the rest through the zepra login.
 */
#include "tests/support/TestDatabase.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

#include "tests/support/Golden.h"

namespace quarion::test {

namespace {

const char* kPrefix = "quarion_t_";

std::string Env(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    // A variable set to an empty value counts as unset.
    return (v && *v) ? v : fallback;
}

std::string SocketDir() { return Env("PGHOST", QUARION_SOURCE_DIR "/var/pg/run"); }
std::string PassFile() { return Env("PGPASSFILE", QUARION_SOURCE_DIR "/var/pg/pgpass"); }

std::string Quote(const std::string& v)
{
    std::string out = "'";
    for (char c : v) {
        // conninfo values escape quotes and backslashes with a backslash: it's becomes 'it\'s'.
        if (c == '\'' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "'";
}

PGconn* Open(const std::string& conninfo)
{
    PGconn* c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        // libpq returns an object even when the connection fails; its message is copied before
        // PQfinish frees it.
        std::string message = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: cannot connect: " + message);
    }
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    return c;
}

PGconn* Admin()
{
    // Connects to the postgres database because a session cannot drop the database it is in. The
    // caller closes the connection.
    return Open("host=" + Quote(SocketDir()) + " dbname=postgres user=postgres");
}

void Run(PGconn* c, const std::string& sql)
{
    PGresult* r = PQexec(c, sql.c_str());
    ExecStatusType st = PQresultStatus(r);
    // Copied before PQclear, which frees the result's text. For several statements in one string,
    // PQexec returns the last result, or the error that stopped the rest.
    std::string message = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        throw std::runtime_error("test database: " + message + "  in: " + sql);
}

// An empty name means there is no database to drop. Drop closes all the connections held here.
struct State {
    std::string name;
    std::vector<PGconn*> connections;
    PGconn* fixture = nullptr;
};

State& S()
{
    static State s;
    return s;
}

void Drop()
{
    State& s = S();
    for (PGconn* c : s.connections)
        PQfinish(c);
    s.connections.clear();
    if (s.fixture)
        PQfinish(s.fixture);
    s.fixture = nullptr;
    if (s.name.empty())
        return;
    // Runs as an exit handler, where an escaping exception would end the process abnormally. FORCE
    // ends sessions still open on the database, such as those of a host.
    try {
        PGconn* admin = Admin();
        Run(admin, "DROP DATABASE IF EXISTS " + s.name + " WITH (FORCE)");
        PQfinish(admin);
    } catch (...) {
    }
    s.name.clear();
}

// Databases left by binaries that died without dropping theirs.
void DropOrphans(PGconn* admin)
{
    // In LIKE a bare underscore matches any character, hence the escapes.
    PGresult* r = PQexec(admin, "SELECT datname FROM pg_database WHERE datname LIKE 'quarion\\_t\\_%'");
    std::vector<std::string> orphans;
    for (int i = 0; i < PQntuples(r); ++i) {
        std::string name = PQgetvalue(r, i, 0);
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        // The name ends in pid and random number: quarion_t_x_p1234_567 gives 1234. The last "_p"
        // is the right one even if the binary's name contains another, since only digits and an
        // underscore follow it.
        std::size_t a = name.rfind("_p");
        std::size_t b = name.rfind('_');
        if (a == std::string::npos || b <= a)
            continue;
        pid_t pid = pid_t(std::atol(name.substr(a + 2, b - a - 2).c_str()));
        // Signal 0 only tests for existence. Just ESRCH proves the process gone; EPERM means it
        // lives under another user.
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH)
            orphans.push_back(name);
    }
    PQclear(r);
    for (const auto& name : orphans) {
        try {
            Run(admin, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        } catch (...) {
        }
    }
}

std::string BinaryName()
{
    std::string n = program_invocation_short_name;
    std::string out;
    // Lower case, because the name goes unquoted into SQL, which folds it. The cut at 28 keeps the
    // full name, at most 53 bytes with a seven-digit pid, under PostgreSQL's 63.
    for (char c : n)
        if (out.size() < 28)
            out += (std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '_');
    return out;
}

} // namespace

std::string DatabaseName()
{
    State& s = S();
    if (!s.name.empty())
        return s.name;
    std::random_device rd;
    std::string name = std::string(kPrefix) + BinaryName() + "_p" + std::to_string(getpid()) + "_" +
                       std::to_string(rd() % 100000);
    PGconn* admin = Admin();
    try {
        DropOrphans(admin);
        Run(admin, "CREATE DATABASE " + name + " TEMPLATE quarion_template OWNER zepra");
    } catch (...) {
        PQfinish(admin);
        throw;
    }
    PQfinish(admin);
    // Recorded only once the clone exists, so a failed call can be tried again. S() was built
    // before Drop is registered, so the state outlives the handler.
    s.name = name;
    std::atexit(Drop);
    return s.name;
}

std::string ConnInfo()
{
    return "host=" + Quote(SocketDir()) + " dbname=" + Quote(DatabaseName()) +
           " user=zepra passfile=" + Quote(PassFile());
}

PGconn* Connect()
{
    PGconn* c = Open(ConnInfo());
    // The list owns the connection: a caller that finished it too would free it twice.
    S().connections.push_back(c);
    return c;
}

void Exec(const std::string& sql)
{
    State& s = S();
    // Shared with Scalar(sql), so session settings and an open transaction carry over between the
    // two.
    if (!s.fixture)
        s.fixture = Open(ConnInfo());
    Run(s.fixture, sql);
}

std::string Scalar(PGconn* conn, const std::string& sql)
{
    PGresult* r = PQexec(conn, sql.c_str());
    // Only a statement that returns rows passes; a plain command throws here although it
    // succeeded.
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::string message = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("test database: " + message + "  in: " + sql);
    }
    std::string out = (PQntuples(r) > 0 && PQnfields(r) > 0) ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return out;
}

std::string Scalar(const std::string& sql)
{
    State& s = S();
    if (!s.fixture)
        s.fixture = Open(ConnInfo());
    return Scalar(s.fixture, sql);
}

void Exec(PGconn* conn, const std::string& sql)
{
    Run(conn, sql);
}

void LoadDemoData()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(QUARION_SOURCE_DIR "/db/demo"))
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    // Directory iteration has no set order. Each file then goes to the server as one string, so it
    // must hold plain SQL without psql commands.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) Exec(golden::ReadFile(f));
}

} // namespace quarion::test
