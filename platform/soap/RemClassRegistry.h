#pragma once
// The message types: every C++ type that goes on the wire is registered once,
// with its namespace and XML name, and (for a message class) a table of its
// members in the order they are written. Lookups are by C++ type, and by
// namespace and XML name; nothing hand-writes XML.
//
//   class Item : public soap::TRemotable {
//   public:
//       std::uint8_t Sequencia = 0;                       // required: always written
//       soap::TOptional<std::string> Codigo;              // written once assigned
//       std::unique_ptr<soap::TXSDecimal> Quantidade;     // no object: written nil
//   };
//   using ArrayOfItem = std::vector<std::unique_ptr<Item>>;
//
//   auto& r = soap::RemClassRegistry();
//   r.RegisterXSClass<Item>(ns, "Item", "Item", {soap::Member("Sequencia", &Item::Sequencia),
//                                                soap::Member("Codigo", &Item::Codigo),
//                                                soap::Member("Quantidade", &Item::Quantidade)});
//   r.RegisterXSList<ArrayOfItem>(ns, "ArrayOfItem", "ArrayOfItem");
//
// Built in, in the XML Schema namespace: std::string (string), text that
// may be null (std::optional<std::string>, a null travels nil), int, short
// (std::int16_t), unsignedByte (std::uint8_t), long (std::int64_t and long
// long), double, boolean, values that may be null (std::optional of int,
// short, unsignedByte, boolean: a null travels nil), dateTime (std::unique_ptr<TXSDateTime>), decimal
// (std::unique_ptr<TXSDecimal>), anyType (rtl::Variant and TVariant, written
// with their xsi:type) and an element kept whole
// (std::unique_ptr<TXmlFragment>). A class derived from another registered
// class writes the base's members first. A list member's items are named by the item name given to
// the member, else by the item name the list was registered with, else by
// the XML name of the item type, and are in the list type's namespace; an
// inline member (xsInline) writes its items without a wrapper.
//
// Registering the same thing again changes nothing; registering a type again
// with other content is a fault of the program and raises ESOAPError.
#include "platform/rtl/Variant.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XSTypes.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace soap {

class TTypeInfo;

namespace detail {

struct TOptionalAccess {
    template <class T>
    static T& Value(TOptional<T>& o) { return o.value_; }
    template <class T>
    static const T& Value(const TOptional<T>& o) { return o.value_; }
    template <class T>
    static void Mark(TOptional<T>& o) { o.specified_ = true; }
};

template <class T>
struct IsOptional : std::false_type {
    using Value = T;
};
template <class T>
struct IsOptional<TOptional<T>> : std::true_type {
    using Value = T;
};

// The C++ name of a type, for messages: "sivira::Entrega".
std::string Demangled(const char* mangled);
// The type a slot type is named by: a class's slot is std::unique_ptr<C>.
template <class T>
struct NamedOf {
    using Type = T;
};
template <class T>
struct NamedOf<std::unique_ptr<T>> {
    using Type = T;
};

// The registered type of a slot type, found on first use and kept.
class TTypeRef {
public:
    TTypeRef(std::type_index type, const std::type_info& named) : type_(type), named_(&named) {}
    TTypeRef(const TTypeRef& other) : type_(other.type_), named_(other.named_), found_(other.found_.load()) {}
    // ESOAPDomConvertError "Remotable Type %s not registered".
    const TTypeInfo& Get() const;
    std::type_index Type() const { return type_; }

private:
    std::type_index type_;
    const std::type_info* named_;
    mutable std::atomic<const TTypeInfo*> found_{nullptr};
};

template <class F>
TTypeRef RefOf()
{
    return TTypeRef(typeid(F), typeid(typename NamedOf<F>::Type));
}

} // namespace detail

// How the engine reaches one member of a message object.
class TMemberAccess {
public:
    virtual ~TMemberAccess() = default;
    virtual void* Slot(TRemotable& object) const = 0;
    virtual const void* Slot(const TRemotable& object) const = 0;
    virtual bool Specified(const TRemotable&) const { return true; }
    virtual void MarkSpecified(TRemotable&) const {}
};

enum TMemberFlags : unsigned {
    xsNone = 0,
    // The element may travel marked nil.
    xsNillable = 1,
    // A list member without a wrapper: each item stands in the member's
    // place, an element of the member's name.
    xsInline = 2,
};

