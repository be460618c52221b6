// Queries on the real server: typed binding, fields, navigation, Locate,
// edit states and their events.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/DateUtils.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

// Checks the query layer against a three-row table that SetUp makes anew for each test. OpenItems
// loads it ordered by id, so record number and id agree until a test inserts. Two tables of cases
// feed BindTest, which asks the server what type a bound value arrived as, and LocateTest, which
// searches the loaded rows. The editing tests turn on CachedUpdates, which keeps changes in
// memory, so the table itself is read separately to show it unchanged.
class QueryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The rows carry the awkward cases: accents, two names that differ in case and length, a
        // decimal with a trailing zero, a date before 1899-12-30, bytes that start with a zero,
        // and a last row that is mostly NULL.
        Exec("DROP TABLE IF EXISTS t_item;"
             "CREATE TABLE t_item (id integer PRIMARY KEY, nome varchar(40), valor numeric(12,2),"
             " data timestamp(0), ativo boolean, foto bytea, obs text);"
             "INSERT INTO t_item VALUES"
             " (1, 'Açougue São João', 10.50, '2024-03-01 08:30:00', true, '\\x00ff', NULL),"
             " (2, 'Frigorífico', 0.10, '1899-12-29 06:00:00', false, NULL, 'x'),"
             " (3, 'frigorífico Sul', NULL, NULL, NULL, NULL, NULL)");
    }

    // Appends to the query's text, so it is meant for a query whose text is still empty. Tests
    // that attach events first see those of the opening too.
    void OpenItems(TQuery& q)
    {
        q.SQL.Add("SELECT id, nome, valor, data, ativo, foto, obs FROM t_item ORDER BY id");
        q.Open();
    }
};

// Each value as bound, and what the server took it for.
struct BindCase {
    // Becomes part of the test's name, so it has to be letters, digits and underscores and unique
    // in the table.
    const char* name;
    // A function rather than a value, because the setter called is what decides the type sent.
    std::function<void(TParam&)> set;
    const char* type;  // pg_typeof($1), "" for NULL
    const char* text;  // $1::text
};

// An integer goes out as integer while it fits 32 bits; 5000000000 is above 2147483647 and goes as
// bigint. For -1.25 the whole part counts days back from 1899-12-30 and the fraction counts
// forward within that day: one day back is the 29th, and a quarter of a day is 06:00.
const BindCase kBindCases[] = {
    {"integer", [](TParam& p) { p.AsInteger(42); }, "integer", "42"},
    {"big_integer", [](TParam& p) { p.AsInteger(5000000000LL); }, "bigint", "5000000000"},
    {"number", [](TParam& p) { p.AsFloat(0.1); }, "numeric", "0.1"},
    {"negative_number", [](TParam& p) { p.AsFloat(-1234.5); }, "numeric", "-1234.5"},
    {"text", [](TParam& p) { p.AsString("Açúcar 'x'"); }, "text", "Açúcar 'x'"},
    {"empty_text_is_null", [](TParam& p) { p.AsString(""); }, "", ""},
    {"date_time", [](TParam& p) { p.AsDateTime(rtl::EncodeDateTime({2024, 2, 29, 23, 59, 58, 0})); },
     "timestamp without time zone", "2024-02-29 23:59:58"},
    {"date_before_1899_12_30", [](TParam& p) { p.AsDateTime(-1.25); },
     "timestamp without time zone", "1899-12-29 06:00:00"},
    {"boolean", [](TParam& p) { p.AsBoolean(true); }, "boolean", "true"},
    {"null", [](TParam& p) { p.Clear(); }, "", ""},
    {"variant_integer", [](TParam& p) { p.Value(rtl::Variant(7)); }, "integer", "7"},
};

