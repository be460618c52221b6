/*
 * Turns one call's arguments into a SOAP 1.1 request and a reply back into values, both driven by
 * type descriptions rather than code per message. WriteRequest opens the envelope and hands the
 * outgoing arguments to a TWriter; ReadResponse parses the reply into a tree, raises a Fault if
 * there is one, and lets a TReader fill slots. Both classes recurse through an Element method that
 * switches on the type's kind, with Members handling a class's fields. A writer or reader serves
 * one message and carries its depth, so it is abandoned after an exception. Out arguments are
 * touched only once the whole reply has been read.
 */
#include "platform/soap/SoapCodec.h"

#include "platform/soap/XmlTree.h"
#include "platform/soap/XmlWriter.h"

#include <QHash>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>
#include <utility>

namespace soap {

namespace {

using detail::TXmlNode;
using detail::TXmlTree;

const std::string kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
const std::string kSoapEnc = "http://schemas.xmlsoap.org/soap/encoding/";
const std::string kXsi = "http://www.w3.org/2001/XMLSchema-instance";
const std::string kXsd = kXsdNamespace;
const QString kSoapEnvQ = QString::fromStdString(kSoapEnv);
const QString kSoapEncQ = QString::fromStdString(kSoapEnc);
const QString kSoap12Q = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kXsdQ = QString::fromStdString(kXsd);
// A named object, so that the conditional expressions below can yield a reference to it beside
// references to namespaces cached in the writer.
const std::string kNoNamespace;

// Where a value sits in the message, for the messages of failures only.
struct TPath {
    // Points at the caller's TPath on the stack, so a path is valid only while the call that built
    // it runs. Nothing is put together until a failure asks for Text.
    const TPath* parent;
    std::string_view name;
    long index = -1;

    // Builds the text from the outermost link inwards. A parameter Pedido, its member Itens and
    // then index 2 give "Pedido", "Pedido.Itens" and "Pedido.Itens[2]".
    std::string Text() const
    {
        std::string text = parent ? parent->Text() : std::string();
        if (index >= 0)
            return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(name) : text + "." + std::string(name);
    }
};

// The value of a whole-number slot; none for other types.
std::optional<std::int64_t> WholeValue(const TTypeInfo& type, const void* slot)
{
    // The slot is cast only after an exact match of the C++ type. Anything else, an enumeration
    // for instance, gives no value, and OutOfRange then lets it pass.
    if (type.Type() == typeid(int))
        return *static_cast<const int*>(slot);
    if (type.Type() == typeid(std::int64_t))
        return *static_cast<const std::int64_t*>(slot);
    if (type.Type() == typeid(std::int16_t))
        return *static_cast<const std::int16_t*>(slot);
    if (type.Type() == typeid(std::uint8_t))
        return *static_cast<const std::uint8_t*>(slot);
    return std::nullopt;
}

// "Item.Sequencia: 256 is out of range (0 to 255)", or empty when it is not.
std::string OutOfRange(const TClassInfo& c, const TMemberInfo& m, const TTypeInfo& type, const void* slot)
{
    // Both bounds are inclusive. The writer asks before it writes a member, the reader after it
    // has converted one.
    if (!m.Bounded)
        return {};
    const std::optional<std::int64_t> v = WholeValue(type, slot);
    if (!v || (*v >= m.Min && *v <= m.Max))
        return {};
    return c.ClassName() + "." + m.Name + ": " + std::to_string(*v) + " is out of range (" + std::to_string(m.Min) +
           " to " + std::to_string(m.Max) + ")";
}

// ---- Writing ---------------------------------------------------------------

struct TItems {
    // Null leaves the choice to the list type, whose own namespace then applies.
    const std::string* ns = nullptr; // the parameter's registered namespace
    std::string_view name;
};

// Writes values into one XML buffer. WriteRequest puts the envelope around them through Xml(), so
// the elements it opens and those opened here share one nesting and must be closed in step.
class TWriter {
public:
    // unqualified: the local elements in no namespace.
    TWriter(bool encoded, bool unqualified) : encoded_(encoded), bare_(encoded || unqualified) {}

