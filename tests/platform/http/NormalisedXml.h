#pragma once
// XML as the tests compare it: one element a line, indented by depth, named
// {namespace}local whatever prefix the writer chose, attributes sorted (the
// namespace declarations left out), the text of an element trimmed and quoted
// after its name. Whitespace between elements does not count.
#include <QByteArray>
#include <QString>

namespace testpeer {

QString NormalisedXml(const QByteArray& xml);

} // namespace testpeer
