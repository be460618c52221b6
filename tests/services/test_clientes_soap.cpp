// The outside-service clients against a peer of ours: the seven
// registrations (namespace, SOAPAction, style, a golden request each), the
// traceability document as escaped text, the endorsement's parts in order,
// the document server's out values, unsignedByte and encoded references,
// text results, and a fault in each style.
#include "platform/soap/Registrations.h"
#include "platform/soap/XmlTree.h"
#include "services/ATMWebSvr.h"
#include "services/InvoiceCareServices.h"
#include "services/LeitorCarnesWS.h"
#include "services/SiviraFullWebService.h"
#include "services/VisiLog_Rotas_PRO_WS.h"
#include "services/WS_QELM.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testpeer::NormalisedXml;

// A document/literal answer: the operation's Response element in ns.
QByteArray Literal(const QByteArray& operacao, const QByteArray& ns, const QByteArray& corpo)
{
    // The default xmlns on the Response element also covers what is in `corpo`, so callers write
    // their Result element without a prefix.
    return testpeer::SoapEnvelope("<" + operacao + "Response xmlns=\"" + ns + "\">" + corpo + "</" + operacao +
                                  "Response>");
}

// An RPC/encoded answer as the servers write it.
QByteArray Codificada(const QByteArray& operacao, const QByteArray& ns, const QByteArray& partes)
{
    // Here the namespace is bound to a prefix and used on the wrapper alone, so the parts inside
    // stay without a namespace. The parts use xsi, xsd and SOAP-ENC, and the wrapper SOAP-ENV,
    // without declaring them: the envelope has to do that.
    return testpeer::SoapEnvelope("<NS1:" + operacao + "Response xmlns:NS1=\"" + ns +
                                  "\" SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
                                  partes + "</NS1:" + operacao + "Response>");
}

class ClientesSoap : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        soap::RunRegistrations();
        // The two addresses are set after the registrations have run, and the first test expects
        // them in the namespaces found in the registry. They are set once for the whole suite and
        // stay set, so a test that changed them would affect those after it.
        sivira::EnderecoBase().SetValue("http://monitoramento.test");
        rastreabilidade::ServidorNamespace().SetValue("http://rastreabilidade.test");
    }

    void SetUp() override { ASSERT_TRUE(peer.Listen()); }

    void Responde(const QByteArray& resposta)
    {
        // One fixed answer to whatever is asked, copied into the handler because `resposta` may be
        // a temporary of the caller. A test that makes several calls sets the answer before each.
        peer.SetHandler([resposta](const testpeer::TRequest&) { return testpeer::SoapReply(resposta); });
    }

    std::string Url() const { return peer.Url("/servico"); }
    // The body of the last request, normalised, with a newline at the end as the golden files have
    // it. At least one request must have arrived, since back() on an empty list is not allowed;
    // the same holds for Acao.
    std::string Enviado() const { return NormalisedXml(peer.Requests().back().body).toStdString() + "\n"; }
    QByteArray Acao() const { return peer.Requests().back().Header("SOAPAction"); }

    testpeer::FakeHttpPeer peer;
};

