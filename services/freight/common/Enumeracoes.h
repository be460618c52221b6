#pragma once
// An enumeration of the freight services as data: its C++ type, namespace,
// XML name and wire table (the names of its values in ordinal order, UTF-8).
// Every enumeration registers through the one template below.
#include "platform/soap/RemClassRegistry.h"
#include "platform/soap/ServiceTypes.h"

#include <cstddef>
#include <span>

namespace freight {

struct TEnumeracao {
    const soap::TUri* Namespace;
    const char* Classe;
    const char* XmlName;
    std::span<const char* const> Nomes;
    void (*Registra)(soap::TServiceTypes&, const TEnumeracao&, const char* classe);

    void Registrar(soap::TServiceTypes& tipos) const { Registra(tipos, *this, Classe); }
    // Under another class name, as a service that names the type otherwise.
    void Registrar(soap::TServiceTypes& tipos, const char* classe) const { Registra(tipos, *this, classe); }
};

template <class E>
void RegistraEnumeracao(soap::TServiceTypes& tipos, const TEnumeracao& e, const char* classe)
{
    tipos.RegisterXSEnum<E>(*e.Namespace, classe, e.XmlName, e.Nomes);
}

// xmlName: where it is not the class name.
template <class E, std::size_t N>
TEnumeracao Enumeracao(const soap::TUri& ns, const char* classe, const char* const (&nomes)[N],
                       const char* xmlName = nullptr)
{
    return {&ns, classe, xmlName ? xmlName : classe, nomes, &RegistraEnumeracao<E>};
}

} // namespace freight
