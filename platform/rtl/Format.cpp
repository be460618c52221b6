#include "platform/rtl/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace rtl {

namespace {

// A value as decimal digits: 0.Digits × 10^Exponent, without trailing zeros;
// no digits for zero.
struct FloatRec {
    int Exponent = 0;
    bool Negative = false;
    std::string Digits;
};

constexpr int AnyDecimals = 9999;
constexpr int AnyPrecision = 9999;

// The general format's significant digits.
constexpr int SignificantDigits = 15;

// Keeps the first keep digits, rounding half away from zero.
void RoundAt(std::string& digits, int& exponent, int keep)
{
    if (keep < 0 || static_cast<std::size_t>(keep) >= digits.size())
        return;
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
    } else {
        ++digits[static_cast<std::size_t>(i)];
    }
}

// Rounds the digits to precision significant digits and to decimals digits
// after the point, and drops trailing zeros.
FloatRec Finish(std::string digits, int exponent, bool negative, int precision, int decimals)
{
    FloatRec r;
    if (precision < AnyPrecision)
        RoundAt(digits, exponent, std::max(precision, 1));
    if (decimals < AnyDecimals) {
        const int keep = exponent + decimals;
        if (keep < 0)
            digits.clear();
        else
            RoundAt(digits, exponent, keep);
    }
    const std::size_t ultimo = digits.find_last_not_of('0');
    if (ultimo == std::string::npos)
        return r;
    digits.resize(ultimo + 1);
    r.Digits = std::move(digits);
    r.Exponent = exponent;
    r.Negative = negative;
    return r;
}

// Significant digits of the exact decimal expansion of a finite, non-zero
// double (at most one or two more): the integer digits plus one digit after
// the point for each binary place below it.
int ExactDigits(double magnitude)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int lowestBit = binaryExponent - 64 + std::countr_zero(mantissa);
    const int integerDigits = static_cast<int>(std::floor(binaryExponent * 0.30103)) + 1;
    return std::max(1, integerDigits + std::max(0, -lowestBit) + 1);
}

// 10^k as std::pow gives it, looked up: the comparisons below run for
// every number a layout prints.
double PowerOfTen(int k)
{
    constexpr int kMenor = -350, kMaior = 350;
    static const std::array<double, kMaior - kMenor + 1> potencias = [] {
        std::array<double, kMaior - kMenor + 1> p{};
        for (int i = kMenor; i <= kMaior; ++i)
            p[std::size_t(i - kMenor)] = std::pow(10.0, i);
        return p;
    }();
    return k >= kMenor && k <= kMaior ? potencias[std::size_t(k - kMenor)] : std::pow(10.0, k);
}

// Whether the exact value x, within half an ulp of shortest = 0.digits ×
// 10^exponent, rounds as shortest does on the grid that keeps keep digits of
// shortest (step 10^(exponent - keep)): no midpoint of the grid may lie
// within an ulp of shortest (twice what is needed, for the powers of ten).
bool RoundsAsShortest(std::string_view digits, int exponent, double ulp, int keep)
{
    const auto n = static_cast<int>(digits.size());
    if (keep < 0)
        return true;   // all digits go whatever they are
    if (keep >= n)
        return ulp < PowerOfTen(exponent - keep);
    std::uint64_t tail = 0;
    for (int i = keep; i < n; ++i)
        tail = tail * 10 + std::uint64_t(digits[static_cast<std::size_t>(i)] - '0');
    std::uint64_t mid = 5;
    for (int i = keep + 1; i < n; ++i)
        mid *= 10;
    const std::uint64_t off = tail > mid ? tail - mid : mid - tail;
    return static_cast<double>(off) * PowerOfTen(exponent - n) > ulp;
}

// The shortest digits that read back as value, and their exponent, when
// rounding them gives what rounding every digit of the binary value would;
// false otherwise. Saves the long exact expansion for the usual values.
bool ShortestIfSame(double magnitude, int precision, int decimals, std::string& digits, int& exponent)
{
    if (precision >= AnyPrecision && decimals >= AnyDecimals)
        return false;
    std::array<char, 40> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific);
    if (res.ec != std::errc())
        return false;
    const std::string_view text(buf.data(), std::size_t(res.ptr - buf.data()));
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos)
        return false;
    // "d.ddd" or "d": the digits without the point.
    digits.assign(text.data(), e);
    if (e > 1)
        digits.erase(1, 1);
    exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    ++exponent;
    const double ulp = std::nextafter(magnitude, HUGE_VAL) - magnitude;
    if (!std::isfinite(ulp))
        return false;
    // A value just under a power of ten has one digit more before rounding
    // than its shortest form "1": its significant digits sit one place lower.
    return precision < AnyPrecision
        ? RoundsAsShortest(digits, exponent - (digits == "1" ? 1 : 0), ulp, std::max(precision, 1))
        : RoundsAsShortest(digits, exponent, ulp, exponent + decimals);
}

