// Numbers to text: the picture masks the layouts print with, and the
// general format of FloatToStr, under the module's settings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "platform/rtl/FloatToStrF.h"
#include "platform/rtl/Format.h"

namespace {

// One row of the mask table. The name becomes the suffix of a generated test, so it must be unique
// in the table and keep to letters, digits and underscores, which googletest asks of parameter
// names.
struct MaskCase {
    const char* name;
    // In a mask 0 forces a digit and # gives one where the number has it: "00#.###" writes 5.25 as
    // 005,25, while "#.##" writes 0 as an empty text, without even the separator. More integer
    // digits than placeholders are still written in full, so "000000" gives 1234567 for 1234567.
    const char* mask;
    // The literal is held as the nearest double, and the expected text follows that held value.
    // 99999999999999.99 is stored as 99999999999999.984375, because doubles of that size lie 1/64
    // apart, so its row ends in ,98 and not in ,99.
    double value;
    // Written for a comma before the decimals and a point between thousands. The rows therefore
    // hold only under default settings with these two signs.
    const char* expected;
};

// googletest prints the parameter of a failed test through this operator; without it the report
// would show the raw bytes of the struct. It is found through the namespace of MaskCase, so it has
// to stay in the same one.
std::ostream& operator<<(std::ostream& os, const MaskCase& c)
{
    return os << c.name;
}

// The fixture has no state of its own. It ties the parameter type to the test body, and a row of
// the table becomes a separate test that passes or fails alone.
class FormatFloatTest : public ::testing::TestWithParam<MaskCase> {};

// Semicolons split a mask into sections for positive, negative and zero values. The negative
// section gets the magnitude without a minus: -12.5 under "(#,##0.00)" gives (12,50), and a
// section that wants the sign writes it itself. An empty section falls back to the first, where
// the minus is added again: "0.00;;'nada'" turns -3 into -3,00. Where a zero section has text, a
// value that rounds to zero in the first section goes there, so 0.001 gives "zerado".
TEST_P(FormatFloatTest, WritesThePicture)
{
    const MaskCase& c = GetParam();
    // The comma and point inside a mask are signs of the mask, not output: "#,##0.00" turns 1234.5
    // into 1.234,50 with the separators of the settings. Where the comma stands among the integer
    // digits does not matter; ",#,##,0.00" still groups by three. Zeros forced by the mask are
    // grouped as well, so "0,000" writes 5 as 0.005.
    EXPECT_EQ(rtl::FormatFloat(c.mask, c.value), c.expected)
        << "mask \"" << c.mask << "\" value " << c.value;
}

// The masks come from the layouts: amounts, unit prices, quantities,
// weights, rates, invoice numbers, display formats of grid columns.
const MaskCase kMasks[] = {
    // amounts "###,###,##0.00"
    {"amount_with_thousands", "###,###,##0.00", 1234567.891, "1.234.567,89"},
    {"amount_below_one", "###,###,##0.00", 0.5, "0,50"},
    {"amount_zero", "###,###,##0.00", 0, "0,00"},
    {"amount_negative_gets_minus_first", "###,###,##0.00", -1234.5, "-1.234,50"},
    {"amount_exactly_thousand", "###,###,##0.00", 1000, "1.000,00"},
    {"amount_more_digits_than_placeholders", "#,##0.00", 123456789.5, "123.456.789,50"},
    {"amount_nine_hundred_ninety_nine_rounds_up", "#,##0.00", 999.999, "1.000,00"},
    {"freight_mask", "#,###,##0.00", 15.2, "15,20"},
    {"carried_total_mask", "##,###,##0.00", 98765.432, "98.765,43"},
    {"unit_price_four_decimals", "###,###,##0.0000", 12.34567, "12,3457"},
    {"unit_price_optional_decimals", "#,##0.00####", 1234.5, "1.234,50"},
    {"unit_price_optional_decimals_used", "#,##0.00####", 0.123456789, "0,123457"},
    {"display_format_leading_comma", ",0.00", 1234567.5, "1.234.567,50"},
    {"weight_leading_comma", ",0.000", 1234.5, "1.234,500"},
    {"weight_leading_comma_small", ",0.000", 0.0005, "0,001"},
    {"area_leading_comma_integer", ",0", 1234567, "1.234.567"},
    {"percent_odd_commas", ",#,##,0.00", 1234.5, "1.234,50"},
    {"zeros_left_of_comma_grouped", "0,000", 5, "0.005"},
    // quantities "00#.###": at least three integer digits
    {"quantity_padded_to_three", "00#.###", 5.25, "005,25"},
    {"quantity_large", "00#.###", 1234.5678, "1234,568"},
    {"quantity_zero", "00#.###", 0, "000"},
    {"quantity_fraction", "00#.###", 0.5, "000,5"},
    // weights "#####.00", "###.000"
    {"weight_no_leading_zero", "#####.00", 0.75, ",75"},
    {"weight_two_decimals", "#####.00", 12.5, "12,50"},
    {"gross_weight_three_decimals", "###.000", 1500.25, "1500,250"},
    // rates
    {"rate_one_decimal", "#0.0", 12, "12,0"},
    {"rate_rounds_half_up", "#0.0", 0.05, "0,1"},
    {"rate_exact_half", "#0.0", 7.25, "7,3"},
    {"summary_rate", "##0.00", 17, "17,00"},
    // integers, invoice and product numbers
    {"invoice_number_six_digits", "000000", 1234, "001234"},
    {"invoice_number_longer_than_mask", "000000", 1234567, "1234567"},
    {"product_code_optional_digits", "#######", 4711, "4711"},
    {"optional_digit_of_zero_is_empty", "#", 0, ""},
    {"optional_digits_of_zero_are_empty", "#.##", 0, ""},
    {"optional_decimals_dropped", "0.###", 2, "2"},
    {"optional_decimals_kept", "0.###", 1.5, "1,5"},
    {"postcode_as_number_with_literal_dash", "00000-000", 1310100, "01310-100"},
    // rounding the exact binary value half away from zero at the last digit
    {"binary_2_675_is_below_half", "0.00", 2.675, "2,67"},
    {"binary_1_005_is_below_half", "0.00", 1.005, "1,00"},
    {"binary_0_285_is_below_half", "0.00", 0.285, "0,28"},
    {"binary_negative_below_half", "0.00", -2.675, "-2,67"},
    {"exact_tie_away_from_zero", "0.00", 0.125, "0,13"},
    {"exact_tie_negative_away_from_zero", "0.00", -0.125, "-0,13"},
    {"half_integer_up", "0", 2.5, "3"},
    {"half_integer_optional_and_forced_digit", "#0", 2.5, "3"},
    {"half_integer_not_to_even", "0", 3.5, "4"},
    {"half_integer_negative", "0", -2.5, "-3"},
    {"half_optional_digit", "#", 0.5, "1"},
    {"largest_double_below_half", "0", 0.49999999999999994, "0"},
    {"product_with_binary_noise", "0", 4.35 * 100, "435"},
    {"fiscal_price_base_as_held", "###,###,##0.00", 702.4849999999997, "702,48"},
    {"fiscal_price_base_computed", "###,###,##0.00", 107.25 * 19.9 - 1431.79, "702,48"},
    {"cents_of_fourteen_integer_digits", "###,###,##0.00", 99999999999999.99, "99.999.999.999.999,98"},
    {"below_half_rounds_down", "0.00", 1.2349, "1,23"},
    {"negative_rounding_to_zero_has_no_minus", "###,###,##0.00", -0.004, "0,00"},
    {"negative_rounding_to_zero_integer", "0", -0.4, "0"},
    {"negative_just_below_half_has_no_minus", "0", -0.49999999999999994, "0"},
    // sections
    {"negative_section_without_minus", "#,0.00;0", -5.3, "5"},
    {"negative_section_positive_value", "#,0.00;0", 1500, "1.500,00"},
    {"negative_section_with_own_minus", ",0.00;-,0.00", -1500, "-1.500,00"},
    {"three_sections_zero", "#,##0.00;(#,##0.00);'zerado'", 0, "zerado"},
    {"three_sections_negative", "#,##0.00;(#,##0.00);'zerado'", -12.5, "(12,50)"},
    {"three_sections_positive", "#,##0.00;(#,##0.00);'zerado'", 12.5, "12,50"},
    {"rounds_to_zero_takes_zero_section", "#,##0.00;(#,##0.00);'zerado'", 0.001, "zerado"},
    {"negative_rounds_to_zero_takes_zero_section", "#,##0.00;(#,##0.00);'zerado'", -0.001, "zerado"},
    // Rounding to zero in the negative section, without a zero section:
    // that section still writes it.
    {"negative_rounds_to_zero_in_negative_section", ",0.00;-,0.00", -0.001, "-0,00"},
    {"negative_tie_rounds_to_zero_in_negative_section", "#,0.00;0", -0.125, "0"},
    {"negative_cents_round_to_zero_in_negative_section", "#,0.00;0", -0.005, "0"},
    {"negative_not_zero_in_first_section_but_zero_in_own", "#,0.00;0", -0.4, "0"},
    {"negative_rounds_up_in_negative_section", "#,0.00;0", -0.5, "1"},
    {"empty_negative_section_uses_positive", "0.00;;'nada'", -3, "-3,00"},
    {"empty_zero_section_uses_positive", "0.00;-0.00;", 0, "0,00"},
    {"same_mask_in_all_sections", "#,0.000;-#,0.000;#,0.000", 0, "0,000"},
    {"semicolon_inside_literal_is_text", "0' ; '0", 12, "1 ; 2"},
    // literals
    {"quoted_prefix", "'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
    {"double_quoted_prefix", "\"Total: \"0", 7, "Total: 7"},
    {"quoted_placeholders_are_text", "0.00' (#,0)'", 3.5, "3,50 (#,0)"},
    {"accented_literal", "0' unidades à vista'", 3, "3 unidades à vista"},
    {"unquoted_other_characters", "0 kg", 12, "12 kg"},
    {"minus_before_literal_prefix", "'R$ '0.00", -2, "-R$ 2,00"},
    // scientific
    {"scientific_positive_exponent", "0.00E+00", 12345, "1,23E+04"},
    {"scientific_negative_exponent", "0.00E+00", 0.000123, "1,23E-04"},
    {"scientific_rounds_half_up", "0.00E+00", 12355, "1,24E+04"},
    {"scientific_minus_sign_only_when_negative", "0.0E-0", 12345, "1,2E4"},
    {"scientific_zero", "0.00E+00", 0, "0,00E+00"},
    {"scientific_negative_value", "0.00E+00", -12345, "-1,23E+04"},
    // general format fallbacks
    {"empty_mask_is_general", "", 1234.5, "1234,5"},
    {"empty_positive_section_is_general", ";0", 3.25, "3,25"},
    {"seventeen_integer_digits_fixed", "0", 12345678901234567.0, "12345678901234568"},
    {"eighteen_integer_digits_is_general", "0", 123456789012345678.0, "1,23456789012346E17"},
    {"more_than_18_integer_digits_is_general", "0", 1e20, "1E20"},
};

// Rounding comes before the grouping: 999.999 carries to 1000.00 and gains a digit and a point,
// 1.000,00. A scientific mask scales first, so 12355 becomes 1.2355 and then 1,24E+04. Seventeen
// integer digits are still written by the mask; with eighteen the mask gives way to the general
// format and its 15 significant digits. The lambda takes the test names from the rows, which would
// otherwise be numbered.
INSTANTIATE_TEST_SUITE_P(Masks, FormatFloatTest, ::testing::ValuesIn(kMasks),
                         [](const auto& info) { return std::string(info.param.name); });

// NaN and the infinities have no digits for a mask to place, so the answer is a word and the two
// decimals asked for leave no trace. Only the infinity keeps a sign.
TEST(FormatFloat, NonFiniteValuesAreNamed)
{
    EXPECT_EQ(rtl::FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(rtl::FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(rtl::FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

// Settings passed as an argument take the place of the shared defaults for that call. The mask is
// the same as under the defaults, since its signs do not depend on the settings.
TEST(FormatFloat, UsesTheSettingsItIsGiven)
{
    rtl::FormatSettings us;
    // Both separators are set, because a point in both roles would print 1.234.50.
    us.DecimalSeparator = '.';
    us.ThousandSeparator = ',';
    EXPECT_EQ(rtl::FormatFloat("#,##0.00", 1234.5, us), "1,234.50");
    // The general format has no mask, yet it must take its decimal separator from the argument
    // too.
    EXPECT_EQ(rtl::FloatToStr(0.25, us), "0.25");
}

// Without an argument the settings are read from the shared object at the time of the call, so a
// change shows in the next result and lasts until it is undone.
TEST(FormatFloat, FollowsTheDefaultSettings)
{
    // It must be a reference: assignments to a copy would not reach the object that FormatFloat
    // reads.
    rtl::FormatSettings& settings = rtl::DefaultFormatSettings();
    // Here a copy is needed. A second reference would change along with the settings and leave
    // nothing to restore.
    const rtl::FormatSettings saved = settings;
    settings.DecimalSeparator = '.';
    settings.ThousandSeparator = ' ';
    EXPECT_EQ(rtl::FormatFloat("#,##0.00", 1234.5), "1 234.50");
    // Other tests in the same process expect the comma, so the settings go back before the test
    // ends. The check above is an EXPECT, which does not leave the test when it fails, so this
    // line is still reached.
    settings = saved;
    EXPECT_EQ(rtl::FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

struct GeneralCase {
    const char* name;
    // Some values are computed on purpose: 0.1 + 0.2 is held as 0.30000000000000004, and 15
    // significant digits bring it back to 0,3.
    double value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const GeneralCase& c)
{
    return os << c.name;
}

class FloatToStrTest : public ::testing::TestWithParam<GeneralCase> {};

// Calls FloatToStr without settings, so the expected commas rely on the shared defaults having
// been put back by the test that changes them.
TEST_P(FloatToStrTest, WritesTheGeneralFormat)
{
    EXPECT_EQ(rtl::FloatToStr(GetParam().value), GetParam().expected);
}

const GeneralCase kGeneral[] = {
    {"zero", 0, "0"},
    {"negative_zero", -0.0, "0"},
    {"whole", 100, "100"},
    {"million", 1000000, "1000000"},
    {"decimal_comma", 1.5, "1,5"},
    {"negative", -1.5, "-1,5"},
    {"binary_noise_hidden", 0.1 + 0.2, "0,3"},
    {"fifteen_significant_digits", 1.0 / 3.0, "0,333333333333333"},
    {"last_digit_rounded", 2.0 / 3.0, "0,666666666666667"},
    {"fifteen_integer_digits", 123456789012345.0, "123456789012345"},
    {"sixteen_integer_digits_scientific", 1234567890123456.0, "1,23456789012346E15"},
    {"power_of_ten_scientific", 1e15, "1E15"},
    {"large_scientific_without_plus", 1e20, "1E20"},
    {"ten_thousandth_fixed", 0.0001, "0,0001"},
    {"small_fixed", 0.000123, "0,000123"},
    {"hundred_thousandth_fixed", 0.00001, "0,00001"},
    {"hundred_thousandth_digits_fixed", 0.000012345, "0,000012345"},
    {"millionth_scientific", 0.000001, "1E-6"},
    {"just_below_hundred_thousandth_scientific", 0.00000999, "9,99E-6"},
    {"small_scientific", 1.5e-7, "1,5E-7"},
    {"largest_double", std::numeric_limits<double>::max(), "1,79769313486232E308"},
    {"fraction_kept_as_typed", 123456.789, "123456,789"},
};

INSTANTIATE_TEST_SUITE_P(Values, FloatToStrTest, ::testing::ValuesIn(kGeneral),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixed formats of FloatToStrF: bank numbers "1.234", amounts in the
// regional currency format "R$ 1,23".
TEST(FloatToStrF, FixedNumberAndCurrency)
{
    using rtl::TFloatFormat;
    // A row of the loop below. Of the three formats ffNumber groups the thousands, ffFixed does
    // not, and ffCurrency groups them and adds the currency sign.
    struct Caso {
        double valor;
        TFloatFormat formato;
        // Decimals to write, filled with zeros: 1234.5 with 2 gives 1.234,50. With 0 the separator
        // goes too, as in 1.500.
        int digitos;
        const char* esperado;
    };
    // The minus stands before the currency sign, and it is dropped when the rounded amount is
    // zero: -0.001 gives R$ 0,00. A value too large for the fixed form, 1e20, falls back to the
    // general format.
    const Caso casos[] = {
        {1500, TFloatFormat::ffNumber, 0, "1.500"},
        {1234567, TFloatFormat::ffNumber, 0, "1.234.567"},
        {999, TFloatFormat::ffNumber, 0, "999"},
        {1234.5, TFloatFormat::ffNumber, 2, "1.234,50"},
        {1234.5, TFloatFormat::ffFixed, 2, "1234,50"},
        {1.23, TFloatFormat::ffCurrency, 2, "R$ 1,23"},
        {1234.5, TFloatFormat::ffCurrency, 2, "R$ 1.234,50"},
        {0, TFloatFormat::ffCurrency, 2, "R$ 0,00"},
        {-1.23, TFloatFormat::ffCurrency, 2, "-R$ 1,23"},
        {-0.001, TFloatFormat::ffCurrency, 2, "R$ 0,00"},
        {0.125, TFloatFormat::ffNumber, 2, "0,13"},
        {1e20, TFloatFormat::ffNumber, 0, "1E20"},
    };
    // The precision stays at 15 significant digits throughout, so the rows differ in format and
    // decimals alone. A failed row does not stop the loop.
    for (const Caso& c : casos)
        EXPECT_EQ(rtl::FloatToStrF(c.valor, c.formato, 15, c.digitos), c.esperado) << c.valor;
}

} // namespace

