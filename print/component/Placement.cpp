#include "print/component/Placement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace printgrid {
namespace {

std::u32string Trim(const std::u32string& s)
{
    std::size_t b = 0, e = s.size();
    while (e > b && s[e - 1] == U' ')
        --e;
    while (b < e && s[b] == U' ')
        ++b;
    return s.substr(b, e - b);
}

std::u32string Blanks(long n)
{
    return n > 0 ? std::u32string(std::size_t(n), U' ') : std::u32string();
}

std::string TextStep(const Format& step, const std::string& text)
{
    const std::u32string s = rtl::Utf8Decode(text);
    const long length = long(s.size());
    switch (step.kind) {
    case Format::Kind::First:
        return rtl::Copy(text, 1, step.a);
    case Format::Kind::Slice:
        return rtl::Copy(text, step.a, step.b - std::max(1, step.a) + 1);
    case Format::Kind::PadLeft:
        return rtl::Utf8Encode(Blanks(step.a - length) + Trim(s));
    case Format::Kind::PadRight:
        return rtl::Utf8Encode(Trim(s) + Blanks(step.a - length));
    case Format::Kind::Complete:
        return rtl::Utf8Encode(Blanks(step.a - length) + s);
    case Format::Kind::Apply:
        return step.apply ? step.apply(text) : text;
    case Format::Kind::Mask:
        break;
    }
    throw std::logic_error("a mask formats the content as a number, so it must be the first format step");
}

std::string RestSteps(std::string text, const std::vector<Format>& steps, std::size_t from)
{
    for (std::size_t i = from; i < steps.size(); ++i)
        text = TextStep(steps[i], text);
    return text;
}

bool StartsWithMask(const std::vector<Format>& steps)
{
    return !steps.empty() && steps.front().kind == Format::Kind::Mask;
}

int MaskWidth(const std::string& mask)
{
    int integerDigits = 0, decimals = 0;
    bool afterPoint = false;
    char q = 0;
    for (char c : mask) {
        if (c == ';' && !q)
            break;
        if (q) {
            if (c == q)
                q = 0;
            continue;
        }
        if (c == '"' || c == '\'') { q = c; continue; }
        if (c == '.') { afterPoint = true; continue; }
        if (c == '0' || c == '#')
            ++(afterPoint ? decimals : integerDigits);
    }
    // The largest number the mask spells out: all nines in every place.
    const double largest = std::pow(10.0, integerDigits) - std::pow(10.0, -decimals);
    return int(rtl::Utf8Decode(rtl::FormatFloat(mask, largest)).size());
}

} // namespace

std::string ApplyFormat(const rtl::Variant& value, const std::vector<Format>& steps)
{
    if (StartsWithMask(steps))
        return RestSteps(rtl::FormatFloat(steps.front().mask, value.AsFloat()), steps, 1);
    return RestSteps(value.AsString(), steps, 0);
}

std::string ApplyFormat(const std::string& literal, const std::vector<Format>& steps)
{
    if (StartsWithMask(steps))
        return ApplyFormat(rtl::Variant(literal), steps);
    return RestSteps(literal, steps, 0);
}

std::optional<int> TableWidth(const std::string* literal, const std::vector<Format>& steps)
{
    if (literal && !StartsWithMask(steps))
        return int(rtl::Utf8Decode(ApplyFormat(*literal, steps)).size());
    std::optional<int> width;
    for (const Format& step : steps) {
        switch (step.kind) {
        case Format::Kind::Mask:
            width = MaskWidth(step.mask);
            break;
        case Format::Kind::First:
            width = std::min(width.value_or(step.a), std::max(0, step.a));
            break;
        case Format::Kind::Slice: {
            const int count = std::max(0, step.b - std::max(1, step.a) + 1);
            width = std::min(width.value_or(count), count);
            break;
        }
        case Format::Kind::PadLeft:
        case Format::Kind::PadRight:
        case Format::Kind::Complete:
            width = std::max(width.value_or(step.a), step.a);
            break;
        case Format::Kind::Apply:
            break;
        }
    }
    return width;
}

} // namespace printgrid