// One row per registration: the interface as registered, and one call
// through it whose request is golden.
TEST_F(ClientesSoap, TheSevenRegistrations)
{
    // What is expected of one registration. `documento` is true for document style and false for
    // RPC; `acao` is the action without quotes. `golden` and `chama` go together: where no call is
    // made, both are null.
    struct Caso {
        const char* interface;
        std::string ns;
        bool documento;
        std::string encoding;
        const char* operacao;
        std::string acao;
        const char* golden;
        std::function<void(const std::string& url)> chama;
    };
    // The call in the first row captures this by reference, which is fine because all the calls
    // are made before the test returns.
    sivira::Pessoa vendedor;
    vendedor.Codigo = "V-12";
    vendedor.Nome = "João Araújo";
    // The address set for the suite followed by the service's path. It serves as the namespace of
    // three rows and as the start of the first row's action.
    const std::string sivira = "http://monitoramento.test/sivirafull/Service.asmx";
    const Caso casos[] = {
        {"SiviraFullWebServiceSoap", sivira, true, "utf-8", "ImportarVendedor", sivira + "/ImportarVendedor",
         "services/clientes/sivira_importar_vendedor.txt",
         [&](const std::string& url) {
             // This client is built over a THTTPRIO made here, which has to live until the call is
             // over; the other rows get theirs from a function that takes the address.
             soap::THTTPRIO rio("SiviraFullWebServiceSoap");
             rio.SetURL(url);
             sivira::SiviraFullWebServiceSoap(rio, nullptr).ImportarVendedor("frigorifico", "s3nh4", vendedor);
         }},
        {"SiviraFullWebServiceHttpGet", sivira, false, "utf-8", "Autenticar", "", nullptr, nullptr},
        {"SiviraFullWebServiceHttpPost", sivira, false, "utf-8", "Autenticar", "", nullptr, nullptr},
        {"LeitorCarnesWS", "http://rastreabilidade.test/", true, "UTF-8", "xml", "",
         "services/clientes/leitor_carnes_xml.txt",
         [](const std::string& url) {
             rastreabilidade::GetLeitorCarnesWS(url)->xml("<carcaca id=\"1\"/>", "0042", "segredo");
         }},
        {"InvoiceCareServicesSoap", "http://tempuri.org/", true, "utf-8", "ObterDadosNFe",
         "http://tempuri.org/ObterDadosNFe", "services/clientes/invoice_care_obter_dados.txt",
         [](const std::string& url) {
             invoicecare::GetInvoiceCareServicesSoap(url)->ObterDadosNFe(
                 "usuario", "senha", "42240512345678000195550010000401011000401015");
         }},
        {"VisiLog_Rotas_PRO_WSSoap", "http://tempuri.org/", true, "utf-8", "getRotas", "http://tempuri.org/getRotas",
         "services/clientes/visilog_get_rotas.txt",
         [](const std::string& url) {
             rotas::GetVisiLog_Rotas_PRO_WSSoap(url)->getRotas("aut", "L-9", "A", "R1", "02/05/2024");
         }},
        {"ATMWebSvrPortType", "urn:ATMWebSvr", false, "ISO-8859-1", "averbaATM", "urn:ATMWebSvr#averbaATM",
         "services/clientes/atm_averba_atm.txt",
         [](const std::string& url) {
             averbacao::TCamposAverbaATM campos;
             // Each field gets its own position as text, from "1" for index 0 onwards. All values
             // differ, so two fields swapped or one left out would show in the golden request.
             for (std::size_t i = 0; i < campos.size(); ++i)
                 campos[i] = std::to_string(i + 1);
             // Index 30 would otherwise hold "31". This field and the next one get values that
             // look like real ones, an amount with a decimal comma and a number of 14 digits.
             campos[30] = "1500,00";   // ValorContainner
             campos[43] = "12345678000195"; // CNPJDDR
             averbacao::GetATMWebSvrPortType(url)->averbaATM("usuario", "senha", "ATM7", campos);
         }},
        {"IQELM", "urn:U_QELM-IQELM", false, "utf-8", "XmlArmazenado", "urn:U_QELM-IQELM#XmlArmazenado",
         "services/clientes/qelm_xml_armazenado.txt",
         [](const std::string& url) {
             qelm::GetIQELM(url)->XmlArmazenado("NFE", "42240512345678000195550010000401011000401015");
         }},
    };
    for (const Caso& c : casos) {
        const std::optional<soap::TInterfaceInfo> info = soap::InvRegistry().Find(c.interface);
        // A missing registration ends the test here, since the checks below read through `info`;
        // the name in the message tells which row it was.
        ASSERT_TRUE(info) << c.interface;
        EXPECT_EQ(info->Namespace.Full(), c.ns) << c.interface;
        EXPECT_EQ(info->Document(), c.documento) << c.interface;
        EXPECT_EQ(info->WSDLEncoding, c.encoding) << c.interface;
        // Two rows expect an empty action for Autenticar although the interface itself is
        // registered, and so does the xml operation.
        EXPECT_EQ(info->ActionOf(c.operacao), c.acao) << c.interface;
        if (!c.chama)
            continue;
        // Whatever the answer, the request is what counts here.
        Responde(testpeer::SoapEnvelope("<r/>"));
        try {
            // The client may or may not accept <r/> as an answer, so a SOAP error is let pass. An
            // exception of another type still fails the test.
            c.chama(Url());
        } catch (const soap::ESOAPError&) {
        }
        // Checked before Acao and Enviado, which both read the last request and need one to be
        // there. The peer keeps requests across the rows, so the last is the one just made.
        ASSERT_FALSE(peer.Requests().isEmpty()) << c.interface;
        // The header has the action in quotes even when it is empty; for LeitorCarnesWS the
        // expected value is just the two quote characters.
        EXPECT_EQ(Acao(), QByteArray::fromStdString("\"" + c.acao + "\"")) << c.interface;
        EXPECT_TRUE(golden::TextMatches(Enviado(), c.golden)) << c.interface;
    }
}

