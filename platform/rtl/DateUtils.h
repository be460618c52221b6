#pragma once
// Date-times of the run time: days since 1899-12-30 as a double, the
// fraction being the time of day (for days before 1899-12-30 the fraction
// still counts forward from midnight: -1.25 is 1899-12-29 06:00).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/rtl/FormatSettings.h"

namespace rtl {

using TDateTime = double;

// A date-time broken down into its calendar parts.
struct TDateTimeParts {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int MilliSecond = 0;
    bool operator==(const TDateTimeParts&) const = default;
};

// EConvertError "Invalid argument to date encode" / "... time encode" when a
// part is out of its range (years 1 to 9999).
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int milliSecond);
TDateTime EncodeDateTime(const TDateTimeParts& parts);

void DecodeDate(TDateTime dt, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);
void DecodeTime(TDateTime dt, std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                std::uint16_t& milliSecond);
// Rounded to the millisecond, as the run time decodes.
TDateTimeParts DecodeDateTime(TDateTime dt);

// 1 Sunday to 7 Saturday.
int DayOfWeek(TDateTime dt);

TDateTime IncDay(TDateTime dt, int days = 1);

// The local clock; Date is today at midnight.
TDateTime Now();
TDateTime Date();
// Tests freeze the clock with a value and give it back with nullopt.
void SetClockForTesting(std::optional<TDateTime> frozen);

// Format letters (a run of the same letter makes one token):
//   d dd ddd dddd ddddd dddddd  day, with zero, short/long day name, short/long date
//   m mm mmm mmmm  month, with zero, short/long name; m or mm right after an
//                  hour is the minute
//   yy yyyy  year in two / four digits
//   h hh n nn s ss z zzz  hour, minute, second, millisecond
//   t tt  short / long time;  c  short date, then the long time unless midnight
//   am/pm a/p ampm  twelve-hour clock and its marker
//   /  date separator;  :  time separator;  '...' "..."  literal text
// An empty format is "c".
std::string FormatDateTime(const std::string& format, TDateTime dt);
std::string FormatDateTime(const std::string& format, TDateTime dt, const FormatSettings& settings);

std::string DateToStr(TDateTime dt);
std::string TimeToStr(TDateTime dt);
std::string DateTimeToStr(TDateTime dt);

// Dates in the order of the short date format ("d/m/y"), two or three
// numbers; without a year, the current year; a two-digit year falls in the
// century window. StrToDateTime takes an optional time "h:n[:s[,z]]" [AM|PM]
// after the date, or a time alone. Failure: EConvertError
// "'s' is not a valid date" / "'s' is not a valid date and time".
TDateTime StrToDate(const std::string& s);
TDateTime StrToDate(const std::string& s, const FormatSettings& settings);
TDateTime StrToDateTime(const std::string& s);
TDateTime StrToDateTime(const std::string& s, const FormatSettings& settings);
bool TryStrToDate(const std::string& s, TDateTime& value);
bool TryStrToDate(const std::string& s, TDateTime& value, const FormatSettings& settings);
bool TryStrToDateTime(const std::string& s, TDateTime& value);
bool TryStrToDateTime(const std::string& s, TDateTime& value, const FormatSettings& settings);

} // namespace rtl
