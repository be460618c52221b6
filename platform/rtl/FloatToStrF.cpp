/*
 * Builds a FormatFloat mask from the format and digits, applies it to the magnitude, then prefixes
 * the currency symbol and the minus; non-finite or too large values go to FloatToStr.
 */
#include "platform/rtl/FloatToStrF.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/Format.h"

namespace rtl {

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits, const FormatSettings& settings)
{
    precision = std::clamp(precision, 1, 15);
    // With precision 3, 999.5 still goes through the mask, while 1000 does not.
    if (!std::isfinite(value) || std::fabs(value) >= std::pow(10.0, precision))
        return FloatToStr(value, settings);
    std::string mask = format == TFloatFormat::ffFixed ? "0" : "#,##0";
    if (digits > 0)
        mask += "." + std::string(std::size_t(std::min(digits, 18)), '0');
    // Without the sign here, the minus can later go ahead of the currency symbol.
    std::string texto = FormatFloat(mask, std::fabs(value), settings);
    // A value that rounds to zero has no sign.
    const bool negativo = value < 0 && texto.find_first_of("123456789") != std::string::npos;
    if (format == TFloatFormat::ffCurrency)
        texto = std::string(CurrencyString) + " " + texto;
    return negativo ? "-" + texto : texto;
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, DefaultFormatSettings());
}

} // namespace rtl
