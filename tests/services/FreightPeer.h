#pragma once
// A freight platform service's client against a peer of ours: the peer
// answers every operation with one result, in the WCF manner, and the
// requests are read back normalised.
#include "platform/soap/Registrations.h"
#include "services/freight/common/Contrato.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <span>
#include <string>

namespace freightpeer {

// The result element of the operation, the envelope's members prefixed "a".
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

// The i-th request the peer took, normalised.
inline std::string Enviado(const testpeer::FakeHttpPeer& peer, std::size_t i)
{
    return testpeer::NormalisedXml(peer.Requests().at(qsizetype(i)).body).toStdString() + "\n";
}

// A request's operation element on a line of its own, then the names of
// its parameter elements run together, in the order sent.
inline std::string OperacaoEParametros(const QByteArray& body)
{
    std::string obtido;
    const std::string xml = testpeer::NormalisedXml(body).toStdString() + "\n";
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = xml.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        const std::string linha = xml.substr(inicio, fim - inicio);
        if (linha.rfind("    {", 0) == 0 && linha.rfind("     ", 0) != 0)
            obtido += linha + "\n";
        else if (linha.rfind("      {", 0) == 0 && linha.rfind("       ", 0) != 0)
            obtido += linha.substr(0, linha.find_first_of(" ", 6));
    }
    return obtido;
}

// Every row of an interface's table called through its method (chamadas:
// operation name -> call giving the reply's class): one request each, with
// the row's SOAP action, its operation and its parameters in order, and the
// reply the row names.
template <class Cliente, class Chamadas>
void ConfereCadaMetodo(const testpeer::FakeHttpPeer& peer, Cliente& cliente, const std::string& interface,
                       std::span<const freight::TOperacao> operacoes, const Chamadas& chamadas)
{
    const std::string ns = "{http://tempuri.org/}";
    std::set<std::string> vistas;
    for (const freight::TOperacao& op : operacoes) {
        const std::string nome(op.Nome);
        vistas.insert(nome);
        const auto chamada = chamadas.find(nome);
        ASSERT_NE(chamada, chamadas.end()) << nome;
        const qsizetype antes = peer.Requests().size();
        EXPECT_EQ(chamada->second(cliente), op.Resultado) << nome;
        ASSERT_EQ(peer.Requests().size(), antes + 1) << nome;
        const testpeer::TRequest& request = peer.Requests().back();
        EXPECT_EQ(request.Header("SOAPAction"),
                  QByteArray::fromStdString("\"http://tempuri.org/" + interface + "/" + nome + "\""));
        // The operation and its parameters, one line each at their depth.
        std::string esperado = "    " + ns + nome + "\n";
        for (const freight::TParametro& p : op.Lista())
            esperado += "      " + ns + std::string(p.Nome);
        EXPECT_EQ(OperacaoEParametros(request.body), esperado) << nome;
    }
    EXPECT_EQ(vistas.size(), chamadas.size());
}

// The four services' start-up steps ran, in the order cargo, NF-e, CT-e,
// MDF-e.
inline void ConfereOrdemDeCarga()
{
    const auto ordem = soap::RanRegistrations();
    const auto posicao = [&](const char* unidade) {
        return std::find(ordem.begin(), ordem.end(), unidade) - ordem.begin();
    };
    EXPECT_LT(posicao("ICargas"), posicao("INFe"));
    EXPECT_LT(posicao("INFe"), posicao("ICTe"));
    EXPECT_LT(posicao("ICTe"), posicao("IMDFe"));
    EXPECT_LT(posicao("IMDFe"), std::ptrdiff_t(ordem.size()));
}

// Cliente: the service's interface class; caminho: the endpoint's path.
template <class Cliente>
class TTesteCliente : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        soap::RunRegistrations();
    }

    explicit TTesteCliente(const char* caminho) : caminho_(caminho) {}

    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        cliente.RIO().SetURL(peer.Url(caminho_));
        Responde("<a:Status>true</a:Status>");
    }

    // Every operation gets this result.
    void Responde(const QByteArray& resultado) { RespondeATudo(peer, resultado); }
    std::string Enviado(std::size_t i = 0) const { return freightpeer::Enviado(peer, i); }

    testpeer::FakeHttpPeer peer;
    Cliente cliente;

private:
    const char* caminho_;
};

} // namespace freightpeer
