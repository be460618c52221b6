// Statements prepared on the server once and reused, as the server's own
// list of the session's statements shows them.
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/Block.h"
#include "platform/db/Query.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

// Drives queries and blocks through "Data_Base", then asks pg_prepared_statements over the raw
// connection host how many statements exist and how often they ran. That view lists the asking
// session's statements, so the counts hold because the layer and OnHost share one connection. Nome
// runs a close, bind and open cycle, and Uses and ModuleStatements report its traces as text to
// compare. SetUp rebuilds the tables first, so tests may alter rows and columns freely. OnHost
// also plays the host that frees statements, takes names or moves the search path behind the
// layer's back.
class PreparedTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Two tables share the name t_prep but differ in columns and in the row for id 1, so an
        // unqualified SELECT * shows by its result which schema it resolved to. CASCADE takes the
        // table inside s_outro along with the schema.
        Exec("DROP TABLE IF EXISTS t_prep; DROP SCHEMA IF EXISTS s_outro CASCADE;"
             "CREATE TABLE t_prep (id integer PRIMARY KEY, nome varchar(20));"
             "INSERT INTO t_prep VALUES (1, 'um'), (2, 'dois'), (3, 'três');"
             "CREATE SCHEMA s_outro; GRANT USAGE ON SCHEMA s_outro TO PUBLIC;"
             "CREATE TABLE s_outro.t_prep (id integer, nome varchar(20), extra text);"
             "INSERT INTO s_outro.t_prep VALUES (1, 'outro', 'x')");
    }

    // On the host's own session: prepared statements belong to it.
    std::string OnHost(const std::string& sql)
    {
        // PQexec uses the simple protocol, so the asking query leaves no prepared statement of its
        // own to be counted.
        PGresult* r = PQexec(host, sql.c_str());
        // An empty string covers a failed command, a command without rows and a NULL alike.
        // DEALLOCATE and PREPARE therefore return "", and their failure is not reported here. The
        // value is copied into v because PQgetvalue points into the result that PQclear frees.
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // "statements/executions" of the module's statements whose text holds the fragment.
    std::string Uses(const std::string& fragment)
    {
        // An execution adds to either generic_plans or custom_plans, so their sum is the number of
        // runs. With no matching statement sum() is NULL, and coalesce turns the answer into
        // "0/0". The fragment enters a LIKE pattern unescaped, so its underscores match any
        // character, and it must use the server's $1 form, not :id.
        return OnHost("SELECT count(*) || '/' || coalesce(sum(generic_plans + custom_plans), 0)"
                      " FROM pg_prepared_statements WHERE name LIKE 'quarion%' AND statement LIKE '%" +
                      fragment + "%'");
    }
    std::string ModuleStatements()
    {
        // Counts by name prefix whatever the text, which shows what the module as a whole holds on
        // the connection.
        return OnHost("SELECT count(*) FROM pg_prepared_statements WHERE name LIKE 'quarion%'");
    }
    // Leaves the query open, so a caller can look at its fields afterwards. Closing first lets the
    // same query run again with another id. An id without a row gives "", since a field of an
    // empty result reads as empty text.
    std::string Nome(TQuery& q, int id)
    {
        q.Close();
        q.ParamByName("id").AsInteger(id);
        q.Open();
        return q.FieldByName("nome").AsString();
    }
};

TEST_F(PreparedTest, OneStatementServesEveryOpenAndExec)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
    // Setting the text prepares nothing; the first open does.
    EXPECT_FALSE(q.Prepared());
    EXPECT_EQ(Nome(q, 1), "um");
    EXPECT_TRUE(q.Prepared());
    EXPECT_EQ(Nome(q, 2), "dois");
    EXPECT_EQ(Nome(q, 3), "três");
    // No row has id 4, yet the run counts as an execution like the others.
    EXPECT_EQ(Nome(q, 4), "");
    EXPECT_EQ(Nome(q, 1), "um");
    // One statement and five opens, for ids 1, 2, 3, 4 and 1.
    EXPECT_EQ(Uses("FROM t_prep WHERE id = $1"), "1/5");

    TQuery u("Data_Base");
    u.SQL.Add("UPDATE t_prep SET nome = upper(nome) WHERE id = :id");
    // ExecSQL takes the same path as Open: three runs with new values on one statement, with
    // RowsAffected set afresh by each.
    for (int id = 1; id <= 3; ++id) {
        u.ParamByName("id").AsInteger(id);
        u.ExecSQL();
        EXPECT_EQ(u.RowsAffected(), 1);
    }
    EXPECT_EQ(Uses("UPDATE t_prep SET"), "1/3");
    EXPECT_EQ(Scalar("SELECT string_agg(nome, ',' ORDER BY id) FROM t_prep"), "UM,DOIS,TRÊS");
}

