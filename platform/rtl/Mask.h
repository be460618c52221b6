#pragma once
// Edit masks as the system's fields carry them: "mask;literals;blank".
//   0  a digit that must be typed      9  a digit that may be left blank
//   L  a letter that must be typed     l  a letter that may be left blank
//   A  a letter or digit that must be typed, a  one that may be left blank
//   C  any character that must be typed, c  one that may be left blank
//   >  what follows in upper case      <  in lower case   <>  as typed
//   \  the next character is a literal
//   /  the date separator of the format settings
//   anything else is a literal.
// The second part "1" stores the literals with what was typed ("15015-000"),
// "0" only what was typed ("15015000"); without it the literals are stored.
// The third part is the character shown in a position not yet typed ("_").
#include <string>
#include <vector>

#include "platform/rtl/FormatSettings.h"

namespace rtl {

struct TMaskPosition {
    enum Kind { Literal, Digit, Letter, LetterOrDigit, Any } kind = Literal;
    bool required = false;
    // Case of a typed character: '>' upper, '<' lower, 0 as typed.
    char caseMode = 0;
    char32_t literal = 0;
};

// How much of a mask an entry fills.
enum class TMaskFill { Empty, Partial, Complete };

class TEditMask {
public:
    TEditMask() = default;
    explicit TEditMask(const std::string& mask, const FormatSettings& settings = DefaultFormatSettings());

    bool IsEmpty() const { return positions_.empty(); }
    const std::vector<TMaskPosition>& Positions() const { return positions_; }
    bool SavesLiterals() const { return saveLiterals_; }
    char32_t Blank() const { return blank_; }

    // The value as the edit shows it, one character per position, the blank
    // in positions the value does not reach. A value stored with the
    // literals is read position by position; one stored without them fills
    // the typed positions in order.
    std::string Format(const std::string& value) const;
    // The shown text's typed positions: none filled, some required ones
    // blank, or every required one filled.
    TMaskFill Fill(const std::string& shown) const;
    // What a shown text stores: with or without the literals, a blank
    // optional position as a space, trailing spaces dropped; nothing when
    // no position was typed.
    std::string Value(const std::string& shown) const;
    // Whether the character may go into the position (case ignored).
    static bool Accepts(const TMaskPosition& p, char32_t c);

private:
    std::vector<TMaskPosition> positions_;
    bool saveLiterals_ = true;
    char32_t blank_ = U'_';
};

// The value shown through the mask (the field's display text).
std::string FormatMaskText(const std::string& mask, const std::string& value);

} // namespace rtl
