#pragma once
// One call's messages: the request envelope written from the parameters, the
// reply read into the result and the out parameters. THTTPRIO sends what this
// writes and hands this what comes back.
//
// Document/literal (ioDocument): the operation element in the interface's
// namespace, one element per parameter in it, members in the namespace of
// the class that declares them. Otherwise RPC/encoded: parts and members in
// no namespace, each with its xsi:type, lists as SOAP-ENC arrays; a reply's
// href="#id" references are followed.
#include "platform/soap/InvRegistry.h"
#include "platform/soap/RemClassRegistry.h"

#include <QByteArray>

#include <span>
#include <string>
#include <type_traits>

namespace soap {

enum class TArgDirection { In, Out, InOut };

// One parameter of a call. In values must outlive the call; Out and InOut
// values get what the reply holds once all of it was read.
struct TArg {
    std::string Name;
    detail::TTypeRef Type;
    const void* In = nullptr;           // a slot of Type
    const TRemotable* Object = nullptr; // or a message object passed by reference
    void* Out = nullptr;
    TArgDirection Direction = TArgDirection::In;
};

template <class T>
TArg Arg(std::string name, const T& value)
{
    if constexpr (std::is_base_of_v<TRemotable, T>)
        return {std::move(name), detail::RefOf<std::unique_ptr<T>>(), nullptr, &value, nullptr, TArgDirection::In};
    else
        return {std::move(name), detail::RefOf<T>(), &value, nullptr, nullptr, TArgDirection::In};
}

template <class T>
TArg Out(std::string name, T& value)
{
    return {std::move(name), detail::RefOf<T>(), nullptr, nullptr, &value, TArgDirection::Out};
}

template <class T>
TArg InOut(std::string name, T& value)
{
    return {std::move(name), detail::RefOf<T>(), &value, nullptr, &value, TArgDirection::InOut};
}

// The limits of one message, written or read.
inline constexpr int kMaxNesting = 100;

// ESOAPError (before anything is sent) for text XML cannot carry, a
// namespace root not set, nesting past kMaxNesting, a null value (text,
// date, decimal) for a document/literal parameter not registered nillable;
// ESOAPDomConvertError for
// an unregistered type or a value without text.
std::string WriteRequest(const TInterfaceInfo& interface, const std::string& operation, std::span<const TArg> args);

// The result goes into result (a slot of resultType, or nothing), the out
// values into their arguments. ERemotableException for a Fault; ESOAPError
// for a reply that is not a whole, safe SOAP 1.1 envelope;
// ESOAPDomConvertError for a value that does not read as its type. On any
// failure the out arguments keep what they held.
void ReadResponse(const TInterfaceInfo& interface, const std::string& operation, const QByteArray& reply,
                  std::span<const TArg> args, const detail::TTypeRef* resultType, void* result);

// A Fault in reply (an error status's body) raises it; anything else returns.
void RaiseFaultIn(const QByteArray& reply);

} // namespace soap