TEST_F(PreparedTest, QueriesMadePerCallShareTheStatementOfTheirText)
{
    // As the routines that make, run and free a query per call.
    for (int id = 1; id <= 4; ++id) {
        // The query is destroyed at the end of each pass, but its statement outlives it and the
        // next query with the same text takes it up. Were it freed with the query, the count below
        // would be of the last pass alone.
        TQuery q("Data_Base");
        q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
        q.ParamByName("id").AsInteger(id);
        q.Open();
    }
    EXPECT_EQ(Uses("FROM t_prep WHERE id = $1"), "1/4");
}

TEST_F(PreparedTest, TheSameTextSetAgainKeepsItsStatementAndANewTextPreparesAnew)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
    EXPECT_EQ(Nome(q, 1), "um");
    // As the layouts reset their item query for every document.
    q.Close();
    q.SQL.Clear();
    q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
    // Prepared() speaks for the query, not for the server: the statement is let go but stays in
    // the session, ready for the same text.
    EXPECT_FALSE(q.Prepared()) << "a new text unprepares";
    EXPECT_EQ(Nome(q, 2), "dois");
    // One open before the text was reset and one after, on a single statement. This is checked
    // before the ORDER BY text exists, because that one contains the same fragment and would be
    // counted too.
    EXPECT_EQ(Uses("FROM t_prep WHERE id = $1"), "1/2");

    q.SQL.Clear();
    q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id ORDER BY 1");
    EXPECT_EQ(Nome(q, 3), "três");
    EXPECT_TRUE(q.Prepared());
    EXPECT_EQ(Uses("ORDER BY 1"), "1/1");
}

TEST_F(PreparedTest, AParameterOfAnotherTypePreparesAnew)
{
    TQuery q("Data_Base");
    // The text is the same for both types, so what tells the statements apart is the type of the
    // bound value.
    q.SQL.Add("SELECT :v + 1 AS r");
    q.ParamByName("v").AsInteger(1);
    q.Open();
    EXPECT_EQ(q.FieldByName("r").AsString(), "2");
    q.Close();
    // Binding a value of another type is enough to unprepare the query, before anything is sent.
    q.ParamByName("v").AsFloat(1.5);
    EXPECT_FALSE(q.Prepared()) << "the statement was for an integer";
    q.Open();
    // 2.5 has an exact binary form, so comparing doubles for equality holds here.
    EXPECT_EQ(q.FieldByName("r").AsFloat(), 2.5);
    EXPECT_TRUE(q.Prepared());
    q.Close();
    // Going back to an integer finds the first statement again instead of making a third.
    q.ParamByName("v").AsInteger(7);
    q.Open();
    EXPECT_EQ(q.FieldByName("r").AsString(), "8");
    // The two integer runs (1 and 7) fall on one statement and the run with 1.5 on the other,
    // giving "{integer}=2 {numeric}=1". Ordering by the type's text keeps the joined string
    // stable.
    EXPECT_EQ(OnHost("SELECT string_agg(parameter_types::text || '=' || (generic_plans + custom_plans), ' '"
                     " ORDER BY parameter_types::text) FROM pg_prepared_statements WHERE statement LIKE 'SELECT $1 + 1 AS r%'"),
              "{integer}=2 {numeric}=1");
}

TEST_F(PreparedTest, PrepareShowsTheServersErrorAndUnprepareFrees)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT nome FROM t_nada WHERE id = :id");
    try {
        // The server resolves table names while preparing, so the error comes here without any
        // execution.
        q.Prepare();
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "relation \"t_nada\" does not exist");
        EXPECT_EQ(e.SqlState(), "42P01");
    }
    EXPECT_FALSE(q.Prepared());

    q.SQL.Clear();
    q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
    // No value is bound yet; the declared type alone tells Prepare what the parameter is. It
    // matches what AsInteger binds later, so the open can use this statement.
    q.ParamByName("id").DataType(ftInteger);
    q.Prepare();
    EXPECT_TRUE(q.Prepared());
    // The type list and the run count are joined into one string: one integer parameter and zero
    // executions.
    EXPECT_EQ(OnHost("SELECT parameter_types::text || (generic_plans + custom_plans) FROM pg_prepared_statements"
                     " WHERE statement LIKE '%FROM t_prep WHERE id = $1%'"),
              "{integer}0");
    EXPECT_EQ(Nome(q, 2), "dois");
    EXPECT_EQ(Uses("FROM t_prep WHERE id = $1"), "1/1") << "the open used what Prepare made";
    // Unlike a change of text, which leaves the statement in the session, Unprepare removes it
    // from the server, hence "0/0" below.
    q.Unprepare();
    EXPECT_FALSE(q.Prepared());
    EXPECT_EQ(Uses("FROM t_prep WHERE id = $1"), "0/0");
    EXPECT_EQ(Nome(q, 3), "três") << "and opens again";
}

