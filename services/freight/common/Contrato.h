#pragma once
// A freight service's contract as data: its operations as rows (number,
// name, parameters in order with what is registered for each, the class of
// the reply), one routine that binds them, and the call of one row from a
// method whose arguments stand for the row's parameters.
//
//   constexpr TOperacao kOperacoes[] = {
//       Operacao(1, "BuscarMDFes", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
//                {Inteiro("protocoloIntegracaoCarga"), Enumeracao("tipoDocumentoRetorno", kEnumeradores),
//                 Inteiro("inicio"), Inteiro("limite")}),
//   };
//   RegistraContrato("IMDFe", kOperacoes);
//   return Chama<kOperacoes, "BuscarMDFes", RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(rio_, protocolo, tipo, 0, 50);
//
// Every service is document/literal in the WCF default namespace; the SOAP
// action of an operation is that namespace, the interface's name, "/" and
// the operation's name; its result travels in the element named after it
// with "Result", in "VAV.WebService".
//
// Text parameters may be null (std::nullopt travels nil); a record parameter
// may be null (nil). A null decimal or date travels nil only where the
// operation registers it nillable; elsewhere the call fails before anything
// is sent. Replies belong to the caller.
#include "platform/soap/HTTPRIO.h"
#include "platform/soap/InvRegistry.h"
#include "services/freight/common/Retornos.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace freight {

using TTexto = std::optional<std::string>;

enum class TTipoParametro { Inteiro, Texto, Logico, Decimal, DataHora, Enumeracao, Registro, Lista, Fluxo };

// Where a parameter's content lives, as its registration names it.
enum class TRaizParametro {
    Nenhuma,
    DataContract, // the data-contract namespace of Caminho
    Arrays,       // the serialization-arrays namespace
    Mensagem,     // the WCF message namespace of streamed bodies
};

struct TParametro {
    std::string_view Nome;
    TTipoParametro Tipo = TTipoParametro::Inteiro;
    bool Registrado = false;
    TRaizParametro Raiz = TRaizParametro::Nenhuma;
    std::string_view Caminho;
    std::string_view Item;
    unsigned Flags = soap::pfNone;
};

inline constexpr std::size_t kMaxParametros = 10;

struct TOperacao {
    int Numero = 0;
    std::string_view Nome;
    // The class of the reply envelope.
    std::string_view Resultado;
    std::array<TParametro, kMaxParametros> Parametros{};
    std::size_t Quantos = 0;

    std::span<const TParametro> Lista() const { return {Parametros.data(), Quantos}; }
};

// The kinds of parameter and what each registers.
constexpr TParametro NaoRegistrado(std::string_view nome, TTipoParametro tipo)
{
    return {nome, tipo, false, TRaizParametro::Nenhuma, {}, {}, soap::pfNone};
}
constexpr TParametro Nillable(std::string_view nome, TTipoParametro tipo)
{
    return {nome, tipo, true, TRaizParametro::Nenhuma, {}, {}, soap::pfNillable};
}
constexpr TParametro Inteiro(std::string_view nome) { return NaoRegistrado(nome, TTipoParametro::Inteiro); }
constexpr TParametro Texto(std::string_view nome) { return Nillable(nome, TTipoParametro::Texto); }
constexpr TParametro Logico(std::string_view nome) { return NaoRegistrado(nome, TTipoParametro::Logico); }
constexpr TParametro LogicoNil(std::string_view nome) { return Nillable(nome, TTipoParametro::Logico); }
constexpr TParametro Decimal(std::string_view nome) { return NaoRegistrado(nome, TTipoParametro::Decimal); }
constexpr TParametro DecimalNil(std::string_view nome) { return Nillable(nome, TTipoParametro::Decimal); }
constexpr TParametro DataHora(std::string_view nome) { return NaoRegistrado(nome, TTipoParametro::DataHora); }
constexpr TParametro DataHoraNil(std::string_view nome) { return Nillable(nome, TTipoParametro::DataHora); }
constexpr TParametro Enumeracao(std::string_view nome, std::string_view caminho)
{
    return {nome, TTipoParametro::Enumeracao, true, TRaizParametro::DataContract, caminho, {}, soap::pfNone};
}
constexpr TParametro Registro(std::string_view nome, std::string_view caminho)
{
    return {nome, TTipoParametro::Registro, true, TRaizParametro::DataContract, caminho, {}, soap::pfNillable};
}
constexpr TParametro ListaDeRegistros(std::string_view nome, std::string_view caminho, std::string_view item)
{
    return {nome, TTipoParametro::Lista, true, TRaizParametro::DataContract, caminho, item, soap::pfNillable};
}
constexpr TParametro ListaDeInteiros(std::string_view nome)
{
    return {nome, TTipoParametro::Lista, true, TRaizParametro::Arrays, {}, "int", soap::pfNillable};
}
constexpr TParametro ListaDeTextos(std::string_view nome)
{
    return {nome, TTipoParametro::Lista, true, TRaizParametro::Arrays, {}, "string", soap::pfNillable};
}
constexpr TParametro Fluxo(std::string_view nome)
{
    return {nome, TTipoParametro::Fluxo, true, TRaizParametro::Mensagem, {}, {}, soap::pfNone};
}

