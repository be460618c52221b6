// Date-times: days since 1899-12-30, their text in the module's formats, and
// the clock tests freeze.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <ostream>
#include <string>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Freezes the clock for one test and gives it back afterwards.
class FrozenClock {
public:
    // The frozen time is global to the process, so two of these must not be nested: the inner
    // one's destructor clears the clock instead of restoring the outer time.
    explicit FrozenClock(rtl::TDateTime at) { rtl::SetClockForTesting(at); }
    // Being in the destructor, the reset also happens when a failed ASSERT or an exception leaves
    // the test early.
    ~FrozenClock() { rtl::SetClockForTesting(std::nullopt); }
};

struct DateCase {
    const char* name;
    int year, month, day;
    double serial;
    int weekday;
};

std::ostream& operator<<(std::ostream& os, const DateCase& c)
{
    return os << c.name;
}

class SerialDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(SerialDateTest, EncodesAndDecodes)
{
    const DateCase& c = GetParam();
    // Whole days are exact in a double, so plain equality is right here. The row for 1 March 1900
    // guards the calendar: 1 January is 2, and 31 + 28 days later is 61; counting 1900 as a leap
    // year would give 62. Negative serials must still yield a weekday from 1 to 7, as -1 gives 6.
    EXPECT_EQ(rtl::EncodeDate(c.year, c.month, c.day), c.serial);
    std::uint16_t y, m, d;
    rtl::DecodeDate(c.serial, y, m, d);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(rtl::DayOfWeek(c.serial), c.weekday);
}

// Serial numbers and weekdays as the calendar gives them (1 Sunday).
const DateCase kDates[] = {
    {"day_zero", 1899, 12, 30, 0, 7},
    {"day_before_zero", 1899, 12, 29, -1, 6},
    {"first_of_1900", 1900, 1, 1, 2, 2},
    {"no_false_leap_day_in_1900", 1900, 3, 1, 61, 5},
    {"turn_of_the_millennium", 2000, 1, 1, 36526, 7},
    {"leap_day", 2024, 2, 29, 45351, 5},
    {"tuesday", 2024, 3, 5, 45356, 3},
    {"first_year", 1, 1, 1, -693593, 2},
    {"last_year", 9999, 12, 31, 2958465, 6},
};

INSTANTIATE_TEST_SUITE_P(Rows, SerialDateTest, ::testing::ValuesIn(kDates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DateUtils, EncodeRefusesPartsOutOfRange)
{
    // The first entry spells out the tuple and so fixes the element type for the braced ones after
    // it. The rows stand just past each limit: a 29 February outside a leap year, months 0 and 13,
    // day 0, and years 0 and 10000.
    for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31}, {0, 1, 1},
                           {10000, 1, 1}, {2024, 1, 0}}) {
        try {
            rtl::EncodeDate(y, m, d);
            ADD_FAILURE() << y << "-" << m << "-" << d << " was encoded";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "Argumento inválido para codificar data");
        }
    }
    // The upper limits are exclusive: hour 24, minute 60, second 60 and millisecond 1000 are
    // refused instead of being carried into the next larger part.
    for (auto [h, n, s, ms] : {std::tuple{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000},
                               {-1, 0, 0, 0}}) {
        try {
            rtl::EncodeTime(h, n, s, ms);
            ADD_FAILURE() << h << ":" << n << ":" << s << "." << ms << " was encoded";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "Argumento inválido para codificar hora");
        }
    }
}