// A failing prepared statement keeps the server's message and SQLSTATE; in
// a transaction it undoes only itself and stays usable.
TEST_F(PreparedTest, AFailingStatementKeepsTheServersErrorAndUndoesOnlyItself)
{
    TQuery q("Data_Base");
    q.SQL.Add("INSERT INTO t_prep (id, nome) VALUES (:id, :nome)");
    for (bool transaction : {false, true}) {
        SCOPED_TRACE(transaction ? "in a transaction" : "autocommit");
        // Separate key ranges keep the passes apart: the first inserts 10 and 11, the second 20
        // and 21.
        const int base = transaction ? 20 : 10;
        if (transaction)
            database.StartTransaction();
        q.ParamByName("id").AsInteger(base);
        q.ParamByName("nome").AsString("novo");
        q.ExecSQL();
        try {
            // Same parameters as the run before, so the primary key refuses the row.
            q.ExecSQL();
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_STREQ(e.what(), "duplicate key value violates unique constraint \"t_prep_pkey\"");
            EXPECT_EQ(e.SqlState(), "23505");
            EXPECT_EQ(e.Detail(), "Key (id)=(" + std::to_string(base) + ") already exists.");
        }
        // The name stays bound as "novo"; changing the id is enough for the same statement to
        // succeed after its failure.
        q.ParamByName("id").AsInteger(base + 1);
        q.ExecSQL();
        if (transaction) {
            // PostgreSQL leaves a transaction in PQTRANS_INERROR after an error unless it is
            // rolled back to a savepoint. PQTRANS_INTRANS shows that just the failed insert was
            // undone.
            EXPECT_EQ(PQtransactionStatus(host), PQTRANS_INTRANS);
            database.Commit();
        }
        EXPECT_EQ(Scalar("SELECT count(*) FROM t_prep WHERE id IN (" + std::to_string(base) + ", " +
                         std::to_string(base + 1) + ")"),
                  "2");
    }
    // Each pass runs the insert three times, the refused one included, since the server counts a
    // run when it picks the plan. Two passes make six.
    EXPECT_EQ(Uses("INSERT INTO t_prep"), "1/6");
}

TEST_F(PreparedTest, AStatementThatFailsToPrepareInATransactionUndoesOnlyItself)
{
    database.StartTransaction();
    TQuery a("Data_Base");
    a.SQL.Add("INSERT INTO t_prep VALUES (30, 'trinta')");
    a.ExecSQL();
    TQuery b("Data_Base");
    b.SQL.Add("INSERT INTO t_prep VALUES (31, 'trinta e um'"); // unclosed
    try {
        // The syntax error arises while preparing, before there is a statement to execute, so this
        // step needs its own protection inside the transaction.
        b.ExecSQL();
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), "42601");
    }
    database.Commit();
    // Committing an aborted transaction rolls it back, so finding row 30 proves that the
    // transaction was still alive after the error.
    EXPECT_EQ(Scalar("SELECT string_agg(nome, ',') FROM t_prep WHERE id >= 30"), "trinta");
}

