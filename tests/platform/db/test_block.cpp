// Anonymous blocks as units of statements, package calls and sequences.
#include <gtest/gtest.h>

#include "platform/db/Block.h"
#include "platform/db/Query.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

// Runs TBlock statements as one unit and checks how dotted upper-case names become PostgreSQL
// calls. BlockTest and PackageTest both extend DbTest and recreate their tables, schemas and
// sequences before each test, since the database outlives a single test. A test fills a block or
// calls through the database object, then reads the tables back with Scalar to see what was kept.
class BlockTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_nota; DROP TABLE IF EXISTS t_log;"
             "CREATE TABLE t_nota (id integer PRIMARY KEY, estado char(1), serie varchar(3));"
             "CREATE TABLE t_log (id integer PRIMARY KEY, texto varchar(20));"
             "INSERT INTO t_nota VALUES (1, 'A', NULL), (2, 'A', NULL)");
    }
    // Gives "A-" for estado A with a null serie and "IU" for a marked row. Without the coalesce a
    // null serie would make the whole result null.
    std::string Estado(int id)
    {
        return Scalar("SELECT estado || coalesce(serie, '-') FROM t_nota WHERE id = " + std::to_string(id));
    }
    void Log(int id)
    {
        TQuery q("Data_Base");
        q.SQL.Add("INSERT INTO t_log (id) VALUES (:id)");
        q.ParamByName("id").AsInteger(id);
        q.ExecSQL();
    }
    std::string Logs() { return Scalar("SELECT count(*) FROM t_log"); }

    // Marks a document printed, then fails on a duplicate key when asked to.
    void MarkBlock(TBlock& b, int id, bool fail)
    {
        // With id 1 and fail set, the second statement inserts log row 1 and the third inserts 1
        // again, so the error comes after two statements have already worked.
        b.Add("UPDATE t_nota SET estado = 'I', serie = :serie WHERE id = :id");
        b.Add("INSERT INTO t_log (id, texto) VALUES (:id, :texto)");
        if (fail)
            b.Add("INSERT INTO t_log (id, texto) VALUES (:id, 'de novo')");
        b.ParamByName("id").AsInteger(id);
        b.ParamByName("serie").AsString("U");
        b.ParamByName("texto").AsString("impressa");
    }
};

TEST_F(BlockTest, AllStatementsRunAsOneUnit)
{
    TBlock b("Data_Base");
    MarkBlock(b, 1, false);
    b.Execute();
    EXPECT_EQ(Estado(1), "IU");
    EXPECT_EQ(Logs(), "1");
    EXPECT_FALSE(database.InTransaction()) << "its own transaction is committed";
    EXPECT_EQ(b[0].RowsAffected(), 1);
}

TEST_F(BlockTest, AFailingStatementLeavesNothingChanged)
{
    TBlock b("Data_Base");
    MarkBlock(b, 1, true);
    try {
        b.Execute();
        FAIL();
    } catch (const EDatabaseError& e) {
        // PostgreSQL's code for a unique violation, here the second log row 1.
        EXPECT_EQ(e.SqlState(), "23505");
    }
    EXPECT_EQ(Estado(1), "A-");
    EXPECT_EQ(Logs(), "0");
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(BlockTest, InsideATransactionAFailingBlockUndoesOnlyItself)
{
    database.StartTransaction();
    Log(100);
    TBlock b("Data_Base");
    MarkBlock(b, 1, true);
    // PostgreSQL aborts an open transaction at a failed statement, so the block must be undone to
    // a point inside the transaction for the work around it to survive.
    EXPECT_THROW(b.Execute(), EDatabaseError);
    EXPECT_TRUE(database.InTransaction());
    Log(101);  // the transaction is still usable
    database.Commit();
    EXPECT_EQ(Estado(1), "A-");
    // Rows 100 and 101; the block's own log row 1 is gone.
    EXPECT_EQ(Logs(), "2");
}

TEST_F(BlockTest, ABlockInsideATransactionWaitsForItsCommit)
{
    database.StartTransaction();
    TBlock b("Data_Base");
    MarkBlock(b, 2, false);
    b.Execute();
    EXPECT_TRUE(database.InTransaction());
    // The block succeeded, yet its update goes with the outer rollback, so it did not commit by
    // itself.
    database.Rollback();
    EXPECT_EQ(Estado(2), "A-");
}

TEST_F(BlockTest, ABlockEndingInCommitCommitsTheWholeTransaction)
{
    database.StartTransaction();
    Log(100);
    TBlock b("Data_Base");
    MarkBlock(b, 2, false);
    b.EndsWithCommit = true;
    b.Execute();
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(Estado(2), "IU");
    EXPECT_EQ(Logs(), "2") << "the earlier work of the transaction is committed too";
}

TEST_F(BlockTest, AStatementsOwnValuesWinOverTheSharedOnes)
{
    TBlock b("Data_Base");
    b.Add("UPDATE t_nota SET estado = 'I' WHERE id = :id");
    // Add returns the statement, so a value can be bound to it alone: it keeps id 2 although the
    // shared id becomes 1 afterwards.
    b.Add("UPDATE t_nota SET estado = 'X' WHERE id = :id").ParamByName("id").AsInteger(2);
    b.ParamByName("id").AsInteger(1);
    b.Execute();
    EXPECT_EQ(Estado(1), "I-");
    EXPECT_EQ(Estado(2), "X-");

    TBlock unbound("Data_Base");
    unbound.Add("UPDATE t_nota SET estado = 'Z' WHERE id = :id");
    unbound.Add("UPDATE t_nota SET estado = 'Z' WHERE id = :outro");
    unbound.ParamByName("id").AsInteger(1);
    try {
        unbound.Execute();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "No value for parameter 'outro'");
    }
    EXPECT_EQ(Estado(1), "I-") << "nothing ran";
}

