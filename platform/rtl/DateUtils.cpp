/*
 * Converts between TDateTime, calendar parts and text. A TDateTime counts days from 1899-12-30,
 * with the time of day as its fraction. Decoding goes through ToStamp, which rounds to the
 * millisecond, and then CivilFromDays; encoding goes through the TryEncode functions and Join.
 * DateTimeWriter walks a format string to produce text, and Scanner reads text with the separators
 * and the order of parts given by the settings. The clock behind Now can be frozen, which also
 * fixes Date and the current year used when reading dates.
 */
#include "platform/rtl/DateUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;
// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t UnixDateDelta = -25569;

// While this holds a value, Now returns it in place of the system clock.
std::optional<TDateTime> frozenClock;

bool IsLeapYear(int y)
{
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// The month must already be in 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day at the very end of a year. January and
    // February therefore belong to the year before: 1970-01-01 is worked out in year 1969.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. The adjustment rounds
    // down for negative years too, so that yoe stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year. March counts as month 0 and January as 10, and (153 * month +
    // 2) / 5 gives the days before that month: 0 for March, 31 for April, 306 for January.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves the origin from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4 gives
    // 584388 and doe is 135080, which together make 719468 and so day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Undoes DaysFromCivil step by step. Day -25569 becomes 693899, which is era 4 and doe 109511;
// that gives yoe 299, doy 304 and mp 9, hence 1899-12-30.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365: one for each four years, less the centuries,
    // plus the last day of the era. Without this the final days of a cycle would fall into the
    // next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were taken from.
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Leaves out untouched when the date does not exist. The month is tested before the day, because
// DaysInMonth needs a valid one.
bool TryEncodeDate(int y, int m, int d, TDateTime& out)
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m))
        return false;
    // Subtracting the negative delta moves the origin to 1899-12-30: 1970-01-01 comes out as
    // 25569.
    out = static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
                              UnixDateDelta);
    return true;
}

// The result is a fraction of a day below 1: 12:00 is 43200000 ms, so 0.5. Hour 24 and second 60
// are refused.
bool TryEncodeTime(int h, int n, int s, int ms, TDateTime& out)
{
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return false;
    out = static_cast<double>(h * 3600000 + n * 60000 + s * 1000 + ms) / MSecsPerDay;
    return true;
}

// A date-time as its day and the milliseconds into it. The whole value is
// rounded to the millisecond first, so 23:59:59.9996 is the next midnight;
// before 1899-12-30 the day counts back while the time still counts forward.
struct Stamp {
    std::int64_t Day;
    std::int64_t MSec;
};

Stamp ToStamp(TDateTime dt)
{
    // Far beyond any calendar date (or not a number): the run time's
    // floating-point fault rather than an undefined conversion.
    const double ms = std::nearbyint(dt * MSecsPerDay);
    // Written as a negated "less than" because a comparison with NaN is false, so NaN is refused
    // too. The limit lies below the largest 64-bit integer, and it keeps the year found by
    // CivilFromDays within an int.
    if (!(std::fabs(ms) < 9.0e18))
        throw Exception("Invalid floating point operation");
    const auto total = static_cast<std::int64_t>(ms);
    if (total >= 0)
        return {total / MSecsPerDay, total % MSecsPerDay};
    // Both parts are taken from the positive amount, so that the time is not negative: -1.25 is
    // day -1 with 21600000 ms, or 1899-12-29 06:00.
    return {-(-total / MSecsPerDay), -total % MSecsPerDay};
}

// The inverse of ToStamp's split: before 1899-12-30 the time is taken away from the day, so day -1
// at 06:00 is -1.25 and not -0.75.
TDateTime Join(TDateTime date, TDateTime time)
{
    return date >= 0 ? date + time : date - time;
}

} // namespace

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError("Argumento inválido para codificar data");
    return r;
}

TDateTime EncodeTime(int hour, int minute, int second, int milliSecond)
{
    TDateTime r;
    if (!TryEncodeTime(hour, minute, second, milliSecond, r))
        throw EConvertError("Argumento inválido para codificar hora");
    return r;
}

// Raises EConvertError when either the date or the time is out of range.
TDateTime EncodeDateTime(const TDateTimeParts& p)
{
    return Join(EncodeDate(p.Year, p.Month, p.Day), EncodeTime(p.Hour, p.Minute, p.Second, p.MilliSecond));
}

