// The padding rules of the printed layouts: widths count characters, the
// padding is counted on the untrimmed text, nothing is ever cut.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rtl/Texto.h"

namespace {

// One row of the table: the routine is called with text and width, and the result must equal
// expected. The three routines share one signature, which lets a single test body serve them.
struct PadCase {
    const char* name;
    std::function<std::string(const std::string&, int)> routine;
    std::string text;
    int width;
    std::string expected;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in its
// messages; without it the parameter would be dumped as raw bytes.
std::ostream& operator<<(std::ostream& os, const PadCase& c)
{
    return os << c.name;
}

class PadTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadTest, Pads)
{
    EXPECT_EQ(GetParam().routine(GetParam().text, GetParam().width), GetParam().expected);
}

// The padding is width minus the length of the untrimmed text, and never below zero. For " 12 " in
// 6 that is 6 - 4 = 2 blanks before the trimmed "12", so the result is 4 wide, not 6. Three blanks
// in 5 leave just the 2 of padding. CompletaEsquerda does not trim: " ab " in 6 gets 2 blanks in
// front of its own.
const PadCase kPads[] = {
    {"left_fills_before", rtl::PreencheEsquerda, "ab", 5, "   ab"},
    {"left_counts_the_blanks_it_removes", rtl::PreencheEsquerda, " 12 ", 6, "  12"},
    {"left_long_text_only_trimmed", rtl::PreencheEsquerda, " abcdefgh ", 3, "abcdefgh"},
    {"left_only_blanks", rtl::PreencheEsquerda, "   ", 5, "  "},
    {"left_keeps_tabs_and_nbsp", rtl::PreencheEsquerda, "\t\u00A0a", 5, "  \t\u00A0a"},
    {"left_stray_byte_is_one_character", rtl::PreencheEsquerda, "a\xFF", 4, "  a\xFF"},
    {"left_negative_width", rtl::PreencheEsquerda, " ab", -3, "ab"},
    {"right_fills_after", rtl::PreencheDireita, "ab", 5, "ab   "},
    {"right_counts_the_blanks_it_removes", rtl::PreencheDireita, "  ção", 6, "ção "},
    {"right_long_text_only_trimmed", rtl::PreencheDireita, "abcdefgh  ", 3, "abcdefgh"},
    {"right_empty", rtl::PreencheDireita, "", 2, "  "},
    {"right_width_zero", rtl::PreencheDireita, " ab ", 0, "ab"},
    {"complete_keeps_the_blanks", rtl::CompletaEsquerda, " ab ", 6, "   ab "},
    {"complete_counts_characters", rtl::CompletaEsquerda, "Açúcar", 8, "  Açúcar"},
    {"complete_never_cuts", rtl::CompletaEsquerda, "abcdef", 2, "abcdef"},
    {"complete_negative_width", rtl::CompletaEsquerda, "ab", -1, "ab"},
    // A character outside the Basic Multilingual Plane is two code units wide.
    {"left_counts_units", rtl::PreencheEsquerda, "a\U0001F600", 5, "  a\U0001F600"},
    {"right_counts_units", rtl::PreencheDireita, "\U0001D11E ", 5, "\U0001D11E  "},
    {"complete_counts_units", rtl::CompletaEsquerda, "\U0001F600\U0001F600", 6, "  \U0001F600\U0001F600"},
};

// The names become part of the test names, so they must be unique and hold nothing but ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, PadTest, ::testing::ValuesIn(kPads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Blanks, RetiraBrancosTakesOnlyTheSpace)
{
    EXPECT_EQ(rtl::RetiraBrancos("  a b  "), "a b");
    EXPECT_EQ(rtl::RetiraBrancos("    "), "");
    EXPECT_EQ(rtl::RetiraBrancos(""), "");
    // The blank here stands behind a line feed and the text ends in a tab, so neither end has a
    // space to remove.
    EXPECT_EQ(rtl::RetiraBrancos("\r\n a\t"), "\r\n a\t");
    // A stray byte beside the blanks stays whole.
    EXPECT_EQ(rtl::RetiraBrancos(" \xC3 "), "\xC3");
}

TEST(Blanks, GeraEspacos)
{
    EXPECT_EQ(rtl::GeraEspacos(3), "   ");
    EXPECT_EQ(rtl::GeraEspacos(0), "");
    // A negative count gives the empty string, as zero does, so callers may pass an unchecked
    // difference of widths.
    EXPECT_EQ(rtl::GeraEspacos(-1), "");
}

// Lines of at most the width, broken at blanks and tabs; a long word and a
// quoted passage stay whole.
TEST(Wrap, WrapText)
{
    using V = std::vector<std::string>;
    // Unlike the padding rows these names go through SCOPED_TRACE and not into a test name, so
    // they may contain blanks.
    struct Caso {
        const char* nome;
        std::string texto;
        int largura;
        V linhas;
    };
    // With " b" added this is 62 characters: it fits in 62 and breaks in 61, which pins the limit
    // as inclusive.
    const std::string a60(60, 'a');
    const std::string b70(70, 'b');
    const Caso casos[] = {
        {"empty", "", 61, {}},
        {"only blanks", "   ", 61, {}},
        {"fits", "abc def", 61, {"abc def"}},
        {"exactly the width", a60 + " b", 62, {a60 + " b"}},
        {"one past the width breaks at the last blank", a60 + " b", 61, {a60, "b"}},
        {"the blanks at a break go", "abc   def", 4, {"abc", "def"}},
        {"a tab breaks too", "abc	def", 4, {"abc", "def"}},
        {"blanks inside a line stay", "ab  cd ef", 6, {"ab  cd", "ef"}},
        {"a long word stays whole", "x " + b70 + " y", 61, {"x", b70, "y"}},
        {"a quoted passage is not broken", "um \"dois tres quatro\" cinco", 10, {"um", "\"dois tres quatro\"", "cinco"}},
        {"single quotes too", "a 'b c' d", 3, {"a", "'b c'", "d"}},
        {"an open quote runs to the end", "a d'agua fria e limpa", 8, {"a", "d'agua fria e limpa"}},
        {"characters, not bytes", "ação ação", 9, {"ação ação"}},
        {"code units: outside the BMP counts two", "ab \U0001F600\U0001F600", 6, {"ab", "\U0001F600\U0001F600"}},
        {"two units fit", "a \U0001F600", 4, {"a \U0001F600"}},
        {"leading blanks stay on the first line", "  ab cd", 5, {"  ab", "cd"}},
    };
    // Widths count UTF-16 units: "ab", a blank and two emoji make 2 + 1 + 4 = 7, over 6, while
    // "a", a blank and one emoji make exactly 4. The apostrophe in "d'agua" opens a quotation that
    // is never closed, so the rest stays on one line although it is longer than 8.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(rtl::WrapText(c.texto, c.largura), c.linhas);
    }
}

} // namespace