// precision: significant digits; decimals: digits kept after the point.
// Both round the exact binary value, so 1.005 (held as 1.00499999999999989...)
// gives 1,00 with two decimals.
FloatRec FloatToDecimal(double value, int precision, int decimals)
{
    if (value == 0)
        return {};
    std::string shortest;
    if (int exponent = 0; ShortestIfSame(std::fabs(value), precision, decimals, shortest, exponent))
        return Finish(std::move(shortest), exponent, value < 0, precision, decimals);
    // Every digit of the binary value: a tie is then a real tie. No double
    // has more than 770 of them.
    const double magnitude = std::fabs(value);
    std::array<char, 800> buf{};
    std::snprintf(buf.data(), buf.size(), "%.*e", std::min(ExactDigits(magnitude), 770), magnitude);
    const char* e = std::strchr(buf.data(), 'e');
    std::string digits;
    for (const char* p = buf.data(); p < e; ++p)
        if (*p != '.')
            digits += *p;
    return Finish(std::move(digits), std::atoi(e + 1) + 1, value < 0, precision, decimals);
}

// A currency value is exact: all its digits count, none is rounded away
// before the picture's own decimals.
constexpr int CurrencyDigits = 19;

FloatRec CurrToDecimal(Currency value, int precision, int decimals)
{
    const std::int64_t raw = value.Raw();
    if (raw == 0)
        return {};
    std::string digits = std::to_string(raw);
    if (digits[0] == '-')
        digits.erase(0, 1);
    const int exponent = static_cast<int>(digits.size()) - 4;
    return Finish(std::move(digits), exponent, raw < 0, std::clamp(precision, 1, CurrencyDigits), decimals);
}

const char* NonFinite(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return nullptr;
}