struct TMemberInfo {
    std::string Name;
    QString WireName;
    bool Optional = false;
    bool Nillable = false;
    bool Inline = false;
    // For a list member: the name of its item elements; empty for the item
    // type's XML name.
    std::string ItemName;
    std::shared_ptr<const TMemberAccess> Access;
    std::shared_ptr<const detail::TTypeRef> Type;
    // A whole number kept in a field wider than its XML type (an
    // unsignedByte in an int, so that 256 is not silently 0): the values it
    // may take, refused outside them when written or read.
    bool Bounded = false;
    std::int64_t Min = 0;
    std::int64_t Max = 0;

    TMemberInfo WithItems(std::string itemName) &&
    {
        ItemName = std::move(itemName);
        return std::move(*this);
    }
    TMemberInfo InRange(std::int64_t min, std::int64_t max) &&
    {
        Bounded = true;
        Min = min;
        Max = max;
        return std::move(*this);
    }
};

namespace detail {

template <class C, class F>
class TFieldAccess final : public TMemberAccess {
public:
    explicit TFieldAccess(F C::*field) : field_(field) {}
    void* Slot(TRemotable& o) const override { return &Value(static_cast<C&>(o).*field_); }
    const void* Slot(const TRemotable& o) const override { return &Value(static_cast<const C&>(o).*field_); }
    bool Specified(const TRemotable& o) const override
    {
        if constexpr (IsOptional<F>::value)
            return (static_cast<const C&>(o).*field_).Specified();
        else
            return true;
    }
    void MarkSpecified(TRemotable& o) const override
    {
        if constexpr (IsOptional<F>::value)
            TOptionalAccess::Mark(static_cast<C&>(o).*field_);
    }

private:
    template <class X>
    static auto& Value(X& x)
    {
        if constexpr (IsOptional<std::remove_const_t<X>>::value)
            return TOptionalAccess::Value(x);
        else
            return x;
    }
    F C::*field_;
};

} // namespace detail

// One row of a message class's table: the member's element name and field.
template <class C, class F>
TMemberInfo Member(std::string name, F C::*field, unsigned flags = xsNone)
{
    static_assert(std::is_base_of_v<TRemotable, C>, "members belong to message classes");
    using Value = typename detail::IsOptional<F>::Value;
    TMemberInfo m;
    m.WireName = QString::fromStdString(name);
    m.Name = std::move(name);
    m.Optional = detail::IsOptional<F>::value;
    m.Nillable = (flags & xsNillable) != 0;
    m.Inline = (flags & xsInline) != 0;
    m.Access = std::make_shared<detail::TFieldAccess<C, F>>(field);
    m.Type = std::make_shared<detail::TTypeRef>(detail::RefOf<Value>());
    return m;
}

namespace detail {
struct TClassOps;
struct TListOps;
} // namespace detail

// Rows instead of calls, for classes with many members: a member by its
// offset in the object (single inheritance from TRemotable, through a
// registered base where the row names one), and how its slot sits in it. No code is made per member or per class.
//
//   static constexpr soap::TMemberRow rows[] = {
//       {"Codigo", offsetof(Item, Codigo), &soap::SlotKind<decltype(Item::Codigo)>, soap::xsNone, ""},
//       {}};
//   r.RegisterXSClass<Item>(ns, "Item", "Item", soap::MemberRows(rows));
//
// (offsetof on a class with virtual functions: GCC's -Winvalid-offsetof.)
struct TSlotKind {
    bool Optional;
    // The slot type, and the type it is named by in messages.
    const std::type_info* Type;
    const std::type_info* Named;
    void* (*Value)(void* member);
    bool (*Specified)(const void* member);
    void (*Mark)(void* member);
};

namespace detail {

inline void* PlainValue(void* member) { return member; }
inline bool PlainSpecified(const void*) { return true; }
inline void PlainMark(void*) {}
template <class T>
void* OptionalValue(void* member)
{
    return &TOptionalAccess::Value(*static_cast<TOptional<T>*>(member));
}
template <class T>
bool OptionalSpecified(const void* member)
{
    return static_cast<const TOptional<T>*>(member)->Specified();
}
template <class T>
void OptionalMark(void* member)
{
    TOptionalAccess::Mark(*static_cast<TOptional<T>*>(member));
}

template <class F>
struct SlotKindOf {
    static constexpr TSlotKind Value{false, &typeid(F), &typeid(typename NamedOf<F>::Type), &PlainValue,
                                     &PlainSpecified, &PlainMark};
};
template <class T>
struct SlotKindOf<TOptional<T>> {
    static constexpr TSlotKind Value{true, &typeid(T), &typeid(typename NamedOf<T>::Type), &OptionalValue<T>,
                                     &OptionalSpecified<T>, &OptionalMark<T>};
};

} // namespace detail

