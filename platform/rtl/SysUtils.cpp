/*
 * Works on UTF-8 strings but measures positions in 16-bit units. The position routines treat a
 * text without characters beyond U+FFFF as one unit per character, and recount or cut through the
 * helpers below when SoBmp finds such a character. Each number parser is a Try function that
 * writes its result just on success; the throwing and default-value forms wrap it, so a change to
 * the accepted syntax belongs in the Try function.
 */
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/rtl/Utf8.h"

namespace rtl {

void Abort()
{
    throw EAbort();
}

int CheckListIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Returning the index lets a call stand directly inside a subscript.
    return index;
}

// --- Strings ---------------------------------------------------------------

namespace {

int ToInt(std::size_t n)
{
    // A size beyond the int range is held at the largest int instead of wrapping to a negative
    // length.
    return n > static_cast<std::size_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(n);
}

// The cast matters where char is signed: the bytes of accented letters would be negative there,
// compare below ' ' and be trimmed away.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Western code page pairs beyond ASCII: à..þ with À..Þ (÷ and × are no
// letters), and the four letters the code page keeps elsewhere.
char32_t AnsiUpper(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    switch (c) {
    case 0xFF: return 0x178;  // ÿ Ÿ
    case 0x161: return 0x160; // š Š
    case 0x153: return 0x152; // œ Œ
    case 0x17E: return 0x17D; // ž Ž
    default: return c;
    }
}

char32_t AnsiLower(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    // The range ends at 0xDE because 0xDF (ß) is already a small letter; × (0xD7) is not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

std::u32string AnsiUpper(std::u32string u)
{
    for (char32_t& c : u)
        c = AnsiUpper(c);
    return u;
}

// Lengths, indices and counts of the string routines are in 16-bit code
// units, as the run time's strings hold them: a character outside the Basic
// Multilingual Plane counts two, and a cut through it leaves U+FFFD for the
// half that stays. In UTF-8 only those characters take a lead byte from
// 0xF0 on, so a text without one counts a unit per character.
bool SoBmp(const std::string& s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0xF0)
            return false;
    return true;
}

std::size_t Unidades(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// The characters of u within the code units [de, ate). Half of a pair of
// surrogates cannot be written as UTF-8: it becomes U+FFFD.
std::u32string Unidades(const std::u32string& u, std::size_t de, std::size_t ate)
{
    std::u32string r;
    std::size_t at = 0;
    for (const char32_t c : u) {
        // Each character covers the units from at up to fim. For "a😀b" cut at [0, 2), a covers 0
        // to 1 and is kept whole, 😀 covers 1 to 3 and straddles the end, so it becomes U+FFFD, and
        // b lies outside.
        const std::size_t fim = at + Unidades(c);
        if (at >= de && fim <= ate)
            r += c;
        else if (at < ate && fim > de)
            r += U'\uFFFD';
        at = fim;
    }
    return r;
}

} // namespace

int Length(const std::string& s)
{
    if (IsAscii(s))
        return ToInt(s.size());
    const std::u32string u = Utf8Decode(s);
    return ToInt(SoBmp(s) ? u.size() : Utf16Length(u));
}

std::string Copy(const std::string& s, int index, int count)
{
    if (index < 1)
        index = 1;
    const auto start = static_cast<std::size_t>(index - 1);
    // The start is tested first because substr throws when it lies past the end; a count that runs
    // over the end is simply shortened by substr.
    if (IsAscii(s))
        return count <= 0 || start >= s.size() ? std::string() : s.substr(start, static_cast<std::size_t>(count));
    // Decoding and encoding again gives back the same bytes: the piece is
    // the bytes between the two characters' offsets.
    if (count <= 0)
        return {};
    if (!SoBmp(s))
        return Utf8Encode(Unidades(Utf8Decode(s), start, start + static_cast<std::size_t>(count)));
    const std::size_t de = Utf8Avanca(s, 0, start);
    if (de >= s.size())
        return {};
    // For Copy("ação", 2, 2) the piece starts at byte 1 and ends at byte 5, since ç and ã take two
    // bytes each, which gives "çã".
    return s.substr(de, Utf8Avanca(s, de, static_cast<std::size_t>(count)) - de);
}

int Pos(const std::string& sub, const std::string& s)
{
    // An empty sub must be answered here, since find would report it at offset 0 and the result
    // would be 1.
    if (sub.empty())
        return 0;
    const std::u32string u = Utf8Decode(s);
    const std::size_t at = u.find(Utf8Decode(sub));
    if (at == std::u32string::npos)
        return 0;
    // The match is found by character, then the text before it is measured in units. In "😀b" the b
    // is character 1, but two units precede it, so the result is 3.
    return ToInt((SoBmp(s) ? at : Utf16Length(std::u32string_view(u).substr(0, at))) + 1);
}

void Delete(std::string& s, int index, int count)
{
    std::u32string u = Utf8Decode(s);
    const bool bmp = SoBmp(s);
    const std::size_t total = bmp ? u.size() : Utf16Length(u);
    if (index < 1 || static_cast<std::size_t>(index) > total || count <= 0)
        return;
    const auto de = static_cast<std::size_t>(index - 1);
    if (bmp) {
        // erase shortens a count that runs past the end, so the rest of the text is removed.
        u.erase(de, static_cast<std::size_t>(count));
    } else {
        // The count is limited to what remains after de. Deleting one unit from "😀" leaves the
        // range [1, 2), half of the pair, which Unidades writes as U+FFFD.
        const std::size_t ate = de + std::min(static_cast<std::size_t>(count), total - de);
        u = Unidades(u, 0, de) + Unidades(u, ate, total);
    }
    s = Utf8Encode(u);
}

void Insert(const std::string& sub, std::string& s, int index)
{
    if (sub.empty())
        return;
    std::u32string u = Utf8Decode(s);
    const bool bmp = SoBmp(s);
    const std::size_t total = bmp ? u.size() : Utf16Length(u);
    std::size_t at = index < 1 ? 0 : static_cast<std::size_t>(index - 1);
    // The limit is needed because insert throws for a position past the end.
    if (at > total)
        at = total;
    if (bmp)
        u.insert(at, Utf8Decode(sub));
    else
        u = Unidades(u, 0, at) + Utf8Decode(sub) + Unidades(u, at, total);
    s = Utf8Encode(u);
}

std::string StringOfChar(char32_t c, int count)
{
    if (count <= 0)
        return {};
    const std::string one = Utf8Encode(c);
    std::string r;
    r.reserve(one.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        r += one;
    return r;
}

std::string Trim(const std::string& s)
{
    // The end is trimmed first, so the scan from the front can stop at n; a text of blanks alone
    // leaves n at 0 and gives an empty result.
    std::size_t n = s.size();
    while (n > 0 && IsTrimmed(s[n - 1]))
        --n;
    std::size_t i = 0;
    while (i < n && IsTrimmed(s[i]))
        ++i;
    return s.substr(i, n - i);
}

std::string TrimLeft(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && IsTrimmed(s[i]))
        ++i;
    return s.substr(i);
}

std::string TrimRight(const std::string& s)
{
    std::size_t n = s.size();
    while (n > 0 && IsTrimmed(s[n - 1]))
        --n;
    return s.substr(0, n);
}

std::string UpperCase(const std::string& s)
{
    std::string r = s;
    // Going byte by byte is enough: in UTF-8 the bytes of a character beyond ASCII are 0x80 or
    // higher and never fall within a to z.
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return r;
}

std::string LowerCase(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return r;
}

std::string AnsiUpperCase(const std::string& s)
{
    // Among plain characters only a to z have capitals.
    if (IsAscii(s))
        return UpperCase(s);
    return Utf8Encode(AnsiUpper(Utf8Decode(s)));
}

std::string AnsiLowerCase(const std::string& s)
{
    if (IsAscii(s))
        return LowerCase(s);
    std::u32string u = Utf8Decode(s);
    for (char32_t& c : u)
        c = AnsiLower(c);
    return Utf8Encode(u);
}

std::string QuotedStr(const std::string& s)
{
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += '\'';
        r += c;
    }
    r += '\'';
    return r;
}

