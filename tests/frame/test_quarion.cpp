// The module's lifetime against the real server: DBSync taking the host's
// connection and session rows, the data module's own connection, LibExit.
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Query.h"
#include "tests/support/TestDatabase.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;

// One row for zepra_session, its members in the order the insert below binds them. The number is
// the column DBSync sorts by, so it decides the order of the parameters and not the order of
// insertion.
struct SessionRow {
    std::string name, value;
    int order;
};

// The host leaves its rows on the connection it lends.
void LeaveSession(PGconn* host, const std::vector<SessionRow>& rows)
{
    // Rows of an earlier case have to go first: DBSync leaves names such as HOST*BDE*X in the
    // table, and they would show up in the next case's check of what is left.
    Exec(host, "delete from zepra.zepra_session");
    for (const auto& r : rows) {
        std::string order = std::to_string(r.order);
        // These pointers borrow from r and order, so the number needs a named string that lives
        // until PQexecParams returns.
        const char* p[3] = {r.name.c_str(), r.value.c_str(), order.c_str()};
        PQclear(PQexecParams(host, "insert into zepra.zepra_session values ($1, $2, $3::numeric)", 3,
                             nullptr, p, nullptr, nullptr, 0));
    }
}

// One loaded module and one host connection serve the whole suite. A test that moves the module to
// another connection, or unloads it, has to put things back before it ends, because the next one
// starts from that state.
class ModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        host = quarion::test::Connect();
    }
    static PGconn* host;
};
PGconn* ModuleTest::host = nullptr;

// What DBSync must make of one set of rows: params is the full parameter list in order, language
// the active language afterwards.
struct SessionCase {
    const char* label;
    std::vector<SessionRow> rows;
    std::vector<std::string> params;
    int language;
    std::string leftRows; // names left in the table, in order
};

TEST_F(ModuleTest, DBSyncTakesTheHostsSessionRows)
{
    // The *BDE* prefix marks a row for the module and is cut from the name. LANGUAGE with n_value
    // 2 and DEFAULT COMPANY with 1 give the company first. The duplicates case runs after one that
    // set language 2 and still expects 1, so a missing language resets to 1 and is not carried
    // over.
    const std::vector<SessionCase> cases = {
        {"empty table", {}, {}, 1, ""},
        {"language and company",
         {{"*BDE*LANGUAGE", "2", 2}, {"*BDE*DEFAULT COMPANY", "3", 1}},
         {"DEFAULT COMPANY=3", "LANGUAGE=2"}, 2, ""},
        {"duplicates kept in n_value order",
         {{"*BDE*USER NAME", "b", 2}, {"*BDE*USER NAME", "a", 1}, {"*BDE*USER NAME", "c", 3}},
         {"USER NAME=a", "USER NAME=b", "USER NAME=c"}, 1, ""},
        {"rows of others neither read nor deleted",
         {{"HOST*BDE*X", "1", 1}, {"*BDE*LANGUAGE", "3", 2}, {"*bde*LANGUAGE", "2", 3}},
         {"LANGUAGE=3"}, 3, "*bde*LANGUAGE,HOST*BDE*X"},
        {"every occurrence removed", {{"*BDE*A*BDE*B", "x", 1}}, {"AB=x"}, 1, ""},
        {"language not an integer", {{"*BDE*LANGUAGE", "pt", 1}}, {"LANGUAGE=pt"}, 1, ""},
        {"language outside 1 to 3 kept", {{"*BDE*LANGUAGE", "7", 1}}, {"LANGUAGE=7"}, 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LeaveSession(host, c.rows);
        DBSync(nullptr, host, nullptr);
        db::TDatabase& banco = DataModule_Library->Database1;
        EXPECT_EQ(banco.Params().Lines(), c.params);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), c.language);
        EXPECT_EQ(banco.Handle(), host);
        // string_agg over no rows is null, which the cases with nothing left expect to read as an
        // empty string.
        EXPECT_EQ(Scalar(host, "select string_agg(name, ',' order by name) from zepra.zepra_session"),
                  c.leftRows);
    }
    // The host's connection is still its own and usable.
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(UsuarioAtual(), "zepra");
}

TEST_F(ModuleTest, DBSyncClosesTheDatasetsOpenOnTheDatabase)
{
    LeaveSession(host, {});
    DBSync(nullptr, host, nullptr);
    db::TQuery q("DATA_BASE");
    q.SQL.Add("select 1 from dual");
    q.Open();
    ASSERT_TRUE(q.Active());
    // The same handle is passed again, and the open query is closed all the same.
    DBSync(nullptr, host, nullptr);
    EXPECT_FALSE(q.Active());
}

