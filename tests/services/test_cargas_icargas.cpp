// The cargo service's client against a peer of ours: requests as the
// operation table and the records' rows say they go out, replies read back
// into the envelopes and pages, and every method of ICargas sending its
// row's operation with its row's parameters.
#include "platform/soap/Registrations.h"
#include "services/freight/cargo/ICargas.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using namespace freight::cargo;
using testpeer::NormalisedXml;

const std::string kEnvelope = "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
                              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n";
const std::string kCarga = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga}";
const std::string kArrays = "{http://schemas.microsoft.com/2003/10/Serialization/Arrays}";
const std::string kNil = "{http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"";

// What the platform answers: the result element of the operation, in the
// WCF manner (the envelope's members prefixed "a").
QByteArray Resposta(const std::string& operacao, const QByteArray& resultado)
{
    const QByteArray op = QByteArray::fromStdString(operacao);
    return testpeer::SoapEnvelope("<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op +
                                  "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\" "
                                  "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + resultado + "</" + op +
                                  "Result></" + op + "Response>");
}

class CargasICargas : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        soap::RunRegistrations();
    }

    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        cargas.RIO().SetURL(peer.Url("/Cargas.svc"));
        Responde("<a:Status>true</a:Status>");
    }

    // Every operation gets this result.
    void Responde(const QByteArray& resultado)
    {
        peer.SetHandler([resultado](const testpeer::TRequest& request) {
            QByteArray action = request.Header("SOAPAction");
            action = action.mid(1, action.size() - 2);
            return testpeer::SoapReply(Resposta(action.mid(action.lastIndexOf('/') + 1).toStdString(), resultado));
        });
    }

    std::string Enviado(std::size_t i = 0) const
    {
        return NormalisedXml(peer.Requests().at(qsizetype(i)).body).toStdString() + "\n";
    }

    testpeer::FakeHttpPeer peer;
    ICargas cargas;
};

// A protocol with only the load's number names the load alone.
TEST_F(CargasICargas, AProtocolWithOnlyTheLoadNumberHasOneChild)
{
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 1234;
    ASSERT_TRUE(cargas.ConfirmarIntegracaoCarga(&protocolo));
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}ConfirmarIntegracaoCarga\n"
                                     "      {http://tempuri.org/}protocolo\n"
                                     "        " + kCarga + "protocoloIntegracaoCarga \"1234\"\n");
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"http://tempuri.org/ICargas/ConfirmarIntegracaoCarga\"");

    // A null record travels nil.
    cargas.ConfirmarIntegracaoCarga(nullptr);
    EXPECT_EQ(Enviado(1), kEnvelope + "    {http://tempuri.org/}ConfirmarIntegracaoCarga\n"
                                      "      {http://tempuri.org/}protocolo " + kNil + "\n");
}

// The sender with an address, bank data naming the account holder, and a
// person group with a vehicle model and an operation type: each record's
// members in its own namespace, list items in their list's.
TEST_F(CargasICargas, ASenderWithAddressBankDataAndGroup)
{
    auto portador = std::make_unique<Pessoa2>();
    portador->CPFCNPJ = "123.456.789-09";
    portador->RazaoSocial = "Ana Souza";
    auto banco = std::make_unique<Banco2>();
    banco->CodigoBanco = "341";
    auto dados = std::make_unique<DadosBancarios2>();
    dados->Agencia = "0123";
    dados->Banco = std::move(banco);
    dados->NumeroConta = "45678-9";
    dados->PortadorConta = std::move(portador);
    dados->TipoContaBanco = TipoContaBanco::Poupança;
    auto cidade = std::make_unique<Localidade2>();
    cidade->Descricao = "Chapecó";
    cidade->IBGE = 4204202;
    auto endereco = std::make_unique<Endereco2>();
    endereco->Cidade = std::move(cidade);
    endereco->Logradouro = "Rua do Frigorífico";
    auto modelo = std::make_unique<ModeloVeicular2>();
    modelo->CodigoIntegracao = "BITREM";
    modelo->TipoModeloVeicular = TipoModeloVeicularCarga::Reboque;
    auto operacao = std::make_unique<TipoOperacao2>();
    operacao->CNPJsDaOperacao = ArrayOfstring{"12345678000190", "98765432000110"};
    operacao->CodigoIntegracao = "VENDA";
    auto grupo = std::make_unique<GrupoPessoa2>();
    grupo->Descricao = "Frigoríficos do Oeste";
    grupo->ModelosVeiculares.Edit().push_back(std::move(modelo));
    grupo->TiposOperacaoes.Edit().push_back(std::move(operacao));
    auto remetente = std::make_unique<Pessoa2>();
    remetente->CPFCNPJ = "12.345.678/0001-90";
    remetente->DadosBancarios = std::move(dados);
    remetente->Endereco = std::move(endereco);
    remetente->GrupoPessoa = std::move(grupo);
    remetente->RazaoSocial = "Frigorífico Oeste Ltda";
    Protocolos4 protocolo;
    protocolo.Remetente = std::move(remetente);
    protocolo.protocoloIntegracaoCarga = 1234;
    protocolo.protocoloIntegracaoPedido = 0;

    ASSERT_TRUE(cargas.ConfirmarIntegracaoCarga(&protocolo));
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/confirmar_integracao_remetente.txt"));
    // The value with a cedilla goes as the UTF-8 it is.
    EXPECT_TRUE(peer.Requests()[0].body.contains(">Poupan\xC3\xA7""a<"));
}

TEST_F(CargasICargas, AListOfIntegersGoesAsIntItemsInTheArraysNamespace)
{
    cargas.AgruparCargas(ArrayOfint{10, 20, 30});
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}AgruparCargas\n"
                                     "      {http://tempuri.org/}ProtocoloCargas\n"
                                     "        " + kArrays + "int \"10\"\n"
                                     "        " + kArrays + "int \"20\"\n"
                                     "        " + kArrays + "int \"30\"\n");
    // No items: an empty element, not nil.
    cargas.ConfirmarIntegracaoCargasAgrupadas(ArrayOfint{});
    EXPECT_EQ(Enviado(1), kEnvelope + "    {http://tempuri.org/}ConfirmarIntegracaoCargasAgrupadas\n"
                                      "      {http://tempuri.org/}ListaProtocoloCarga\n");
}

