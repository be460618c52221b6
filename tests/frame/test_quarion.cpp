// The module's lifetime against the real server: DBSync taking the host's
// connection and session rows, the data module's own connection, LibExit.
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Query.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;

struct SessionRow {
    std::string name, value;
    int order;
};

void LeaveSession(const std::vector<SessionRow>& rows)
{
    Exec("delete from zepra.zepra_session");
    for (const auto& r : rows) {
        PGconn* c = quarion::test::Connect();
        std::string order = std::to_string(r.order);
        const char* p[3] = {r.name.c_str(), r.value.c_str(), order.c_str()};
        PQclear(PQexecParams(c, "insert into zepra.zepra_session values ($1, $2, $3::numeric)", 3,
                             nullptr, p, nullptr, nullptr, 0));
    }
}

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

struct SessionCase {
    const char* label;
    std::vector<SessionRow> rows;
    std::vector<std::string> params;
    int language;
    std::string leftRows; // names left in the table, in order
};

TEST_F(ModuleTest, DBSyncTakesTheHostsSessionRows)
{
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
        LeaveSession(c.rows);
        DBSync(nullptr, host, nullptr);
        db::TDatabase& banco = DataModule_Library->Database1;
        EXPECT_EQ(banco.Params().Lines(), c.params);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), c.language);
        EXPECT_EQ(banco.Handle(), host);
        EXPECT_EQ(Scalar("select string_agg(name, ',' order by name) from zepra.zepra_session"),
                  c.leftRows);
    }
    // The host's connection is still its own and usable.
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(UsuarioAtual(), "zepra");
}

TEST_F(ModuleTest, DBSyncClosesTheDatasetsOpenOnTheDatabase)
{
    LeaveSession({});
    DBSync(nullptr, host, nullptr);
    db::TQuery q("DATA_BASE");
    q.SQL.Add("select 1 from dual");
    q.Open();
    ASSERT_TRUE(q.Active());
    DBSync(nullptr, host, nullptr);
    EXPECT_FALSE(q.Active());
}

TEST_F(ModuleTest, DBSyncFailureLeavesTheOldParameters)
{
    LeaveSession({{"*BDE*LANGUAGE", "2", 1}});
    DBSync(nullptr, host, nullptr);
    PGconn* other = quarion::test::Connect();
    // Another connection holds the rows: the delete waits, then the host's
    // statement time-out ends it.
    PQclear(PQexec(other, "begin"));
    PQclear(PQexec(other, "insert into zepra.zepra_session values ('*BDE*LANGUAGE', '3', 1)"));
    PQclear(PQexec(other, "lock table zepra.zepra_session in exclusive mode"));
    PQclear(PQexec(host, "set statement_timeout = 300"));
    EXPECT_THROW(DBSync(nullptr, host, nullptr), db::EDatabaseError);
    PQclear(PQexec(host, "set statement_timeout = 0"));
    PQclear(PQexec(other, "rollback"));
    EXPECT_EQ(DataModule_Library->Database1.Params().Lines(), std::vector<std::string>{"LANGUAGE=2"});
    EXPECT_EQ(DataModule_Library->Database1.Handle(), host);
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
    std::ifstream passwordFile(std::string(QUARION_SOURCE_DIR) + "/var/pg/password");
    std::string password;
    std::getline(passwordFile, password);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        db::TDatabase& banco = DataModule_Library->Database1;
        banco.Close();
        db::TStringList params = {
            "SERVER NAME=" + std::string(PQhost(host)),
            "DATABASE NAME=" + quarion::test::DatabaseName(),
            "USER NAME=zepra",
            "PASSWORD=" + password,
        };
        if (c.company) params.Add(std::string("DEFAULT COMPANY=") + c.company);
        banco.SetParams(params);
        banco.Open();
        EXPECT_EQ(EmpresaAtual().AsString(), c.expected);
        db::TQuery q("Data_Base");
        q.SQL.Add("select current_role \"R\" from dual");
        q.Open();
        EXPECT_EQ(q.FieldByName("R").AsString(), "zepra_user");
        banco.Close();
    }
    // The host's handle again: its session has no company set by the module.
    LeaveSession({});
    DBSync(nullptr, host, nullptr);
    EXPECT_EQ(EmpresaAtual().AsInteger(), 0);
}

TEST_F(ModuleTest, LibExitClearsEachReferenceBeforeItsObject)
{
    std::vector<std::string> order;
    QObject::connect(F_Erro, &QObject::destroyed, [&] {
        order.push_back(F_Erro == nullptr ? "F_Erro cleared" : "F_Erro still set");
    });
    QObject::connect(DataModule_Library, &QObject::destroyed, [&] {
        order.push_back(DataModule_Library == nullptr ? "DataModule_Library cleared" : "still set");
    });
    LibExit();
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
    PGresult* r = PQexec(c, "select count(*) from pg_prepared_statements where name like 'quarion%'");
    std::string n = PQgetvalue(r, 0, 0);
    PQclear(r);
    return n;
}

TEST_F(ModuleTest, LibExitLeavesTheHostsConnectionWithoutStatementsOfTheModule)
{
    LeaveSession({});
    DBSync(nullptr, host, nullptr);
    EXPECT_EQ(ModuleStatements(host), "0") << "those of DBSync's own reading are gone";
    db::TQuery kept("Data_Base");
    kept.SQL.Add("select 1 from dual");
    kept.Open();
    EXPECT_EQ(EmpresaAtual().AsInteger(), 0);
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
