#pragma once
// SOAP on top of FakeHttpPeer: envelopes and Faults as a SOAP 1.1 server
// writes them, and a handler that answers each request by its SOAPAction.
#include "tests/platform/http/FakeHttpPeer.h"

#include <QByteArray>

#include <functional>
#include <map>

namespace testpeer {

// body inside a SOAP 1.1 envelope; the prefixes SOAP-ENV, xsd, xsi and
// SOAP-ENC are declared on it.
QByteArray SoapEnvelope(const QByteArray& body);
// A Fault envelope; detail is left out when empty.
QByteArray SoapFault(const QByteArray& code, const QByteArray& text, const QByteArray& detail = {});
// 200 with body as "text/xml; charset=utf-8".
TReply SoapReply(const QByteArray& body, int status = 200);

// Answers with the reply given for the request's SOAPAction (its quotes
// taken off); any other action gets a Fault with status 500.
std::function<TReply(const TRequest&)> RepliesBySOAPAction(std::map<QByteArray, TReply> replies);

} // namespace testpeer