    detail::TXmlWriter& Xml() { return xml_; }

    // Looks the namespace up by the address of its TUri, so Full() is worked out once per TUri
    // object in a message. The scan is linear.
    const std::string& NsOf(const TTypeInfo& type)
    {
        for (const auto& [uri, full] : namespaces_)
            if (uri == &type.Namespace())
                return full;
        namespaces_.emplace_back(&type.Namespace(), type.Namespace().Full());
        return namespaces_.back().second;
    }

    // Writes one value as an element, children included. A message passed by reference comes in
    // object with a null slot; otherwise slot holds the value and object is null.
    void Element(const std::string& ns, std::string_view name, const TTypeInfo& type, const void* slot,
                 const TRemotable* object, const TItems& items, const TPath& path)
    {
        // Level 100 still passes and level 101 throws. The envelope, Body and operation elements
        // are opened outside this method and do not count.
        if (++depth_ > kMaxNesting)
            throw ESOAPError("The message nests deeper than " + std::to_string(kMaxNesting) + " levels at " +
                             path.Text());
        // A fragment brings its own element, so no start tag is written and name goes unused. A
        // null fragment falls through to the switch and becomes a nil element under the given
        // name.
        if (type.Kind() == TTypeKind::Fragment && !type.IsNull(slot)) {
            xml_.Raw(static_cast<const TFragmentInfo&>(type).Get(slot)->Xml());
            --depth_;
            return;
        }
        xml_.Start(ns, name);
        switch (type.Kind()) {
        case TTypeKind::Class: {
            const auto& c = static_cast<const TClassInfo&>(type);
            // object must be tried first: for an argument passed by reference the slot is null and
            // must not be read.
            const TRemotable* o = object ? object : c.Get(slot);
            if (!o) {
                Nil();
                break;
            }
            if (encoded_)
                xml_.QNameAttribute(kXsi, "type", NsOf(c), c.XmlName());
            Members(c, *o, path);
            break;
        }
        case TTypeKind::List: {
            const auto& l = static_cast<const TListInfo&>(type);
            const TTypeInfo& item = l.ItemType();
            // Taken once, so the length announced in arrayType and the number of items written
            // agree. Three items of a type named string are announced as string[3], with that
            // type's prefix.
            const std::size_t size = l.Size(slot);
            if (encoded_) {
                xml_.QNameAttribute(kXsi, "type", kSoapEnc, "Array");
                xml_.QNameAttribute(kSoapEnc, "arrayType", NsOf(item), item.XmlName(),
                                    "[" + std::to_string(size) + "]");
            }
            // Without a namespace in the encoded and unqualified forms; otherwise the one
            // registered for the parameter, and failing that the list type's own.
            const std::string& itemNs = bare_ ? kNoNamespace : items.ns ? *items.ns : NsOf(l);
            // The name given by the parameter or member wins. Without one, the encoded form uses
            // "item", and the literal form uses the list's item name or, if that is empty too, the
            // item type's XML name.
            const std::string_view itemName = !items.name.empty()     ? items.name
                                              : encoded_              ? std::string_view("item")
                                              : !l.ItemName().empty() ? std::string_view(l.ItemName())
                                                                      : std::string_view(item.XmlName());
            // The empty TItems keeps the outer item name and namespace from leaking into a list
            // nested in this one, which settles its own.
            for (std::size_t i = 0; i < size; ++i)
                Element(itemNs, itemName, item, l.Item(slot, i), nullptr, {}, TPath{&path, {}, long(i)});
            break;
        }
        case TTypeKind::Variant: {
            TVariant scratch;
            VariantContent(static_cast<const TVariantInfo&>(type).Get(slot, scratch), path);
            break;
        }
        case TTypeKind::Fragment:
            Nil();
            break;
        case TTypeKind::Simple: {
            const auto& s = static_cast<const TSimpleInfo&>(type);
            if (s.IsNull(slot)) {
                Nil();
                break;
            }
            if (encoded_)
                xml_.QNameAttribute(kXsi, "type", NsOf(s), s.XmlName());
            std::string text;
            try {
                text = s.ToText(slot);
            } catch (const ESOAPDomConvertError& e) {
                // Which member of which class holds it, not only where.
                const std::string owner = owner_.c ? owner_.c->ClassName() + "." + owner_.m->Name + " (" : "";
                // For a member this reads like "Item.Sequencia (Pedido.Itens[2].Sequencia): ...".
                // A simple parameter has no owning class, so only its path is given.
                throw ESOAPDomConvertError(owner + path.Text() + (owner_.c ? ")" : "") + ": " + e.Message() +
                                           "; the request was not sent");
            }
            Text(text, path);
            break;
        }
        }
        xml_.End();
        --depth_;
    }

private:
    void Members(const TClassInfo& c, const TRemotable& o, const TPath& path)
    {
        const auto& members = c.Members();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const TMemberInfo& m = *members[i];
            // Only an optional member can be left out. Any other is written even when null, as a
            // nil element where its kind has one.
            if (m.Optional && !m.Access->Specified(o))
                continue;
            const std::string& ns = bare_ ? kNoNamespace : NsOf(c.DeclaredBy(i));
            const TTypeInfo& type = m.Type->Get();
            // Checked before the member's start tag is written. Optional members left out above
            // are not checked.
            if (const std::string range = OutOfRange(c, m, type, m.Access->Slot(o)); !range.empty())
                throw ESOAPDomConvertError(range + "; the request was not sent");
            // Nested classes set owner_ to their own members, so the outer value has to come back
            // on every way out of this iteration, the continue below included. Otherwise a failing
            // simple parameter would be blamed on the last member of the parameter before it.
            const TOwner outer = std::exchange(owner_, TOwner{&c, &m});
            struct TRestore {
                TOwner& owner;
                TOwner saved;
                ~TRestore() { owner = saved; }
            } restore{owner_, outer};
            // An inline list has no element around it: three items become three sibling elements
            // bearing the member's name, and an empty list writes nothing at all.
            if (m.Inline && type.Kind() == TTypeKind::List) {
                const auto& l = static_cast<const TListInfo&>(type);
                const void* slot = m.Access->Slot(o);
                for (std::size_t k = 0; k < l.Size(slot); ++k)
                    Element(ns, m.Name, l.ItemType(), l.Item(slot, k), nullptr, {}, TPath{&path, m.Name, long(k)});
                continue;
            }
            // The member supplies an item name but no namespace, so in the qualified form the
            // items take the list type's namespace, not that of the class.
            Element(ns, m.Name, type, m.Access->Slot(o), nullptr, {nullptr, m.ItemName}, TPath{&path, m.Name});
        }
    }

