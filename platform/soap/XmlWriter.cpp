/*
 * Builds one XML document by appending to out_, with no tree in between. Start leaves its tag
 * unclosed, so Attribute, QNameAttribute and Declare must come before any content; the first
 * child, Text or Raw closes the tag, and End turns one that is still open into "/>". bindings_ is
 * the stack of prefixes in scope, and open_ notes for each open element how tall that stack was
 * and which default namespace held, so that End can restore both.
 */
#include "platform/soap/XmlWriter.h"

namespace soap::detail {

namespace {

// The next code point of utf8 at `at`, which moves past it; 0xFFFFFFFF for
// a sequence that is no UTF-8 (overlong, surrogate, cut, beyond U+10FFFF).
char32_t NextCodePoint(std::string_view utf8, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char first = byte(at);
    int length = 0;
    char32_t c = 0;
    if (first < 0x80) {
        ++at;
        return first;
    } else if ((first & 0xE0) == 0xC0) {
        // The lead byte gives the length and the top bits of the code point; each following byte
        // adds six more. C3 A9 starts with c = 0x03 and ends as (0x03 << 6) | 0x29 = 0xE9.
        length = 2;
        c = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        c = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        c = first & 0x07;
    } else {
        return 0xFFFFFFFF;
    }
    if (at + length > utf8.size())
        return 0xFFFFFFFF;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0xFFFFFFFF;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 AF decodes to
    // 0x2F, below 0x80, so it is refused as overlong.
    static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0xFFFFFFFF;
    at += length;
    return c;
}

} // namespace

TXmlWriter::TXmlWriter()
{
    out_.reserve(4096);
    out_ += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // XML reserves this prefix and binds it without a declaration, so it is entered here and not
    // written. It stays at the bottom of the stack, below every size that Start records.
    bindings_.push_back({"http://www.w3.org/XML/1998/namespace", "xml"});
}

void TXmlWriter::CloseTag()
{
    if (tagOpen_) {
        out_ += '>';
        tagOpen_ = false;
    }
}

// Looks from the innermost binding outwards. An unknown uri gets a fresh prefix (NS1, NS2...)
// whose declaration is written at once, so the start tag must still be open and no attribute half
// written. The reference points into bindings_ and holds only until the next binding is added.
const std::string& TXmlWriter::PrefixFor(const std::string& uri)
{
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
        if (it->uri == uri)
            return it->prefix;
    const std::string prefix = "NS" + std::to_string(nextPrefix_++);
    Declare(uri, prefix);
    return bindings_.back().prefix;
}

void TXmlWriter::Declare(const std::string& uri, const std::string& prefix)
{
    out_ += " xmlns:";
    out_ += prefix;
    out_ += "=\"";
    Escaped(uri, true);
    out_ += '"';
    // Start took the stack's size before this entry, so the End of the same element drops it
    // again.
    bindings_.push_back({uri, prefix});
}

void TXmlWriter::Start(const std::string& uri, std::string_view local, std::string_view wanted)
{
    CloseTag();
    // Taken before anything is declared, so that End removes the bindings made by this element and
    // its attributes and gives back the outer default namespace.
    TOpen element{std::string(), bindings_.size(), default_};
    const TBinding* bound = nullptr;
    for (auto it = bindings_.rbegin(); it != bindings_.rend() && !bound && !uri.empty(); ++it)
        if (it->uri == uri)
            bound = &*it;
    out_ += '<';
    // A prefix already bound to uri wins over the wanted one, which is used only when it has to be
    // declared here.
    if (bound || !wanted.empty()) {
        const std::string prefix = bound ? bound->prefix : std::string(wanted);
        element.qname = prefix + ":" + std::string(local);
        out_ += element.qname;
        if (!bound)
            Declare(uri, prefix);
    } else {
        element.qname = local;
        out_ += local;
        // The default namespace is written only where it changes. An element in no namespace
        // inside one in "urn:a" gets xmlns="", since it would inherit "urn:a" otherwise.
        if (uri != default_) {
            out_ += " xmlns=\"";
            Escaped(uri, true);
            out_ += '"';
            default_ = uri;
        }
    }
    tagOpen_ = true;
    open_.push_back(std::move(element));
}

bool TXmlWriter::Attribute(const std::string& uri, std::string_view local, std::string_view value)
{
    // Comes before the mark because it may write a whole xmlns declaration. A refused value then
    // takes back the attribute but keeps the declaration, which bindings_ already counts on.
    const std::string prefix = uri.empty() ? std::string() : PrefixFor(uri);
    const std::size_t mark = out_.size();
    out_ += ' ';
    if (!prefix.empty()) {
        out_ += prefix;
        out_ += ':';
    }
    out_ += local;
    out_ += "=\"";
    if (!Escaped(value, true)) {
        // Escaped may have copied a part of the value before it met the bad character.
        out_.resize(mark);
        return false;
    }
    out_ += '"';
    return true;
}

void TXmlWriter::QNameAttribute(const std::string& uri, std::string_view local, const std::string& valueUri,
                                std::string_view valueLocal, std::string_view suffix)
{
    // A copy, because the second PrefixFor may grow bindings_ and leave a reference dangling. With
    // neither uri bound, the value's namespace becomes NS1 and the attribute's NS2:
    // NS2:type="NS1:int".
    const std::string valuePrefix = valueUri.empty() ? std::string() : PrefixFor(valueUri);
    const std::string& prefix = PrefixFor(uri);
    out_ += ' ';
    out_ += prefix;
    out_ += ':';
    out_ += local;
    out_ += "=\"";
    if (!valuePrefix.empty()) {
        out_ += valuePrefix;
        out_ += ':';
    }
    // The local name and the suffix go out unescaped, so they must hold no markup characters.
    out_ += valueLocal;
    out_ += suffix;
    out_ += '"';
}

bool TXmlWriter::Text(std::string_view utf8)
{
    // Returns before CloseTag, so an element given only empty text still ends as "/>".
    if (utf8.empty())
        return true;
    CloseTag();
    const std::size_t mark = out_.size();
    if (!Escaped(utf8, false)) {
        out_.resize(mark);
        return false;
    }
    return true;
}

void TXmlWriter::Raw(std::string_view xml)
{
    CloseTag();
    out_ += xml;
}

void TXmlWriter::End()
{
    // Needs an open element: each End answers one Start. The reference is into open_, so the entry
    // is popped last.
    TOpen& element = open_.back();
    if (tagOpen_) {
        out_ += "/>";
        tagOpen_ = false;
    } else {
        out_ += "</";
        out_ += element.qname;
        out_ += '>';
    }
    bindings_.resize(element.bindings);
    default_ = std::move(element.outerDefault);
    open_.pop_back();
}

// Copies runs of plain characters in one piece and breaks them only for an entity. When it answers
// false, a part may already be in out_; Attribute and Text cut it off again.
bool TXmlWriter::Escaped(std::string_view utf8, bool attribute)
{
    std::size_t plain = 0; // start of the run not yet copied
    std::size_t at = 0;
    while (at < utf8.size()) {
        const unsigned char b = static_cast<unsigned char>(utf8[at]);
        const char* entity = nullptr;
        if (b >= 0x80) {
            const char32_t c = NextCodePoint(utf8, at);
            // 0xFFFFFFFF is no XML character either, so this one test refuses broken UTF-8 as well
            // as U+FFFE. A good sequence stays in the plain run, and NextCodePoint has already
            // moved past it.
            if (!IsXmlChar(c)) {
                bad_ = c;
                return false;
            }
            continue;
        }
        // A parser turns a bare carriage return into a line feed, and tabs and line feeds in an
        // attribute into spaces; as character references they survive.
        switch (b) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '\r': entity = "&#13;"; break;
        case '"': entity = attribute ? "&quot;" : nullptr; break;
        case '\t': entity = attribute ? "&#9;" : nullptr; break;
        case '\n': entity = attribute ? "&#10;" : nullptr; break;
        default:
            if (b < 0x20) {
                bad_ = b;
                return false;
            }
        }
        // For "a&b" the run "a" is copied, then the entity, and plain moves to 2; the append after
        // the loop adds "b".
        if (entity) {
            out_.append(utf8.data() + plain, at - plain);
            out_ += entity;
            plain = at + 1;
        }
        ++at;
    }
    out_.append(utf8.data() + plain, utf8.size() - plain);
    return true;
}

} // namespace soap::detail
