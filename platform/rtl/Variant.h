#pragma once
// The dynamically typed value of the system: Null, integer, number, text,
// date-time or Boolean. Date-times are days since 1899-12-30 (TDateTime).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "platform/rtl/DateUtils.h"

namespace rtl {

struct DateTimeValue {
    TDateTime value = 0;
    bool operator==(const DateTimeValue&) const = default;
};

class Variant {
public:
    enum class Type { Null, Integer, Number, Text, DateTime, Boolean };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(int v) : v_(std::int64_t(v)) {}
    Variant(std::int64_t v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(std::string v) : v_(std::move(v)) {}
    static Variant FromDateTime(TDateTime t) { Variant r; r.v_ = DateTimeValue{t}; return r; }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool IsNull() const { return type() == Type::Null; }

    // Conversions follow the run time: Null gives 0 / "" / false; text is
    // parsed with the module's format settings (decimal comma) and raises
    // EConvertError when it is not a number. A number becomes an integer by
    // rounding half to even; true is -1 as a number; numbers, date-times and
    // Booleans become text as FloatToStr, DateTimeToStr and "True"/"False"
    // write them; text is true or false by its name ("True", "False", any
    // letter case) or by its number not being zero.
    std::int64_t AsInteger() const;
    double AsFloat() const;
    std::string AsString() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;

    bool operator==(const Variant&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, DateTimeValue, bool> v_;
};

} // namespace rtl
