/*
 * Each service name gets one catalogue of the types it uses, kept beside the shared registry
 * wire_, which holds the type infos themselves. A type is listed under one class name first, and
 * element classes then add further names to that entry. Listing and naming change the catalogue
 * under mutex_, and lookups read it under the same lock.
 */
#include "platform/soap/ServiceTypes.h"

#include <algorithm>

namespace soap {

void TServiceTypes::RegisterXSClass(const TUri& ns, const std::string& className, const std::string& xmlName,
                                    const TClassRow& row)
{
    Through(*row.Slot, className, [&](const std::string& nome) { wire_.RegisterXSClass(ns, nome, xmlName, row); });
}

void TServiceTypes::RegisterElementClass(const TClassRow& row, const std::string& className)
{
    // No type info is made here: the row's slot type must be listed already, or Name raises
    // ESOAPError.
    Name(*row.Slot, className);
}

void TServiceTypes::RegisterXSList(const TUri& ns, const std::string& className, const std::string& xmlName,
                                   const TListRow& row, std::string itemName)
{
    // The callback moves itemName away, so it can register only once.
    Through(*row.Slot, className,
            [&](const std::string& nome) { wire_.RegisterXSList(ns, nome, xmlName, row, std::move(itemName)); });
}

void TServiceTypes::RegisterXSInfo(std::unique_ptr<TTypeInfo> info, const std::string& className)
{
    // Read before the callback gives info away. The callback ignores its name argument because
    // info already carries a class name.
    const std::type_index type = info->Type();
    Through(type, className, [&](const std::string&) { wire_.Register(std::move(info)); });
}

void TServiceTypes::List(std::type_index type, const std::string& className, bool first)
{
    const TTypeInfo* info = wire_.Find(type);
    if (!info)
        throw ESOAPError("The type " + className + " of " + service_ + " is not registered");
    const std::lock_guard lock(mutex_);
    // Listing a type again under the same class name changes nothing, so the value of first from
    // the first listing stands.
    if (const auto it = byType_.find(type); it != byType_.end()) {
        if (it->second->ClassName() != className)
            throw ESOAPError("The type " + className + " of " + service_ + " is listed already as " +
                             it->second->ClassName());
        return;
    }
    // Entries are held by pointer, so those in byType_ and those handed to callers stay valid when
    // types_ grows.
    auto& added = types_.emplace_back(std::make_unique<TServiceType>(*info));
    added->classNames_.push_back(className);
    added->first_ = first;
    byType_.emplace(type, added.get());
}

void TServiceTypes::Name(std::type_index type, const std::string& className)
{
    // Copied out under the lock, so that the shared registry is called only after mutex_ is
    // released.
    bool first = false;
    {
        const std::lock_guard lock(mutex_);
        const auto it = byType_.find(type);
        if (it == byType_.end())
            throw ESOAPError("The element class " + className + " of " + service_ + " has no type class");
        auto& names = it->second->classNames_;
        if (std::find(names.begin(), names.end(), className) == names.end())
            names.push_back(className);
        first = it->second->first_;
    }
    if (first)
        wire_.AddAlias(type, className);
}

const TServiceType* TServiceTypes::Find(std::type_index slotType) const
{
    const std::lock_guard lock(mutex_);
    const auto it = byType_.find(slotType);
    return it == byType_.end() ? nullptr : it->second;
}

const TServiceType* TServiceTypes::FindByXmlName(const std::string& ns, std::string_view xmlName) const
{
    const std::lock_guard lock(mutex_);
    // Scans in listing order, so the earliest match wins.
    for (const auto& t : types_) {
        const TTypeInfo& info = t->Info();
        if (info.XmlName() == xmlName && info.Namespace().Names(ns))
            return t.get();
    }
    return nullptr;
}

std::vector<const TServiceType*> TServiceTypes::Types() const
{
    const std::lock_guard lock(mutex_);
    std::vector<const TServiceType*> types;
    for (const auto& t : types_)
        types.push_back(t.get());
    return types;
}

TServiceTypes::TCounts TServiceTypes::Counts() const
{
    TCounts counts;
    // Types() takes the lock and returns a copy; locking here as well would deadlock, as
    // std::mutex is not recursive.
    for (const TServiceType* t : Types()) {
        if (t->Info().Kind() != TTypeKind::Class) {
            ++counts.Infos;
            continue;
        }
        // A class with its own name and two element classes adds 3. Members() includes inherited
        // ones: a base with one list member and a derived class adding another give 1 + 2 = 3 item
        // names.
        counts.Classes += t->ClassNames().size();
        for (const TMemberInfo* m : static_cast<const TClassInfo&>(t->Info()).Members())
            if (m->Type->Get().Kind() == TTypeKind::List)
                ++counts.ItemNames;
    }
    return counts;
}

TServiceTypes& ServiceTypes(const std::string& service)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<TServiceTypes>, std::less<>> services;
    const std::lock_guard lock(mutex);
    // A new key starts as a null pointer and is filled below. References returned stay valid as
    // the map grows.
    auto& found = services[service];
    if (!found)
        found = std::make_unique<TServiceTypes>(service);
    return *found;
}

} // namespace soap