// The document goes as the text of xml: markup, a CDATA end and accents
// reach the peer as they were.
TEST_F(ClientesSoap, TheTraceabilityDocumentTravelsAsText)
{
    Responde(Literal("xml", "http://rastreabilidade.test/", "<xmlResult>Recebido: 1 carcaça</xmlResult>"));
    // Chosen to go wrong if it is escaped once too little or too much: a declaration, an &amp; and
    // &lt; that are already escaped, a CDATA section, and a ]]> outside of one. After one round of
    // escaping and reading, &amp; must still be five characters and not a bare ampersand.
    const std::string documento = "<?xml version=\"1.0\"?><lote n=\"7\">Açougue &amp; Cia <![CDATA[x]]> ]]> "
                                  "&lt;fim&gt;</lote>";
    const std::string resposta = rastreabilidade::GetLeitorCarnesWS(Url())->xml(documento, "0042", "segredo");
    EXPECT_EQ(resposta, "Recebido: 1 carcaça");
    // The body is parsed as it came and not compared as normalised text, because the exact
    // characters inside the element are what matters here.
    const soap::detail::TXmlTree arvore = soap::detail::TXmlTree::Parse(peer.Requests().back().body);
    // Goes down by first child three times: envelope to Body, Body to the operation, operation to
    // its first parameter. It relies on the request having no Header before the Body and on xml
    // being the first parameter; the ASSERT on the name catches it if not.
    const soap::detail::TXmlNode* corpo = arvore.FirstChild(arvore.Root());
    const soap::detail::TXmlNode* operacao = arvore.FirstChild(*corpo);
    const soap::detail::TXmlNode* xml = arvore.FirstChild(*operacao);
    ASSERT_EQ(xml->name, "xml");
    // No child elements, so the markup of the document went as characters and did not become part
    // of the envelope's own tree.
    EXPECT_FALSE(xml->hasChildren);
    EXPECT_EQ(xml->text.toStdString(), documento);
    EXPECT_EQ(Acao(), "\"\"");
}

TEST_F(ClientesSoap, TextResultsOfTheRetrievalAndRouteServices)
{
    Responde(Literal("ObterDadosNFe", "http://tempuri.org/", "<ObterDadosNFeResult>&lt;nfeProc/&gt;</ObterDadosNFeResult>"));
    // The result is escaped once in the reply and comes back as markup. This service returns an
    // object whose Value is the text, while getRotas below returns the string itself.
    EXPECT_EQ(invoicecare::GetInvoiceCareServicesSoap(Url())->ObterDadosNFe("u", "p", "42").Value, "<nfeProc/>");
    Responde(Literal("ObterListagemNFe", "http://tempuri.org/", "<ObterListagemNFeResult>2 notas</ObterListagemNFeResult>"));
    EXPECT_EQ(invoicecare::GetInvoiceCareServicesSoap(Url())->ObterListagemNFe("u", "p", 1, "05/2024").Value, "2 notas");
    // The normalised form writes a name as {namespace}name with its value in quotes. In this
    // literal style the parameter carries the service's namespace and no xsi:type.
    EXPECT_NE(Enviado().find("{http://tempuri.org/}tipoNfe \"1\""), std::string::npos);
    Responde(Literal("getRotas", "http://tempuri.org/", "<getRotasResult>R1;São Miguel</getRotasResult>"));
    EXPECT_EQ(rotas::GetVisiLog_Rotas_PRO_WSSoap(Url())->getRotas("a", "L", "s", "c", "d"), "R1;São Miguel");
}

TEST_F(ClientesSoap, AnEndorsementAnswersAnEncodedString)
{
    Responde(Codificada("averbaNFe", "urn:ATMWebSvr", "<return xsi:type=\"xsd:string\">Averbado nº 991</return>"));
    // The parameter <NFe/> is markup too, and the request check below finds it as the plain text
    // of xmlNFe.
    EXPECT_EQ(averbacao::GetATMWebSvrPortType(Url())->averbaNFe("u", "s", "ATM7", "<NFe/>"), "Averbado nº 991");
    EXPECT_EQ(Acao(), "\"urn:ATMWebSvr#averbaNFe\"");
    // In the encoded style the parameter has no namespace but names its type: compare tipoNfe in
    // the test above, where it is the other way round. The whole request is printed if the text is
    // not found.
    EXPECT_NE(Enviado().find("xmlNFe {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/"
                             "XMLSchema}string\" \"<NFe/>\""),
              std::string::npos)
        << Enviado();
}

