// A host connection in another client encoding: texts go in and come out
// as the module holds them (UTF-8), and the connection's encoding stays as
// the host set it.
#include <gtest/gtest.h>

#include "platform/db/Block.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/TestDatabase.h"

using namespace db;

namespace quarion::test {

namespace {

// Runs the same reads, writes and failures over a connection opened in each of several client
// encodings, and expects identical UTF-8 strings every time. The fixture opens a raw libpq
// connection, attaches it to the database object the queries find by name, and keeps ownership of
// it. Expected values are compared with UTF-8 literals, and written rows are checked through a
// helper that does not use the attached connection, so a conversion missing in both directions
// cannot hide itself.
const char* const kCidade = "São José do Rio Preto";

struct EncodingCase {
    const char* encoding;
    // Decides which half of the refusal test runs: the insert succeeds where this is true and must
    // fail with SQLSTATE 22P05 where it is false.
    bool hasEuro; // the encoding holds "€"
};

const EncodingCase kCases[] = {
    {"UTF8", true},
    {"LATIN1", false},
    {"WIN1252", true},
};

} // namespace

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {
protected:
    void SetUp() override
    {
        // Setup runs again for each test and encoding and teardown drops nothing, so leftovers go
        // first. The accented texts are stored before the host connection exists, so its encoding
        // plays no part in them.
        Exec("DROP TABLE IF EXISTS t_cidade; DROP FUNCTION IF EXISTS f_recusa(text); DROP FUNCTION IF EXISTS f_capital();"
             "CREATE TABLE t_cidade (id integer PRIMARY KEY, nome varchar(60));"
             "INSERT INTO t_cidade VALUES (1, 'São José do Rio Preto');"
             "CREATE FUNCTION f_recusa(t text) RETURNS integer LANGUAGE plpgsql AS"
             " $$ BEGIN RAISE EXCEPTION 'Cidade inválida: %', t USING DETAIL = 'Município não cadastrado'; END $$;"
             "CREATE FUNCTION f_capital() RETURNS text LANGUAGE sql AS $$ SELECT 'São Paulo'::text $$");
        host = PQconnectdb((ConnInfo() + " client_encoding=" + GetParam().encoding).c_str());
        ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
        database.AttachHandle(host);
    }
    void TearDown() override
    {
        // The database object must let go of the handle before PQfinish frees it. This also runs
        // when the connection check in SetUp fails, and libpq wants PQfinish even for a failed
        // connection.
        database.Close();
        PQfinish(host);
    }
    std::string ClientEncoding()
    {
        // Asks the server on the raw handle, so the answer is the session's real setting and not
        // something the database object remembers.
        PGresult* r = PQexec(host, "SHOW client_encoding");
        // PQgetvalue points into the result, so the text is copied before PQclear frees it.
        std::string v = PQgetvalue(r, 0, 0);
        PQclear(r);
        return v;
    }

    PGconn* host = nullptr;
    TDatabase database{"Data_Base"};
};

TEST_P(EncodingTest, TextsAreReadAsTheModuleHoldsThem)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT nome, 'Açaí' AS fruta, 1 AS \"número\" FROM t_cidade WHERE id = :id");
    q.ParamByName("id").AsInteger(1);
    q.Open();
    EXPECT_EQ(q.FieldByName("nome").AsString(), kCidade);
    EXPECT_EQ(q.FieldByName("nome").AsVariant().AsString(), kCidade);
    EXPECT_EQ(q.RecordText(0, 0), kCidade);
    EXPECT_EQ(q.FieldByName("fruta").AsString(), "Açaí") << "a text of the statement itself";
    ASSERT_NE(q.FindField("número"), nullptr) << "a column name";
    EXPECT_EQ(q.FieldByName("número").AsInteger(), 1);
    EXPECT_EQ(database.CallFunc("f_capital").AsString(), "São Paulo");
    EXPECT_EQ(ClientEncoding(), GetParam().encoding) << "the host's encoding is left as it was";
}

TEST_P(EncodingTest, BoundTextsAreWrittenAsTheModuleHoldsThem)
{
    TQuery ins("Data_Base");
    ins.SQL.Add("INSERT INTO t_cidade (id, nome) VALUES (:id, :nome)");
    ins.ParamByName("id").AsInteger(2);
    ins.ParamByName("nome").AsString("Ribeirão Preto");
    ins.ExecSQL();
    TBlock b("Data_Base");
    b.Add("INSERT INTO t_cidade (id, nome) VALUES (3, :nome)");
    b.ParamByName("nome").AsString("Júlio de Castilhos");
    b.Execute();
    // The id filter leaves out the fixture's row, so the list holds one text written by TQuery and
    // one by TBlock.
    EXPECT_EQ(Scalar("SELECT string_agg(nome, ',' ORDER BY id) FROM t_cidade WHERE id > 1"),
              "Ribeirão Preto,Júlio de Castilhos");

    TQuery q("Data_Base");
    q.SQL.Add("SELECT id FROM t_cidade WHERE nome = :nome");
    // Finds the row only if the bound text reaches the server as the same characters: a wrongly
    // converted "ã" or "é" would match nothing and give a count of 0.
    q.ParamByName("nome").AsString(kCidade);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 1);
    EXPECT_EQ(ClientEncoding(), GetParam().encoding);
}

TEST_P(EncodingTest, TheServersMessagesAreReadAsTheModuleHoldsThem)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT f_recusa(:nome)");
    q.ParamByName("nome").AsString(kCidade);
    try {
        q.Open();
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        // The bound name comes back inside the server's message, so this covers both directions at
        // once. The text is the primary message alone, with no severity prefix, and the detail is
        // kept apart.
        EXPECT_EQ(std::string(e.what()), std::string("Cidade inválida: ") + kCidade);
        EXPECT_EQ(e.Detail(), "Município não cadastrado");
        EXPECT_EQ(e.SqlState(), "P0001");
    }
}

TEST_P(EncodingTest, ATextTheEncodingCannotHoldIsRefusedAndNothingWritten)
{
    TQuery ins("Data_Base");
    ins.SQL.Add("INSERT INTO t_cidade (id, nome) VALUES (4, :nome)");
    ins.ParamByName("nome").AsString("Preço em €");
    if (GetParam().hasEuro) {
        ins.ExecSQL();
        EXPECT_EQ(Scalar("SELECT nome FROM t_cidade WHERE id = 4"), "Preço em €");
        return;
    }
    try {
        ins.ExecSQL();
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        // The bytes e2 82 ac are "€" in UTF-8, which LATIN1 has no place for.
        EXPECT_EQ(std::string(e.what()), std::string("character with byte sequence 0xe2 0x82 0xac in encoding "
                                                     "\"UTF8\" has no equivalent in encoding \"") +
                                             GetParam().encoding + "\"");
        EXPECT_EQ(e.SqlState(), "22P05");
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM t_cidade WHERE id = 4"), "0");
}

// The encoding becomes the last part of the test's name, as in
// Encodings/EncodingTest.BoundTextsAreWrittenAsTheModuleHoldsThem/LATIN1. GoogleTest needs these
// suffixes to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Encodings, EncodingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.encoding); });

} // namespace quarion::test
