#include "tests/platform/http/NormalisedXml.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QXmlStreamReader>

namespace testpeer {

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kSoapEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");

using TBindings = QList<QPair<QString, QString>>; // prefix, namespace

// "p:local[3]" as "{namespace of p}local[3]".
QString ResolvedQName(const TBindings& bindings, const QString& value)
{
    const qsizetype colon = value.indexOf(':');
    const QString prefix = colon < 0 ? QString() : value.left(colon);
    QString uri = "?";
    for (qsizetype i = bindings.size() - 1; i >= 0; --i)
        if (bindings[i].first == prefix) {
            uri = bindings[i].second;
            break;
        }
    if (prefix.isEmpty() && uri == "?")
        uri.clear();
    return "{" + uri + "}" + value.mid(colon + 1);
}

} // namespace

QString NormalisedXml(const QByteArray& xml)
{
    QXmlStreamReader r(xml);
    QStringList lines;
    QList<qsizetype> open;  // line of each open element
    QList<QString> texts;   // its text so far
    QList<bool> parents;    // whether it has child elements
    QList<qsizetype> marks; // bindings before it
    TBindings bindings;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (!parents.isEmpty())
                parents.last() = true;
            marks.append(bindings.size());
            for (const auto& d : r.namespaceDeclarations())
                bindings.append({d.prefix().toString(), d.namespaceUri().toString()});
            QString line = QString(open.size() * 2, ' ') + "{" + r.namespaceUri().toString() + "}" + r.name().toString();
            QStringList attributes;
            for (const auto& a : r.attributes()) {
                QString value = a.value().toString();
                if ((a.namespaceUri() == kXsi && a.name() == QLatin1String("type")) ||
                    (a.namespaceUri() == kSoapEnc && a.name() == QLatin1String("arrayType")))
                    value = ResolvedQName(bindings, value);
                attributes << "{" + a.namespaceUri().toString() + "}" + a.name().toString() + "=\"" + value + "\"";
            }
            attributes.sort();
            if (!attributes.isEmpty())
                line += " " + attributes.join(' ');
            open.append(lines.size());
            texts.append(QString());
            parents.append(false);
            lines << line;
        } else if (r.isCharacters()) {
            if (!texts.isEmpty())
                texts.last() += r.text();
        } else if (r.isEndElement()) {
            const QString text = texts.takeLast();
            const qsizetype line = open.takeLast();
            if (!parents.takeLast() && !text.isEmpty())
                lines[line] += " \"" + text + "\"";
            bindings.resize(marks.takeLast());
        }
    }
    if (r.hasError())
        return "not well-formed XML: " + r.errorString();
    return lines.join('\n');
}

std::string ContentOf(const std::string& normalised, const std::string& elementLine)
{
    std::size_t at = 0;
    while (at < normalised.size() && normalised.compare(at, elementLine.size() + 1, elementLine + "\n") != 0) {
        at = normalised.find('\n', at);
        at = at == std::string::npos ? normalised.size() : at + 1;
    }
    if (at >= normalised.size())
        return {};
    const std::size_t depth = elementLine.find_first_not_of(' ') + 2;
    std::string content;
    for (at += elementLine.size() + 1; at < normalised.size();) {
        std::size_t end = normalised.find('\n', at);
        if (end == std::string::npos)
            end = normalised.size();
        const std::string line = normalised.substr(at, end - at);
        if (line.size() <= depth || line.find_first_not_of(' ') < depth)
            break;
        content += line.substr(depth) + "\n";
        at = end + 1;
    }
    return content;
}

} // namespace testpeer
