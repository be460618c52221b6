/*
 * Keeps what is registered about SOAP interfaces and answers questions about it. The registering
 * methods and the lookups of the registry take the same mutex, and the first registration of an
 * interface must be RegisterInterface, since the others go through Known, which raises for a name
 * it does not find. Repeated values are compared with the stored ones by Keep, while flags and
 * options are only added. Find hands out a copy, and the queries of TInterfaceInfo then work on
 * that copy without a lock.
 */
#include "platform/soap/InvRegistry.h"

#include "platform/soap/SoapError.h"

namespace soap {

namespace {

[[noreturn]] void Conflict(const std::string& name, const char* what)
{
    throw ESOAPError("The interface " + name + " is registered again with another " + what);
}

// A second registration keeps the first value; another value is a conflict.
template <class T>
void Keep(T& known, const T& value, const std::string& name, const char* what)
{
    // Nothing is stored here; callers that assign afterwards write either a first value or an
    // equal one.
    if (known != value)
        Conflict(name, what);
}

} // namespace

std::string TInterfaceInfo::ActionOf(const std::string& operation) const
{
    if (!SOAPAction)
        return {};
    static const std::string placeholder = "%operationName%";
    std::string action = SOAPAction->Full();
    // The search resumes behind the inserted name, so an operation name that itself held the
    // placeholder could not make the loop run forever. With "x/%operationName%" and "Abc", the
    // match at 2 gives "x/Abc" and the search goes on at 5.
    for (std::size_t at = action.find(placeholder); at != std::string::npos;
         at = action.find(placeholder, at + operation.size()))
        action.replace(at, placeholder.size(), operation);
    return action;
}

const TMethodInfo* TInterfaceInfo::Method(const std::string& operation) const
{
    const auto it = Methods.find(operation);
    // The pointer leads into this object's own map, so it is valid only while this TInterfaceInfo
    // lives and keeps the entry.
    return it == Methods.end() ? nullptr : &it->second;
}

const TParamInfo* TInterfaceInfo::Param(const std::string& operation, const std::string& param) const
{
    const TMethodInfo* method = Method(operation);
    if (!method)
        return nullptr;
    const auto it = method->Params.find(param);
    return it == method->Params.end() ? nullptr : &it->second;
}

bool TInterfaceInfo::Unqualified(const std::string& operation) const
{
    const TMethodInfo* method = Method(operation);
    // An operation that was never registered counts as qualified.
    return method && method->ElementForm == TElementForm::Unqualified;
}

// Every registration after RegisterInterface comes through here, and is counted.
TInterfaceInfo& TInvRegistry::Known(const std::string& name)
{
    // The caller must already hold mutex_, and must use the returned reference only while holding
    // it. Locking here as well would lock a non-recursive mutex twice.
    const auto it = interfaces_.find(name);
    if (it == interfaces_.end())
        throw ESOAPError("The interface " + name + " is not registered");
    // Counted before the caller compares values, so a registration that then ends in a conflict is
    // counted too.
    ++registrations_[name];
    return it->second;
}

void TInvRegistry::RegisterInterface(const std::string& name, const TUri& ns, const std::string& wsdlEncoding)
{
    const std::lock_guard lock(mutex_);
    // try_emplace leaves an existing entry alone; added tells a first registration, which fills
    // the fields, from a repeat, which is only compared.
    const auto [it, added] = interfaces_.try_emplace(name);
    TInterfaceInfo& info = it->second;
    ++registrations_[name];
    if (added) {
        info.Name = name;
        info.Namespace = ns;
        info.WSDLEncoding = wsdlEncoding;
        return;
    }
    Keep(info.Namespace, ns, name, "namespace");
    Keep(info.WSDLEncoding, wsdlEncoding, name, "WSDL encoding");
}

void TInvRegistry::RegisterDefaultSOAPAction(const std::string& name, const TUri& action)
{
    const std::lock_guard lock(mutex_);
    TInterfaceInfo& info = Known(name);
    if (info.SOAPAction)
        Keep(*info.SOAPAction, action, name, "SOAP action");
    info.SOAPAction = action;
}

void TInvRegistry::RegisterInvokeOptions(const std::string& name, unsigned options)
{
    const std::lock_guard lock(mutex_);
    TInterfaceInfo& info = Known(name);
    info.Options |= options;
}

void TInvRegistry::RegisterMethodInfo(const std::string& name, const std::string& operation,
                                      const std::string& returnName, unsigned flags)
{
    const std::lock_guard lock(mutex_);
    // Creates the operation's entry if there is none, so the order in which methods, parameters
    // and element forms are registered does not matter.
    TMethodInfo& method = Known(name).Methods[operation];
    // An empty name means none is known yet, as when a parameter was registered first. Once a name
    // is known, an empty one conflicts like any other.
    if (!method.ReturnName.empty())
        Keep(method.ReturnName, returnName, name, "result name");
    method.ReturnName = returnName;
    method.Flags |= flags;
}

void TInvRegistry::RegisterElementForm(const std::string& name, const std::string& operation, TElementForm form)
{
    const std::lock_guard lock(mutex_);
    TInterfaceInfo& info = Known(name);
    // Looked up before operator[] below, which would create the entry.
    const bool known = info.Methods.count(operation) != 0;
    TMethodInfo& method = info.Methods[operation];
    // Qualified is also the default of an entry made by another registration, so it gives way to
    // Unqualified; going back from Unqualified to Qualified raises.
    if (known && method.ElementForm != TElementForm::Qualified)
        Keep(method.ElementForm, form, name, "element form");
    method.ElementForm = form;
}

void TInvRegistry::RegisterParamInfo(const std::string& name, const std::string& operation, const std::string& param,
                                     const TUri& ns, const std::string& arrayItemName, unsigned flags)
{
    const std::lock_guard lock(mutex_);
    TParamInfo& info = Known(name).Methods[operation].Params[param];
    // A known value must be repeated exactly, so an empty item name after a known one raises.
    // Empty values are accepted while nothing is known, and a later registration can still fill
    // them in.
    if (!info.Namespace.Empty())
        Keep(info.Namespace, ns, name, "parameter namespace");
    if (!info.ArrayItemName.empty())
        Keep(info.ArrayItemName, arrayItemName, name, "array item name");
    if (!ns.Empty())
        info.Namespace = ns;
    if (!arrayItemName.empty())
        info.ArrayItemName = arrayItemName;
    info.Flags |= flags;
}

std::optional<TInterfaceInfo> TInvRegistry::Find(const std::string& name) const
{
    const std::lock_guard lock(mutex_);
    const auto it = interfaces_.find(name);
    if (it == interfaces_.end())
        return std::nullopt;
    // The copy is made under the lock, so later registrations do not reach a caller that already
    // holds its result.
    return it->second;
}

std::size_t TInvRegistry::Registrations(const std::string& name) const
{
    const std::lock_guard lock(mutex_);
    // find instead of operator[], which would add an entry for an unknown name and is not
    // available in a const method.
    const auto it = registrations_.find(name);
    return it == registrations_.end() ? 0 : it->second;
}

TInvRegistry& InvRegistry()
{
    // Built on the first call, which the language makes thread-safe, so registrations run from
    // static initialisers of other sources find it ready.
    static TInvRegistry registry;
    return registry;
}

} // namespace soap