    // Sets an attribute on the element just opened, so it must come before any text or child.
    void Nil() { xml_.Attribute(kXsi, "nil", "true"); }

    // A byte array as base64Binary; an array as a SOAP-encoded array of
    // anyType whose items bear their own types.
    void VariantContent(const TVariant& v, const TPath& path)
    {
        // Fills the element the caller has opened and leaves closing it to the caller. The
        // xsi:type is written in the literal form too, because the declared type does not say what
        // a variant holds.
        if (v.IsNull())
            return Nil();
        if (v.IsBytes()) {
            xml_.QNameAttribute(kXsi, "type", kXsd, "base64Binary");
            return Text(Base64Text(v.AsBytes()), path);
        }
        if (v.IsArray()) {
            const auto& items = v.AsArray();
            xml_.QNameAttribute(kXsi, "type", kSoapEnc, "Array");
            xml_.QNameAttribute(kSoapEnc, "arrayType", kXsd, "anyType", "[" + std::to_string(items.size()) + "]");
            for (std::size_t i = 0; i < items.size(); ++i) {
                const TPath here{&path, {}, long(i)};
                // Array items recurse here without passing through Element, so the nesting has to
                // be counted again, against the same limit.
                if (++depth_ > kMaxNesting)
                    throw ESOAPError("The message nests deeper than " + std::to_string(kMaxNesting) + " levels at " +
                                     here.Text());
                xml_.Start(kNoNamespace, "item");
                VariantContent(items[i], here);
                xml_.End();
                --depth_;
            }
            return;
        }
        xml_.QNameAttribute(kXsi, "type", kXsd, TVariantInfo::XsdTypeOf(v.Value()));
        Text(TVariantInfo::ToText(v.Value()), path);
    }

