/*
 * Converts between the text on the wire and the values a message holds, in both directions. Dates
 * and decimals are read by trimming XML white space, checking the layout and then the ranges, so a
 * value reaches the caller only when its whole text has passed. Writing builds the text from the
 * stored fields, or returns it as it stands where the text itself is stored. Text that fails as a
 * date or decimal ends in NotA, which quotes it untrimmed, while bad base64 gives an empty
 * optional and leaves the failure to the caller.
 */
#include "platform/soap/XSTypes.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/WireText.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace soap {

std::string Base64Text(const std::vector<std::uint8_t>& bytes)
{
    // fromRawData wraps the vector's memory without copying it; toBase64 has made its own array
    // before that wrapper goes at the end of the expression.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
        .toBase64()
        .toStdString();
}

std::optional<std::vector<std::uint8_t>> Base64Bytes(std::string_view text)
{
    QByteArray compact;
    // The decoder aborts on characters outside the alphabet, white space included, so that goes
    // first: "TWFu TWFu" is decoded as "TWFuTWFu". Empty text yields an empty vector, not nullopt.
    for (const char c : text)
        if (!detail::XmlSpace(c))
            compact.append(c);
    const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::vector<std::uint8_t>(decoded.decoded.begin(), decoded.decoded.end());
}

namespace {

using detail::NotA;
using detail::Trimmed;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table directly; FromText tests it first.
int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads exactly `width` digits at `at`; false when they are not all digits.
bool Digits(std::string_view text, std::size_t at, std::size_t width, int& value)
{
    if (at + width > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

TXSDateTime::TXSDateTime(rtl::TDateTime value, std::optional<int> offsetMinutes) : offset_(offsetMinutes)
{
    // The offset is only stored beside the decoded fields; the clock time is not shifted by it.
    const rtl::TDateTimeParts p = rtl::DecodeDateTime(value);
    year_ = p.Year;
    month_ = p.Month;
    day_ = p.Day;
    hour_ = p.Hour;
    minute_ = p.Minute;
    second_ = p.Second;
    millisecond_ = p.MilliSecond;
}

// YYYY-MM-DDThh:mm:ss, an optional fraction, an optional Z or +hh:mm / -hh:mm.
TXSDateTime TXSDateTime::FromText(std::string_view original)
{
    const std::string_view text = Trimmed(original);
    TXSDateTime t;
    // 19 is the length up to the seconds. Testing it first is what makes the fixed positions after
    // it readable.
    if (text.size() < 19 || !Digits(text, 0, 4, t.year_) || text[4] != '-' || !Digits(text, 5, 2, t.month_) ||
        text[7] != '-' || !Digits(text, 8, 2, t.day_) || text[10] != 'T' || !Digits(text, 11, 2, t.hour_) ||
        text[13] != ':' || !Digits(text, 14, 2, t.minute_) || text[16] != ':' || !Digits(text, 17, 2, t.second_))
        NotA("dateTime", original);
    // The order matters: the month is known to be 1 to 12 before DaysInMonth uses it. 2024-02-29
    // passes, 2023-02-29 does not, as that month has 28 days.
    if (t.year_ < 1 || t.month_ < 1 || t.month_ > 12 || t.day_ < 1 || t.day_ > DaysInMonth(t.year_, t.month_) ||
        t.hour_ > 23 || t.minute_ > 59 || t.second_ > 59)
        NotA("dateTime", original);
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        const std::size_t first = at;
        // The weight falls 100, 10, 1, then 0, so ".5" gives 500 and digits past the third are
        // read but cut, not rounded: ".2509" gives 250.
        int scale = 100;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            t.millisecond_ += (text[at] - '0') * scale;
            scale /= 10;
        }
        if (at == first)
            NotA("dateTime", original);
    }
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
            t.offset_ = 0;
        } else {
            int hours = 0, minutes = 0;
            // The exact length is tested before the digits and the colon are read. The limit is
            // 840 minutes: "+14:00" passes, "+14:01" does not.
            if ((text[at] != '+' && text[at] != '-') || text.size() != at + 6 || !Digits(text, at + 1, 2, hours) ||
                text[at + 3] != ':' || !Digits(text, at + 4, 2, minutes) || minutes > 59 ||
                hours * 60 + minutes > 14 * 60)
                NotA("dateTime", original);
            // "-03:00" becomes -180. "-00:00" becomes 0, which Text writes as "Z".
            t.offset_ = (text[at] == '-' ? -1 : 1) * (hours * 60 + minutes);
        }
    }
    return t;
}