// The schema pkg_teste plays the package: two functions, one procedure and a table that records
// the calls, so a test can see which values arrived.
class PackageTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP SCHEMA IF EXISTS pkg_teste CASCADE; CREATE SCHEMA pkg_teste;"
             "CREATE TABLE pkg_teste.chamada (quem text, valor numeric, quando timestamp(0));"
             "CREATE FUNCTION pkg_teste.registra(p_quem varchar, p_valor numeric, p_quando timestamp)"
             " RETURNS void LANGUAGE sql AS $$ INSERT INTO pkg_teste.chamada VALUES (p_quem, p_valor, p_quando) $$;"
             "CREATE FUNCTION pkg_teste.dobro(p integer) RETURNS integer LANGUAGE sql AS $$ SELECT p * 2 $$;"
             "CREATE PROCEDURE pkg_teste.limpa() LANGUAGE sql AS $$ DELETE FROM pkg_teste.chamada $$;"
             "DROP SCHEMA IF EXISTS dono CASCADE; CREATE SCHEMA dono; CREATE SEQUENCE dono.sq_teste START 41;"
             "DROP SEQUENCE IF EXISTS sq_solta; CREATE SEQUENCE sq_solta START 7;");
    }
};

TEST_F(PackageTest, OwnerPackageProcBecomesTheFunctionOfThePackagesSchema)
{
    database.CallProc("ZEPRA.PKG_ZEPRA.SET_EMPRESA", {rtl::Variant(12.0)});
    // Set and read in two calls in different letter case: the names are folded and the value lives
    // on in the session between them.
    EXPECT_EQ(database.CallFunc("zepra.pkg_zepra.Get_Empresa").AsInteger(), 12);
    EXPECT_EQ(database.CallFunc("ZEPRA.PKG_TESTE.DOBRO", {21}).AsInteger(), 42);
    // Arguments take the types the declaration gives, with the accents intact.
    database.CallProc("X.PKG_TESTE.REGISTRA",
                      {"João", 2.5, rtl::Variant::FromDateTime(rtl::EncodeDateTime({2024, 5, 6, 7, 8, 9, 0}))});
    EXPECT_EQ(Scalar("SELECT quem || '|' || valor || '|' || quando FROM pkg_teste.chamada"),
              "João|2.5|2024-05-06 07:08:09");
    // OWNER.PROC is the owner's function; a procedure runs with CALL.
    database.CallProc("PKG_TESTE.LIMPA");
    EXPECT_EQ(Scalar("SELECT count(*) FROM pkg_teste.chamada"), "0");
    EXPECT_TRUE(database.CallFunc("PKG_ZEPRA.GET_NO_INSERT").IsNull());
}

TEST_F(PackageTest, ACallCanBeAStatementOfABlock)
{
    TBlock b("Data_Base");
    // The empty Variant goes in as null for p_quando.
    b.AddCall("ZEPRA.PKG_TESTE.REGISTRA", {"bloco", 1, rtl::Variant()});
    b.Add("INSERT INTO pkg_teste.chamada (quem) VALUES (:quem)").ParamByName("quem").AsString("depois");
    b.Execute();
    EXPECT_EQ(Scalar("SELECT string_agg(quem, ',' ORDER BY quem) FROM pkg_teste.chamada"), "bloco,depois");
}

TEST_F(PackageTest, NamesThatAreNotPlainIdentifiersAreRefused)
{
    // A name becomes part of the statement's text and cannot be bound like a value. Refused here
    // are punctuation, a fourth part, an empty last part, quotes and an inner blank.
    for (const char* bad : {"pkg_teste.dobro(1); drop table x; --", "a.b.c.d", "pkg_teste.", "\"x\".y",
                            "pkg_teste.do bro"})
        EXPECT_THROW(database.CallFunc(bad, {1}), EDatabaseError) << bad;
    EXPECT_THROW(database.NextVal("sq_solta'); drop table x; --"), EDatabaseError);
}

TEST_F(PackageTest, SequenceValuesWithAndWithoutOwner)
{
    EXPECT_EQ(database.NextVal("DONO.SQ_TESTE"), 41);
    // Blanks around the name are dropped, and 42 after 41 shows that both spellings reach the same
    // sequence.
    EXPECT_EQ(database.NextVal(" dono.sq_teste "), 42);
    EXPECT_EQ(database.NextVal("SQ_SOLTA"), 7);
    try {
        database.NextVal("SQ_NAO_EXISTE");
        FAIL();
    } catch (const EDatabaseError& e) {
        // PostgreSQL's code for an undefined table, which covers sequences too; the message shows
        // the name folded to lower case.
        EXPECT_EQ(e.SqlState(), "42P01");
        EXPECT_STREQ(e.what(), "relation \"sq_nao_existe\" does not exist");
    }
}

} // namespace quarion::test
