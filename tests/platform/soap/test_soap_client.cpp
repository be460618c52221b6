// The SOAP client against a peer of ours on 127.0.0.1: the postcode service's
// interface as the module registers it, the three forms of SOAPAction,
// Faults, transport failures, broken replies, and message classes with
// nested records and lists going both ways.
#include "platform/soap/HTTPRIO.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testpeer::FakeHttpPeer;
using testpeer::NormalisedXml;
using testpeer::SoapEnvelope;
using testpeer::SoapReply;
using testpeer::TReply;
using testpeer::TRequest;

// The record of the address lists. Its fields carry no knowledge of XML; RegisterTypes ties each
// one to an element name through a member pointer, so a field added here stays out of the messages
// until it is registered there.
class CepStruct : public soap::TRemotable {
public:
    std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
};
using CepStructArray = std::vector<std::unique_ptr<CepStruct>>;

class TCliente : public soap::TRemotable {
public:
    std::string nome;
    // Sixty-four bits wide because the round trip uses 9007199254740993, which neither an int nor
    // a double could hold.
    long long codigo = 0;
};

// Text, floating point, integer and boolean side by side, so one record exercises each scalar
// conversion in both directions. The initialisers give a defined value to a member that a reply
// leaves out.
class TItem : public soap::TRemotable {
public:
    std::string produto;
    double peso = 0;
    int caixas = 0;
    bool inspecionado = false;
};
using TItemArray = std::vector<std::unique_ptr<TItem>>;
using TLacres = std::vector<std::string>;

// Combines the nested shapes: a single record held by pointer, a list of records and a list of
// plain strings. The pointers own what they hold, so an order can be moved but not copied.
class TPedido : public soap::TRemotable {
public:
    std::string numero;
    std::unique_ptr<TCliente> cliente;
    TItemArray itens;
    TLacres lacres;
};

// A service whose schema leaves its local elements unqualified: a list
// member written inline, a result list whose items carry a registered name.
class TPar : public soap::TRemotable {
public:
    // An optional member tells an absent element from an empty one, which a plain string cannot
    // do: a missing valor is seen through Specified().
    soap::TOptional<std::string> chave, valor;
};
using TPares = std::vector<std::unique_ptr<TPar>>;
// Its list is registered inline, so in XML the items appear as repeated pares elements directly
// under the record, with no element around them.
class TConsulta : public soap::TRemotable {
public:
    soap::TOptional<std::string> assunto;
    soap::TOptional<TPares> pares;
};

