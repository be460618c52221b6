#pragma once
// The one failure of the HTTP client. Callers that only report it use the
// message; those that must tell a time-out from a refusal use Kind().
#include "platform/http/HttpResponse.h"
#include "platform/rtl/SysUtils.h"

namespace http {

class EHttpError : public rtl::Exception {
public:
    enum class TKind {
        Timeout,           // the exchange did not end within the read time-out (its deadline)
        ConnectionRefused, // nothing listens at the address
        Tls,               // handshake failed, the certificate among the causes
        HttpStatus,        // the server answered with a status outside 2xx
        TooLarge,          // the reply passed the client's size limit (refused before it all came)
        Network,           // any other failure: name not found, connection lost, truncated reply
    };

    EHttpError(TKind kind, const std::string& message, THttpResponse response = {})
        : rtl::Exception(message), kind_(kind), response_(std::move(response)) {}

    TKind Kind() const { return kind_; }
    // For HttpStatus: the whole answer, so that a caller can read an error body.
    const THttpResponse& Response() const { return response_; }
    int StatusCode() const { return response_.StatusCode; }

private:
    TKind kind_;
    THttpResponse response_;
};

} // namespace http
