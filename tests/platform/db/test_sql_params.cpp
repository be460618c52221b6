// Named parameters in statement text: what is a parameter and what is not,
// and that the server gets them as the statement meant.
#include <gtest/gtest.h>

#include "platform/db/Internal.h"
#include "platform/db/Query.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace {

struct ParseCase {
    const char* name;
    const char* sql;
    const char* text;
    std::vector<std::string> params;
};

const ParseCase kParseCases[] = {
    {"plain", "select * from t where a = :a and b = :b", "select * from t where a = $1 and b = $2",
     {"a", "b"}},
    {"same_name_twice_is_one", "where id = :ID or pai = :id", "where id = $1 or pai = $1", {"ID"}},
    {"cast_is_no_parameter", "select x::numeric, :v::text", "select x::numeric, $1::text", {"v"}},
    {"quoted_text", "select ':no', 'it''s :no' || :yes", "select ':no', 'it''s :no' || $1", {"yes"}},
    {"escaped_text", "select E'\\' :no', :yes", "select E'\\' :no', $1", {"yes"}},
    {"quoted_identifier", "select \"a:no\" from t where c = :c", "select \"a:no\" from t where c = $1",
     {"c"}},
    {"line_comment", "select 1 -- :no\nwhere a = :a", "select 1 -- :no\nwhere a = $1", {"a"}},
    {"block_comment_nested", "select /* :no /* :no */ :no */ :a", "select /* :no /* :no */ :no */ $1",
     {"a"}},
    {"marker_comments", "select * from t /* Clausula WHERE */ where a = :a /* Clausula ORDER BY */",
     "select * from t /* Clausula WHERE */ where a = $1 /* Clausula ORDER BY */", {"a"}},
    {"dollar_quote", "select $$ :no $$, $f$ :no $f$, :a", "select $$ :no $$, $f$ :no $f$, $1", {"a"}},
    {"old_values", "update t set a = :a where id = :OLD_id and a = :old_a",
     "update t set a = $1 where id = $2 and a = $3", {"a", "OLD_id", "old_a"}},
    {"numbered_name", "select pkg_erro.mensagem_erro(:1) mensagem from dual",
     "select pkg_erro.mensagem_erro($1) mensagem from dual", {"1"}},
    {"assignment_is_no_parameter", "x := :v", "x := $1", {"v"}},
    {"accented_name", "where nome = :descrição", "where nome = $1", {"descrição"}},
    {"quoted_alias", "set area = :\"Área Total\", id = :\"ID\" where a = :a", "set area = $1, id = $2 where a = $3",
     {"Área Total", "ID", "a"}},
    {"unclosed_quote_is_no_parameter", "select :\"x", "select :\"x", {}},
    {"glued_to_identifier", "select a:b", "select a $1", {"b"}},
    {"lone_colon", "select ':' || : , 1", "select ':' || : , 1", {}},
};

class ParseSql : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSql, PlaceholdersAndNames)
{
    const ParseCase& c = GetParam();
    detail::ParsedSql p = detail::ParseSql(c.sql);
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.names, c.params);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseSql, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace quarion::test {

class QueryParams : public DbTest {};

TEST_F(QueryParams, ParamsFollowTheTextAndKeepValuesOfTheSameName)
{
    TQuery q("Data_Base");
    q.SQL.Add("select :a + :b");
    ASSERT_EQ(q.Params.Count(), 2);
    q.ParamByName("A").AsInteger(1);
    q.ParamByName("b").AsInteger(2);
    q.SQL.Add("  + :c as s");
    ASSERT_EQ(q.Params.Count(), 3);
    EXPECT_EQ(q.Params[0].Name(), "a");
    EXPECT_EQ(q.Params[0].AsInteger(), 1);
    EXPECT_EQ(q.Params[1].AsInteger(), 2);
    EXPECT_FALSE(q.Params[2].Bound());
    q.SQL.Clear();
    q.SQL.Add("select :b as s");
    EXPECT_FALSE(q.ParamByName("b").Bound());
    try {
        q.ParamByName("a");
        FAIL() << "a is gone";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Parameter 'a' not found");
    }
}

TEST_F(QueryParams, AParameterWithoutValueIsRefused)
{
    TQuery q("Data_Base");
    q.SQL.Add("select :x::int as v");
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "No value for parameter 'x'");
    }
}

TEST_F(QueryParams, TheServerSeesOneValueForARepeatedNameAndNoneInsideQuotesOrComments)
{
    TQuery q("Data_Base");
    q.SQL.Add("select :n::int + :N::int as twice, ':n' as quoted, -- :n");
    q.SQL.Add("  '10'::numeric::int as cast /* :n */");
    q.ParamByName("n").AsInteger(21);
    q.Open();
    EXPECT_EQ(q.FieldByName("twice").AsInteger(), 42);
    EXPECT_EQ(q.FieldByName("quoted").AsString(), ":n");
    EXPECT_EQ(q.FieldByName("cast").AsInteger(), 10);
}

} // namespace quarion::test
