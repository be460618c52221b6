#pragma once
// The run time's currency: a fixed-point amount with four decimal places,
// held as a whole number of ten-thousandths, so that sums and differences of
// amounts are exact.
#include <compare>
#include <cstdint>

namespace rtl {

class Currency {
public:
    constexpr Currency() = default;
    // The amount a double stands for, rounded half away from zero at the
    // fourth decimal. EConvertError when it is out of the currency's range.
    explicit Currency(double value);
    // A whole number of units (not of ten-thousandths).
    static Currency FromUnits(std::int64_t units);
    static constexpr Currency FromRaw(std::int64_t tenThousandths)
    {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / 10000.0; }
    // The amount in cents, rounded half away from zero.
    std::int64_t Cents() const;

    Currency operator-() const { return FromRaw(-raw_); }
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

private:
    std::int64_t raw_ = 0;
};

} // namespace rtl