// The window first; a null text nil, an empty one an empty element.
TEST_F(CargasICargas, APagedSearchSendsTheWindowFirstAndNullTextsNil)
{
    cargas.BuscarCargasPendentesIntegracao(0, 50, std::nullopt, std::nullopt);
    cargas.BuscarCargasPendentesIntegracao(50, 50, "", "FIL01");
    const std::string op = "    {http://tempuri.org/}BuscarCargasPendentesIntegracao\n";
    EXPECT_EQ(Enviado(0), kEnvelope + op + "      {http://tempuri.org/}inicio \"0\"\n"
                                           "      {http://tempuri.org/}limite \"50\"\n"
                                           "      {http://tempuri.org/}codigoIntegracaoTipoOperacao " + kNil + "\n"
                                           "      {http://tempuri.org/}codigoIntegracaoFilial " + kNil + "\n");
    EXPECT_EQ(Enviado(1), kEnvelope + op + "      {http://tempuri.org/}inicio \"50\"\n"
                                           "      {http://tempuri.org/}limite \"50\"\n"
                                           "      {http://tempuri.org/}codigoIntegracaoTipoOperacao\n"
                                           "      {http://tempuri.org/}codigoIntegracaoFilial \"FIL01\"\n");
}

// Integers always, 0 included; the form by its name; the value as its exact
// decimal text. The value has no nil form: without one nothing goes out.
TEST_F(CargasICargas, AnEndorsementWithItsFormAndValue)
{
    const soap::TXSDecimal valor("1234.50");
    cargas.AverbarCarga(7, 0, "BK-1", 0, std::nullopt, FormaAverbacaoCTE::Provisoria, &valor);
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}AverbarCarga\n"
                                     "      {http://tempuri.org/}protocoloIntegracaoCarga \"7\"\n"
                                     "      {http://tempuri.org/}codigoBooking \"0\"\n"
                                     "      {http://tempuri.org/}numeroBooking \"BK-1\"\n"
                                     "      {http://tempuri.org/}codigoOrdemServico \"0\"\n"
                                     "      {http://tempuri.org/}numeroOrgemServico " + kNil + "\n"
                                     "      {http://tempuri.org/}forma \"Provisoria\"\n"
                                     "      {http://tempuri.org/}novoValorMercadoria \"1234.50\"\n");
    try {
        cargas.AverbarCarga(7, 0, "BK-1", 0, std::nullopt, FormaAverbacaoCTE::Definitiva, nullptr);
        FAIL() << "a null value was sent";
    } catch (const soap::ESOAPError& e) {
        EXPECT_NE(std::string(e.what()).find("novoValorMercadoria"), std::string::npos) << e.what();
    }
    EXPECT_EQ(peer.Requests().size(), 1);
}

// The same null decimal: nil where the operation registers it nillable,
// refused before sending where it does not.
TEST_F(CargasICargas, ANullTemperatureTravelsNilOnlyWhereItMay)
{
    const soap::TXSDecimal final("-18");
    cargas.AtualizarFaixaTemperatura("FRIO", "Congelados", nullptr, &final);
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}AtualizarFaixaTemperatura\n"
                                     "      {http://tempuri.org/}codigoIntegracao \"FRIO\"\n"
                                     "      {http://tempuri.org/}descricao \"Congelados\"\n"
                                     "      {http://tempuri.org/}faixaInicial " + kNil + "\n"
                                     "      {http://tempuri.org/}faixaFinal \"-18\"\n");
    try {
        cargas.CriarFaixaTemperatura("FRIO", "Congelados", nullptr, &final);
        FAIL() << "a null range was sent";
    } catch (const soap::ESOAPError& e) {
        EXPECT_NE(std::string(e.what()).find("faixaInicial"), std::string::npos) << e.what();
    }
    EXPECT_EQ(peer.Requests().size(), 1);
    const soap::TXSDecimal inicial("-25.5");
    cargas.CriarFaixaTemperatura("FRIO", "Congelados", &inicial, &final);
    EXPECT_NE(Enviado(1).find("faixaInicial \"-25.5\""), std::string::npos);
}

// A page of vehicle models with every member set, the total above the
// number of items on the page.
TEST_F(CargasICargas, APageOfVehicleModelsReadsEveryMember)
{
    Responde("<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>16/12/2026 07:00:00</a:DataRetorno>"
             "<a:Mensagem>Modelos encontrados</a:Mensagem><a:Objeto><a:Itens "
             "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"
             "<b:ModeloVeicular><b:CodigoAgrupamentoCarga>AG1</b:CodigoAgrupamentoCarga>"
             "<b:CodigoIntegracao>BITREM</b:CodigoIntegracao><b:CodigoInterno>12</b:CodigoInterno>"
             "<b:Descricao>Bitrem frigorífico</b:Descricao><b:DivisaoCapacidade><b:DivisaoCapacidadeModeloVeicular>"
             "<b:Capacidade>14000.500</b:Capacidade><b:Codigo>1</b:Codigo><b:Coluna>2</b:Coluna>"
             "<b:Descricao>Dianteira</b:Descricao><b:Piso>0</b:Piso><b:UnidadeDeMedida><b:Codigo>3</b:Codigo>"
             "<b:Descricao>Quilograma</b:Descricao><b:UnidadeMedida>KG</b:UnidadeMedida></b:UnidadeDeMedida>"
             "</b:DivisaoCapacidadeModeloVeicular></b:DivisaoCapacidade>"
             "<b:QuantidadeExtraExcedenteTolerado>0.05</b:QuantidadeExtraExcedenteTolerado>"
             "<b:TipoModeloVeicular>Tracao</b:TipoModeloVeicular></b:ModeloVeicular>"
             "<b:ModeloVeicular><b:CodigoIntegracao>TOCO</b:CodigoIntegracao></b:ModeloVeicular></a:Itens>"
             "<a:NumeroTotalDeRegistro>37</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>");
    const auto retorno = cargas.BuscarModelosVeiculares(0, 2);
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno->CodigoMensagem, 200);
    EXPECT_EQ(*retorno->DataRetorno, "16/12/2026 07:00:00");
    EXPECT_EQ(*retorno->Mensagem, "Modelos encontrados");
    EXPECT_TRUE(*retorno->Status);
    const auto& pagina = *retorno->Objeto;
    ASSERT_TRUE(pagina);
    EXPECT_EQ(*pagina->NumeroTotalDeRegistro, 37);
    ASSERT_EQ(pagina->Itens->size(), 2);
    const ModeloVeicular2& m = *(*pagina->Itens)[0];
    EXPECT_EQ(*m.CodigoAgrupamentoCarga, "AG1");
    EXPECT_EQ(*m.CodigoIntegracao, "BITREM");
    EXPECT_EQ(*m.CodigoInterno, 12);
    EXPECT_EQ(*m.Descricao, "Bitrem frigorífico");
    EXPECT_EQ((*m.QuantidadeExtraExcedenteTolerado)->Text(), "0.05");
    EXPECT_EQ(*m.TipoModeloVeicular, TipoModeloVeicularCarga::Tracao);
    ASSERT_EQ(m.DivisaoCapacidade->size(), 1);
    const DivisaoCapacidadeModeloVeicular2& d = *(*m.DivisaoCapacidade)[0];
    EXPECT_EQ((*d.Capacidade)->Text(), "14000.500");
    EXPECT_EQ(*d.Codigo, 1);
    EXPECT_EQ(*d.Coluna, 2);
    EXPECT_EQ(*d.Descricao, "Dianteira");
    EXPECT_TRUE(d.Piso.Specified());
    EXPECT_EQ(*d.Piso, 0);
    EXPECT_EQ(*(*d.UnidadeDeMedida)->Codigo, 3);
    EXPECT_EQ(*(*d.UnidadeDeMedida)->Descricao, "Quilograma");
    EXPECT_EQ(*(*d.UnidadeDeMedida)->UnidadeMedida, UnidadeMedida2::KG);
    // What the reply left out is zero and unspecified.
    const ModeloVeicular2& toco = *(*pagina->Itens)[1];
    EXPECT_EQ(*toco.CodigoIntegracao, "TOCO");
    EXPECT_FALSE(toco.CodigoInterno.Specified());
    EXPECT_EQ(*toco.CodigoInterno, 0);
    EXPECT_FALSE(toco.TipoModeloVeicular.Specified());
    EXPECT_EQ(*toco.TipoModeloVeicular, TipoModeloVeicularCarga::SemModeloVeicular);
    EXPECT_FALSE(*toco.QuantidadeExtraExcedenteTolerado);
    EXPECT_FALSE(toco.DivisaoCapacidade.Specified());
}

