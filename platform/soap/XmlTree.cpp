/*
 * Reads a reply into a tree of elements in one pass and can copy one element back out as XML.
 * Parse keeps stacks of the open elements, their last children and the namespace bindings in
 * scope, and links each new node to its parent or previous sibling by index. Limits are tested
 * before a node is added, and a refusal throws, so the caller gets a whole tree or none. The tree
 * also keeps the source bytes, because Outer reads them again and finds its element by counting
 * start tags up to the node's index.
 */
#include "platform/soap/XmlTree.h"

#include "platform/soap/SoapError.h"

#include <QHashFunctions>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <string_view>

namespace soap::detail {

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

[[noreturn]] void Refuse(const std::string& why) { throw ESOAPError("Invalid SOAP response: " + why); }

struct TBinding {
    QString prefix, uri;
};

// The namespace of a prefix in scope ("" is the default namespace).
QString UriOf(const std::vector<TBinding>& bindings, QStringView prefix)
{
    // Searched from the innermost declaration outwards, so a prefix declared again on an inner
    // element hides the outer one.
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it)
        if (it->prefix == prefix)
            return it->uri;
    // Without a prefix and without a default namespace in scope, the name is in no namespace; that
    // is no error.
    if (prefix.isEmpty())
        return QString();
    Refuse("undeclared prefix \"" + prefix.toString().toStdString() + "\" in an attribute value");
}

// Names and namespaces repeat all through a message: each distinct one is
// kept once and shared by every node that has it, in an open table: a
// QHash of them cost more than the rest of reading an element.
class TNames {
public:
    // The number of slots must stay a power of two, as the mask in Of and Grow stands in for a
    // modulo; Grow keeps this by doubling.
    TNames() : slots_(64) {}

    // Probes from the hash's slot until it meets the text or an unused slot. The reference
    // returned points into the table and holds only until the next growth, so callers copy the
    // QString, which shares its characters.
    const QString& Of(QStringView text)
    {
        const std::size_t hash = Hash(text);
        std::size_t i = hash & (slots_.size() - 1);
        for (; slots_[i].used; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i].hash == hash && QStringView(slots_[i].name) == text)
                return slots_[i].name;
        // At most half the slots are used, so a probe always ends at a free one. With 64 slots the
        // 33rd distinct name makes it grow to 128, and the search starts again because the slot
        // found before no longer applies.
        if (2 * (count_ + 1) > slots_.size()) {
            Grow();
            return Of(text);
        }
        ++count_;
        slots_[i] = {true, hash, text.toString()};
        return slots_[i].name;
    }

private:
    struct TSlot {
        bool used = false;
        // Kept so that Grow can place a name without hashing it again, and so that most unequal
        // names are told apart without comparing text.
        std::size_t hash = 0;
        QString name;
    };

    // Qt's seeded hash: fast over long namespace URIs, and no peer can
    // choose names that all fall on one slot.
    static std::size_t Hash(QStringView text) { return qHash(text, QHashSeed::globalSeed()); }

    void Grow()
    {
        std::vector<TSlot> old(slots_.size() * 2);
        // After the swap slots_ is the larger, empty table and old holds the entries. They are
        // distinct already, so each just takes the first free slot.
        old.swap(slots_);
        for (TSlot& s : old) {
            if (!s.used)
                continue;
            std::size_t i = s.hash & (slots_.size() - 1);
            while (slots_[i].used)
                i = (i + 1) & (slots_.size() - 1);
            slots_[i] = std::move(s);
        }
    }

    std::vector<TSlot> slots_;
    std::size_t count_ = 0;
};

} // namespace

TXmlNode& TXmlTree::Add()
{
    // A chunk reserves its 512 nodes at once, so adding to it never moves them, and references to
    // nodes stay valid while the tree grows. Node 512 opens the second chunk.
    if ((size_ & kChunkMask) == 0)
        chunks_.emplace_back().reserve(kChunkMask + 1);
    TXmlNode& node = chunks_.back().emplace_back();
    node.index = static_cast<int>(size_++);
    return node;
}

// Makes the entry on first use, so href, id and type of one element share it. The reference holds
// only until another element gets an entry, since refs_ may then move.
TXmlRefs& TXmlTree::RefsOf(TXmlNode& node)
{
    if (node.refs < 0) {
        node.refs = static_cast<int>(refs_.size());
        refs_.emplace_back(node.index, TXmlRefs());
    }
    return refs_[std::size_t(node.refs)].second;
}

