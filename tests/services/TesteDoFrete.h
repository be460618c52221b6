#pragma once
// The freight platform's services against a peer of ours: every operation
// answers with the result a test sets, in the WCF manner (the envelope's
// members prefixed "a"), and what was sent is read back normalised.
#include "platform/soap/Registrations.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstddef>
#include <string>

namespace quarion::test {

// The reply of an operation holding resultado in its result element.
inline QByteArray RespostaDoFrete(const std::string& operacao, const QByteArray& resultado)
{
    const QByteArray op = QByteArray::fromStdString(operacao);
    return testpeer::SoapEnvelope("<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op +
                                  "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\" "
                                  "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + resultado + "</" + op +
                                  "Result></" + op + "Response>");
}

// The operation's line and the names of its parameters' elements, in the
// order sent: what the operation's row says a request holds.
inline std::string LinhasDaOperacao(const std::string& normalised)
{
    std::string linhas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = normalised.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        const std::string linha = normalised.substr(inicio, fim - inicio);
        if (linha.rfind("    {", 0) == 0 && linha.rfind("     ", 0) != 0)
            linhas += linha + "\n";
        else if (linha.rfind("      {", 0) == 0 && linha.rfind("       ", 0) != 0)
            linhas += linha.substr(0, linha.find_first_of(" ", 6));
    }
    return linhas;
}

// S: the service's interface class, bound to the peer at the path.
template <class S>
class TTesteDoFrete : public testing::Test {
protected:
    explicit TTesteDoFrete(const char* caminho) : caminho_(caminho) {}

    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        soap::RunRegistrations();
    }

    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        servico.RIO().SetURL(peer.Url(caminho_));
        Responde("<a:Status>true</a:Status>");
    }

    // Every operation gets this result.
    void Responde(const QByteArray& resultado)
    {
        peer.SetHandler([resultado](const testpeer::TRequest& request) {
            QByteArray action = request.Header("SOAPAction");
            action = action.mid(1, action.size() - 2);
            return testpeer::SoapReply(
                RespostaDoFrete(action.mid(action.lastIndexOf('/') + 1).toStdString(), resultado));
        });
    }

    std::string Enviado(std::size_t i = 0) const
    {
        return testpeer::NormalisedXml(peer.Requests().at(qsizetype(i)).body).toStdString() + "\n";
    }

    testpeer::FakeHttpPeer peer;
    S servico;

private:
    const char* caminho_;
};

} // namespace quarion::test
