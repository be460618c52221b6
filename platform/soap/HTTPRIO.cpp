#include "platform/soap/HTTPRIO.h"

namespace soap {

THTTPRIO::THTTPRIO(const std::string& interfaceName)
{
    auto info = InvRegistry().Find(interfaceName);
    if (!info)
        throw ESOAPError("SOAP interface not registered: " + interfaceName);
    interface_ = std::move(*info);
}

void THTTPRIO::Call(const std::string& operation, std::span<const TArg> args, const detail::TTypeRef* resultType,
                    void* result)
{
    // Every failure of a call is a SOAP error with a message: a reply that
    // would take more memory than there is ends like any other bad reply.
    try {
        Exchange(operation, args, resultType, result);
    } catch (const ESOAPError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw ESOAPError("Invalid SOAP response: not enough memory to read it");
    } catch (const std::exception& e) {
        throw ESOAPError(e.what());
    }
}

void THTTPRIO::Exchange(const std::string& operation, std::span<const TArg> args,
                        const detail::TTypeRef* resultType, void* result)
{
    if (url_.empty())
        throw ESOAPHTTPException("No WSDL or URL property was set in the THTTPRIO component. You must set the WSDL "
                                 "or URL property before invoking the Web Service");
    // Every type is known before anything is written, let alone sent.
    if (resultType)
        resultType->Get();
    for (const TArg& arg : args)
        arg.Type.Get();
    const std::string request = WriteRequest(interface_, operation, args);
    http_.SetHeader("SOAPAction", "\"" + interface_.ActionOf(operation) + "\"");
    std::string reply;
    try {
        reply = http_.Post(url_, request, "text/xml; charset=utf-8").Body;
    } catch (const http::EHttpError& e) {
        if (e.Kind() == http::EHttpError::TKind::HttpStatus)
            RaiseFaultIn(QByteArray(e.Response().Body.data(), qsizetype(e.Response().Body.size())));
        throw ESOAPHTTPException(e);
    }
    ReadResponse(interface_, operation, QByteArray::fromRawData(reply.data(), qsizetype(reply.size())), args,
                 resultType, result);
}

} // namespace soap