// The cancellation's answer by name; without it the first value,
// unspecified. A Boolean false told from an absent one.
TEST_F(CargasICargas, EnumerationAndBooleanResultsToldFromAbsentOnes)
{
    Responde("<a:Objeto>CancelamentoRejeitado</a:Objeto><a:Status>false</a:Status>");
    auto cancelamento = cargas.SolicitarCancelamentoDaCarga(99, "Carga duplicada", "joao");
    EXPECT_TRUE(cancelamento->Objeto.Specified());
    EXPECT_EQ(*cancelamento->Objeto, RetornoSolicitacaoCancelamento::CancelamentoRejeitado);
    EXPECT_NE(Enviado().find("usuarioERPSolicitouCancelamento \"joao\""), std::string::npos);

    Responde("<a:Mensagem>Sem resposta</a:Mensagem><a:Status>false</a:Status>");
    cancelamento = cargas.SolicitarCancelamentoDaCarga(99, std::nullopt, std::nullopt);
    EXPECT_FALSE(cancelamento->Objeto.Specified());
    EXPECT_EQ(*cancelamento->Objeto, RetornoSolicitacaoCancelamento::Cancelada);
    EXPECT_FALSE(cancelamento->CodigoMensagem.Specified());
    EXPECT_FALSE(cancelamento->DataRetorno.Specified());

    Responde("<a:Objeto>false</a:Objeto><a:Status>true</a:Status>");
    const auto falso = cargas.FecharCarga(5);
    EXPECT_TRUE(falso->Objeto.Specified());
    EXPECT_FALSE(*falso->Objeto);
    Responde("<a:Status>true</a:Status>");
    const auto ausente = cargas.FecharCarga(5);
    EXPECT_FALSE(ausente->Objeto.Specified());
    EXPECT_FALSE(*ausente->Objeto);
}

// A documentation protocol is a 64-bit number.
TEST_F(CargasICargas, ADocumentationProtocolHoldsSixtyFourBits)
{
    Responde("<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Documentos\"><b:Protocolos><b:Protocolo>1099511627776</b:Protocolo>"
             "</b:Protocolos><b:Protocolos/></a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro>"
             "</a:Objeto>");
    const auto retorno = cargas.BuscarDocumentacoesPendentesIntegracao(0, 10);
    const auto& itens = *(*retorno->Objeto)->Itens;
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(*itens[0]->Protocolo, std::int64_t(1) << 40);
    EXPECT_FALSE(itens[1]->Protocolo.Specified());
}

// A sea shipment's documentation, every member read: the protocol in 64
// bits, the ports and the voyage in their own namespace, text dates as sent.
TEST_F(CargasICargas, TheDocumentationOfASeaShipmentIsReadWhole)
{
    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos\" "
             "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\">"
             "<b:Documentacao><b:CPFOperadorCarga>12345678901</b:CPFOperadorCarga><b:CargaIMO>true</b:CargaIMO>"
             "<b:DataGeracao>16/12/2026 10:00</b:DataGeracao><b:EmailOperadorCarga>op@porto.br</b:EmailOperadorCarga>"
             "<b:EmailOperadorTrakingDocumentacao>track@porto.br</b:EmailOperadorTrakingDocumentacao>"
             "<b:NomeOperadorCarga>Maria</b:NomeOperadorCarga>"
             "<b:PortoDestino><c:CodigoIATA>BRSSZ</c:CodigoIATA></b:PortoDestino>"
             "<b:PortoOrigem><c:Descricao>Itajaí</c:Descricao></b:PortoOrigem>"
             "<b:Protocolo>1099511627776</b:Protocolo>"
             "<b:SituacaoTrackingDocumentacao>TodosRegistros</b:SituacaoTrackingDocumentacao>"
             "<b:TipoIMO>ApenasIMO</b:TipoIMO><b:TipoTrackingDocumentacao>Feeder</b:TipoTrackingDocumentacao>"
             "<b:Viagem><c:NumeroViagem>42</c:NumeroViagem></b:Viagem></b:Documentacao>"
             "<b:Documentacao><b:Novo>x</b:Novo></b:Documentacao></a:Objeto><a:Status>true</a:Status>");
    Protocolos3 protocolo;
    protocolo.Protocolo = std::int64_t(1) << 40;
    const auto retorno = cargas.BuscarDocumentacao(&protocolo);
    EXPECT_NE(Enviado().find("{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos}"
                             "Protocolo \"1099511627776\""),
              std::string::npos)
        << Enviado();
    const auto& lista = *retorno->Objeto;
    ASSERT_EQ(lista.size(), 2);
    const Documentacao2& d = *lista[0];
    EXPECT_EQ(*d.CPFOperadorCarga, "12345678901");
    EXPECT_TRUE(*d.CargaIMO);
    EXPECT_EQ(*d.DataGeracao, "16/12/2026 10:00");
    EXPECT_EQ(*d.EmailOperadorCarga, "op@porto.br");
    EXPECT_EQ(*d.EmailOperadorTrakingDocumentacao, "track@porto.br");
    EXPECT_EQ(*d.NomeOperadorCarga, "Maria");
    EXPECT_EQ(*(*d.PortoDestino)->CodigoIATA, "BRSSZ");
    EXPECT_EQ(*(*d.PortoOrigem)->Descricao, "Itajaí");
    EXPECT_EQ(*d.Protocolo, std::int64_t(1) << 40);
    EXPECT_EQ(*d.SituacaoTrackingDocumentacao, SituacaoTrackingDocumentacao::TodosRegistros);
    EXPECT_EQ(*d.TipoIMO, TipoIMO::ApenasIMO);
    EXPECT_EQ(*d.TipoTrackingDocumentacao, TipoTrackingDocumentacao::Feeder);
    EXPECT_EQ(*(*d.Viagem)->NumeroViagem, 42);
    // An unknown element only: nothing set.
    const Documentacao2& vazio = *lista[1];
    EXPECT_FALSE(vazio.Protocolo.Specified());
    EXPECT_FALSE(vazio.PortoOrigem.Specified());
    EXPECT_FALSE(vazio.CPFOperadorCarga.Specified());
}

