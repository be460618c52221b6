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
    const std::map<std::string, F> chamadas = {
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
    ASSERT_EQ(Operacoes().size(), 52);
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
