#pragma once
// The remote-invocation object: calls an operation of a registered SOAP
// interface at an endpoint, SOAP 1.1 over HTTP POST ("text/xml;
// charset=utf-8", the operation's SOAPAction, "" where the interface has
// none). The messages are SoapCodec's; the reply is read once, and a reply
// that fails anywhere gives no value at all. Runs synchronously, with the
// HTTP client's rules on threads.
//
//   soap::THTTPRIO rio("SiviraFullWebServiceSoap");
//   rio.SetURL(endereco);
//   auto retorno = rio.Invoke<std::unique_ptr<sivira::Retorno2>>(
//       "ImportarViagem", {soap::Arg("Login", login), soap::Arg("Senha", senha), soap::Arg("Viagem", viagem)});
#include "platform/http/HttpClient.h"
#include "platform/soap/SoapCodec.h"

#include <initializer_list>
#include <span>
#include <string>

namespace soap {

class THTTPRIO {
public:
    // ESOAPError when the interface was never registered.
    explicit THTTPRIO(const std::string& interfaceName);

    void SetURL(const std::string& url) { url_ = url; }
    const std::string& URL() const { return url_; }
    // The HTTP client underneath: its read time-out, headers, credentials.
    http::THttpClient& HTTP() { return http_; }

    // R: the result's type (a message class's result is std::unique_ptr<C>).
    template <class R>
    R Invoke(const std::string& operation, std::initializer_list<TArg> args)
    {
        R result{};
        const detail::TTypeRef type = detail::RefOf<R>();
        Call(operation, args, &type, &result);
        return result;
    }
    // The parameters made at run time (an operation of many parts, from a table).
    template <class R>
    R Invoke(const std::string& operation, std::span<const TArg> args)
    {
        R result{};
        const detail::TTypeRef type = detail::RefOf<R>();
        Call(operation, args, &type, &result);
        return result;
    }
    void InvokeVoid(const std::string& operation, std::initializer_list<TArg> args)
    {
        Call(operation, args, nullptr, nullptr);
    }

private:
    // ESOAPError (or a kind of it) for every failure, nothing else.
    void Call(const std::string& operation, std::span<const TArg> args, const detail::TTypeRef* resultType,
              void* result);
    void Exchange(const std::string& operation, std::span<const TArg> args, const detail::TTypeRef* resultType,
                  void* result);

    TInterfaceInfo interface_;
    std::string url_;
    http::THttpClient http_;
};

} // namespace soap
