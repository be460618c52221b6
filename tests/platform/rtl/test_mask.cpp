// Edit masks: how a stored value is shown, how much of a mask an entry
// fills, and what an entry stores, with and without the literals.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/rtl/Mask.h"

namespace {

// A mask has up to three parts split by semicolons: the picture, a switch that is 0 when the
// literals are not stored, and the character shown for a blank. The doubled backslash in the
// source is a single one in the mask and makes the next character a literal.
struct ShowCase {
    const char* name;
    const char* mask;
    // With the switch at 1, or left out, the value already holds the literals; with 0 it holds the
    // entered characters and the mask puts the literals in: 15015000 shows as 15015-000.
    const char* value;
    const char* shown;
};

std::ostream& operator<<(std::ostream& os, const ShowCase& c) { return os << c.name; }

class MaskShows : public ::testing::TestWithParam<ShowCase> {};

// A value too short for the mask leaves the blank character in the open positions, and the
// literals are still shown: 150 becomes 150__-___.
TEST_P(MaskShows, TheStoredValue)
{
    const ShowCase& c = GetParam();
    EXPECT_EQ(rtl::FormatMaskText(c.mask, c.value), c.shown) << c.mask << " / " << c.value;
}

// The signs > and < turn the letters after them to upper or lower case, and <> ends that, so
// "<ll<>ll" lowers AB and leaves cd as typed. A slash is a literal even without a backslash.
const ShowCase kShown[] = {
    {"postcode_stored_with_literals", "00000\\-000;1;_", "15015-000", "15015-000"},
    {"postcode_stored_without_literals", "00000\\-000;0;_", "15015000", "15015-000"},
    {"cnpj_stored_with_literals", "00\\.000\\.000\\/0000\\-00;1;_", "11.222.333/0001-81", "11.222.333/0001-81"},
    {"cnpj_digits_only", "00\\.000\\.000\\/0000\\-00;0;_", "11222333000181", "11.222.333/0001-81"},
    {"cpf_digits_only", "000\\.000\\.000\\-00;0;_", "52998224725", "529.982.247-25"},
    {"date_separator_unescaped", "00/00/0000;0;_", "05012004", "05/01/2004"},
    {"short_value_leaves_blanks", "00000\\-000;0;_", "150", "150__-___"},
    {"empty_value_all_blank", "00000\\-000;1;_", "", "_____-___"},
    {"state_upper_cased", ">ll;0;_", "sp", "SP"},
    {"lower_then_as_typed", "<ll<>ll;0;*", "ABcd", "abcd"},
    {"other_blank_character", "000;0; ", "1", "1  "},
    {"no_switch_saves_literals", "00-00", "12-34", "12-34"},
    {"accented_letters_upper", ">LLL;0;_", "ção", "ÇÃO"},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskShows, ::testing::ValuesIn(kShown),
                         [](const ::testing::TestParamInfo<ShowCase>& i) { return std::string(i.param.name); });

// The way back from the edit: what was typed is judged for completeness and turned into the stored
// value.
struct EntryCase {
    const char* name;
    const char* mask;
    const char* shown; // one character a position, as the edit holds it
    // Depends on the required positions. "0099" is Complete with 12__, since 9 is optional, but
    // "9900" with __1_ is Partial because its last 0 is blank. Literals alone count as Empty.
    rtl::TMaskFill fill;
    // Open positions become spaces and those at the end are cut: 150__-___ is stored as 150, two
    // spaces and the dash. Inner spaces stay, so that later characters keep their place. An
    // untouched entry stores nothing, not even its literals.
    const char* stored;
};

std::ostream& operator<<(std::ostream& os, const EntryCase& c) { return os << c.name; }

class MaskEntry : public ::testing::TestWithParam<EntryCase> {};

// Both answers come from the same parsed mask and the same shown text. Value also applies the case
// signs, so sp under ">ll" is stored as SP although it was held in small letters.
TEST_P(MaskEntry, FillsAndStores)
{
    const EntryCase& c = GetParam();
    const rtl::TEditMask m(c.mask);
    EXPECT_EQ(m.Fill(c.shown), c.fill) << c.mask << " / " << c.shown;
    EXPECT_EQ(m.Value(c.shown), c.stored) << c.mask << " / " << c.shown;
}

const EntryCase kEntries[] = {
    {"postcode_with_literals", "00000\\-000;1;_", "15015-000", rtl::TMaskFill::Complete, "15015-000"},
    {"postcode_without_literals", "00000\\-000;0;_", "15015-000", rtl::TMaskFill::Complete, "15015000"},
    {"postcode_half_typed", "00000\\-000;1;_", "150__-___", rtl::TMaskFill::Partial, "150  -"},
    {"postcode_untouched", "00000\\-000;1;_", "_____-___", rtl::TMaskFill::Empty, ""},
    {"optional_digits_may_stay_blank", "0099;0;_", "12__", rtl::TMaskFill::Complete, "12"},
    {"required_digit_after_optional", "9900;0;_", "__1_", rtl::TMaskFill::Partial, "  1"},
    {"state_one_letter", ">ll;0;_", "S_", rtl::TMaskFill::Complete, "S"},
    {"state_typed_small", ">ll;0;_", "sp", rtl::TMaskFill::Complete, "SP"},
    {"cnpj_digits", "00\\.000\\.000\\/0000\\-00;1;_", "11.222.333/0001-81", rtl::TMaskFill::Complete,
     "11.222.333/0001-81"},
    {"cnpj_short", "00\\.000\\.000\\/0000\\-00;1;_", "11.222.333/0001-8_", rtl::TMaskFill::Partial,
     "11.222.333/0001-8"},
    {"plate_letter_in_fifth_place", "LLL 0A00", "ABC 1D23", rtl::TMaskFill::Complete, "ABC 1D23"},
    {"plate_fifth_place_blank", "LLL 0A00", "ABC 1_23", rtl::TMaskFill::Partial, "ABC 1 23"},
    {"optional_letter_or_digit", "0a;0;_", "1_", rtl::TMaskFill::Complete, "1"},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskEntry, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<EntryCase>& i) { return std::string(i.param.name); });

