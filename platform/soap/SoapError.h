#pragma once
// Failures of the SOAP client beyond those of HTTP (which stay EHttpError).
#include "platform/rtl/SysUtils.h"

#include <string>

namespace soap {

// A reply that is no SOAP envelope, a value that does not read as its type,
// an interface or message type that was never registered.
class ESOAPError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// The server answered with a Fault; the message is its faultstring.
class ESOAPFault : public ESOAPError {
public:
    ESOAPFault(std::string faultCode, std::string faultString, std::string faultActor, std::string detail)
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

} // namespace soap
