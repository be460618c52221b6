// What a failed statement means to a screen, read on the real server from the
// SQLSTATE and the constraint's name, whatever the message says.
#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

// Provokes real constraint failures, catches the EDatabaseError each one raises, and checks the
// TDBErrorKind that ErrorKind derives from it. The fixture builds a parent and a child table whose
// constraints can be broken one at a time, and ErrorOf turns a failing statement into an error
// object to inspect. Foreign keys are recognised by SQLSTATE alone, while a check constraint also
// needs a known name. Further tests cover a failure raised at commit, the system's own tables, and
// errors built by hand with no server involved.
class ErrorKindTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Tables that refer to t_pai are dropped before it, since PostgreSQL refuses to drop a
        // table that foreign keys still point to. The quoted "ZEPRA_VEN.VEN0580_0009" is one
        // identifier with a dot in it, not a schema and a name, and the quotes keep its capitals.
        Exec("DROP TABLE IF EXISTS t_adiado; DROP TABLE IF EXISTS t_filho; DROP TABLE IF EXISTS t_pai;"
             "CREATE TABLE t_pai (id integer PRIMARY KEY, doc varchar(20),"
             " CONSTRAINT \"ZEPRA_VEN.VEN0580_0009\" CHECK (doc IS NOT NULL), CONSTRAINT t_pai_positivo CHECK (id > 0));"
             "CREATE TABLE t_filho (id integer PRIMARY KEY, id_pai integer REFERENCES t_pai (id));"
             "INSERT INTO t_pai VALUES (1, 'A'); INSERT INTO t_filho VALUES (10, 1);");
    }

    // The error of one statement run through a query.
    static EDatabaseError ErrorOf(const std::string& sql)
    {
        TQuery q("Data_Base");
        q.SQL.Add(sql);
        try {
            q.ExecSQL();
        } catch (const EDatabaseError& e) {
            // Returned by value, because the caught exception object ends with the handler.
            return e;
        }
        // ADD_FAILURE does not leave the function, so an empty error follows it and the caller's
        // remaining cases still run.
        ADD_FAILURE() << "no error: " << sql;
        return EDatabaseError("");
    }
};

TEST_F(ErrorKindTest, ServerErrorsAreToldApartByStateAndConstraint)
{
    // Each statement breaks one constraint only: (2, NULL) has a valid id and (-1, 'B') has a
    // document. As every one is refused, the rows stay as set up and the order of cases does not
    // matter. Unnamed constraints get PostgreSQL's default names, such as t_filho_id_pai_fkey from
    // table, column and suffix. The last two raise P0001 with no constraint, so their wording must
    // not sway the result.
    struct Case {
        const char* label;
        const char* sql;
        const char* state;
        const char* constraint;
        TDBErrorKind kind;
    } cases[] = {
        {"deleting a row others refer to", "DELETE FROM t_pai WHERE id = 1", "23503", "t_filho_id_pai_fkey",
         TDBErrorKind::ForeignKeyViolation},
        {"referring to no row", "INSERT INTO t_filho VALUES (11, 99)", "23503", "t_filho_id_pai_fkey",
         TDBErrorKind::ForeignKeyViolation},
        {"the document constraint", "INSERT INTO t_pai VALUES (2, NULL)", "23514", "ZEPRA_VEN.VEN0580_0009",
         TDBErrorKind::EntityWithoutDocument},
        {"another check constraint", "INSERT INTO t_pai VALUES (-1, 'B')", "23514", "t_pai_positivo",
         TDBErrorKind::Other},
        {"a duplicate key", "INSERT INTO t_pai VALUES (1, 'B')", "23505", "t_pai_pkey", TDBErrorKind::Other},
        {"a message that only names the constraint",
         "DO $$BEGIN RAISE EXCEPTION 'ZEPRA_VEN.VEN0580_0009 violated'; END$$", "P0001", "", TDBErrorKind::Other},
        {"a message that only reads like a foreign key",
         "DO $$BEGIN RAISE EXCEPTION 'Master has detail records'; END$$", "P0001", "", TDBErrorKind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const EDatabaseError e = ErrorOf(c.sql);
        EXPECT_EQ(e.SqlState(), c.state);
        EXPECT_EQ(e.Constraint(), c.constraint);
        EXPECT_EQ(ErrorKind(e), c.kind);
    }
}

// A constraint checked at commit reaches the caller with its name too.
TEST_F(ErrorKindTest, ADeferredConstraintKeepsItsNameAtCommit)
{
    Exec("CREATE TABLE t_adiado (id integer PRIMARY KEY,"
         " id_pai integer REFERENCES t_pai (id) DEFERRABLE INITIALLY DEFERRED)");
    database.StartTransaction();
    TQuery q("Data_Base");
    q.SQL.Add("INSERT INTO t_adiado VALUES (1, 99)");
    // Succeeds although no parent 99 exists, because the deferred key is not checked until the
    // commit.
    q.ExecSQL();
    try {
        database.Commit();
        ADD_FAILURE() << "the commit should fail";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Constraint(), "t_adiado_id_pai_fkey");
        EXPECT_EQ(ErrorKind(e), TDBErrorKind::ForeignKeyViolation);
    }
}