// Elements this client does not know are passed over, with whatever they
// hold; the rest of the party is read.
TEST_F(CargasICargas, UnknownElementsInsideAPartyAreSkipped)
{
    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\" "
             "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\">"
             "<b:Remetente><c:CPFCNPJ>12345678000190</c:CPFCNPJ><c:CampoNovo>x</c:CampoNovo>"
             "<c:OutroNovo><c:Endereco><c:Logradouro>fora</c:Logradouro></c:Endereco></c:OutroNovo>"
             "<c:RazaoSocial>Frigorífico Oeste</c:RazaoSocial><c:TipoPessoa>Juridica</c:TipoPessoa></b:Remetente>"
             "<b:protocoloIntegracaoCarga>77</b:protocoloIntegracaoCarga></a:Objeto>");
    const auto retorno = cargas.ConsultarCargaAtivaPorNumero("C-77");
    const Protocolos4& p = **retorno->Objeto;
    EXPECT_EQ(*p.protocoloIntegracaoCarga, 77);
    EXPECT_FALSE(p.protocoloIntegracaoPedido.Specified());
    const Pessoa2& r = **p.Remetente;
    EXPECT_EQ(*r.CPFCNPJ, "12345678000190");
    EXPECT_EQ(*r.RazaoSocial, "Frigorífico Oeste");
    EXPECT_EQ(*r.TipoPessoa, TipoPessoa::Juridica);
    EXPECT_FALSE(r.Endereco.Specified());
    EXPECT_FALSE(p.Destinatario.Specified());
}

// The transport document in both REST namespaces: the list items named as
// registered, the order's leg as a record and the stage's as an
// enumeration, a flag set to false sent and one never set left out.
TEST_F(CargasICargas, ATransportDocumentInItsTwoNamespaces)
{
    auto motorista = std::make_unique<Motorista4>();
    motorista->CPF = "123.456.789-09";
    motorista->Nome = "João da Silva";
    auto ida = std::make_unique<Stage2>();
    ida->NaoPossuiValePedagio = false;
    ida->NumeroStage = "1";
    ida->TipoModal = TipoModal::Rodoviario;
    ida->TipoPercurso = Vazio::Ida;
    auto volta = std::make_unique<Stage2>();
    volta->NumeroStage = "2";
    auto percurso = std::make_unique<TipoPercurso2>();
    percurso->Codigo = 3;
    percurso->Descricao = "Ida e volta";
    auto pedido = std::make_unique<Pedido5>();
    pedido->ProtocoloPedido = "P-0009";
    pedido->Stage.Edit().push_back(std::move(ida));
    pedido->Stage.Edit().push_back(std::move(volta));
    pedido->TipoPercurso = std::move(percurso);
    auto reboque = std::make_unique<Veiculo3>();
    reboque->Placa = "REB1A11";
    auto veiculo = std::make_unique<Veiculo3>();
    veiculo->Placa = "ABC1D23";
    veiculo->Reboques.Edit().push_back(std::move(reboque));
    DocumentoTransporte2 documento;
    documento.Lacres = ArrayOfstring{"L-001", "L-002"};
    documento.Motoristas.Edit().push_back(std::move(motorista));
    documento.NumeroCarga = "C-2026-17";
    documento.Pedido.Edit().push_back(std::move(pedido));
    documento.Veiculo = std::move(veiculo);
    Responde("<a:Objeto>8812</a:Objeto><a:Status>true</a:Status>");
    EXPECT_EQ(*cargas.SalvarDocumentoTransporte(&documento)->Objeto, 8812);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/salvar_documento_transporte.txt"));
}

// Flags never set stay out, one set to false goes; a date set to null goes
// nil; the two justifications, alike but for their namespaces.
TEST_F(CargasICargas, ALoadCancellation)
{
    EnvioCancelamentoCarga2 envio;
    envio.ProtocoloCarga = 10;
    cargas.EnviarCancelamentoCarga(&envio);
    const std::string op = "    {http://tempuri.org/}EnviarCancelamentoCarga\n"
                           "      {http://tempuri.org/}envioCancelamentoCarga\n";
    const std::string cc = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento}";
    const std::string fin = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro}";
    EXPECT_EQ(Enviado(0), kEnvelope + op + "        " + cc + "ProtocoloCarga \"10\"\n");

    auto justificativa = std::make_unique<Justificativa2>();
    justificativa->Codigo = 1;
    justificativa->CodigoIntegradao = "J1";
    auto cancelamento = std::make_unique<JustificativaCancelamento2>();
    cancelamento->Codigo = 2;
    cancelamento->CodigoIntegradao = "J2";
    envio.DataCancelamento = nullptr;
    envio.DuplicarCarga = false;
    envio.Justificativa = std::move(justificativa);
    envio.JustificativaCancelamento = std::move(cancelamento);
    envio.Tipo = TipoCancelamentoCarga::Anulacao;
    cargas.EnviarCancelamentoCarga(&envio);
    EXPECT_EQ(Enviado(1), kEnvelope + op + "        " + cc + "DataCancelamento " + kNil + "\n"
                                                 "        " + cc + "DuplicarCarga \"false\"\n"
                                                 "        " + cc + "Justificativa\n"
                                                 "          " + fin + "Codigo \"1\"\n"
                                                 "          " + fin + "CodigoIntegradao \"J1\"\n"
                                                 "        " + cc + "JustificativaCancelamento\n"
                                                 "          " + cc + "Codigo \"2\"\n"
                                                 "          " + cc + "CodigoIntegradao \"J2\"\n"
                                                 "        " + cc + "ProtocoloCarga \"10\"\n"
                                                 "        " + cc + "Tipo \"Anulacao\"\n");
}

