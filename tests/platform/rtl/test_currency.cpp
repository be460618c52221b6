// The four-decimal currency: exact sums, conversions from doubles as the
// amounts were typed, cents rounded half away from zero, and the picture
// masks written from the exact digits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/rtl/Currency.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace {

using rtl::Currency;

TEST(Currency, SumsAreExactWhereDoublesDrift)
{
    Currency total;
    // Ten additions of 0.1 in plain doubles end at 0.9999999999999999. Here each 0.1 becomes 1000
    // ten-thousandths on conversion, and the sum is exactly 10000.
    for (int i = 0; i < 10; ++i)
        total += Currency(0.1);
    EXPECT_EQ(total, Currency::FromUnits(1));
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ((Currency(10) - Currency(0.0001)).Raw(), 99999);
    EXPECT_EQ((-Currency(5)).Raw(), -50000);
    EXPECT_LT(Currency(-0.0001), Currency());
    EXPECT_GT(Currency(0.0001), Currency());
}

struct FromDoubleCase {
    const char* name;
    double value;
    std::int64_t raw;
};

// GoogleTest prints the parameter of a failing test; with this operator it shows the row's name
// instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const FromDoubleCase& c) { return os << c.name; }

class CurrencyFromDouble : public ::testing::TestWithParam<FromDoubleCase> {};

TEST_P(CurrencyFromDouble, RoundsAtTheFourthDecimal)
{
    EXPECT_EQ(Currency(GetParam().value).Raw(), GetParam().raw);
}

// The raw value counts ten-thousandths. The halves are judged by the decimal text, not by the
// nearest double: 1.00005 is 10000.5 of them and becomes 10001, and its negative becomes -10001.
// Scaling and truncating would lose the last step whenever the double lies just below the typed
// number.
const FromDoubleCase kFromDouble[] = {
    {"amount", 123.45, 1234500},
    {"four_decimals", 12.3456, 123456},
    {"half_up_as_typed", 1.00005, 10001},
    {"half_up_binary_below", 0.00015, 2},
    {"half_negative_away_from_zero", -1.00005, -10001},
    {"below_half", 2.00004, 20000},
    {"zero", 0.0, 0},
    {"fifteen_digits", 12345678901.2345, 123456789012345},
};

// The row's name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, CurrencyFromDouble, ::testing::ValuesIn(kFromDouble),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Currency, CentsRoundHalfAwayFromZero)
{
    EXPECT_EQ(Currency(123.45).Cents(), 12345);
    // 123.455 is held as 1234550, which is 12345.5 cents and rounds up; 123.4549 is 12345.49 and
    // rounds down. Working from the stored integer keeps the half exact.
    EXPECT_EQ(Currency(123.455).Cents(), 12346);
    EXPECT_EQ(Currency(123.4549).Cents(), 12345);
    EXPECT_EQ(Currency(-123.455).Cents(), -12346);
    EXPECT_EQ(Currency(-0.004).Cents(), 0);
    EXPECT_EQ(Currency(0.005).Cents(), 1);
}

TEST(Currency, OutOfRangeIsAConversionError)
{
    // The largest amount is about 922 trillion, since the 64-bit integer counts ten-thousandths;
    // 1e15 would need 1e19 of them. NaN has no amount at all and must be refused as well.
    EXPECT_THROW(Currency(1e15), rtl::EConvertError);
    EXPECT_THROW(Currency(std::numeric_limits<double>::quiet_NaN()), rtl::EConvertError);
    EXPECT_THROW(Currency::FromUnits(std::numeric_limits<std::int64_t>::max() / 1000), rtl::EConvertError);
    Currency big = Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(big += Currency::FromRaw(1), rtl::EConvertError);
    // The failed addition must leave the old value in place, so the range is checked before
    // anything is stored.
    EXPECT_EQ(big.Raw(), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(Currency::FromRaw(std::numeric_limits<std::int64_t>::min()) - Currency::FromRaw(1),
                 rtl::EConvertError);
}

struct CurrMaskCase {
    const char* name;
    const char* mask;
    std::int64_t raw;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const CurrMaskCase& c) { return os << c.name; }

class FormatCurrTest : public ::testing::TestWithParam<CurrMaskCase> {};

TEST_P(FormatCurrTest, WritesThePicture)
{
    EXPECT_EQ(rtl::FormatCurr(GetParam().mask, Currency::FromRaw(GetParam().raw)), GetParam().expected);
}

// In the mask the comma and point are placeholders, written out as the point and comma of the
// settings. Rounding to the mask's decimals comes before the sign is chosen: -49 is -0.0049,
// rounds to zero and loses its minus. Up to three sections, divided by semicolons, serve positive,
// negative and zero amounts, so a negative in its own section shows the parentheses and no minus.
const CurrMaskCase kCurrMasks[] = {
    {"amount", "#,##0.00", 12345000, "1.234,50"},
    {"zero", "#,##0.00", 0, "0,00"},
    {"negative", "#,##0.00", -50000, "-5,00"},
    {"half_cent_up", "#,##0.00", 12350, "1,24"},
    {"half_cent_negative_away", "#,##0.00", -12350, "-1,24"},
    {"below_half_cent", "#,##0.00", 12349, "1,23"},
    {"rounds_to_zero_without_minus", "#,##0.00", -49, "0,00"},
    // Every one of the 19 digits counts: a double would lose the last ones.
    {"largest_amount", "#,##0.0000", std::numeric_limits<std::int64_t>::max(), "922.337.203.685.477,5807"},
    {"large_half_cent", "#,##0.00", 9223372036854775, "922.337.203.685,48"},
    {"four_decimals", "0.0000", 1, "0,0001"},
    {"integer_mask", "0", 25000, "3"},
    {"sections", "#,##0.00;(#,##0.00);'zero'", -10000, "(1,00)"},
    {"zero_section", "#,##0.00;(#,##0.00);'zero'", 0, "zero"},
    {"empty_mask_is_general", "", 12345600, "1234,56"},
};

INSTANTIATE_TEST_SUITE_P(Masks, FormatCurrTest, ::testing::ValuesIn(kCurrMasks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurrToStr, WritesEverySignificantDigit)
{
    // Unlike a mask, this text has no thousands separators and drops trailing zeros: -15000 is
    // written -1,5, and zero has no decimals at all.
    EXPECT_EQ(rtl::CurrToStr(Currency::FromRaw(std::numeric_limits<std::int64_t>::max())), "922337203685477,5807");
    EXPECT_EQ(rtl::CurrToStr(Currency::FromRaw(-15000)), "-1,5");
    EXPECT_EQ(rtl::CurrToStr(Currency()), "0");
    EXPECT_EQ(rtl::CurrToStr(Currency::FromRaw(1)), "0,0001");
}

} // namespace
