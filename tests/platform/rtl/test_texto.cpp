// The padding rules of the printed layouts: widths count characters, the
// padding is counted on the untrimmed text, nothing is ever cut.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/rtl/Texto.h"

namespace {

struct PadCase {
    const char* name;
    std::function<std::string(const std::string&, int)> routine;
    std::string text;
    int width;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const PadCase& c)
{
    return os << c.name;
}

class PadTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadTest, Pads)
{
    EXPECT_EQ(GetParam().routine(GetParam().text, GetParam().width), GetParam().expected);
}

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
};

INSTANTIATE_TEST_SUITE_P(Rows, PadTest, ::testing::ValuesIn(kPads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Blanks, RetiraBrancosTakesOnlyTheSpace)
{
    EXPECT_EQ(rtl::RetiraBrancos("  a b  "), "a b");
    EXPECT_EQ(rtl::RetiraBrancos("    "), "");
    EXPECT_EQ(rtl::RetiraBrancos(""), "");
    EXPECT_EQ(rtl::RetiraBrancos("\r\n a\t"), "\r\n a\t");
    // A stray byte beside the blanks stays whole.
    EXPECT_EQ(rtl::RetiraBrancos(" \xC3 "), "\xC3");
}

TEST(Blanks, GeraEspacos)
{
    EXPECT_EQ(rtl::GeraEspacos(3), "   ");
    EXPECT_EQ(rtl::GeraEspacos(0), "");
    EXPECT_EQ(rtl::GeraEspacos(-1), "");
}

} // namespace