// A loading plan with tractor and first trailer, the orders' protocols as
// "int" items and the blocks in the order's and the assembly's namespaces.
TEST_F(CargasICargas, ALoadingPlan)
{
    auto bloco = std::make_unique<BlocoCarregamento3>();
    bloco->Bloco = "A";
    bloco->Codigo = 1;
    auto blocos = std::make_unique<BlocosPedidosCarregamento2>();
    blocos->BlocosCarregamento.Edit().push_back(std::move(bloco));
    blocos->ProtocoloPedido = 55;
    auto reboque = std::make_unique<Veiculo4>();
    reboque->Placa = "REB1A11";
    reboque->TipoVeiculo = TipoVeiculo::Reboque;
    auto cavalo = std::make_unique<Veiculo4>();
    cavalo->Placa = "ABC1D23";
    cavalo->TipoVeiculo = TipoVeiculo::Tracao;
    Carregamento3 carregamento;
    carregamento.BlocosPedidosCarregamento.Edit().push_back(std::move(blocos));
    carregamento.ProtocoloPreCarga = "PC-7";
    carregamento.ProtocolosPedidos = ArrayOfint{55, 56};
    carregamento.Reboque1 = std::move(reboque);
    carregamento.Veiculo = std::move(cavalo);
    cargas.GerarCarregamento(&carregamento);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/gerar_carregamento.txt"));
}

TEST_F(CargasICargas, AProductWithCodeAndQuantityOnlyAndAFullOne)
{
    Produto3 produto;
    produto.Quantidade = std::make_unique<soap::TXSDecimal>("12.5");
    produto.CodigoProduto = "PRD-1";
    cargas.SalvarProduto(&produto);
    const std::string pe = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido}";
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}SalvarProduto\n"
                                     "      {http://tempuri.org/}produto\n"
                                     "        " + pe + "CodigoProduto \"PRD-1\"\n"
                                     "        " + pe + "Quantidade \"12.5\"\n");

    auto lote = std::make_unique<Lote2>();
    lote->NumeroLote = "L1";
    auto filial = std::make_unique<Filiais2>();
    filial->Situacao = SituacaoFilial::SemSitaucao;
    auto divisao = std::make_unique<ProdutoDivisaoCapacidade2>();
    divisao->Piso = 0;
    produto.CodigocEAN = "789";
    produto.Filiais.Edit().push_back(std::move(filial));
    produto.ProdutoDivisoesCapacidade.Edit().push_back(std::move(divisao));
    produto.ProdutoLotes.Edit().push_back(std::move(lote));
    cargas.SalvarProduto(&produto);
    const std::string xml = Enviado(1);
    // By the byte order of the names, "CodigocEAN" comes after "CodigoProduto".
    EXPECT_LT(xml.find("CodigoProduto"), xml.find("CodigocEAN"));
    EXPECT_NE(xml.find("Situacao \"SemSitaucao\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("Pedido}ProdutoDivisaoCapacidade\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("Piso \"0\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("NFe}Lote\n"), std::string::npos) << xml;
}

// Two schedules of a voyage, each naming the voyage's port of call.
TEST_F(CargasICargas, AVoyageWithTwoSchedules)
{
    Viagem2 viagem;
    viagem.Descricao = "Cabotagem Norte";
    viagem.Direcao = DirecaoViagemMultimodal::Norte;
    for (const char* data : {"2027-01-10", "2027-01-24"}) {
        auto porto = std::make_unique<Porto2>();
        porto->Descricao = "Itajaí";
        auto agenda = std::make_unique<Schedule2>();
        agenda->DataPrevisaoSaidaNavio = data;
        agenda->PortoAtracacao = std::move(porto);
        viagem.Schedules.Edit().push_back(std::move(agenda));
    }
    auto porto = std::make_unique<Porto2>();
    porto->Descricao = "Itajaí";
    viagem.PortoAtracacao = std::move(porto);
    cargas.SalvarNavioViagemDirecao(&viagem);
    const std::string xml = Enviado();
    std::size_t portos = 0;
    for (std::size_t at = 0; (at = xml.find("Descricao \"Itajaí\"", at)) != std::string::npos; ++at)
        ++portos;
    EXPECT_EQ(portos, 3);
    EXPECT_NE(xml.find("Carga}Schedule\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("Direcao \"Norte\""), std::string::npos);
}

// The freight value with its ICMS and without ISS; a false flag goes.
TEST_F(CargasICargas, AFreightValueWithICMSAndWithoutISS)
{
    auto icms = std::make_unique<ICMS2>();
    icms->Aliquota = std::make_unique<soap::TXSDecimal>("12");
    icms->SimplesNacional = false;
    FreteValor2 valor;
    valor.ICMS = std::move(icms);
    valor.ValorTotalAReceber = std::make_unique<soap::TXSDecimal>("1500.00");
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 5;
    cargas.AtualizarValorFrete(&protocolo, &valor);
    const std::string frete = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete}";
    const std::string icmsNs = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS}";
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}AtualizarValorFrete\n"
                                     "      {http://tempuri.org/}protocolo\n"
                                     "        " + kCarga + "protocoloIntegracaoCarga \"5\"\n"
                                     "      {http://tempuri.org/}valorFrete\n"
                                     "        " + frete + "ICMS\n"
                                     "          " + icmsNs + "Aliquota \"12\"\n"
                                     "          " + icmsNs + "SimplesNacional \"false\"\n"
                                     "        " + frete + "ValorTotalAReceber \"1500.00\"\n");
}

// Three products' freight apportionment, each with two components.
TEST_F(CargasICargas, TheFreightApportionmentOfThreeProducts)
{
    QByteArray itens;
    for (int i = 1; i <= 3; ++i) {
        const QByteArray n = QByteArray::number(i);
        itens += "<b:RateioFreteProduto><b:CodigoProduto>PRD-" + n + "</b:CodigoProduto><b:ListaRateioComponentes>"
                 "<b:RateioFreteProdutoComponentes><b:CodigoIntegracaoComponente>FRETE</b:CodigoIntegracaoComponente>"
                 "<b:ValorRateadoComponete>1" + n + ".50</b:ValorRateadoComponete></b:RateioFreteProdutoComponentes>"
                 "<b:RateioFreteProdutoComponentes><b:DescricaoComponente>ICMS</b:DescricaoComponente>"
                 "<b:ValorRateadoComponete>2" + n + "</b:ValorRateadoComponete></b:RateioFreteProdutoComponentes>"
                 "</b:ListaRateioComponentes><b:ValorRateado>3" + n + "</b:ValorRateado></b:RateioFreteProduto>";
    }
    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\">" +
             itens + "</a:Objeto><a:Status>true</a:Status>");
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 5;
    const auto retorno = cargas.ConsultarRateioFreteProdutos(&protocolo);
    const auto& rateios = *retorno->Objeto;
    ASSERT_EQ(rateios.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const RateioFreteProduto2& r = *rateios[std::size_t(i)];
        EXPECT_EQ(*r.CodigoProduto, "PRD-" + std::to_string(i + 1));
        EXPECT_EQ((*r.ValorRateado)->Text(), "3" + std::to_string(i + 1));
        ASSERT_EQ(r.ListaRateioComponentes->size(), 2);
        const auto& frete = *(*r.ListaRateioComponentes)[0];
        EXPECT_EQ(*frete.CodigoIntegracaoComponente, "FRETE");
        EXPECT_FALSE(frete.DescricaoComponente.Specified());
        EXPECT_EQ((*frete.ValorRateadoComponete)->Text(), "1" + std::to_string(i + 1) + ".50");
        const auto& icms = *(*r.ListaRateioComponentes)[1];
        EXPECT_EQ(*icms.DescricaoComponente, "ICMS");
        EXPECT_EQ((*icms.ValorRateadoComponete)->Text(), "2" + std::to_string(i + 1));
        EXPECT_FALSE(r.NumeroCarga.Specified());
    }
}