    void Text(const std::string& text, const TPath& path)
    {
        // The writer refuses text it cannot carry and remembers the offending character.
        // 0xFFFFFFFF stands for bytes that are not UTF-8; a control character such as 1 is
        // reported as U+0001.
        if (xml_.Text(text))
            return;
        char code[16];
        if (xml_.BadCharacter() == 0xFFFFFFFF)
            std::snprintf(code, sizeof code, "broken UTF-8");
        else
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(xml_.BadCharacter()));
        throw ESOAPError(path.Text() + " holds a character that XML cannot carry (" + code +
                         "); the request was not sent");
    }

    // The member whose value is being written, for the messages of failures.
    struct TOwner {
        // Set and cleared together with m, so testing c alone is enough. Both are null while a
        // parameter itself is being written.
        const TClassInfo* c = nullptr;
        const TMemberInfo* m = nullptr;
    };
    TOwner owner_;
    detail::TXmlWriter xml_;
    bool encoded_;
    // True for the encoded form and also for a literal one with unqualified elements, so it cannot
    // stand in for encoded_, which alone decides on xsi:type and arrayType.
    bool bare_;
    int depth_ = 0;
    // A deque: NsOf hands out references that callers hold while the
    // children they write add namespaces of their own.
    std::deque<std::pair<const TUri*, std::string>> namespaces_;
};

// ---- Reading ---------------------------------------------------------------

class TReader {
public:
    // The budget is the number of Element calls allowed for the whole reply. A tree of 10 nodes
    // gets 2 * 10 + 16 = 36, and the 37th call is refused. Without references a node is read at
    // most once, so only values reached again and again through href can use it up.
    TReader(const TXmlTree& tree, bool encoded)
        : tree_(tree), encoded_(encoded), budget_(2 * tree.Size() + 16) {}

    void Element(const TXmlNode& given, const TTypeInfo& type, void* slot, const TPath& path)
    {
        if (budget_-- == 0)
            Refuse("its references expand past the size of the message", path);
        // Tested before the increment, so 100 levels pass and the next is refused, the same limit
        // the writer keeps.
        if (depth_ >= kMaxNesting)
            Refuse("it nests deeper than " + std::to_string(kMaxNesting) + " levels", path);
        // From here on only the referenced element counts: its nil mark, children and text are
        // used, not those of the element holding the href.
        const TXmlNode& node = Resolve(given, path);
        const int index = tree_.IndexOf(node);
        // active_ lists the nodes being read from the outermost value down to here. Meeting one
        // again means it contains itself; the same node referenced by two siblings is fine, as it
        // has been popped by then. Only references can cause this, so the literal form skips the
        // search.
        if (encoded_ && std::find(active_.begin(), active_.end(), index) != active_.end())
            Refuse("its references run in a circle", path);
        // Returns before depth_ and active_ change, so there is nothing to undo.
        if (node.nil) {
            type.SetNull(slot);
            return;
        }
        ++depth_;
        active_.push_back(index);
        switch (type.Kind()) {
        case TTypeKind::Class: {
            const auto& c = static_cast<const TClassInfo&>(type);
            Members(node, c, c.Emplace(slot), path);
            break;
        }
        case TTypeKind::List: {
            const auto& l = static_cast<const TListInfo&>(type);
            const TTypeInfo& item = l.ItemType();
            // Empties the list first, so the items of the reply replace what the slot held instead
            // of joining it.
            l.SetNull(slot);
            long i = 0;
            // Child names are not compared: whatever elements the list holds are read as its
            // items, in document order. Each slot from Append is filled before the next one is
            // asked for.
            for (const TXmlNode* child = tree_.FirstChild(node); child; child = tree_.Next(*child))
                Element(*child, item, l.Append(slot), TPath{&path, {}, i++});
            break;
        }
        case TTypeKind::Variant:
            Variant(node, static_cast<const TVariantInfo&>(type), slot, path);
            break;
        case TTypeKind::Fragment:
            // Keeps the element whole, its own tags included, which is the form the writer puts
            // out unchanged.
            static_cast<const TFragmentInfo&>(type).Set(slot, tree_.Outer(node));
            break;
        case TTypeKind::Simple:
            Leaf(node, path);
            Convert(path, [&] { static_cast<const TSimpleInfo&>(type).FromText(Utf8(node.text), slot); });
            break;
        }
        active_.pop_back();
        --depth_;
    }

