#pragma once
// Failures of the SOAP client. Every one derives from ESOAPError, so a caller
// that only reports them catches that; the three kinds below tell a Fault of
// the server, a transport failure and a value or type that would not convert.
#include "platform/http/HttpError.h"
#include "platform/rtl/SysUtils.h"

#include <optional>
#include <string>

namespace soap {

// Also what is left over: a reply that is no SOAP 1.1 envelope, a request
// that cannot be written, an interface that was never registered.
class ESOAPError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// The server answered with a Fault, whatever the HTTP status; the message is
// its faultstring.
class ERemotableException : public ESOAPError {
public:
    ERemotableException(std::string faultCode, std::string faultString, std::string faultActor, std::string detail)
        : ESOAPError(faultString), faultCode_(std::move(faultCode)), faultString_(std::move(faultString)),
          faultActor_(std::move(faultActor)), detail_(std::move(detail)) {}

    const std::string& FaultCode() const { return faultCode_; }
    const std::string& FaultString() const { return faultString_; }
    const std::string& FaultActor() const { return faultActor_; }
    // The text inside the detail element.
    const std::string& Detail() const { return detail_; }

private:
    std::string faultCode_;
    std::string faultString_;
    std::string faultActor_;
    std::string detail_;
};

// The request did not get an answer: no address set, or the HTTP client's
// failure (time-out, refusal, TLS, a status outside 2xx without a Fault).
class ESOAPHTTPException : public ESOAPError {
public:
    explicit ESOAPHTTPException(const std::string& message) : ESOAPError(message) {}
    explicit ESOAPHTTPException(const http::EHttpError& cause)
        : ESOAPError(cause.what()), kind_(cause.Kind()), response_(cause.Response()) {}

    // Empty when no request was made (no address).
    std::optional<http::EHttpError::TKind> Kind() const { return kind_; }
    int StatusCode() const { return response_.StatusCode; }
    const http::THttpResponse& Response() const { return response_; }

private:
    std::optional<http::EHttpError::TKind> kind_;
    http::THttpResponse response_;
};

// A type that was never registered, or a value that does not convert to or
// from its wire text.
class ESOAPDomConvertError : public ESOAPError {
public:
    using ESOAPError::ESOAPError;
};

} // namespace soap
