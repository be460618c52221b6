#pragma once
// Exceptions of the run time: one base class, the silent abort, and the
// conversion error. They cross the module boundary, so they live in a shared
// library with default visibility.
#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// The silent abort: ends an action without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void Abort();

} // namespace rtl
