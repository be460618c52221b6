// RPC/encoded: the interfaces registered without ioDocument. Parts with
// their xsi:type, lists as SOAP-ENC arrays, replies whose values sit in
// multi-reference elements, out and in/out parameters.
#include "platform/soap/HTTPRIO.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"

#include <gtest/gtest.h>

namespace {

using testpeer::NormalisedXml;
using testpeer::SoapEnvelope;
using testpeer::SoapReply;

// This is the namespace of the types, kept apart from the interface's own "urn:U_QELM-IQELM". The
// expected xsi:type "{urn:U_QELM}TArquivo" and the NS2 prefix in the replies have to agree with
// it.
const char* const kTypes = "urn:U_QELM";

// A list of text of its own: another registered list may hold text too.
struct TMarcas : std::vector<std::string> {
    using std::vector<std::string>::vector;
};

class TArquivo : public soap::TRemotable {
public:
    std::string Nome;
    int Paginas = 0;
    // A null pointer stands for no date: it is written as xsi:nil and stays null when a reply
    // leaves the element out.
    std::unique_ptr<soap::TXSDateTime> Criado;
    TMarcas Marcas;
};
using TArquivos = std::vector<std::unique_ptr<TArquivo>>;

enum class TFormato { PDF, XML };
// The texts follow the order of the enumerators: TFormato::XML has the value 1 and travels as
// kFormatos[1], "XML". A new enumerator needs its text at the same position.
const char* const kFormatos[] = {"PDF", "XML"};

class SoapRpcTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The tests look up types and the interface
    // without checking that they are there, so everything they use has to be registered here.
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        auto& t = soap::RemClassRegistry();
        t.RegisterXSList<TMarcas>(kTypes, "TMarcas", "TStringDynArray");
        t.RegisterXSClass<TArquivo>(kTypes, "TArquivo", "TArquivo",
                                    {soap::Member("Nome", &TArquivo::Nome), soap::Member("Paginas", &TArquivo::Paginas),
                                     soap::Member("Criado", &TArquivo::Criado), soap::Member("Marcas", &TArquivo::Marcas)});
        t.RegisterXSList<TArquivos>(kTypes, "TArquivos", "TArquivos");
        t.RegisterXSEnum<TFormato>(kTypes, "TFormato", "TFormato", kFormatos);
        auto& i = soap::InvRegistry();
        i.RegisterInterface("IQELM", "urn:U_QELM-IQELM", "utf-8");
        // The placeholder gives way to the name of the operation called: Contar becomes
        // "urn:U_QELM-IQELM#Contar", the action that the peer test expects.
        i.RegisterDefaultSOAPAction("IQELM", "urn:U_QELM-IQELM#%operationName%");
    }

    // The result of Find is dereferenced unchecked, so this may only be called once SetUpTestSuite
    // has registered IQELM.
    static soap::TInterfaceInfo Interface() { return *soap::InvRegistry().Find("IQELM"); }

    // Wraps the parts in a ListarResponse. NS1 and NS2 are declared on that element and end with
    // it, so whatever a test places after the response must declare NS2 again. The xsi, xsd and
    // SOAP-ENC prefixes are not declared here and have to come from SoapEnvelope.
    static QByteArray Reply(const QByteArray& body)
    {
        return SoapEnvelope("<NS1:ListarResponse xmlns:NS1=\"urn:U_QELM-IQELM\" xmlns:NS2=\"urn:U_QELM\" "
                            "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
                            body + "</NS1:ListarResponse>");
    }
};

