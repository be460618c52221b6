#pragma once
// An enumeration of the freight services as data: its C++ type, namespace,
// XML name and wire table (the names of its values in ordinal order, UTF-8).
// Every enumeration registers through the one template below.
#include "platform/soap/RemClassRegistry.h"

#include <cstddef>
#include <span>

namespace freight {

struct TEnumeracao {
    const soap::TUri* Namespace;
    const char* Classe;
    const char* XmlName;
    std::span<const char* const> Nomes;
    void (*Registra)(const TEnumeracao&, const char* classe);

    void Registrar() const { Registra(*this, Classe); }
    // Under another class name, as a service that names the type otherwise.
    void Registrar(const char* classe) const { Registra(*this, classe); }
};

template <class E>
void RegistraEnumeracao(const TEnumeracao& e, const char* classe)
{
    soap::RemClassRegistry().RegisterXSEnum<E>(*e.Namespace, classe, e.XmlName, e.Nomes);
}

// xmlName: where it is not the class name.
template <class E, std::size_t N>
TEnumeracao Enumeracao(const soap::TUri& ns, const char* classe, const char* const (&nomes)[N],
                       const char* xmlName = nullptr)
{
    return {&ns, classe, xmlName ? xmlName : classe, nomes, &RegistraEnumeracao<E>};
}

} // namespace freight
