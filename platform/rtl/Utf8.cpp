/*
 * Converts text between UTF-8 bytes and 32-bit characters so that malformed bytes survive the
 * round trip. Decoding and byte-offset stepping both ask Sequence whether a well-formed sequence
 * starts at a position, so they agree on where a character ends, and a refused byte is taken
 * alone. Encoding goes through Append, which turns a stray-byte character back into its single
 * byte. No state is kept between calls.
 */
#include "platform/rtl/Utf8.h"

#include <cstdint>
#include <cstring>

namespace rtl {

namespace {

// A stray byte b becomes 0xDC00 + b, so 0xE9 becomes U+DCE9. Sequence refuses surrogates, which
// keeps these values apart from decoded characters.
constexpr char32_t StrayByteBase = 0xDC00;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed sequence at s[i], or 0 when there is none.
std::size_t Sequence(const std::string& s, std::size_t i, char32_t& c)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t least;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2; c = b0 & 0x1F; least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3; c = b0 & 0x0F; least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4; c = b0 & 0x07; least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is malformed; this test also keeps the loop
    // below inside the string.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(b))
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // The bytes E2 82 AC gather 0x2, 0x82, 0x20AC and pass, while C0 80 gathers 0, below the least
    // value of 0x80 for two bytes, and is refused as overlong. By now c has been written, so
    // callers may use it only when the result is not 0.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

void Append(std::string& r, char32_t c)
{
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c >= StrayByteBase + 0x80 && c <= StrayByteBase + 0xFF) {
        // This branch has to stand before the three-byte one, which would write U+DCE9 as three
        // bytes instead of the byte E9.
        r += static_cast<char>(c - StrayByteBase);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool IsAscii(const std::string& s)
{
    // Eight bytes at a time: a record line is hundreds of them.
    constexpr std::uint64_t kAltos = 0x8080808080808080ull;
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t bits = 0;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        // memcpy reads the eight bytes whatever the alignment of p.
        std::memcpy(&w, p, 8);
        bits |= w;
    }
    for (; n > 0; ++p, --n)
        bits |= static_cast<unsigned char>(*p);
    return (bits & kAltos) == 0;
}

void Utf8DecodeAppend(std::u32string& out, const std::string& s)
{
    // Never more characters than bytes: written in place, then cut.
    std::size_t k = out.size();
    out.resize(k + s.size());
    // Taken after the resize, which may move the buffer.
    char32_t* r = out.data();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            r[k++] = b;
            ++i;
            continue;
        }
        char32_t c;
        const std::size_t n = Sequence(s, i, c);
        if (n == 0) {
            // Only one byte is consumed, so the next one gets its own chance to start a sequence:
            // E2 82 41 gives U+DCE2, U+DC82 and "A".
            r[k++] = StrayByteBase + b;
            ++i;
        } else {
            r[k++] = c;
            i += n;
        }
    }
    out.resize(k);
}

std::u32string Utf8Decode(const std::string& s)
{
    std::u32string r;
    Utf8DecodeAppend(r, s);
    return r;
}

std::size_t Utf8Avanca(const std::string& s, std::size_t from, std::size_t chars)
{
    std::size_t i = from;
    for (; chars > 0 && i < s.size(); --chars) {
        char32_t c;
        const std::size_t n = Sequence(s, i, c);
        i += n == 0 ? 1 : n;
    }
    return i;
}

std::string Utf8Encode(const std::u32string& chars)
{
    std::string r;
    // Exact for plain text; longer characters make the string grow.
    r.reserve(chars.size());
    std::size_t i = 0;
    // The plain run at the front, byte for character.
    while (i < chars.size() && chars[i] < 0x80)
        ++i;
    r.resize(i);
    for (std::size_t k = 0; k < i; ++k)
        r[k] = static_cast<char>(chars[k]);
    for (; i < chars.size(); ++i)
        Append(r, chars[i]);
    return r;
}

std::string Utf8Encode(char32_t c)
{
    std::string r;
    Append(r, c);
    return r;
}

std::size_t Utf16Length(std::u32string_view chars)
{
    std::size_t n = chars.size();
    for (const char32_t c : chars)
        n += c >= 0x10000;
    return n;
}

} // namespace rtl
