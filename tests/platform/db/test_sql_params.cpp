// Named parameters in statement text: what is a parameter and what is not,
// and that the server gets them as the statement meant.
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/Internal.h"
#include "platform/db/Query.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace {

// One row of the parse table. The position of a name in params is its number in text: the first is
// $1, the second $2. A name that comes back adds no entry and takes the number it already has.
struct ParseCase {
    const char* name;
    const char* sql;
    const char* text;
    // Spelled as at the first appearance: ":ID ... :id" gives the single entry "ID".
    std::vector<std::string> params;
};

// Names match without regard to case, but only for ASCII letters: in the last row :P02 finds p02
// and gives $2 again, while :Ç18 and :ç18 stay apart as $18 and $19. That row also takes the count
// past nine, so two-digit numbers are covered. In glued_to_identifier "a:b" becomes "a $1" with a
// space put in, because PostgreSQL allows a dollar sign inside an identifier and would read a$1 as
// one name. Skipped quotes and comments must come out byte for byte.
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
    {"many_names_each_once",
     "select :p01, :p02, :p03, :p04, :p05, :p06, :p07, :p08, :p09, :p10, :p11, :p12, :p13, :p14, :p15, :p16,"
     " :p17, :P02, :p17, :Ç18, :ç18, :P01",
     "select $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $2, $17, $18, $19, $1",
     {"p01", "p02", "p03", "p04", "p05", "p06", "p07", "p08", "p09", "p10", "p11", "p12", "p13", "p14", "p15",
      "p16", "p17", "Ç18", "ç18"}},
};

class ParseSql : public ::testing::TestWithParam<ParseCase> {};

// The names are compared as an ordered list, so a right set of names in the wrong order fails too.
TEST_P(ParseSql, PlaceholdersAndNames)
{
    const ParseCase& c = GetParam();
    detail::ParsedSql p = detail::ParseSql(c.sql);
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.names, c.params);
}

// The row's name becomes part of the test's name, so a new row needs a unique one made of letters,
// digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Cases, ParseSql, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A query built line by line takes a line that holds nothing the parse treats
// apart as it is: at every line break where InertTail says so, the parse of
// the whole is the parse of what comes before followed by the rest unchanged.
TEST(ParseSqlByLines, AnInertTailParsesAsItIs)
{
    // Six breaks have a tail free of quotes, colons and comment marks: two in the first text and
    // one each in the E'' text, the first block comment, the line comment and the last text. The
    // other texts offer none, since their tails still hold the end of something open or a
    // parameter.
    const char* const texts[] = {
        "select :a,\n  b * c - d / e\n  from t\n",
        "select 'open\n  still text\n' || :a\n",
        "select E'a\\\n  b' || :a\n  , 1\n",
        "select /* open\n  * still comment\n  */ :a\n  , 2\n",
        "select /* one /* two */\n  still one\n */ :a\n",
        "select \"quoted\n  name\" from t where x = :x\n",
        "select $q$ open\n  dollar\n $q$ || :a\n",
        "select :\"open alias\n  go on\n  \" , :b\n",
        "select 1 -- a comment\n  , :a\n  - 3\n",
        "where a = :a\n  and b = :b\n  and c = 1\n",
    };
    int splits = 0;
    for (const std::string text : texts) {
        const detail::ParsedSql whole = detail::ParseSql(text);
        // The newline that ends the text is left out, as nothing would follow it.
        for (std::size_t at = text.find('\n'); at != std::string::npos && at + 1 < text.size();
             at = text.find('\n', at + 1)) {
            if (!detail::InertTail(text, at + 1))
                continue;
            ++splits;
            // The head keeps its newline, which is what ends a line comment such as "-- a
            // comment".
            const detail::ParsedSql head = detail::ParseSql(text.substr(0, at + 1));
            EXPECT_EQ(head.text + text.substr(at + 1), whole.text) << text << " split after " << at;
            // An inert tail can add no name, so the head alone must already have them all.
            EXPECT_EQ(head.names, whole.names) << text;
        }
    }
    // Keeps the test from passing on nothing: an InertTail that answered false everywhere would
    // skip every comparison. All six breaks are needed to get past five.
    EXPECT_GT(splits, 5);
}