// The stored-XML flag is an unsignedByte: 1 reads, 256 is no such value.
TEST_F(ClientesSoap, XmlArmazenadoIsAnUnsignedByte)
{
    const auto qelm = qelm::GetIQELM(Url());
    Responde(Codificada("XmlArmazenado", "urn:U_QELM-IQELM", "<return xsi:type=\"xsd:unsignedByte\">1</return>"));
    EXPECT_EQ(qelm->XmlArmazenado("NFE", "42"), 1);
    // 255 is the largest value of the type. Cut down to eight bits, 256 would become 0 and look
    // like an ordinary answer, so it has to be refused with a conversion error.
    Responde(Codificada("XmlArmazenado", "urn:U_QELM-IQELM", "<return xsi:type=\"xsd:unsignedByte\">256</return>"));
    EXPECT_THROW(qelm->XmlArmazenado("NFE", "42"), soap::ESOAPDomConvertError);
}

// AS_GetRecords: the packet, RecsOut, and the in/out Params and OwnerData
// come back; in the server's order of parameters.
TEST_F(ClientesSoap, TheProviderOperationsReturnTheirOutValues)
{
    Responde(Codificada("AS_GetRecords", "urn:U_QELM-IQELM",
                        "<return xsi:type=\"xsd:string\">pacote</return><Params xsi:type=\"xsd:int\">9</Params>"
                        "<OwnerData xsi:type=\"xsd:string\">dono</OwnerData><RecsOut xsi:type=\"xsd:int\">42</RecsOut>"));
    // `params` goes in as a string and comes back as the integer 9: the value is replaced together
    // with its kind. `dono` starts empty and is filled from the reply.
    soap::TVariant params = std::string("consulta"), dono;
    // -1 does not appear in the reply, so 42 afterwards shows that the out value was really
    // written.
    int registros = -1;
    const soap::TVariant pacote =
        qelm::GetIQELM(Url())->AS_GetRecords("dspNotas", -1, 0, "select 1", params, dono, registros);
    EXPECT_EQ(pacote.Value().AsString(), "pacote");
    EXPECT_EQ(params.Value().AsInteger(), 9);
    EXPECT_EQ(dono.Value().AsString(), "dono");
    EXPECT_EQ(registros, 42);
    // The request has the values as they were before the call, since it was sent before `params`
    // and `dono` were overwritten.
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/clientes/qelm_as_get_records.txt"));
}

// A byte array (with 0x00 and 0xFF) and an array of mixed values, an inner
// array and a null among them, go out as the peer's echo brings them back:
// the packet from Params, Params and OwnerData as they went.
TEST_F(ClientesSoap, ByteArraysAndArraysOfVariantsRoundTrip)
{
    // Makes the answer out of the request itself, so that what the client wrote is what it then
    // has to read. The edits work on the text of the body and depend on the operation and its
    // parameters being written without prefixes.
    peer.SetHandler([](const testpeer::TRequest& pedido) {
        QByteArray eco = pedido.body;
        // The position just after the operation's opening tag, where its parameters begin. Looking
        // for the > from the tag's start onwards passes over whatever attributes it has.
        const qsizetype partes = eco.indexOf('>', eco.indexOf("<AS_GetRecords")) + 1;
        // The 9 is the length of </Params>, so that `fim` lies after the closing tag and the piece
        // cut out is the whole element.
        const qsizetype inicio = eco.indexOf("<Params"), fim = eco.indexOf("</Params>") + 9;
        QByteArray pacote = eco.mid(inicio, fim - inicio);
        // The copy becomes the return part, while the original Params stays where it is as the
        // in/out value.
        pacote.replace("<Params", "<return").replace("</Params>", "</return>");
        // Replaces everything between the operation's opening tag and Params, the parameters that
        // only go in, by the return part. This has to come before the renaming below, which makes
        // the text longer and would leave `partes` and `inicio` pointing at the wrong place.
        eco.replace(partes, inicio - partes, pacote);
        // Two replacements because the first pattern begins with < and the name, and so does not
        // match the closing tag with its slash.
        eco.replace("<AS_GetRecords", "<AS_GetRecordsResponse")
            .replace("</AS_GetRecords>", "</AS_GetRecordsResponse>");
        eco.replace("</OwnerData>", "</OwnerData><RecsOut xsi:type=\"xsd:int\">3</RecsOut>");
        return testpeer::SoapReply(eco);
    });
    // Zero bytes in the middle of things and at the end: anything that treated the data as a C
    // string would lose them.
    const soap::TVariant bytes = soap::TVariant::Bytes({0x00, 0xFF, 0x41, 0x00});
    // Each entry tries another kind: 5000000000 needs more than 32 bits, 0.5 is exact in binary
    // and so can be compared for equality, and the date is the sum of a day and a time of day. The
    // empty byte array and the empty list come last, side by side, and must not be read as each
    // other.
    const soap::TVariant lista = soap::TVariant::Array(
        {7, std::string("Três"), bytes, soap::TVariant::Array({true, nullptr, std::int64_t(5000000000)}), 0.5,
         rtl::Variant::FromDateTime(rtl::EncodeDate(2024, 5, 2) + rtl::EncodeTime(8, 30, 0, 0)),
         soap::TVariant::Bytes({}), soap::TVariant::Array({})});
    soap::TVariant params = lista, dono = soap::TVariant::Bytes({0xFF, 0x00});
    int registros = -1;
    const soap::TVariant pacote =
        qelm::GetIQELM(Url())->AS_GetRecords("dspNotas", -1, 0, "select 1", params, dono, registros);
    // `pacote` was read from the copy of Params and `params` from the original, so both have to
    // equal what was sent, including the nested array and its null.
    EXPECT_EQ(pacote, lista);
    EXPECT_EQ(params, lista);
    EXPECT_EQ(dono, soap::TVariant::Bytes({0xFF, 0x00}));
    EXPECT_EQ(registros, 3);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/clientes/qelm_variantes.txt"));
}

