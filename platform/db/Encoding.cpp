/*
 * Converts text between the program's UTF-8 and a connection's client encoding through iconv.
 * TextEncoding reduces the connection's setting to an encoding number, or to -1 when bytes pass
 * unchanged, and ToClient, FromClient and ClientValues take that number. Pure ASCII text returns
 * before a converter is looked up, so an encoding without one fails only when the first other text
 * meets it. Going out, a character that cannot be converted raises an error; coming in, the text
 * is kept as received.
 */
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/db/Internal.h"

namespace db::detail {

namespace {

// The server's names of the client encodings and the converter's.
const std::map<std::string, const char*>& ConverterNames()
{
    static const std::map<std::string, const char*> names = {
        {"LATIN1", "ISO-8859-1"},   {"LATIN2", "ISO-8859-2"},    {"LATIN3", "ISO-8859-3"},
        {"LATIN4", "ISO-8859-4"},   {"LATIN5", "ISO-8859-9"},    {"LATIN6", "ISO-8859-10"},
        {"LATIN7", "ISO-8859-13"},  {"LATIN8", "ISO-8859-14"},   {"LATIN9", "ISO-8859-15"},
        {"LATIN10", "ISO-8859-16"}, {"ISO_8859_5", "ISO-8859-5"}, {"ISO_8859_6", "ISO-8859-6"},
        {"ISO_8859_7", "ISO-8859-7"}, {"ISO_8859_8", "ISO-8859-8"}, {"WIN866", "CP866"},
        {"WIN874", "CP874"},        {"WIN1250", "CP1250"},       {"WIN1251", "CP1251"},
        {"WIN1252", "CP1252"},      {"WIN1253", "CP1253"},       {"WIN1254", "CP1254"},
        {"WIN1255", "CP1255"},      {"WIN1256", "CP1256"},       {"WIN1257", "CP1257"},
        {"WIN1258", "CP1258"},      {"KOI8R", "KOI8-R"},         {"KOI8U", "KOI8-U"},
        {"EUC_JP", "EUC-JP"},       {"EUC_CN", "EUC-CN"},        {"EUC_KR", "EUC-KR"},
        {"EUC_TW", "EUC-TW"},       {"EUC_JIS_2004", "EUC-JISX0213"}, {"SJIS", "CP932"},
        {"SHIFT_JIS_2004", "SHIFT_JISX0213"}, {"BIG5", "BIG5"}, {"GBK", "GBK"},
        {"UHC", "CP949"},           {"GB18030", "GB18030"},      {"JOHAB", "JOHAB"},
    };
    return names;
}

struct Converter {
    std::string name; // the server's
    // iconv_open also returns -1 when it fails, so a single test in ConverterOf covers both a name
    // absent from the table and a converter iconv does not offer.
    iconv_t toClient = iconv_t(-1);
    iconv_t fromClient = iconv_t(-1);
};

// One pair of converters per encoding for the life of the process.
Converter& ConverterOf(int encoding)
{
    static std::map<int, Converter> converters;
    auto it = converters.find(encoding);
    if (it != converters.end())
        return it->second;
    Converter c;
    c.name = pg_encoding_to_char(encoding);
    auto known = ConverterNames().find(c.name);
    if (known != ConverterNames().end()) {
        c.toClient = iconv_open(known->second, "UTF-8");
        c.fromClient = iconv_open("UTF-8", known->second);
    }
    if (c.toClient == iconv_t(-1) || c.fromClient == iconv_t(-1))
        throw EDatabaseError("Texts cannot be converted to the client encoding \"" + c.name + "\"", "22023");
    // Stored only once both directions are open, so a failed encoding is tried again and raises
    // again. References into a std::map survive later insertions, which lets callers hold the
    // result.
    return converters.emplace(encoding, std::move(c)).first->second;
}

bool Ascii(const char* s, std::size_t len)
{
    for (std::size_t i = 0; i < len; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

// The bytes of the UTF-8 character at s, as the server's messages show them.
std::string ByteSequence(const char* s, std::size_t left)
{
    const unsigned char first = static_cast<unsigned char>(*s);
    std::size_t n = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    // Never reads past the text: a three-byte lead with two bytes left shows two. The euro sign
    // gives "0xe2 0x82 0xac".
    n = std::min(n, left);
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%s0x%02x", i ? " " : "", static_cast<unsigned char>(s[i]));
        out += hex;
    }
    return out;
}

// Checks the length the lead byte announces and the continuation bytes after it. ToClient asks
// this only where iconv stopped, to tell malformed input from a character the target encoding
// lacks; an ASCII lead byte gives false.
bool ValidUtf8(const char* s, std::size_t left)
{
    const unsigned char first = static_cast<unsigned char>(*s);
    const std::size_t n = first >= 0xF8 ? 0 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (n == 0 || n > left)
        return false;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return false;
    return true;
}

// Converts through cd; on a character it cannot convert, the position.
bool Convert(iconv_t cd, const char* s, std::size_t len, std::string& out, std::size_t& bad)
{
    // The descriptor is shared by all texts of its encoding, and an earlier call may have stopped
    // midway; this returns it to its initial state.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.assign(len * 2 + 8, '\0');
    char* in = const_cast<char*>(s);
    std::size_t inLeft = len;
    char* to = out.data();
    std::size_t toLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != std::size_t(-1))
            break;
        if (errno == E2BIG) {
            // iconv has already moved in and to past what it converted, so the work resumes from
            // there. The resize may move the buffer, hence the offset is taken first and the
            // pointer rebuilt from it.
            const std::size_t done = std::size_t(to - out.data());
            out.resize(out.size() * 2);
            to = out.data() + done;
            toLeft = out.size() - done;
            continue;
        }
        // iconv leaves in at the character it refused: for "a" followed by a euro sign going to
        // LATIN1, bad is 1.
        bad = std::size_t(in - s);
        return false;
    }
    out.resize(std::size_t(to - out.data()));
    return true;
}

} // namespace