    // Static and public because ReadResponse refuses repeated parameters in the same words.
    [[noreturn]] static void Refuse(const std::string& why, const TPath& path)
    {
        throw ESOAPError("Invalid SOAP response: " + path.Text() + ": " + why);
    }

private:
    void Members(const TXmlNode& node, const TClassInfo& c, TRemotable& object, const TPath& path)
    {
        const auto& members = c.Members();
        std::vector<bool> seen(members.size());
        // A guess that saves the lookup by name. With members A, B, C and a reply of A, C: A
        // matches at 0, C is not B and is looked up as 2, and expected becomes 3, past the end, so
        // later children are looked up. A member missing from the reply raises nothing.
        int expected = 0; // replies mostly come in declaration order
        for (const TXmlNode* child = tree_.FirstChild(node); child; child = tree_.Next(*child)) {
            int i = expected < int(members.size()) && members[expected]->WireName == child->name ? expected
                                                                                                 : c.IndexOf(child->name);
            if (i < 0)
                continue; // a member this client does not know
            const TMemberInfo& m = *members[i];
            const TPath here{&path, m.Name};
            const TTypeInfo& type = m.Type->Get();
            if (m.Inline && type.Kind() == TTypeKind::List) {
                const auto& l = static_cast<const TListInfo&>(type);
                void* slot = m.Access->Slot(object);
                // Only the first occurrence clears the list; later ones append, even when other
                // members stand between them.
                if (!seen[i])
                    l.SetNull(slot);
                seen[i] = true;
                Element(*child, l.ItemType(), l.Append(slot), here);
                m.Access->MarkSpecified(object);
                // Stays on the same member, since the next element is likely another item of this
                // list.
                expected = i;
                continue;
            }
            if (seen[i])
                Refuse("the element occurs twice", here);
            seen[i] = true;
            Element(*child, type, m.Access->Slot(object), here);
            // The value is already in the object when it is checked, but a failure ends the whole
            // read, and the member is marked specified only after passing.
            if (const std::string range = OutOfRange(c, m, type, m.Access->Slot(object)); !range.empty())
                Refuse(range, here);
            m.Access->MarkSpecified(object);
            expected = i + 1;
        }
    }

    // Follows href from element to element until one carries none. The literal form has no such
    // references and returns the node as it is.
    const TXmlNode& Resolve(const TXmlNode& node, const TPath& path)
    {
        if (!encoded_ || node.refs < 0 || tree_.Refs(node).href.isEmpty())
            return node;
        const TXmlNode* n = &node;
        for (std::size_t hops = 0; !tree_.Refs(*n).href.isEmpty(); ++hops) {
            const QString& href = tree_.Refs(*n).href;
            if (!href.startsWith('#'))
                Refuse("a reference to outside the message", path);
            // A chain without repeats cannot be longer than the tree has nodes, so more hops mean
            // a loop. This catches references that lead only to each other, which never reach the
            // active_ check in Element.
            if (hops > tree_.Size())
                Refuse("its references run in a circle", path);
            // The index of ids is built at the first reference and kept for the rest of the reply,
            // so messages without references do not pay for it. If an id occurs twice, the one
            // inserted last counts.
            if (!ids_) {
                ids_.emplace();
                tree_.ForEachId([&](const QString& id, int index) { ids_->insert(id, index); });
            }
            // Drops the leading #, so "#id7" looks up "id7".
            const auto it = ids_->constFind(href.mid(1));
            if (it == ids_->constEnd())
                Refuse("a reference to an element that is not there", path);
            n = &tree_.Node(it.value());
        }
        return *n;
    }

