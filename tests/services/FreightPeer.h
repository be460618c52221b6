#pragma once
// The freight platform as our peer plays it: every operation answered with
// one result in the WCF manner (the envelope's members prefixed "a"), and
// the requests it took, normalised.
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"

#include <QByteArray>

#include <cstddef>
#include <string>

namespace freightpeer {

// The result element of the operation, in "VAV.WebService".
inline QByteArray Resposta(const std::string& operacao, const QByteArray& resultado)
{
    const QByteArray op = QByteArray::fromStdString(operacao);
    return testpeer::SoapEnvelope("<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op +
                                  "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\" "
                                  "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + resultado + "</" + op +
                                  "Result></" + op + "Response>");
}

// Every operation, named by the request's SOAP action, gets this result.
inline void RespondeATudo(testpeer::FakeHttpPeer& peer, const QByteArray& resultado)
{
    peer.SetHandler([resultado](const testpeer::TRequest& request) {
        QByteArray action = request.Header("SOAPAction");
        action = action.mid(1, action.size() - 2);
        return testpeer::SoapReply(Resposta(action.mid(action.lastIndexOf('/') + 1).toStdString(), resultado));
    });
}

inline std::string Enviado(const testpeer::FakeHttpPeer& peer, std::size_t i)
{
    return testpeer::NormalisedXml(peer.Requests().at(qsizetype(i)).body).toStdString() + "\n";
}

} // namespace freightpeer
