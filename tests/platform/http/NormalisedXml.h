#pragma once
// XML as the tests compare it: one element a line, indented by depth, named
// {namespace}local whatever prefix the writer chose, attributes sorted (the
// namespace declarations left out; the qualified names in xsi:type and
// SOAP-ENC:arrayType written {namespace}local too), the text of an element
// without child elements quoted after its name exactly as sent. Text between
// elements does not count.
#include <QByteArray>
#include <QString>

#include <string>

namespace testpeer {

QString NormalisedXml(const QByteArray& xml);

// The lines under the first line of normalised XML equal to elementLine,
// moved left to the depth of its children: one record's content wherever it
// stands in a message. Empty when no line is equal.
std::string ContentOf(const std::string& normalised, const std::string& elementLine);

} // namespace testpeer
