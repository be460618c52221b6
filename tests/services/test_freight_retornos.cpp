// The reply family of the freight services: wrappers and pages as they go
// on the wire, a Boolean result told from an absent one, and the namespaces
// of operation, parameters, members and list items.
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "services/freight/cargo/Enumeradores.h"
#include "services/freight/common/Retornos.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

namespace {

using namespace freight;
using testpeer::NormalisedXml;

// A record of the cargo service's kind, to carry its enumerations and a
// wrapper as members.
class TCarga : public soap::TRemotable {
public:
    soap::TOptional<cargo::TipoIntegracao> Integracao;
    soap::TOptional<cargo::TipoContaBanco> Conta;
    soap::TOptional<cargo::UnidadeMedida2> Unidade;
    // Three states meet in this field: not specified, specified with a null pointer, and specified
    // with a wrapper behind the pointer.
    soap::TOptional<std::unique_ptr<RetornoOfboolean2>> Retorno;
    soap::TOptional<ArrayOfint> Protocolos;
};

// The set-up fills the class registry once for the suite. Interface describes the operation to the
// codec, and Read uses that description to turn a bare result element into a C++ value.
class FreightRetornos : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The start-up registrations run first. The test's own types below are registered
        // directly, so they do not appear in the list of registrations that the last test
        // compares.
        soap::RunRegistrations();
        // A paged reply, as the service contracts register them.
        RegistraRetorno<std::unique_ptr<PaginacaoOfint2>>(soap::ServiceTypes("ICargas"), "RetornoOfPaginacaoOfint51p1vPsU2",
                                                          "RetornoOfPaginacaoOfint51p1vPsU");
        // Member pointers tie each field to its XML name. Only Retorno and Protocolos are declared
        // nillable, and Protocolos also names its items, as a list of integers has no member names
        // to take them from.
        soap::RemClassRegistry().RegisterXSClass<TCarga>(
            DataContract("Dominio.ObjetosDeValor.WebService.Carga"), "TCarga2", "Carga",
            {soap::Member("Integracao", &TCarga::Integracao), soap::Member("Conta", &TCarga::Conta),
             soap::Member("Unidade", &TCarga::Unidade), soap::Member("Retorno", &TCarga::Retorno, soap::xsNillable),
             soap::Member("Protocolos", &TCarga::Protocolos, soap::xsNillable).WithItems("int")});
    }

    // The cargo service's binding: operations in the WCF default namespace.
    static soap::TInterfaceInfo Interface()
    {
        soap::TInterfaceInfo info;
        info.Name = "ICargas";
        info.Namespace = soap::TUri(soap::AspNetDefaultNamespace(), "");
        info.Options = soap::ioDocument;
        // The reader looks for the result under this name, so a response that holds only some
        // other element leaves the value null.
        info.Methods["Consultar"].ReturnName = "ConsultarResult";
        // Only protocolos has an entry here: a bare integer list, whose item name and item
        // namespace must come from the operation. The other arguments are of a registered class.
        info.Methods["Consultar"].Params["protocolos"] = {SerializationArrays(), "int", soap::pfNillable};
        return info;
    }

    // Puts the given element into a SOAP 1.1 envelope and decodes it as R. The envelope declares
    // only the s prefix and the default namespace, so the caller's element must declare the
    // prefixes it uses itself.
    template <class R>
    static R Read(const QByteArray& result)
    {
        // Value initialisation gives a null pointer for the wrapper types, which is what a test
        // sees when no result element was found.
        R value{};
        // The type reference tells the reader what lies at the address of value, so both must come
        // from the same R.
        const soap::detail::TTypeRef type = soap::detail::RefOf<R>();
        soap::ReadResponse(Interface(), "Consultar",
                           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                           "<ConsultarResponse xmlns=\"http://tempuri.org/\">" + result +
                               "</ConsultarResponse></s:Body></s:Envelope>",
                           {}, &type, &value);
        return value;
    }
};

TEST_F(FreightRetornos, ABooleanResultFalseIsToldFromAnAbsentOne)
{
    const QByteArray ns = "xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\"";
    const auto falso = Read<std::unique_ptr<RetornoOfboolean2>>(
        "<ConsultarResult " + ns + "><a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>false</a:Objeto>"
                                   "<a:Status>true</a:Status></ConsultarResult>");
    ASSERT_TRUE(falso);
    // Presence comes from the element having been sent, not from its value: here it was sent, and
    // says false.
    EXPECT_TRUE(falso->Objeto.Specified());
    EXPECT_FALSE(*falso->Objeto);
    EXPECT_EQ(*falso->CodigoMensagem, 200);
    EXPECT_FALSE(falso->Mensagem.Specified());

    const auto ausente = Read<std::unique_ptr<RetornoOfboolean2>>(
        "<ConsultarResult " + ns + "><a:Mensagem>Carga não encontrada</a:Mensagem><a:Status>false</a:Status>"
                                   "</ConsultarResult>");
    ASSERT_TRUE(ausente);
    EXPECT_FALSE(ausente->Objeto.Specified());
    // An unspecified optional can still be dereferenced and gives false, the same value as in the
    // first reply. Only Specified tells the two replies apart.
    EXPECT_FALSE(*ausente->Objeto);
    EXPECT_EQ(*ausente->Mensagem, "Carga não encontrada");

    // Another element than the registered result name is no result.
    EXPECT_FALSE(Read<std::unique_ptr<RetornoOfboolean2>>("<Outro " + ns + "/>"));
}