TEST(DateUtils, TimeIsTheFractionOfTheDay)
{
    EXPECT_DOUBLE_EQ(rtl::EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(rtl::EncodeTime(6, 0, 0, 0), 0.25);
    // The last millisecond of the day is still below 1, so a time alone cannot spill into the next
    // date.
    EXPECT_DOUBLE_EQ(rtl::EncodeTime(23, 59, 59, 999), 86399999.0 / 86400000.0);
}

TEST(DateUtils, BrokenDownTimeRoundTrips)
{
    const rtl::TDateTimeParts parts{2024, 3, 5, 14, 7, 9, 45};
    const rtl::TDateTime dt = rtl::EncodeDateTime(parts);
    // The expected value is built from milliseconds: 14:07:09.045 is 50829045 of the day's
    // 86400000. That fraction has no exact binary form, hence the comparison within a few rounding
    // steps.
    EXPECT_DOUBLE_EQ(dt, 45356 + (14 * 3600000 + 7 * 60000 + 9 * 1000 + 45) / 86400000.0);
    // The parts must come back exactly all the same, which works only if decoding rounds to the
    // nearest millisecond; cutting off could turn 45 into 44.
    EXPECT_EQ(rtl::DecodeDateTime(dt), parts);

    std::uint16_t h, n, s, ms;
    rtl::DecodeTime(dt, h, n, s, ms);
    EXPECT_EQ(h, 14);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(ms, 45);
}

// The whole part picks the day and the size of the fraction picks the time, whatever the sign. So
// -1.25 is day -1 plus a quarter of a day, and -0.5 falls on day zero at noon, the same moment as
// 0.5. Taking the floor first would land a day too early.
TEST(DateUtils, BeforeDayZeroTheTimeStillCountsForward)
{
    // -1.25 is 1899-12-29 at 06:00, not 18:00.
    EXPECT_EQ(rtl::DecodeDateTime(-1.25), (rtl::TDateTimeParts{1899, 12, 29, 6, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(rtl::EncodeDateTime({1899, 12, 29, 6, 0, 0, 0}), -1.25);
    EXPECT_EQ(rtl::DecodeDateTime(-0.5), (rtl::TDateTimeParts{1899, 12, 30, 12, 0, 0, 0}));
}

TEST(DateUtils, DecodingRoundsToTheMillisecond)
{
    // Half a millisecond before midnight is midnight of the next day, for
    // the date and the time alike.
    const rtl::TDateTime almost = 45351 + 86399999.6 / 86400000.0;
    // 86399999.6 milliseconds round to 86400000, a full day, so the date has to move from 29
    // February to 1 March with it. If date and time were rounded separately, the text would show
    // the old date with 00:00:00, a whole day off.
    EXPECT_EQ(rtl::DecodeDateTime(almost), (rtl::TDateTimeParts{2024, 3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", almost), "01/03/2024 00:00:00");
}

TEST(DateUtils, AValueBeyondAnyCalendarFailsToDecode)
{
    // Neither value can be turned into a day number that fits an integer, so the range has to be
    // checked before converting; both decoding and formatting must raise an error instead of
    // giving some arbitrary date.
    EXPECT_THROW(rtl::DecodeDateTime(std::nan("")), rtl::Exception);
    EXPECT_THROW(rtl::FormatDateTime("dd/mm/yyyy", 1e300), rtl::Exception);
}

TEST(DateUtils, IncDayAddsWholeDays)
{
    EXPECT_EQ(rtl::IncDay(rtl::EncodeDate(2024, 2, 28), 2), rtl::EncodeDate(2024, 3, 1));
    EXPECT_EQ(rtl::IncDay(rtl::EncodeDate(2024, 3, 1)), rtl::EncodeDate(2024, 3, 2));
    // Only the day moves and the fraction stays: 18:00 is still 18:00. Thirty days from 31 January
    // 2024 is 1 March because February has 29 days that year.
    EXPECT_EQ(rtl::IncDay(rtl::EncodeDate(2024, 1, 31) + 0.75, 30), rtl::EncodeDate(2024, 3, 1) + 0.75);
}

TEST(Clock, FrozenForTests)
{
    const rtl::TDateTime at = rtl::EncodeDateTime({2024, 3, 5, 14, 7, 9, 45});
    {
        // The inner block ends the freeze before the second half of the test. While frozen, Now()
        // returns the value exactly and Date() returns it without its time.
        FrozenClock frozen(at);
        EXPECT_EQ(rtl::Now(), at);
        EXPECT_EQ(rtl::Date(), rtl::EncodeDate(2024, 3, 5));
    }
    // Given back, it is the local clock again.
    const std::time_t t = std::time(nullptr);
    // The expected time is taken from the C library, whose years count from 1900 and months from
    // 0, hence the additions below.
    std::tm local{};
    localtime_r(&t, &local);
    const rtl::TDateTime expected = rtl::EncodeDateTime(
        {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0});
    // Serials are in days, so 5.0 / 86400 is five seconds: enough for the dropped fraction of a
    // second and the delay between the two readings.
    EXPECT_NEAR(rtl::Now(), expected, 5.0 / 86400);
    EXPECT_EQ(rtl::Date(), std::floor(rtl::Now()));
}

// --- Text ------------------------------------------------------------------

struct FormatCase {
    const char* name;
    const char* format;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c)
{
    return os << c.name;
}

class FormatDateTimeTest : public ::testing::TestWithParam<FormatCase> {};

// Tuesday, 5 March 2024, 14:07:09.045.
const rtl::TDateTime kTuesday = rtl::EncodeDateTime({2024, 3, 5, 14, 7, 9, 45});

TEST_P(FormatDateTimeTest, WritesTheFormat)
{
    EXPECT_EQ(rtl::FormatDateTime(GetParam().format, kTuesday), GetParam().expected)
        << "format \"" << GetParam().format << "\"";
}

// A letter's meaning can depend on its neighbours. m after an hour means minutes, so hhmmss gives
// 140709, while in dd mm it is the month. A twelve-hour marker acts on the hour just before it and
// not on earlier ones, so hh 'e' h am/pm gives 14 e 2 pm. One or two y give two digits of the
// year, three or four give all. Quoted text and letters with no meaning are copied as they are.
const FormatCase kFormats[] = {
    // formats of the layouts and their records
    {"short_date", "dd/mm/yyyy", "05/03/2024"},
    {"long_time", "hh:nn:ss", "14:07:09"},
    {"log_line_time", "dd/mm/yy hh:nn:ss:zzz", "05/03/24 14:07:09:045"},
    {"record_date_two_digit_year", "ddmmyy", "050324"},
    {"record_date_four_digit_year", "ddmmyyyy", "05032024"},
    {"record_time_minutes_after_hours", "hhmmss", "140709"},
    {"month_and_year", "mm/yyyy", "03/2024"},
    {"time_with_milliseconds", "hhnnsszzz", "140709045"},
    // the letters one by one
    {"no_leading_zeros", "d/m/yy h:n:s", "5/3/24 14:7:9"},
    {"minutes_as_m_after_hour", "hh:mm", "14:07"},
    {"month_as_m_after_other_letters", "dd mm", "05 03"},
    {"milliseconds_unpadded", "z", "45"},
    {"year_single_letter_two_digits", "y", "24"},
    {"year_three_letters_four_digits", "yyy", "2024"},
    {"short_day_name", "ddd", "ter"},
    {"long_day_name", "dddd", "terça-feira"},
    {"short_month_name", "mmm", "mar"},
    {"long_month_name", "mmmm", "março"},
    {"five_d_short_date", "ddddd", "05/03/2024"},
    {"six_d_long_date", "dddddd", "terça-feira, 5 de março de 2024"},
    {"c_date_and_time", "c", "05/03/2024 14:07:09"},
    {"t_short_time", "t", "14:07"},
    {"tt_long_time", "tt", "14:07:09"},
    {"twelve_hour_lower_case_marker", "h:nn am/pm", "2:07 pm"},
    {"twelve_hour_upper_case_marker", "hh:nn AM/PM", "02:07 PM"},
    {"twelve_hour_single_letter_marker", "h a/p", "2 p"},
    {"twelve_hour_settings_marker", "h ampm", "2 PM"},
    {"marker_after_the_next_hour_does_not_count", "hh 'e' h am/pm", "14 e 2 pm"},
    {"lone_a_is_text", "a", "a"},
    {"single_quoted_text", "'dia' d 'de' mmmm", "dia 5 de março"},
    {"double_quoted_letters_are_text", "\"hh\" hh", "hh 14"},
    {"iso_with_dashes", "yyyy-mm-dd", "2024-03-05"},
    {"accented_literal", "'Emissão:' dd/mm", "Emissão: 05/03"},
    {"unknown_letters_are_text", "dd x", "05 x"},
    {"empty_format_is_c", "", "05/03/2024 14:07:09"},
};

INSTANTIATE_TEST_SUITE_P(Rows, FormatDateTimeTest, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatDateTime, SeparatorsComeFromTheSettings)
{
    rtl::FormatSettings s;
    // The slash and colon in a format stand for the separators of the settings passed in, so one
    // format gives different text under other settings; quoting is the way to get a fixed slash.
    s.DateSeparator = '-';
    s.TimeSeparator = '.';
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn", kTuesday, s), "05-03-2024 14.07");
    EXPECT_EQ(rtl::FormatDateTime("dd'/'mm", kTuesday, s), "05/03") << "a quoted slash is text";
}

TEST(FormatDateTime, MidnightAndNoon)
{
    const rtl::TDateTime midnight = rtl::EncodeDate(2024, 3, 5);
    EXPECT_EQ(rtl::FormatDateTime("c", midnight), "05/03/2024") << "c leaves out a midnight time";
    // On the twelve-hour clock hour 0 and hour 12 are both written 12 and only the marker tells
    // them apart, so the hour cannot simply be taken modulo 12.
    EXPECT_EQ(rtl::FormatDateTime("h am/pm", midnight + rtl::EncodeTime(0, 30, 0, 0)), "12 am");
    EXPECT_EQ(rtl::FormatDateTime("h am/pm", midnight + 0.5), "12 pm");
    EXPECT_EQ(rtl::FormatDateTime("c", midnight + rtl::EncodeTime(0, 0, 0, 500)), "05/03/2024")
        << "milliseconds alone do not bring the time";
}

TEST(FormatDateTime, ShortcutsFollowTheDefaultSettings)
{
    EXPECT_EQ(rtl::DateToStr(kTuesday), "05/03/2024");
    EXPECT_EQ(rtl::TimeToStr(kTuesday), "14:07:09");
    EXPECT_EQ(rtl::DateTimeToStr(kTuesday), "05/03/2024 14:07:09");
    EXPECT_EQ(rtl::DateTimeToStr(rtl::EncodeDate(2024, 3, 5)), "05/03/2024");
    // Serial 0 is a real date and not a sign for an empty value; being midnight, it shows no time.
    EXPECT_EQ(rtl::DateTimeToStr(0), "30/12/1899");
}

// Serves both the date and the date-time tables. Parts left out at the end of a row are zero, and
// for texts that must be refused the parts are not looked at.
struct ParseCase {
    const char* name;
    const char* text;
    bool valid;
    rtl::TDateTimeParts parts;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c)
{
    return os << c.name;
}

// Texts are read while the clock says 1 June 2024.
const rtl::TDateTime kJune2024 = rtl::EncodeDate(2024, 6, 1);

class StrToDateTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToDateTest, ReadsOrRefuses)
{
    // Without a fixed clock the rows with a missing or two-digit year would change their answer as
    // the years pass.
    FrozenClock frozen(kJune2024);
    const ParseCase& c = GetParam();
    if (c.valid) {
        // Decoding the result checks the time parts as well, so a date read from text must come
        // out at exactly midnight.
        EXPECT_EQ(rtl::DecodeDateTime(rtl::StrToDate(c.text)), c.parts);
    } else {
        // The error must quote the text as it was given, blanks included, so the message is built
        // from the row's own text and compared whole.
        try {
            rtl::StrToDate(c.text);
            ADD_FAILURE() << "no error for \"" << c.text << "\"";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + c.text + "' não é uma data válida");
        }
    }
}

// A two-digit year falls in the hundred years that begin 50 before the current one: with the clock
// in 2024 that is 1974 to 2073, so 74 is 1974 and 73 is 2073. Blanks and one closing separator are
// accepted, but anything else left over after the date, even a valid time, makes the text invalid.
const ParseCase kDateTexts[] = {
    {"short_date", "05/03/2024", true, {2024, 3, 5}},
    {"no_leading_zeros_and_blanks", " 5/3/2024 ", true, {2024, 3, 5}},
    {"blanks_around_separators", "5 / 3 / 2024", true, {2024, 3, 5}},
    {"without_year_is_this_year", "5/3", true, {2024, 3, 5}},
    {"two_digit_year_this_century", "5/3/24", true, {2024, 3, 5}},
    {"two_digit_year_inside_window", "5/3/80", true, {1980, 3, 5}},
    {"two_digit_year_before_window", "5/3/73", true, {2073, 3, 5}},
    {"window_edge", "5/3/74", true, {1974, 3, 5}},
    {"closing_separator", "05/03/2024/", true, {2024, 3, 5}},
    {"no_such_day", "31/02/2024", false, {}},
    {"month_thirteen", "01/13/2024", false, {}},
    {"iso_order", "2024-03-05", false, {}},
    {"empty", "", false, {}},
    {"one_number", "05", false, {}},
    {"trailing_text", "05/03/2024x", false, {}},
    {"with_time", "05/03/2024 10:00", false, {}},
    {"five_digit_year", "05/03/20245", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, StrToDateTest, ::testing::ValuesIn(kDateTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A class of its own over the same row type, because StrToDateTime accepts more than StrToDate and
// reports failure with a different message.
class StrToDateTimeTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StrToDateTimeTest, ReadsOrRefuses)
{
    FrozenClock frozen(kJune2024);
    const ParseCase& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(rtl::DecodeDateTime(rtl::StrToDateTime(c.text)), c.parts);
    } else {
        try {
            rtl::StrToDateTime(c.text);
            ADD_FAILURE() << "no error for \"" << c.text << "\"";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + c.text + "' não é uma data e hora válida");
        }
    }
}

// A time alone falls on day zero, 30 December 1899, and not on the frozen date. With a marker the
// hour must be one of the twelve-hour clock: 12:30 am is 0:30 and 2:07 PM is 14:07, but 13:00 PM
// is refused. Milliseconds follow the decimal comma, so 09,045 is 9 seconds and 45 milliseconds.
const ParseCase kDateTimeTexts[] = {
    {"date_and_long_time", "05/03/2024 14:07:09", true, {2024, 3, 5, 14, 7, 9, 0}},
    {"date_and_short_time", "05/03/2024 14:07", true, {2024, 3, 5, 14, 7, 0, 0}},
    {"milliseconds_after_decimal_comma", "05/03/2024 14:07:09,045", true, {2024, 3, 5, 14, 7, 9, 45}},
    {"date_only", "05/03/2024", true, {2024, 3, 5, 0, 0, 0, 0}},
    {"afternoon_marker", "05/03/2024 2:07 PM", true, {2024, 3, 5, 14, 7, 0, 0}},
    {"midnight_marker", "05/03/2024 12:30 am", true, {2024, 3, 5, 0, 30, 0, 0}},
    {"time_only", "14:07", true, {1899, 12, 30, 14, 7, 0, 0}},
    {"hour_out_of_range", "05/03/2024 25:00", false, {}},
    {"thirteen_pm", "05/03/2024 13:00 PM", false, {}},
    {"trailing_text_after_time", "05/03/2024 14:07 x", false, {}},
    {"no_date_no_time", "amanhã", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, StrToDateTimeTest, ::testing::ValuesIn(kDateTimeTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrToDate, OrderComesFromTheShortDateFormat)
{
    FrozenClock frozen(kJune2024);
    rtl::FormatSettings iso;
    // The order in which day, month and year appear in this format decides how the numbers are
    // read, so the same iso text that the default settings refuse is valid here. The separator is
    // a setting of its own and has to be changed along with it.
    iso.ShortDateFormat = "yyyy-mm-dd";
    iso.DateSeparator = '-';
    EXPECT_EQ(rtl::StrToDate("2024-03-05", iso), rtl::EncodeDate(2024, 3, 5));
    rtl::FormatSettings us;
    us.ShortDateFormat = "m/d/yyyy";
    EXPECT_EQ(rtl::StrToDate("3/5/2024", us), rtl::EncodeDate(2024, 3, 5));
    // With the year left out the remaining numbers keep the order of the format, month first here,
    // and the year comes from the frozen clock.
    EXPECT_EQ(rtl::StrToDate("3/5", us), rtl::EncodeDate(2024, 3, 5));
}

TEST(StrToDate, DateTimeTextRoundTrips)
{
    const rtl::TDateTime dt = rtl::EncodeDateTime({1999, 12, 31, 23, 59, 58, 0});
    // Exact equality holds because the milliseconds are zero: the text stops at the seconds, so
    // any fraction below that would be lost on the way.
    EXPECT_EQ(rtl::StrToDateTime(rtl::DateTimeToStr(dt)), dt);
    EXPECT_EQ(rtl::StrToDate(rtl::DateToStr(dt)), rtl::EncodeDate(1999, 12, 31));
}

} // namespace
