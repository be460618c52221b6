/*
 * Parses a mask once into a list of positions, then moves text through that list in both
 * directions. Format turns a stored value into shown text with exactly one character per position,
 * and this alignment lets Fill and Value index the shown text by position number. Format, Fill and
 * Value do not call Accepts, so screening typed characters is left to the caller.
 */
#include "platform/rtl/Mask.h"

#include "platform/rtl/Utf8.h"

namespace rtl {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Letters of the texts the module handles: ASCII and Latin-1's accented ones.
bool IsLetter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

char32_t Upper(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    // ÿ (0xFF) stays as it is, because its capital lies outside Latin-1; ÷ (0xF7) sits among the
    // letters but has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

char32_t Lower(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

char32_t WithCase(const TMaskPosition& p, char32_t c)
{
    if (p.caseMode == '>') return Upper(c);
    if (p.caseMode == '<') return Lower(c);
    return c;
}

} // namespace

TEditMask::TEditMask(const std::string& mask, const FormatSettings& settings)
{
    const std::u32string m = Utf8Decode(mask);
    char caseMode = 0;
    std::size_t i = 0;
    for (; i < m.size(); ++i) {
        const char32_t c = m[i];
        TMaskPosition p;
        // The mode is copied before the character is examined, so a case switch affects just the
        // positions after it.
        p.caseMode = caseMode;
        if (c == U';') break;
        if (c == U'\\') {
            // The escaped character is consumed here, so "\;" is a literal semicolon and does not
            // end the mask. A backslash at the very end adds no position.
            if (++i >= m.size()) break;
            p.literal = m[i];
        } else if (c == U'>') {
            caseMode = '>';
            continue;
        } else if (c == U'<') {
            if (i + 1 < m.size() && m[i + 1] == U'>') {
                ++i;
                caseMode = 0;
            } else {
                caseMode = '<';
            }
            continue;
        } else if (c == U'0' || c == U'9') {
            p.kind = TMaskPosition::Digit;
            p.required = c == U'0';
        } else if (c == U'L' || c == U'l') {
            p.kind = TMaskPosition::Letter;
            p.required = c == U'L';
        } else if (c == U'A' || c == U'a') {
            p.kind = TMaskPosition::LetterOrDigit;
            p.required = c == U'A';
        } else if (c == U'C' || c == U'c') {
            p.kind = TMaskPosition::Any;
            p.required = c == U'C';
        } else if (c == U'/') {
            p.literal = char32_t(static_cast<unsigned char>(settings.DateSeparator));
        } else {
            p.literal = c;
        }
        positions_.push_back(p);
    }
    // After the mask: the literal switch, then the blank.
    if (i < m.size() && m[i] == U';') {
        ++i;
        // With "00\-00;0;_" the loop stops at the first ";", the "0" turns literal saving off and
        // "_" becomes the blank. An empty middle part, as in "00;;_", keeps the default of saving.
        if (i < m.size() && m[i] != U';') saveLiterals_ = m[i++] != U'0';
        if (i < m.size() && m[i] == U';' && i + 1 < m.size()) blank_ = m[i + 1];
    }
}

bool TEditMask::Accepts(const TMaskPosition& p, char32_t c)
{
    switch (p.kind) {
    case TMaskPosition::Digit: return IsDigit(c);
    case TMaskPosition::Letter: return IsLetter(c);
    case TMaskPosition::LetterOrDigit: return IsLetter(c) || IsDigit(c);
    case TMaskPosition::Any: return true;
    default: return false;
    }
}

std::string TEditMask::Format(const std::string& value) const
{
    const std::u32string v = Utf8Decode(value);
    std::u32string out;
    std::size_t next = 0;
    for (const TMaskPosition& p : positions_) {
        if (p.kind == TMaskPosition::Literal) {
            out += p.literal;
            // A value stored with its literals holds this one too.
            if (saveLiterals_ && next < v.size()) ++next;
            continue;
        }
        if (next < v.size()) {
            const char32_t c = v[next++];
            // A stored space stands for a position left blank, so it is shown as the blank; Value
            // makes the opposite exchange.
            out += c == U' ' ? blank_ : WithCase(p, c);
        } else {
            out += blank_;
        }
    }
    return Utf8Encode(out);
}

TMaskFill TEditMask::Fill(const std::string& shown) const
{
    const std::u32string s = Utf8Decode(shown);
    bool typed = false, missing = false;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const TMaskPosition& p = positions_[i];
        if (p.kind == TMaskPosition::Literal) continue;
        // A position past the end of the text, a blank and a plain space all count as not filled.
        const bool filled = i < s.size() && s[i] != blank_ && s[i] != U' ';
        typed = typed || filled;
        missing = missing || (p.required && !filled);
    }
    if (!typed) return TMaskFill::Empty;
    return missing ? TMaskFill::Partial : TMaskFill::Complete;
}

std::string TEditMask::Value(const std::string& shown) const
{
    // Without this test an untouched "00\-00" that saves literals would store "  -" instead of
    // nothing.
    if (Fill(shown) == TMaskFill::Empty) return {};
    const std::u32string s = Utf8Decode(shown);
    std::u32string out;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const TMaskPosition& p = positions_[i];
        if (p.kind == TMaskPosition::Literal) {
            if (saveLiterals_) out += p.literal;
            continue;
        }
        const char32_t c = i < s.size() ? s[i] : blank_;
        // The inner blanks become spaces rather than vanish, so later characters keep their
        // positions when Format reads the value back.
        out += c == blank_ ? U' ' : WithCase(p, c);
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return Utf8Encode(out);
}

std::string FormatMaskText(const std::string& mask, const std::string& value)
{
    return TEditMask(mask).Format(value);
}

} // namespace rtl