std::string General(const FloatRec& rec, const FormatSettings& fs)
{
    if (rec.Digits.empty())
        return "0";
    std::string out = rec.Negative ? "-" : "";
    const std::string& d = rec.Digits;
    const int e = rec.Exponent;
    const auto size = static_cast<int>(d.size());
    if (e > SignificantDigits || e < -4) {
        out += d[0];
        if (size > 1) {
            out += fs.DecimalSeparator;
            out.append(d, 1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    } else if (e <= 0) {
        out += '0';
        out += fs.DecimalSeparator;
        out.append(static_cast<std::size_t>(-e), '0');
        out += d;
    } else {
        out.append(d, 0, static_cast<std::size_t>(std::min(e, size)));
        if (size < e)
            out.append(static_cast<std::size_t>(e - size), '0');
        if (size > e) {
            out += fs.DecimalSeparator;
            out.append(d, static_cast<std::size_t>(e));
        }
    }
    return out;
}

std::string General(double value, const FormatSettings& fs)
{
    if (const char* s = NonFinite(value))
        return s;
    return General(FloatToDecimal(value, SignificantDigits, AnyDecimals), fs);
}

// Index just past the literal that opens at i (or the end of the text).
std::size_t SkipQuoted(std::string_view s, std::size_t i)
{
    const char quote = s[i];
    std::size_t j = i + 1;
    while (j < s.size() && s[j] != quote)
        ++j;
    return j < s.size() ? j + 1 : j;
}

// Up to three sections; ';' inside a literal does not split.
struct SectionList {
    std::array<std::string_view, 3> items;
    std::size_t count = 0;
    std::size_t size() const { return count; }
    const std::string_view& operator[](std::size_t k) const { return items[k]; }
    void push_back(std::string_view v) { items[count++] = v; }
};

SectionList Sections(std::string_view mask)
{
    SectionList out;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < mask.size() && out.size() < 2) {
        if (mask[i] == '"' || mask[i] == '\'') {
            i = SkipQuoted(mask, i);
        } else if (mask[i] == ';') {
            out.push_back(mask.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    // The last section ends at the next ';' (anything after it is unused).
    i = start;
    while (i < mask.size() && mask[i] != ';')
        i = (mask[i] == '"' || mask[i] == '\'') ? SkipQuoted(mask, i) : i + 1;
    out.push_back(mask.substr(start, i - start));
    return out;
}

bool IsExponentAt(std::string_view s, std::size_t i)
{
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// What a section asks for.
struct Picture {
    int DigitCount = 0;   // placeholders
    int DecimalIndex = 0; // placeholders before the decimal point
    int FirstDigit = 0;   // integer places always shown (from the leftmost 0)
    int LastDigit = 0;    // minus the decimal places always shown (to the rightmost 0)
    bool ThousandSep = false;
    bool Scientific = false;
};

Picture Scan(std::string_view section)
{
    Picture p;
    int decimalIndex = -1;
    int firstZero = -1;
    int lastZeroEnd = 0;
    for (std::size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            i = SkipQuoted(section, i);
            continue;
        }
        if (IsExponentAt(section, i)) {
            p.Scientific = true;
            i += 2;
            while (i < section.size() && section[i] == '0')
                ++i;
            continue;
        }
        switch (c) {
        case ',': p.ThousandSep = true; break;
        case '.': if (decimalIndex < 0) decimalIndex = p.DigitCount; break;
        case '#': ++p.DigitCount; break;
        case '0':
            if (firstZero < 0)
                firstZero = p.DigitCount;
            ++p.DigitCount;
            lastZeroEnd = p.DigitCount;
            break;
        default: break;
        }
        ++i;
    }
    p.DecimalIndex = decimalIndex < 0 ? p.DigitCount : decimalIndex;
    p.FirstDigit = firstZero < 0 ? 0 : std::max(0, p.DecimalIndex - firstZero);
    p.LastDigit = std::min(0, p.DecimalIndex - lastZeroEnd);
    return p;
}

FloatRec Convert(double value, const Picture& p)
{
    return p.Scientific ? FloatToDecimal(value, p.DigitCount, AnyDecimals)
                        : FloatToDecimal(value, AnyPrecision, p.DigitCount - p.DecimalIndex);
}

FloatRec Convert(Currency value, const Picture& p)
{
    return p.Scientific ? CurrToDecimal(value, p.DigitCount, AnyDecimals)
                        : CurrToDecimal(value, CurrencyDigits, p.DigitCount - p.DecimalIndex);
}

// Writes the value through one section, placeholder by placeholder.
class Writer {
public:
    Writer(const Picture& p, const FloatRec& rec, const FormatSettings& fs)
        : p_(p), rec_(rec), fs_(fs)
    {
        if (p.Scientific) {
            place_ = p.DecimalIndex;
            delta_ = 0;
        } else {
            delta_ = rec.Exponent - p.DecimalIndex;
            place_ = delta_ > 0 ? rec.Exponent : p.DecimalIndex;
        }
    }

    std::string Write(std::string_view section, bool minus)
    {
        if (minus)
            Add('-');
        for (std::size_t i = 0; i < section.size();) {
            const char c = section[i];
            if (c == '"' || c == '\'') {
                const std::size_t end = SkipQuoted(section, i);
                const std::size_t close = end > i + 1 && section[end - 1] == c ? end - 1 : end;
                for (std::size_t k = i + 1; k < close; ++k)
                    Add(section[k]);
                i = end;
            } else if (p_.Scientific && IsExponentAt(section, i)) {
                i = Exponent(section, i);
            } else {
                if (c == '#' || c == '0')
                    Placeholder();
                else if (c != '.' && c != ',')
                    Add(c);
                ++i;
            }
        }
        if (longo_.empty())
            return std::string(buf_, n_);
        longo_.append(buf_, n_);
        return std::move(longo_);
    }

private:
    // Characters gather in a buffer on the stack; a long literal spills.
    void Add(char c)
    {
        if (n_ == sizeof buf_) {
            longo_.append(buf_, n_);
            n_ = 0;
        }
        buf_[n_++] = c;
    }

    // place_ counts the integer places still to write; it reaches 0 at the
    // decimal point and goes negative through the decimals.
    void Put(char digit)
    {
        if (place_ == 0)
            Add(fs_.DecimalSeparator);
        Add(digit);
        --place_;
        if (p_.ThousandSep && place_ > 1 && place_ % 3 == 0)
            Add(fs_.ThousandSeparator);
    }

    void NextDigit()
    {
        if (next_ < rec_.Digits.size())
            Put(rec_.Digits[next_++]);
        else if (place_ <= p_.LastDigit)
            --place_;
        else
            Put('0');
    }

    void Placeholder()
    {
        if (delta_ < 0) {
            // A place left of the value's first digit: a zero when the
            // picture forces it, otherwise nothing.
            ++delta_;
            if (place_ <= p_.FirstDigit)
                Put('0');
            else
                --place_;
        } else {
            // The first placeholder takes every integer digit the picture
            // has no place for.
            for (; delta_ > 0; --delta_)
                NextDigit();
            NextDigit();
        }
    }

    std::size_t Exponent(std::string_view section, std::size_t i)
    {
        Add(section[i]);
        const char sign = section[i + 1];
        i += 2;
        int zeros = 0;
        while (i < section.size() && section[i] == '0') {
            ++zeros;
            ++i;
        }
        int exponent = rec_.Digits.empty() ? 0 : rec_.Exponent - p_.DecimalIndex;
        if (exponent < 0) {
            Add('-');
            exponent = -exponent;
        } else if (sign == '+') {
            Add('+');
        }
        std::string text = std::to_string(exponent);
        const auto width = static_cast<std::size_t>(std::min(zeros, 4));
        if (text.size() < width)
            text.insert(0, width - text.size(), '0');
        for (char c : text)
            Add(c);
        return i;
    }

    const Picture& p_;
    const FloatRec& rec_;
    const FormatSettings& fs_;
    char buf_[64];
    std::size_t n_ = 0;
    std::string longo_;
    int place_ = 0;
    int delta_ = 0;
    std::size_t next_ = 0;
};

} // namespace

namespace {

// A mask's sections and their pictures: a layout prints thousands of
// numbers through a few masks, so each mask is read once.
struct MaskPlan {
    std::string mask;
    std::array<std::pair<std::size_t, std::size_t>, 3> bounds{};   // offset and length in mask
    std::size_t count = 0;
    std::array<Picture, 3> pictures{};

    std::string_view Section(std::size_t k) const
    {
        return std::string_view(mask).substr(bounds[k].first, bounds[k].second);
    }
};

const MaskPlan& PlanOf(const std::string& mask)
{
    constexpr std::size_t kKept = 64;
    thread_local std::vector<std::unique_ptr<MaskPlan>> plans;
    for (const auto& p : plans)
        if (p->mask == mask)
            return *p;
    if (plans.size() >= kKept)
        plans.clear();
    auto plan = std::make_unique<MaskPlan>();
    plan->mask = mask;
    const SectionList sections = Sections(plan->mask);
    plan->count = sections.size();
    for (std::size_t k = 0; k < sections.size(); ++k) {
        plan->bounds[k] = {std::size_t(sections[k].data() - plan->mask.data()), sections[k].size()};
        plan->pictures[k] = Scan(sections[k]);
    }
    plans.push_back(std::move(plan));
    return *plans.back();
}

// The section for the value's sign, its digits for that section's picture,
// and the picture written.
template <class Value, class Fallback>
std::string FormatValue(const std::string& mask, Value value, int sign, Fallback general,
                        const FormatSettings& settings)
{
    const MaskPlan& plan = PlanOf(mask);
    auto present = [&](std::size_t k) { return k < plan.count && !plan.Section(k).empty(); };

    std::size_t k = sign > 0 ? 0 : sign < 0 ? 1 : 2;
    if (!present(k))
        k = 0;
    if (!present(k))
        return general();

    const Picture* picture = &plan.pictures[k];
    FloatRec rec = Convert(value, *picture);
    if (!picture->Scientific && rec.Exponent >= 18)
        return general();
    if (rec.Digits.empty() && sign != 0 && present(2)) {
        // Shown as zero, so formatted through the zero section; without one
        // it stays in its own section (the first one without a minus).
        k = 2;
        picture = &plan.pictures[k];
    }
    Writer writer(*picture, rec, settings);
    return writer.Write(plan.Section(k), rec.Negative && k == 0);
}

} // namespace

std::string FormatFloat(const std::string& mask, double value, const FormatSettings& settings)
{
    if (const char* s = NonFinite(value))
        return s;
    const int sign = value > 0 ? 1 : value < 0 ? -1 : 0;
    return FormatValue(mask, value, sign, [&] { return General(value, settings); }, settings);
}

std::string FormatFloat(const std::string& mask, double value)
{
    return FormatFloat(mask, value, DefaultFormatSettings());
}

std::string FormatCurr(const std::string& mask, Currency value, const FormatSettings& settings)
{
    const int sign = value.Raw() > 0 ? 1 : value.Raw() < 0 ? -1 : 0;
    return FormatValue(mask, value, sign, [&] { return CurrToStr(value, settings); }, settings);
}

std::string FormatCurr(const std::string& mask, Currency value)
{
    return FormatCurr(mask, value, DefaultFormatSettings());
}

std::string CurrToStr(Currency value, const FormatSettings& settings)
{
    return General(CurrToDecimal(value, CurrencyDigits, AnyDecimals), settings);
}

std::string CurrToStr(Currency value)
{
    return CurrToStr(value, DefaultFormatSettings());
}

std::string FloatToStr(double value, const FormatSettings& settings)
{
    return General(value, settings);
}

std::string FloatToStr(double value)
{
    return General(value, DefaultFormatSettings());
}

} // namespace rtl