// Needs no table, so it builds on the plain database fixture.
class BindTest : public DbTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(BindTest, TheServerTakesTheValueWithItsType)
{
    const BindCase& c = GetParam();
    TQuery q("Data_Base");
    // pg_typeof names a type even for a NULL, so the CASE turns NULL into '' to match the table of
    // cases.
    q.SQL.Add("SELECT CASE WHEN v IS NULL THEN '' ELSE pg_typeof(v)::text END AS type, v::text AS text");
    // The subquery lets the value be used three times while the parameter appears once, so its
    // type is settled in one place.
    q.SQL.Add("FROM (SELECT :v AS v) x");
    c.set(q.ParamByName("v"));
    q.Open();
    EXPECT_EQ(q.FieldByName("type").AsString(), c.type);
    EXPECT_EQ(q.FieldByName("text").AsString(), c.text);
    // AsString gives "" for NULL as well, so the text comparison cannot tell NULL from empty text;
    // this line does.
    EXPECT_EQ(q.FieldByName("text").IsNull(), std::string(c.type).empty());
}

// The generator labels each case by its name instead of its index.
INSTANTIATE_TEST_SUITE_P(Cases, BindTest, ::testing::ValuesIn(kBindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, ATextParameterTakesTheTypeOfItsPlace)
{
    // The system binds codes typed by the user as text against numeric keys.
    TQuery q("Data_Base");
    q.SQL.Add("SELECT nome FROM t_item WHERE id = :1");
    // PostgreSQL has no integer = text operator, so the comparison works because the server is
    // left to settle the type from the column beside it.
    q.ParamByName("1").AsString("2");
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Frigorífico");
    q.Close();
    // Empty text is sent as NULL, and id = NULL is true for no row. The result is empty rather
    // than an error about an invalid integer.
    q.ParamByName("1").AsString("");
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(QueryTest, ExecSQLCountsTheRowsItTouched)
{
    TQuery q("Data_Base");
    q.SQL.Add("UPDATE t_item SET obs = :obs WHERE id >= :id");
    q.ParamByName("obs").AsString("revisto");
    q.ParamByName("id").AsInteger(2);
    q.ExecSQL();
    // Rows 2 and 3 meet the condition.
    EXPECT_EQ(q.RowsAffected(), 2);
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(Scalar("SELECT count(*) FROM t_item WHERE obs = 'revisto'"), "2");
    // SetText replaces the whole text where Add would append, and the parameters follow the new
    // text: obs is gone and id must be bound again.
    q.SQL.SetText("DELETE FROM t_item WHERE id = :id");
    q.ParamByName("id").AsInteger(99);
    q.ExecSQL();
    // Touching no row is a count of zero, not an error.
    EXPECT_EQ(q.RowsAffected(), 0);
}

TEST_F(QueryTest, FieldsAreTypedFromTheirColumnsAndFoundWithoutRegardToCase)
{
    // The alias is written in another case here, and the database is still found.
    TQuery q("DATA_BASE");
    OpenItems(q);
    ASSERT_EQ(q.FieldCount(), 7);
    EXPECT_EQ(q.Fields[0].FieldName(), "id");
    EXPECT_EQ(q.FieldByName("ID").DataType(), ftInteger);
    EXPECT_EQ(q.FieldByName("Nome").DataType(), ftString);
    // The size is the declared length of varchar(40), not the length of the value.
    EXPECT_EQ(q.FieldByName("nome").Size(), 40);
    EXPECT_EQ(q.FieldByName("valor").DataType(), ftFloat);
    EXPECT_EQ(q.FieldByName("data").DataType(), ftDateTime);
    EXPECT_EQ(q.FieldByName("ativo").DataType(), ftBoolean);
    EXPECT_EQ(q.FieldByName("foto").DataType(), ftBlob);
    EXPECT_EQ(q.FieldByName("obs").DataType(), ftString);
    EXPECT_EQ(q.FindField("nada"), nullptr);
    try {
        q.FieldByName("Nada");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'Nada' not found");
        // The layer raises this error itself, so there is no SQLSTATE from the server to carry.
        EXPECT_EQ(e.SqlState(), "");
    }

    EXPECT_EQ(q.FieldByName("id").AsString(), "1");
    EXPECT_EQ(q.FieldByName("nome").AsString(), "Açougue São João");
    EXPECT_DOUBLE_EQ(q.FieldByName("valor").AsFloat(), 10.5);
    // Text form uses a decimal comma and drops the trailing zero of the stored 10.50.
    EXPECT_EQ(q.FieldByName("valor").AsString(), "10,5");
    // 10.5 lies halfway, and rounding half to even gives 10 where rounding half up would give 11.
    EXPECT_EQ(q.FieldByName("valor").AsInteger(), 10) << "rounded as the run time rounds";
    EXPECT_EQ(q.FieldByName("data").AsDateTime(), rtl::EncodeDateTime({2024, 3, 1, 8, 30, 0, 0}));
    EXPECT_EQ(q.FieldByName("data").AsString(), "01/03/2024 08:30:00");
    EXPECT_TRUE(q.FieldByName("ativo").AsBoolean());
    // The length is given because the first byte is zero and a plain C string would end there.
    EXPECT_EQ(q.FieldByName("foto").AsString(), std::string("\x00\xff", 2));
    EXPECT_TRUE(q.FieldByName("obs").IsNull());
    EXPECT_EQ(q.FieldByName("obs").AsString(), "");
    // Typed reads turn NULL into "" or 0; IsNull and AsVariant keep the difference.
    EXPECT_TRUE(q.FieldByName("obs").AsVariant().IsNull());

    q.Next();
    // The reading counterpart of the bound date before 1899-12-30: one day back plus a quarter of
    // a day forward.
    EXPECT_EQ(q.FieldByName("data").AsDateTime(), -1.25);
    EXPECT_EQ(q.FieldByName("valor").AsString(), "0,1");
    q.Next();
    // Row 3 has NULL here, which reads as zero.
    EXPECT_EQ(q.FieldByName("valor").AsFloat(), 0.0);
    EXPECT_EQ(q.FieldByName("data").AsVariant().type(), rtl::Variant::Type::Null);
}

TEST_F(QueryTest, DomainColumnsReadAsTheirBaseType)
{
    TQuery q("Data_Base");
    q.SQL.Add("SELECT oracle.sysdate() AS agora, 1::numeric AS n FROM dual");
    q.Open();
    EXPECT_EQ(q.FieldByName("agora").DataType(), ftDateTime);
    // The clock's value cannot be known, so a lower bound shows that a real date came through and
    // not a zero.
    EXPECT_GT(q.FieldByName("agora").AsDateTime(), rtl::EncodeDate(2020, 1, 1));
}

TEST_F(QueryTest, NavigationWalksTheRowsAndMarksBothEnds)
{
    TQuery q("Data_Base");
    int scrolls = 0;
    // Attached before opening, so the count of 1 below is the scroll caused by the opening itself.
    q.AfterScroll = [&](TQuery&) { ++scrolls; };
    OpenItems(q);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    std::vector<std::int64_t> ids;
    while (!q.Eof()) {
        ids.push_back(q.FieldByName("id").AsInteger());
        q.Next();
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3}));
    // The Next that sets Eof does not leave the last row, so the record number is still 3.
    EXPECT_EQ(q.RecNo(), 3);
    q.Prior();
    // Since the position was already row 3, Prior goes to row 2 and clears Eof.
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_FALSE(q.Eof());
    q.First();
    q.Prior();
    EXPECT_TRUE(q.Bof());
    // Returns the rows really moved, not those asked for: from row 1 of 3 it can go 2, and being
    // cut short sets Eof.
    EXPECT_EQ(q.MoveBy(5), 2);
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.MoveBy(-1), -1);
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 3);
    // Record numbers start at 1; an empty result reports 0.
    q.RecNo(1);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 1);

    TQuery empty("Data_Base");
    empty.SQL.Add("SELECT id FROM t_item WHERE 1 = 0");
    empty.Open();
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.Bof());
    EXPECT_EQ(empty.RecNo(), 0);
    // A field of an empty result can be read and gives the default for its type instead of an
    // error.
    EXPECT_EQ(empty.FieldByName("id").AsInteger(), 0);
}

