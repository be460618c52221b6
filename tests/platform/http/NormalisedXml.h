#pragma once
// XML as the tests compare it: one element a line, indented by depth, named
// {namespace}local whatever prefix the writer chose, attributes sorted (the
// namespace declarations left out; the qualified names in xsi:type and
// SOAP-ENC:arrayType written {namespace}local too), the text of an element
// without child elements quoted after its name exactly as sent. Text between
// elements does not count.
#include <QByteArray>
#include <QString>

namespace testpeer {

QString NormalisedXml(const QByteArray& xml);

} // namespace testpeer
