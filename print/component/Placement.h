#pragma once
// The placement engine. A layout's fixed fields are a table: each placement
// says its line (fixed, the caller's line base plus an offset, or a line the
// context computes), its column, its content (a literal or a field of the
// context), its format steps, its style and its condition. Placements come in
// blocks (header, item row, continuation, totals, carrier, footer...);
// PrintBlock writes a block through ImpF in table order. Code stays only for
// what a table cannot say: carry-forward, numbering, records, loops.
//
//   struct Item { TQuery& q; };
//   auto field = [](const char* name) {
//       return [name](const Item& i) { return i.q.FieldByName(name).AsVariant(); };
//   };
//   const Block<Item> kItem{"item row", {
//       {.line = Base(), .column = 2, .content = field("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
//       {.line = Base(), .column = 87, .content = field("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
//        .condition = [](const Item& i) { return i.q.FieldByName("QUANTIDADE").AsFloat() != 0; }},
//   }};
//   PrintBlock(grid, kItem, Item{query}, linha);
#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"
#include "print/component/PrintGrid.h"

namespace printgrid {

// One step of a placement's format; the steps apply in order.
struct Format {
    enum class Kind {
        Mask,           // the content as a number, through a FormatFloat mask; first step only
        First,          // the first n characters
        Slice,          // characters a to b, 1-based, both included
        PadLeft,        // PreencheEsquerda to n: blanks for what n exceeds the untrimmed length, then the trimmed text
        PadRight,       // PreencheDireita to n: the trimmed text, then blanks for what n exceeds the untrimmed length
        Complete,       // CompletaEsquerda to n: blanks up to n, then the text unchanged
        Apply,          // any text routine of the layout (accent folding, for one)
    };
    Kind kind;
    int a = 0;
    int b = 0;
    std::string mask;
    std::function<std::string(const std::string&)> apply;
};

inline Format Mask(std::string mask) { return {Format::Kind::Mask, 0, 0, std::move(mask), {}}; }
inline Format First(int n) { return {Format::Kind::First, n, 0, {}, {}}; }
inline Format Slice(int from, int to) { return {Format::Kind::Slice, from, to, {}, {}}; }
inline Format PadLeft(int n) { return {Format::Kind::PadLeft, n, 0, {}, {}}; }
inline Format PadRight(int n) { return {Format::Kind::PadRight, n, 0, {}, {}}; }
inline Format Complete(int n) { return {Format::Kind::Complete, n, 0, {}, {}}; }
inline Format Apply(std::function<std::string(const std::string&)> routine)
{
    return {Format::Kind::Apply, 0, 0, {}, std::move(routine)};
}

// The text a content gives after its format steps. Raises std::logic_error
// when a mask is not the first step (a developer's slip in a table).
std::string ApplyFormat(const rtl::Variant& value, const std::vector<Format>& steps);
std::string ApplyFormat(const std::string& literal, const std::vector<Format>& steps);

// The width a placement takes on the page as far as its table tells: a
// literal's formatted length; a mask's width for the largest number it
// spells out; a cut or pad's n. Empty when only the data can tell.
std::optional<int> TableWidth(const std::string* literal, const std::vector<Format>& steps);

// The line base plus an offset: the "L" of a layout's tables.
struct AtBase {
    int offset = 0;
};
inline AtBase Base(int offset = 0) { return {offset}; }

template <class Ctx>
class Line {
public:
    Line(int fixed) : value_(fixed) {}
    Line(AtBase base) : value_(base.offset), fromBase_(true) {}
    template <class F>
        requires std::is_invocable_r_v<int, const F&, const Ctx&>
    Line(F variable) : variable_(std::move(variable)) {}

    int Resolve(const Ctx& ctx, int lineBase) const
    {
        return variable_ ? variable_(ctx) : fromBase_ ? lineBase + value_ : value_;
    }
    // Where a table puts it: the fixed line or the offset from the line base;
    // empty when the context computes it.
    std::optional<std::pair<bool, int>> Stated() const
    {
        return variable_ ? std::nullopt : std::optional<std::pair<bool, int>>({fromBase_, value_});
    }

private:
    int value_ = 0;
    bool fromBase_ = false;
    std::function<int(const Ctx&)> variable_;
};

template <class Ctx>
class Column {
public:
    Column(int fixed) : fixed_(fixed) {}
    template <class F>
        requires std::is_invocable_r_v<int, const F&, const Ctx&>
    Column(F computed) : computed_(std::move(computed)) {}

    int Resolve(const Ctx& ctx) const { return computed_ ? computed_(ctx) : fixed_; }
    // The column a table states, or empty when the context computes it.
    std::optional<int> Fixed() const { return computed_ ? std::nullopt : std::optional<int>(fixed_); }

private:
    int fixed_ = 0;
    std::function<int(const Ctx&)> computed_;
};

template <class Ctx>
class Content {
public:
    Content(const char* literal) : literal_(literal) {}
    Content(std::string literal) : literal_(std::move(literal)) {}
    template <class F>
        requires std::is_invocable_r_v<rtl::Variant, const F&, const Ctx&>
    Content(F field) : field_(std::move(field)) {}

    std::string Text(const Ctx& ctx, const std::vector<Format>& steps) const
    {
        return field_ ? ApplyFormat(field_(ctx), steps) : ApplyFormat(literal_, steps);
    }
    const std::string* Literal() const { return field_ ? nullptr : &literal_; }

private:
    std::string literal_;
    std::function<rtl::Variant(const Ctx&)> field_;
};

// A placement's format steps. (Here, in Condition and in Block the
// constructors are spelled out: GCC 12 fails on a table of aggregates whose
// members are default-initialised by defaulted constructors.)
struct Formats : std::vector<Format> {
    Formats() {}
    Formats(std::initializer_list<Format> steps) : std::vector<Format>(steps) {}
};

template <class Ctx>
class Condition {
public:
    Condition() {}
    template <class F>
        requires std::is_invocable_r_v<bool, const F&, const Ctx&>
    Condition(F test) : test_(std::move(test)) {}