// base64Binary may come in lines; text that is no base64 is refused, and a
// simple value where bytes went reads as the value it is.
TEST_F(ClientesSoap, ByteArraysAsServersWriteThem)
{
    const auto qelm = qelm::GetIQELM(Url());
    // Sets the return part, makes the call and gives back what was read. Each call sends the same
    // three bytes, which the last check of the test looks for in the request.
    const auto dados = [&](const QByteArray& retorno) {
        Responde(Codificada("AS_DataRequest", "urn:U_QELM-IQELM", retorno));
        return qelm->AS_DataRequest("dspNotas", soap::TVariant::Bytes({1, 2, 3}));
    };
    // The line break between the two groups of four characters and the one at the end are skipped:
    // eight characters give six bytes.
    EXPECT_EQ(dados("<return xsi:type=\"xsd:base64Binary\">AP8A\r\n/wD/\n</return>"),
              soap::TVariant::Bytes({0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}));
    // The encoding namespace has its own name for the type, and it is read as bytes just the same.
    EXPECT_EQ(dados("<return xsi:type=\"SOAP-ENC:base64\">QUJD</return>"), soap::TVariant::Bytes({'A', 'B', 'C'}));
    // An empty element of the type is an array of no bytes, not a null.
    EXPECT_EQ(dados("<return xsi:type=\"xsd:base64Binary\"/>"), soap::TVariant::Bytes({}));
    // One character outside the base64 alphabet is enough for a refusal; it is not skipped as a
    // line break is. The next line does the same with letters beyond ASCII.
    EXPECT_THROW(dados("<return xsi:type=\"xsd:base64Binary\">AP8*</return>"), soap::ESOAPDomConvertError);
    EXPECT_THROW(dados("<return xsi:type=\"xsd:base64Binary\">ção=</return>"), soap::ESOAPDomConvertError);
    EXPECT_EQ(dados("<return xsi:type=\"xsd:int\">1</return>").Value().AsInteger(), 1);
    // Looks at the last request, the one answered with an integer: the kind of the answer has no
    // bearing on how Data went out.
    EXPECT_NE(Enviado().find("Data {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/"
                             "XMLSchema}base64Binary\" \"AQID\""),
              std::string::npos)
        << Enviado();
}

