#pragma once
// Incoming XML, read once into a tree of elements before any value is taken
// from it, so a reply that breaks off or misbehaves anywhere gives nothing.
// Reading is bounded and refuses what a SOAP 1.1 message never holds: a
// document type declaration (and with it every entity it could expand), too
// deep a nesting, too many bytes, too many elements. Memory follows the
// elements actually read, never a count of characters, so what a reply can
// take is bounded by maxElements whatever its bytes hold.
#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace soap::detail {

struct TXmlLimits {
    qsizetype maxBytes = 64 * 1024 * 1024;
    int maxDepth = 100;
    // Each element read costs a node of about 100 bytes: a million of them
    // (far more than any reply of the services holds) stay near 100 MB,
    // beside their text, which is never more than the bytes read.
    std::size_t maxElements = 1000000;
};

// What few elements carry: xsi:type resolved to its namespace and local
// name, and SOAP encoding's references, href="#id" and the id it points to.
struct TXmlRefs {
    QString typeNs, typeName;
    QString href, id;
};

struct TXmlNode {
    QString ns, name;
    // The character data of an element without child elements, as sent.
    QString text;
    bool hasChildren = false;
    // xsi:nil="true"; whether an xsi:type came (TXmlTree::Refs holds it).
    bool nil = false;
    bool hasType = false;
    int firstChild = -1;
    int nextSibling = -1;
    // Its place in the tree, in document order.
    int index = 0;
    // Its entry among the tree's refs; -1 for none.
    int refs = -1;
};

class TXmlTree {
public:
    // ESOAPError with the reason for anything unsafe or not well formed.
    static TXmlTree Parse(const QByteArray& xml, const TXmlLimits& limits = {});

    const TXmlNode& Root() const { return Node(0); }
    const TXmlNode& Node(int index) const { return chunks_[std::size_t(index) >> kChunkBits][std::size_t(index) & kChunkMask]; }
    std::size_t Size() const { return size_; }
    int IndexOf(const TXmlNode& node) const { return node.index; }

    // The first child element, the one after a child; null at the end.
    const TXmlNode* FirstChild(const TXmlNode& node) const
    {
        return node.firstChild < 0 ? nullptr : &Node(node.firstChild);
    }
    const TXmlNode* Next(const TXmlNode& node) const
    {
        return node.nextSibling < 0 ? nullptr : &Node(node.nextSibling);
    }
    // The element's xsi:type and references; all empty where none came.
    const TXmlRefs& Refs(const TXmlNode& node) const
    {
        static const TXmlRefs none;
        return node.refs < 0 ? none : refs_[std::size_t(node.refs)].second;
    }
    // Each element that has an id, with it.
    template <class F>
    void ForEachId(F&& f) const
    {
        for (const auto& [index, refs] : refs_)
            if (!refs.id.isEmpty())
                f(refs.id, index);
    }
    // Every piece of text inside, in document order.
    QString AllText(const TXmlNode& node) const;
    // The element and all inside it as it came, with the namespaces in scope
    // declared on it (the default one too, empty where none).
    std::string Outer(const TXmlNode& node) const;

private:
    TXmlNode& Add();
    TXmlRefs& RefsOf(TXmlNode& node);
    TXmlNode& At(int index) { return chunks_[std::size_t(index) >> kChunkBits][std::size_t(index) & kChunkMask]; }

    // Nodes in chunks that never move: a growing array would copy every
    // node read so far each time it grew, a large reply's most of the cost.
    static constexpr std::size_t kChunkBits = 9;
    static constexpr std::size_t kChunkMask = (std::size_t(1) << kChunkBits) - 1;
    std::vector<std::vector<TXmlNode>> chunks_;
    std::size_t size_ = 0;
    // Kept aside: a node holding them would be twice as large.
    std::vector<std::pair<int, TXmlRefs>> refs_;
    QByteArray source_;
};

} // namespace soap::detail
