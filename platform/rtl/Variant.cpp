/*
 * Converts a stored value to the type a caller asks for, with one switch on the held type per
 * conversion. The held type is the index of the std::variant, so the enumerators and the
 * alternatives must stay in the same order, or std::get would ask for the wrong one and throw.
 * Text goes through the run time's parsers, and a failed parse or a number out of range ends in
 * CastError, which names both types. The stored value is not changed.
 */
#include "platform/rtl/Variant.h"

#include <cmath>
#include <limits>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

const char* TypeName(Variant::Type t)
{
    switch (t) {
    case Variant::Type::Null: return "Null";
    case Variant::Type::Integer: return "Int64";
    case Variant::Type::Number: return "Double";
    case Variant::Type::Text: return "String";
    case Variant::Type::DateTime: return "Date";
    case Variant::Type::Boolean: return "Boolean";
    }
    return "Unknown";
}

[[noreturn]] void CastError(Variant::Type from, Variant::Type to)
{
    throw EConvertError(std::string("Não foi possível converter variante do tipo (") + TypeName(from) +
                        ") para o tipo (" + TypeName(to) + ")");
}

// Numbers become integers the way the run time rounds: half to even.
std::int64_t RoundToInteger(double v, Variant::Type from)
{
    // nearbyint follows the current rounding mode, half to even by default: 2.5 gives 2 and 3.5
    // gives 4.
    const double r = std::nearbyint(v);
    // The condition is written as a negated range so that NaN, for which both comparisons are
    // false, is refused too. The upper bound is exclusive because 2^63 itself does not fit in an
    // int64.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        CastError(from, Variant::Type::Integer);
    return static_cast<std::int64_t>(r);
}

// The target type serves only the error message, so that it names what the caller wanted and not
// the double in between.
double TextToFloat(const std::string& s, Variant::Type to)
{
    double v;
    if (!TryStrToFloat(s, v))
        CastError(Variant::Type::Text, to);
    return v;
}

} // namespace

std::int64_t Variant::AsInteger() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Integer: return std::get<std::int64_t>(v_);
    case Type::Number: return RoundToInteger(std::get<double>(v_), Type::Number);
    case Type::DateTime: return RoundToInteger(std::get<DateTimeValue>(v_).value, Type::DateTime);
    case Type::Boolean: return std::get<bool>(v_) ? -1 : 0;
    case Type::Text: {
        const std::string& s = std::get<std::string>(v_);
        int i;
        if (TryStrToInt(s, i))
            return i;
        // Text that is no int, such as a fraction or a whole number too large for one, goes
        // through a double; whole numbers beyond 2^53 may lose their last digits there.
        return RoundToInteger(TextToFloat(s, Type::Integer), Type::Text);
    }
    }
    // The cases above all return or throw; this line serves only a type outside the enumeration.
    return 0;
}

double Variant::AsFloat() const
{
    switch (type()) {
    case Type::Null: return 0;
    // Integers beyond 2^53 may be rounded to the nearest double.
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(v_));
    case Type::Number: return std::get<double>(v_);
    case Type::DateTime: return std::get<DateTimeValue>(v_).value;
    case Type::Boolean: return std::get<bool>(v_) ? -1 : 0;
    case Type::Text: return TextToFloat(std::get<std::string>(v_), Type::Number);
    }
    return 0;
}

std::string Variant::AsString() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Integer: return IntToStr(std::get<std::int64_t>(v_));
    case Type::Number: return FloatToStr(std::get<double>(v_));
    case Type::DateTime: return DateTimeToStr(std::get<DateTimeValue>(v_).value);
    case Type::Boolean: return std::get<bool>(v_) ? "True" : "False";
    case Type::Text: return std::get<std::string>(v_);
    }
    return {};
}

TDateTime Variant::AsDateTime() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(v_));
    case Type::Number: return std::get<double>(v_);
    case Type::DateTime: return std::get<DateTimeValue>(v_).value;
    // CastError does not return, so control cannot fall into the text case.
    case Type::Boolean: CastError(Type::Boolean, Type::DateTime);
    case Type::Text: {
        TDateTime t;
        if (!TryStrToDateTime(std::get<std::string>(v_), t))
            CastError(Type::Text, Type::DateTime);
        return t;
    }
    }
    return 0;
}

bool Variant::AsBoolean() const
{
    switch (type()) {
    case Type::Null: return false;
    case Type::Integer: return std::get<std::int64_t>(v_) != 0;
    case Type::Number: return std::get<double>(v_) != 0;
    // Only the zero date-time, midnight of 1899-12-30, is false.
    case Type::DateTime: return std::get<DateTimeValue>(v_).value != 0;
    case Type::Boolean: return std::get<bool>(v_);
    case Type::Text: {
        // Upper-casing once makes the two name tests ignore letter case; the number below is
        // parsed from the original text.
        const std::string s = AnsiUpperCase(std::get<std::string>(v_));
        if (s == "TRUE")
            return true;
        if (s == "FALSE")
            return false;
        double v;
        if (!TryStrToFloat(std::get<std::string>(v_), v))
            CastError(Type::Text, Type::Boolean);
        return v != 0;
    }
    }
    return false;
}

} // namespace rtl
