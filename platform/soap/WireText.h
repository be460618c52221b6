#pragma once
// What every reading of a value's wire text shares: XML Schema's white space
// around values that are not text, and the failure for text that is no value.
#include "platform/soap/SoapError.h"

#include <string>
#include <string_view>

namespace soap::detail {

inline bool XmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && XmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && XmlSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] inline void NotA(const char* type, std::string_view text)
{
    throw ESOAPDomConvertError("\"" + std::string(text) + "\" is not a valid " + type);
}

} // namespace soap::detail
