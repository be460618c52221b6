#pragma once
// The reply family of the freight services: every operation answers with a
// "RetornoOf" wrapper of the namespace "VAV.WebService", and a list in pages,
// "PaginacaoOf" inside "RetornoOf". One template each; a wrapper's XML name
// is a fixed string of its registration (the platform appends suffixes of
// its own that the client never derives).
#include "platform/soap/RemClassRegistry.h"
#include "platform/soap/ServiceTypes.h"
#include "services/freight/common/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace freight {

// The primitive lists of the serialization-arrays namespace.
struct ArrayOfint : std::vector<int> {
    using std::vector<int>::vector;
};
struct ArrayOfstring : std::vector<std::string> {
    using std::vector<std::string>::vector;
};
struct ArrayOfanyType : std::vector<rtl::Variant> {
    using std::vector<rtl::Variant>::vector;
};

// The bytes of a streamed upload (the fiscal services' "StreamBody" of the
// WCF message namespace): written as the base64 text of the parameter's
// element, whose XML Schema type there is base64Binary, and read the same.
struct StreamBody : std::vector<std::uint8_t> {
    using std::vector<std::uint8_t>::vector;
};

// T: bool, int, std::string, an enumeration, a record (std::unique_ptr) or a list.
template <class T>
class TRetornoOf : public soap::TRemotable {
public:
    soap::TOptional<int> CodigoMensagem;
    soap::TOptional<std::string> DataRetorno;
    soap::TOptional<std::string> Mensagem;
    soap::TOptional<T> Objeto;
    soap::TOptional<bool> Status;
};

// L: the list of the page's items.
template <class L>
class TPaginacaoOf : public soap::TRemotable {
public:
    soap::TOptional<L> Itens;
    soap::TOptional<int> NumeroTotalDeRegistro;
};

// The rows take offsets from classes with virtual functions (see
// soap::TMemberRow).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// itemName: the items of a list payload.
template <class T>
void RegistraRetorno(soap::TServiceTypes& tipos, const std::string& classe, const std::string& xmlName,
                     const char* itemName = "")
{
    // A value wrapped travels never nil; text, records and lists may.
    constexpr bool valor = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_enum_v<T>;
    using R = TRetornoOf<T>;
    const soap::TMemberRow linhas[] = {
        {"CodigoMensagem", offsetof(R, CodigoMensagem), &soap::SlotKind<decltype(R::CodigoMensagem)>, soap::xsNone, ""},
        {"DataRetorno", offsetof(R, DataRetorno), &soap::SlotKind<decltype(R::DataRetorno)>, soap::xsNillable, ""},
        {"Mensagem", offsetof(R, Mensagem), &soap::SlotKind<decltype(R::Mensagem)>, soap::xsNillable, ""},
        {"Objeto", offsetof(R, Objeto), &soap::SlotKind<decltype(R::Objeto)>, valor ? soap::xsNone : soap::xsNillable,
         itemName},
        {"Status", offsetof(R, Status), &soap::SlotKind<decltype(R::Status)>, soap::xsNone, ""},
        {}};
    tipos.RegisterXSClass<R>(WebService(), classe, xmlName, soap::MemberRows(linhas));
    tipos.RegisterElementClass<R>(xmlName);
}

template <class L>
void RegistraPaginacao(soap::TServiceTypes& tipos, const std::string& classe, const std::string& xmlName,
                       const char* itemName)
{
    using P = TPaginacaoOf<L>;
    const soap::TMemberRow linhas[] = {
        {"Itens", offsetof(P, Itens), &soap::SlotKind<decltype(P::Itens)>, soap::xsNillable, itemName},
        {"NumeroTotalDeRegistro", offsetof(P, NumeroTotalDeRegistro), &soap::SlotKind<decltype(P::NumeroTotalDeRegistro)>,
         soap::xsNone, ""},
        {}};
    tipos.RegisterXSClass<P>(WebService(), classe, xmlName, soap::MemberRows(linhas));
    tipos.RegisterElementClass<P>(xmlName);
}

#pragma GCC diagnostic pop

// A service's table of pages and replies (Classe, Elemento, xml, Lista or
// Objeto, item) as type names, and as registrations among its types.
#define FREIGHT_DECLARA_PAGINA(Classe, Elemento, xml, Lista, item) \
    using Classe = ::freight::TPaginacaoOf<Lista>;               \
    using Elemento = Classe;
#define FREIGHT_DECLARA_RETORNO(Classe, Elemento, xml, Objeto, item) \
    using Classe = ::freight::TRetornoOf<Objeto>;                   \
    using Elemento = Classe;
#define FREIGHT_REGISTRA_PAGINA(Classe, Elemento, xml, Lista, item) \
    ::freight::RegistraPaginacao<Lista>(tipos, #Classe, xml, item);
#define FREIGHT_REGISTRA_RETORNO(Classe, Elemento, xml, Objeto, item) \
    ::freight::RegistraRetorno<Objeto>(tipos, #Classe, xml, item);

using RetornoOfboolean2 = TRetornoOf<bool>;
using RetornoOfboolean = RetornoOfboolean2;
using RetornoOfint2 = TRetornoOf<int>;
using RetornoOfint = RetornoOfint2;
using RetornoOfstring2 = TRetornoOf<std::string>;
using RetornoOfstring = RetornoOfstring2;
using PaginacaoOfint2 = TPaginacaoOf<ArrayOfint>;
using PaginacaoOfint = PaginacaoOfint2;

// ArrayOfint and ArrayOfstring, which every service's parameters use; each
// service registers them (a repeat changes nothing).
void RegistraListasPrimitivas(soap::TServiceTypes& tipos);

// StreamBody, for the services that take uploads.
void RegistraStreamBody(soap::TServiceTypes& tipos);

} // namespace freight
