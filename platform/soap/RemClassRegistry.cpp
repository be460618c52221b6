/*
 * Describes C++ slot types so that values can be created, moved, null-tested and converted to and
 * from XML text without knowing their static type. Registration files each description under its
 * C++ type and its XML name, in one shared registry guarded by a mutex. Classes and lists refer to
 * other types by type index, and such a reference is looked up on first use, so the order of
 * registration is free. Lookups return pointers to descriptions the registry owns.
 */
#include "platform/soap/RemClassRegistry.h"

#include "platform/soap/Registrations.h"
#include "platform/soap/WireText.h"

#include <cxxabi.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace soap {

const char* const kXsdNamespace = "http://www.w3.org/2001/XMLSchema";

namespace {

using detail::NotA;
using detail::Trimmed;

template <class T>
std::string IntegerText(T value)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so 24 bytes suffice and
    // the error code of to_chars is not looked at.
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// An optional sign and digits, within the range of T.
template <class T>
T IntegerValue(std::string_view original, const char* type)
{
    std::string_view text = Trimmed(original);
    // from_chars takes a leading minus but rejects a plus, so "+7" is cut to "7" first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Read at 64 bits whatever T is, and checked against T afterwards. "300" for a std::uint8_t
    // parses without error and is refused because 300 exceeds 255; a bare cast would have stored
    // 44. The test on end refuses leftovers, as in "12a".
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        NotA(type, original);
    return static_cast<T>(value);
}

std::string DoubleText(double v)
{
    // XML Schema spells these values NaN and INF, while to_chars would write "nan" and "inf", so
    // they are handled before it.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    // to_chars without a precision gives the shortest text that reads back as the same double. The
    // longest such text, for instance -2.2250738585072014e-308, has 24 characters and fits.
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

double DoubleValue(std::string_view original)
{
    std::string_view text = Trimmed(original);
    if (text == "INF" || text == "+INF")
        return HUGE_VAL;
    if (text == "-INF")
        return -HUGE_VAL;
    if (text == "NaN")
        return std::nan("");
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // from_chars would also take "inf", "nan" and the like, which XML does not.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        NotA("double", original);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for a double, such as "1e999", sets error and is refused instead of
    // turning into infinity. "1.2.3" passes the character filter above, but parsing stops after
    // "1.2" and the test on end refuses it.
    if (error != std::errc() || end != text.data() + text.size())
        NotA("double", original);
    return value;
}

bool BooleanValue(std::string_view original)
{
    const std::string_view text = Trimmed(original);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    // No return follows, so this function relies on NotA leaving by an exception.
    NotA("boolean", original);
}

template <class T>
class TBuiltin final : public detail::TTyped<T, TSimpleInfo> {
public:
    // One description class covers all the plain built-in types: if constexpr selects the
    // conversion for T at compile time. Slots are untyped, so the caller must pass one that really
    // holds a T; the casts below cannot check it.
    explicit TBuiltin(const char* xmlName)
        : detail::TTyped<T, TSimpleInfo>(TTypeKind::Simple, typeid(T), TUri(kXsdNamespace), xmlName, xmlName) {}

    // A null optional string gives the same text as an empty one, so a caller that must tell them
    // apart has to ask IsNull first.
    std::string ToText(const void* slot) const override
    {
        const T& v = *static_cast<const T*>(slot);
        if constexpr (std::is_same_v<T, std::string>)
            return v;
        else if constexpr (std::is_same_v<T, std::optional<std::string>>)
            return v.value_or(std::string());
        else if constexpr (std::is_same_v<T, bool>)
            return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, double>)
            return DoubleText(v);
        else if constexpr (std::is_integral_v<T>)
            return IntegerText(static_cast<std::int64_t>(v));
        else
            return v->Text(); // a date or a decimal; never null here
    }

    void FromText(std::string_view text, void* slot) const override
    {
        T& v = *static_cast<T*>(slot);
        // Strings keep their text as it came, surrounding blanks included, while the number and
        // boolean parsers trim it. Empty text gives an optional string an empty value, which is no
        // longer null. In the parsing branches the assignment comes last, so text that is refused
        // leaves the slot as it was.
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
            v = std::string(text);
        else if constexpr (std::is_same_v<T, bool>)
            v = BooleanValue(text);
        else if constexpr (std::is_same_v<T, double>)
            v = DoubleValue(text);
        else if constexpr (std::is_integral_v<T>)
            v = IntegerValue<T>(text, this->XmlName().c_str());
        else if constexpr (std::is_same_v<T, std::unique_ptr<TXSDateTime>>)
            v = std::make_unique<TXSDateTime>(TXSDateTime::FromText(text));
        else
            v = std::make_unique<TXSDecimal>(text);
    }

    // Dates, decimals and optional strings have an empty state of their own. The other types
    // answer false whatever they hold, 0 and empty strings included.
    bool IsNull(const void* slot) const override
    {
        if constexpr (std::is_same_v<T, std::unique_ptr<TXSDateTime>> || std::is_same_v<T, std::unique_ptr<TXSDecimal>> ||
                      std::is_same_v<T, std::optional<std::string>>)
            return !*static_cast<const T*>(slot);
        else
            return false;
    }
};

// A value that may be null, written as its value type writes it.
template <class T>
class TNullable final : public detail::TTyped<std::optional<T>, TSimpleInfo> {
public:
    explicit TNullable(const char* xmlName)
        : detail::TTyped<std::optional<T>, TSimpleInfo>(TTypeKind::Simple, typeid(std::optional<T>),
                                                        TUri(kXsdNamespace), xmlName, xmlName),
          value_(xmlName) {}