// Fills the two shared registries: how classes and lists map to XML, and how interfaces are
// called. It must run before a THTTPRIO is built, because the constructor throws for an interface
// name it does not find.
void RegisterTypes()
{
    auto& types = soap::RemClassRegistry();
    // The order of the members here is the order in which they are written to a request. Reading
    // does not depend on it, since replies are matched by element name.
    types.RegisterXSClass<CepStruct>("urn:ActionWebService", "CepStruct", "CepStruct",
                                     {soap::Member("cod_munic", &CepStruct::cod_munic),
                                      soap::Member("cep", &CepStruct::cep),
                                      soap::Member("endereco", &CepStruct::endereco),
                                      soap::Member("uf", &CepStruct::uf),
                                      soap::Member("nome_munic", &CepStruct::nome_munic),
                                      soap::Member("bairro", &CepStruct::bairro)});
    types.RegisterXSList<CepStructArray>("urn:ActionWebService", "CepStructArray", "CepStructArray");
    types.RegisterXSClass<TCliente>("urn:pedidos", "TCliente", "TCliente",
                                    {soap::Member("nome", &TCliente::nome), soap::Member("codigo", &TCliente::codigo)});
    types.RegisterXSClass<TItem>("urn:pedidos", "TItem", "TItem",
                                 {soap::Member("produto", &TItem::produto), soap::Member("peso", &TItem::peso),
                                  soap::Member("caixas", &TItem::caixas),
                                  soap::Member("inspecionado", &TItem::inspecionado)});
    // No item name is given here, so the items go out under the name of their class, TItem.
    types.RegisterXSList<TItemArray>("urn:pedidos", "TItemArray", "TItemArray");
    types.RegisterXSList<TLacres>("urn:pedidos", "TLacres", "TLacres");
    // WithItems names the elements of this one member: the strings of lacres are written as lacre,
    // whatever the list registration says.
    types.RegisterXSClass<TPedido>("urn:pedidos", "TPedido", "TPedido",
                                   {soap::Member("numero", &TPedido::numero), soap::Member("cliente", &TPedido::cliente),
                                    soap::Member("itens", &TPedido::itens),
                                    soap::Member("lacres", &TPedido::lacres).WithItems("lacre")});

    types.RegisterXSClass<TPar>("urn:pares", "TPar", "TPar",
                                {soap::Member("chave", &TPar::chave), soap::Member("valor", &TPar::valor)});
    // The fourth argument names the items, par instead of the class name TPar. It counts where the
    // list has an element of its own, not where a member is registered as xsInline.
    types.RegisterXSList<TPares>("urn:pares", "TPares", "TPares", "par");
    types.RegisterXSClass<TConsulta>("urn:pares", "TConsulta", "TConsulta",
                                     {soap::Member("assunto", &TConsulta::assunto),
                                      soap::Member("pares", &TConsulta::pares, soap::xsInline)});

    auto& interfaces = soap::InvRegistry();
    interfaces.RegisterInterface("IPares", "urn:pares", "utf-8");
    interfaces.RegisterInvokeOptions("IPares", soap::ioDocument);
    // The reply's value is looked for in an element named return. Other operations in these tests
    // are not registered singly and work without it.
    interfaces.RegisterMethodInfo("IPares", "consulta", "return", soap::pfNone);
    // Puts the parameters and everything below them in no namespace, while the operation element
    // itself stays in urn:pares.
    interfaces.RegisterElementForm("IPares", "consulta", soap::TElementForm::Unqualified);
    interfaces.RegisterInterface("IQELMCep", "urn:U_QELM-IQELMCep", "utf-8");
    // The client puts the name of the called operation in place of %operationName%, so ConsultaCep
    // is sent with urn:U_QELM-IQELMCep#ConsultaCep.
    interfaces.RegisterDefaultSOAPAction("IQELMCep", "urn:U_QELM-IQELMCep#%operationName%");
    interfaces.RegisterInvokeOptions("IQELMCep", soap::ioDocument);
    interfaces.RegisterInterface("IPedidos", "urn:pedidos", "utf-8");
    interfaces.RegisterDefaultSOAPAction("IPedidos", "urn:pedidos#%operationName%");
    interfaces.RegisterInvokeOptions("IPedidos", soap::ioDocument);
    // An action without the operation's name in it, and no action at all.
    interfaces.RegisterInterface("IReenvio", "urn:pedidos", "utf-8");
    interfaces.RegisterDefaultSOAPAction("IReenvio", "urn:pedidos/reenvio");
    interfaces.RegisterInvokeOptions("IReenvio", soap::ioDocument);
    // No default action is registered for this interface, which makes the client send the header
    // with an empty quoted value.
    interfaces.RegisterInterface("ISemAcao", "urn:pedidos", "utf-8");
    interfaces.RegisterInvokeOptions("ISemAcao", soap::ioDocument);
}

// Serves both as the path of the client's URL and as the request target expected at the peer.
const char* const kPath = "/WS/ConsultaCepWS.dll/soap/IQELMCep";

// Builds one address element of a reply. The values are inserted without escaping, so callers must
// pass text that is already valid inside XML.
QByteArray CepItem(const char* codMunic, const char* cep, const char* endereco, const char* uf, const char* municipio,
                   const char* bairro)
{
    return QByteArray("<item><cod_munic>") + codMunic + "</cod_munic><cep>" + cep + "</cep><endereco>" + endereco +
           "</endereco><uf>" + uf + "</uf><nome_munic>" + municipio + "</nome_munic><bairro>" + bairro +
           "</bairro></item>";
}

// The detail holds a child element, so a test can see that Detail() returns the text found within
// it and not the markup. The SOAP-ENV prefix is not declared here and has to come from the
// surrounding envelope.
QByteArray Fault(const char* code, const char* text)
{
    return SoapEnvelope(QByteArray("<SOAP-ENV:Fault><faultcode>") + code + "</faultcode><faultstring>" + text +
                        "</faultstring><faultactor>IQELMCep</faultactor><detail><motivo>token expirado</motivo>"
                        "</detail></SOAP-ENV:Fault>");
}

