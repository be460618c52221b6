#pragma once
// Namespaces (and SOAP actions) as they are registered: a root and the fixed
// rest of the text. A root whose value names a host is a setting of the
// installation: registration happens while the module loads, before any
// setting can be read, so the full text is made at call time.
//
//   soap::TNamespaceRoot servidor("trip-monitoring service");      // no default: must be set
//   const soap::TUri ns(servidor, "/sivirafull/Service.asmx");
//   servidor.SetValue("http://monitor.example");                   // by the caller, later
//   ns.Full() == "http://monitor.example/sivirafull/Service.asmx"
#include <mutex>
#include <string>

namespace soap {

class TNamespaceRoot {
public:
    // An empty default leaves the root unset until SetValue.
    explicit TNamespaceRoot(std::string name, std::string defaultValue = {});
    TNamespaceRoot(const TNamespaceRoot&) = delete;
    TNamespaceRoot& operator=(const TNamespaceRoot&) = delete;

    const std::string& Name() const { return name_; }
    std::string Value() const;
    void SetValue(std::string value);

private:
    std::string name_;
    mutable std::mutex mutex_;
    std::string value_;
};

// The roots with the values their platforms give them.
TNamespaceRoot& AspNetDefaultNamespace();     // "http://tempuri.org/"
TNamespaceRoot& DataContractNamespaceBase();  // "http://schemas.datacontract.org/2004/07/"
TNamespaceRoot& SerializationArraysNamespace(); // "http://schemas.microsoft.com/2003/10/Serialization/Arrays"
TNamespaceRoot& StreamMessageNamespace();     // "http://schemas.microsoft.com/Message"

class TUri {
public:
    TUri() = default;
    // A text fixed as written ("urn:ATMWebSvr").
    TUri(std::string fixed) : rest_(std::move(fixed)) {}
    TUri(const char* fixed) : rest_(fixed) {}
    TUri(const TNamespaceRoot& root, std::string rest) : root_(&root), rest_(std::move(rest)) {}

    // ESOAPError naming the root when it was never set.
    std::string Full() const;
    bool Empty() const { return !root_ && rest_.empty(); }
    const TNamespaceRoot* Root() const { return root_; }
    const std::string& Rest() const { return rest_; }
    // Whether this is the namespace full; one whose root is not set yet is
    // none (and raises nothing).
    bool Names(const std::string& full) const { return !(root_ && root_->Value().empty()) && Full() == full; }

    bool operator==(const TUri& other) const { return root_ == other.root_ && rest_ == other.rest_; }

private:
    const TNamespaceRoot* root_ = nullptr;
    std::string rest_;
};

} // namespace soap