// One per field type, shared by every member of that type.
template <class F>
inline constexpr const TSlotKind& SlotKind = detail::SlotKindOf<F>::Value;

struct TMemberRow {
    const char* Name;
    std::size_t Offset;
    const TSlotKind* Kind;
    unsigned Flags;
    const char* ItemName;
};

// The members of rows up to the first without a name.
std::vector<TMemberInfo> MemberRows(const TMemberRow* rows);

// A message class or a list as a row of data, for services with hundreds of
// them: registering is then a loop over a table, and a type costs no code
// but its slot functions.
struct TClassRow {
    const detail::TClassOps* Ops;
    // std::unique_ptr<C>
    const std::type_info* Slot;
    const TMemberRow* Members;
    // The registered base class, whose members go first: std::unique_ptr<B>
    // and B; none for a class derived from TRemotable alone.
    const std::type_info* BaseSlot = nullptr;
    const std::type_info* BaseNamed = nullptr;
};
struct TListRow {
    const detail::TListOps* Ops;
    const std::type_info* Slot;
    const TSlotKind* Item;
};

enum class TTypeKind { Simple, Class, List, Variant, Fragment };

class TTypeInfo {
public:
    TTypeInfo(TTypeKind kind, std::type_index type, TUri ns, std::string className, std::string xmlName)
        : kind_(kind), type_(type), namespace_(std::move(ns)), xmlName_(std::move(xmlName))
    {
        classNames_.push_back(std::move(className));
    }
    virtual ~TTypeInfo() = default;

    TTypeKind Kind() const { return kind_; }
    std::type_index Type() const { return type_; }
    const TUri& Namespace() const { return namespace_; }
    const std::string& XmlName() const { return xmlName_; }
    // The class name first, then the names of element classes and aliases.
    const std::vector<std::string>& ClassNames() const { return classNames_; }
    const std::string& ClassName() const { return classNames_.front(); }

    // A new zero value of the slot type, and moving one into another: the
    // values of a reply are read aside and handed over only when all is read.
    virtual std::shared_ptr<void> NewSlot() const = 0;
    virtual void MoveSlot(void* to, void* from) const = 0;
    // A slot without an object (a null record, date or decimal) travels nil.
    virtual bool IsNull(const void*) const { return false; }
    // What a nil element leaves: the zero value.
    virtual void SetNull(void* slot) const = 0;

    // Same namespace, name and content: a repeat that changes nothing.
    virtual bool SameAs(const TTypeInfo& other) const
    {
        return kind_ == other.kind_ && type_ == other.type_ && namespace_ == other.namespace_ &&
               xmlName_ == other.xmlName_;
    }

private:
    friend class TRemClassRegistry;
    TTypeKind kind_;
    std::type_index type_;
    TUri namespace_;
    std::string xmlName_;
    std::vector<std::string> classNames_;
};

// Values written as text: numbers, text, Booleans, enumerations, dates,
// decimals, named text types.
class TSimpleInfo : public TTypeInfo {
public:
    using TTypeInfo::TTypeInfo;
    // ESOAPDomConvertError when the value has no text, or the text no value.
    virtual std::string ToText(const void* slot) const = 0;
    virtual void FromText(std::string_view text, void* slot) const = 0;
};

class TClassInfo : public TTypeInfo {
public:
    TClassInfo(std::type_index type, TUri ns, std::string className, std::string xmlName,
               std::shared_ptr<const detail::TTypeRef> base, std::vector<TMemberInfo> members);

    // Base members first.
    const std::vector<const TMemberInfo*>& Members() const;
    // The class that declares Members()[index]: its members live in its namespace.
    const TClassInfo& DeclaredBy(std::size_t index) const { return *declaredBy_[index]; }
    // The index in Members() of the member of that element name; -1 if none.
    int IndexOf(const QString& wireName) const;

    virtual const TRemotable* Get(const void* slot) const = 0;
    // A new object in the slot, freeing the one it held.
    virtual TRemotable& Emplace(void* slot) const = 0;

    bool SameAs(const TTypeInfo& other) const override;

private:
    void Complete() const;