// One search and where it should end. Several column names are joined with ';' in fields, and
// values pairs with them in that order.
struct LocateCase {
    const char* name;
    const char* fields;
    std::vector<rtl::Variant> values;
    // The first flag ignores case, the second accepts a value that is just the beginning of the
    // field.
    TLocateOptions options;
    int id;  // 0: not found
};

// With case ignored, "FRIGORÍFICO" matches row 2 and not row 3, whose name goes on with " Sul".
// Adding the partial flag, "frigorífico s" is longer than row 2's name and begins row 3's. A NULL
// value finds the row whose field is NULL, unlike an SQL comparison.
const LocateCase kLocateCases[] = {
    {"exact_text", "nome", {"Frigorífico"}, {}, 2},
    {"case_counts", "nome", {"FRIGORÍFICO"}, {}, 0},
    {"case_insensitive_accents", "nome", {"FRIGORÍFICO"}, {true, false}, 2},
    {"partial_key", "nome", {"frigorífico s"}, {true, true}, 3},
    {"partial_needs_option", "nome", {"Frigo"}, {}, 0},
    {"number_from_text", "valor", {"0,1"}, {}, 2},
    {"number", "VALOR", {10.5}, {}, 1},
    {"two_fields", "id;nome", {3, "frigorífico Sul"}, {}, 3},
    {"null_value", "valor", {rtl::Variant()}, {}, 3},
    {"date", "data", {rtl::Variant::FromDateTime(rtl::EncodeDateTime({2024, 3, 1, 8, 30, 0, 0}))}, {}, 1},
};