    void Variant(const TXmlNode& node, const TVariantInfo& type, void* slot, const TPath& path)
    {
        const detail::TXmlRefs& refs = tree_.Refs(node);
        // Only a variant type that may hold structures takes a SOAP-ENC Array as an array. For any
        // other the element must be a leaf, and child elements are refused below.
        const bool array = type.Structured() && node.hasType && refs.typeNs == kSoapEncQ && refs.typeName == "Array";
        if (!array)
            Leaf(node, path);
        // Stays empty when the element names no type; FromText is then given the text without one.
        std::string xsdType;
        if (node.hasType) {
            if (refs.typeNs != kXsdQ && refs.typeNs != kSoapEncQ)
                throw ESOAPDomConvertError("A Variant cannot hold a value of type " + refs.typeName.toStdString() +
                                           " (" + path.Text() + ")");
            xsdType = refs.typeName.toStdString();
        }
        if (array) {
            TVariant::TArray items;
            long i = 0;
            // Items go through Element with the same variant type, so references, nil, nesting and
            // the budget are handled as for any other value, and arrays may hold arrays.
            for (const TXmlNode* child = tree_.FirstChild(node); child; child = tree_.Next(*child))
                Element(*child, type, &items.emplace_back(), TPath{&path, {}, i++});
            return type.Set(slot, TVariant::Array(std::move(items)));
        }
        // base64Binary is accepted from either namespace, the older name base64 only from the SOAP
        // encoding one.
        if (type.Structured() && (xsdType == "base64Binary" || (xsdType == "base64" && refs.typeNs == kSoapEncQ))) {
            // The lexical form may be broken into lines.
            auto bytes = Base64Bytes(node.text.toLatin1().toStdString());
            if (!bytes)
                throw ESOAPDomConvertError("The text of " + path.Text() + " is no base64Binary");
            return type.Set(slot, TVariant::Bytes(std::move(*bytes)));
        }
        Convert(path, [&] { type.Set(slot, TVariantInfo::FromText(xsdType, Utf8(node.text))); });
    }

    static void Leaf(const TXmlNode& node, const TPath& path)
    {
        if (node.hasChildren)
            Refuse("elements where a value is expected", path);
    }

    template <class F>
    static void Convert(const TPath& path, F&& convert)
    {
        // Conversions know the text but not the place, so the path is added to their message here
        // and the exception type is kept.
        try {
            convert();
        } catch (const ESOAPDomConvertError& e) {
            throw ESOAPDomConvertError(std::string(e.what()) + " (" + path.Text() + ")");
        }
    }

    // A leaf's text in UTF-8, in a buffer kept for the next one: most values
    // are plain ASCII, copied over without a conversion of their own.
    std::string_view Utf8(const QString& text)
    {
        // The returned view points into buffer_ and holds only until the next call. The buffer
        // starts with one byte per UTF-16 unit, which is exact for ASCII. "São" has 3 units: S is
        // copied, then ã is not below 0x80, so the whole text is converted and replaces the buffer
        // with 4 bytes.
        const qsizetype n = text.size();
        buffer_.resize(std::size_t(n));
        const QChar* s = text.constData();
        for (qsizetype i = 0; i < n; ++i) {
            if (s[i].unicode() >= 0x80) {
                const QByteArray utf8 = text.toUtf8();
                buffer_.assign(utf8.constData(), std::size_t(utf8.size()));
                break;
            }
            buffer_[std::size_t(i)] = static_cast<char>(s[i].unicode());
        }
        return buffer_;
    }

    // Held by reference, so the tree must outlive the reader.
    const TXmlTree& tree_;
    bool encoded_;
    std::size_t budget_;
    std::string buffer_;
    int depth_ = 0;
    std::vector<int> active_;
    std::optional<QHash<QString, int>> ids_;
};

[[noreturn]] void Invalid(const std::string& why) { throw ESOAPError("Invalid SOAP response: " + why); }