rtl::TDateTime TXSDateTime::AsDateTime() const
{
    return rtl::EncodeDateTime({year_, month_, day_, hour_, minute_, second_, millisecond_});
}

std::string TXSDateTime::Text() const
{
    // The longest text a value from FromText needs is 29 characters, with milliseconds and a
    // numeric offset; n is where the next piece starts.
    char buffer[40];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year_, month_, day_, hour_,
                          minute_, second_);
    if (millisecond_ != 0)
        n += std::snprintf(buffer + n, sizeof buffer - n, ".%03d", millisecond_);
    if (offset_) {
        if (*offset_ == 0) {
            n += std::snprintf(buffer + n, sizeof buffer - n, "Z");
        } else {
            // The sign is written apart, so hours and minutes must both be positive: -210 gives
            // 210, then 3 and 30, "-03:30".
            const int minutes = std::abs(*offset_);
            n += std::snprintf(buffer + n, sizeof buffer - n, "%c%02d:%02d", *offset_ < 0 ? '-' : '+', minutes / 60,
                               minutes % 60);
        }
    }
    return std::string(buffer, n);
}

// An optional sign, digits with at most one point, at least one digit.
TXSDecimal::TXSDecimal(std::string_view original)
{
    const std::string_view text = Trimmed(original);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    // "5." and "+.5" pass; "-", "." and "1e5" do not.
    bool digit = false, point = false;
    for (; at < text.size(); ++at) {
        if (text[at] >= '0' && text[at] <= '9')
            digit = true;
        else if (text[at] == '.' && !point)
            point = true;
        else
            NotA("decimal", original);
    }
    if (!digit)
        NotA("decimal", original);
    // Sign and trailing zeros stay, so "1.0" and "1.00" compare as different.
    text_ = std::string(text);
}

TXSDecimal TXSDecimal::FromDouble(double value)
{
    if (!std::isfinite(value))
        throw ESOAPDomConvertError("A decimal has no text for " + std::to_string(value));
    // Fixed notation can be long: the largest double has 309 digits, and the smallest need over
    // 320 places after the point.
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return TXSDecimal(std::string_view(buffer, end - buffer));
}

double TXSDecimal::AsDouble() const
{
    double value = 0;
    // from_chars takes a leading minus but not a plus, so the plus is skipped.
    const char* first = text_.data() + (text_.front() == '+' ? 1 : 0);
    std::from_chars(first, text_.data() + text_.size(), value);
    return value;
}

TXmlFragment::TXmlFragment(std::string xml) : xml_(std::move(xml))
{
    // What is written as it stands must not break the message around it.
    QXmlStreamReader r(QByteArray::fromStdString(xml_));
    // An element that starts at depth 0 is a root; nested ones only raise the depth.
    int depth = 0, roots = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw ESOAPError("An XML fragment may hold no document type or entity");
        case QXmlStreamReader::StartElement:
            if (depth++ == 0)
                ++roots;
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    if (r.hasError() || roots != 1)
        throw ESOAPError("An XML fragment must be one well-formed element" +
                         (r.hasError() ? ": " + r.errorString().toStdString() : std::string()));
}

TVariant TVariant::Bytes(TBytes bytes)
{
    // The public constructors take simple values only, so the bytes are assigned to the inner
    // variant, which sets the index IsBytes tests.
    TVariant v;
    v.v_ = std::move(bytes);
    return v;
}

TVariant TVariant::Array(TArray items)
{
    TVariant v;
    v.v_ = std::move(items);
    return v;
}

const rtl::Variant& TVariant::Value() const
{
    // A null simple value passes and is returned; only the other two kinds throw.
    if (v_.index() != 0)
        throw ESOAPDomConvertError(std::string("A Variant holding ") + (IsBytes() ? "a byte array" : "an array") +
                                   " has no simple value");
    return std::get<0>(v_);
}

const TVariant::TBytes& TVariant::AsBytes() const
{
    if (!IsBytes())
        throw ESOAPDomConvertError("The Variant holds no byte array");
    return std::get<1>(v_);
}

const TVariant::TArray& TVariant::AsArray() const
{
    if (!IsArray())
        throw ESOAPDomConvertError("The Variant holds no array");
    return std::get<2>(v_);
}

} // namespace soap