    std::shared_ptr<const detail::TTypeRef> base_;
    std::vector<TMemberInfo> own_;
    mutable std::once_flag completed_;
    mutable std::vector<const TMemberInfo*> members_;
    mutable std::vector<const TClassInfo*> declaredBy_;
    mutable QHash<QString, int> index_;
};

class TListInfo : public TTypeInfo {
public:
    TListInfo(std::type_index type, TUri ns, std::string className, std::string xmlName, detail::TTypeRef item,
              std::string itemName = {})
        : TTypeInfo(TTypeKind::List, type, std::move(ns), std::move(className), std::move(xmlName)),
          item_(std::move(item)), itemName_(std::move(itemName)) {}

    const TTypeInfo& ItemType() const { return item_.Get(); }
    // The name its items travel under wherever no parameter or member names
    // them; empty for the item type's XML name.
    const std::string& ItemName() const { return itemName_; }
    virtual std::size_t Size(const void* slot) const = 0;
    virtual const void* Item(const void* slot, std::size_t index) const = 0;
    virtual void* Append(void* slot) const = 0;

    bool SameAs(const TTypeInfo& other) const override;

private:
    detail::TTypeRef item_;
    std::string itemName_;
};

namespace detail {

template <class T>
void DeleteSlot(void* slot)
{
    delete static_cast<T*>(slot);
}

// Slot handling shared by every type info of slot type T. The new slot's
// owner is of one type for all T (a make_shared would make one per T).
template <class T, class Base>
class TTyped : public Base {
public:
    using Base::Base;
    std::shared_ptr<void> NewSlot() const override
    {
        return std::shared_ptr<void>(static_cast<void*>(new T()), &DeleteSlot<T>);
    }
    void MoveSlot(void* to, void* from) const override { *static_cast<T*>(to) = std::move(*static_cast<T*>(from)); }
    void SetNull(void* slot) const override { *static_cast<T*>(slot) = T{}; }
};

// What the engine does with a slot of one class or list type, as a table of
// plain functions made per type: a class template with a vtable per type
// costs several times more to compile, and a service has hundreds of types.
struct TSlotOps {
    void* (*New)();
    void (*Delete)(void* slot);
    void (*Move)(void* to, void* from);
    void (*SetNull)(void* slot);
};
struct TClassOps {
    TSlotOps Slot;
    bool (*IsNull)(const void* slot);
    const TRemotable* (*Get)(const void* slot);
    TRemotable& (*Emplace)(void* slot);
};
struct TListOps {
    TSlotOps Slot;
    std::size_t (*Size)(const void* slot);
    const void* (*Item)(const void* slot, std::size_t index);
    void* (*Append)(void* slot);
};

template <class T>
void* SlotNew()
{
    return new T();
}
template <class T>
void SlotMove(void* to, void* from)
{
    *static_cast<T*>(to) = std::move(*static_cast<T*>(from));
}
template <class T>
void SlotSetNull(void* slot)
{
    *static_cast<T*>(slot) = T{};
}
template <class T>
inline constexpr TSlotOps kSlotOps{&SlotNew<T>, &DeleteSlot<T>, &SlotMove<T>, &SlotSetNull<T>};

template <class C>
bool ClassIsNull(const void* slot)
{
    return !*static_cast<const std::unique_ptr<C>*>(slot);
}
template <class C>
const TRemotable* ClassGet(const void* slot)
{
    return static_cast<const std::unique_ptr<C>*>(slot)->get();
}
template <class C>
TRemotable& ClassEmplace(void* slot)
{
    auto& p = *static_cast<std::unique_ptr<C>*>(slot);
    p.reset(new C());
    return *p;
}
template <class C>
inline constexpr TClassOps kClassOps{kSlotOps<std::unique_ptr<C>>, &ClassIsNull<C>, &ClassGet<C>, &ClassEmplace<C>};

template <class L>
std::size_t ListSize(const void* slot)
{
    return static_cast<const L*>(slot)->size();
}
template <class L>
const void* ListItem(const void* slot, std::size_t i)
{
    return &(*static_cast<const L*>(slot))[i];
}
template <class L>
void* ListAppend(void* slot)
{
    return &static_cast<L*>(slot)->emplace_back();
}
template <class L>
inline constexpr TListOps kListOps{kSlotOps<L>, &ListSize<L>, &ListItem<L>, &ListAppend<L>};

// Enumerations travel by the names of their values, in ordinal order.
class TEnumInfo : public TSimpleInfo {
public:
    TEnumInfo(std::type_index type, TUri ns, std::string className, std::string xmlName, std::vector<std::string> names)
        : TSimpleInfo(TTypeKind::Simple, type, std::move(ns), std::move(className), std::move(xmlName)),
          names_(std::move(names)) {}