// The server rejects a statement whose result a table change altered; the
// layer prepares it again, outside or inside a transaction.
TEST_F(PreparedTest, AfterATableChangeTheStatementIsPreparedAgain)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT * FROM t_prep WHERE id = :id");
    for (bool transaction : {false, true}) {
        SCOPED_TRACE(transaction ? "in a transaction" : "autocommit");
        // A new column name for each pass, because the column added by the first pass is still
        // there in the second.
        const std::string column = transaction ? "b" : "a";
        if (transaction) {
            database.StartTransaction();
            TQuery i("Data_Base");
            // Earlier work in the same transaction, which would be lost if preparing again cost
            // more than the failed statement.
            i.SQL.Add("INSERT INTO t_prep (id, nome) VALUES (40, 'antes')");
            i.ExecSQL();
        }
        EXPECT_EQ(Nome(q, 1), "um");
        // Taken before the change: 2 in the first pass (id, nome) and 3 in the second, which
        // already has column a.
        const int columns = q.FieldCount();
        TQuery alter("Data_Base");
        alter.SQL.Add("ALTER TABLE t_prep ADD COLUMN " + column + " integer DEFAULT 5");
        alter.ExecSQL();
        // SELECT * now yields one more column than the prepared statement promised, so this open
        // meets the server's refusal and must recover unseen.
        EXPECT_EQ(Nome(q, 1), "um");
        // Fatal, because the column read next would not be found if the fields had not been
        // rebuilt.
        ASSERT_EQ(q.FieldCount(), columns + 1);
        EXPECT_EQ(q.FieldByName(column).AsInteger(), 5);
        if (transaction) {
            EXPECT_EQ(PQtransactionStatus(host), PQTRANS_INTRANS);
            database.Commit();
            EXPECT_EQ(Scalar("SELECT nome FROM t_prep WHERE id = 40"), "antes") << "the transaction's work stays";
        }
    }
}

TEST_F(PreparedTest, AfterASearchPathChangeTheStatementIsPreparedAgain)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT * FROM t_prep WHERE id = :id");
    EXPECT_EQ(Nome(q, 1), "um");
    EXPECT_EQ(q.FindField("extra"), nullptr);
    // Kept to put the session back as it was; the setting belongs to the connection and would
    // outlast this query.
    const std::string path = OnHost("SHOW search_path");
    // The false makes the setting last for the session rather than for the transaction. With
    // s_outro in front, the unchanged text now resolves to the other t_prep, which has three
    // columns.
    OnHost("SELECT set_config('search_path', 's_outro, ' || current_setting('search_path'), false)");
    EXPECT_EQ(Nome(q, 1), "outro");
    ASSERT_NE(q.FindField("extra"), nullptr);
    EXPECT_EQ(q.FieldByName("extra").AsString(), "x");
    OnHost("SELECT set_config('search_path', '" + path + "', false)");
    // The way back changes the result once more, from three columns to two, so the recovery works
    // in both directions.
    EXPECT_EQ(Nome(q, 1), "um");
}

// The host frees its session's statements: queries and blocks prepare theirs
// again, and a transaction of the host keeps its work.
TEST_F(PreparedTest, StatementsTheHostFreedArePreparedAgain)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
    EXPECT_EQ(Nome(q, 1), "um");
    // The query still believes it is prepared; the server no longer knows the name.
    OnHost("DEALLOCATE ALL");
    EXPECT_EQ(Nome(q, 2), "dois");

    TBlock b("Data_Base");
    b.Add("UPDATE t_prep SET nome = :nome WHERE id = :id");
    b.Add("INSERT INTO t_prep (id, nome) VALUES (:id + 100, :nome)");
    // Set on the block, the value reaches both statements: the update uses 1 and the insert 1 +
    // 100 = 101.
    b.ParamByName("id").AsInteger(1);
    b.ParamByName("nome").AsString("bloco");
    b.Execute();

    database.StartTransaction();
    TQuery i("Data_Base");
    i.SQL.Add("INSERT INTO t_prep (id, nome) VALUES (50, 'do host')");
    i.ExecSQL();
    // Freed again with row 50 uncommitted: an unknown statement name is an error that would abort
    // the host's transaction if it were not contained.
    OnHost("DEALLOCATE ALL");
    EXPECT_EQ(Nome(q, 3), "três");
    // The query's open has just prepared its statement again, so a second freeing makes the block
    // meet the loss on its own.
    OnHost("DEALLOCATE ALL");
    b.ParamByName("id").AsInteger(2);
    b.Execute();
    EXPECT_EQ(b[1].RowsAffected(), 1);
    database.Commit();
    // Rows 1 and 101 come from the first Execute, 2 and 102 from the second. Row 50 shows that the
    // transaction kept its work through both losses.
    EXPECT_EQ(Scalar("SELECT string_agg(id || nome, ',' ORDER BY id) FROM t_prep WHERE nome IN ('bloco', 'do host')"),
              "1bloco,2bloco,50do host,101bloco,102bloco");
}