// The names the table of errors knows are those the system's database gives
// its constraints.
TEST_F(ErrorKindTest, TheSystemsTablesRefuseByTheNamesTheTableKnows)
{
    // Gives the customer cases a valid situation, -1, so the last two fail for the column they
    // leave out. The case about the situation uses -99 instead.
    Exec("INSERT INTO zepra_fin.situacao_cliente (sequencial_situacao_cliente) VALUES (-1)");
    struct Case {
        const char* label;
        const char* sql;
        const char* constraint;
        TDBErrorKind kind;
    } cases[] = {
        {"an entity without document", "INSERT INTO zepra_ven.entidade (id_entidade, tipo_entidade) VALUES (-5, 'J')",
         "ZEPRA_VEN.VEN0580_0009", TDBErrorKind::EntityWithoutDocument},
        {"a customer of no situation",
         "INSERT INTO zepra_fin.cliente (id_entidade, sequencial_situacao_cliente, tipo_troca, especie_pagamento)"
         " VALUES (-5, -99, 1, 1)",
         "ZEPRA_FIN.FIN0010_0051", TDBErrorKind::CustomerWithoutSituation},
        {"a customer without its type of exchange",
         "INSERT INTO zepra_fin.cliente (id_entidade, sequencial_situacao_cliente, especie_pagamento)"
         " VALUES (-5, -1, 1)",
         "ZEPRA_FIN.FIN0010_0060", TDBErrorKind::CustomerWithoutExchangeType},
        {"a customer without its kind of payment",
         "INSERT INTO zepra_fin.cliente (id_entidade, sequencial_situacao_cliente, tipo_troca) VALUES (-5, -1, 1)",
         "ZEPRA_FIN.FIN0010_0057", TDBErrorKind::CustomerWithoutPaymentKind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const EDatabaseError e = ErrorOf(c.sql);
        EXPECT_EQ(e.Constraint(), c.constraint) << e.what();
        EXPECT_EQ(ErrorKind(e), c.kind);
    }
}

// Errors of the layer itself carry no constraint.
TEST(ErrorKind, LayerErrorsAreOther)
{
    EXPECT_EQ(ErrorKind(EDatabaseError("Field 'X' not found")), TDBErrorKind::Other);
    // State 23503 is enough without a constraint name, whereas 23514 on the next line stays Other
    // because "outra" is not a name the table knows.
    EXPECT_EQ(ErrorKind(EDatabaseError("x", "23503")), TDBErrorKind::ForeignKeyViolation);
    EXPECT_EQ(ErrorKind(EDatabaseError("x", "23514", "", "outra")), TDBErrorKind::Other);
}

} // namespace quarion::test
