// The database object: alias, parameter list, the host's handle lent and
// given back, a connection of its own, and transactions.
#include <gtest/gtest.h>

#include <functional>

#include <fstream>

#include "platform/db/Database.h"
#include "platform/db/Block.h"
#include "platform/db/Query.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

namespace {

// Exercises TDatabase: lookup by alias, the parameter list, a connection lent by the host or
// opened from the parameters, and transactions. The helpers here build the parameters for
// connections of their own, while the fixtures use the host's connection that DbTest attaches.
// Transaction tests write through the database object and count rows with Scalar on another
// connection, so they see only committed work. Some also speak to the host's connection directly
// through libpq, to check that the object follows what happens there.
std::string LoginPassword()
{
    const char* env = std::getenv("PGPASSFILE");
    // A variable that is set but empty counts as unset, and the file under the source tree is
    // used.
    std::ifstream in(env && *env ? env : QUARION_SOURCE_DIR "/var/pg/pgpass");
    std::string line;
    std::getline(in, line);
    // A pgpass line is host:port:database:user:password, so "h:1:d:u:abc" gives "abc". This needs
    // a password without a colon, and only the first line is read.
    return line.substr(line.rfind(':') + 1);
}

std::string SocketDir()
{
    // libpq takes a host that begins with a slash as the directory of the server's Unix socket, so
    // a path can stand as the server name.
    const char* env = std::getenv("PGHOST");
    return env && *env ? env : QUARION_SOURCE_DIR "/var/pg/run";
}

// The password is an argument so that a test can make that one value wrong and leave the rest
// valid.
TStringList OwnParams(const std::string& password)
{
    TStringList p;
    p.Add("SERVER NAME=" + SocketDir());
    p.Add("USER NAME=zepra");
    p.Add("PASSWORD=" + password);
    p.Add("DATABASE NAME=" + DatabaseName());
    return p;
}

} // namespace

class DatabaseTest : public DbTest {};

TEST_F(DatabaseTest, QueriesFindTheirDatabaseByAliasWithoutRegardToCase)
{
    EXPECT_EQ(TDatabase::FindByAlias("data_base"), &database);
    EXPECT_EQ(TDatabase::FindByAlias("DATA_BASE"), &database);
    EXPECT_EQ(TDatabase::FindByAlias("Outra"), nullptr);
    {
        TDatabase second("Data_Base");
        // Two objects may share an alias. The later one must not take over the queries of the
        // first, nor leave anything behind when it goes out of scope.
        EXPECT_EQ(TDatabase::FindByAlias("Data_Base"), &database) << "the oldest answers";
    }
    TDatabase other("Outra");
    EXPECT_EQ(TDatabase::FindByAlias("outra"), &other);
}

TEST_F(DatabaseTest, ParamsKeepOrderAndDuplicatesAndAnswerTheFirst)
{
    // SetUp attached the host's handle, and SetParams is refused while one is attached.
    database.DetachHandle();
    TStringList p;
    // Mixes both line endings on purpose: they split alike, and Text() writes a plain \n after
    // every line, the last included.
    p.SetText("LANGUAGE=2\r\nUSER NAME=ana\nlanguage=3\nDEFAULT COMPANY=");
    database.SetParams(p);
    EXPECT_EQ(database.Params().Lines(),
              (std::vector<std::string>{"LANGUAGE=2", "USER NAME=ana", "language=3", "DEFAULT COMPANY="}));
    // The key is matched without regard to case and the first entry wins, so the answer is 2 and
    // not 3.
    EXPECT_EQ(database.ParamValue("Language"), "2");
    EXPECT_EQ(database.ParamValue("DEFAULT COMPANY"), "");
    // A missing key and an empty value give the same answer.
    EXPECT_EQ(database.ParamValue("NADA"), "");
    EXPECT_EQ(database.Params().Text(), "LANGUAGE=2\nUSER NAME=ana\nlanguage=3\nDEFAULT COMPANY=\n");
}

TEST_F(DatabaseTest, ParamsCannotBeReplacedWhileAHandleIsAttached)
{
    TStringList p{"LANGUAGE=1"};
    EXPECT_THROW(database.SetParams(p), EDatabaseError);
    EXPECT_EQ(database.Params().Count(), 0);
    database.DetachHandle();
    database.SetParams(p);
    EXPECT_EQ(database.Params().Count(), 1);
}

