#pragma once
// The remote-invocation object: calls an operation of a registered SOAP
// interface at an endpoint, SOAP 1.1 document/literal over HTTP POST.
//
// The request body is the operation element in the interface's namespace,
// one child element per parameter, in order:
//   <SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/">
//    <SOAP-ENV:Body><ConsultaCep xmlns="urn:U_QELM-IQELMCep"><pHashAut>..</pHashAut>...
// sent as "text/xml; charset=utf-8" with the operation's SOAPAction. The
// result is the first child element of the reply's response element. A Fault
// (whatever the HTTP status) raises ESOAPFault; transport failures stay
// EHttpError. Runs synchronously, with the HTTP client's rules on threads.
#include "platform/http/HttpClient.h"
#include "platform/soap/InvRegistry.h"
#include "platform/soap/RemClassRegistry.h"

#include <initializer_list>
#include <string>

namespace soap {

// One parameter of a call; the value must outlive the call.
struct TArg {
    std::string name;
    const TTypeInfo* type;
    const void* value;
};

template <class T>
TArg Arg(const std::string& name, const T& value)
{
    return {name, &TypeInfoOf<T>(), &value};
}

class THTTPRIO {
public:
    // ESOAPError when the interface was never registered.
    explicit THTTPRIO(const std::string& interfaceName);

    void SetURL(const std::string& url) { url_ = url; }
    const std::string& URL() const { return url_; }
    // The HTTP client underneath: its read time-out, headers, credentials.
    http::THttpClient& HTTP() { return http_; }

    template <class R>
    R Invoke(const std::string& operation, std::initializer_list<TArg> args)
    {
        R result{};
        Call(operation, args, &TypeInfoOf<R>(), &result);
        return result;
    }
    void InvokeVoid(const std::string& operation, std::initializer_list<TArg> args)
    {
        Call(operation, args, nullptr, nullptr);
    }

private:
    std::string Envelope(const std::string& operation, std::initializer_list<TArg> args) const;
    void Call(const std::string& operation, std::initializer_list<TArg> args, const TTypeInfo* resultType,
              void* result);

    TInterfaceInfo interface_;
    std::string url_;
    http::THttpClient http_;
};

} // namespace soap
