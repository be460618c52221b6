/*
 * Registers the two primitive lists and the upload bytes type, whose converter moves between raw
 * bytes in a slot and base64 text.
 */
#include "services/freight/common/Retornos.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XSTypes.h"

namespace freight {

void RegistraListasPrimitivas(soap::TServiceTypes& tipos)
{
    tipos.RegisterXSList<ArrayOfint>(SerializationArrays(), "ArrayOfint", "ArrayOfint");
    tipos.RegisterXSList<ArrayOfstring>(SerializationArrays(), "ArrayOfstring", "ArrayOfstring");
}

namespace {

class TStreamBodyInfo final : public soap::detail::TTyped<StreamBody, soap::TSimpleInfo> {
public:
    TStreamBodyInfo()
        : TTyped(soap::TTypeKind::Simple, typeid(StreamBody), soap::TUri(soap::StreamMessageNamespace(), ""),
                 "StreamBody", "StreamBody") {}

    std::string ToText(const void* slot) const override
    {
        // The slot is untyped; the cast holds because the constructor ties this converter to
        // typeid(StreamBody).
        return soap::Base64Text(*static_cast<const StreamBody*>(slot));
    }

    // Whitespace between the groups of four is allowed; any other stray
    // character is not.
    void FromText(std::string_view text, void* slot) const override
    {
        auto bytes = soap::Base64Bytes(text);
        // Decoding finishes before the slot is touched, so bad text throws and leaves the old
        // bytes; the message quotes at most 40 characters.
        if (!bytes)
            throw soap::ESOAPDomConvertError("\"" + std::string(text.substr(0, 40)) + "\" is not base64 text");
        static_cast<StreamBody*>(slot)->assign(bytes->begin(), bytes->end());
    }
};

} // namespace

void RegistraStreamBody(soap::TServiceTypes& tipos)
{
    tipos.RegisterXSInfo(std::make_unique<TStreamBodyInfo>(), "StreamBody");
}

} // namespace freight
