// The string routines count characters of UTF-8 text; the conversions read
// numbers the run time's way and fail with its messages.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <utility>

#include "platform/rtl/SysUtils.h"

namespace {

// Thirteen characters, five of them two bytes long in UTF-8.
const std::string kAcucar = "Açúcar e Café";

// A count of bytes would fail here: "ção" takes five bytes in UTF-8 but is three characters long.
TEST(Strings, LengthCountsCharacters)
{
    EXPECT_EQ(rtl::Length(kAcucar), 13);
    EXPECT_EQ(rtl::Length(""), 0);
    EXPECT_EQ(rtl::Length("ção"), 3);
    // A stray byte is one character of its own and survives a copy.
    EXPECT_EQ(rtl::Length("a\xFF" "b"), 3);
    // The literal is written in two pieces because b is a hexadecimal digit, and "\xFFb" would be
    // read as one escape.
    EXPECT_EQ(rtl::Copy("a\xFF" "b", 2, 1), "\xFF");
}

TEST(Strings, OneAccentAnywhereInALongTextIsCounted)
{
    // Plain texts take a shorter road; one accented letter at any place,
    // among the first bytes, the middle ones or the last, leaves it.
    for (std::size_t p = 0; p < 21; ++p) {
        std::string s(21, 'x');
        // One x gives way to a letter of two bytes, so the text grows to 22 bytes and must still
        // count 21 characters.
        s.replace(p, 1, "é");
        EXPECT_EQ(rtl::Length(s), 21) << p;
        // The loop counts places from 0 and Copy from 1, hence the added one.
        EXPECT_EQ(rtl::Copy(s, static_cast<int>(p) + 1, 1), "é") << p;
        EXPECT_EQ(rtl::AnsiUpperCase(s), std::string(p, 'X') + "É" + std::string(20 - p, 'X')) << p;
    }
}

// Index and count are in characters, and the first character has index 1.
struct CopyCase {
    const char* name;
    int index;
    int count;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const CopyCase& c)
{
    return os << c.name;
}

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

// Copy does not fail on odd arguments, it fits them to the text. An index below 1 is taken as 1
// without shortening the count, so -5 and 2 still give two characters. An index past the end, or a
// count of zero or less, gives an empty text.
TEST_P(CopyTest, TakesCharacters)
{
    EXPECT_EQ(rtl::Copy(kAcucar, GetParam().index, GetParam().count), GetParam().expected);
}

// In the last row index plus count exceeds the range of int, so an end computed by plain int
// addition would overflow. In count_past_end only characters 12 and 13 are left to take.
const CopyCase kCopies[] = {
    {"first_word", 1, 6, "Açúcar"},
    {"last_word", 10, 4, "Café"},
    {"index_zero_counts_as_one", 0, 3, "Açú"},
    {"negative_index_counts_as_one", -5, 2, "Aç"},
    {"count_past_end_is_cut", 12, 10, "fé"},
    {"last_character", 13, 1, "é"},
    {"index_past_end", 14, 1, ""},
    {"count_zero", 3, 0, ""},
    {"count_negative", 3, -1, ""},
    {"huge_count", 2, INT_MAX, "çúcar e Café"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CopyTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// The answer counts from 1, which leaves 0 free to mean not found; an empty pattern gives 0 as
// well. It counts characters: "Café" begins at character 10, though at byte 12. The result can
// therefore go straight into Copy, Delete or Insert.
TEST(Strings, PosGivesTheCharacterPosition)
{
    EXPECT_EQ(rtl::Pos("é", kAcucar), 13);
    EXPECT_EQ(rtl::Pos("Café", kAcucar), 10);
    EXPECT_EQ(rtl::Pos("ú", kAcucar), 3);
    EXPECT_EQ(rtl::Pos("A", kAcucar), 1);
    EXPECT_EQ(rtl::Pos("café", kAcucar), 0) << "letter case counts";
    EXPECT_EQ(rtl::Pos("", kAcucar), 0);
    EXPECT_EQ(rtl::Pos("x", ""), 0);
}

// Delete works on the string in place. Unlike Copy, it does not raise an index of 0 to 1 but
// leaves the text alone.
TEST(Strings, DeleteRemovesCharacters)
{
    std::string s = "São Paulo";
    rtl::Delete(s, 2, 2);
    EXPECT_EQ(s, "S Paulo");

    s = "São Paulo";
    rtl::Delete(s, 0, 3);
    EXPECT_EQ(s, "São Paulo") << "index 0 deletes nothing";
    rtl::Delete(s, 10, 1);
    EXPECT_EQ(s, "São Paulo") << "index past the end deletes nothing";
    // A count that runs past the end is cut there, so everything from character 4 on goes.
    rtl::Delete(s, 4, 100);
    EXPECT_EQ(s, "São");
}

// Insert differs again from Delete: an index outside the text is moved to the nearest end, so 0
// puts the text in front and 100 appends it.
TEST(Strings, InsertPutsTextBeforeTheCharacter)
{
    std::string s = "So Paulo";
    rtl::Insert("ã", s, 2);
    EXPECT_EQ(s, "São Paulo");
    rtl::Insert("¡", s, 0);
    EXPECT_EQ(s, "¡São Paulo");
    rtl::Insert("!", s, 100);
    EXPECT_EQ(s, "¡São Paulo!");
    // The text has eleven characters by now, so 12 is the place just behind the last one.
    rtl::Insert("ç", s, 12);
    EXPECT_EQ(s, "¡São Paulo!ç");
}

// Strings hold 16-bit code units: a character outside the Basic
// Multilingual Plane (U+1D11E, U+1F600) counts two, and half of it, cut off,
// stays as U+FFFD.
TEST(Strings, CharactersOutsideTheBmpCountTwoUnits)
{
    // Four bytes in UTF-8 and a pair of 16-bit units each for clave and riso; meio is what remains
    // of a pair that was cut.
    const std::string clave = "\U0001D11E", riso = "\U0001F600", meio = "\uFFFD";
    const std::string s = "a" + clave + "ç" + riso + "b"; // units: a 1, clave 2-3, ç 4, riso 5-6, b 7
    EXPECT_EQ(rtl::Length(clave), 2);
    EXPECT_EQ(rtl::Length(s), 7);
    EXPECT_EQ(rtl::Length("ç\xFF" + riso), 4) << "a stray byte stays one";

    // The expected text is a std::string because the rows are put together with +, and a pointer
    // into such a temporary would not outlive its row.
    struct Corte {
        int index, count;
        std::string expected;
    };
    // Taking {3, 2} as an example: unit 3 is the second half of clave and unit 4 is ç, so the
    // result is U+FFFD followed by ç. {2, 2} covers both halves and gives the character back
    // whole.
    const Corte cortes[] = {
        {1, 3, "a" + clave},
        {2, 2, clave},
        {1, 2, "a" + meio},   // the first half of the pair
        {3, 2, meio + "ç"},   // its second half
        {3, 1, meio},
        {4, 4, "ç" + riso + "b"},
        {5, 1, meio},
        {7, 1, "b"},
        {8, 1, ""},
        {0, 100, s},
    };
    for (const Corte& c : cortes)
        EXPECT_EQ(rtl::Copy(s, c.index, c.count), c.expected) << c.index << "," << c.count;

    EXPECT_EQ(rtl::Pos("ç", s), 4);
    // The position is in units too: riso is the fourth character but starts at unit 5.
    EXPECT_EQ(rtl::Pos(riso + "b", s), 5);
    EXPECT_EQ(rtl::Pos("b", s), 7);

    std::string d = s;
    rtl::Delete(d, 2, 2);
    EXPECT_EQ(d, "aç" + riso + "b");
    d = s;
    // Units 3 and 4 go, the second half of clave and the ç. The first half stays behind alone and
    // turns into U+FFFD.
    rtl::Delete(d, 3, 2);
    EXPECT_EQ(d, "a" + meio + riso + "b");
    d = s;
    rtl::Delete(d, 8, 1);
    EXPECT_EQ(d, s) << "index past the end deletes nothing";
    d = s;
    // Starts inside riso, so its first half is left and the b goes with the rest.
    rtl::Delete(d, 6, 100);
    EXPECT_EQ(d, "a" + clave + "ç" + meio);

    std::string i = s;
    rtl::Insert("-", i, 4);
    EXPECT_EQ(i, "a" + clave + "-ç" + riso + "b");
    i = s;
    // The text lands between the two halves of clave, and both of them become U+FFFD, one on
    // either side.
    rtl::Insert("-", i, 3);
    EXPECT_EQ(i, "a" + meio + "-" + meio + "ç" + riso + "b");
    i = s;
    // Seven units long, so 8 means behind the last one.
    rtl::Insert("-", i, 8);
    EXPECT_EQ(i, s + "-");
}

// The character is passed as a code point, so one argument can be a letter that takes two bytes in
// the result. A count below zero is treated like zero.
TEST(Strings, StringOfCharRepeatsACharacter)
{
    EXPECT_EQ(rtl::StringOfChar(U'ç', 3), "ççç");
    EXPECT_EQ(rtl::StringOfChar(U'-', 0), "");
    EXPECT_EQ(rtl::StringOfChar(U'-', -2), "");
}

// The one-sided forms leave the other end as it is, and a text made of nothing but blanks becomes
// empty.
TEST(Strings, TrimRemovesControlCharactersAndBlanks)
{
    EXPECT_EQ(rtl::Trim("\t  Olá, João\r\n "), "Olá, João");
    EXPECT_EQ(rtl::TrimLeft("\t  Olá \n"), "Olá \n");
    EXPECT_EQ(rtl::TrimRight("\t  Olá \n"), "\t  Olá");
    EXPECT_EQ(rtl::Trim(" \t\r\n"), "");
    // A no-break space (U+00A0) is a letter of the text, not a blank.
    EXPECT_EQ(rtl::Trim("\u00A0x\u00A0"), "\u00A0x\u00A0");
}

// The accented letters pass through unchanged even in the middle of a word, which gives the mixed
// AçãO.
TEST(Strings, PlainCaseChangesAsciiOnly)
{
    EXPECT_EQ(rtl::UpperCase("ação à vista"), "AçãO à VISTA");
    EXPECT_EQ(rtl::LowerCase("AÇÃO À VISTA"), "aÇÃo À vista");
}

// The pairs can lie far apart, as with ÿ and Ÿ, so a fixed distance between small and capital
// letters would not do for all of them.
TEST(Strings, AnsiCaseChangesAccentedLetters)
{
    EXPECT_EQ(rtl::AnsiUpperCase("ação à vista, ñandú, über, ÿ œ š ž"), "AÇÃO À VISTA, ÑANDÚ, ÜBER, Ÿ Œ Š Ž");
    EXPECT_EQ(rtl::AnsiLowerCase("ÉTICA ÀS VEZES, ÇÃÕ, Ÿ Œ Š Ž"), "ética às vezes, çãõ, ÿ œ š ž");
    // Signs and letters without a pair in the code page stay as they are.
    EXPECT_EQ(rtl::AnsiUpperCase("ß µ ÷ ×"), "ß µ ÷ ×");
    EXPECT_EQ(rtl::AnsiLowerCase("× ÷"), "× ÷");
}

// The result is meant to stand as a quoted literal, where a single apostrophe would end the text
// early. An empty text still gets its two quotes.
TEST(Strings, QuotedStrDoublesApostrophes)
{
    EXPECT_EQ(rtl::QuotedStr("D'Ávila"), "'D''Ávila'");
    EXPECT_EQ(rtl::QuotedStr(""), "''");
}

struct ReplaceCase {
    const char* name;
    const char* text;
    const char* oldPattern;
    const char* newPattern;
    // A set of bits joined with |. 0 means that the first occurrence is replaced and letter case
    // counts.
    rtl::TReplaceFlags flags;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const ReplaceCase& c)
{
    return os << c.name;
}

class StringReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

// The search goes on behind the text just replaced. In "aaa" the pattern "aa" matches once and the
// last a is left over, giving "ba"; the new text is not read again, so replacing a with aa in "aa"
// ends at four letters instead of growing on.
TEST_P(StringReplaceTest, Replaces)
{
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(rtl::StringReplace(c.text, c.oldPattern, c.newPattern, c.flags), c.expected);
}

// Ignoring case affects the comparison alone. What lies outside a match is copied from the
// original text, so "já" stays in small letters after "Ação" has been replaced.
const ReplaceCase kReplaces[] = {
    {"first_only", "maçã, maçã", "maçã", "pera", 0, "pera, maçã"},
    {"all", "maçã, maçã", "maçã", "pera", rtl::rfReplaceAll, "pera, pera"},
    {"case_counts", "Maçã e MAÇÃ", "maçã", "pera", rtl::rfReplaceAll, "Maçã e MAÇÃ"},
    {"ignore_case_with_accents", "Maçã e MAÇÃ", "maçã", "pera", rtl::rfReplaceAll | rtl::rfIgnoreCase,
     "pera e pera"},
    {"ignore_case_keeps_the_rest", "Ação já", "AÇÃO", "Fato", rtl::rfIgnoreCase, "Fato já"},
    {"replacement_not_searched_again", "aa", "a", "aa", rtl::rfReplaceAll, "aaaa"},
    {"overlapping_occurrences", "aaa", "aa", "b", rtl::rfReplaceAll, "ba"},
    {"empty_pattern_changes_nothing", "texto", "", "x", rtl::rfReplaceAll, "texto"},
    {"removal", "1.234.567", ".", "", rtl::rfReplaceAll, "1234567"},
    {"empty_text", "", "a", "b", rtl::rfReplaceAll, ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, StringReplaceTest, ::testing::ValuesIn(kReplaces),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Conversions -------------------------------------------------------------

TEST(Conversions, IntToStr)
{
    EXPECT_EQ(rtl::IntToStr(0), "0");
    EXPECT_EQ(rtl::IntToStr(-42), "-42");
    // This is 2^53 + 1, which a double cannot hold; the row fails if the number is narrowed to int
    // or passes through a floating-point type.
    EXPECT_EQ(rtl::IntToStr(9007199254740993), "9007199254740993");
}

struct IntCase {
    const char* name;
    const char* text;
    bool valid;
    // Compared for valid rows only; refused rows carry a 0 that is not looked at.
    int value;
};

std::ostream& operator<<(std::ostream& os, const IntCase& c)
{
    return os << c.name;
}

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

// Three ways of reading the same text must agree: StrToInt throws, StrToIntDef gives the default
// and TryStrToInt returns false.
TEST_P(StrToIntTest, ReadsOrRefuses)
{
    const IntCase& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(rtl::StrToInt(c.text), c.value);
        // No row has -99 as its value, so a default returned by mistake cannot pass for a number
        // that was read.
        EXPECT_EQ(rtl::StrToIntDef(c.text, -99), c.value);
    } else {
        // A try block instead of EXPECT_THROW, because the message is checked too. It quotes the
        // text as given, with its blanks.
        try {
            rtl::StrToInt(c.text);
            // Reached when StrToInt returns normally; without it a missing exception would go
            // unnoticed.
            ADD_FAILURE() << "no error for \"" << c.text << "\"";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + c.text + "' não é um valor inteiro válido");
        }
        EXPECT_EQ(rtl::StrToIntDef(c.text, -99), -99);
        int untouched = 7;
        EXPECT_FALSE(rtl::TryStrToInt(c.text, untouched));
    }
}

// Blanks are accepted in front but not behind. Decimal numbers must fit the signed range, whereas
// hexadecimal ones may fill all 32 bits: $FFFFFFFF sets them all and reads as -1, and $100000000
// needs a 33rd and is refused.
const IntCase kInts[] = {
    {"plain", "123", true, 123},
    {"leading_blanks", "   42", true, 42},
    {"plus_sign", "+7", true, 7},
    {"leading_zeros", "007", true, 7},
    {"minimum", "-2147483648", true, INT_MIN},
    {"maximum", "2147483647", true, INT_MAX},
    {"hex_dollar", "$FF", true, 255},
    {"hex_0x", "0x10", true, 16},
    {"hex_negative", "-$10", true, -16},
    {"hex_fills_sign_bit", "$FFFFFFFF", true, -1},
    {"empty", "", false, 0},
    {"blanks_only", "   ", false, 0},
    {"trailing_blank", "12 ", false, 0},
    {"sign_only", "-", false, 0},
    {"above_maximum", "2147483648", false, 0},
    {"below_minimum", "-2147483649", false, 0},
    {"decimal_comma", "1,5", false, 0},
    {"thousands_point", "1.000", false, 0},
    {"letters", "abc", false, 0},
    {"hex_too_long", "$100000000", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, StrToIntTest, ::testing::ValuesIn(kInts),
                         [](const auto& info) { return std::string(info.param.name); });

struct FloatCase {
    const char* name;
    const char* text;
    bool valid;
    double value;
};

std::ostream& operator<<(std::ostream& os, const FloatCase& c)
{
    return os << c.name;
}

class StrToFloatTest : public ::testing::TestWithParam<FloatCase> {};

// The same agreement as for whole numbers, with a message of its own.
TEST_P(StrToFloatTest, ReadsOrRefuses)
{
    const FloatCase& c = GetParam();
    if (c.valid) {
        // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so the reading
        // need not match the compiler's own conversion bit for bit.
        EXPECT_DOUBLE_EQ(rtl::StrToFloat(c.text), c.value);
        EXPECT_DOUBLE_EQ(rtl::StrToFloatDef(c.text, -99), c.value);
    } else {
        try {
            rtl::StrToFloat(c.text);
            ADD_FAILURE() << "no error for \"" << c.text << "\"";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + c.text + "' não é um valor de ponto flutuante válido");
        }
        EXPECT_EQ(rtl::StrToFloatDef(c.text, -99), -99);
        double untouched = 7;
        EXPECT_FALSE(rtl::TryStrToFloat(c.text, untouched));
        // A refused text must leave the variable as it was, so a caller can set a default
        // beforehand.
        EXPECT_EQ(untouched, 7);
    }
}

// Blanks are allowed on both sides here, but a tab is not one of them. Either side of the comma
// may lack digits, not both: ",5" and "5," are numbers and "," is not. A thousands separator is
// refused, so text written by FormatFloat with grouping does not read back as it stands. 1E400
// exceeds the range of double and is an error, not infinity.
const FloatCase kFloats[] = {
    {"decimal_comma", "1,5", true, 1.5},
    {"blanks_around", "  2,25  ", true, 2.25},
    {"negative", "-3", true, -3},
    {"plus_sign", "+4,5", true, 4.5},
    {"no_integer_part", ",5", true, 0.5},
    {"no_decimals_after_comma", "5,", true, 5},
    {"exponent", "1,5E3", true, 1500},
    {"negative_exponent_lower_case", "1e-2", true, 0.01},
    {"many_decimals", "0,123456789012345", true, 0.123456789012345},
    {"decimal_point", "1.5", false, 0},
    {"thousands_point", "1.234,56", false, 0},
    {"empty", "", false, 0},
    {"blanks_only", "  ", false, 0},
    {"letters", "abc", false, 0},
    {"trailing_letter", "1,5x", false, 0},
    {"comma_only", ",", false, 0},
    {"exponent_only", "E5", false, 0},
    {"exponent_without_digits", "1E", false, 0},
    {"double_sign", "--1", false, 0},
    {"two_commas", "1,2,3", false, 0},
    {"tab_is_no_blank", "\t1", false, 0},
    {"out_of_range", "1E400", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, StrToFloatTest, ::testing::ValuesIn(kFloats),
                         [](const auto& info) { return std::string(info.param.name); });

// The separator given replaces the default instead of joining it, so the comma is no longer
// accepted.
TEST(Conversions, StrToFloatUsesTheSettingsItIsGiven)
{
    rtl::FormatSettings us;
    us.DecimalSeparator = '.';
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("1.5", us), 1.5);
    EXPECT_THROW(rtl::StrToFloat("1,5", us), rtl::EConvertError);
}

// Abort throws EAbort, which derives from Exception, so handlers for the base class catch it as
// well and must test for it if they are to stay silent.
TEST(Exceptions, AbortIsSilentAndARunTimeException)
{
    try {
        rtl::Abort();
    } catch (const rtl::Exception& e) {
        // The cast is made on a pointer because it then yields null for another type, where a cast
        // to a reference would throw.
        EXPECT_NE(dynamic_cast<const rtl::EAbort*>(&e), nullptr);
        // Leaves the test on the expected way; the failure below is reached when Abort returns.
        return;
    }
    ADD_FAILURE() << "Abort did not throw";
}

// Valid indexes run from 0 to count - 1 and are handed back, so the check can be written inside an
// expression.
TEST(Exceptions, ListIndexOutsideTheListNamesIt)
{
    EXPECT_EQ(rtl::CheckListIndex(0, 1), 0);
    EXPECT_EQ(rtl::CheckListIndex(2, 3), 2);
    // One index below the list, one equal to the count, which is the first place behind the last
    // item, and index 0 of an empty list, where no index is valid.
    for (const auto& [index, count] : {std::pair{-1, 3}, std::pair{3, 3}, std::pair{0, 0}}) {
        try {
            rtl::CheckListIndex(index, count);
            ADD_FAILURE() << index << " of " << count;
        } catch (const rtl::EListError& e) {
            // The message gives the index that was asked for and not the count.
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

} // namespace