// Each test gets its own peer and its own client, so requests counted in one test never include
// those of another. The derived fixtures below add nothing but a parameter.
class SoapClientTest : public testing::Test {
protected:
    // Runs once for each suite, and the two parameterised suites inherit it, so the same
    // registrations are made several times in one process and the registries have to accept that.
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        RegisterTypes();
    }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // peer that is not listening.
        ASSERT_TRUE(peer.Listen());
        rio.SetURL(peer.Url(kPath));
    }

    // Makes the standard call, where just the postcode varies. The names given to Arg become the
    // element names, in this order, and the returned array owns its records.
    CepStructArray ConsultaCep(const std::string& cep)
    {
        return rio.Invoke<CepStructArray>("ConsultaCep", {soap::Arg("pHashAut", std::string("t0k3n")),
                                                          soap::Arg("cep", cep),
                                                          soap::Arg("pInfo", std::string("Frigorífico São João"))});
    }

    // Declared before the client, hence destroyed after it: the client is gone before the peer it
    // talks to.
    FakeHttpPeer peer;
    // Built together with the fixture object, which is after SetUpTestSuite, so the interface is
    // registered by then.
    soap::THTTPRIO rio{"IQELMCep"};
};

TEST_F(SoapClientTest, ConsultaCepPostsTheEnvelopeAndReadsTheAddresses)
{
    peer.SetReply(SoapReply(SoapEnvelope("<ConsultaCepResponse xmlns=\"urn:U_QELM-IQELMCep\"><return>" +
                                         CepItem("3550308", "01310100", "Avenida Paulista", "SP", "São Paulo",
                                                 "Bela Vista") +
                                         CepItem("3550308", "01310100", "Avenida Paulista (lado ímpar)", "SP",
                                                 "São Paulo", "Cerqueira César") +
                                         "</return></ConsultaCepResponse>")));

    const CepStructArray result = ConsultaCep("01310100");

    // Fatal because the next line takes the first request by index.
    ASSERT_EQ(peer.Requests().size(), 1);
    const TRequest& request = peer.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, kPath);
    EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
    // The quotation marks are part of the header's value, as SOAP 1.1 writes it.
    EXPECT_EQ(request.Header("SOAPAction"), "\"urn:U_QELM-IQELMCep#ConsultaCep\"");
    // The normal form shows each element as {namespace}name, indented by depth, with its text in
    // quotes. The comparison therefore fixes namespaces, order and nesting, but not the prefixes
    // the client happens to choose.
    EXPECT_EQ(NormalisedXml(request.body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {urn:U_QELM-IQELMCep}ConsultaCep\n"
              "      {urn:U_QELM-IQELMCep}pHashAut \"t0k3n\"\n"
              "      {urn:U_QELM-IQELMCep}cep \"01310100\"\n"
              "      {urn:U_QELM-IQELMCep}pInfo \"Frigorífico São João\"");

    ASSERT_EQ(result.size(), 2u);
    // A list holds pointers, so both are checked before the fields are read through them.
    ASSERT_TRUE(result[0] && result[1]);
    EXPECT_EQ(result[0]->cod_munic, "3550308");
    EXPECT_EQ(result[0]->cep, "01310100");
    EXPECT_EQ(result[0]->endereco, "Avenida Paulista");
    EXPECT_EQ(result[0]->uf, "SP");
    EXPECT_EQ(result[0]->nome_munic, "São Paulo");
    EXPECT_EQ(result[0]->bairro, "Bela Vista");
    EXPECT_EQ(result[1]->endereco, "Avenida Paulista (lado ímpar)");
    EXPECT_EQ(result[1]->bairro, "Cerqueira César");
}

TEST_F(SoapClientTest, PostcodeWithoutAddressesGivesAnEmptyArray)
{
    // Two ways to say nothing was found: an empty return element and a response without one. Both
    // give an empty array and no exception. A Body without the response element is a different
    // matter and counts as broken.
    for (const QByteArray& response : {QByteArray("<ConsultaCepResponse xmlns=\"urn:U_QELM-IQELMCep\"><return/></ConsultaCepResponse>"),
                                       QByteArray("<ConsultaCepResponse xmlns=\"urn:U_QELM-IQELMCep\"/>")}) {
        peer.SetReply(SoapReply(SoapEnvelope(response)));
        EXPECT_TRUE(ConsultaCep("99999999").empty()) << response.toStdString();
    }
}

