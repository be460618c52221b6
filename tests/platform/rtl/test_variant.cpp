// Variant conversions as the system's text relies on them: Null as the empty
// value, numbers in text with the decimal comma, rounding to integers.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace {

using rtl::Variant;

// Runs the conversion, drops its result and returns the message of the EConvertError. A conversion
// that succeeds gives "no error", so a missing exception shows up as a text mismatch; an exception
// of another type escapes and fails the test.
template <typename F>
std::string ConversionError(F convert)
{
    try {
        convert();
    } catch (const rtl::EConvertError& e) {
        return e.Message();
    }
    return "no error";
}

TEST(Variant, NullIsTheEmptyValueOfEveryType)
{
    const Variant v;
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.AsInteger(), 0);
    EXPECT_EQ(v.AsFloat(), 0);
    EXPECT_EQ(v.AsString(), "");
    EXPECT_EQ(v.AsDateTime(), 0);
    EXPECT_FALSE(v.AsBoolean());
    // A null pointer makes a Null, although it could also be taken for a pointer to text.
    EXPECT_TRUE(Variant(nullptr).IsNull());
}

TEST(Variant, Integers)
{
    const Variant v(42);
    EXPECT_EQ(v.type(), Variant::Type::Integer);
    EXPECT_EQ(v.AsString(), "42");
    EXPECT_EQ(v.AsFloat(), 42);
    EXPECT_TRUE(v.AsBoolean());
    EXPECT_FALSE(Variant(0).AsBoolean());
    // This is 2^53 + 1, which a double cannot hold; a detour through floating point would print a
    // number ending in 992.
    EXPECT_EQ(Variant(std::int64_t{9007199254740993}).AsString(), "9007199254740993");
}

TEST(Variant, NumbersRoundToEvenIntegers)
{
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4; away from a tie the
    // nearest integer wins. 1e30 lies beyond the 64-bit range, about 9.22e18, and raises an error
    // instead of wrapping.
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);
    EXPECT_EQ(Variant(3.5).AsInteger(), 4);
    EXPECT_EQ(Variant(-2.5).AsInteger(), -2);
    EXPECT_EQ(Variant(2.6).AsInteger(), 3);
    EXPECT_EQ(ConversionError([] { return Variant(1e30).AsInteger(); }),
              "Não foi possível converter variante do tipo (Double) para o tipo (Int64)");
}

TEST(Variant, NumbersAsTextUseTheGeneralFormat)
{
    EXPECT_EQ(Variant(2.5).AsString(), "2,5");
    // The sum is 0.30000000000000004 as a double; the general format rounds the excess digits
    // away.
    EXPECT_EQ(Variant(0.1 + 0.2).AsString(), "0,3");
    EXPECT_EQ(Variant(1500.0).AsString(), "1500");
    EXPECT_TRUE(Variant(0.5).AsBoolean());
    EXPECT_FALSE(Variant(0.0).AsBoolean());
}

TEST(Variant, TextIsReadWithTheDecimalComma)
{
    EXPECT_EQ(Variant("1,5").AsFloat(), 1.5);
    EXPECT_EQ(Variant(" 12 ").AsFloat(), 12);
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    // The dollar sign marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(Variant("$1F").AsInteger(), 31);
    EXPECT_EQ(Variant("2,5").AsInteger(), 2) << "a number in text rounds to even too";
    EXPECT_EQ(Variant("São Paulo").AsString(), "São Paulo");
    // A decimal point is refused outright; it is neither read as a comma nor skipped as a
    // thousands separator.
    EXPECT_EQ(ConversionError([] { return Variant("1.5").AsFloat(); }),
              "Não foi possível converter variante do tipo (String) para o tipo (Double)");
    EXPECT_EQ(ConversionError([] { return Variant("abc").AsFloat(); }),
              "Não foi possível converter variante do tipo (String) para o tipo (Double)");
    // Empty text is not Null: Null converts to 0, while "" raises an error.
    EXPECT_EQ(ConversionError([] { return Variant("").AsInteger(); }),
              "Não foi possível converter variante do tipo (String) para o tipo (Int64)");
}

TEST(Variant, TextAsBoolean)
{
    // The words are matched without regard to case. Other text is read as a number, where anything
    // but zero is true, so "-1" and "2,5" are true and "0" is false. Text that is neither word nor
    // number, the empty one included, raises an error.
    EXPECT_TRUE(Variant("True").AsBoolean());
    EXPECT_TRUE(Variant("true").AsBoolean());
    EXPECT_FALSE(Variant("FALSE").AsBoolean());
    EXPECT_FALSE(Variant("0").AsBoolean());
    EXPECT_TRUE(Variant("2,5").AsBoolean());
    EXPECT_TRUE(Variant("-1").AsBoolean());
    EXPECT_EQ(ConversionError([] { return Variant("talvez").AsBoolean(); }),
              "Não foi possível converter variante do tipo (String) para o tipo (Boolean)");
    EXPECT_EQ(ConversionError([] { return Variant("").AsBoolean(); }),
              "Não foi possível converter variante do tipo (String) para o tipo (Boolean)");
}

TEST(Variant, Booleans)
{
    // True is -1 as a number, not 1, so code that sums or compares converted booleans must expect
    // the sign.
    EXPECT_EQ(Variant(true).AsInteger(), -1);
    EXPECT_EQ(Variant(false).AsInteger(), 0);
    EXPECT_EQ(Variant(true).AsFloat(), -1);
    EXPECT_EQ(Variant(true).AsString(), "True");
    EXPECT_EQ(Variant(false).AsString(), "False");
    // A boolean converts to a float but not to a date, although a date is held as a number too.
    EXPECT_EQ(ConversionError([] { return Variant(true).AsDateTime(); }),
              "Não foi possível converter variante do tipo (Boolean) para o tipo (Date)");
}

TEST(Variant, DateTimes)
{
    // A date is a count of days and the time is its fraction, so adding 0.5 means noon.
    const rtl::TDateTime noon = rtl::EncodeDate(2024, 3, 5) + 0.5;
    const Variant v = Variant::FromDateTime(noon);
    EXPECT_EQ(v.type(), Variant::Type::DateTime);
    EXPECT_EQ(v.AsDateTime(), noon);
    EXPECT_EQ(v.AsFloat(), noon);
    EXPECT_EQ(v.AsString(), "05/03/2024 12:00:00");
    // Without a fraction the time is left out of the text, so midnight is not shown as 00:00:00.
    EXPECT_EQ(Variant::FromDateTime(rtl::EncodeDate(2024, 3, 5)).AsString(), "05/03/2024");
    // The value is 45356.5, a tie between 45356 and 45357, and the even one is taken.
    EXPECT_EQ(v.AsInteger(), 45356) << "noon rounds to even";
    EXPECT_TRUE(v.AsBoolean());
    EXPECT_EQ(Variant(45356).AsDateTime(), rtl::EncodeDate(2024, 3, 5));
}

TEST(Variant, TextAsDateTime)
{
    EXPECT_EQ(Variant("05/03/2024").AsDateTime(), rtl::EncodeDate(2024, 3, 5));
    // Day comes before month, and the seconds may be missing. The comparison is exact, so the
    // parser must arrive at the same double as the sum of the two encoded parts.
    EXPECT_EQ(Variant("05/03/2024 14:07").AsDateTime(),
              rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(14, 7, 0, 0));
    EXPECT_EQ(ConversionError([] { return Variant("ontem").AsDateTime(); }),
              "Não foi possível converter variante do tipo (String) para o tipo (Date)");
}

} // namespace