// Every decoder goes through here, so date and time come from the same rounded value: a time that
// rounds up to midnight also moves the date on.
TDateTimeParts DecodeDateTime(TDateTime dt)
{
    const Stamp st = ToStamp(dt);
    TDateTimeParts p;
    CivilFromDays(st.Day + UnixDateDelta, p.Year, p.Month, p.Day);
    // Each unit is cut from the milliseconds of the day: 0.75 is 64800000 ms, which gives hour 18
    // and zeros after it.
    p.Hour = static_cast<int>(st.MSec / 3600000);
    p.Minute = static_cast<int>(st.MSec / 60000 % 60);
    p.Second = static_cast<int>(st.MSec / 1000 % 60);
    p.MilliSecond = static_cast<int>(st.MSec % 1000);
    return p;
}

void DecodeDate(TDateTime dt, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day)
{
    const TDateTimeParts p = DecodeDateTime(dt);
    year = static_cast<std::uint16_t>(p.Year);
    month = static_cast<std::uint16_t>(p.Month);
    day = static_cast<std::uint16_t>(p.Day);
}

void DecodeTime(TDateTime dt, std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                std::uint16_t& milliSecond)
{
    const TDateTimeParts p = DecodeDateTime(dt);
    hour = static_cast<std::uint16_t>(p.Hour);
    minute = static_cast<std::uint16_t>(p.Minute);
    second = static_cast<std::uint16_t>(p.Second);
    milliSecond = static_cast<std::uint16_t>(p.MilliSecond);
}

// Returns 1 for Sunday up to 7 for Saturday.
int DayOfWeek(TDateTime dt)
{
    // 1899-12-30 was a Saturday.
    const std::int64_t w = (ToStamp(dt).Day + 6) % 7;
    // The remainder is negative for days before the origin and is brought back into 0 to 6: day -7
    // gives -1, then 6, and so 7, a Saturday like day 0.
    return static_cast<int>(w < 0 ? w + 7 : w) + 1;
}

TDateTime IncDay(TDateTime dt, int days)
{
    return dt + days;
}

TDateTime Now()
{
    if (frozenClock)
        return *frozenClock;
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    // Seconds and milliseconds come from the same clock reading, so they cannot straddle a second.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&secs, &local);
    // A leap second, which tm_sec may give as 60, is held at 59, since TryEncodeTime would refuse
    // it and Now would raise.
    return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ms < 0 ? 0 : ms)});
}

// Takes the day from Now, so a frozen clock fixes today's date as well.
TDateTime Date()
{
    return static_cast<double>(ToStamp(Now()).Day);
}

// An empty optional gives the system clock back.
void SetClockForTesting(std::optional<TDateTime> frozen)
{
    frozenClock = frozen;
}

// --- Date-times to text ------------------------------------------------------