// No invoice: an empty list; two, the second reached through href and id.
TEST_F(ClientesSoap, NotasDestinadasNoneAndTwoOneByReference)
{
    const auto qelm = qelm::GetIQELM(Url());
    Responde(Codificada("ConsultaNotasDestinadas", "urn:U_QELM-IQELM",
                        "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[0]\" "
                        "xmlns:NS2=\"urn:U_QELM\"/>"));
    // The array says it has 0 entries and has no children; the result is an empty list and not an
    // error.
    EXPECT_TRUE(qelm->ConsultaNotasDestinadas("NFE", "12345678000195", "01/05/2024", "31/05/2024", 10, "").empty());

    const QByteArray nota = "<chave xsi:type=\"xsd:string\">4224</chave><situacao xsi:type=\"xsd:string\">A</situacao>"
                            "<nomedestinatario xsi:type=\"xsd:string\">Frigorífico Três Irmãos</nomedestinatario>"
                            "<nnf xsi:type=\"xsd:int\">40101</nnf><eventos xsi:type=\"xsd:int\">2</eventos>";
    // The first entry is written in place. The second is just a reference, href="#1", and its
    // record stands after the return part, beside it in the wrapper, with the id 1. The reader
    // therefore has to look beyond the return element to fill the list.
    Responde(Codificada("ConsultaNotasDestinadas", "urn:U_QELM-IQELM",
                        "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[2]\" "
                        "xmlns:NS2=\"urn:U_QELM\"><item xsi:type=\"NS2:NFeStruct\">" + nota +
                            "</item><item href=\"#1\"/></return>"
                            "<NS2:NFeStruct id=\"1\" xsi:type=\"NS2:NFeStruct\" xmlns:NS2=\"urn:U_QELM\">"
                            "<chave xsi:type=\"xsd:string\">4225</chave><nnf xsi:type=\"xsd:int\">40102</nnf>"
                            "</NS2:NFeStruct>"));
    const qelm::NFeStructArray notas =
        qelm->ConsultaNotasDestinadas("NFE", "12345678000195", "01/05/2024", "31/05/2024", 10, "situacao = 'A'");
    // The record after the return part must not count as a third entry, and the reference must not
    // be dropped. The ASSERT also guards the two indexes used below.
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0]->nomedestinatario, "Frigorífico Três Irmãos");
    EXPECT_EQ(notas[0]->nnf, 40101);
    EXPECT_EQ(notas[0]->eventos, 2);
    // The second record has just chave and nnf, so these are the two members checked; its order in
    // the list is that of the reference, not of the record's place in the reply.
    EXPECT_EQ(notas[1]->chave, "4225");
    EXPECT_EQ(notas[1]->nnf, 40102);
    // The condition goes out as the text given, with its inner quotes.
    EXPECT_NE(Enviado().find("customwhere {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/"
                             "XMLSchema}string\" \"situacao = 'A'\""),
              std::string::npos);
}

// A fault reaches the caller as the server wrote it, in either style.
TEST_F(ClientesSoap, AFaultInEachStyle)
{
    peer.SetHandler([](const testpeer::TRequest&) {
        return testpeer::SoapReply(testpeer::SoapFault("SOAP-ENV:Server", "Usuário sem permissão"), 500);
    });
    // By the registrations above, the first call is document style and the other two are RPC. They
    // are wrapped in functions without a result because the return values play no part here.
    const std::function<void()> chamadas[] = {
        [&] { rotas::GetVisiLog_Rotas_PRO_WSSoap(Url())->deletePedidosLote("a", "L", "motivo"); },
        [&] { averbacao::GetATMWebSvrPortType(Url())->listaErros("u", "s", "c"); },
        [&] { qelm::GetIQELM(Url())->AS_GetProviderNames(); },
    };
    for (const auto& chama : chamadas) {
        try {
            chama();
            // Notes the failure without leaving the test, so the remaining styles are still tried.
            ADD_FAILURE() << "no fault";
        } catch (const soap::ERemotableException& e) {
            // FaultString() has to be exactly the server's text, accents included; what() is not
            // used here.
            EXPECT_EQ(e.FaultString(), "Usuário sem permissão");
        }
    }
}

// Without an address no call is made.
TEST_F(ClientesSoap, NoAddressNoCall)
{
    try {
        rotas::GetVisiLog_Rotas_PRO_WSSoap("")->getRotas("a", "L", "s", "c", "d");
        ADD_FAILURE() << "called";
    } catch (const soap::ESOAPHTTPException& e) {
        // rfind with position 0 giving 0 means that the message begins with this text; anything
        // may follow it.
        EXPECT_EQ(std::string(e.what()).rfind("No WSDL or URL property was set", 0), 0u);
    }
    // The peer is listening during this test as in the others, so an empty list shows that the
    // call stopped before the network.
    EXPECT_TRUE(peer.Requests().isEmpty());
}

} // namespace