    const std::vector<std::string>& Names() const { return names_; }
    bool SameAs(const TTypeInfo& other) const override;

protected:
    std::string NameOf(std::size_t ordinal) const;
    std::size_t OrdinalOf(std::string_view name) const;

private:
    std::vector<std::string> names_;
};

template <class E>
class TEnumOf final : public TTyped<E, TEnumInfo> {
public:
    using TTyped<E, TEnumInfo>::TTyped;
    std::string ToText(const void* slot) const override
    {
        return this->NameOf(static_cast<std::size_t>(*static_cast<const E*>(slot)));
    }
    void FromText(std::string_view text, void* slot) const override
    {
        *static_cast<E*>(slot) = static_cast<E>(this->OrdinalOf(text));
    }
};

template <class T>
class TTextOf final : public TTyped<T, TSimpleInfo> {
public:
    using TTyped<T, TSimpleInfo>::TTyped;
    std::string ToText(const void* slot) const override { return static_cast<const T*>(slot)->Value; }
    void FromText(std::string_view text, void* slot) const override { static_cast<T*>(slot)->Value = std::string(text); }
};

} // namespace detail

template <class C, class Base = TRemotable>
constexpr TClassRow ClassRow(const TMemberRow* members)
{
    static_assert(std::is_base_of_v<Base, C> && std::is_base_of_v<TRemotable, Base>);
    if constexpr (std::is_same_v<Base, TRemotable>)
        return {&detail::kClassOps<C>, &typeid(std::unique_ptr<C>), members};
    else
        return {&detail::kClassOps<C>, &typeid(std::unique_ptr<C>), members, &typeid(std::unique_ptr<Base>),
                &typeid(Base)};
}
template <class L>
constexpr TListRow ListRow()
{
    return {&detail::kListOps<L>, &typeid(L), &SlotKind<typename L::value_type>};
}

// Variants, written with the XML Schema type of what they hold and read by
// the xsi:type they come with (text without one): rtl::Variant takes the
// simple values, TVariant also byte arrays and arrays of Variants.
class TVariantInfo : public TTypeInfo {
public:
    TVariantInfo(std::type_index type, std::string className);
    // Whether the slot takes byte arrays and arrays (a TVariant).
    virtual bool Structured() const = 0;
    // What the slot holds; a simple value is copied into scratch.
    virtual const TVariant& Get(const void* slot, TVariant& scratch) const = 0;
    virtual void Set(void* slot, TVariant value) const = 0;

    // The XML Schema type of a simple value ("int", "string", ...); empty for Null.
    static std::string XsdTypeOf(const rtl::Variant& value);
    static std::string ToText(const rtl::Variant& value);
    // ESOAPDomConvertError for a type that is no simple XML Schema type.
    static rtl::Variant FromText(std::string_view xsdType, std::string_view text);
};

// std::unique_ptr<TXmlFragment>: an element of a schema this client keeps
// but does not read (a data set's xs:schema), taken and sent whole.
class TFragmentInfo final : public detail::TTyped<std::unique_ptr<TXmlFragment>, TTypeInfo> {
public:
    TFragmentInfo();
    const TXmlFragment* Get(const void* slot) const { return static_cast<const std::unique_ptr<TXmlFragment>*>(slot)->get(); }
    void Set(void* slot, std::string xml) const
    {
        *static_cast<std::unique_ptr<TXmlFragment>*>(slot) = std::make_unique<TXmlFragment>(std::move(xml));
    }
    bool IsNull(const void* slot) const override { return !Get(slot); }
};

// One registration as it was made, repeats included: the type, the class
// name it gave (the type's own, or an element class's or alias's), and the
// start-up unit whose step made it (empty outside one).
struct TRegistration {
    const TTypeInfo* Type;
    std::string ClassName;
    std::string Unit;
};

class TRemClassRegistry {
public:
    TRemClassRegistry();

