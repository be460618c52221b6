#include "services/freight/common/Retornos.h"

#include "platform/soap/SoapError.h"

#include <QByteArray>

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
        const auto& bytes = *static_cast<const StreamBody*>(slot);
        const QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<qsizetype>(bytes.size()));
        return raw.toBase64().toStdString();
    }

    // Whitespace between the groups of four is allowed; any other stray
    // character is not.
    void FromText(std::string_view text, void* slot) const override
    {
        QByteArray compact;
        for (const char c : text)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                compact.append(c);
        const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
        if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
            throw soap::ESOAPDomConvertError("\"" + std::string(text.substr(0, 40)) + "\" is not base64 text");
        auto& bytes = *static_cast<StreamBody*>(slot);
        bytes.assign(decoded.decoded.begin(), decoded.decoded.end());
    }
};

} // namespace

void RegistraStreamBody(soap::TServiceTypes& tipos)
{
    tipos.RegisterXSInfo(std::make_unique<TStreamBodyInfo>(), "StreamBody");
}

} // namespace freight
