#pragma once
// The run time's FloatToStrF for its fixed formats, under the module's
// settings: ffFixed "1234,50", ffNumber with thousands grouping "1.234,50",
// ffCurrency the regional currency format of Brazil "R$ 1.234,50" ("-R$ 1,23"
// below zero); digits decimals each. A value of more integer digits than
// precision (at most 15) takes the general format of FloatToStr.
#include <string>

#include "platform/rtl/FormatSettings.h"

namespace rtl {

enum class TFloatFormat { ffFixed, ffNumber, ffCurrency };

// The regional currency symbol, before the amount and a blank.
inline constexpr const char* CurrencyString = "R$";

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const FormatSettings& settings);

} // namespace rtl