    std::string ToText(const void* slot) const override
    {
        const auto& v = *static_cast<const std::optional<T>*>(slot);
        return v ? value_.ToText(&*v) : std::string();
    }
    void FromText(std::string_view text, void* slot) const override
    {
        // Parsed into a local first, so refused text leaves the slot unchanged. Text never makes
        // the slot null: empty text is refused by the parsers of the value types used here.
        T v{};
        value_.FromText(text, &v);
        *static_cast<std::optional<T>*>(slot) = v;
    }
    bool IsNull(const void* slot) const override { return !*static_cast<const std::optional<T>*>(slot); }

private:
    // Lends its conversions only. It is not registered itself; T has a separate description in the
    // registry.
    TBuiltin<T> value_;
};

} // namespace

namespace detail {

// Without its namespaces and enclosing scopes, as a class name is written.
std::string Demangled(const char* mangled)
{
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // On failure the mangled name is used as it stands. The text is copied before the free,
    // because the buffer from __cxa_demangle is malloc'ed and belongs to the caller.
    const std::string full = status == 0 && name ? name : mangled;
    std::free(name);
    std::size_t start = 0;
    int depth = 0;
    // Keeps the position after the last "::" that lies outside brackets. In "a::TBox<b::TItem>"
    // the first "::" sets start to 3, the second is passed over at depth 1, and the result is
    // "TBox<b::TItem>". Counting parentheses as well gets past "(anonymous namespace)::".
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<' || full[i] == '(')
            ++depth;
        else if (full[i] == '>' || full[i] == ')')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

// Looks the type up once and caches the pointer. Threads that arrive together may each do the
// lookup, but they store the same pointer, so no further lock is needed; the release store pairs
// with the acquire load. A failed lookup caches nothing, so a call made after the type is
// registered succeeds. Find locks the registry's mutex, so this must not be called by code that
// holds it.
const TTypeInfo& TTypeRef::Get() const
{
    if (const TTypeInfo* info = found_.load(std::memory_order_acquire))
        return *info;
    const TTypeInfo* info = RemClassRegistry().Find(type_);
    if (!info)
        throw ESOAPDomConvertError("Remotable Type " + Demangled(named_->name()) + " not registered");
    found_.store(info, std::memory_order_release);
    return *info;
}

namespace {

// An enumeration of int read and written through its value's bytes, which
// are those of an int.
class TIntEnumInfo final : public TEnumInfo {
public:
    using TEnumInfo::TEnumInfo;
    std::shared_ptr<void> NewSlot() const override { return std::make_shared<int>(0); }
    void MoveSlot(void* to, void* from) const override { std::memcpy(to, from, sizeof(int)); }
    // Null is stored as 0, the ordinal of the first name, so afterwards the two cannot be told
    // apart.
    void SetNull(void* slot) const override { Set(slot, 0); }
    std::string ToText(const void* slot) const override
    {
        int value = 0;
        std::memcpy(&value, slot, sizeof value);
        // The cast turns a negative value into a very large ordinal, so the single upper bound in
        // NameOf refuses it too.
        return NameOf(static_cast<std::size_t>(value));
    }
    void FromText(std::string_view text, void* slot) const override { Set(slot, static_cast<int>(OrdinalOf(text))); }

private:
    // Copied as bytes because the real object may be of an enumeration type, and writing it
    // through an int pointer would break the aliasing rules.
    static void Set(void* slot, int value) { std::memcpy(slot, &value, sizeof value); }
};

} // namespace

namespace {

// One class of type info for every class and every list, through its type's
// table of functions.
template <class Info, class Ops>
class TByOps : public Info {
public:
    // Only a reference to the table is kept, so the table must outlive the description. The other
    // arguments go on to the constructor of Info.
    template <class... A>
    explicit TByOps(const Ops& ops, A&&... args) : Info(std::forward<A>(args)...), ops_(ops) {}
    // The table's Delete travels with the pointer, since a void pointer does not know which
    // destructor to run.
    std::shared_ptr<void> NewSlot() const override { return std::shared_ptr<void>(ops_.Slot.New(), ops_.Slot.Delete); }
    void MoveSlot(void* to, void* from) const override { ops_.Slot.Move(to, from); }
    void SetNull(void* slot) const override { ops_.Slot.SetNull(slot); }

protected:
    const Ops& ops_;
};

class TClassByOps final : public TByOps<TClassInfo, TClassOps> {
public:
    using TByOps::TByOps;
    bool IsNull(const void* slot) const override { return ops_.IsNull(slot); }
    const TRemotable* Get(const void* slot) const override { return ops_.Get(slot); }
    TRemotable& Emplace(void* slot) const override { return ops_.Emplace(slot); }
};

class TListByOps final : public TByOps<TListInfo, TListOps> {
public:
    using TByOps::TByOps;
    std::size_t Size(const void* slot) const override { return ops_.Size(slot); }
    const void* Item(const void* slot, std::size_t index) const override { return ops_.Item(slot, index); }
    void* Append(void* slot) const override { return ops_.Append(slot); }
};

} // namespace

bool TEnumInfo::SameAs(const TTypeInfo& other) const
{
    const auto* e = dynamic_cast<const TEnumInfo*>(&other);
    // The order of the names counts, because a name's position is its value: {"A", "B"} and {"B",
    // "A"} are different content.
    return e && TSimpleInfo::SameAs(other) && names_ == e->names_;
}

std::string TEnumInfo::NameOf(std::size_t ordinal) const
{
    if (ordinal >= names_.size())
        throw ESOAPDomConvertError(std::to_string(ordinal) + " is not a value of " + XmlName());
    return names_[ordinal];
}

std::size_t TEnumInfo::OrdinalOf(std::string_view name) const
{
    const std::string_view text = Trimmed(name);
    // The match is exact, case included, and the first one wins. With the names {"Low", "High"},
    // the text " High " is trimmed and gives 1. The search is linear in the number of names.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == text)
            return i;
    throw ESOAPDomConvertError("\"" + std::string(name) + "\" is not a value of " + XmlName());
}

} // namespace detail

namespace {

class TPlacedAccess final : public TMemberAccess {
public:
    // A member is reached by adding its byte offset to the address of the object; the kind then
    // turns that address into the value. The object must belong to the class the offset was taken
    // from, or the address points at unrelated bytes. The kind is held by reference and must
    // outlive this object.
    TPlacedAccess(std::size_t offset, const TSlotKind& kind) : offset_(offset), kind_(kind) {}
    void* Slot(TRemotable& o) const override { return kind_.Value(At(o)); }
    const void* Slot(const TRemotable& o) const override
    {
        // At takes a non-const object, so constness is cast away for the address and restored by
        // the return type.
        return kind_.Value(At(const_cast<TRemotable&>(o)));
    }
    bool Specified(const TRemotable& o) const override { return kind_.Specified(At(const_cast<TRemotable&>(o))); }
    void MarkSpecified(TRemotable& o) const override { kind_.Mark(At(o)); }

private:
    void* At(TRemotable& o) const { return reinterpret_cast<char*>(&o) + offset_; }
    std::size_t offset_;
    const TSlotKind& kind_;
};

} // namespace

std::vector<TMemberInfo> MemberRows(const TMemberRow* rows)
{
    std::vector<TMemberInfo> members;
    // The table has no count: a row with a null Name ends it, and without that row the loop would
    // run past the end.
    for (const TMemberRow* r = rows; r->Name; ++r) {
        TMemberInfo& m = members.emplace_back();
        m.Name = r->Name;
        m.WireName = QString::fromUtf8(r->Name);
        m.Optional = r->Kind->Optional;
        m.Nillable = (r->Flags & xsNillable) != 0;
        m.Inline = (r->Flags & xsInline) != 0;
        m.ItemName = r->ItemName ? r->ItemName : "";
        m.Access = std::make_shared<TPlacedAccess>(r->Offset, *r->Kind);
        // This records which type the member has without looking it up, so a class can be
        // registered before the types of its members, and two classes can refer to each other.
        m.Type = std::make_shared<detail::TTypeRef>(*r->Kind->Type, *r->Kind->Named);
    }
    return members;
}

TClassInfo::TClassInfo(std::type_index type, TUri ns, std::string className, std::string xmlName,
                       std::shared_ptr<const detail::TTypeRef> base, std::vector<TMemberInfo> members)
    : TTypeInfo(TTypeKind::Class, type, std::move(ns), std::move(className), std::move(xmlName)),
      base_(std::move(base)), own_(std::move(members))
{
}

// The base may be registered after the class: the whole list is made on
// first use, when every registration has run.
void TClassInfo::Complete() const
{
    // Concurrent callers wait until the one running the body has finished. If the body throws, the
    // flag stays unset and the next call tries again; both checks on the base come before the
    // lists are filled, so that retry starts from empty lists.
    std::call_once(completed_, [this] {
        if (base_) {
            const auto* base = dynamic_cast<const TClassInfo*>(&base_->Get());
            if (!base)
                throw ESOAPError("The base of " + ClassName() + " is no message class");
            // Asking the base for its members completes the base first, so a chain is built from
            // its root downwards. Inherited members lead: with two in the base and three here, the
            // base's take positions 0 and 1 and these take 2 to 4.
            members_ = base->Members();
            // declaredBy_ runs parallel to members_. The base's own answer is copied for each
            // position, so that a member from further up is not credited to the direct base.
            for (std::size_t i = 0; i < members_.size(); ++i)
                declaredBy_.push_back(&base->DeclaredBy(i));
        }
        for (const TMemberInfo& m : own_) {
            // The list points into own_, so own_ must not change once this has run.
            members_.push_back(&m);
            declaredBy_.push_back(this);
        }
        // If a class repeats an inherited wire name, both members stay in the list, but the later
        // insertion is the one IndexOf finds.
        for (std::size_t i = 0; i < members_.size(); ++i)
            index_.insert(members_[i]->WireName, static_cast<int>(i));
    });
}

const std::vector<const TMemberInfo*>& TClassInfo::Members() const
{
    Complete();
    return members_;
}

int TClassInfo::IndexOf(const QString& wireName) const
{
    Complete();
    const auto it = index_.constFind(wireName);
    // The result is a position in Members(), inherited members included; -1 means that no member
    // has this wire name.
    return it == index_.constEnd() ? -1 : it.value();
}

// Decides whether a second registration of a type is harmless. Own members are compared pairwise
// in declared order, and the base by its type alone, so inherited members are not walked. Types
// are compared through Type() and not Get(): Register calls this with the registry's mutex held,
// and Get could try to lock it again through Find.
bool TClassInfo::SameAs(const TTypeInfo& other) const
{
    const auto* c = dynamic_cast<const TClassInfo*>(&other);
    if (!c || !TTypeInfo::SameAs(other) || own_.size() != c->own_.size() || bool(base_) != bool(c->base_) ||
        (base_ && base_->Type() != c->base_->Type()))
        return false;
    for (std::size_t i = 0; i < own_.size(); ++i) {
        const TMemberInfo &a = own_[i], &b = c->own_[i];
        if (a.Name != b.Name || a.Optional != b.Optional || a.Nillable != b.Nillable || a.Inline != b.Inline ||
            a.ItemName != b.ItemName || a.Type->Type() != b.Type->Type())
            return false;
    }
    return true;
}

bool TListInfo::SameAs(const TTypeInfo& other) const
{
    const auto* l = dynamic_cast<const TListInfo*>(&other);
    // The item name is part of the content, so registering one list type again with another item
    // name is a conflict.
    return l && TTypeInfo::SameAs(other) && item_.Type() == l->item_.Type() && itemName_ == l->itemName_;
}

TFragmentInfo::TFragmentInfo()
    : detail::TTyped<std::unique_ptr<TXmlFragment>, TTypeInfo>(TTypeKind::Fragment, typeid(std::unique_ptr<TXmlFragment>),
                                                                TUri(kXsdNamespace), "schema", "schema")
{
}

TVariantInfo::TVariantInfo(std::type_index type, std::string className)
    : TTypeInfo(TTypeKind::Variant, type, TUri(kXsdNamespace), std::move(className), "anyType")
{
}

namespace {

class TSimpleVariantInfo final : public detail::TTyped<rtl::Variant, TVariantInfo> {
public:
    TSimpleVariantInfo() : detail::TTyped<rtl::Variant, TVariantInfo>(typeid(rtl::Variant), "anyType") {}
    bool Structured() const override { return false; }
    // The slot holds no TVariant, so one is made in scratch and the returned reference points
    // there: it is good only while the caller leaves scratch alone. TStructuredVariantInfo below
    // returns the slot itself and ignores scratch.
    const TVariant& Get(const void* slot, TVariant& scratch) const override
    {
        scratch = *static_cast<const rtl::Variant*>(slot);
        return scratch;
    }
    // Just the result of Value() is stored, as the slot has the type rtl::Variant and can hold
    // nothing more.
    void Set(void* slot, TVariant value) const override { *static_cast<rtl::Variant*>(slot) = value.Value(); }
    bool IsNull(const void* slot) const override { return static_cast<const rtl::Variant*>(slot)->IsNull(); }
};

class TStructuredVariantInfo final : public detail::TTyped<TVariant, TVariantInfo> {
public:
    TStructuredVariantInfo() : detail::TTyped<TVariant, TVariantInfo>(typeid(TVariant), "Variant") {}
    bool Structured() const override { return true; }
    const TVariant& Get(const void* slot, TVariant&) const override { return *static_cast<const TVariant*>(slot); }
    void Set(void* slot, TVariant value) const override { *static_cast<TVariant*>(slot) = std::move(value); }
    bool IsNull(const void* slot) const override { return static_cast<const TVariant*>(slot)->IsNull(); }
};

} // namespace

std::string TVariantInfo::XsdTypeOf(const rtl::Variant& v)
{
    switch (v.type()) {
    case rtl::Variant::Type::Null: return {};
    case rtl::Variant::Type::Integer: {
        const std::int64_t i = v.AsInteger();
        // The narrower name is used whenever the value fits: 2147483647 is "int", and 2147483648
        // is "long". A reader that maps "int" to 32 bits thus never receives a value too wide for
        // it.
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? "int" : "long";
    }
    case rtl::Variant::Type::Number: return "double";
    case rtl::Variant::Type::Text: return "string";
    case rtl::Variant::Type::DateTime: return "dateTime";
    case rtl::Variant::Type::Boolean: return "boolean";
    }
    return {};
}

std::string TVariantInfo::ToText(const rtl::Variant& v)
{
    switch (v.type()) {
    // Null and an empty text value both give empty text; XsdTypeOf tells them apart, with no type
    // name for null and "string" for text.
    case rtl::Variant::Type::Null: return {};
    case rtl::Variant::Type::Integer: return IntegerText(v.AsInteger());
    case rtl::Variant::Type::Number: return DoubleText(v.AsFloat());
    case rtl::Variant::Type::Text: return v.AsString();
    case rtl::Variant::Type::DateTime: return TXSDateTime(v.AsDateTime()).Text();
    case rtl::Variant::Type::Boolean: return v.AsBoolean() ? "true" : "false";
    }
    return {};
}

// The inverse of ToText, steered by the XML type name. It takes more names than XsdTypeOf
// produces, because a sender may use other schema types.
rtl::Variant TVariantInfo::FromText(std::string_view type, std::string_view text)
{
    static const std::string_view integers[] = {"int", "short", "long", "byte", "unsignedByte", "unsignedShort",
                                                "unsignedInt", "integer"};
    static const std::string_view texts[] = {"", "string", "normalizedString", "token", "anyURI"};
    // Whatever integer type is named, the value is read as 64 bits, so the largest unsignedInt,
    // 4294967295, fits. An "integer" has no limit in XML Schema, but one beyond 64 bits is refused
    // here.
    for (std::string_view t : integers)
        if (type == t)
            return IntegerValue<std::int64_t>(text, "integer");
    for (std::string_view t : texts)
        if (type == t)
            return std::string(text);
    // A decimal is held as a double here and so has a double's precision.
    if (type == "double" || type == "float" || type == "decimal")
        return DoubleValue(text);
    if (type == "boolean")
        return BooleanValue(text);
    if (type == "dateTime")
        return rtl::Variant::FromDateTime(TXSDateTime::FromText(text).AsDateTime());
    // Schema types outside the lists above, such as "date" and "time", end here.
    throw ESOAPDomConvertError("A Variant cannot hold a value of type " + std::string(type));
}

TRemClassRegistry::TRemClassRegistry()
{
    // Entries are unique by C++ type, not by XML name, so the plain, optional and nullable forms
    // of a value can share one name.
    Register(std::make_unique<TBuiltin<std::string>>("string"));
    Register(std::make_unique<TBuiltin<std::optional<std::string>>>("string"));
    Register(std::make_unique<TBuiltin<int>>("int"));
    Register(std::make_unique<TBuiltin<std::int16_t>>("short"));
    Register(std::make_unique<TBuiltin<std::uint8_t>>("unsignedByte"));
    Register(std::make_unique<TBuiltin<std::int64_t>>("long"));
    // Where std::int64_t is long, as on 64-bit Linux, long long is a distinct type with its own
    // type index and needs its own entry. Where the two are the same type, the entry above already
    // covers it.
    if constexpr (!std::is_same_v<long long, std::int64_t>)
        Register(std::make_unique<TBuiltin<long long>>("long"));
    Register(std::make_unique<TBuiltin<double>>("double"));
    Register(std::make_unique<TBuiltin<bool>>("boolean"));
    Register(std::make_unique<TNullable<int>>("int"));
    Register(std::make_unique<TNullable<std::int16_t>>("short"));
    Register(std::make_unique<TNullable<std::uint8_t>>("unsignedByte"));
    Register(std::make_unique<TNullable<bool>>("boolean"));
    Register(std::make_unique<TBuiltin<std::unique_ptr<TXSDateTime>>>("dateTime"));
    Register(std::make_unique<TBuiltin<std::unique_ptr<TXSDecimal>>>("decimal"));
    Register(std::make_unique<TSimpleVariantInfo>());
    Register(std::make_unique<TStructuredVariantInfo>());
    Register(std::make_unique<TFragmentInfo>());
    // The built-in types are no unit's, whichever step first asked for the registry.
    for (TRegistration& r : registrations_)
        r.Unit.clear();
}

// Takes ownership of the description. A type registered again is accepted if its content matches:
// the first description stays, so pointers already handed out remain good, and the new one is
// dropped after its class names are merged. Different content throws before anything has been
// changed.
void TRemClassRegistry::Register(std::unique_ptr<TTypeInfo> info)
{
    const std::lock_guard lock(mutex_);
    if (const auto it = byType_.find(info->Type()); it != byType_.end()) {
        TTypeInfo& known = *it->second;
        if (!known.SameAs(*info))
            throw ESOAPError("The type " + info->ClassName() + " is registered twice, with different content");
        // Logged although no description is added, so Registrations() shows each unit that asked
        // for the type.
        registrations_.push_back({&known, info->ClassName(), RunningRegistration()});
        for (const std::string& name : info->ClassNames())
            if (std::find(known.classNames_.begin(), known.classNames_.end(), name) == known.classNames_.end())
                known.classNames_.push_back(name);
        return;
    }
    // The pointer is taken before the move, which leaves info null. The maps refer to the object
    // that types_ owns, and its address does not change when types_ grows.
    TTypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byType_.emplace(raw->Type(), raw);
    byXmlName_.emplace(raw->XmlName(), raw);
    registrations_.push_back({raw, raw->ClassName(), RunningRegistration()});
}

// The table ops is kept by reference in the description and must live as long as the registry.
void TRemClassRegistry::RegisterClass(const detail::TClassOps& ops, std::type_index type, const TUri& ns,
                                      std::string className, std::string xmlName,
                                      std::shared_ptr<const detail::TTypeRef> base, std::vector<TMemberInfo> members)
{
    Register(std::make_unique<detail::TClassByOps>(ops, type, ns, std::move(className), std::move(xmlName),
                                                   std::move(base), std::move(members)));
}

void TRemClassRegistry::RegisterList(const detail::TListOps& ops, std::type_index type, const TUri& ns,
                                     std::string className, std::string xmlName, detail::TTypeRef item,
                                     std::string itemName)
{
    Register(std::make_unique<detail::TListByOps>(ops, type, ns, std::move(className), std::move(xmlName),
                                                  std::move(item), std::move(itemName)));
}

void TRemClassRegistry::RegisterXSClass(const TUri& ns, std::string className, std::string xmlName,
                                        const TClassRow& row)
{
    std::shared_ptr<const detail::TTypeRef> base;
    // Without a base slot the class has no registered base. Otherwise the base is only referred to
    // by type and looked up when the member list is first needed.
    if (row.BaseSlot)
        base = std::make_shared<detail::TTypeRef>(*row.BaseSlot, *row.BaseNamed);
    RegisterClass(*row.Ops, *row.Slot, ns, std::move(className), std::move(xmlName), std::move(base),
                  MemberRows(row.Members));
}

void TRemClassRegistry::RegisterXSList(const TUri& ns, std::string className, std::string xmlName,
                                       const TListRow& row, std::string itemName)
{
    RegisterList(*row.Ops, *row.Slot, ns, std::move(className), std::move(xmlName),
                 detail::TTypeRef(*row.Item->Type, *row.Item->Named), std::move(itemName));
}

// The names are copied, so the span need only last for the call. A name's index is the value of
// the enumerator, so the enumeration must count from 0 without gaps: names[2] stands for the value
// 2. Its objects must have the size of an int, which is what the slot functions copy.
void TRemClassRegistry::RegisterIntEnum(std::type_index type, const TUri& ns, std::string className,
                                        std::string xmlName, std::span<const char* const> names)
{
    Register(std::make_unique<detail::TIntEnumInfo>(type, ns, std::move(className), std::move(xmlName),
                                                    std::vector<std::string>(names.begin(), names.end())));
}

// The type has to be registered first, because the alias is attached to its existing description.
// Repeating an alias adds no second name, but it is logged again.
void TRemClassRegistry::AddAlias(std::type_index type, const std::string& className)
{
    const std::lock_guard lock(mutex_);
    const auto it = byType_.find(type);
    if (it == byType_.end())
        throw ESOAPError("The alias " + className + " names a type that was never registered");
    auto& names = it->second->classNames_;
    if (std::find(names.begin(), names.end(), className) == names.end())
        names.push_back(className);
    registrations_.push_back({it->second, className, RunningRegistration()});
}

// An unknown type gives null, and the caller decides whether that is an error. The pointer stays
// usable after the lock is released, since nothing here removes a description.
const TTypeInfo* TRemClassRegistry::Find(std::type_index slotType) const
{
    const std::lock_guard lock(mutex_);
    const auto it = byType_.find(slotType);
    return it == byType_.end() ? nullptr : it->second;
}

const TTypeInfo* TRemClassRegistry::FindByXmlName(const std::string& ns, std::string_view xmlName) const
{
    const std::lock_guard lock(mutex_);
    const auto [first, last] = byXmlName_.equal_range(xmlName);
    // Types of different namespaces can share an XML name, so each candidate is tested. The
    // namespace is evaluated at this moment: changing a root with SetValue changes which types
    // match, with no new registration.
    for (auto it = first; it != last; ++it)
        if (it->second->Namespace().Names(ns))
            return it->second;
    return nullptr;
}

std::vector<const TTypeInfo*> TRemClassRegistry::Types() const
{
    const std::lock_guard lock(mutex_);
    // The pointers are copied in the order of first registration, so the caller can walk them
    // without holding the lock.
    std::vector<const TTypeInfo*> types;
    for (const auto& t : types_)
        types.push_back(t.get());
    return types;
}

std::vector<TRegistration> TRemClassRegistry::Registrations() const
{
    const std::lock_guard lock(mutex_);
    return registrations_;
}

TRemClassRegistry& RemClassRegistry()
{
    // Built on first use, so it is ready for whichever registration step comes first. The
    // constructor must not reach this function again, for example through TTypeRef::Get, because
    // the object is still being initialised.
    static TRemClassRegistry registry;
    return registry;
}

} // namespace soap