TEST_F(DatabaseTest, AttachAndDetachNeverCloseTheHostsConnection)
{
    int connects = 0;
    database.AfterConnect = [&](TDatabase&) { ++connects; };
    EXPECT_TRUE(database.Connected());
    EXPECT_TRUE(database.HandleAttached());
    EXPECT_EQ(database.Handle(), host);
    {
        TQuery q("Data_Base");
        q.SQL.Add("SELECT 1 AS um");
        q.Open();
        EXPECT_EQ(database.DataSetCount(), 1);
        // Detaching leaves the open query alone, while Close further down also closes it.
        database.DetachHandle();
        EXPECT_FALSE(database.Connected());
        EXPECT_EQ(q.FieldByName("um").AsInteger(), 1) << "rows already read stay";
        database.AttachHandle(host);
        database.Close();
        EXPECT_FALSE(q.Active()) << "closing closes the datasets";
    }
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    // PQstatus tells only what the client last knew, so a real query shows that the session still
    // answers.
    PGresult* r = PQexec(host, "SELECT 1");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    database.AttachHandle(host);
    // Refused even for the same handle; Close or DetachHandle has to come first.
    EXPECT_THROW(database.AttachHandle(host), EDatabaseError) << "already connected";
    EXPECT_EQ(connects, 0) << "attaching runs no connect handler";
}

TEST_F(DatabaseTest, AHandleOwnedByAnotherDatabaseObjectIsRefused)
{
    TDatabase own("Propria");
    own.SetParams(OwnParams(LoginPassword()));
    own.Open();
    TDatabase third("Terceira");
    // A handle that one object opened will be closed by that object, so a second one must not
    // borrow it.
    EXPECT_THROW(third.AttachHandle(own.Handle()), EDatabaseError);
    EXPECT_THROW(third.AttachHandle(nullptr), EDatabaseError);
}

TEST_F(DatabaseTest, AnOwnConnectionComesFromTheParamsAndRunsAfterConnect)
{
    TDatabase own("Propria");
    own.SetParams(OwnParams(LoginPassword()));
    std::string user;
    // The handler runs inside Open with the connection already usable, so it can call functions.
    own.AfterConnect = [&](TDatabase& d) { user = d.CallFunc("pg_catalog.current_user").AsString(); };
    own.Open();
    EXPECT_TRUE(own.Connected());
    EXPECT_FALSE(own.HandleAttached());
    EXPECT_EQ(user, "zepra");
    TQuery q("propria");
    q.SQL.Add("SELECT current_database() AS db");
    q.Open();
    EXPECT_EQ(q.FieldByName("db").AsString(), DatabaseName());
    own.Close();
    EXPECT_FALSE(own.Connected());
    EXPECT_FALSE(q.Active());

    TDatabase byConninfo("PorConninfo");
    // SERVER NAME also takes a whole libpq connection string, with no other parameter needed.
    byConninfo.SetParams(TStringList{"SERVER NAME=" + ConnInfo()});
    byConninfo.Open();
    EXPECT_TRUE(byConninfo.Connected());
}

TEST_F(DatabaseTest, AQueryOnAnUnconnectedDatabaseOpensItsOwnConnection)
{
    TDatabase own("Propria");
    own.SetParams(OwnParams(LoginPassword()));
    TQuery q("Propria");
    q.SQL.Add("SELECT 2 AS dois");
    // Opening the query opens its database from the parameters, without an explicit own.Open().
    q.Open();
    EXPECT_TRUE(own.Connected());
    EXPECT_FALSE(own.HandleAttached());
}

TEST_F(DatabaseTest, AWrongPasswordFails)
{
    TDatabase own("Propria");
    own.SetParams(OwnParams("senha-errada"));
    int connects = 0;
    own.AfterConnect = [&](TDatabase&) { ++connects; };
    try {
        own.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("password authentication failed"), std::string::npos)
            << e.what();
        // The general code for a connection that could not be made, not the server's own 28P01 for
        // a bad password.
        EXPECT_EQ(e.SqlState(), "08001");
    }
    EXPECT_FALSE(own.Connected());
    EXPECT_EQ(connects, 0);
}

// The primary key on t_mov lets a test provoke a failing statement by inserting the same id twice.
class TransactionTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_mov; CREATE TABLE t_mov (id integer PRIMARY KEY)");
    }
    void Insert(int id)
    {
        TQuery q("Data_Base");
        q.SQL.Add("INSERT INTO t_mov (id) VALUES (:id)");
        q.ParamByName("id").AsInteger(id);
        q.ExecSQL();
    }
    std::string Count() { return Scalar("SELECT count(*) FROM t_mov"); }
};

TEST_F(TransactionTest, CommitKeepsAndRollbackDiscards)
{
    EXPECT_FALSE(database.InTransaction());
    database.StartTransaction();
    EXPECT_TRUE(database.InTransaction());
    // The refusal leaves the first transaction open, and Insert(1) below still belongs to it.
    EXPECT_THROW(database.StartTransaction(), EDatabaseError);
    Insert(1);
    EXPECT_EQ(Count(), "0") << "not visible before the commit";
    database.Commit();
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(Count(), "1");

    database.StartTransaction();
    Insert(2);
    database.Rollback();
    EXPECT_EQ(Count(), "1");
    EXPECT_THROW(database.Commit(), EDatabaseError);
    EXPECT_THROW(database.Rollback(), EDatabaseError);
}

