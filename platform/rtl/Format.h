#pragma once
// Numbers to text as the run time writes them, under the module's settings
// (decimal comma, thousands point).
#include <string>

#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatSettings.h"

namespace rtl {

// A picture mask of up to three sections "positive;negative;zero":
//   0  a digit always shown; every placeholder from the leftmost 0 to the
//      decimal point is shown, and so is every one up to the rightmost 0
//      after it
//   #  a digit shown only when significant
//   .  the decimal point (the first one counts)
//   ,  anywhere in the section: thousands grouping of the integer part
//   E+ E- (then 0s) scientific notation, the 0s giving the exponent's
//      least number of digits
//   '...' "..."  literal text; any other character is copied as it is.
// The double's exact binary value is rounded half away from zero at the
// mask's last digit, so a binary fraction just below a half rounds down
// (2.675, held as 2.67499999999999982..., gives "2,67" with "0.00"). A
// negative value formatted with the positive section gets a leading "-"; one
// that rounds to zero is formatted as zero. An empty negative or zero section
// falls back to the positive one; an empty positive section (or an empty
// mask) gives FloatToStr's general format, as does a value with 18 or more
// integer digits.
std::string FormatFloat(const std::string& mask, double value);
std::string FormatFloat(const std::string& mask, double value, const FormatSettings& settings);

// The same masks for a currency amount, whose four decimals are exact: it is
// rounded half away from zero at the mask's last digit with nothing rounded
// before.
std::string FormatCurr(const std::string& mask, Currency value);
std::string FormatCurr(const std::string& mask, Currency value, const FormatSettings& settings);

// Every significant digit of the amount, without trailing zeros.
std::string CurrToStr(Currency value);
std::string CurrToStr(Currency value, const FormatSettings& settings);

// The general format of up to 15 significant digits: fixed notation without
// trailing zeros while the value has at most 15 integer digits and is not
// below 0,00001; otherwise scientific ("1,5E-7", "1E20").
std::string FloatToStr(double value);
std::string FloatToStr(double value, const FormatSettings& settings);

} // namespace rtl