// A whole transaction cannot prepare a statement again in place: once a
// statement was found gone, the others gone with it are found before one
// begins. One found gone inside it fails it, and the next has it again.
TEST_F(PreparedTest, AWholeTransactionFindsTheStatementsTheHostFreedFirst)
{
    TQuery a("Data_Base"), b("Data_Base");
    a.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
    // The "+ 1" gives this query a text, and so a statement, of its own. Binding 1 reads row 2.
    b.SQL.Add("SELECT nome FROM t_prep WHERE id = :id + 1");
    EXPECT_EQ(Nome(a, 1), "um");
    EXPECT_EQ(Nome(b, 1), "dois");

    OnHost("DEALLOCATE ALL");
    database.StartTransaction();
    // This open has to come before WholeTransaction: finding its own statement gone is what makes
    // the layer look for others.
    EXPECT_EQ(Nome(a, 2), "dois") << "under its savepoint, prepared again";
    database.WholeTransaction();
    // The second query's statement was freed as well but has not been used since; it opens because
    // the loss was noticed before the whole transaction began.
    EXPECT_EQ(Nome(b, 2), "três");
    database.Commit();

    OnHost("DEALLOCATE ALL");
    database.StartTransaction();
    // This time nothing has hinted at a loss before the whole transaction starts.
    database.WholeTransaction();
    EXPECT_THROW(Nome(a, 1), EDatabaseError);
    // The failed transaction has to be ended before another can start. The layer now knows of the
    // loss, so both queries open in the next one.
    database.Rollback();
    database.StartTransaction();
    database.WholeTransaction();
    EXPECT_EQ(Nome(a, 3), "três");
    EXPECT_EQ(Nome(b, 1), "dois");
    database.Commit();
}

TEST_F(PreparedTest, ABlocksStatementsArePreparedOnce)
{
    TBlock b("Data_Base");
    b.Add("UPDATE t_prep SET nome = :nome WHERE id = :id");
    // A sleep of zero returns at once, so the call costs nothing and serves to show that calls are
    // prepared like written statements.
    b.AddCall("pg_catalog.pg_sleep", {rtl::Variant(0)});
    for (int id = 1; id <= 3; ++id) {
        b.ParamByName("id").AsInteger(id);
        b.ParamByName("nome").AsString("n" + std::to_string(id));
        b.Execute();
    }
    // Parameters are numbered as they appear in the text, so nome is $1 and id is $2.
    EXPECT_EQ(Uses("UPDATE t_prep SET nome = $1"), "1/3");
    EXPECT_EQ(Uses("pg_sleep"), "1/3");
}

// A block that runs one statement more than once prepares it once, inside
// or outside a transaction.
TEST_F(PreparedTest, AStatementRepeatedInABlockIsPreparedOnce)
{
    for (bool transaction : {false, true}) {
        if (transaction)
            database.StartTransaction();
        const int base = transaction ? 110 : 100;
        TBlock b("Data_Base");
        // Add returns the statement it added, so each of the three carries its own :id although
        // text and parameter name are the same.
        for (int id = base + 1; id <= base + 3; ++id)
            b.Add("INSERT INTO t_prep (nome, id) VALUES ('repetida', :id)").ParamByName("id").AsInteger(id);
        b.Execute();
        if (transaction)
            database.Commit();
        // The third statement's row count can still be read after the commit.
        EXPECT_EQ(b[2].RowsAffected(), 1);
    }
    EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM t_prep WHERE nome = 'repetida'"),
              "101,102,103,111,112,113");
    // Three runs in each of two blocks, on the one statement that the second block takes over from
    // the first.
    EXPECT_EQ(Uses("INSERT INTO t_prep (nome, id)"), "1/6");
}