TEST_F(TransactionTest, AFailedStatementUndoesOnlyItself)
{
    database.StartTransaction();
    Insert(1);
    EXPECT_THROW(Insert(1), EDatabaseError);
    // PostgreSQL alone would refuse this after the error; it works because the failed statement is
    // undone to a savepoint of its own.
    Insert(2);  // the transaction goes on, as on the system's server
    database.Commit();
    EXPECT_EQ(Count(), "2");
}

// A transaction its owner gives up whole on any failure: a failed statement
// or block leaves it aborted, a named savepoint still undoes to its point,
// and the next transaction has the statements' savepoints again, however
// the whole one ended.
TEST_F(TransactionTest, AWholeTransactionHasNoSavepointsOfItsStatementsUntilItEnds)
{
    EXPECT_THROW(database.WholeTransaction(), EDatabaseError) << "outside a transaction";
    TBlock bloco("Data_Base");
    bloco.Add("INSERT INTO t_mov (id) VALUES (:id)");
    bloco.Add("INSERT INTO t_mov (id) VALUES (:id + 1)");
    const std::function<void()> falhas[] = {
        [&] { Insert(1); },
        [&] {
            // The block inserts 0 and then 0 + 1, which collides with the row 1 already there, so
            // it fails at its second statement.
            bloco.ParamByName("id").AsInteger(0);
            bloco.Execute();
        },
    };
    for (const auto& falha : falhas) {
        Exec("DELETE FROM t_mov");
        database.StartTransaction();
        database.WholeTransaction();
        Insert(1);
        database.Savepoint("p");
        EXPECT_THROW(falha(), EDatabaseError);
        try {
            Insert(5);
            FAIL() << "the failure left the transaction aborted";
        } catch (const EDatabaseError& e) {
            // The code for a statement sent in an aborted transaction, which shows that no
            // savepoint took the failure back.
            EXPECT_EQ(e.SqlState(), "25P02");
        }
        // Returns to the point after row 1, so row 3 can follow and the commit leaves "1,3".
        database.RollbackToSavepoint("p");
        Insert(3);
        database.Commit();
        EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM t_mov"), "1,3");
    }

    // Ended by a block's own COMMIT: the next one, even one the host opens,
    // undoes a failed statement only.
    database.StartTransaction();
    database.WholeTransaction();
    bloco.EndsWithCommit = true;
    // Adds 10 and 11 to the rows 1 and 3 left by the last pass of the loop.
    bloco.ParamByName("id").AsInteger(10);
    bloco.Execute();
    EXPECT_FALSE(database.InTransaction());
    // Bypasses StartTransaction, so the whole-transaction mode must have been dropped when the
    // block committed and not at the next start.
    PQclear(PQexec(host, "BEGIN"));
    EXPECT_THROW(Insert(10), EDatabaseError);
    Insert(20);
    database.Commit();
    EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM t_mov"), "1,3,10,11,20");
}

TEST_F(TransactionTest, ATransactionTheHostOpenedIsSeen)
{
    PQclear(PQexec(host, "BEGIN"));
    // The object did not open this transaction, so the answer has to come from the connection's
    // state.
    EXPECT_TRUE(database.InTransaction());
    Insert(5);
    database.Rollback();
    EXPECT_EQ(PQtransactionStatus(host), PQTRANS_IDLE);
    EXPECT_EQ(Count(), "0");
}

TEST_F(TransactionTest, ACommitTheServerTurnsIntoARollbackIsAnError)
{
    database.StartTransaction();
    Insert(1);
    PQclear(PQexec(host, "SELECT 1/0"));  // the host's own failure aborts the transaction
    try {
        // PostgreSQL answers COMMIT in an aborted transaction with a rollback and no error, so
        // Commit must notice this itself or the caller would believe row 1 was saved.
        database.Commit();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), "25P02");
    }
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(Count(), "0");
}

TEST_F(TransactionTest, CloseDataSetsClosesEveryQueryOpenOnTheDatabase)
{
    TQuery a("Data_Base"), b("data_base"), c("Data_Base");
    for (TQuery* q : {&a, &b}) {
        q->SQL.Add("SELECT 1");
        q->Open();
    }
    // Has its text but is not opened, so it does not count among the two datasets.
    c.SQL.Add("SELECT 1");
    EXPECT_EQ(database.DataSetCount(), 2);
    // Datasets are listed in the order they were opened, and b belongs here despite its lower-case
    // alias.
    EXPECT_EQ(&database.DataSets(1), &b);
    database.CloseDataSets();
    EXPECT_EQ(database.DataSetCount(), 0);
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(b.Active());
    EXPECT_TRUE(database.Connected());
}

} // namespace quarion::test