// The pages of loadings and of cargo types, and the cancelled loads.
TEST_F(CargasICargas, LoadingPagesCargoTypesAndCancelledLoads)
{
    Responde("<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Carga\" xmlns:f=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Frota\"><b:Carregamento><b:NumeroCarregamento>CR-1</b:NumeroCarregamento>"
             "<b:ProtocoloCarregamento>71</b:ProtocoloCarregamento><b:ProtocoloPreCarga>PC-9</b:ProtocoloPreCarga>"
             "<b:Veiculo><f:Placa>ABC1D23</f:Placa></b:Veiculo><b:Desconhecido>x</b:Desconhecido></b:Carregamento>"
             "</a:Itens><a:NumeroTotalDeRegistro>12</a:NumeroTotalDeRegistro></a:Objeto>");
    for (const auto& pagina : {cargas.BuscarCarregamentosPendentesIntegracao(0, 1),
                               cargas.BuscarCarregamentoEmMontagemPendenteIntegracao(0, 1)}) {
        const auto& c = *(*(*pagina->Objeto)->Itens)[0];
        EXPECT_EQ(*c.NumeroCarregamento, "CR-1");
        EXPECT_EQ(*c.ProtocoloCarregamento, 71);
        EXPECT_EQ(*c.ProtocoloPreCarga, "PC-9");
        EXPECT_EQ(*(*c.Veiculo)->Placa, "ABC1D23");
        EXPECT_FALSE(c.Reboque1.Specified());
        EXPECT_EQ(*(*pagina->Objeto)->NumeroTotalDeRegistro, 12);
    }

    Responde("<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Carga\" xmlns:c=\"http://schemas.microsoft.com/2003/10/Serialization/"
             "Arrays\"><b:TipoCargaEmbarcador><b:CNPJsDoTipoCargaNoEmbarcador><c:string>1</c:string>"
             "<c:string>2</c:string></b:CNPJsDoTipoCargaNoEmbarcador><b:ClasseONU>3</b:ClasseONU>"
             "<b:CodigoIntegracao>CONG</b:CodigoIntegracao><b:Descricao>Congelados</b:Descricao>"
             "</b:TipoCargaEmbarcador></a:Itens><a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto>");
    const auto tipos = cargas.BuscarTiposDeCargaEmbarcador(0, 10);
    const auto& tipo = *(*(*tipos->Objeto)->Itens)[0];
    EXPECT_EQ(*tipo.CNPJsDoTipoCargaNoEmbarcador, (ArrayOfstring{"1", "2"}));
    EXPECT_EQ(*tipo.ClasseONU, "3");
    EXPECT_EQ(*tipo.Descricao, "Congelados");
    EXPECT_FALSE(tipo.SequenciaONU.Specified());

    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.WebService.CargaCancelamento\"><b:CargaCancelamento>"
             "<b:DataCancelamento>2026-12-15T10:30:00-03:00</b:DataCancelamento>"
             "<b:MotivoCancelamento>Duplicada</b:MotivoCancelamento><b:PossuiDocumentoCancelado>true"
             "</b:PossuiDocumentoCancelado><b:ProtocoloCancelamento>4</b:ProtocoloCancelamento>"
             "<b:ProtocoloCarga>10</b:ProtocoloCarga></b:CargaCancelamento><b:CargaCancelamento>"
             "<b:DataCancelamento i:nil=\"true\"/><b:ProtocoloCarga>11</b:ProtocoloCarga></b:CargaCancelamento>"
             "</a:Objeto><a:Status>true</a:Status>");
    const auto canceladas = cargas.BuscarCargasCanceladasPorTransportador();
    EXPECT_EQ(Enviado(3), kEnvelope + "    {http://tempuri.org/}BuscarCargasCanceladasPorTransportador\n");
    const auto& lista = *canceladas->Objeto;
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ((*lista[0]->DataCancelamento)->Text(), "2026-12-15T10:30:00-03:00");
    EXPECT_EQ(*lista[0]->MotivoCancelamento, "Duplicada");
    EXPECT_TRUE(*lista[0]->PossuiDocumentoCancelado);
    EXPECT_EQ(*lista[0]->ProtocoloCancelamento, 4);
    EXPECT_TRUE(lista[1]->DataCancelamento.Specified());
    EXPECT_FALSE(*lista[1]->DataCancelamento);
    EXPECT_EQ(*lista[1]->ProtocoloCarga, 11);
}

// The binding: the SOAP action, the result element, and per operation what
// each parameter registers; one name in two operations registered apart.
TEST_F(CargasICargas, TheInterfaceIsBoundAsTheTableSays)
{
    const auto info = soap::InvRegistry().Find("ICargas");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Document());
    EXPECT_EQ(info->WSDLEncoding, "utf-8");
    EXPECT_EQ(info->ActionOf("FecharCarga"), "http://tempuri.org/ICargas/FecharCarga");
    EXPECT_EQ(info->Method("FecharCarga")->ReturnName, "FecharCargaResult");
    EXPECT_EQ(info->Method("FecharCarga")->Flags, soap::pfOptional | soap::pfNillable);
    EXPECT_EQ(info->Param("FecharCarga", "FecharCargaResult")->Namespace.Full(),
              "http://schemas.datacontract.org/2004/07/VAV.WebService");
    EXPECT_FALSE(info->Param("FecharCarga", "protocoloIntegracaoCarga"));
    EXPECT_TRUE(info->Param("ConfirmarFrete", "protocolo"));
    EXPECT_FALSE(info->Param("ConfirmarIntegracaoCarregamento", "protocolo"));
    EXPECT_EQ(info->Param("AverbarCarga", "forma")->Flags, soap::pfNone);
    EXPECT_FALSE(info->Param("AverbarCarga", "novoValorMercadoria"));
    EXPECT_FALSE(info->Param("CriarFaixaTemperatura", "faixaInicial"));
    EXPECT_EQ(info->Param("AtualizarFaixaTemperatura", "faixaInicial")->Flags, soap::pfNillable);
    EXPECT_FALSE(info->Param("InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada"));

    struct Row {
        const char* operacao;
        const char* parametro;
        const char* texto;
        unsigned flags;
    };
    const Row rows[] = {
        {"AgruparCargas", "ProtocoloCargas",
         "[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]",
         soap::pfNillable},
        {"VincularCargas", "protocolos",
         "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\", "
         "ArrayItemName=\"Protocolos\"]",
         soap::pfNillable},
        {"AverbarCarga", "forma", "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.Enumeradores\"]",
         soap::pfNone},
        {"AtualizarModeloVeicularCarga", "modeloVeicular",
         "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\"]",
         soap::pfNillable},
        {"EncerrarCarga", "ObservacaoEncerramento", "", soap::pfNillable},
        {"AtualizarFaixaTemperatura", "faixaFinal", "", soap::pfNillable},
        {"FecharCarga", "protocoloIntegracaoCarga", "", soap::pfNone},
    };
    for (const Row& row : rows) {
        const TParametro* achado = nullptr;
        for (const TOperacao& op : Operacoes())
            if (op.Nome == row.operacao)
                for (const TParametro& p : op.Lista())
                    if (p.Nome == row.parametro)
                        achado = &p;
        ASSERT_TRUE(achado) << row.operacao << " " << row.parametro;
        EXPECT_EQ(TextoDeRegistro(*achado), row.texto) << row.operacao;
        EXPECT_EQ(achado->Flags, row.flags) << row.operacao;
    }
}