    // No condition: always printed.
    bool Holds(const Ctx& ctx) const { return !test_ || test_(ctx); }

private:
    std::function<bool(const Ctx&)> test_;
};

template <class Ctx>
struct Placement {
    Line<Ctx> line;
    Column<Ctx> column;
    Content<Ctx> content;
    Formats format = {};
    int style = 0;
    Condition<Ctx> condition = {};
    bool mayOverrun = false;   // meant to run past the page width (the layout says so)
};

template <class Ctx>
struct Block {
    Block(std::string name_, std::initializer_list<Placement<Ctx>> placements_)
        : name(std::move(name_)), placements(placements_)
    {
    }
    std::string name;
    std::vector<Placement<Ctx>> placements;
};

// A block made of pieces (tables that several forms share, and the form's
// own rows), in their order. (GCC 12 fails on a first piece written as a bare
// braced table: spell its type, std::vector<Placement<Ctx>>{...}.)
template <class Ctx>
Block<Ctx> Compose(std::string name, std::initializer_list<std::vector<Placement<Ctx>>> parts)
{
    Block<Ctx> b{std::move(name), {}};
    for (const std::vector<Placement<Ctx>>& part : parts)
        b.placements.insert(b.placements.end(), part.begin(), part.end());
    return b;
}

// A sister form's block: its sister's table, where each placement of
// `replaced` takes the place of the one standing at its line and column, the
// placements standing at `omitted` are left out, and `added` follow at the
// end. A replacement or an omission that finds nothing at its spot is a slip
// in the table (std::logic_error).
struct Spot {
    int line = 0;
    int column = 0;
    bool fromBase = false;
};

template <class Ctx>
Block<Ctx> Derive(std::string name, const Block<Ctx>& sister, std::initializer_list<Placement<Ctx>> replaced,
                  std::initializer_list<Spot> omitted = {}, std::initializer_list<Placement<Ctx>> added = {})
{
    const auto spotOf = [](const Placement<Ctx>& p) -> std::optional<Spot> {
        const auto line = p.line.Stated();
        const auto column = p.column.Fixed();
        if (!line || !column)
            return std::nullopt;
        return Spot{line->second, *column, line->first};
    };
    const auto same = [](const std::optional<Spot>& a, const Spot& b) {
        return a && a->line == b.line && a->column == b.column && a->fromBase == b.fromBase;
    };
    Block<Ctx> b{std::move(name), {}};
    std::vector<bool> usedReplacement(replaced.size()), usedOmission(omitted.size());
    for (const Placement<Ctx>& p : sister.placements) {
        const std::optional<Spot> at = spotOf(p);
        bool left = false;
        std::size_t i = 0;
        for (const Spot& o : omitted) {
            if (same(at, o)) {
                usedOmission[i] = left = true;
                break;
            }
            ++i;
        }
        if (left)
            continue;
        const Placement<Ctx>* by = &p;
        i = 0;
        for (const Placement<Ctx>& r : replaced) {
            const std::optional<Spot> rs = spotOf(r);
            if (rs && same(at, *rs)) {
                usedReplacement[i] = true;
                by = &r;
                break;
            }
            ++i;
        }
        b.placements.push_back(*by);
    }
    if (std::find(usedReplacement.begin(), usedReplacement.end(), false) != usedReplacement.end() ||
        std::find(usedOmission.begin(), usedOmission.end(), false) != usedOmission.end())
        throw std::logic_error("block " + b.name + ": a difference finds no placement of its sister block " + sister.name);
    b.placements.insert(b.placements.end(), added.begin(), added.end());
    return b;
}

// Writes the block's placements whose condition holds, in table order;
// columnShift is added to every column (a host's column shift). Returns how
// many were written.
template <class Ctx>
int PrintBlock(TPrintGrid& grid, const Block<Ctx>& block, const Ctx& ctx, int lineBase = 0, int columnShift = 0)
{
    int written = 0;
    for (const Placement<Ctx>& p : block.placements) {
        if (!p.condition.Holds(ctx))
            continue;
        grid.ImpF(p.line.Resolve(ctx, lineBase), p.column.Resolve(ctx) + columnShift,
                  p.content.Text(ctx, p.format), p.style);
        ++written;
    }
    return written;
}

// A placement that runs past the page width without being marked so.
struct Overrun {
    std::string block;
    int index = 0;        // 0-based, in the block's table
    int column = 0;
    int lastColumn = 0;
};

// Checks a block against a page width, as far as its table tells (TableWidth;
// a placement of unknown width is checked by its column alone, a computed
// column not at all).
template <class Ctx>
std::vector<Overrun> FindOverruns(const Block<Ctx>& block, int pageColumns)
{
    std::vector<Overrun> found;
    for (std::size_t i = 0; i < block.placements.size(); ++i) {
        const Placement<Ctx>& p = block.placements[i];
        const std::optional<int> column = p.column.Fixed();
        if (!column || p.mayOverrun)
            continue;
        const int last = *column + std::max(1, TableWidth(p.content.Literal(), p.format).value_or(1)) - 1;
        if (last > pageColumns)
            found.push_back({block.name, int(i), *column, last});
    }
    return found;
}

} // namespace printgrid