namespace {

// Pads with zeros but does not cut: 7 in two digits is "07", while 12 in one digit stays "12".
std::string Number(int value, int digits)
{
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

// The word must be given in lower case, because just the letters of s are folded. Text that ends
// before the word does is no match.
bool StartsWithNoCase(const std::string& s, std::size_t at, const char* word)
{
    for (std::size_t k = 0; word[k]; ++k) {
        if (at + k >= s.size())
            return false;
        char c = s[at + k];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
        if (c != word[k])
            return false;
    }
    return true;
}

// Writes one date-time by a format. The value is decoded once, on construction; nested formats
// append to the same text. The settings are held by reference and must outlive the writer.
class DateTimeWriter {
public:
    DateTimeWriter(TDateTime dt, const FormatSettings& fs) : dt_(dt), fs_(fs), p_(DecodeDateTime(dt)) {}

    // Formats nest (a day run of five is the short date format) only two deep.
    void Append(const std::string& f, int level = 0)
    {
        // Stops a date or time format in the settings that refers to itself, such as a short date
        // format holding "ddddd", from recursing without end.
        if (level >= 2)
            return;
        char lastToken = ' ';
        std::size_t i = 0;
        while (i < f.size()) {
            const char starter = f[i];
            const std::size_t at = i++;
            char token = starter >= 'a' && starter <= 'z' ? static_cast<char>(starter - 32) : starter;
            if (token >= 'A' && token <= 'Z') {
                // An M whose previous letter token was an hour means minutes. Separators and
                // quoted text do not change lastToken, so in "dd/mm hh:mm" the first mm is the
                // month and the second the minutes.
                if (token == 'M' && lastToken == 'H')
                    token = 'N';
                lastToken = token;
            }
            // Counts the repeats of the letter and moves past them. Case matters here: "Dd" is two
            // runs of one, not a run of two.
            auto run = [&]() {
                int count = 1;
                while (i < f.size() && f[i] == starter) {
                    ++count;
                    ++i;
                }
                return count;
            };
            switch (token) {
            case 'Y': {
                const int count = run();
                // One or two letters give the year's last two digits, and longer runs at least
                // four: 2024 is "24" or "2024".
                out_ += count <= 2 ? Number(p_.Year % 100, 2) : Number(p_.Year, 4);
                break;
            }
            case 'M': {
                const int count = run();
                if (count <= 2)
                    out_ += Number(p_.Month, count);
                else if (count == 3)
                    out_ += fs_.ShortMonthNames[static_cast<std::size_t>(p_.Month - 1)];
                else
                    out_ += fs_.LongMonthNames[static_cast<std::size_t>(p_.Month - 1)];
                break;
            }
            case 'D': {
                const int count = run();
                const auto weekday = static_cast<std::size_t>(DayOfWeek(dt_) - 1);
                switch (count) {
                case 1: case 2: out_ += Number(p_.Day, count); break;
                case 3: out_ += fs_.ShortDayNames[weekday]; break;
                case 4: out_ += fs_.LongDayNames[weekday]; break;
                case 5: Append(fs_.ShortDateFormat, level + 1); break;
                default: Append(fs_.LongDateFormat, level + 1); break;
                }
                break;
            }
            case 'H': {
                const int count = run();
                int h = p_.Hour;
                // The hour's own run has been consumed, so the search starts just after it.
                if (TwelveHourAhead(f, i)) {
                    // Hours 0 and 12 both show as 12, and 13 shows as 1.
                    h %= 12;
                    if (h == 0)
                        h = 12;
                }
                out_ += Number(h, std::min(count, 2));
                break;
            }
            case 'N': out_ += Number(p_.Minute, std::min(run(), 2)); break;
            case 'S': out_ += Number(p_.Second, std::min(run(), 2)); break;
            case 'Z': out_ += Number(p_.MilliSecond, std::min(run(), 3)); break;
            case 'T':
                Append(run() == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat, level + 1);
                break;
            case 'C':
                run();
                Append(fs_.ShortDateFormat, level + 1);
                // A date at midnight prints without its time. Milliseconds do not count here, so
                // 00:00:00.500 also prints as the bare date.
                if (p_.Hour != 0 || p_.Minute != 0 || p_.Second != 0) {
                    out_ += ' ';
                    Append(fs_.LongTimeFormat, level + 1);
                }
                break;
            case 'A':
                // Starts again from the letter itself, as Marker needs to see the whole marker,
                // and goes on after whatever it used.
                i = Marker(f, at);
                break;
            case '/':
                out_ += fs_.DateSeparator;
                break;
            case ':':
                out_ += fs_.TimeSeparator;
                break;
            case '\'':
            case '"':
                // Quoted text is copied as it stands up to the same kind of quote, so the other
                // kind can be printed inside it. A missing closing quote takes the rest of the
                // format.
                while (i < f.size() && f[i] != starter)
                    out_ += f[i++];
                if (i < f.size())
                    ++i;
                break;
            default:
                out_ += starter;
                break;
            }
        }
    }

    const std::string& Text() const { return out_; }

private:
    // An hour is on the twelve-hour clock when a marker follows it before
    // the next hour.
    static bool TwelveHourAhead(const std::string& f, std::size_t i)
    {
        bool quoted = false;
        for (; i < f.size(); ++i) {
            const char c = f[i];
            if (c == '\'' || c == '"') {
                quoted = !quoted;
            } else if (!quoted && (c == 'a' || c == 'A')) {
                // The first unquoted "a" decides: if it does not begin a marker, the hour stays on
                // the 24-hour clock.
                return StartsWithNoCase(f, i, "am/pm") || StartsWithNoCase(f, i, "a/p") ||
                       StartsWithNoCase(f, i, "ampm");
            } else if (!quoted && (c == 'h' || c == 'H')) {
                return false;
            }
        }
        return false;
    }

    // am/pm and a/p print the format's own letters, so their case is kept.
    std::size_t Marker(const std::string& f, std::size_t at)
    {
        const bool pm = p_.Hour >= 12;
        if (StartsWithNoCase(f, at, "am/pm")) {
            // The two letters are copied out of the format: at 15:00 "AM/PM" gives "PM" and
            // "am/pm" gives "pm".
            out_.append(f, pm ? at + 3 : at, 2);
            return at + 5;
        }
        if (StartsWithNoCase(f, at, "a/p")) {
            out_ += f[pm ? at + 2 : at];
            return at + 3;
        }
        if (StartsWithNoCase(f, at, "ampm")) {
            out_ += pm ? fs_.TimePMString : fs_.TimeAMString;
            return at + 4;
        }
        // A lone letter that begins no marker is printed as it is.
        out_ += f[at];
        return at + 1;
    }

    TDateTime dt_;
    const FormatSettings& fs_;
    TDateTimeParts p_;
    std::string out_;
};

} // namespace

std::string FormatDateTime(const std::string& format, TDateTime dt, const FormatSettings& settings)
{
    DateTimeWriter w(dt, settings);
    // An empty format means "c": the short date, then the long time unless it is midnight.
    w.Append(format.empty() ? std::string("c") : format);
    return w.Text();
}

std::string FormatDateTime(const std::string& format, TDateTime dt)
{
    return FormatDateTime(format, dt, DefaultFormatSettings());
}

std::string DateToStr(TDateTime dt)
{
    return FormatDateTime(DefaultFormatSettings().ShortDateFormat, dt);
}

std::string TimeToStr(TDateTime dt)
{
    return FormatDateTime(DefaultFormatSettings().LongTimeFormat, dt);
}

std::string DateTimeToStr(TDateTime dt)
{
    return FormatDateTime("", dt);
}

// --- Text to date-times ------------------------------------------------------

namespace {

// Reads a date or a time from left to right, with pos_ as the place reached. The small readers
// skip blanks first and consume their item when it matches. A failed Date or Time may already have
// moved pos_, so another attempt needs a new Scanner. Text and settings are held by reference.
class Scanner {
public:
    Scanner(const std::string& s, const FormatSettings& fs) : s_(s), fs_(fs) {}