TEST_F(SoapClientTest, ConsultaEnderecoSendsItsParametersInOrderWithTheLimitAsGiven)
{
    // The response element has no namespace here and is accepted all the same.
    peer.SetReply(SoapReply(SoapEnvelope("<ConsultaEnderecoResponse><return/></ConsultaEnderecoResponse>")));

    // Values that look empty are still sent: the empty bairro becomes an element without text and
    // the limit 0 becomes "0". Leaving them out would change the parameter list the service
    // receives.
    rio.Invoke<CepStructArray>("ConsultaEndereco",
                               {soap::Arg("pHashAut", std::string("t0k3n")), soap::Arg("endereco", std::string("RUA DA CONCEIÇÃO")),
                                soap::Arg("bairro", std::string("")), soap::Arg("nome_munic", std::string("JOÃO PESSOA")),
                                soap::Arg("uf", std::string("PB")), soap::Arg("limit", 0),
                                soap::Arg("pInfo", std::string("Frigorífico"))});

    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"urn:U_QELM-IQELMCep#ConsultaEndereco\"");
    EXPECT_EQ(NormalisedXml(peer.Requests()[0].body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {urn:U_QELM-IQELMCep}ConsultaEndereco\n"
              "      {urn:U_QELM-IQELMCep}pHashAut \"t0k3n\"\n"
              "      {urn:U_QELM-IQELMCep}endereco \"RUA DA CONCEIÇÃO\"\n"
              "      {urn:U_QELM-IQELMCep}bairro\n"
              "      {urn:U_QELM-IQELMCep}nome_munic \"JOÃO PESSOA\"\n"
              "      {urn:U_QELM-IQELMCep}uf \"PB\"\n"
              "      {urn:U_QELM-IQELMCep}limit \"0\"\n"
              "      {urn:U_QELM-IQELMCep}pInfo \"Frigorífico\"");
}

// The reply of a server that answers in the rpc style: prefixes of its own,
// xsi:type and array attributes, members out of order, an unknown member.
TEST_F(SoapClientTest, RepliesAreReadByLocalNames)
{
    // Nothing in this reply matches the client's own prefixes. The Header is passed over, the
    // unknown extra is ignored, the members are found although they come in another order than
    // registered, and a nil bairro reads as empty text.
    peer.SetReply({200, "OK", {},
                   "<?xml version=\"1.0\"?>"
                   "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                   "xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:NS2=\"urn:ActionWebService\">"
                   "<env:Header><trace>1</trace></env:Header>"
                   "<env:Body><NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_QELM-IQELMCep\">"
                   "<return xsi:type=\"enc:Array\" enc:arrayType=\"NS2:CepStruct[1]\">"
                   "<item xsi:type=\"NS2:CepStruct\"><uf xsi:type=\"xsd:string\">RS</uf>"
                   "<cep>90010000</cep><extra>x</extra><nome_munic>Porto Alegre</nome_munic>"
                   "<bairro xsi:nil=\"true\"/><cod_munic>4314902</cod_munic><endereco>Praça da Alfândega</endereco>"
                   "</item></return></NS1:ConsultaCepResponse></env:Body></env:Envelope>"});

    const CepStructArray result = ConsultaCep("90010000");

    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]->cod_munic, "4314902");
    EXPECT_EQ(result[0]->cep, "90010000");
    EXPECT_EQ(result[0]->endereco, "Praça da Alfândega");
    EXPECT_EQ(result[0]->uf, "RS");
    EXPECT_EQ(result[0]->nome_munic, "Porto Alegre");
    EXPECT_EQ(result[0]->bairro, "");
}

// The HTTP status a Fault arrives with; the outcome must be the same in each row.
struct FaultRow {
    const char* name;
    int status;
};

// SoapClientTest is a plain fixture, so the parameter comes in through WithParamInterface beside
// it.
class SoapFaultTest : public SoapClientTest, public testing::WithParamInterface<FaultRow> {};

