/*
 * Decodes HTML character references into UTF-8 in a single pass from left to right.
 * DecodeHtmlEntities copies plain bytes through, cuts out what stands between "&" and the next
 * ";", and lets Numeric or Named turn it into a code point, which AppendUtf8 encodes. Both lookups
 * answer with an empty optional for what they don't accept, and the text is then kept as written.
 */
#include "platform/http/HtmlEntities.h"

#include <array>
#include <cstdint>
#include <optional>

namespace http {

namespace {

// The Latin-1 entities in code order, from &nbsp; (160) to &yuml; (255).
constexpr std::array<std::string_view, 96> kLatin1 = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// How far after the "&" a ";" may close a reference: room for the longest
// name above and for "#x10FFFF" with a leading zero or two.
constexpr std::size_t kLongestReference = 10;

// Encodes a code point in one to four bytes, six bits to each trailing byte. For 0xE7 the top bits
// give 0xC3 and the low six 0xA7. It does no range check of its own; Numeric has already ruled out
// surrogates and values above 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Takes the part after "#": "231" and "xE7" both give 231. One character that is not a digit of
// the base rejects the whole reference.
std::optional<std::uint32_t> Numeric(std::string_view digits)
{
    int base = 10;
    if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    std::uint32_t c = 0;
    for (char ch : digits) {
        int v;
        if (ch >= '0' && ch <= '9')
            v = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f')
            v = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F')
            v = ch - 'A' + 10;
        else
            return std::nullopt;
        c = c * base + v;
        // Tested after every digit, so c is at most 0x10FFFF before the next multiplication and 32
        // bits cannot overflow, however many digits follow.
        if (c > 0x10FFFF)
            return std::nullopt;
    }
    // Zero and the UTF-16 surrogates stand for no character that UTF-8 may carry.
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

// Names match by exact letter case, since "Agrave" and "agrave" are different characters. The
// table position gives the code: "ccedil" is at index 71, hence 160 + 71 = 231.
std::optional<std::uint32_t> Named(std::string_view name)
{
    if (name == "amp") return '&';
    if (name == "lt") return '<';
    if (name == "gt") return '>';
    if (name == "quot") return '"';
    if (name == "apos") return '\'';
    for (std::size_t i = 0; i < kLatin1.size(); ++i)
        if (kLatin1[i] == name)
            return static_cast<std::uint32_t>(160 + i);
    return std::nullopt;
}

} // namespace

std::string DecodeHtmlEntities(std::string_view text)
{
    std::string out;
    // A reference is longer than the bytes replacing it, so the result never outgrows this
    // reservation.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        const std::size_t semicolon = text.find(';', i + 1);
        std::optional<std::uint32_t> c;
        if (semicolon != std::string_view::npos && semicolon - i - 1 <= kLongestReference) {
            const std::string_view name = text.substr(i + 1, semicolon - i - 1);
            c = !name.empty() && name.front() == '#' ? Numeric(name.substr(1)) : Named(name);
        }
        if (c) {
            AppendUtf8(out, *c);
            i = semicolon + 1;
        } else {
            // Only the "&" is copied and scanning resumes right behind it, so a reference that
            // starts inside the rejected stretch is still found: "&&lt;" gives "&<".
            out += text[i++];
        }
    }
    return out;
}

} // namespace http