TEST_F(FreightRetornos, APageOfIntegersAndATextResult)
{
    // This instantiation is known to the codec through the paged registration in the suite's
    // set-up.
    const auto pagina = Read<std::unique_ptr<TRetornoOf<std::unique_ptr<PaginacaoOfint2>>>>(
        "<ConsultarResult xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\" "
        "xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><a:Objeto><a:Itens><b:int>7</b:int>"
        "<b:int>-3</b:int></a:Itens><a:NumeroTotalDeRegistro>42</a:NumeroTotalDeRegistro></a:Objeto>"
        "</ConsultarResult>");
    // Both pointers are dereferenced below, so the test has to stop here if either is null.
    ASSERT_TRUE(pagina && *pagina->Objeto);
    EXPECT_EQ(*(*pagina->Objeto)->Itens, (ArrayOfint{7, -3}));
    EXPECT_EQ(*(*pagina->Objeto)->NumeroTotalDeRegistro, 42);

    const auto texto = Read<std::unique_ptr<RetornoOfstring2>>(
        "<ConsultarResult xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><a:Objeto i:nil=\"true\"/></ConsultarResult>");
    // A nil element counts as sent: the text is specified and empty, unlike the missing Mensagem
    // of the first test.
    EXPECT_TRUE(texto->Objeto.Specified());
    EXPECT_EQ(*texto->Objeto, "");
}

// Operation and parameter elements in the WCF default namespace, members
// in their type's data-contract namespace, a parameter's items in the
// namespace registered for it; enumerations by name, UTF-8 as it is.
TEST_F(FreightRetornos, NamespacesOfOperationParametersMembersAndItems)
{
    TCarga carga;
    carga.Integracao = cargo::TipoIntegracao::NaoInformada;
    carga.Conta = cargo::TipoContaBanco::Poupança;
    carga.Unidade = cargo::UnidadeMedida2::M3_ST;
    auto retorno = std::make_unique<RetornoOfboolean2>();
    retorno->Objeto = false;
    carga.Retorno = std::move(retorno);
    carga.Protocolos = ArrayOfint{10, 20};
    const ArrayOfint protocolos{1, 2};
    TCarga vazia;
    // Retorno is assigned a null pointer while the other members stay untouched, so one record
    // carries both a specified null and unspecified members.
    vazia.Retorno = nullptr;
    const soap::TArg args[] = {soap::Arg("carga", carga), soap::Arg("protocolos", protocolos), soap::Arg("vazia", vazia)};

    const std::string xml = soap::WriteRequest(Interface(), "Consultar", args);
    // The literal is split after the second byte because a hex escape takes every hex digit that
    // follows, and the letter a is one. C3 A7 is the UTF-8 form of ç.
    EXPECT_NE(xml.find(">Poupan\xC3\xA7""a<"), std::string::npos) << xml;
    EXPECT_TRUE(golden::TextMatches(NormalisedXml(QByteArray::fromStdString(xml)).toStdString() + "\n",
                                    "services/freight_namespaces.txt"));
}

TEST_F(FreightRetornos, TheFamilyIsRegisteredUnderItsFixedNames)
{
    auto& tipos = soap::RemClassRegistry();
    const std::string vav = WebService().Full();
    EXPECT_EQ(vav, "http://schemas.datacontract.org/2004/07/VAV.WebService");
    // The lookup by namespace and XML name must reach the same entry as the lookup by C++ type.
    // The XML name lacks the final 2 of the C++ type.
    EXPECT_EQ(tipos.FindByXmlName(vav, "RetornoOfboolean"), tipos.Find<RetornoOfboolean2>());
    EXPECT_EQ(tipos.FindByXmlName(vav, "RetornoOfint"), tipos.Find<RetornoOfint2>());
    EXPECT_EQ(tipos.FindByXmlName(vav, "RetornoOfstring"), tipos.Find<RetornoOfstring2>());
    EXPECT_EQ(tipos.FindByXmlName(vav, "PaginacaoOfint"), tipos.Find<PaginacaoOfint2>());
    // One entry keeps both class names, the one with the final 2 first, and the comparison depends
    // on that order.
    EXPECT_EQ(tipos.Find<RetornoOfboolean>()->ClassNames(),
              (std::vector<std::string>{"RetornoOfboolean2", "RetornoOfboolean"}));
    const std::string arrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
    EXPECT_EQ(tipos.FindByXmlName(arrays, "ArrayOfint"), tipos.Find<ArrayOfint>());
    EXPECT_EQ(tipos.FindByXmlName(arrays, "ArrayOfstring"), tipos.Find<ArrayOfstring>());
    EXPECT_EQ(tipos.FindByXmlName(arrays, "ArrayOfanyType"), tipos.Find<ArrayOfanyType>());
    // The start-up order: the postcode service, trip monitoring, the other
    // outside services, then cargo, NF-e, CT-e, MDF-e, the freight-card
    // service, the cargo-risk client last.
    EXPECT_EQ(soap::RanRegistrations(),
              (std::vector<std::string>{"WS_CEP", "SiviraFullWebService", "LeitorCarnesWS", "InvoiceCareServices",
                                        "VisiLog_Rotas_PRO_WS", "ATMWebSvr", "WS_QELM", "ICargas", "INFe", "ICTe",
                                        "IMDFe", "WS_PamCard", "ApisulLog"}));
}

} // namespace
