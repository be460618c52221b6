#include "tests/platform/http/NormalisedXml.h"

#include <QList>
#include <QStringList>
#include <QXmlStreamReader>

namespace testpeer {

QString NormalisedXml(const QByteArray& xml)
{
    QXmlStreamReader r(xml);
    QStringList lines;
    QList<qsizetype> open; // line of each open element
    QList<QString> texts;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            QString line = QString(open.size() * 2, ' ') + "{" + r.namespaceUri().toString() + "}" + r.name().toString();
            QStringList attributes;
            for (const auto& a : r.attributes())
                attributes << "{" + a.namespaceUri().toString() + "}" + a.name().toString() + "=\"" + a.value().toString() + "\"";
            attributes.sort();
            if (!attributes.isEmpty())
                line += " " + attributes.join(' ');
            open.append(lines.size());
            texts.append(QString());
            lines << line;
        } else if (r.isCharacters()) {
            if (!texts.isEmpty())
                texts.last() += r.text();
        } else if (r.isEndElement()) {
            const QString text = texts.takeLast().trimmed();
            const qsizetype line = open.takeLast();
            if (!text.isEmpty())
                lines[line] += " \"" + text + "\"";
        }
    }
    if (r.hasError())
        return "not well-formed XML: " + r.errorString();
    return lines.join('\n');
}

} // namespace testpeer