    template <class C, class Base = TRemotable>
    void RegisterXSClass(const TUri& ns, std::string className, std::string xmlName, std::vector<TMemberInfo> members)
    {
        static_assert(std::is_base_of_v<Base, C> && std::is_base_of_v<TRemotable, Base>);
        std::shared_ptr<const detail::TTypeRef> base;
        if constexpr (!std::is_same_v<Base, TRemotable>)
            base = std::make_shared<detail::TTypeRef>(detail::RefOf<std::unique_ptr<Base>>());
        RegisterClass(detail::kClassOps<C>, typeid(std::unique_ptr<C>), ns, std::move(className), std::move(xmlName),
                      std::move(base), std::move(members));
    }

    // A list type: std::vector of items (records as std::unique_ptr), or a
    // type derived from one where two lists would have the same items. The
    // item name, when given, names its item elements.
    template <class L>
    void RegisterXSList(const TUri& ns, std::string className, std::string xmlName, std::string itemName = {})
    {
        RegisterList(detail::kListOps<L>, typeid(L), ns, std::move(className), std::move(xmlName),
                     detail::RefOf<typename L::value_type>(), std::move(itemName));
    }

    // The same from rows (TClassRow, TListRow); the rows' tables outlive the registry.
    void RegisterXSClass(const TUri& ns, std::string className, std::string xmlName, const TClassRow& row);
    void RegisterXSList(const TUri& ns, std::string className, std::string xmlName, const TListRow& row,
                        std::string itemName = {});
    void RegisterAlias(const TClassRow& row, const std::string& className) { AddAlias(*row.Slot, className); }

    // An enum class whose values 0, 1, ... have these names.
    template <class E>
    void RegisterXSEnum(const TUri& ns, std::string className, std::string xmlName, std::span<const char* const> names)
    {
        static_assert(std::is_enum_v<E>);
        if constexpr (std::is_same_v<std::underlying_type_t<E>, int>)
            RegisterIntEnum(typeid(E), ns, std::move(className), std::move(xmlName), names);
        else
            Register(std::make_unique<detail::TEnumOf<E>>(typeid(E), ns, std::move(className), std::move(xmlName),
                                                          std::vector<std::string>(names.begin(), names.end())));
    }

    // A named text type, TText<Tag>.
    template <class T>
    void RegisterXSText(const TUri& ns, std::string className, std::string xmlName)
    {
        Register(std::make_unique<detail::TTextOf<T>>(TTypeKind::Simple, typeid(T), ns, std::move(className),
                                                      std::move(xmlName)));
    }

    // Another class name for a registered type: an element class that is the
    // same C++ type as its data class. For a message class give the class.
    template <class T>
    void RegisterAlias(const std::string& className)
    {
        if constexpr (std::is_base_of_v<TRemotable, T>)
            AddAlias(typeid(std::unique_ptr<T>), className);
        else
            AddAlias(typeid(T), className);
    }

    // By slot type: a class's slot is std::unique_ptr<C>.
    const TTypeInfo* Find(std::type_index slotType) const;
    template <class T>
    const TTypeInfo* Find() const
    {
        if constexpr (std::is_base_of_v<TRemotable, T>)
            return Find(typeid(std::unique_ptr<T>));
        else
            return Find(typeid(T));
    }
    // The first type registered under that namespace and XML name.
    const TTypeInfo* FindByXmlName(const std::string& ns, std::string_view xmlName) const;
    std::vector<const TTypeInfo*> Types() const;
    // Every registration made so far, in the order made.
    std::vector<TRegistration> Registrations() const;

    void Register(std::unique_ptr<TTypeInfo> info);

private:
    friend class TServiceTypes;
    void AddAlias(std::type_index type, const std::string& className);
    void RegisterClass(const detail::TClassOps& ops, std::type_index type, const TUri& ns, std::string className,
                       std::string xmlName, std::shared_ptr<const detail::TTypeRef> base,
                       std::vector<TMemberInfo> members);
    void RegisterList(const detail::TListOps& ops, std::type_index type, const TUri& ns, std::string className,
                      std::string xmlName, detail::TTypeRef item, std::string itemName);
    // The enumerations of int: one type info class for all of them.
    void RegisterIntEnum(std::type_index type, const TUri& ns, std::string className, std::string xmlName,
                         std::span<const char* const> names);

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<TTypeInfo>> types_;
    std::map<std::type_index, TTypeInfo*> byType_;
    std::multimap<std::string, TTypeInfo*, std::less<>> byXmlName_;
    std::vector<TRegistration> registrations_;
};

TRemClassRegistry& RemClassRegistry();

// The namespace of the XML Schema types.
extern const char* const kXsdNamespace;

} // namespace soap
