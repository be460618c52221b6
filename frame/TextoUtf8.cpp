/*
 * Converts UTF-8 bytes to code points and back without losing any byte. Decodifica walks the text
 * and asks Sequencia for one well-formed sequence at each position; where there is none, a single
 * byte becomes a marker code point and decoding resumes at the next byte. Codifica recognises
 * those markers among its length cases and writes the original byte again.
 */
#include "frame/TextoUtf8.h"

namespace frame::utf8 {

namespace {

// A stray byte is kept as a lone low surrogate (U+DC80 to U+DCFF), which no
// well-formed text decodes to, and written back as the same byte.
constexpr char32_t BaseByteSolto = 0xDC00;

bool Continuacao(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed sequence at s[i], or 0 when there is none.
std::size_t Sequencia(const std::string& s, std::size_t i, char32_t& c)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t minimo;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2; c = b0 & 0x1F; minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3; c = b0 & 0x0F; minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4; c = b0 & 0x07; minimo = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!Continuacao(b))
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates, which keeps the marker values
    // out of reach of well-formed input. For example, C0 80 gives c = 0 against a minimo of 0x80,
    // so the two bytes are kept as the markers U+DCC0 and U+DC80.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::u32string Decodifica(const std::string& Texto)
{
    std::u32string r;
    r.reserve(Texto.size());
    for (std::size_t i = 0; i < Texto.size();) {
        char32_t c;
        std::size_t n = Sequencia(Texto, i, c);
        if (n == 0) {
            r += BaseByteSolto + static_cast<unsigned char>(Texto[i]);
            ++i;
        } else {
            r += c;
            i += n;
        }
    }
    return r;
}

std::string Codifica(const std::u32string& Caracteres)
{
    std::string r;
    r.reserve(Caracteres.size());
    for (char32_t c : Caracteres) {
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c >= BaseByteSolto + 0x80 && c <= BaseByteSolto + 0xFF) {
            // The marker range has to be tested before the three-byte case, which would encode it
            // as a surrogate: U+DCE9 goes back to the single byte E9.
            r += static_cast<char>(c - BaseByteSolto);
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
    return r;
}

std::size_t Comprimento(const std::string& Texto)
{
    return Decodifica(Texto).size();
}

} // namespace frame::utf8