// Inherits the loaded table from QueryTest and adds the cases.
class LocateTest : public QueryTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(LocateTest, FindsTheFirstMatchingRecord)
{
    const LocateCase& c = GetParam();
    TQuery q("Data_Base");
    OpenItems(q);
    // Starting at the end shows that the search covers the rows before the current one. It also
    // makes row 3 the place where a miss must stay.
    q.Last();
    bool found = q.Locate(c.fields, c.values, c.options);
    // Checked apart from the position, because for the cases that expect row 3 a hit and a miss
    // end on the same row.
    EXPECT_EQ(found, c.id != 0);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), c.id ? c.id : 3) << "a miss stays where it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, LocateTest, ::testing::ValuesIn(kLocateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, EditingNeedsCachedUpdatesOrAnUpdateObject)
{
    TQuery q("Data_Base");
    OpenItems(q);
    // This query has neither, so its changes would have no way to the server; the refusal leaves
    // the state at browse.
    EXPECT_THROW(q.Edit(), EDatabaseError);
    EXPECT_EQ(q.State(), dsBrowse);
    try {
        q.FieldByName("nome").AsString("x");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Dataset not in edit or insert mode");
    }
}

TEST_F(QueryTest, EditStatesRunTheirEventsInOrder)
{
    TQuery q("Data_Base");
    q.CachedUpdates = true;
    std::vector<std::string> seen;
    // Makes a handler that records a name. The pointer what is captured by value, because it is a
    // parameter that is gone when the handler runs; seen lives as long as the test.
    auto log = [&](const char* what) { return [&seen, what](TQuery&) { seen.push_back(what); }; };
    q.BeforeInsert = log("BeforeInsert");
    // Runs when the new row exists and before AfterInsert, which makes it the place for default
    // values.
    q.OnNewRecord = [&](TQuery& ds) {
        seen.push_back("OnNewRecord");
        ds.FieldByName("ativo").AsBoolean(true);
    };
    q.AfterInsert = log("AfterInsert");
    q.BeforeEdit = log("BeforeEdit");
    q.AfterEdit = log("AfterEdit");
    q.BeforePost = log("BeforePost");
    q.AfterPost = log("AfterPost");
    q.BeforeCancel = log("BeforeCancel");
    q.AfterCancel = log("AfterCancel");
    q.BeforeDelete = log("BeforeDelete");
    q.AfterDelete = log("AfterDelete");
    OpenItems(q);

    q.Insert();
    EXPECT_EQ(q.State(), dsInsert);
    // The new row counts before it is posted.
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_TRUE(q.FieldByName("ativo").AsBoolean());
    EXPECT_TRUE(q.FieldByName("id").IsNull());
    q.FieldByName("id").AsString("10");
    q.FieldByName("nome").AsString("");
    q.Post();
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 10);
    EXPECT_TRUE(q.FieldByName("nome").IsNull()) << "an empty text is Null";
    EXPECT_EQ(q.UpdateStatus(), usInserted);

    // The row was inserted before the first one, so moving on reaches id 1, whose value is 10.50.
    q.Next();
    q.Edit();
    EXPECT_EQ(q.State(), dsEdit);
    q.FieldByName("valor").AsFloat(3.25);
    // The value from before the edit stays readable until the edit ends, and Cancel puts it back.
    EXPECT_EQ(q.FieldByName("valor").OldValue().AsFloat(), 10.5);
    q.Cancel();
    EXPECT_DOUBLE_EQ(q.FieldByName("valor").AsFloat(), 10.5);

    q.Edit();
    q.FieldByName("valor").AsString("3,25");
    q.Next();  // moving posts
    EXPECT_EQ(q.State(), dsBrowse);
    q.Prior();
    EXPECT_DOUBLE_EQ(q.FieldByName("valor").AsFloat(), 3.25);
    EXPECT_EQ(q.UpdateStatus(), usModified);

    q.Delete();
    // Four rows with the inserted one, less id 1.
    EXPECT_EQ(q.RecordCount(), 3);
    // The fourth pair of post events comes from the Next that left the edited row, not from a call
    // to Post. Cancel runs no post events, and Delete runs just its own pair.
    EXPECT_EQ(seen, (std::vector<std::string>{"BeforeInsert", "OnNewRecord", "AfterInsert", "BeforePost",
                                              "AfterPost", "BeforeEdit", "AfterEdit", "BeforeCancel",
                                              "AfterCancel", "BeforeEdit", "AfterEdit", "BeforePost",
                                              "AfterPost", "BeforeDelete", "AfterDelete"}));
    EXPECT_EQ(Scalar("SELECT count(*) FROM t_item"), "3") << "nothing written without ApplyUpdates";
}