constexpr TOperacao Operacao(int numero, std::string_view nome, std::string_view resultado,
                             std::initializer_list<TParametro> parametros)
{
    TOperacao op{numero, nome, resultado, {}, parametros.size()};
    std::copy(parametros.begin(), parametros.end(), op.Parametros.begin());
    return op;
}

// The rows stand in the contract's order.
constexpr bool EmOrdem(std::span<const TOperacao> operacoes)
{
    for (std::size_t i = 1; i < operacoes.size(); ++i)
        if (operacoes[i - 1].Numero >= operacoes[i].Numero)
            return false;
    return true;
}

// The namespace a registered parameter names.
soap::TUri NamespaceDe(const TParametro& parametro);

// The attribute text of a parameter's registration, as the run time reads
// it: "[Namespace=\"...\", ArrayItemName=\"int\"]", or empty.
std::string TextoDeRegistro(const TParametro& parametro);

// Binds the interface and its operations (a service's first start-up step,
// before its message types).
void RegistraContrato(const std::string& interface, std::span<const TOperacao> operacoes);

namespace detail {

// An operation's row by its name; not a constant (and so a build error)
// for a name that has none.
consteval const TOperacao& Linha(std::span<const TOperacao> operacoes, std::string_view nome)
{
    for (const TOperacao& op : operacoes)
        if (op.Nome == nome)
            return op;
    throw "no such operation";
}

template <std::size_t N>
struct TNome {
    char texto[N];
    consteval TNome(const char (&s)[N]) { std::copy_n(s, N, texto); }
    constexpr std::string_view View() const { return {texto, N - 1}; }
};

// The kind of parameter a method's argument stands for.
template <class A>
consteval TTipoParametro TipoDe()
{
    using T = TTipoParametro;
    if constexpr (std::is_same_v<A, int>)
        return T::Inteiro;
    else if constexpr (std::is_same_v<A, bool>)
        return T::Logico;
    else if constexpr (std::is_same_v<A, TTexto>)
        return T::Texto;
    else if constexpr (std::is_same_v<A, const soap::TXSDecimal*>)
        return T::Decimal;
    else if constexpr (std::is_same_v<A, const soap::TXSDateTime*>)
        return T::DataHora;
    else if constexpr (std::is_same_v<A, StreamBody>)
        return T::Fluxo;
    else if constexpr (std::is_enum_v<A>)
        return T::Enumeracao;
    else if constexpr (std::is_pointer_v<A>)
        return T::Registro;
    else
        return T::Lista;
}

// An argument as the call passes it: values by reference, a decimal or a
// date as an object of the call's own, a null record as an empty slot.
template <class A>
struct TArgumento {
    const A& valor;
    soap::TArg Arg(std::string_view nome) const { return soap::Arg(std::string(nome), valor); }
};

template <class V>
struct TValorProprio {
    std::unique_ptr<V> valor;
    explicit TValorProprio(const V* v) : valor(v ? std::make_unique<V>(*v) : nullptr) {}
    soap::TArg Arg(std::string_view nome) const { return soap::Arg(std::string(nome), valor); }
};
template <>
struct TArgumento<const soap::TXSDecimal*> : TValorProprio<soap::TXSDecimal> {
    using TValorProprio::TValorProprio;
};
template <>
struct TArgumento<const soap::TXSDateTime*> : TValorProprio<soap::TXSDateTime> {
    using TValorProprio::TValorProprio;
};

template <class C>
struct TArgumento<const C*> {
    const C* valor;
    std::unique_ptr<C> nenhum;
    explicit TArgumento(const C* v) : valor(v) {}
    soap::TArg Arg(std::string_view nome) const
    {
        return valor ? soap::Arg(std::string(nome), *valor) : soap::Arg(std::string(nome), nenhum);
    }
};

template <class R, std::size_t... I, class... A>
std::unique_ptr<R> Invoca(soap::THTTPRIO& rio, const TOperacao& op, std::index_sequence<I...>, const A&... valores)
{
    [[maybe_unused]] const std::tuple<TArgumento<A>...> argumentos{TArgumento<A>{valores}...};
    return rio.Invoke<std::unique_ptr<R>>(std::string(op.Nome),
                                          {std::get<I>(argumentos).Arg(op.Parametros[I].Nome)...});
}

} // namespace detail

// One call of the row named Nome of the table Operacoes: the method's
// arguments stand, in number and kind, for the row's parameters.
template <const auto& Operacoes, detail::TNome Nome, class R, class... A>
std::unique_ptr<R> Chama(soap::THTTPRIO& rio, const A&... valores)
{
    constexpr const TOperacao& op = detail::Linha(Operacoes, Nome.View());
    static_assert(op.Quantos == sizeof...(A), "the method has the row's parameters");
    constexpr TTipoParametro tipos[] = {detail::TipoDe<A>()..., TTipoParametro::Inteiro};
    static_assert(std::equal(tipos, tipos + sizeof...(A), op.Parametros.begin(),
                             [](TTipoParametro t, const TParametro& p) { return t == p.Tipo; }),
                  "each argument is of its parameter's kind");
    return detail::Invoca<R>(rio, op, std::index_sequence_for<A...>{}, valores...);
}

} // namespace freight