    bool AtEnd() const { return pos_ >= s_.size(); }

    bool Date(TDateTime& out)
    {
        int n1, n2, n3, l1, l2, l3;
        if (!Number(n1, l1) || !Char(fs_.DateSeparator) || !Number(n2, l2))
            return false;
        // The settings' short date format decides how the numbers are assigned: 03/04 is 3 April
        // when the day comes first and 4 March when the month does.
        const char order = DateOrder();
        int y, m, d;
        if (Char(fs_.DateSeparator)) {
            if (!Number(n3, l3))
                return false;
            int yearLength;
            if (order == 'Y') {
                y = n1; yearLength = l1; m = n2; d = n3;
            } else if (order == 'D') {
                y = n3; yearLength = l3; m = n2; d = n1;
            } else {
                y = n3; yearLength = l3; m = n1; d = n2;
            }
            // The number of digits counts, not the value: "30" is given a century, while "0030"
            // stays year 30.
            if (yearLength <= 2) {
                // A two-digit year falls in the hundred years that start at base. With the current
                // year 2024 and a window of 50, base is 1974: 80 becomes 1980, and 30 becomes 1930
                // and then 2030. With a window of 0 it stays in the current century.
                const int base = CurrentYear() - fs_.TwoDigitYearCenturyWindow;
                y += base / 100 * 100;
                if (fs_.TwoDigitYearCenturyWindow > 0 && y < base)
                    y += 100;
            }
        } else {
            y = CurrentYear();
            if (order == 'M') {
                m = n1; d = n2;
            } else {
                d = n1; m = n2;
            }
        }
        // A closing separator and blanks may follow the date.
        Char(fs_.DateSeparator);
        // Blanks after the date are passed so that AtEnd holds for text with trailing spaces.
        Blanks();
        return TryEncodeDate(y, m, d, out);
    }

    // Accepts an hour alone or with minutes, seconds and milliseconds, and an am/pm marker on
    // either side: "3:15 PM" and "PM 3:15" are both 15:15.
    bool Time(TDateTime& out)
    {
        int baseHour = Meridiem();
        if (baseHour >= 0)
            Blanks();
        int h, n = 0, sec = 0, ms = 0, len;
        if (!Number(h, len))
            return false;
        if (Char(fs_.TimeSeparator)) {
            if (!Number(n, len))
                return false;
            if (Char(fs_.TimeSeparator)) {
                if (!Number(sec, len))
                    return false;
                if (Char(fs_.DecimalSeparator) && !Number(ms, len))
                    return false;
            }
        }
        // A marker after the time is looked for when none came before it. With "AM 3 PM" the
        // second one is left unread, and the caller's AtEnd test refuses the text.
        if (baseHour < 0)
            baseHour = Meridiem();
        if (baseHour >= 0) {
            // With a marker the hour must be 1 to 12. Twelve counts as 0 before the half-day is
            // added, so 12 AM is 0 and 12 PM is 12.
            if (h == 0 || h > 12)
                return false;
            if (h == 12)
                h = 0;
            h += baseHour;
        }
        Blanks();
        return TryEncodeTime(h, n, sec, ms, out);
    }

private:
    void Blanks()
    {
        while (pos_ < s_.size() && s_[pos_] == ' ')
            ++pos_;
    }

