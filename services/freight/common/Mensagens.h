#pragma once
// The message records of the freight services as data. A service lists
// each type once, in its table of classes (CARGO_CLASSES of the cargo
// service):
//
//   C(Banco2, Banco, "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas")
//
// (type class, element class, XML name, data-contract namespace), and its
// members in a table of their own (CARGO_MEMBROS_Banco2), one row each in
// the order they are written:
//
//   X(CodigoBanco, texto, _, opcional, nil, "")
//
// (element name, kind, referenced type: a record, enumeration or list of the
// service, "_" for the others; optional or required; nillable or not; item
// name of a list). The C++ class, its registration and its release come
// from those rows; the engine writes and reads them, no record has XML of
// its own.
//
// Kinds: texto (std::string), inteiro (int), longo (std::int64_t), real
// (double), logico (bool), decimal, datahora, variante (rtl::Variant),
// enumeracao, registro (std::unique_ptr of the record) and lista.
#include "platform/soap/RemClassRegistry.h"
#include "platform/soap/ServiceTypes.h"
#include "services/freight/common/Namespaces.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#define FREIGHT_TIPO_texto(R) std::string
#define FREIGHT_TIPO_inteiro(R) int
#define FREIGHT_TIPO_longo(R) std::int64_t
#define FREIGHT_TIPO_real(R) double
#define FREIGHT_TIPO_logico(R) bool
#define FREIGHT_TIPO_decimal(R) std::unique_ptr<::soap::TXSDecimal>
#define FREIGHT_TIPO_datahora(R) std::unique_ptr<::soap::TXSDateTime>
#define FREIGHT_TIPO_variante(R) ::rtl::Variant
#define FREIGHT_TIPO_enumeracao(R) R
#define FREIGHT_TIPO_registro(R) std::unique_ptr<R>
#define FREIGHT_TIPO_lista(R) R

#define FREIGHT_OCORRE_opcional(T) ::soap::TOptional<T>
#define FREIGHT_OCORRE_obrigatorio(T) T

#define FREIGHT_NIL_nil ::soap::xsNillable
#define FREIGHT_NIL_nao ::soap::xsNone

// A member of a class of the service namespace NS. The referenced type is
// named with its namespace: a member may bear its type's name (TipoVeiculo).
// A required member starts at its zero value.
#define FREIGHT_DECLARA_MEMBRO(NS, nome, tipo, ref, ocorre, nil, item) \
    FREIGHT_OCORRE_##ocorre(FREIGHT_TIPO_##tipo(NS::ref)) nome{};

#define FREIGHT_ANTECIPA_CLASSE(Classe, Elemento, xml, caminho) class Classe;
#define FREIGHT_ELEMENTO(Classe, Elemento, xml, caminho) using Elemento = Classe;

// The class of one registry entry; its members come from MEMBROS.
#define FREIGHT_DECLARA_CLASSE(Classe, MEMBROS, DECLARA) \
    class Classe : public ::soap::TRemotable {           \
    public:                                              \
        Classe() = default;                              \
        ~Classe() override;                              \
        MEMBROS(DECLARA)                                 \
    };

// A list of records: its own C++ type, so that two lists of the same items
// can register under their own names.
#define FREIGHT_DECLARA_LISTA(Lista, xml, caminho, Item) \
    struct Lista : ::freight::TListaDe<Item> {           \
        using TListaDe::TListaDe;                        \
    };

// A list of enumeration values.
#define FREIGHT_DECLARA_LISTA_DE_VALORES(Lista, xml, caminho, Item) \
    struct Lista : std::vector<Item> {                              \
        using std::vector<Item>::vector;                            \
    };

// The registration as data: per class a table of member rows, then one
// table of the classes and one of the lists, which RegistraClasses and
// RegistraListas walk. The member offsets are taken from classes with
// virtual functions, which GCC supports and warns about: the unit that
// defines the rows turns off -Winvalid-offsetof.
#define FREIGHT_LINHA(nome, tipo, ref, ocorre, nil, item) \
    {#nome, offsetof(C, nome), &::soap::SlotKind<decltype(C::nome)>, FREIGHT_NIL_##nil, item},
#define FREIGHT_DEFINE_LINHAS(Classe, MEMBROS)                                     \
    struct Linhas##Classe {                                                        \
        using C = Classe;                                                          \
        static constexpr ::soap::TMemberRow Membros[] = {MEMBROS(FREIGHT_LINHA){}}; \
    };
#define FREIGHT_CLASSE(Classe, Elemento, xml, caminho) \
    {::soap::ClassRow<Classe>(Linhas##Classe::Membros), #Classe, #Elemento, xml, caminho},
#define FREIGHT_LISTA(Lista, xml, caminho, Item) {::soap::ListRow<Lista>(), #Lista, xml, caminho},

// The release, as the records lay it down: each list of records item by
// item, in member order, then each single record, date and decimal.
#define FREIGHT_LIBERA_LISTAS(nome, tipo, ref, ocorre, nil, item) ::freight::LiberaLista(nome);
#define FREIGHT_LIBERA_UNICOS(nome, tipo, ref, ocorre, nil, item) ::freight::LiberaUnico(nome);
#define FREIGHT_DEFINE_DESTRUTOR(Classe, MEMBROS) \
    Classe::~Classe()                             \
    {                                             \
        MEMBROS(FREIGHT_LIBERA_LISTAS)            \
        MEMBROS(FREIGHT_LIBERA_UNICOS)            \
    }

namespace freight {

struct TClasse {
    soap::TClassRow Linha;
    const char* Classe;
    const char* Elemento;
    const char* Xml;
    const char* Caminho;
};
struct TLista {
    soap::TListRow Linha;
    const char* Lista;
    const char* Xml;
    const char* Caminho;
};
// In table order, among the types of one service; each class also under
// its element class's name.
void RegistraClasses(soap::TServiceTypes& tipos, std::span<const TClasse> classes);
void RegistraListas(soap::TServiceTypes& tipos, std::span<const TLista> listas);

template <class T>
struct TListaDe : std::vector<std::unique_ptr<T>> {
    using std::vector<std::unique_ptr<T>>::vector;
};

namespace detail {

template <class T>
T& Valor(soap::TOptional<T>& o)
{
    return o.Edit();
}
template <class T>
T& Valor(T& v)
{
    return v;
}

template <class T>
struct EhUnico : std::false_type {};
template <class T>
struct EhUnico<std::unique_ptr<T>> : std::true_type {};

// A list type derived from TListaDe holds records.
template <class T>
std::true_type DeRegistros(const TListaDe<T>*);
std::false_type DeRegistros(const void*);

} // namespace detail

// Each item taken out of its slot, then freed; then the list emptied. Lists
// of plain values are left to the record's storage.
template <class M>
void LiberaLista(M& membro)
{
    auto& lista = detail::Valor(membro);
    using L = std::remove_reference_t<decltype(lista)>;
    if constexpr (decltype(detail::DeRegistros(static_cast<const L*>(nullptr)))::value) {
        for (auto& item : lista) {
            auto tirado = std::move(item);
            tirado.reset();
        }
        lista.clear();
    }
}

template <class M>
void LiberaUnico(M& membro)
{
    auto& valor = detail::Valor(membro);
    if constexpr (detail::EhUnico<std::remove_reference_t<decltype(valor)>>::value) {
        auto tirado = std::move(valor);
        tirado.reset();
    }
}

} // namespace freight
