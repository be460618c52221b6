/*
 * Leaves the encoding to QByteArray; the length goes along, so a zero byte becomes %00 instead of
 * ending the value.
 */
#include "platform/http/UrlEncode.h"

#include <QByteArray>

namespace http {

std::string UrlEncode(std::string_view value)
{
    const QByteArray encoded = QByteArray(value.data(), static_cast<qsizetype>(value.size())).toPercentEncoding();
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

} // namespace http