TEST_P(SoapFaultTest, FaultRaisesERemotableException)
{
    // The Fault outweighs the status: with 500 it is not reported as an HTTP error, and with 200
    // it is not taken for a result.
    peer.SetReply({GetParam().status, GetParam().status == 200 ? "OK" : "Internal Server Error", {},
                   Fault("SOAP-ENV:Server", "Token de acesso inválido")});
    try {
        ConsultaCep("01310100");
        // FAIL records the failure and returns rather than throwing, so the handler below cannot
        // swallow it. An exception of another type passes the handler and fails the test as well.
        FAIL() << "no fault raised";
    } catch (const soap::ERemotableException& e) {
        EXPECT_EQ(e.FaultCode(), "SOAP-ENV:Server");
        EXPECT_EQ(e.FaultString(), "Token de acesso inválido");
        // what() carries the faultstring alone, so code that just shows the message gives the user
        // the server's own text.
        EXPECT_EQ(std::string(e.what()), "Token de acesso inválido");
        EXPECT_EQ(e.FaultActor(), "IQELMCep");
        EXPECT_EQ(e.Detail(), "token expirado");
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, SoapFaultTest,
                         testing::Values(FaultRow{"with_status_500", 500}, FaultRow{"with_status_200", 200}),
                         [](const testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

TEST_F(SoapClientTest, ErrorStatusWithoutFaultIsAnHttpException)
{
    // The body is no SOAP, so the status decides. The same kind of page with status 200 raises
    // ESOAPError instead, as the broken replies show.
    peer.SetReply({503, "Service Unavailable", {}, "<html><body>manutenção</body></html>"});
    try {
        ConsultaCep("01310100");
        FAIL() << "nothing raised";
    } catch (const soap::ESOAPHTTPException& e) {
        EXPECT_EQ(e.Kind(), http::EHttpError::TKind::HttpStatus);
        EXPECT_EQ(e.StatusCode(), 503);
        // The exception keeps the whole response, so a caller can still log what the server said.
        EXPECT_EQ(e.Response().Body, "<html><body>manutenção</body></html>");
    }
}

struct BrokenRow {
    const char* name;
    QByteArray body;
};

class SoapBrokenReplyTest : public SoapClientTest, public testing::WithParamInterface<BrokenRow> {};

// A reply that is not a whole SOAP envelope gives no values at all.
TEST_P(SoapBrokenReplyTest, RaisesESOAPError)
{
    // The status is 200 throughout, so the error has to come from reading the body and not from
    // HTTP.
    peer.SetReply({200, "OK", {}, GetParam().body});
    EXPECT_THROW(ConsultaCep("01310100"), soap::ESOAPError);
}

// In the first row the item is complete but return and ConsultaCepResponse are never closed;
// handing out the address read so far would pass a partial list off as the whole one. The last two
// rows are well-formed XML that still lacks a Body, or a response element inside it.
INSTANTIATE_TEST_SUITE_P(
    Replies, SoapBrokenReplyTest,
    testing::Values(
        BrokenRow{"cut_inside_the_array",
                  SoapEnvelope("<ConsultaCepResponse><return>" +
                               CepItem("3550308", "01310100", "Avenida Paulista", "SP", "São Paulo", "Bela Vista"))
                      .left(420)},
        BrokenRow{"html_page", "<html><body>Erro</body></html>"},
        BrokenRow{"not_xml", "Internal error"},
        BrokenRow{"empty", ""},
        BrokenRow{"envelope_without_body",
                  "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"/>"},
        BrokenRow{"empty_body", SoapEnvelope("")}),
    [](const testing::TestParamInfo<BrokenRow>& info) { return std::string(info.param.name); });

TEST_F(SoapClientTest, ValueThatDoesNotReadAsItsTypeRaisesAConvertError)
{
    soap::THTTPRIO pedidos("IPedidos");
    pedidos.SetURL(peer.Url("/pedidos"));
    // The reply is a valid envelope with the expected element; just its text cannot be read as an
    // int. The outcome is an exception, not a zero that could pass for a count.
    peer.SetReply(SoapReply(SoapEnvelope("<ContarResponse><return>doze</return></ContarResponse>")));

    EXPECT_THROW(pedidos.Invoke<int>("Contar", {}), soap::ESOAPDomConvertError);
}

// The peer answers with the order it was sent, as the reply's result.
TReply Echo(const TRequest& request)
{
    QByteArray body = request.body;
    // The opening tag is 15 characters long, so start points just behind it. The search is for the
    // literal prefix SOAP-ENV and thus relies on the client writing exactly that. What the client
    // declares on its Envelope is not carried over.
    const qsizetype start = body.indexOf("<SOAP-ENV:Body>") + 15;
    body = body.mid(start, body.indexOf("</SOAP-ENV:Body>") - start);
    // The regular expressions work on QString; decoding and encoding as UTF-8 keeps the accented
    // names intact.
    QString text = QString::fromUtf8(body);
    // The group keeps the bracket, an optional slash and the prefix, so opening and closing tags
    // are renamed alike: a tag such as <p:Enviar becomes <p:EnviarResponse.
    text.replace(QRegularExpression("(</?\\w+:)Enviar\\b"), "\\1EnviarResponse");
    // The word boundary and the required bracket keep the pattern from touching the namespace name
    // urn:pedidos.
    text.replace(QRegularExpression("(</?\\w+:)pedido\\b"), "\\1return");
    return SoapReply(SoapEnvelope(text.toUtf8()));
}

TEST_F(SoapClientTest, NestedRecordsAndListsGoBothWays)
{
    TPedido pedido;
    pedido.numero = "PV-001";
    pedido.cliente = std::make_unique<TCliente>();
    pedido.cliente->nome = "Açougue Bom Preço Ltda";
    // The value is 2^53 + 1, the first integer a double cannot represent; it comes back exact only
    // if the client never converts it to floating point.
    pedido.cliente->codigo = 9007199254740993LL;
    // The second item has zero boxes and a false flag, which must be written out like other values
    // and not be dropped as defaults.
    for (const auto& [produto, peso, caixas, inspecionado] :
         {std::tuple("Picanha maturada", 1234.5, 12, true), std::tuple("Fraldinha", 0.1, 0, false)}) {
        // The reference points to the record on the heap, so it would stay valid even if the
        // vector grew and moved its pointers.
        auto& item = *pedido.itens.emplace_back(std::make_unique<TItem>());
        item.produto = produto;
        item.peso = peso;
        item.caixas = caixas;
        item.inspecionado = inspecionado;
    }
    pedido.lacres = {"L-01", "L-02"};
    soap::THTTPRIO pedidos("IPedidos");
    pedidos.SetURL(peer.Url("/pedidos"));
    // A handler in place of a fixed reply makes the peer answer from the request, so the values
    // read back are the ones the client itself wrote.
    peer.SetHandler(Echo);

    // A single record comes back in a unique_ptr that the caller owns.
    const std::unique_ptr<TPedido> echoed = pedidos.Invoke<std::unique_ptr<TPedido>>("Enviar", {soap::Arg("pedido", pedido)});

    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(NormalisedXml(peer.Requests()[0].body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {urn:pedidos}Enviar\n"
              "      {urn:pedidos}pedido\n"
              "        {urn:pedidos}numero \"PV-001\"\n"
              "        {urn:pedidos}cliente\n"
              "          {urn:pedidos}nome \"Açougue Bom Preço Ltda\"\n"
              "          {urn:pedidos}codigo \"9007199254740993\"\n"
              "        {urn:pedidos}itens\n"
              "          {urn:pedidos}TItem\n"
              "            {urn:pedidos}produto \"Picanha maturada\"\n"
              "            {urn:pedidos}peso \"1234.5\"\n"
              "            {urn:pedidos}caixas \"12\"\n"
              "            {urn:pedidos}inspecionado \"true\"\n"
              "          {urn:pedidos}TItem\n"
              "            {urn:pedidos}produto \"Fraldinha\"\n"
              "            {urn:pedidos}peso \"0.1\"\n"
              "            {urn:pedidos}caixas \"0\"\n"
              "            {urn:pedidos}inspecionado \"false\"\n"
              "        {urn:pedidos}lacres\n"
              "          {urn:pedidos}lacre \"L-01\"\n"
              "          {urn:pedidos}lacre \"L-02\"");
    // Fatal, as are the checks of the nested record and of the list size: the lines after them
    // dereference.
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->numero, "PV-001");
    ASSERT_TRUE(echoed->cliente);
    EXPECT_EQ(echoed->cliente->nome, "Açougue Bom Preço Ltda");
    EXPECT_EQ(echoed->cliente->codigo, 9007199254740993LL);
    ASSERT_EQ(echoed->itens.size(), 2u);
    EXPECT_EQ(echoed->itens[0]->produto, "Picanha maturada");
    // Exact comparison is right here, since the text "1234.5" has to read back as the very same
    // double.
    EXPECT_EQ(echoed->itens[0]->peso, 1234.5);
    EXPECT_EQ(echoed->itens[0]->caixas, 12);
    EXPECT_TRUE(echoed->itens[0]->inspecionado);
    EXPECT_EQ(echoed->itens[1]->peso, 0.1);
    EXPECT_FALSE(echoed->itens[1]->inspecionado);
    // The parentheses are needed because the macro would take the comma inside the braces as
    // separating its own arguments.
    EXPECT_EQ(echoed->lacres, (TLacres{"L-01", "L-02"}));
}

TEST_F(SoapClientTest, UnqualifiedElementsAnInlineListAndNamedItems)
{
    TConsulta consulta;
    consulta.assunto = "frete";
    for (const char* chave : {"a", "b"}) {
        // Edit() gives access to the list inside the optional, so the items are added in place.
        auto& par = *consulta.pares.Edit().emplace_back(std::make_unique<TPar>());
        par.chave = chave;
        par.valor = std::string(chave) + "1";
    }
    soap::THTTPRIO pares("IPares");
    pares.SetURL(peer.Url("/pares"));
    // The response element is qualified and everything inside it is not, the form registered for
    // this operation. The second par has no valor, which has to stay unspecified.
    peer.SetReply(SoapReply(SoapEnvelope("<p:consultaResponse xmlns:p=\"urn:pares\"><return>"
                                         "<par><chave>x</chave><valor>1</valor></par><par><chave>y</chave></par>"
                                         "</return></p:consultaResponse>")));

    const TPares resposta = pares.Invoke<TPares>("consulta", {soap::Arg("arg0", consulta)});

    ASSERT_EQ(peer.Requests().size(), 1);
    // Empty braces mean no namespace. The inline list shows as two pares elements side by side,
    // and the registered name par does not appear in them.
    EXPECT_EQ(NormalisedXml(peer.Requests()[0].body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {urn:pares}consulta\n"
              "      {}arg0\n"
              "        {}assunto \"frete\"\n"
              "        {}pares\n"
              "          {}chave \"a\"\n"
              "          {}valor \"a1\"\n"
              "        {}pares\n"
              "          {}chave \"b\"\n"
              "          {}valor \"b1\"");
    ASSERT_EQ(resposta.size(), 2u);
    EXPECT_EQ(*resposta[0]->chave, "x");
    EXPECT_EQ(*resposta[0]->valor, "1");
    EXPECT_EQ(*resposta[1]->chave, "y");
    // The element was absent, so the member is unspecified instead of holding an empty text.
    EXPECT_FALSE(resposta[1]->valor.Specified());

    // The same list elsewhere, qualified, names its items as registered; an
    // inline member reads back item by item.
    soap::THTTPRIO pedidos("IPedidos");
    pedidos.SetURL(peer.Url("/pedidos"));
    peer.SetReply(SoapReply(SoapEnvelope("<p:EcoResponse xmlns:p=\"urn:pares\"><return><assunto>z</assunto>"
                                         "<pares><chave>1</chave></pares><pares><chave>2</chave></pares>"
                                         "</return></p:EcoResponse>")));
    // Moved, because a vector of unique_ptr cannot be copied; consulta must not be used for its
    // pairs after this.
    const TPares lista = std::move(consulta.pares.Edit());
    const auto eco = pedidos.Invoke<std::unique_ptr<TConsulta>>("Eco", {soap::Arg("lista", lista)});
    // Index 1, since the peer keeps the requests of both clients in one list. The parameter takes
    // the namespace of the called interface, while the items keep urn:pares, where the list type
    // was registered.
    EXPECT_EQ(NormalisedXml(peer.Requests()[1].body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {urn:pedidos}Eco\n"
              "      {urn:pedidos}lista\n"
              "        {urn:pares}par\n"
              "          {urn:pares}chave \"a\"\n"
              "          {urn:pares}valor \"a1\"\n"
              "        {urn:pares}par\n"
              "          {urn:pares}chave \"b\"\n"
              "          {urn:pares}valor \"b1\"");
    ASSERT_TRUE(eco);
    EXPECT_EQ(*eco->assunto, "z");
    ASSERT_EQ(eco->pares->size(), 2u);
    // The inner star opens the optional, the index picks the record and the outer star opens its
    // member.
    EXPECT_EQ(*(*eco->pares)[1]->chave, "2");
}

TEST_F(SoapClientTest, TheThreeFormsOfTheAction)
{
    // The replies are chosen by the action without its quotation marks; the empty key answers the
    // interface that has no action.
    peer.SetHandler(testpeer::RepliesBySOAPAction({{"urn:pedidos#Cancelar", SoapReply(SoapEnvelope("<R/>"))},
                                                   {"urn:pedidos/reenvio", SoapReply(SoapEnvelope("<R/>"))},
                                                   {"", SoapReply(SoapEnvelope("<R/>"))}}));
    for (const char* interface : {"IPedidos", "IReenvio", "ISemAcao"}) {
        // This local client hides the fixture's rio, and each round builds one for its own
        // interface.
        soap::THTTPRIO rio(interface);
        rio.SetURL(peer.Url("/pedidos"));
        // The same operation name is used throughout, so differences in the header come from the
        // registration alone.
        rio.InvokeVoid("Cancelar", {soap::Arg("numero", std::string("PV-001"))});
    }

    ASSERT_EQ(peer.Requests().size(), 3);
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"urn:pedidos#Cancelar\"");
    EXPECT_EQ(peer.Requests()[1].Header("SOAPAction"), "\"urn:pedidos/reenvio\"");
    // An empty action is still sent: the header is present and holds just the two quotation marks.
    ASSERT_TRUE(peer.Requests()[2].HasHeader("SOAPAction"));
    EXPECT_EQ(peer.Requests()[2].Header("SOAPAction"), "\"\"");
}

TEST_F(SoapClientTest, WhatWasNeverRegisteredOrSetFailsWithoutARequest)
{
    // Derived from the right base, so it compiles as a message type, but it is never handed to the
    // registry.
    class TNaoRegistrado : public soap::TRemotable {};
    EXPECT_THROW(soap::THTTPRIO("INaoRegistrada"), soap::ESOAPError);
    try {
        // The result type is looked up before anything is sent; otherwise the server could carry
        // out an operation whose answer cannot be read.
        rio.Invoke<std::unique_ptr<TNaoRegistrado>>("ConsultaCep", {});
        FAIL() << "nothing raised";
    } catch (const soap::ESOAPDomConvertError& e) {
        EXPECT_STREQ(e.what(), "Remotable Type TNaoRegistrado not registered");
    }
    TNaoRegistrado nada;
    EXPECT_THROW(rio.InvokeVoid("ConsultaCep", {soap::Arg("x", nada)}), soap::ESOAPDomConvertError);
    // The interface is known, so construction succeeds; the missing URL is noticed at the first
    // call.
    soap::THTTPRIO semEndereco("IQELMCep");
    try {
        semEndereco.InvokeVoid("ConsultaCep", {});
        FAIL() << "nothing raised";
    } catch (const soap::ESOAPHTTPException& e) {
        EXPECT_STREQ(e.what(), "No WSDL or URL property was set in the THTTPRIO component. You must set the WSDL or "
                               "URL property before invoking the Web Service");
        // Kind() is empty because no transfer was attempted, which tells a missing setting apart
        // from network failures.
        EXPECT_FALSE(e.Kind());
    }
    // One check for all the calls above, none of which may have reached the peer.
    EXPECT_TRUE(peer.Requests().empty());
}

// Text XML cannot carry would leave altered: nothing is sent, and the
// message names the member.
TEST_F(SoapClientTest, TextXmlCannotCarryIsRefusedBeforeSending)
{
    TPedido pedido;
    pedido.numero = "PV-001";
    pedido.cliente = std::make_unique<TCliente>();
    // XML 1.0 forbids U+0001 even as a character reference, so escaping would not help.
    pedido.cliente->nome = "Açougue\x01";
    soap::THTTPRIO pedidos("IPedidos");
    pedidos.SetURL(peer.Url("/pedidos"));
    try {
        pedidos.InvokeVoid("Enviar", {soap::Arg("pedido", pedido)});
        FAIL() << "nothing raised";
    } catch (const soap::ESOAPError& e) {
        // The path starts with the name given to Arg and follows the registered member names down
        // to the field at fault.
        EXPECT_STREQ(e.what(), "pedido.cliente.nome holds a character that XML cannot carry (U+0001); the request "
                               "was not sent");
    }
    // C3 opens a two-byte UTF-8 sequence that never continues, so the field is not valid text and
    // is refused as well.
    pedido.cliente->nome = "A\xC3";
    EXPECT_THROW(pedidos.InvokeVoid("Enviar", {soap::Arg("pedido", pedido)}), soap::ESOAPError);
    EXPECT_TRUE(peer.Requests().empty());
}

TEST_F(SoapClientTest, TransportFailuresAreHttpExceptions)
{
    peer.SetMode(testpeer::TMode::Slow);
    // Limits how long the call waits on the slow peer, so the test ends soon and with a timeout.
    rio.HTTP().SetReadTimeout(300);
    try {
        ConsultaCep("01310100");
        FAIL() << "nothing raised";
    } catch (const soap::ESOAPHTTPException& e) {
        EXPECT_EQ(e.Kind(), http::EHttpError::TKind::Timeout);
    }

    // The address is taken while the peer still listens. Once it is closed nobody accepts
    // connections there, which gives a refusal and not a timeout, and the two must be told apart
    // by Kind().
    const std::string closed = peer.Url(kPath);
    peer.Close();
    rio.SetURL(closed);
    try {
        ConsultaCep("01310100");
        FAIL() << "nothing raised";
    } catch (const soap::ESOAPHTTPException& e) {
        EXPECT_EQ(e.Kind(), http::EHttpError::TKind::ConnectionRefused);
    }
}

} // namespace
