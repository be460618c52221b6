#include "platform/rtl/Currency.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

[[noreturn]] void Overflow(const std::string& what)
{
    throw EConvertError("'" + what + "' não é um valor monetário válido");
}

[[noreturn]] void OutOfRange()
{
    throw EConvertError("Currency overflow");
}

} // namespace

Currency::Currency(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e14)
        Overflow(FloatToStr(value));
    // The double is taken as the decimal it stands for (its 15 significant
    // digits, as FormatFloat reads it), so that 1.00005 rounds up as typed
    // and not as the binary fraction just below it.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value * 10000.0);
    raw_ = static_cast<std::int64_t>(std::round(std::strtod(buf, nullptr)));
}

Currency Currency::FromUnits(std::int64_t units)
{
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(units, std::int64_t(10000), &raw))
        OutOfRange();
    return FromRaw(raw);
}

std::int64_t Currency::Cents() const
{
    const std::int64_t whole = raw_ / 100;
    const std::int64_t rest = raw_ % 100;
    if (rest >= 50)
        return whole + 1;
    if (rest <= -50)
        return whole - 1;
    return whole;
}

Currency& Currency::operator+=(Currency other)
{
    std::int64_t raw = 0;
    if (__builtin_add_overflow(raw_, other.raw_, &raw))
        OutOfRange();
    raw_ = raw;
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    std::int64_t raw = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &raw))
        OutOfRange();
    raw_ = raw;
    return *this;
}

} // namespace rtl
