/*
 * Applies a list of format steps to a value or a literal, and works out how wide the result can
 * get for a table. Steps run in order, each on the text left by the one before. A mask is the
 * exception: it needs a number, so ApplyFormat handles it up front and RestSteps continues from
 * the second step. TableWidth follows the same order but tracks widths in place of text.
 */
#include "print/component/Placement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Texto.h"

namespace printgrid {
namespace {

std::string TextStep(const Format& step, const std::string& text)
{
    switch (step.kind) {
    case Format::Kind::First:
        return rtl::Copy(text, 1, step.a);
    case Format::Kind::Slice:
        // Turns an inclusive range into a count: 3 to 5 asks for 3 characters. A start below 1 is
        // counted as 1, so 0 to 4 asks for 4.
        return rtl::Copy(text, step.a, step.b - std::max(1, step.a) + 1);
    case Format::Kind::PadLeft:
        return rtl::PreencheEsquerda(text, step.a);
    case Format::Kind::PadRight:
        return rtl::PreencheDireita(text, step.a);
    case Format::Kind::Complete:
        return rtl::CompletaEsquerda(text, step.a);
    case Format::Kind::Apply:
        // A step without a callable leaves the text as it is.
        return step.apply ? step.apply(text) : text;
    case Format::Kind::Mask:
        break;
    }
    // Reached by a mask anywhere but in first place, where the value is already text.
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

// Counts the digit places of the mask's first section and formats the largest number that fills
// them. The mask "#,##0.00" has 4 integer places and 2 decimals, so 10000 - 0.01 = 9999.99 is
// formatted and its length taken. Separators and literal text are thus counted by the formatter
// itself.
int MaskWidth(const std::string& mask)
{
    int integerDigits = 0, decimals = 0;
    bool afterPoint = false;
    char q = 0;
    for (char c : mask) {
        if (c == ';' && !q)
            break;
        // Inside quotes a digit sign, point or semicolon is plain text, so nothing counts until
        // the same quote character closes it.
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
    return rtl::Length(rtl::FormatFloat(mask, largest));
}

} // namespace

std::string ApplyFormat(const rtl::Variant& value, const std::vector<Format>& steps)
{
    // Starts at step 1 because the mask, step 0, has been used up here; passing it on would raise
    // the logic error in TextStep.
    if (StartsWithMask(steps))
        return RestSteps(rtl::FormatFloat(steps.front().mask, value.AsFloat()), steps, 1);
    return RestSteps(value.AsString(), steps, 0);
}

std::string ApplyFormat(const std::string& literal, const std::vector<Format>& steps)
{
    // The literal is wrapped in a Variant so that the mask can read it as a number.
    if (StartsWithMask(steps))
        return ApplyFormat(rtl::Variant(literal), steps);
    return RestSteps(literal, steps, 0);
}

// A literal without a mask is formatted and measured exactly. Otherwise the width is estimated
// from the steps, and no value comes back when none of them sets one.
std::optional<int> TableWidth(const std::string* literal, const std::vector<Format>& steps)
{
    if (literal && !StartsWithMask(steps))
        return rtl::Length(ApplyFormat(*literal, steps));
    std::optional<int> width;
    for (const Format& step : steps) {
        switch (step.kind) {
        case Format::Kind::Mask:
            width = MaskWidth(step.mask);
            break;
        case Format::Kind::First:
            // Cutting can only narrow and padding only widen, so order matters: padding to 10 and
            // then keeping 6 gives 6, the reverse gives 10.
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
            // The length of a callable's result cannot be known here, so the width so far is kept.
            break;
        }
    }
    return width;
}

} // namespace printgrid
