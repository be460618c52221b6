#include "frame/U_ZEPRA_InscricaoEstadual.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// The number as the rules read it: digits and the capital P, numbered from 1.
// Reading a P or a position past the end marks the number unreadable, and an
// unreadable number is invalid whatever the digits compared.
class Digits {
public:
    explicit Digits(std::string text) : text_(std::move(text)) {}

    int Length() const { return static_cast<int>(text_.size()); }
    char Char(int pos) const { return pos >= 1 && pos <= Length() ? text_[pos - 1] : '\0'; }

    int At(int pos)
    {
        const char c = Char(pos);
        if (c < '0' || c > '9') {
            unreadable_ = true;
            return 0;
        }
        return c - '0';
    }

    long long Number(int first, int last)
    {
        long long n = 0;
        for (int pos = first; pos <= last; ++pos)
            n = n * 10 + At(pos);
        return n;
    }

    bool Unreadable() const { return unreadable_; }

    void ZeroFill(int length)
    {
        if (Length() < length)
            text_.insert(0, static_cast<std::size_t>(length - Length()), '0');
    }

    void Keep(int first, int last) { text_ = text_.substr(first - 1, last - first + 1); }

private:
    std::string text_;
    bool unreadable_ = false;
};

// Weighted sum of the positions from `first` on, one weight per position.
int Sum(Digits& d, int first, std::initializer_list<int> weights)
{
    int s = 0;
    int pos = first;
    for (int w : weights)
        s += d.At(pos++) * w;
    return s;
}

bool Matches(Digits& d, int pos, int digit) { return d.At(pos) == digit; }

// Remainder 0 or 1 gives 0, otherwise 11 minus the remainder.
int Mod11(int s)
{
    const int r = s % 11;
    return r < 2 ? 0 : 11 - r;
}

int Mod11Times10(int s)
{
    const int r = s * 10 % 11;
    return r == 10 ? 0 : r;
}

int Mod10(int s)
{
    const int r = s % 10;
    return r == 0 ? 0 : 10 - r;
}

// 11 minus the remainder, less 10 when that leaves two digits.
int Mod11Minus10(int s)
{
    const int v = 11 - s % 11;
    return v >= 10 ? v - 10 : v;
}

// The last decimal digit of the remainder.
int LastDigitOfMod11(int s) { return s % 11 % 10; }

bool Prefix(const Digits& d, std::initializer_list<int> allowed)
{
    const char a = d.Char(1);
    const char b = d.Char(2);
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return false;
    const int prefix = (a - '0') * 10 + (b - '0');
    return std::find(allowed.begin(), allowed.end(), prefix) != allowed.end();
}

// The most common form: eight digits weighted 9 to 2, mod 11, check digit ninth.
bool Standard9(Digits& d) { return Matches(d, 9, Mod11(Sum(d, 1, {9, 8, 7, 6, 5, 4, 3, 2}))); }

