#include "platform/soap/InvRegistry.h"

namespace soap {

std::string TInterfaceInfo::ActionOf(const std::string& operation) const
{
    if (const auto it = OperationActions.find(operation); it != OperationActions.end())
        return it->second;
    static const std::string placeholder = "%operationName%";
    std::string action = SOAPAction;
    for (std::size_t at = action.find(placeholder); at != std::string::npos;
         at = action.find(placeholder, at + operation.size()))
        action.replace(at, placeholder.size(), operation);
    return action;
}

void TInvRegistry::RegisterInterface(TInterfaceInfo info)
{
    const std::lock_guard lock(mutex_);
    const std::string name = info.Name;
    interfaces_.insert_or_assign(name, std::move(info));
}

std::optional<TInterfaceInfo> TInvRegistry::Find(const std::string& name) const
{
    const std::lock_guard lock(mutex_);
    const auto it = interfaces_.find(name);
    if (it == interfaces_.end())
        return std::nullopt;
    return it->second;
}

TInvRegistry& InvRegistry()
{
    static TInvRegistry registry;
    return registry;
}

} // namespace soap
