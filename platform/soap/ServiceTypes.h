#pragma once
// One service's own names for the message types it carries. The remotable
// registry keeps one entry per C++ type, which the engine writes and reads
// by; a service lists each type its contract names under its own type-class
// and element-class names. One C++ class can so stand in several services
// under other names, and a type that only another service lists is absent
// from this one.
//
//   auto& tipos = soap::ServiceTypes("IMDFe");
//   tipos.RegisterXSClass(ns, "Empresa3", "Empresa", linha);   // also in the remotable registry
//   tipos.RegisterElementClass(linha, "Empresa");
//   tipos.FindByXmlName(ns.Full(), "Empresa")->ClassName() == "Empresa3"
//
// The remotable registry keeps the names of the service that registered a
// type first (the start-up order puts the cargo service first); a later
// service's registration of it checks only that the content is the same.
// Registering the same thing again changes nothing.
#include "platform/soap/RemClassRegistry.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace soap {

// A type as one service lists it.
class TServiceType {
public:
    explicit TServiceType(const TTypeInfo& info) : info_(&info) {}
    const TTypeInfo& Info() const { return *info_; }
    // The type class (or the array or enumeration name), then the element class.
    const std::vector<std::string>& ClassNames() const { return classNames_; }
    const std::string& ClassName() const { return classNames_.front(); }

private:
    friend class TServiceTypes;
    const TTypeInfo* info_;
    std::vector<std::string> classNames_;
    bool first_ = false;
};

class TServiceTypes {
public:
    explicit TServiceTypes(std::string service, TRemClassRegistry& wire = RemClassRegistry())
        : service_(std::move(service)), wire_(wire) {}
    TServiceTypes(const TServiceTypes&) = delete;
    TServiceTypes& operator=(const TServiceTypes&) = delete;

    const std::string& Service() const { return service_; }

    void RegisterXSClass(const TUri& ns, const std::string& className, const std::string& xmlName,
                         const TClassRow& row);
    template <class C>
    void RegisterXSClass(const TUri& ns, const std::string& className, const std::string& xmlName,
                         std::vector<TMemberInfo> members)
    {
        Through(typeid(std::unique_ptr<C>), className, [&](const std::string& nome) {
            wire_.RegisterXSClass<C>(ns, nome, xmlName, std::move(members));
        });
    }
    // The element class of a registered type class, under its own name.
    void RegisterElementClass(const TClassRow& row, const std::string& className);
    template <class C>
    void RegisterElementClass(const std::string& className)
    {
        Name(typeid(std::unique_ptr<C>), className);
    }

    void RegisterXSList(const TUri& ns, const std::string& className, const std::string& xmlName, const TListRow& row,
                        std::string itemName = {});
    template <class L>
    void RegisterXSList(const TUri& ns, const std::string& className, const std::string& xmlName,
                        std::string itemName = {})
    {
        Through(typeid(L), className, [&](const std::string& nome) {
            wire_.RegisterXSList<L>(ns, nome, xmlName, std::move(itemName));
        });
    }
    template <class E>
    void RegisterXSEnum(const TUri& ns, const std::string& className, const std::string& xmlName,
                        std::span<const char* const> names)
    {
        Through(typeid(E), className,
                [&](const std::string& nome) { wire_.RegisterXSEnum<E>(ns, nome, xmlName, names); });
    }
    // A type the remotable registry knows already (a simple type of a kind of
    // its own), listed under this service's name.
    void RegisterXSInfo(std::unique_ptr<TTypeInfo> info, const std::string& className);

    // By slot type (a class's slot is std::unique_ptr<C>); null for a type
    // this service does not list.
    const TServiceType* Find(std::type_index slotType) const;
    template <class T>
    const TServiceType* Find() const
    {
        if constexpr (std::is_base_of_v<TRemotable, T>)
            return Find(typeid(std::unique_ptr<T>));
        else
            return Find(typeid(T));
    }
    // ns: the full namespace.
    const TServiceType* FindByXmlName(const std::string& ns, std::string_view xmlName) const;
    // In the order they were first listed.
    std::vector<const TServiceType*> Types() const;

    // What the registration amounts to, as the run time counts its calls:
    // one class registration per type class and per element class, one
    // per array type and enumeration, one item name per array member.
    struct TCounts {
        std::size_t Classes = 0;
        std::size_t Infos = 0;
        std::size_t ItemNames = 0;
        std::size_t Total() const { return Classes + Infos + ItemNames; }
        bool operator==(const TCounts&) const = default;
    };
    TCounts Counts() const;

private:
    // reg registers the type in the remotable registry under the name it
    // already has there, else className; the type is then listed here.
    template <class F>
    void Through(std::type_index type, const std::string& className, F&& reg)
    {
        const TTypeInfo* known = wire_.Find(type);
        reg(known ? known->ClassName() : className);
        List(type, className, !known);
    }
    // first: this service made the type known to the remotable registry,
    // which then takes its element class's name too.
    void List(std::type_index type, const std::string& className, bool first);
    void Name(std::type_index type, const std::string& className);

    std::string service_;
    TRemClassRegistry& wire_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<TServiceType>> types_;
    std::map<std::type_index, TServiceType*> byType_;
};

// The types of the service of that interface, made on first use.
TServiceTypes& ServiceTypes(const std::string& service);

} // namespace soap
