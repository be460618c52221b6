#pragma once
// The XML of outgoing messages, written straight into UTF-8. An element is in
// the default namespace, declared on it where it changes (xmlns="..."),
// unless a prefix is bound to its namespace (the envelope's own); qualified
// names in attribute values always take a prefix.
// Text that XML cannot carry (a control character, broken UTF-8) is refused,
// never dropped or altered.
#include <string>
#include <string_view>
#include <vector>

namespace soap::detail {

class TXmlWriter {
public:
    TXmlWriter();

    // Binds prefix to uri on the element just opened (or, before the first
    // element, on the first one).
    void Declare(const std::string& uri, const std::string& prefix);
    // An element in uri (empty: in no namespace); a namespace not yet in
    // scope is bound here, to prefix when one is given.
    void Start(const std::string& uri, std::string_view local, std::string_view prefix = {});
    // Text and attribute values answer false, and write nothing, when they
    // hold a character XML forbids; BadCharacter() then tells which.
    bool Attribute(const std::string& uri, std::string_view local, std::string_view value);
    // An attribute whose value is a qualified name, as xsi:type="xsd:int";
    // suffix follows the name ("[3]" of an array type).
    void QNameAttribute(const std::string& uri, std::string_view local, const std::string& valueUri,
                        std::string_view valueLocal, std::string_view suffix = {});
    bool Text(std::string_view utf8);
    void End();
    // A whole element that declares what it uses (TXmlFragment), as it stands.
    void Raw(std::string_view xml);

    // The code point refused last; 0xFFFFFFFF for bytes that are no UTF-8.
    char32_t BadCharacter() const { return bad_; }
    std::string Take() { return std::move(out_); }

private:
    struct TBinding {
        std::string uri;
        std::string prefix;
    };
    struct TOpen {
        std::string qname;
        std::size_t bindings;
        std::string outerDefault;
    };

    const std::string& PrefixFor(const std::string& uri);
    void CloseTag();
    bool Escaped(std::string_view utf8, bool attribute);

    std::string out_;
    std::vector<TBinding> bindings_;
    std::vector<TOpen> open_;
    std::string default_; // the default namespace in scope
    bool tagOpen_ = false;
    int nextPrefix_ = 1;
    char32_t bad_ = 0;
};

// XML 1.0's characters: tab, line feed, carriage return, and from U+0020 on,
// without surrogates, U+FFFE and U+FFFF.
inline bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace soap::detail