TEST_F(ModuleTest, DBSyncFailureLeavesTheOldParameters)
{
    // A first, successful DBSync sets LANGUAGE=2, the state that the failing one must leave
    // untouched.
    LeaveSession(host, {{"*BDE*LANGUAGE", "2", 1}});
    DBSync(nullptr, host, nullptr);
    PGconn* other = quarion::test::Connect();
    // Another connection holds the rows: the delete waits, then the host's
    // statement time-out ends it.
    PQclear(PQexec(other, "begin"));
    PQclear(PQexec(other, "insert into zepra.zepra_session values ('*BDE*LANGUAGE', '3', 1)"));
    // Exclusive mode lets plain reads through but conflicts with the lock a delete takes, so
    // DBSync can get as far as its delete before it stalls.
    PQclear(PQexec(other, "lock table zepra.zepra_session in exclusive mode"));
    // In milliseconds. This same thread holds the lock through the other connection and releases
    // it only after DBSync returns, so without a limit the test would hang.
    PQclear(PQexec(host, "set statement_timeout = 300"));
    EXPECT_THROW(DBSync(nullptr, host, nullptr), db::EDatabaseError);
    // Zero turns the limit off again; the session is shared with the tests that follow.
    PQclear(PQexec(host, "set statement_timeout = 0"));
    PQclear(PQexec(other, "rollback"));
    EXPECT_EQ(DataModule_Library->Database1.Params().Lines(), std::vector<std::string>{"LANGUAGE=2"});
    EXPECT_EQ(DataModule_Library->Database1.Handle(), host);
}

// Each connection sees and takes only the session rows it wrote: DBSync of
// one workstation leaves another's, and rows of an ended connection go.
TEST_F(ModuleTest, EachWorkstationTakesOnlyItsOwnSessionRows)
{
    PGconn* other = quarion::test::Connect();
    LeaveSession(host, {{"*BDE*LANGUAGE", "2", 1}});
    // Inserted with USER NAME first but numbered 2, so both the listing and the parameters below
    // put LANGUAGE before it.
    LeaveSession(other, {{"*BDE*USER NAME", "b", 2}, {"*BDE*LANGUAGE", "3", 1}});
    EXPECT_EQ(Scalar("select count(*) from zepra.zepra_session"), "0") << "a third connection sees none";

    DBSync(nullptr, host, nullptr);
    EXPECT_EQ(DataModule_Library->Database1.Params().Lines(), std::vector<std::string>{"LANGUAGE=2"});
    EXPECT_EQ(Scalar(host, "select count(*) from zepra.zepra_session"), "0");
    EXPECT_EQ(Scalar(other, "select string_agg(name, ',' order by n_value) from zepra.zepra_session"),
              "*BDE*LANGUAGE,*BDE*USER NAME");

    DBSync(nullptr, other, nullptr);
    EXPECT_EQ(DataModule_Library->Database1.Params().Lines(),
              (std::vector<std::string>{"LANGUAGE=3", "USER NAME=b"}));
    EXPECT_EQ(Scalar(other, "select count(*) from zepra.zepra_session"), "0");

    // A workstation that ends leaves nothing behind once another writes.
    PGconn* ended = PQconnectdb(quarion::test::ConnInfo().c_str());
    ASSERT_EQ(PQstatus(ended), CONNECTION_OK);
    LeaveSession(ended, {{"*BDE*LANGUAGE", "2", 1}});
    Exec(ended, "insert into zepra.clausula_in (numero, chave) values (1, 0)");
    // The process id has to be read while the connection is open, since PQfinish frees it.
    const std::string pid = std::to_string(PQbackendPID(ended));
    PQfinish(ended);
    // PQfinish does not wait for the server process to end. The loop gives it up to 500 x 10 ms, 5
    // seconds, to leave pg_stat_activity.
    for (int i = 0; i < 500 && Scalar("select count(*) from pg_stat_activity where pid = " + pid) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    LeaveSession(host, {{"*BDE*LANGUAGE", "1", 1}});
    Exec(host, "insert into zepra.clausula_in (numero, chave) values (2, 0)");
    // The two _conexao tables carry the process id of the session that wrote each row. They are
    // asked from a third connection, which would see nothing through zepra_session itself.
    EXPECT_EQ(Scalar("select count(*) from zepra.zepra_session_conexao where sessao_pid = " + pid), "0");
    EXPECT_EQ(Scalar("select count(*) from zepra.clausula_in_conexao where sessao_pid = " + pid), "0");
    EXPECT_EQ(Scalar(host, "select string_agg(numero::text, ',') from zepra.clausula_in"), "2");
    Exec(host, "delete from zepra.clausula_in");
    // The module was last given the other connection. This hands it back to host and takes the
    // LANGUAGE row written above.
    DBSync(nullptr, host, nullptr);
}

struct CompanyCase {
    const char* label;
    const char* company; // nullptr: no such parameter
    std::string expected;
};

TEST_F(ModuleTest, OwnConnectionSetsRoleAndCompany)
{
    const std::vector<CompanyCase> cases = {
        {"company 3", "3", "3"},
        {"not a number", "abc", "1"},
        {"missing", nullptr, "1"},
    };
    // getline drops the line end, which would otherwise become part of the password parameter.
    std::ifstream passwordFile(std::string(QUARION_SOURCE_DIR) + "/var/pg/password");
    std::string password;
    std::getline(passwordFile, password);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        db::TDatabase& banco = DataModule_Library->Database1;
        // On the first pass this lets go of the host's handle, so that Open connects from the
        // parameters instead.
        banco.Close();
        db::TStringList params = {
            "SERVER NAME=" + std::string(PQhost(host)),
            "DATABASE NAME=" + quarion::test::DatabaseName(),
            "USER NAME=zepra",
            "PASSWORD=" + password,
        };
        // With nullptr the line is left out altogether. Both that and "abc" end in company 1.
        if (c.company) params.Add(std::string("DEFAULT COMPANY=") + c.company);
        banco.SetParams(params);
        banco.Open();
        EXPECT_EQ(EmpresaAtual().AsString(), c.expected);
        db::TQuery q("Data_Base");
        q.SQL.Add("select current_role \"R\" from dual");
        q.Open();
        // The login is zepra, yet the role reads zepra_user: opening from parameters also switches
        // the role.
        EXPECT_EQ(q.FieldByName("R").AsString(), "zepra_user");
        banco.Close();
    }
    // The host's handle again: its session has no company set by the module.
    LeaveSession(host, {});
    DBSync(nullptr, host, nullptr);
    // Zero, not 1: the fallback company is set on opening the module's own connection and not
    // supplied by EmpresaAtual.
    EXPECT_EQ(EmpresaAtual().AsInteger(), 0);
}

