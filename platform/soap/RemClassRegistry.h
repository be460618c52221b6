#pragma once
// The message types a SOAP interface exchanges: each C++ type that goes on the
// wire is registered once under its XML type name and namespace, with how its
// value is written into an element and read back from one.
//
// Text (std::string, UTF-8), int, long long, double and bool are there from
// the start. A message type is a struct of named members, registered with
// RegisterStruct; std::vector<T> of a registered T is registered with
// RegisterArray. Members may be structs and arrays themselves.
//
//   struct CepStruct { std::string cod_munic, cep; };
//   soap::RemClassRegistry().RegisterStruct<CepStruct>("CepStruct", "urn:ActionWebService",
//       {soap::Member("cod_munic", &CepStruct::cod_munic), soap::Member("cep", &CepStruct::cep)});
//   soap::RemClassRegistry().RegisterArray<CepStruct>("CepStructArray", "urn:ActionWebService");
//
// Reading matches child elements by local name, whatever their namespace or
// prefix, in any order; unknown children are skipped, members without an
// element (or with xsi:nil) keep their initial value.
#include "platform/soap/SoapError.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace soap {

class TTypeInfo {
public:
    TTypeInfo(std::string name, std::string xmlNamespace) : name_(std::move(name)), namespace_(std::move(xmlNamespace)) {}
    virtual ~TTypeInfo() = default;

    const std::string& Name() const { return name_; }
    const std::string& Namespace() const { return namespace_; }

    // The content of the element the writer has just opened: text or child
    // elements in elementNamespace.
    virtual void Write(QXmlStreamWriter& w, const void* value, const QString& elementNamespace) const = 0;
    // The content of the element the reader stands on, up to and including its end.
    virtual void Read(QXmlStreamReader& r, void* value) const = 0;

private:
    std::string name_;
    std::string namespace_;
};

class TRemClassRegistry {
public:
    TRemClassRegistry();

    template <class T>
    const TTypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    const TTypeInfo* FindByName(const std::string& xmlNamespace, const std::string& name) const;

    template <class S>
    struct TMember {
        std::string name;
        std::function<void(QXmlStreamWriter&, const S&, const QString&)> write;
        std::function<void(QXmlStreamReader&, S&)> read;
    };

    template <class S>
    void RegisterStruct(const std::string& name, const std::string& xmlNamespace, std::vector<TMember<S>> members);

    // Registers std::vector<T>; each element is written as an "item" element.
    template <class T>
    void RegisterArray(const std::string& name, const std::string& xmlNamespace);

    // A type registered a second time keeps its first registration.
    void Register(std::type_index type, std::unique_ptr<TTypeInfo> info);

private:
    const TTypeInfo* Find(std::type_index type) const;

    mutable std::mutex mutex_;
    std::map<std::type_index, std::unique_ptr<TTypeInfo>> types_;
};

TRemClassRegistry& RemClassRegistry();

// The registered type of T; ESOAPError when T was never registered.
template <class T>
const TTypeInfo& TypeInfoOf()
{
    if (const TTypeInfo* info = RemClassRegistry().Find<T>())
        return *info;
    throw ESOAPError(std::string("Message type not registered: ") + typeid(T).name());
}

// Writes one element named `name` holding the value.
void WriteElement(QXmlStreamWriter& w, const QString& elementNamespace, const std::string& name,
                  const TTypeInfo& type, const void* value);
// Reads the element the reader stands on into the value; xsi:nil leaves it as it is.
void ReadElement(QXmlStreamReader& r, const TTypeInfo& type, void* value);

template <class S, class F>
TRemClassRegistry::TMember<S> Member(const std::string& name, F S::*field)
{
    return {name,
            [name, field](QXmlStreamWriter& w, const S& s, const QString& ns) {
                WriteElement(w, ns, name, TypeInfoOf<F>(), &(s.*field));
            },
            [field](QXmlStreamReader& r, S& s) { ReadElement(r, TypeInfoOf<F>(), &(s.*field)); }};
}

namespace detail {

template <class S>
class TStructInfo : public TTypeInfo {
public:
    TStructInfo(std::string name, std::string ns, std::vector<TRemClassRegistry::TMember<S>> members)
        : TTypeInfo(std::move(name), std::move(ns)), members_(std::move(members)) {}

    void Write(QXmlStreamWriter& w, const void* value, const QString& ns) const override
    {
        for (const auto& m : members_)
            m.write(w, *static_cast<const S*>(value), ns);
    }

    void Read(QXmlStreamReader& r, void* value) const override
    {
        while (r.readNextStartElement()) {
            const auto m = std::find_if(members_.begin(), members_.end(),
                                        [&r](const auto& member) { return r.name() == QString::fromStdString(member.name); });
            if (m == members_.end())
                r.skipCurrentElement();
            else
                m->read(r, *static_cast<S*>(value));
        }
    }

private:
    std::vector<TRemClassRegistry::TMember<S>> members_;
};

template <class T>
class TArrayInfo : public TTypeInfo {
public:
    using TTypeInfo::TTypeInfo;

    void Write(QXmlStreamWriter& w, const void* value, const QString& ns) const override
    {
        const TTypeInfo& item = TypeInfoOf<T>();
        for (const T& element : *static_cast<const std::vector<T>*>(value))
            WriteElement(w, ns, "item", item, &element);
    }

    void Read(QXmlStreamReader& r, void* value) const override
    {
        const TTypeInfo& item = TypeInfoOf<T>();
        auto& elements = *static_cast<std::vector<T>*>(value);
        while (r.readNextStartElement()) {
            T element{};
            ReadElement(r, item, &element);
            elements.push_back(std::move(element));
        }
    }
};

} // namespace detail

template <class S>
void TRemClassRegistry::RegisterStruct(const std::string& name, const std::string& xmlNamespace,
                                       std::vector<TMember<S>> members)
{
    Register(typeid(S), std::make_unique<detail::TStructInfo<S>>(name, xmlNamespace, std::move(members)));
}

template <class T>
void TRemClassRegistry::RegisterArray(const std::string& name, const std::string& xmlNamespace)
{
    Register(typeid(std::vector<T>), std::make_unique<detail::TArrayInfo<T>>(name, xmlNamespace));
}

} // namespace soap