TEST_F(SoapRpcTest, PartsAreTypedAndListsAreArrays)
{
    // Criado is left null on purpose, so that the request shows a nil member inside a record.
    TArquivo a;
    a.Nome = "nota.pdf";
    a.Paginas = 2;
    a.Marcas = {"fiscal", "2024"};
    const TMarcas marcas{"a"};
    const TFormato formato = TFormato::XML;
    const std::string texto = "Ação";
    // A null decimal as a parameter. No parameter information is registered for it here, yet in
    // this style it is expected to travel as nil and without an xsi:type.
    const std::unique_ptr<soap::TXSDecimal> valor;
    const soap::TArg args[] = {soap::Arg("pTexto", texto), soap::Arg("pArquivo", a), soap::Arg("pMarcas", marcas),
                               soap::Arg("pFormato", formato), soap::Arg("pValor", valor)};

    // Two rules are easy to miss in the expected text. The parts and members carry no namespace,
    // only the operation does. A list appears as SOAP-ENC Array with the item type and count in
    // arrayType, string[2] for the two Marcas, and its registered name TStringDynArray shows up
    // nowhere.
    EXPECT_EQ(NormalisedXml(QByteArray::fromStdString(soap::WriteRequest(Interface(), "Guardar", args))).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body "
              "{http://schemas.xmlsoap.org/soap/envelope/}encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"\n"
              "    {urn:U_QELM-IQELM}Guardar\n"
              "      {}pTexto {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/XMLSchema}string\" \"Ação\"\n"
              "      {}pArquivo {http://www.w3.org/2001/XMLSchema-instance}type=\"{urn:U_QELM}TArquivo\"\n"
              "        {}Nome {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/XMLSchema}string\" \"nota.pdf\"\n"
              "        {}Paginas {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/XMLSchema}int\" \"2\"\n"
              "        {}Criado {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"\n"
              "        {}Marcas {http://schemas.xmlsoap.org/soap/encoding/}arrayType=\"{http://www.w3.org/2001/XMLSchema}string[2]\" "
              "{http://www.w3.org/2001/XMLSchema-instance}type=\"{http://schemas.xmlsoap.org/soap/encoding/}Array\"\n"
              "          {}item {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/XMLSchema}string\" \"fiscal\"\n"
              "          {}item {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/XMLSchema}string\" \"2024\"\n"
              "      {}pMarcas {http://schemas.xmlsoap.org/soap/encoding/}arrayType=\"{http://www.w3.org/2001/XMLSchema}string[1]\" "
              "{http://www.w3.org/2001/XMLSchema-instance}type=\"{http://schemas.xmlsoap.org/soap/encoding/}Array\"\n"
              "        {}item {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/XMLSchema}string\" \"a\"\n"
              "      {}pFormato {http://www.w3.org/2001/XMLSchema-instance}type=\"{urn:U_QELM}TFormato\" \"XML\"\n"
              "      {}pValor {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"");
}

// The result is an array whose items are references to elements after the
// response; the out parameters come by name, in any order.
TEST_F(SoapRpcTest, ReferencesArraysAndOutParameters)
{
    // The parts come as pTotal, return, pFiltro, whereas args holds pFiltro before pTotal.
    // Matching by position would therefore mix them up.
    const QByteArray reply = Reply(
        "<pTotal xsi:type=\"xsd:int\">2</pTotal>"
        "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:TArquivo[2]\">"
        "<item href=\"#1\"/><item href=\"#2\"/></return>"
        "<pFiltro xsi:type=\"xsd:string\">todos</pFiltro>");
    // The multi-reference elements follow the response inside the Body.
    QByteArray withRefs = reply;
    // The new elements go in before the literal closing tag, so the prefix must be the one
    // SoapEnvelope writes; if the text were not found, replace would change nothing and the
    // references would lead nowhere. Both records point to the same array, id 3.
    withRefs.replace("</SOAP-ENV:Body>",
                     "<NS2:TArquivo xmlns:NS2=\"urn:U_QELM\" id=\"1\" xsi:type=\"NS2:TArquivo\"><Nome xsi:type=\"xsd:string\">a.xml</Nome>"
                     "<Paginas xsi:type=\"xsd:int\">1</Paginas><Criado xsi:type=\"xsd:dateTime\">2024-05-01T10:00:00-03:00</Criado>"
                     "<Marcas href=\"#3\"/></NS2:TArquivo>"
                     "<NS2:TArquivo xmlns:NS2=\"urn:U_QELM\" id=\"2\" xsi:type=\"NS2:TArquivo\"><Nome>b.xml</Nome><Marcas href=\"#3\"/></NS2:TArquivo>"
                     "<SOAP-ENC:Array id=\"3\" SOAP-ENC:arrayType=\"xsd:string[2]\"><item>x</item><item>y</item></SOAP-ENC:Array>"
                     "</SOAP-ENV:Body>");
    // The starting values differ from those in the reply, so the checks below can tell an assigned
    // parameter from an untouched one.
    int total = -1;
    std::string filtro = "antigo";
    TArquivos arquivos;
    // The result is handed over as a type reference and an address, which must speak of the same
    // type.
    const soap::detail::TTypeRef type = soap::detail::RefOf<TArquivos>();
    const soap::TArg args[] = {soap::InOut("pFiltro", filtro), soap::Out("pTotal", total)};

    soap::ReadResponse(Interface(), "Listar", withRefs, args, &type, &arquivos);

    EXPECT_EQ(total, 2);
    EXPECT_EQ(filtro, "todos");
    ASSERT_EQ(arquivos.size(), 2u);
    EXPECT_EQ(arquivos[0]->Nome, "a.xml");
    EXPECT_EQ(arquivos[0]->Paginas, 1);
    // An assertion that stops the test, because the next line dereferences the date.
    ASSERT_TRUE(arquivos[0]->Criado);
    EXPECT_EQ(arquivos[0]->Criado->Text(), "2024-05-01T10:00:00-03:00");
    EXPECT_EQ(arquivos[0]->Marcas, (TMarcas{"x", "y"}));
    EXPECT_EQ(arquivos[1]->Nome, "b.xml");
    // The second record has no Criado element at all, which leaves the pointer null just as nil
    // would.
    EXPECT_FALSE(arquivos[1]->Criado);
    // Element 3 is used for the second time here. Each record needs its own full copy, so reading
    // it for the first one must not use it up.
    EXPECT_EQ(arquivos[1]->Marcas, (TMarcas{"x", "y"}));
}

// A Variant of the engine's own: a byte array and an array whose items may
// be references, inner arrays and nil; an array nested past the limit is
// refused both ways.
TEST_F(SoapRpcTest, ByteArraysAndArraysInVariants)
{
    // One item of each kind: a reference, a nil, an inner array and a typed text. The reference
    // leads to the base64 element added below, whose content stands for the bytes 0x00 and 0xFF.
    QByteArray reply = Reply("<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:anyType[4]\">"
                             "<item href=\"#1\"/><item xsi:nil=\"true\"/>"
                             "<item xsi:type=\"SOAP-ENC:Array\"><item xsi:type=\"xsd:int\">2</item></item>"
                             "<item xsi:type=\"xsd:string\">fim</item></return>");
    reply.replace("</SOAP-ENV:Body>", "<b id=\"1\" xsi:type=\"xsd:base64Binary\">AP8=</b></SOAP-ENV:Body>");
    soap::TVariant dado;
    const soap::detail::TTypeRef type = soap::detail::RefOf<soap::TVariant>();
    soap::ReadResponse(Interface(), "Listar", reply, {}, &type, &dado);
    EXPECT_EQ(dado, soap::TVariant::Array({soap::TVariant::Bytes({0x00, 0xFF}), nullptr, soap::TVariant::Array({2}),
                                          std::string("fim")}));
    // The zero byte comes first, so handling the content as zero-terminated text would lose both
    // bytes.
    EXPECT_EQ(dado.AsArray()[0].AsBytes(), (soap::TVariant::TBytes{0x00, 0xFF}));
    // An array has no simple value to give, so Value() raises instead of returning something made
    // up.
    EXPECT_THROW(dado.Value(), soap::ESOAPDomConvertError);

    // Builds kMaxNesting + 1 arrays inside the one of the return element. The opening and closing
    // loops must run equally often, or the reply would be malformed and could fail for that reason
    // instead of its depth.
    QByteArray funda;
    for (int i = 0; i < soap::kMaxNesting + 1; ++i)
        funda += "<item xsi:type=\"SOAP-ENC:Array\">";
    for (int i = 0; i < soap::kMaxNesting + 1; ++i)
        funda += "</item>";
    funda = "<return xsi:type=\"SOAP-ENC:Array\">" + funda + "</return>";
    EXPECT_THROW(soap::ReadResponse(Interface(), "Listar", Reply(funda), {}, &type, &dado), soap::ESOAPError);

    // Each pass wraps the value so far in an array of one item, so the integer 1 ends up inside
    // kMaxNesting + 1 arrays.
    soap::TVariant fundo = 1;
    for (int i = 0; i < soap::kMaxNesting + 1; ++i)
        fundo = soap::TVariant::Array({std::move(fundo)});
    const soap::TArg arg = soap::Arg("Dado", fundo);
    EXPECT_THROW(soap::WriteRequest(Interface(), "Gravar", {&arg, 1}), soap::ESOAPError);
}

// The good values stand before the bad one: pFiltro and pTotal can be read, then the item refers
// to "#9", an id that no element has. Assigning each parameter as soon as it is read would leave
// "novo" and 2 behind, so the values must be held back until the whole reply has been read.
TEST_F(SoapRpcTest, AFailedReplyLeavesTheOutParametersAsTheyWere)
{
    int total = -1;
    std::string filtro = "antigo";
    TArquivos arquivos;
    const soap::detail::TTypeRef type = soap::detail::RefOf<TArquivos>();
    const soap::TArg args[] = {soap::InOut("pFiltro", filtro), soap::Out("pTotal", total)};

    EXPECT_THROW(soap::ReadResponse(Interface(), "Listar",
                                    Reply("<pFiltro>novo</pFiltro><pTotal>2</pTotal><return><item href=\"#9\"/></return>"),
                                    args, &type, &arquivos),
                 soap::ESOAPError);
    EXPECT_EQ(total, -1);
    EXPECT_EQ(filtro, "antigo");
}

// Runs the whole way once: Invoke writes the request, sends it over HTTP to the peer, and turns
// the reply chosen by its SOAPAction into an int.
TEST_F(SoapRpcTest, ACallThroughThePeer)
{
    testpeer::FakeHttpPeer peer;
    ASSERT_TRUE(peer.Listen());
    // The key is the bare action, although the header arrives in quotation marks, as checked
    // below.
    peer.SetHandler(testpeer::RepliesBySOAPAction(
        {{"urn:U_QELM-IQELM#Contar",
          SoapReply(SoapEnvelope("<NS1:ContarResponse xmlns:NS1=\"urn:U_QELM-IQELM\"><return xsi:type=\"xsd:int\">3"
                                 "</return></NS1:ContarResponse>"))}}));
    soap::THTTPRIO rio("IQELM");
    rio.SetURL(peer.Url("/soap/IQELM"));

    // The temporary string lives until the end of this full expression, so it is still there while
    // Invoke writes the request.
    EXPECT_EQ(rio.Invoke<int>("Contar", {soap::Arg("pPasta", std::string("notas"))}), 3);
    // Stops the test unless there is exactly one request, since the lines below index the first.
    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"urn:U_QELM-IQELM#Contar\"");
    EXPECT_NE(NormalisedXml(peer.Requests()[0].body)
                  .toStdString()
                  .find("{}pPasta {http://www.w3.org/2001/XMLSchema-instance}type="
                        "\"{http://www.w3.org/2001/XMLSchema}string\" \"notas\""),
              std::string::npos);
}

} // namespace
