// The placement engine: format steps, lines and columns, conditions, and the
// page-width check over a table.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Answerer.h"
#include "print/component/Connector.h"
#include "print/component/Placement.h"

using namespace printgrid;

namespace {

// Tests the placement tables from single values up to whole blocks. ApplyFormat is checked alone
// first; then kRow, a table whose placements read their line, column, content and condition from a
// Row, is printed through a grid into memory and compared as a page dump. The same kRow serves as
// the sister for Derive and as a table without overruns, so a change to it alters the expected
// results of several tests. Upper is the routine handed to an Apply step.
std::string Upper(const std::string& s)
{
    std::string r = s;
    // Only a to z change; the bytes of accented UTF-8 letters lie outside that range and pass
    // through untouched.
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

struct FormatCase {
    const char* name;
    rtl::Variant value;
    std::vector<Format> steps;
    std::string expected;
};

TEST(PlacementFormat, StepsApplyInOrder)
{
    // PadLeft and PadRight take the number of blanks from the untrimmed text but add them to the
    // trimmed one: "  42" has 4 characters, so PadLeft(6) puts 2 blanks before "42" and the result
    // is 4 long, not 6. Complete does not trim, so " ab" grows to 5. Slice counts from 1 and
    // includes both ends: 4 to 6 of "0123456789" is "345". A null value is masked as zero, and
    // masks write a decimal comma and thousands points.
    const FormatCase cases[] = {
        {"NoSteps", rtl::Variant("São Tomé"), {}, "São Tomé"},
        {"MaskThousands", rtl::Variant(1234567.891), {Mask("###,###,##0.00")}, "1.234.567,89"},
        {"MaskOfNull", rtl::Variant(), {Mask("##0.00")}, "0,00"},
        {"MaskThenComplete", rtl::Variant(0.5), {Mask("#####.00"), Complete(7)}, "    ,50"},
        {"MaskThenPadLeft", rtl::Variant(1234.5), {Mask(",0.000"), PadLeft(15)}, "      1.234,500"},
        {"NumberFromText", rtl::Variant("12,5"), {Mask("00#.###")}, "012,5"},
        {"PadLeftCountsTheUntrimmedText", rtl::Variant("  42"), {PadLeft(6)}, "  42"},
        {"PadLeftNeverCuts", rtl::Variant("1234567"), {PadLeft(3)}, "1234567"},
        {"PadRightTrimsThenFills", rtl::Variant(" ab "), {PadRight(6)}, "ab  "},
        {"CompleteKeepsTheText", rtl::Variant(" ab"), {Complete(5)}, "   ab"},
        {"CompleteCountsCharacters", rtl::Variant("ção"), {Complete(5)}, "  ção"},
        {"FirstCountsCharacters", rtl::Variant("AÇÃO SANITÁRIA"), {First(4)}, "AÇÃO"},
        {"SliceInside", rtl::Variant("0123456789"), {Slice(4, 6)}, "345"},
        {"SliceRunningOut", rtl::Variant("abc"), {Slice(3, 10)}, "c"},
        {"SliceBeyondTheEnd", rtl::Variant("abc"), {Slice(5, 10)}, ""},
        {"FirstThenRoutine", rtl::Variant("local de entrega"), {First(5), Apply(Upper)}, "LOCAL"},
        {"IntegerAsText", rtl::Variant(7465), {Complete(6)}, "  7465"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyFormat(c.value, c.steps), c.expected);
    }
}

TEST(PlacementFormat, AMaskAfterATextStepIsATableMistake)
{
    // A mask may read a number from text as its first step, as NumberFromText shows, but not from
    // the result of a text step such as First.
    EXPECT_THROW(ApplyFormat(rtl::Variant(1.5), {First(3), Mask("0.00")}), std::logic_error);
}

std::string S(int blanks)
{
    return std::string(std::size_t(blanks), ' ');
}

// The tests fill rows by position, so the order of the fields matters: swapping peso and
// quantidade, both doubles, would still compile.
struct Row {
    std::string codigo;
    double peso = 0;
    double quantidade = 0;
    std::string descricao;
    int linhaPauta = 0;
    bool comestivel = false;
};

// Base() is the line passed to PrintBlock, Base(1) the one below it, and a plain number a fixed
// line of the page. The description is split without a gap: First(12) takes characters 1 to 12 and
// Slice(13, 24) the next twelve. The quantity moves between columns 31 and 35 and is left out when
// zero.
const Block<Row> kRow{"item row", {
    {.line = Base(), .column = 2, .content = [](const Row& r) { return r.codigo; }, .format = {Complete(7)}},
    {.line = Base(), .column = 10, .content = [](const Row& r) { return r.descricao; }, .format = {First(12)}},
    {.line = Base(), .column = 24, .content = [](const Row& r) { return r.peso; },
     .format = {Mask(",0.000"), PadLeft(10)}},
    {.line = Base(), .column = [](const Row& r) { return r.comestivel ? 31 : 35; },
     .content = [](const Row& r) { return r.quantidade; }, .format = {Mask("##0")},
     .condition = [](const Row& r) { return r.quantidade != 0; }},
    {.line = Base(1), .column = 10, .content = [](const Row& r) { return r.descricao; }, .format = {Slice(13, 24)},
     .condition = [](const Row& r) { return rtl::Variant(r.descricao).AsString().size() > 12; }},
    {.line = 1, .column = 1, .content = "PAUTA", .style = 1 | 16,
     .condition = [](const Row& r) { return !r.comestivel; }},
    {.line = [](const Row& r) { return r.linhaPauta; }, .column = 30, .content = "H", .style = 8},
}};

TEST(PlacementBlock, PrintsEachPlacementAtItsLineColumnAndStyle)
{
    Answerer answers;
    TPrintGrid g;
    g.TamanhoQteLinhas = 6;
    g.TamanhoQteColunas = 40;
    auto memory = std::make_shared<MemoryConnector>();
    g.DesviaSaida(TFormatoSaida::Despejo, memory);
    g.Abrir();
    // The result counts the placements printed. This row meets every condition, so all 7 print.
    EXPECT_EQ(PrintBlock(g, kRow, Row{"123", 1234.5, 12, "CARNE BOVINA RESFRIADA", 6, false}, 2), 7);
    // Zero quantity, a short description and comestivel being true drop three placements, leaving
    // 4. The last argument moves every column right by 1: the H goes from 30 to 31.
    EXPECT_EQ(PrintBlock(g, kRow, Row{"45", 0.25, 0, "MIÚDOS", 5, true}, 4, 1), 4);
    g.Fechar();
    // The continuation starts in column 11, not 10, because character 13 of the description is the
    // blank before RESFRIADA. The H has style 8 without a pitch and is listed as 24, having taken
    // 16 from the grid's default.
    EXPECT_EQ(memory->Bytes(),
              "PrintGrid page dump: 6 lines x 40 columns, 6 lines per inch, default style 16 (10cpi)\n"
              "   |         1         2         3         4\n"
              "   |1234567890123456789012345678901234567890\n"
              "=== page 1 of 1 ===\n"
              "001|PAUTA\n"
              "002|" + S(5) + "123 CARNE BOVINA" + S(3) + "1.234,500 12\n"
              "003|" + S(10) + "RESFRIADA\n"
              "004|" + S(7) + "45 MIÚDOS" + S(13) + "0,250\n"
              "005|" + S(30) + "H\n"
              "006|" + S(29) + "H\n"
              "--- styles of page 1 ---\n"
              "001 001-005 17 bold 10cpi\n"
              "005 031-031 24 expanded 10cpi\n"
              "006 030-030 24 expanded 10cpi\n"
              "=== end of page 1 ===\n");
    EXPECT_TRUE(answers.errorBoxes.empty());
}

// Where each placement of a block stands and what it prints for a row.
std::vector<std::string> Describe(const Block<Row>& b, const Row& r)
{
    // Lines are resolved against a base of 10, and conditions are not evaluated, so placements
    // that would not print for this row are listed too.
    std::vector<std::string> out;
    for (const Placement<Row>& p : b.placements)
        out.push_back(std::to_string(p.line.Resolve(r, 10)) + "/" + std::to_string(p.column.Resolve(r)) + " " +
                      p.content.Text(r, p.format));
    return out;
}

TEST(PlacementSister, ADerivedBlockIsItsSistersTableWithItsDifferences)
{
    const Row row{"123", 1234.5, 12, "CARNE BOVINA RESFRIADA", 6, false};
    // The three lists replace, remove and append. A replacement keeps its sister's place in the
    // order, the weight at column 24 goes, and FIM comes last: 7 - 1 + 1 = 7 placements.
    const Block<Row> irma = Derive<Row>(
        "irmã", kRow,
        {{.line = Base(), .column = 10, .content = "MIÚDOS"}, {.line = 1, .column = 1, .content = "PAUTA 2"}},
        {{.line = 0, .column = 24, .fromBase = true}},
        {{.line = 3, .column = 5, .content = "FIM"}});
    EXPECT_EQ(irma.name, "irmã");
    EXPECT_EQ(Describe(irma, row), (std::vector<std::string>{"10/2     123", "10/10 MIÚDOS", "10/35 12",
                                                            "11/10  RESFRIADA", "1/1 PAUTA 2", "6/30 H", "3/5 FIM"}));
    // The sister is left as it was.
    EXPECT_EQ(Describe(kRow, row).size(), 7u);

    // Compose joins the tables in the order given, so the added placement comes last.
    const Block<Row> juntos = Compose<Row>("juntos", {irma.placements, {{.line = 2, .column = 2, .content = "X"}}});
    EXPECT_EQ(Describe(juntos, row).back(), "2/2 X");
    EXPECT_EQ(juntos.placements.size(), irma.placements.size() + 1);
}

TEST(PlacementSister, ADifferenceWithoutItsPlacementInTheSisterIsATableMistake)
{
    // A line from the base is not the fixed line of the same number, and a
    // computed line or column is nobody's spot.
    EXPECT_THROW(Derive<Row>("x", kRow, {{.line = 0, .column = 2, .content = "?"}}), std::logic_error);
    EXPECT_THROW(Derive<Row>("x", kRow, {}, {{.line = 1, .column = 2}}), std::logic_error);
    // Column 30 belongs to the H, but its line is worked out from the row and so cannot be named.
    EXPECT_THROW(Derive<Row>("x", kRow, {}, {{.line = 0, .column = 30}}), std::logic_error);
}

TEST(PlacementTable, NoPlacementRunsPastThePageUnlessMarked)
{
    // A placement ends at column + width - 1, so 5 characters at 35 end at 39. The width comes
    // from fixed text, a mask or a step such as First or Complete. With an unknown width only a
    // start past the page is reported, which separates 7 from 5.
    const Block<Row> block{"footer", {
        {.line = 1, .column = 35, .content = "12345"},                                         // 0: ends at 39
        {.line = 1, .column = 38, .content = "ABCDE"},                                         // 1: ends at 42
        {.line = 2, .column = 30, .content = [](const Row& r) { return r.peso; },
         .format = {Mask("###,##0.00")}},                                                      // 2: 10 wide, ends at 39
        {.line = 2, .column = 32, .content = [](const Row& r) { return r.peso; },
         .format = {Mask("###,##0.00")}},                                                      // 3: ends at 41
        {.line = 3, .column = 39, .content = [](const Row& r) { return r.descricao; },
         .format = {First(5)}},                                                                // 4: ends at 43
        {.line = 3, .column = 39, .content = [](const Row& r) { return r.descricao; }},        // 5: width unknown
        {.line = 4, .column = 38, .content = "ABCDE", .mayOverrun = true},                     // 6: meant to
        {.line = 4, .column = 41, .content = [](const Row& r) { return r.codigo; }},           // 7: starts past
        {.line = 5, .column = [](const Row&) { return 80; }, .content = "X"},                  // 8: computed
        {.line = 5, .column = 31, .content = [](const Row& r) { return r.codigo; },
         .format = {Complete(10)}},                                                            // 9: ends at 40
    }};
    std::vector<int> found;
    for (const Overrun& o : FindOverruns(block, 40)) {
        EXPECT_EQ(o.block, "footer");
        found.push_back(o.index);
    }
    // The numbers are positions in the table counted from 0, so a placement inserted above shifts
    // them.
    EXPECT_EQ(found, (std::vector<int>{1, 3, 4, 7}));
    EXPECT_TRUE(FindOverruns(kRow, 40).empty());
}

} // namespace