TXmlTree TXmlTree::Parse(const QByteArray& xml, const TXmlLimits& limits)
{
    if (xml.size() > limits.maxBytes)
        Refuse("more than " + std::to_string(limits.maxBytes) + " bytes");
    TXmlTree tree;
    TNames names;
    QString lastNs; // a copy: the table's own move when it grows
    std::vector<int> open;      // the open elements, innermost last
    std::vector<int> lastChild; // of each open element
    std::vector<TBinding> bindings;
    // The size of bindings before each open element's own declarations; its end tag cuts the list
    // back to that.
    std::vector<std::size_t> bindingMarks;
    QXmlStreamReader r(xml);
    r.setNamespaceProcessing(true);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            Refuse("a document type declaration is not allowed");
        case QXmlStreamReader::EntityReference:
            Refuse("entity references are not allowed");
        case QXmlStreamReader::StartElement: {
            // The new element is not yet in open, so with a limit of 100 the 101st level is
            // refused.
            if (static_cast<int>(open.size()) >= limits.maxDepth)
                Refuse("elements nested deeper than " + std::to_string(limits.maxDepth));
            if (tree.size_ >= limits.maxElements)
                Refuse("more than " + std::to_string(limits.maxElements) + " elements");
            // The mark comes before this element's declarations, and those before its attributes,
            // since an xsi:type may use a prefix declared on the same element.
            bindingMarks.push_back(bindings.size());
            // Held const: iterating the reader's own lists through a copy
            // that is not would copy them for every element.
            const QXmlStreamNamespaceDeclarations declarations = r.namespaceDeclarations();
            for (const auto& d : declarations)
                bindings.push_back({d.prefix().toString(), d.namespaceUri().toString()});
            TXmlNode& node = tree.Add();
            const int index = node.index;
            // Elements mostly share their parent's or sibling's namespace.
            const QStringView ns = r.namespaceUri();
            if (lastNs.isNull() || QStringView(lastNs) != ns)
                lastNs = names.Of(ns);
            node.ns = lastNs;
            node.name = names.Of(r.name());
            const QXmlStreamAttributes attributes = r.attributes();
            for (const QXmlStreamAttribute& a : attributes) {
                // Compared by namespace, so the prefix the server chose for it does not matter.
                if (a.namespaceUri() == kXsi) {
                    if (a.name() == QLatin1String("nil")) {
                        node.nil = a.value() == QLatin1String("true") || a.value() == QLatin1String("1");
                    } else if (a.name() == QLatin1String("type")) {
                        const QStringView value = a.value().trimmed();
                        const qsizetype colon = value.indexOf(':');
                        node.hasType = true;
                        TXmlRefs& refs = tree.RefsOf(node);
                        // Resolved now, while the bindings are in scope. "xsd:string" splits into
                        // the namespace bound to "xsd" and "string"; a plain "string" takes the
                        // default namespace.
                        refs.typeNs = UriOf(bindings, colon < 0 ? QStringView() : value.left(colon));
                        refs.typeName = (colon < 0 ? value : value.mid(colon + 1)).toString();
                    }
                } else if (a.namespaceUri().isEmpty()) {
                    if (a.name() == QLatin1String("href"))
                        tree.RefsOf(node).href = a.value().toString();
                    else if (a.name() == QLatin1String("id"))
                        tree.RefsOf(node).id = a.value().toString();
                }
            }
            if (!open.empty()) {
                TXmlNode& parent = tree.At(open.back());
                parent.hasChildren = true;
                // Text read before the first child, often just indentation, is dropped here; text
                // after it is skipped under Characters.
                parent.text.clear();
                // For a root holding a and b, with c inside a, the indices are 0, a 1, c 2, b 3:
                // the root's firstChild is 1, a's firstChild is 2 and a's nextSibling is 3.
                if (lastChild.back() < 0)
                    parent.firstChild = index;
                else
                    tree.At(lastChild.back()).nextSibling = index;
                lastChild.back() = index;
            } else if (index != 0) {
                Refuse("more than one root element");
            }
            open.push_back(index);
            lastChild.push_back(-1);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            lastChild.pop_back();
            bindings.resize(bindingMarks.back());
            bindingMarks.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                TXmlNode& node = tree.At(open.back());
                if (node.hasChildren)
                    break;
                // Text may come in several pieces, for instance around a comment, and they are
                // joined.
                if (node.text.isNull())
                    node.text = r.text().toString();
                else
                    node.text += r.text();
            }
            break;
        default: // the declaration, comments, processing instructions
            break;
        }
    }
    // An error also ends the loop, so a reply that breaks off is noticed only here, and the nodes
    // read so far go with the throw.
    if (r.hasError())
        Refuse(r.errorString().toStdString());
    // Root relies on this: a tree that is returned has at least node 0.
    if (tree.size_ == 0)
        Refuse("no XML document");
    tree.source_ = xml;
    return tree;
}