bool TwoDigits13(Digits& d)
{
    return Matches(d, 12, Mod11(Sum(d, 1, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})))
        && Matches(d, 13, Mod11(Sum(d, 1, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool Amapa(Digits& d)
{
    if (!Prefix(d, {3}))
        return false;
    const long long n = d.Number(1, 8);
    int p = 0;
    int eleven = 0;
    if (n > 3000000 && n <= 3017000) {
        p = 5;
    } else if (n > 3017000 && n <= 3019022) {
        p = 9;
        eleven = 1;
    }
    int dv = 11 - (Sum(d, 1, {9, 8, 7, 6, 5, 4, 3, 2}) + p) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = eleven;
    return Matches(d, 9, dv);
}

bool Amazonas(Digits& d)
{
    const int s = Sum(d, 1, {9, 8, 7, 6, 5, 4, 3, 2});
    return Matches(d, 9, Mod11(s < 11 ? 11 - s : s));
}

// The second check digit comes first; the first is computed over the base
// followed by the second. The selector digit chooses the modulus for both.
bool Bahia(Digits& d)
{
    const int length = d.Length();
    if (length != 8 && length != 9)
        return true;
    const int selector = d.At(length == 8 ? 1 : 2);
    const bool modulus11 = selector == 6 || selector == 7 || selector == 9;
    const auto reduce = [modulus11](int s) { return modulus11 ? Mod11(s) : Mod10(s); };
    if (length == 8) {
        const int second = reduce(Sum(d, 1, {7, 6, 5, 4, 3, 2}));
        if (!Matches(d, 8, second))
            return false;
        return Matches(d, 7, reduce(Sum(d, 1, {8, 7, 6, 5, 4, 3}) + second * 2));
    }
    const int second = reduce(Sum(d, 1, {8, 7, 6, 5, 4, 3, 2}));
    if (!Matches(d, 9, second))
        return false;
    return Matches(d, 8, reduce(Sum(d, 1, {9, 8, 7, 6, 5, 4, 3}) + second * 2));
}

// Goiás gives the check digit 1 for remainder 1 inside the range of bases
// 10103105 to 10119997, and accepts both 0 and 1 on the base 11094402;
// without that, registrations that the state issued would be refused.
bool Goias(Digits& d)
{
    if (!Prefix(d, {10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}))
        return false;
    const int r = Sum(d, 1, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    const long long base = d.Number(1, 8);
    if (base == 11094402) {
        const int dv = d.At(9);
        return dv == 0 || dv == 1;
    }
    int dv = 11 - r;
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = base >= 10103105 && base <= 10119997 ? 1 : 0;
    return Matches(d, 9, dv);
}

// Minas Gerais: a 0 goes in after the municipality code; the products of the
// alternate weights 1 and 2 count by their decimal digits.
bool MinasGerais(Digits& d)
{
    std::array<int, 12> t{};
    t[0] = d.At(1);
    t[1] = d.At(2);
    t[2] = d.At(3);
    t[3] = 0;
    for (int i = 4; i < 12; ++i)
        t[i] = d.At(i);
    int s = 0;
    for (int i = 0; i < 12; ++i) {
        const int product = t[i] * (i % 2 == 0 ? 1 : 2);
        s += product / 10 + product % 10;
    }
    const int first = (10 - s % 10) % 10;
    return Matches(d, 12, first)
        && Matches(d, 13, Mod11(Sum(d, 1, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool Pernambuco(Digits& d)
{
    if (d.Length() == 9)
        return Matches(d, 8, Mod11(Sum(d, 1, {8, 7, 6, 5, 4, 3, 2}))) && Standard9(d);
    if (d.Length() == 14)
        return Matches(d, 14, Mod11Minus10(Sum(d, 1, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2})));
    return true;
}

// Weights from the length down to 2 over all but the last character.
bool RioGrandeDoNorte(Digits& d)
{
    if (!Prefix(d, {20}))
        return false;
    const int length = d.Length();
    int s = 0; // kept reduced: only its remainder by 11 counts, and a long number must not overflow
    for (int pos = 1; pos < length; ++pos)
        s = (s + d.At(pos) * ((length - pos + 1) % 11)) % 11;
    return Matches(d, length, Mod11Times10(s));
}

// The old nine-character form keeps its company digits and check digit in
// characters 4 to 9; zero-filled they read as the fourteen-digit form. Any
// other length is read as it stands.
bool Rondonia(Digits& d)
{
    if (d.Length() == 9) {
        d.Keep(4, 9);
        d.ZeroFill(14);
    }
    return Matches(d, 14, Mod11Minus10(Sum(d, 1, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool SaoPaulo(Digits& d)
{
    if (d.Length() == 12)
        return Matches(d, 9, LastDigitOfMod11(Sum(d, 1, {1, 3, 4, 5, 6, 7, 8, 10})))
            && Matches(d, 12, LastDigitOfMod11(Sum(d, 1, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})));
    if (d.Length() == 13)
        return d.Char(1) == 'P'
            && Matches(d, 10, LastDigitOfMod11(Sum(d, 2, {1, 3, 4, 5, 6, 7, 8, 10})));
    return true;
}

// Tocantins: the nine-digit form has no type digits and is checked as most
// states are; the eleven-character form skips the type digits in positions 3
// and 4.
bool Tocantins(Digits& d)
{
    if (d.Length() == 9)
        return Standard9(d);
    return Matches(d, 11, Mod11(Sum(d, 1, {9, 8}) + Sum(d, 5, {7, 6, 5, 4, 3, 2})));
}

struct Rule {
    std::string_view uf;
    bool (*check)(Digits&);
};

const std::array<Rule, 27> kRules = {{
    {"AC", [](Digits& d) { return Prefix(d, {1}) && TwoDigits13(d); }},
    {"AL", [](Digits& d) { return Prefix(d, {24}) && Matches(d, 9, Mod11Times10(Sum(d, 1, {9, 8, 7, 6, 5, 4, 3, 2}))); }},
    {"AP", Amapa},
    {"AM", Amazonas},
    {"BA", Bahia},
    {"CE", Standard9},
    {"DF", TwoDigits13},
    {"ES", Standard9},
    {"GO", Goias},
    {"MA", [](Digits& d) { return Prefix(d, {12}) && Standard9(d); }},
    {"MT", [](Digits& d) { d.ZeroFill(11); return Matches(d, 11, Mod11(Sum(d, 1, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}))); }},
    {"MS", [](Digits& d) { return Prefix(d, {28, 50}) && Standard9(d); }},
    {"MG", MinasGerais},
    {"PA", [](Digits& d) { return Prefix(d, {15, 75, 76, 77, 78, 79}) && Standard9(d); }},
    {"PB", Standard9},
    {"PR", [](Digits& d) {
        return Matches(d, 9, Mod11(Sum(d, 1, {3, 2, 7, 6, 5, 4, 3, 2})))
            && Matches(d, 10, Mod11(Sum(d, 1, {4, 3, 2, 7, 6, 5, 4, 3, 2})));
    }},
    {"PE", Pernambuco},
    {"PI", [](Digits& d) { d.ZeroFill(9); return Standard9(d); }},
    {"RJ", [](Digits& d) { d.ZeroFill(8); return Matches(d, 8, Mod11(Sum(d, 1, {2, 7, 6, 5, 4, 3, 2}))); }},
    {"RN", RioGrandeDoNorte},
    {"RS", [](Digits& d) { d.ZeroFill(10); return Matches(d, 10, Mod11(Sum(d, 1, {2, 9, 8, 7, 6, 5, 4, 3, 2}))); }},
    {"RO", Rondonia},
    {"RR", [](Digits& d) { return Prefix(d, {24}) && Matches(d, 9, Sum(d, 1, {1, 2, 3, 4, 5, 6, 7, 8}) % 9); }},
    {"SC", Standard9},
    {"SP", SaoPaulo},
    {"SE", Standard9},
    {"TO", Tocantins},
}};

} // namespace

int ValidaInscricaoEstadual(const std::string& IE, const std::string& UF)
{
    if (IE.empty())
        return 1;
    if (rtl::Trim(IE) == "ISENTO")
        return 0;
    std::string kept;
    for (char c : IE)
        if ((c >= '0' && c <= '9') || c == 'P')
            kept += c;
    if (kept.empty())
        return 1;
    const auto rule = std::find_if(kRules.begin(), kRules.end(), [&UF](const Rule& r) { return r.uf == UF; });
    if (rule == kRules.end())
        return 0;
    Digits d(std::move(kept));
    const bool valid = rule->check(d);
    return valid && !d.Unreadable() ? 0 : 1;
}