// The Body of a SOAP 1.1 envelope.
const TXmlNode& BodyOf(const TXmlTree& tree)
{
    // The returned node belongs to the tree, which the caller must keep. The first Body in the
    // envelope's namespace is taken, and other children such as a Header are passed over.
    const TXmlNode& envelope = tree.Root();
    if (envelope.name != QLatin1String("Envelope"))
        Invalid("no SOAP envelope");
    // Told apart from other foreign roots only to give a more useful message; either way the reply
    // is refused.
    if (envelope.ns == kSoap12Q)
        Invalid("a SOAP 1.2 envelope; the service must answer in SOAP 1.1");
    if (envelope.ns != kSoapEnvQ)
        Invalid("no SOAP envelope");
    for (const TXmlNode* child = tree.FirstChild(envelope); child; child = tree.Next(*child))
        if (child->name == QLatin1String("Body") && child->ns == kSoapEnvQ)
            return *child;
    Invalid("no SOAP body");
}

bool IsFault(const TXmlNode& node) { return node.name == QLatin1String("Fault") && node.ns == kSoapEnvQ; }

[[noreturn]] void RaiseFault(const TXmlTree& tree, const TXmlNode& fault)
{
    std::string code, text, actor, detail;
    for (const TXmlNode* child = tree.FirstChild(fault); child; child = tree.Next(*child)) {
        // Matched by local name alone, whatever the namespace. Unknown children are ignored, and
        // of a repeated field the last one counts.
        std::string* field = child->name == QLatin1String("faultcode")     ? &code
                             : child->name == QLatin1String("faultstring") ? &text
                             : child->name == QLatin1String("faultactor")  ? &actor
                             : child->name == QLatin1String("detail")      ? &detail
                                                                           : nullptr;
        // Markup inside detail is dropped: only the text of the elements below it reaches the
        // exception.
        if (field)
            *field = tree.AllText(*child).trimmed().toStdString();
    }
    throw ERemotableException(code, text, actor, detail);
}

} // namespace

std::string WriteRequest(const TInterfaceInfo& interface, const std::string& operation, std::span<const TArg> args)
{
    const bool encoded = !interface.Document();
    const bool unqualified = interface.Unqualified(operation);
    TWriter writer(encoded, unqualified);
    detail::TXmlWriter& xml = writer.Xml();
    xml.Start(kSoapEnv, "Envelope", "SOAP-ENV");
    xml.Declare(kXsd, "xsd");
    xml.Declare(kXsi, "xsi");
    if (encoded)
        xml.Declare(kSoapEnc, "SOAP-ENC");
    xml.Start(kSoapEnv, "Body");
    if (encoded)
        xml.Attribute(kSoapEnv, "encodingStyle", kSoapEnc);
    const std::string ns = interface.Namespace.Full();
    xml.Start(ns, operation);
    // Sized before the loop so that the strings stay put while items.ns points at one of them.
    std::vector<std::string> itemNamespaces(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const TArg& arg = args[i];
        if (arg.Direction == TArgDirection::Out)
            continue;
        TItems items;
        const TParamInfo* param = interface.Param(operation, arg.Name);
        // A literal parameter without nil form has no way to say "no value";
        // writing some value instead would send what nobody gave.
        const TTypeInfo& type = arg.Type.Get();
        // A message passed by reference is exempt because its In is null. The encoded form can
        // always write nil, and a parameter that is not registered counts as not nillable.
        if (!encoded && !arg.Object && type.Kind() == TTypeKind::Simple && type.IsNull(arg.In) &&
            !(param && (param->Flags & pfNillable)))
            throw ESOAPError("The parameter " + arg.Name + " of " + operation +
                             " has no value and cannot travel nil; the request was not sent");
        if (param) {
            // A registered namespace applies to the items of a list parameter, not to the
            // parameter's own element, which stays in the interface's namespace.
            if (!param->Namespace.Empty() && !encoded && !unqualified) {
                itemNamespaces[i] = param->Namespace.Full();
                items.ns = &itemNamespaces[i];
            }
            items.name = param->ArrayItemName;
        }
        writer.Element(encoded || unqualified ? kNoNamespace : ns, arg.Name, arg.Type.Get(), arg.In, arg.Object, items,
                       TPath{nullptr, arg.Name});
    }
    // Closes the operation, the Body and the Envelope, in that order.
    xml.End();
    xml.End();
    xml.End();
    return xml.Take();
}

