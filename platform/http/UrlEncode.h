#pragma once
#include <string>
#include <string_view>

namespace http {

// Percent-encodes a value for a query string or a path segment: every byte
// but the letters, digits and - . _ ~ becomes %XX (UTF-8 bytes for accents).
std::string UrlEncode(std::string_view value);

} // namespace http
