#pragma once
// The SOAP interfaces: for each its namespace, the character encoding its
// description declares, its default SOAP action, its style, and what is
// registered for single operations and parameters. The endpoint is not
// registered: it is set on the THTTPRIO at run time.
//
//   auto& r = soap::InvRegistry();
//   r.RegisterInterface("ISMP", soap::TUri(soap::AspNetDefaultNamespace(), ""), "utf-8");
//   r.RegisterDefaultSOAPAction("ISMP", soap::TUri(soap::AspNetDefaultNamespace(), "ISMP/%operationName%"));
//   r.RegisterInvokeOptions("ISMP", soap::ioDocument);
//   r.RegisterMethodInfo("ISMP", "InsereSMP", "InsereSMPResult", soap::pfOptional | soap::pfNillable);
//   r.RegisterParamInfo("ISMP", "InsereSMP", "smp", ns, "", soap::pfNillable);
//   r.RegisterElementForm("WSTransacional", "execute", soap::TElementForm::Unqualified);
//
// Registering the same thing again changes nothing; registering an interface
// again with other values is a fault of the program and raises ESOAPError.
#include "platform/soap/Namespaces.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace soap {

enum TInvokeOptions : unsigned {
    ioDefault = 0, // RPC style, SOAP encoding
    ioDocument = 1, // document style, literal bodies
};

enum TParamFlags : unsigned {
    pfNone = 0,
    pfOptional = 1,
    pfNillable = 2,
};

struct TParamInfo {
    // Where the parameter's items (or the result's members) live; empty when
    // none is registered.
    TUri Namespace;
    // The item elements of a list parameter; empty for the item type's XML name.
    std::string ArrayItemName;
    unsigned Flags = pfNone;
    bool operator==(const TParamInfo&) const = default;
};

// Where the local elements of an operation's messages (its parameters, its
// result and every member inside them) live: in the namespaces of the
// interface and of the classes (qualified), or in none (unqualified).
enum class TElementForm { Qualified, Unqualified };

struct TMethodInfo {
    // The element the result travels in; empty where none is registered.
    std::string ReturnName;
    unsigned Flags = pfNone;
    TElementForm ElementForm = TElementForm::Qualified;
    std::map<std::string, TParamInfo> Params;
    bool operator==(const TMethodInfo&) const = default;
};

struct TInterfaceInfo {
    std::string Name;
    TUri Namespace;
    std::string WSDLEncoding;
    // "%operationName%" in it stands for the operation; none: the empty action.
    std::optional<TUri> SOAPAction;
    unsigned Options = ioDefault;
    std::map<std::string, TMethodInfo> Methods;

    bool Document() const { return (Options & ioDocument) != 0; }
    // The action of one operation, the namespace roots completed.
    std::string ActionOf(const std::string& operation) const;
    const TMethodInfo* Method(const std::string& operation) const;
    const TParamInfo* Param(const std::string& operation, const std::string& param) const;
    bool Unqualified(const std::string& operation) const;
    bool operator==(const TInterfaceInfo&) const = default;
};

class TInvRegistry {
public:
    void RegisterInterface(const std::string& name, const TUri& ns, const std::string& wsdlEncoding);
    void RegisterDefaultSOAPAction(const std::string& name, const TUri& action);
    void RegisterInvokeOptions(const std::string& name, unsigned options);
    void RegisterMethodInfo(const std::string& name, const std::string& operation, const std::string& returnName,
                            unsigned flags);
    void RegisterElementForm(const std::string& name, const std::string& operation, TElementForm form);
    // Flags add to those the parameter already has.
    void RegisterParamInfo(const std::string& name, const std::string& operation, const std::string& param,
                           const TUri& ns, const std::string& arrayItemName, unsigned flags);

    std::optional<TInterfaceInfo> Find(const std::string& name) const;
    // How many registrations were made for the interface, repeats included.
    std::size_t Registrations(const std::string& name) const;

private:
    TInterfaceInfo& Known(const std::string& name);

    mutable std::mutex mutex_;
    std::map<std::string, TInterfaceInfo> interfaces_;
    std::map<std::string, std::size_t> registrations_;
};

TInvRegistry& InvRegistry();

} // namespace soap