// Joins the text of the leaves depth first, since Parse keeps none on an element with children.
// The recursion goes no deeper than the maxDepth the tree was read with.
QString TXmlTree::AllText(const TXmlNode& node) const
{
    if (!node.hasChildren)
        return node.text;
    QString text;
    for (const TXmlNode* c = FirstChild(node); c; c = Next(*c))
        text += AllText(*c);
    return text;
}

// Rare (a data set's schema): the message is read again up to the element,
// which is then copied token by token under its own prefixes.
std::string TXmlTree::Outer(const TXmlNode& node) const
{
    const int target = IndexOf(node);
    QXmlStreamReader r(source_);
    r.setNamespaceProcessing(true);
    std::vector<TBinding> bindings;
    std::vector<std::size_t> marks;
    int seen = -1;
    // Counting from -1, the root makes seen 0, the same numbering Add gives. The loop stops with
    // the reader on the wanted start tag, whose own declarations are already in bindings. The node
    // must come from this tree.
    while (!r.atEnd() && seen < target) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            marks.push_back(bindings.size());
            for (const auto& d : r.namespaceDeclarations())
                bindings.push_back({d.prefix().toString(), d.namespaceUri().toString()});
            ++seen;
        } else if (token == QXmlStreamReader::EndElement) {
            bindings.resize(marks.back());
            marks.pop_back();
        }
    }
    QString out;
    QXmlStreamWriter w(&out);
    // Names are written with their original prefixes and declarations as plain attributes, so
    // prefixes used inside values, such as a type="xs:string", keep their meaning.
    const auto start = [&](bool root) {
        w.writeStartElement(r.qualifiedName().toString());
        if (root) {
            std::vector<TBinding> scope;
            // Bindings run from outer to inner, so the last one for a prefix wins, and each prefix
            // is declared once; a repeated attribute would not be well formed.
            for (const TBinding& b : bindings) {
                const auto same = std::find_if(scope.begin(), scope.end(), [&](const TBinding& s) { return s.prefix == b.prefix; });
                if (same != scope.end())
                    same->uri = b.uri;
                else
                    scope.push_back(b);
            }
            // An explicit empty default keeps unprefixed names out of whatever default namespace
            // surrounds the copy later.
            if (std::none_of(scope.begin(), scope.end(), [](const TBinding& s) { return s.prefix.isEmpty(); }))
                scope.insert(scope.begin(), TBinding{QString(), QString()});
            for (const TBinding& b : scope)
                w.writeAttribute(b.prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + b.prefix, b.uri);
        } else {
            for (const auto& d : r.namespaceDeclarations())
                w.writeAttribute(d.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + d.prefix().toString(),
                                 d.namespaceUri().toString());
        }
        for (const QXmlStreamAttribute& a : r.attributes())
            w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    };
    start(true);
    // Depth starts at 1 for the element just opened, so its own end tag is written and ends the
    // loop, leaving its siblings unread.
    for (int depth = 1; depth > 0 && !r.atEnd();) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            start(false);
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            w.writeEndElement();
            --depth;
            break;
        // The reader hands over text with its escapes resolved and the writer escapes it again; a
        // CDATA section therefore comes out as ordinary escaped text.
        case QXmlStreamReader::Characters: w.writeCharacters(r.text().toString()); break;
        case QXmlStreamReader::Comment: w.writeComment(r.text().toString()); break;
        case QXmlStreamReader::ProcessingInstruction:
            w.writeProcessingInstruction(r.processingInstructionTarget().toString(), r.processingInstructionData().toString());
            break;
        default: break;
        }
    }
    return out.toStdString();
}

} // namespace soap::detail
