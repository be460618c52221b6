#pragma once
// TExtenso: an amount of money written out in Portuguese words, for the
// amount-in-words lines of invoices and trade bills. Set the value, read the
// text: "um real", "dois reais e cinquenta centavos", "um milhão de reais".
#include <string>

class TExtenso {
public:
    TExtenso();

    // Rounds to cents. A negative value, or one of a trillion or more, raises
    // rtl::EConvertError: no printed form has words for it.
    void SetValue(double AValue);
    double Value() const { return FValue; }

    // In lower case; the layouts upper-case it themselves.
    const std::string& Text() const { return FText; }

private:
    double FValue = 0;
    std::string FText;
};