std::string StringReplace(const std::string& s, const std::string& oldPattern,
                          const std::string& newPattern, TReplaceFlags flags)
{
    const std::u32string text = Utf8Decode(s);
    const std::u32string old = Utf8Decode(oldPattern);
    // An empty pattern would match at from without moving it forward, and the replace-all loop
    // would never end.
    if (old.empty())
        return s;
    const bool ignoreCase = (flags & rfIgnoreCase) != 0;
    const std::u32string searched = ignoreCase ? AnsiUpper(text) : text;
    const std::u32string pattern = ignoreCase ? AnsiUpper(old) : old;
    const std::u32string replacement = Utf8Decode(newPattern);

    // Upper-casing maps one character to one, so positions in the searched
    // copy are positions in the text.
    std::u32string r;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t at = searched.find(pattern, from);
        if (at == std::u32string::npos)
            break;
        r.append(text, from, at - from);
        r += replacement;
        // The search resumes after the match in the original text. Replacing every "aa" in "aaa"
        // with "b" matches at 0, moves from to 2, finds no more and appends the last "a", giving
        // "ba".
        from = at + pattern.size();
        if ((flags & rfReplaceAll) == 0)
            break;
    }
    if (from < text.size())
        r.append(text, from, std::u32string::npos);
    return Utf8Encode(r);
}

