#pragma once
// The database of one test binary: cloned from the template quarion_template
// on first use, owned by the login zepra, dropped when the binary ends.
// The server's socket folder and the login's passfile come from PGHOST and
// PGPASSFILE, else from the checkout's var/pg.
#include <libpq-fe.h>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace quarion::test {

// The cloned database's name (cloning it on the first call).
std::string DatabaseName();
// A libpq conninfo for the login zepra on that database.
std::string ConnInfo();
// A new connection as zepra; the helper closes it when the binary ends.
PGconn* Connect();
// Runs fixture SQL (several statements allowed) as zepra on a connection of
// the helper's own; a failure throws std::runtime_error with the server's text.
void Exec(const std::string& sql);
// The first column of the first row as text ("" for no row or NULL).
std::string Scalar(const std::string& sql);
// The same on a given connection: the host's session rows and document
// selection are the connection's own, so they are written and read on the
// connection lent to the module.
void Exec(PGconn* conn, const std::string& sql);
std::string Scalar(PGconn* conn, const std::string& sql);
// Fixture SQL run when the object goes, however the test leaves: what a
// test changed of the shared fixture rows put back for the tests after it.
class Restaura {
public:
    explicit Restaura(std::string sql) : sql_(std::move(sql)) {}
    ~Restaura()
    {
        try {
            Exec(sql_);
        } catch (const std::exception& e) {
            // The tests after it fail on the rows left; this says why.
            std::fprintf(stderr, "Restaura: %s\n", e.what());
        }
    }
    Restaura(const Restaura&) = delete;
    Restaura& operator=(const Restaura&) = delete;

private:
    std::string sql_;
};
// The demo data of db/demo/, file by file in name order, as scripts/db demo
// loads it into the demo database.
void LoadDemoData();

} // namespace quarion::test