// A line with parameters parsed onto the parse of the lines before it gives
// the parse of the whole, wherever the lines before leave nothing open.
TEST(ParseSqlByLines, ALineParsedOntoTheOnesBeforeParsesAsTheWhole)
{
    // Ten breaks here leave nothing open. The :no names stand where a parse that forgot the quote
    // or comment around them would wrongly take them for parameters.
    const char* const texts[] = {
        "select :a,\n  :b || :A\n  from t where c = :c\n",
        "select 'open\n  :no\n' || :a\n  , :b\n",
        "select /* open\n  :no */ :a\n  , :a + :b\n",
        "select $q$ open\n  :no\n $q$ || :a\n  , :b\n",
        "select :\"open alias\n  go on\n  \" , :b\n  , :c\n",
        "select 1 -- :no\n  , x::int + :a\n  , E'\\' :no' || :b\n",
        "where a = :a\n  and b=:b\n  and c = :\"C d\"\n",
    };
    int splits = 0;
    for (const std::string text : texts) {
        const detail::ParsedSql whole = detail::ParseSql(text);
        for (std::size_t at = text.find('\n'); at != std::string::npos && at + 1 < text.size();
             at = text.find('\n', at + 1)) {
            // Parsed anew at each break, since ParseSqlFrom extends this object in place.
            detail::ParsedSql parsed = detail::ParseSql(text.substr(0, at + 1));
            // With a quote, comment or alias still open, the next line can't be read by itself:
            // after "select 'open" the :no would look like a parameter.
            if (parsed.open)
                continue;
            ++splits;
            // Numbering goes on from the names already found. Split after "select :a,", the head
            // holds a as $1; then :b becomes $2 and :A finds $1 again.
            detail::ParseSqlFrom(text, at + 1, parsed);
            EXPECT_EQ(parsed.text, whole.text) << text << " split after " << at;
            EXPECT_EQ(parsed.names, whole.names) << text;
            EXPECT_EQ(parsed.open, whole.open) << text;
        }
    }
    EXPECT_GT(splits, 8);
}

TEST(ParseSqlByLines, WhatTheParseTreatsApartIsNeverInert)
{
    const std::string head = "select 1\n";
    for (const char* tail : {"  , :a\n", "  , 'x'\n", "  , \"x\"\n", "  , $$x$$\n", "  -- c\n", "  /* c\n",
                             "  */\n", "  , x::int\n"})
        EXPECT_FALSE(detail::InertTail(head + tail, head.size())) << tail;
    // Single *, - and / are plain operators, though each is half of a comment mark.
    EXPECT_TRUE(detail::InertTail(head + "  , a * b - c / d\n", head.size()));
    // Only at a line break.
    EXPECT_FALSE(detail::InertTail("select 1, 2\n", 7));
}

} // namespace