template <class R>
std::string ClasseDe(const std::unique_ptr<R>& retorno)
{
    EXPECT_TRUE(retorno && retorno->Status.Specified() && *retorno->Status);
    return soap::RemClassRegistry().Find<R>()->ClassName();
}

// Every method sends its row: the operation, the action, the parameters in
// the row's order, and reads its row's result.
TEST_F(CargasICargas, EveryMethodSendsItsRow)
{
    Protocolos4 p;
    ModeloVeicular2 m;
    const soap::TXSDecimal d("1");
    const ArrayOfint ints{1};
    const ArrayOfProtocolos2 protocolos;
    using F = std::function<std::string(ICargas&)>;
    Carregamento3 carregamento;
    DocumentoTransporte2 documento;
    EnvioCancelamentoCarga2 envio;
    Viagem2 viagem;
    FreteValor2 frete;
    Produto3 produto;
    Protocolos3 documentacao;
    const std::map<std::string, F> chamadas = {
        {"BuscarDocumentacao", [&](ICargas& c) { return ClasseDe(c.BuscarDocumentacao(&documentacao)); }},
        {"GerarCarregamento", [&](ICargas& c) { return ClasseDe(c.GerarCarregamento(&carregamento)); }},
        {"SalvarDocumentoTransporte", [&](ICargas& c) { return ClasseDe(c.SalvarDocumentoTransporte(&documento)); }},
        {"EnviarCancelamentoCarga", [&](ICargas& c) { return ClasseDe(c.EnviarCancelamentoCarga(&envio)); }},
        {"SalvarNavioViagemDirecao", [&](ICargas& c) { return ClasseDe(c.SalvarNavioViagemDirecao(&viagem)); }},
        {"BuscarTiposDeCargaEmbarcador", [](ICargas& c) { return ClasseDe(c.BuscarTiposDeCargaEmbarcador(0, 10)); }},
        {"AtualizarValorFrete", [&](ICargas& c) { return ClasseDe(c.AtualizarValorFrete(&p, &frete)); }},
        {"ConsultarRateioFreteProdutos", [&](ICargas& c) { return ClasseDe(c.ConsultarRateioFreteProdutos(&p)); }},
        {"BuscarCarregamentoEmMontagemPendenteIntegracao",
         [](ICargas& c) { return ClasseDe(c.BuscarCarregamentoEmMontagemPendenteIntegracao(0, 10)); }},
        {"BuscarCarregamentosPendentesIntegracao",
         [](ICargas& c) { return ClasseDe(c.BuscarCarregamentosPendentesIntegracao(0, 10)); }},
        {"BuscarCargasCanceladasPorTransportador",
         [](ICargas& c) { return ClasseDe(c.BuscarCargasCanceladasPorTransportador()); }},
        {"SalvarProduto", [&](ICargas& c) { return ClasseDe(c.SalvarProduto(&produto)); }},
        {"ConfirmarFrete", [&](ICargas& c) { return ClasseDe(c.ConfirmarFrete(&p)); }},
        {"InformarSeparacaoMercadoria", [](ICargas& c) { return ClasseDe(c.InformarSeparacaoMercadoria(1, 50, true)); }},
        {"AlterarQuantidadeContainerBooking", [](ICargas& c) { return ClasseDe(c.AlterarQuantidadeContainerBooking(2, "B")); }},
        {"ConfirmarIntegracaoCargaTransportador", [](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCargaTransportador(1)); }},
        {"EncerrarCarga", [](ICargas& c) { return ClasseDe(c.EncerrarCarga(1, "fim")); }},
        {"BuscaTiposDeOperacao", [](ICargas& c) { return ClasseDe(c.BuscaTiposDeOperacao(0, 10)); }},
        {"BuscarModelosVeiculares", [](ICargas& c) { return ClasseDe(c.BuscarModelosVeiculares(0, 10)); }},
        {"ConsultarCargaAtivaPorNumero", [](ICargas& c) { return ClasseDe(c.ConsultarCargaAtivaPorNumero("C1")); }},
        {"AgruparCargas", [&](ICargas& c) { return ClasseDe(c.AgruparCargas(ints)); }},
        {"ConfirmarIntegracaoCargasAgrupadas", [&](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCargasAgrupadas(ints)); }},
        {"BuscarDocumentacoesPendentesIntegracao", [](ICargas& c) { return ClasseDe(c.BuscarDocumentacoesPendentesIntegracao(0, 10)); }},
        {"BuscarCargasPendentesIntegracao", [](ICargas& c) { return ClasseDe(c.BuscarCargasPendentesIntegracao(0, 10, "T", "F")); }},
        {"BuscarCargasRedespachoPendenteIntegracao", [](ICargas& c) { return ClasseDe(c.BuscarCargasRedespachoPendenteIntegracao(0, 10)); }},
        {"TransferirPedidoEntreCargas", [&](ICargas& c) { return ClasseDe(c.TransferirPedidoEntreCargas(&p, &p)); }},
        {"RemoverPedido", [&](ICargas& c) { return ClasseDe(c.RemoverPedido(&p)); }},
        {"ConfirmarIntegracaoCarga", [&](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCarga(&p)); }},
        {"FecharCarga", [](ICargas& c) { return ClasseDe(c.FecharCarga(1)); }},
        {"AverbarCarga", [&](ICargas& c) { return ClasseDe(c.AverbarCarga(1, 2, "B", 3, "O", FormaAverbacaoCTE::Definitiva, &d)); }},
        {"BloquearCancelamentoCarga", [](ICargas& c) { return ClasseDe(c.BloquearCancelamentoCarga(1, 2, "B", 3, "O")); }},
        {"InformarSinitroAvariaCarga", [](ICargas& c) { return ClasseDe(c.InformarSinitroAvariaCarga(1, 2, "B", 3, "O", "K")); }},
        {"BuscarCargasAguardandoConfirmacaoCancelamento", [](ICargas& c) { return ClasseDe(c.BuscarCargasAguardandoConfirmacaoCancelamento(0, 10)); }},
        {"ConfirmarRecebimentoCancelamentoCarga", [](ICargas& c) { return ClasseDe(c.ConfirmarRecebimentoCancelamentoCarga(1)); }},
        {"SolicitarCancelamentoDaCarga", [](ICargas& c) { return ClasseDe(c.SolicitarCancelamentoDaCarga(1, "M", "U")); }},
        {"SolicitarCancelamentoDosDocumentosDaCarga", [](ICargas& c) { return ClasseDe(c.SolicitarCancelamentoDosDocumentosDaCarga(1, "M", "U")); }},
        {"SolicitarCancelamentoDoPedido", [](ICargas& c) { return ClasseDe(c.SolicitarCancelamentoDoPedido(1, "M")); }},
        {"ConfirmarIntegracaoCarregamento", [](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCarregamento(1)); }},
        {"ConfirmarIntegracaoCarregamentoEmMontagem", [](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCarregamentoEmMontagem(1)); }},
        {"VincularCargas", [&](ICargas& c) { return ClasseDe(c.VincularCargas(protocolos)); }},
        {"BloquearCargaFilaCarregamento", [](ICargas& c) { return ClasseDe(c.BloquearCargaFilaCarregamento(1)); }},
        {"LiberarCargaFilaCarregamento", [](ICargas& c) { return ClasseDe(c.LiberarCargaFilaCarregamento(1)); }},
        {"LiberarEmissaoSemNFe", [](ICargas& c) { return ClasseDe(c.LiberarEmissaoSemNFe(1)); }},
        {"SolicitarEnvioEmailDocumentosDaCarga", [](ICargas& c) { return ClasseDe(c.SolicitarEnvioEmailDocumentosDaCarga(1, "a@b")); }},
        {"ConfirmarImpressaoCarga", [](ICargas& c) { return ClasseDe(c.ConfirmarImpressaoCarga(1)); }},
        {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", [](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCargaComCanhotosDigitalizados(1)); }},
        {"AlterarNumeroCarga", [](ICargas& c) { return ClasseDe(c.AlterarNumeroCarga(1, "N")); }},
        {"RemoverOutrosNumerosCarga", [](ICargas& c) { return ClasseDe(c.RemoverOutrosNumerosCarga(1, "N")); }},
        {"ConsultarCargaPedido", [](ICargas& c) { return ClasseDe(c.ConsultarCargaPedido(1)); }},
        {"InformarInicioViagemCarga", [](ICargas& c) { return ClasseDe(c.InformarInicioViagemCarga(1, "D")); }},
        {"ConfirmarIntegracaoCancelamentoTransportador", [](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCancelamentoTransportador(1)); }},
        {"BuscarDiarioBordo", [](ICargas& c) { return ClasseDe(c.BuscarDiarioBordo(1)); }},
        {"AtualizarModeloVeicularCarga", [&](ICargas& c) { return ClasseDe(c.AtualizarModeloVeicularCarga(&m, &p)); }},
        {"BuscarReciboValePedagio", [](ICargas& c) { return ClasseDe(c.BuscarReciboValePedagio(1)); }},
        {"BuscarListaReciboValePedagio", [](ICargas& c) { return ClasseDe(c.BuscarListaReciboValePedagio(1)); }},
        {"BuscarDocumentoCIOT", [](ICargas& c) { return ClasseDe(c.BuscarDocumentoCIOT(1)); }},
        {"BuscarCargasComCanhotosDigitalizados", [](ICargas& c) { return ClasseDe(c.BuscarCargasComCanhotosDigitalizados(0, 10)); }},
        {"CriarFaixaTemperatura", [&](ICargas& c) { return ClasseDe(c.CriarFaixaTemperatura("C", "D", &d, &d)); }},
        {"AtualizarFaixaTemperatura", [&](ICargas& c) { return ClasseDe(c.AtualizarFaixaTemperatura("C", "D", &d, &d)); }},
        {"ConfirmarConsultaAlteracoesPedidosFinalizadas", [&](ICargas& c) { return ClasseDe(c.ConfirmarConsultaAlteracoesPedidosFinalizadas(ints)); }},
        {"ConfirmarIntegracaoCargaPedidoDestinado", [](ICargas& c) { return ClasseDe(c.ConfirmarIntegracaoCargaPedidoDestinado(1)); }},
        {"IniciarViagem", [](ICargas& c) { return ClasseDe(c.IniciarViagem("K", "D", "E")); }},
        {"FinalizarViagem", [](ICargas& c) { return ClasseDe(c.FinalizarViagem("K", "D")); }},
        {"AtualizarPrevisaoEntrega", [](ICargas& c) { return ClasseDe(c.AtualizarPrevisaoEntrega("K", "D")); }},
    };
    ASSERT_EQ(Operacoes().size(), 64);
    std::set<std::string> vistas;
    for (const TOperacao& op : Operacoes()) {
        const std::string nome(op.Nome);
        vistas.insert(nome);
        const auto chamada = chamadas.find(nome);
        ASSERT_NE(chamada, chamadas.end()) << nome;
        const qsizetype antes = peer.Requests().size();
        EXPECT_EQ(chamada->second(cargas), op.Resultado) << nome;
        ASSERT_EQ(peer.Requests().size(), antes + 1) << nome;
        const testpeer::TRequest& request = peer.Requests().back();
        EXPECT_EQ(request.Header("SOAPAction"), QByteArray::fromStdString("\"http://tempuri.org/ICargas/" + nome + "\""));
        // The operation and its parameters, one line each at their depth.
        std::string esperado = "    {http://tempuri.org/}" + nome + "\n";
        for (const TParametro& p : op.Lista())
            esperado += "      {http://tempuri.org/}" + std::string(p.Nome);
        std::string obtido;
        const std::string xml = NormalisedXml(request.body).toStdString() + "\n";
        std::size_t inicio = 0;
        for (std::size_t fim; (fim = xml.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
            const std::string linha = xml.substr(inicio, fim - inicio);
            if (linha.rfind("    {", 0) == 0 && linha.rfind("     ", 0) != 0)
                obtido += linha + "\n";
            else if (linha.rfind("      {", 0) == 0 && linha.rfind("       ", 0) != 0)
                obtido += linha.substr(0, linha.find_first_of(" ", 6));
        }
        EXPECT_EQ(obtido, esperado) << nome;
    }
    EXPECT_EQ(vistas.size(), chamadas.size());
}

} // namespace