// Gives -1 for UTF8, SQL_ASCII and an encoding libpq cannot tell; no connection counts as UTF8.
int TextEncoding(PGconn* c)
{
    static const int utf8 = pg_char_to_encoding("UTF8");
    static const int ascii = pg_char_to_encoding("SQL_ASCII");
    const int e = c ? PQclientEncoding(c) : utf8;
    return (e == utf8 || e == ascii || e < 0) ? -1 : e;
}

std::string ToClient(int encoding, const std::string& text)
{
    if (encoding < 0 || Ascii(text.data(), text.size()))
        return text;
    const Converter& c = ConverterOf(encoding);
    std::string out;
    std::size_t bad = 0;
    if (Convert(c.toClient, text.data(), text.size(), out, bad))
        return out;
    const char* at = text.data() + bad;
    const std::size_t left = text.size() - bad;
    if (!ValidUtf8(at, left))
        throw EDatabaseError("invalid byte sequence for encoding \"UTF8\": " + ByteSequence(at, 1), "22021");
    throw EDatabaseError("character with byte sequence " + ByteSequence(at, left) +
                             " in encoding \"UTF8\" has no equivalent in encoding \"" + c.name + "\"",
                         "22P05");
}

std::string FromClient(int encoding, const char* s, std::size_t len)
{
    if (encoding < 0 || Ascii(s, len))
        return std::string(s, len);
    std::string out;
    std::size_t bad = 0;
    // The server sends only what the encoding holds; anything else is kept
    // as it came.
    if (Convert(ConverterOf(encoding).fromClient, s, len, out, bad))
        return out;
    return std::string(s, len);
}

std::vector<const char*> ClientValues(const Bind& bind, int encoding, std::vector<std::string>& storage)
{
    std::vector<const char*> values = bind.Values();
    if (encoding < 0)
        return values;
    storage.clear();
    // The returned pointers refer to strings inside storage, so it must not reallocate while they
    // are collected; one slot per value is the upper bound. Both bind and storage have to outlive
    // the returned vector, since unconverted values still point into bind.
    storage.reserve(values.size());
    for (const char*& v : values)
        if (v && !Ascii(v, std::strlen(v))) {
            storage.push_back(ToClient(encoding, v));
            v = storage.back().c_str();
        }
    return values;
}

} // namespace db::detail