TEST_F(QueryTest, ABeforePostThatAbortsKeepsTheRowInEdit)
{
    TQuery q("Data_Base");
    q.CachedUpdates = true;
    q.BeforePost = [](TQuery& ds) {
        if (ds.FieldByName("nome").IsNull())
            rtl::Abort();
    };
    OpenItems(q);
    q.Append();
    // Append adds after the last row, unlike Insert, which goes before the current one.
    EXPECT_EQ(q.RecNo(), 4);
    // The abort passes through Post to the caller, and the row stays in insert with its values.
    EXPECT_THROW(q.Post(), rtl::EAbort);
    EXPECT_EQ(q.State(), dsInsert);
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 3);
    // Cancelling a row that was not posted drops it without leaving anything to apply.
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(QueryTest, FieldValidateMayRefuseAValueAndChangeSeesTheNewOne)
{
    TQuery q("Data_Base");
    q.CachedUpdates = true;
    OpenItems(q);
    std::string changed;
    TField& nome = q.FieldByName("nome");
    // The handler reads the new value from the field before it is accepted; throwing restores the
    // old one and passes the error to whoever set it.
    nome.OnValidate = [](TField& f) {
        if (f.AsString() == "proibido")
            throw rtl::Exception("nome proibido");
    };
    nome.OnChange = [&](TField& f) { changed = f.AsString(); };
    q.Edit();
    EXPECT_THROW(nome.AsString("proibido"), rtl::Exception);
    EXPECT_EQ(nome.AsString(), "Açougue São João");
    nome.AsString("Novo");
    EXPECT_EQ(changed, "Novo");
}

