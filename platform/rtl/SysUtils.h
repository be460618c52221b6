#pragma once
// Exceptions of the run time: one base class, the silent abort, and the
// conversion error. They cross the module boundary, so they live in a shared
// library with default visibility.
//
// Beside them the string routines and the text/number conversions of the
// run time. Texts are UTF-8; lengths and positions count characters (code
// points) and start at 1, as the system's Pascal text expects.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/rtl/FormatSettings.h"

namespace rtl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// The silent abort: ends an action without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index outside an ordered list: "List index out of bounds (n)".
class EListError : public Exception {
public:
    using Exception::Exception;
};

// "Invalid class typecast": an object that is not of the class asked for.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void Abort();

// index, when it lies within 0..count-1; EListError otherwise.
int CheckListIndex(int index, int count);

// --- Strings ---------------------------------------------------------------

// In 16-bit code units, as every index and count below: beyond U+FFFF, two.
int Length(const std::string& s);

// count characters from the index-th on. An index below 1 counts as 1; an
// index past the end or a count of zero or less gives an empty text.
std::string Copy(const std::string& s, int index, int count);

// The position of the first occurrence of sub in s, 0 when there is none
// (also for an empty sub).
int Pos(const std::string& sub, const std::string& s);

// Removes count characters from the index-th on; nothing when index is
// outside 1..Length(s).
void Delete(std::string& s, int index, int count);

// Puts sub before the index-th character; an index below 1 inserts at the
// start, one past the end appends.
void Insert(const std::string& sub, std::string& s, int index);

std::string StringOfChar(char32_t c, int count);

// Remove the leading and/or trailing characters whose code is ' ' or lower.
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);

// a..z only, as the run time's plain case routines.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);

// Also the accented letters of the Western code page (À..Þ, Š, Œ, Ž, Ÿ).
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);

// s between apostrophes, each apostrophe inside doubled.
std::string QuotedStr(const std::string& s);

using TReplaceFlags = unsigned;
inline constexpr TReplaceFlags rfReplaceAll = 1;
inline constexpr TReplaceFlags rfIgnoreCase = 2;

// Replaces the first (or, with rfReplaceAll, every) occurrence of oldPattern;
// replaced text is not searched again. rfIgnoreCase compares as AnsiUpperCase.
std::string StringReplace(const std::string& s, const std::string& oldPattern,
                          const std::string& newPattern, TReplaceFlags flags = 0);

// --- Conversions -------------------------------------------------------------

std::string IntToStr(std::int64_t value);

// Integers as the run time reads them: blanks before, a sign, decimal digits
// or hexadecimal after "$" or "0x"; nothing after the number; within the
// 32-bit range. Failure: EConvertError "'s' is not a valid integer value".
int StrToInt(const std::string& s);
int StrToIntDef(const std::string& s, int defaultValue);
bool TryStrToInt(const std::string& s, int& value);

// Floating-point numbers with the decimal separator of the settings (no
// thousands separators), an optional exponent, blanks around them.
// Failure: EConvertError "'s' is not a valid floating point value".
double StrToFloat(const std::string& s);
double StrToFloat(const std::string& s, const FormatSettings& settings);
double StrToFloatDef(const std::string& s, double defaultValue);
double StrToFloatDef(const std::string& s, double defaultValue, const FormatSettings& settings);
bool TryStrToFloat(const std::string& s, double& value);
bool TryStrToFloat(const std::string& s, double& value, const FormatSettings& settings);

} // namespace rtl
