/*
 * Holds namespace roots whose text can change at run time and joins one to the fixed rest of a URI
 * when asked. Each of the four accessor functions hands out a process-wide root built on first
 * call. SetValue replaces a root's text under its mutex, and Full reads that text afresh at each
 * call.
 */
#include "platform/soap/Namespaces.h"

#include "platform/soap/SoapError.h"

namespace soap {

TNamespaceRoot::TNamespaceRoot(std::string name, std::string defaultValue)
    : name_(std::move(name)), value_(std::move(defaultValue))
{
}

std::string TNamespaceRoot::Value() const
{
    const std::lock_guard lock(mutex_);
    return value_;
}

void TNamespaceRoot::SetValue(std::string value)
{
    const std::lock_guard lock(mutex_);
    value_ = std::move(value);
}

TNamespaceRoot& AspNetDefaultNamespace()
{
    static TNamespaceRoot root("ASP.NET default namespace", "http://tempuri.org/");
    return root;
}

TNamespaceRoot& DataContractNamespaceBase()
{
    static TNamespaceRoot root("data-contract namespace base", "http://schemas.datacontract.org/2004/07/");
    return root;
}

TNamespaceRoot& SerializationArraysNamespace()
{
    static TNamespaceRoot root("serialization-arrays namespace",
                               "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    return root;
}

TNamespaceRoot& StreamMessageNamespace()
{
    static TNamespaceRoot root("stream message namespace", "http://schemas.microsoft.com/Message");
    return root;
}

std::string TUri::Full() const
{
    if (!root_)
        return rest_;
    // One copy serves both the empty test and the result, so a concurrent SetValue cannot fall
    // between them.
    std::string value = root_->Value();
    if (value.empty())
        throw ESOAPError("The " + root_->Name() + " is not set");
    return value + rest_;
}

} // namespace soap
