#pragma once
// The SOAP interfaces the module calls: for each its XML namespace and the
// SOAPAction of its operations. The endpoint is not registered: it is set on
// the THTTPRIO at run time.
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace soap {

struct TInterfaceInfo {
    std::string Name;      // "IQELMCep"
    std::string Namespace; // "urn:U_QELM-IQELMCep"
    // The default action; "%operationName%" in it stands for the operation.
    std::string SOAPAction;
    // Operations whose action is not the default one.
    std::map<std::string, std::string> OperationActions;

    std::string ActionOf(const std::string& operation) const;
};

class TInvRegistry {
public:
    // A second registration of the same name replaces the first.
    void RegisterInterface(TInterfaceInfo info);
    std::optional<TInterfaceInfo> Find(const std::string& name) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, TInterfaceInfo> interfaces_;
};

TInvRegistry& InvRegistry();

} // namespace soap