// Names the connection already holds (left by another load of the module)
// are passed over, by a query and by a block inside a transaction.
TEST_F(PreparedTest, NamesTheConnectionHoldsArePassedOver)
{
    TQuery primeira("Data_Base");
    primeira.SQL.Add("SELECT nome FROM t_prep WHERE id = 1");
    primeira.Open();
    // The literal 1 in the text singles out this statement, so its name can be read without
    // knowing how names are formed.
    const std::string nome = OnHost("SELECT name FROM pg_prepared_statements WHERE statement LIKE '%t_prep WHERE id = 1%'");
    ASSERT_FALSE(nome.empty());
    // Splits the name after its last underscore into a fixed part and a number. For a name ending
    // in "_7", tag ends in "_" and seguinte is 8.
    const std::string tag = nome.substr(0, nome.rfind('_') + 1);
    const int seguinte = std::stoi(nome.substr(tag.size())) + 1;
    auto ocupa = [&](int de, int ate) {
        for (int n = de; n <= ate; ++n)
            OnHost("PREPARE " + tag + std::to_string(n) + " AS SELECT 'do host'");
    };

    // Takes the next two numbers, so the query must step over both. With seguinte at 8, the names
    // 8 and 9 are held.
    ocupa(seguinte, seguinte + 1);
    TQuery q("Data_Base");
    q.SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
    EXPECT_EQ(Nome(q, 2), "dois");

    // Number seguinte + 2 is left out as the one the query should hold by now: continuing the
    // example, 11 and 12 are taken and 10 is skipped.
    ocupa(seguinte + 3, seguinte + 4);
    database.StartTransaction();
    TBlock b("Data_Base");
    b.Add("UPDATE t_prep SET nome = 'bloco' WHERE id = :id").ParamByName("id").AsInteger(3);
    // Inside a transaction a name already in use is an error that would abort it, so passing over
    // names must leave the transaction usable.
    b.Execute();
    database.Commit();
    EXPECT_EQ(Scalar("SELECT nome FROM t_prep WHERE id = 3"), "bloco");
    // The two ranges of two names each are still there: the layer neither replaced nor freed a
    // statement it had not made.
    EXPECT_EQ(OnHost("SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE '%AS SELECT ''do host'''"),
              "4")
        << "the host's statements stay";
    // The layer leaves these alone, so the test frees them itself.
    for (int n : {seguinte, seguinte + 1, seguinte + 3, seguinte + 4})
        OnHost("DEALLOCATE " + tag + std::to_string(n));
}

// The host's connection is given back without any statement of the module,
// whatever state the queries and the host's transaction are in.
TEST_F(PreparedTest, DetachingFreesEveryStatementOfTheModule)
{
    for (bool transaction : {false, true}) {
        SCOPED_TRACE(transaction ? "in a transaction" : "autocommit");
        if (transaction)
            database.StartTransaction();
        // Held by pointer so that it can be destroyed below while the database is detached, when
        // there is no server connection to free anything on.
        auto kept = std::make_unique<TQuery>("Data_Base");
        kept->SQL.Add("SELECT nome FROM t_prep WHERE id = :id");
        EXPECT_EQ(Nome(*kept, 1), "um");
        {
            // Destroyed at once, yet its statement stays in the session and has to be freed on
            // detaching too.
            TQuery gone("Data_Base");
            gone.SQL.Add("SELECT count(*) FROM t_prep");
            gone.Open();
        }
        TQuery prepared("Data_Base");
        prepared.SQL.Add("SELECT 1");
        prepared.Prepare();
        // One each for the kept query, the destroyed one and the one prepared but not opened. The
        // second pass reaches 3 again because the first ended with none.
        EXPECT_EQ(ModuleStatements(), "3");

        database.DetachHandle();
        EXPECT_EQ(ModuleStatements(), "0");
        EXPECT_FALSE(kept->Prepared());
        EXPECT_FALSE(prepared.Prepared());
        if (transaction) {
            EXPECT_EQ(PQtransactionStatus(host), PQTRANS_INTRANS) << "the host's transaction is left alone";
            // After detaching, the layer no longer holds the connection, so the host ends its
            // transaction directly.
            OnHost("ROLLBACK");
        }

        database.AttachHandle(host);
        EXPECT_EQ(Nome(*kept, 2), "dois");
        // Queries prepare again when used, not on attaching, so just the kept one counts.
        EXPECT_EQ(ModuleStatements(), "1");
        database.Close();
        EXPECT_EQ(ModuleStatements(), "0") << "closing an attached database detaches it";
        kept.reset();
        // Gives the connection back to the layer for the next pass and for whatever follows the
        // test.
        database.AttachHandle(host);
    }
}

TEST_F(PreparedTest, StatementsNoQueryKeepsStayWithinABound)
{
    // Two hundred different texts, each let go at once: without a limit the session would hold 200
    // statements.
    for (int i = 0; i < 200; ++i) {
        TQuery q("Data_Base");
        q.SQL.Add("SELECT " + std::to_string(i) + " AS n");
        q.Open();
    }
    const int count = std::stoi(ModuleStatements());
    // The lower bound shows that statements are kept after their query is gone; the upper one
    // shows that old ones are given up.
    EXPECT_GT(count, 0);
    EXPECT_LE(count, 64);
    TQuery last("Data_Base");
    last.SQL.Add("SELECT 199 AS n");
    last.Open();
    // One run in the last pass of the loop and one here, so the newest text survived the trimming.
    EXPECT_EQ(Uses("SELECT 199 AS n"), "1/2") << "the most recent stay";
}

} // namespace quarion::test