void ReadResponse(const TInterfaceInfo& interface, const std::string& operation, const QByteArray& reply,
                  std::span<const TArg> args, const detail::TTypeRef* resultType, void* result)
{
    const TXmlTree tree = TXmlTree::Parse(reply);
    const TXmlNode& body = BodyOf(tree);
    const TXmlNode* response = tree.FirstChild(body);
    // An empty Body is a valid answer to a call without a result; any out arguments then keep
    // their values.
    if (!response) {
        if (resultType)
            Invalid("empty SOAP body");
        return;
    }
    // Must come before the parameters are matched, or a Fault would be read as a response with no
    // known elements.
    if (IsFault(*response))
        RaiseFault(tree, *response);

    const TTypeInfo* resultInfo = resultType ? &resultType->Get() : nullptr;
    struct TOutValue {
        const TArg* arg;
        const TTypeInfo* type;
        std::shared_ptr<void> slot;
        bool read = false;
    };
    std::vector<TOutValue> outs;
    for (const TArg& arg : args)
        if (arg.Direction != TArgDirection::In) {
            const TTypeInfo& type = arg.Type.Get();
            // Each out value is read into a slot of its own, so a failure further on leaves the
            // caller's variables as they were. The result has no such slot and is filled in place.
            outs.push_back({&arg, &type, type.NewSlot()});
        }
    const TMethodInfo* method = interface.Method(operation);
    const QString returnName = method ? QString::fromStdString(method->ReturnName) : QString();

    TReader reader(tree, !interface.Document());
    bool resultRead = false;
    for (const TXmlNode* child = tree.FirstChild(*response); child; child = tree.Next(*child)) {
        // Out parameters are matched first, so an element bearing the name of one is never taken
        // for the result.
        const auto out = std::find_if(outs.begin(), outs.end(), [&](const TOutValue& o) {
            return child->name == QLatin1String(o.arg->Name.data(), qsizetype(o.arg->Name.size()));
        });
        if (out != outs.end()) {
            const TPath path{nullptr, out->arg->Name};
            if (out->read)
                TReader::Refuse("the element occurs twice", path);
            reader.Element(*child, *out->type, out->slot.get(), path);
            // With no return name known, the first element that matches no out parameter is the
            // result and later ones are ignored. With a name, only that element counts, and its
            // second occurrence is refused.
            out->read = true;
        } else if (resultInfo && (returnName.isEmpty() ? !resultRead : child->name == returnName)) {
            // A local string, because the path below only views it and may be read while Element
            // runs.
            const std::string name = child->name.toStdString();
            const TPath path{nullptr, name};
            if (resultRead)
                TReader::Refuse("the element occurs twice", path);
            reader.Element(*child, *resultInfo, result, path);
            resultRead = true;
        }
    }
    // Reached only when the whole reply has been read. Parameters missing from it are skipped and
    // keep what the caller had.
    for (TOutValue& o : outs)
        if (o.read)
            o.type->MoveSlot(o.arg->Out, o.slot.get());
}

void RaiseFaultIn(const QByteArray& reply)
{
    // Declared outside the try because first points into the tree and is used after it.
    std::optional<TXmlTree> tree;
    const TXmlNode* first = nullptr;
    try {
        tree.emplace(TXmlTree::Parse(reply));
        first = tree->FirstChild(BodyOf(*tree));
    } catch (const ESOAPError&) {
        // An error status often comes with a body that is no SOAP at all, such as an HTML page.
        // That is not a failure here, so the caller can report the status itself.
        return;
    }
    // Raised outside the try, so the catch above cannot swallow the fault.
    if (first && IsFault(*first))
        RaiseFault(*tree, *first);
}

} // namespace soap
