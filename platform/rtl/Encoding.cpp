/*
 * Converts text between UTF-8 and Windows-1252 and turns a file's raw bytes into UTF-8. Both
 * directions pass through code points: input is widened to char32_t and written by Utf8Encode, or
 * decoded by Utf8Decode and narrowed by ToByte. The kHigh table serves both, by index when reading
 * bytes and by search when writing them.
 */
#include "platform/rtl/Encoding.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/rtl/Utf8.h"

namespace rtl {

namespace {

// 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A malformed byte b travels as 0xDC00 + b, so 0xE9 is held as 0xDCE9 and ToByte gives back 0xE9.
constexpr char32_t StrayByteBase = 0xDC00;

int ToByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    if (c >= StrayByteBase + 0x80 && c <= StrayByteBase + 0xFF)
        return static_cast<int>(c - StrayByteBase);
    // The position gives the byte: 0x2122 sits at index 25, hence 0x99.
    const auto at = std::find(kHigh.begin(), kHigh.end(), c);
    if (at != kHigh.end())
        return 0x80 + static_cast<int>(at - kHigh.begin());
    return '?';
}

std::string Utf16ToUtf8(const std::string& bytes, std::size_t from, bool bigEndian)
{
    std::u32string out;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = from;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // The i + 3 test makes sure the second unit is complete before it is read.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // An unpaired surrogate is no character.
        out += (c >= 0xD800 && c <= 0xDFFF) ? char32_t(0xFFFD) : c;
    }
    // An odd last byte is half a unit and becomes one replacement character.
    if (i < bytes.size())
        out += char32_t(0xFFFD);
    return Utf8Encode(out);
}

bool StartsWith(const std::string& bytes, std::string_view mark)
{
    return bytes.compare(0, mark.size(), mark) == 0;
}

} // namespace

std::string Utf8ToWindows1252(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8Decode(utf8))
        out += static_cast<char>(ToByte(c));
    return out;
}

std::string Windows1252ToUtf8(const std::string& bytes)
{
    std::u32string chars;
    chars.reserve(bytes.size());
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the range test.
        const auto b = static_cast<unsigned char>(ch);
        chars += (b >= 0x80 && b <= 0x9F) ? char32_t(kHigh[b - 0x80]) : char32_t(b);
    }
    return Utf8Encode(chars);
}

std::string DecodeText(const std::string& bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        return bytes.substr(3);
    if (StartsWith(bytes, "\xFF\xFE"))
        return Utf16ToUtf8(bytes, 2, false);
    if (StartsWith(bytes, "\xFE\xFF"))
        return Utf16ToUtf8(bytes, 2, true);
    return Windows1252ToUtf8(bytes);
}

} // namespace rtl
