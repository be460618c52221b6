#include "tests/platform/http/SoapPeer.h"

namespace testpeer {

QByteArray SoapEnvelope(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body>" + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

QByteArray SoapFault(const QByteArray& code, const QByteArray& text, const QByteArray& detail)
{
    return SoapEnvelope("<SOAP-ENV:Fault><faultcode>" + code + "</faultcode><faultstring>" + text +
                        "</faultstring>" + (detail.isEmpty() ? QByteArray() : "<detail>" + detail + "</detail>") +
                        "</SOAP-ENV:Fault>");
}

TReply SoapReply(const QByteArray& body, int status)
{
    return {status, status == 200 ? "OK" : "Internal Server Error",
            {{"Content-Type", "text/xml; charset=utf-8"}}, body};
}

std::function<TReply(const TRequest&)> RepliesBySOAPAction(std::map<QByteArray, TReply> replies)
{
    return [replies = std::move(replies)](const TRequest& request) {
        QByteArray action = request.Header("SOAPAction");
        if (action.size() >= 2 && action.startsWith('"') && action.endsWith('"'))
            action = action.mid(1, action.size() - 2);
        const auto it = replies.find(action);
        if (it != replies.end())
            return it->second;
        return SoapReply(SoapFault("SOAP-ENV:Client", "No operation for the action " + action), 500);
    };
}

} // namespace testpeer