    // At most four digits are taken: a year is the longest number.
    bool Number(int& value, int& length)
    {
        Blanks();
        std::size_t i = pos_;
        int n = 0;
        // Reading stops once the value reaches 1000, which also keeps it from overflowing: "20245"
        // gives 2024 and leaves the 5 to the next reader.
        while (i < s_.size() && s_[i] >= '0' && s_[i] <= '9' && n < 1000) {
            n = n * 10 + (s_[i] - '0');
            ++i;
        }
        if (i == pos_)
            return false;
        length = static_cast<int>(i - pos_);
        value = n;
        pos_ = i;
        return true;
    }

    // Consumes the character when it comes next. Callers use the result either as a requirement or
    // as the test for an optional part.
    bool Char(char c)
    {
        Blanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool Word(const std::string& w)
    {
        Blanks();
        // An empty marker in the settings must not match, or any time would be taken as having
        // one.
        if (w.empty() || pos_ + w.size() > s_.size())
            return false;
        for (std::size_t k = 0; k < w.size(); ++k) {
            char a = s_[pos_ + k], b = w[k];
            if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
            if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
            if (a != b)
                return false;
        }
        pos_ += w.size();
        return true;
    }

    // Returns the hours to add, 0 or 12, or -1 when there is no marker. The settings' own words
    // are tried before the plain AM and PM.
    int Meridiem()
    {
        if (Word(fs_.TimeAMString) || Word("AM"))
            return 0;
        if (Word(fs_.TimePMString) || Word("PM"))
            return 12;
        return -1;
    }

    // 'D', 'M' or 'Y': which part the short date format puts first.
    char DateOrder() const
    {
        for (char c : fs_.ShortDateFormat) {
            const char u = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
            if (u == 'D' || u == 'M' || u == 'Y')
                return u;
        }
        return 'M';
    }

    // Goes through Now, so a frozen clock also fixes the year filled in for short dates.
    static int CurrentYear() { return DecodeDateTime(rtl::Now()).Year; }

    const std::string& s_;
    const FormatSettings& fs_;
    std::size_t pos_ = 0;
};

} // namespace

// The whole text must be a date; anything left over refuses it. The value is written on success
// alone.
bool TryStrToDate(const std::string& s, TDateTime& value, const FormatSettings& settings)
{
    Scanner sc(s, settings);
    TDateTime d;
    if (!sc.Date(d) || !sc.AtEnd())
        return false;
    value = d;
    return true;
}

bool TryStrToDate(const std::string& s, TDateTime& value)
{
    return TryStrToDate(s, value, DefaultFormatSettings());
}

bool TryStrToDateTime(const std::string& s, TDateTime& value, const FormatSettings& settings)
{
    {
        // First a date with an optional time after it. This scanner is dropped on failure, as it
        // may have consumed part of the text.
        Scanner sc(s, settings);
        TDateTime d, t = 0;
        if (sc.Date(d) && (sc.AtEnd() || (sc.Time(t) && sc.AtEnd()))) {
            // Join and not a plain sum, because the date may lie before 1899-12-30.
            value = Join(d, t);
            return true;
        }
    }
    // Then a time on its own, read again from the start. The result is a bare fraction of a day,
    // which stands for that time on 1899-12-30.
    Scanner sc(s, settings);
    TDateTime t;
    if (sc.Time(t) && sc.AtEnd()) {
        value = t;
        return true;
    }
    return false;
}

bool TryStrToDateTime(const std::string& s, TDateTime& value)
{
    return TryStrToDateTime(s, value, DefaultFormatSettings());
}

// Like TryStrToDate, but text that is no date raises EConvertError with the text quoted in the
// message.
TDateTime StrToDate(const std::string& s, const FormatSettings& settings)
{
    TDateTime v;
    if (!TryStrToDate(s, v, settings))
        throw EConvertError("'" + s + "' não é uma data válida");
    return v;
}

TDateTime StrToDate(const std::string& s)
{
    return StrToDate(s, DefaultFormatSettings());
}

TDateTime StrToDateTime(const std::string& s, const FormatSettings& settings)
{
    TDateTime v;
    if (!TryStrToDateTime(s, v, settings))
        throw EConvertError("'" + s + "' não é uma data e hora válida");
    return v;
}

TDateTime StrToDateTime(const std::string& s)
{
    return StrToDateTime(s, DefaultFormatSettings());
}

} // namespace rtl