TEST_F(ModuleTest, LibExitClearsEachReferenceBeforeItsObject)
{
    std::vector<std::string> order;
    // Qt emits destroyed from inside the destructor, so the lambda sees the global as it stands
    // while its object is going away. It captures order by reference, which outlives LibExit here.
    QObject::connect(F_Erro, &QObject::destroyed, [&] {
        order.push_back(F_Erro == nullptr ? "F_Erro cleared" : "F_Erro still set");
    });
    QObject::connect(DataModule_Library, &QObject::destroyed, [&] {
        order.push_back(DataModule_Library == nullptr ? "DataModule_Library cleared" : "still set");
    });
    LibExit();
    // The sequence counts too: F_Erro goes before the data module.
    EXPECT_EQ(order, (std::vector<std::string>{"F_Erro cleared", "DataModule_Library cleared"}));
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    // Loaded again for whatever runs after.
    quarion::DescarregaModulo();
    quarion::CarregaModulo();
    ASSERT_NE(DataModule_Library, nullptr);
}

// The module's statements on the host's session, as the server lists them.
std::string ModuleStatements(PGconn* c)
{
    // The view lists only the statements of the session that asks, so the query must run on c
    // itself. A plain PQexec prepares nothing and does not add to the count.
    PGresult* r = PQexec(c, "select count(*) from pg_prepared_statements where name like 'quarion%'");
    // Copied into a string because PQclear frees the text that PQgetvalue points to.
    std::string n = PQgetvalue(r, 0, 0);
    PQclear(r);
    return n;
}

TEST_F(ModuleTest, LibExitLeavesTheHostsConnectionWithoutStatementsOfTheModule)
{
    LeaveSession(host, {});
    DBSync(nullptr, host, nullptr);
    EXPECT_EQ(ModuleStatements(host), "0") << "those of DBSync's own reading are gone";
    // This query outlives LibExit, which therefore has to release a statement whose owner still
    // exists.
    db::TQuery kept("Data_Base");
    kept.SQL.Add("select 1 from dual");
    kept.Open();
    EXPECT_EQ(EmpresaAtual().AsInteger(), 0);
    // Without a count above zero here, the zero after LibExit would prove nothing.
    EXPECT_NE(ModuleStatements(host), "0");
    LibExit();
    EXPECT_EQ(ModuleStatements(host), "0");
    EXPECT_FALSE(kept.Prepared());
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    quarion::DescarregaModulo();
    quarion::CarregaModulo();
    ASSERT_NE(DataModule_Library, nullptr);
}

} // namespace