// Looks at the parsed mask itself, on which showing, filling and storing rest.
TEST(EditMask, ReadsItsPartsAndPositions)
{
    const rtl::TEditMask cep("00000\\-000;0;#");
    EXPECT_FALSE(cep.SavesLiterals());
    EXPECT_EQ(cep.Blank(), U'#');
    // The backslash takes no position of its own: five digits, the dash and three digits make
    // nine. ASSERT ends the test here on a wrong size, because the lines below index into the
    // list.
    ASSERT_EQ(cep.Positions().size(), 9u);
    EXPECT_EQ(cep.Positions()[5].kind, rtl::TMaskPosition::Literal);
    EXPECT_EQ(cep.Positions()[5].literal, U'-');
    EXPECT_TRUE(cep.Positions()[0].required);

    const rtl::TEditMask uf(">ll");
    EXPECT_TRUE(uf.SavesLiterals()) << "without the switch the literals are stored";
    EXPECT_EQ(uf.Blank(), U'_');
    // The > is not a position either; it is kept as the case mode of the letters that follow it.
    ASSERT_EQ(uf.Positions().size(), 2u);
    EXPECT_FALSE(uf.Positions()[0].required);
    EXPECT_EQ(uf.Positions()[0].caseMode, '>');

    EXPECT_TRUE(rtl::TEditMask("").IsEmpty());
    EXPECT_TRUE(rtl::TEditMask::Accepts(cep.Positions()[0], U'7'));
    EXPECT_FALSE(rtl::TEditMask::Accepts(cep.Positions()[0], U'a'));
    // The letter test covers accented letters, and a small one is accepted although the mask asks
    // for upper case.
    EXPECT_TRUE(rtl::TEditMask::Accepts(uf.Positions()[0], U'ã'));

    // A plate: letters, a blank literal, a digit, a letter or digit, digits.
    const rtl::TEditMask placa("LLL 0A00");
    // An unescaped blank counts as a literal position, so the digit is at index 4 and the A at
    // index 5.
    ASSERT_EQ(placa.Positions().size(), 8u);
    EXPECT_EQ(placa.Positions()[3].kind, rtl::TMaskPosition::Literal);
    EXPECT_EQ(placa.Positions()[5].kind, rtl::TMaskPosition::LetterOrDigit);
    EXPECT_TRUE(placa.Positions()[5].required);
    EXPECT_TRUE(rtl::TEditMask::Accepts(placa.Positions()[5], U'D'));
    EXPECT_TRUE(rtl::TEditMask::Accepts(placa.Positions()[5], U'7'));
    EXPECT_FALSE(rtl::TEditMask::Accepts(placa.Positions()[5], U'-'));
    // The capital C requires a character and the small c leaves it optional; the kind of character
    // is free in both.
    const rtl::TEditMask qualquer("Cc");
    EXPECT_EQ(qualquer.Positions()[0].kind, rtl::TMaskPosition::Any);
    EXPECT_TRUE(qualquer.Positions()[0].required);
    EXPECT_FALSE(qualquer.Positions()[1].required);
    EXPECT_TRUE(rtl::TEditMask::Accepts(qualquer.Positions()[1], U'-'));
}

} // namespace