TEST_F(QueryTest, FieldsSurviveAReopenOfTheSameColumns)
{
    TQuery q("Data_Base");
    OpenItems(q);
    TField* nome = &q.FieldByName("nome");
    // Set on the field object, not read from the server, so it would be lost if reopening made new
    // fields.
    nome->DisplayLabel("Nome do cliente");
    q.Close();
    // While closed the field object still exists but has no row to read, so reading is an error.
    EXPECT_THROW(nome->AsString(), EDatabaseError);
    q.Open();
    // The same address, so pointers that callers hold to a field stay usable after a reopen.
    EXPECT_EQ(&q.FieldByName("nome"), nome);
    EXPECT_EQ(nome->DisplayLabel(), "Nome do cliente");
    EXPECT_EQ(nome->AsString(), "Açougue São João");
}

TEST_F(QueryTest, ChangingTheTextClosesTheQuery)
{
    TQuery q("Data_Base");
    int closed = 0;
    q.AfterClose = [&](TQuery&) { ++closed; };
    OpenItems(q);
    // Adding even an empty line counts as a change of text.
    q.SQL.Add("");
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(closed, 1);
}

TEST_F(QueryTest, OpenOfAStatementWithoutRowsIsRefused)
{
    TQuery q("Data_Base");
    // The condition is false for all rows, so nothing changes even if the server runs the
    // statement before Open refuses it.
    q.SQL.Add("UPDATE t_item SET obs = 'x' WHERE 1 = 0");
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());
}

TEST_F(QueryTest, AnUnknownAliasIsAnError)
{
    // Naming an unknown database is accepted here; the name is looked up when the query opens.
    TQuery q("Outra_Base");
    q.SQL.Add("SELECT 1");
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Database 'Outra_Base' not found");
    }
}

TEST_F(QueryTest, ServerErrorsCarryTheServersMessageAndSqlState)
{
    // The first two break a key and name an unknown column, the third fails in computing. The
    // layer must pass on code and message alike for each.
    struct Case {
        const char* sql;
        const char* state;
        const char* message;
    } cases[] = {
        {"INSERT INTO t_item (id) VALUES (1)", "23505",
         "duplicate key value violates unique constraint \"t_item_pkey\""},
        {"SELECT nada FROM t_item", "42703", "column \"nada\" does not exist"},
        {"SELECT 1/0", "22012", "division by zero"},
    };
    for (const auto& c : cases) {
        TQuery q("Data_Base");
        q.SQL.Add(c.sql);
        try {
            q.ExecSQL();
            // Records the failure and goes on, so the remaining cases still run; FAIL would leave
            // the test.
            ADD_FAILURE() << c.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.SqlState(), c.state) << c.sql;
            EXPECT_STREQ(e.what(), c.message) << c.sql;
        }
    }
}

TEST_F(QueryTest, ObserversHearOfChanges)
{
    TQuery q("Data_Base");
    q.CachedUpdates = true;
    std::vector<TDataEvent::Kind> kinds;
    int id = q.AddObserver([&](const TDataEvent& e) { kinds.push_back(e.kind); });
    OpenItems(q);
    q.Next();
    q.Edit();
    q.FieldByName("nome").AsString("x");
    q.Post();
    // Removed before closing, so the list holds nothing from Close, which shows that removal takes
    // effect.
    q.RemoveObserver(id);
    q.Close();
    // In order: opening gives Reset, Next gives Scrolled, Edit gives StateChanged and the
    // assignment FieldChanged. Post gives the last three, with UpdateRecord ahead of RowChanged so
    // that observers hear of the post before the row counts as changed.
    EXPECT_EQ(kinds, (std::vector<TDataEvent::Kind>{TDataEvent::Reset, TDataEvent::Scrolled,
                                                    TDataEvent::StateChanged, TDataEvent::FieldChanged,
                                                    TDataEvent::UpdateRecord, TDataEvent::RowChanged,
                                                    TDataEvent::StateChanged}));
}

} // namespace quarion::test