// --- Conversions -------------------------------------------------------------

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

bool TryStrToInt(const std::string& s, int& value)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Rejects an empty text, a lone sign and a prefix without digits such as "$" or "0x".
    if (i >= n)
        return false;
    std::uint64_t acc = 0;
    for (; i < n; ++i) {
        const int d = hex ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
        if (d < 0)
            return false;
        acc = acc * (hex ? 16 : 10) + static_cast<unsigned>(d);
        // Testing after every digit keeps acc within 32 bits before the next multiplication, so
        // the 64-bit accumulator cannot overflow however long the text is. Leading zeros do no
        // harm.
        if (acc > 0xFFFFFFFFull)
            return false;
    }
    if (hex) {
        // Eight hex digits fill the 32 bits, the sign bit included.
        auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(acc));
        // "$FFFFFFFF" reads as -1 and "-$1" as -1 too. The negation is done unsigned because
        // negating the lowest int would overflow.
        value = negative ? static_cast<int>(0u - static_cast<std::uint32_t>(bits)) : bits;
        return true;
    }
    // The negative side reaches one further: "-2147483648" is accepted and "2147483648" is not.
    if (acc > (negative ? 2147483648ull : 2147483647ull))
        return false;
    // The sign is applied in 64 bits, since 2147483648 does not fit an int before it is negated.
    value = negative ? static_cast<int>(-static_cast<std::int64_t>(acc)) : static_cast<int>(acc);
    return true;
}

int StrToInt(const std::string& s)
{
    int v;
    if (!TryStrToInt(s, v))
        throw EConvertError("'" + s + "' não é um valor inteiro válido");
    return v;
}

int StrToIntDef(const std::string& s, int defaultValue)
{
    int v;
    return TryStrToInt(s, v) ? v : defaultValue;
}

// Checks the syntax while building a plain copy, then lets from_chars compute the value. With the
// decimal comma, " 1,5E3 " becomes "1.5e3" and gives 1500.
bool TryStrToFloat(const std::string& s, double& value, const FormatSettings& settings)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto isDigit = [&](std::size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
    while (i < n && s[i] == ' ')
        ++i;
    // The number is rewritten in the notation from_chars reads.
    std::string plain;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        // A leading plus is accepted but not copied, because from_chars does not take one there;
        // after the exponent letter it does.
        if (s[i] == '-')
            plain += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (isDigit(i)) {
        plain += s[i++];
        ++digits;
    }
    if (i < n && s[i] == settings.DecimalSeparator) {
        plain += '.';
        ++i;
        while (isDigit(i)) {
            plain += s[i++];
            ++digits;
        }
    }
    // Digits on either side of the separator are enough, so "5," and ",5" pass, while a separator
    // alone fails.
    if (digits == 0)
        return false;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            plain += s[i++];
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            plain += s[i++];
    }
    while (i < n && s[i] == ' ')
        ++i;
    // Anything left over fails the whole text. With the decimal comma, "1.234,5" stops at the
    // point and is rejected.
    if (i != n)
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    // A well-formed number can still fail here: "1E400" is beyond the range of a double.
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool TryStrToFloat(const std::string& s, double& value)
{
    return TryStrToFloat(s, value, DefaultFormatSettings());
}

double StrToFloat(const std::string& s, const FormatSettings& settings)
{
    double v;
    if (!TryStrToFloat(s, v, settings))
        throw EConvertError("'" + s + "' não é um valor de ponto flutuante válido");
    return v;
}

double StrToFloat(const std::string& s)
{
    return StrToFloat(s, DefaultFormatSettings());
}

double StrToFloatDef(const std::string& s, double defaultValue, const FormatSettings& settings)
{
    double v;
    return TryStrToFloat(s, v, settings) ? v : defaultValue;
}

double StrToFloatDef(const std::string& s, double defaultValue)
{
    return StrToFloatDef(s, defaultValue, DefaultFormatSettings());
}

} // namespace rtl