namespace quarion::test {

class QueryParams : public DbTest {};

// Params can be read right after a line is added, before any Open. Growing the text keeps values
// by name; clearing it forgets them, so b comes back unbound although it had been 2.
TEST_F(QueryParams, ParamsFollowTheTextAndKeepValuesOfTheSameName)
{
    TQuery q("Data_Base");
    q.SQL.Add("select :a + :b");
    ASSERT_EQ(q.Params.Count(), 2);
    // The lookup ignores case, while Name() below still gives the spelling of the text.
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

TEST_F(QueryParams, AStatementBuiltLineByLineRunsAsWrittenAndKeepsItsValues)
{
    TQuery q("Data_Base");
    // The line ends inside a quote, and a gets its value while the statement is still incomplete.
    // The lines that follow must not lose it.
    q.SQL.Add("select :a::int as a, 'x");
    q.ParamByName("a").AsInteger(1);
    q.SQL.Add("  y");                        // inside the quote
    q.SQL.Add("' as texto, /* a comment");
    q.SQL.Add("  still the comment :no");
    q.SQL.Add("*/ :b::int as b");
    q.ParamByName("b").AsInteger(2);
    // Nothing here needs the parse, yet the line must reach the server: 3 * 2 - 1 gives 5.
    q.SQL.Add("  , 3 * 2 - 1 as c");
    ASSERT_EQ(q.Params.Count(), 2);
    q.Open();
    EXPECT_EQ(q.FieldByName("a").AsInteger(), 1);
    // Lines are joined by a newline, so the quoted text holds one after x and one after y.
    EXPECT_EQ(q.FieldByName("texto").AsString(), "x\n  y\n");
    EXPECT_EQ(q.FieldByName("b").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("c").AsInteger(), 5);
    // Cleared and built again without parameters: none is left.
    q.SQL.Clear();
    q.SQL.Add("select 7 as v");
    q.SQL.Add("  , 8 as w");
    EXPECT_EQ(q.Params.Count(), 0);
    q.Open();
    EXPECT_EQ(q.FieldByName("w").AsInteger(), 8);
}

// A line added after the lines were set some other way goes onto those.
TEST_F(QueryParams, ALineAddedGoesOntoTheTextAsItWasLastSet)
{
    TQuery q("Data_Base");
    TStringList outra;
    outra.Add("select :x::int as v");
    // One change to the text of q and the number of parameters it must have afterwards.
    struct Passo {
        std::function<void()> muda;
        int parametros;
    };
    // The order matters, as each step works on what the one before left. The assignment of outra
    // leaves :x alone, so the Add after it must count two, and SetLines must then drop both.
    const Passo passos[] = {
        {[&] { q.SQL.Add("select 1 as v"); }, 0},
        {[&] { q.SQL.SetText("select :p::int as v"); }, 1},
        {[&] { q.SQL.Add("  , 2 as w"); }, 1},
        {[&] { q.SQL.Clear(); }, 0},
        {[&] { q.SQL.Add("select 3 as v"); }, 0},
        {[&] { q.SQL = outra; }, 1},
        {[&] { q.SQL.Add("  , :y::int as w"); }, 2},
        {[&] { q.SQL.SetLines({"select 4 as v", "  , 5 as w"}); }, 0},
        {[&] { q.SQL.Add("  , 6 as z"); }, 0},
    };
    for (const Passo& passo : passos) {
        passo.muda();
        ASSERT_EQ(q.Params.Count(), passo.parametros) << q.SQL.Text();
        // Bound by position: the first gets 10, the second 11. The reference query below is bound
        // the same way, so equal results show equal numbering.
        for (int i = 0; i < q.Params.Count(); ++i)
            q.Params[i].AsInteger(10 + i);
        // After Clear there is no statement to open.
        if (q.SQL.Count() == 0)
            continue;
        q.Open();
        // The reference: the same text set in one go, with no lines added to an earlier parse.
        TQuery inteira("Data_Base");
        inteira.SQL.SetText(q.SQL.Text());
        for (int i = 0; i < inteira.Params.Count(); ++i)
            inteira.Params[i].AsInteger(10 + i);
        inteira.Open();
        ASSERT_EQ(q.FieldCount(), inteira.FieldCount()) << q.SQL.Text();
        for (int f = 0; f < q.FieldCount(); ++f)
            EXPECT_EQ(q.Fields[f].AsInteger(), inteira.Fields[f].AsInteger()) << q.SQL.Text();
        q.Close();
    }
}

// Lines added one after another with nobody asking for the parameters in
// between: parsed once, they give what the text gives line by line.
TEST_F(QueryParams, LinesAddedWithoutAskingInBetweenGiveTheParamsOfTheWholeText)
{
    TQuery q("Data_Base");
    q.SQL.Add("select :a::int as a,");
    q.ParamByName("a").AsInteger(1);
    q.SQL.Add("  ':b' as quoted, /* :c");
    q.SQL.Add("  */ :d::int as d, 'x");
    q.SQL.Add("y' as t, :a::int + :e::int as s");
    // a, d and e: :b is quoted, :c is in the comment, and the second :a is the first again.
    ASSERT_EQ(q.Params.Count(), 3);
    EXPECT_EQ(q.Params[0].Name(), "a");
    EXPECT_EQ(q.Params[0].AsInteger(), 1) << "kept across the lines added";
    EXPECT_EQ(q.Params[1].Name(), "d");
    EXPECT_EQ(q.Params[2].Name(), "e");
    EXPECT_FALSE(q.Params[1].Bound());
    q.ParamByName("d").AsInteger(4);
    q.ParamByName("e").AsInteger(5);
    q.Open();
    EXPECT_EQ(q.FieldByName("a").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("quoted").AsString(), ":b");
    EXPECT_EQ(q.FieldByName("d").AsInteger(), 4);
    EXPECT_EQ(q.FieldByName("t").AsString(), "x\ny");
    // The one value of a serves both places: 1 + 5.
    EXPECT_EQ(q.FieldByName("s").AsInteger(), 6);
}

// Open raises the error itself, naming the parameter without its colon.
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

// One AsInteger fills both :n and :N, hence 21 + 21 = 42. The first line ends in a line comment,
// so the newline between the lines is what keeps the second one, with its cast column, in the
// statement.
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
