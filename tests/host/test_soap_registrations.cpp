// What the module registers with the SOAP run time when a host loads it:
// the proxy units in their order, and their interfaces and message types in
// the registries the host shares with it.
#include "platform/soap/InvRegistry.h"
#include "platform/soap/Registrations.h"
#include "platform/soap/RemClassRegistry.h"
#include "platform/soap/ServiceTypes.h"

#include <QApplication>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <map>

namespace {

// As zepra-host does: its own application, the module loaded, LibExit at the end.
TEST(ModuleSoapRegistrations, LoadingTheModuleFillsTheRegistries)
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // locals are declared before it and outlive it.
    int argc = 1;
    char name[] = "host_test_soap_registrations";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // RTLD_NOW resolves the module's functions at load time, so a missing one fails here with a
    // message from dlerror. RTLD_LOCAL keeps its symbols out of the global scope, which is why
    // LibExit is fetched through the handle.
    void* module = dlopen(QUARION_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto libExit = reinterpret_cast<void (*)()>(dlsym(module, "LibExit"));
    ASSERT_NE(libExit, nullptr);

    // Nothing is called between the load and this check, so loading alone must have run the
    // registrations. Comparing whole vectors also catches a changed order, a duplicate or an extra
    // unit.
    EXPECT_EQ(soap::RanRegistrations(),
              (std::vector<std::string>{"WS_CEP", "SiviraFullWebService", "LeitorCarnesWS", "InvoiceCareServices",
                                        "VisiLog_Rotas_PRO_WS", "ATMWebSvr", "WS_QELM", "ICargas", "INFe", "ICTe",
                                        "IMDFe", "WS_PamCard", "ApisulLog"}));
    const auto cep = soap::InvRegistry().Find("IQELMCep");
    ASSERT_TRUE(cep);
    // The three interfaces checked here cover different action forms: a urn with unit, interface
    // and method, an empty action with unqualified elements, and a URL ending in interface and
    // method.
    EXPECT_EQ(cep->ActionOf("ConsultaCep"), "urn:U_QELM-IQELMCep#ConsultaCep");
    const auto pamcard = soap::InvRegistry().Find("WSTransacional");
    ASSERT_TRUE(pamcard);
    EXPECT_EQ(pamcard->ActionOf("execute"), "");
    EXPECT_TRUE(pamcard->Unqualified("execute"));
    const auto ismp = soap::InvRegistry().Find("ISMP");
    ASSERT_TRUE(ismp);
    EXPECT_EQ(ismp->ActionOf("InsereSMP"), "http://tempuri.org/ISMP/InsereSMP");

    auto& tipos = soap::RemClassRegistry();
    std::map<std::string, int> enumeracoes; // per namespace
    std::size_t valores = 0;
    // Only the enumerations are counted, by namespace, along with the sum of their value names. As
    // whole maps are compared, an enumeration in an unexpected namespace fails too: 80, 24 and 1
    // make 105 in all.
    for (const soap::TTypeInfo* t : tipos.Types())
        if (const auto* e = dynamic_cast<const soap::detail::TEnumInfo*>(t)) {
            ++enumeracoes[t->Namespace().Full()];
            valores += e->Names().size();
        }
    const std::string base = "http://schemas.datacontract.org/2004/07/";
    EXPECT_EQ(enumeracoes, (std::map<std::string, int>{{base + "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 80},
                                                       {base + "Dominio.Enumeradores", 24},
                                                       {base + "Dominio.ObjetosDeValor.Enumerador", 1}}));
    EXPECT_EQ(valores, 739u);
    const soap::TTypeInfo* unidade = tipos.FindByXmlName(base + "Dominio.Enumeradores", "UnidadeMedida");
    ASSERT_TRUE(unidade);
    // Two services register the same XML name in the same namespace under different classes, so
    // the name alone is ambiguous. Looking it up through a service's own types must give that
    // service's class: UnidadeMedida2 for ICTe, UnidadeMedida for INFe.
    EXPECT_EQ(soap::ServiceTypes("ICTe").FindByXmlName(base + "Dominio.Enumeradores", "UnidadeMedida")->ClassName(),
              "UnidadeMedida2");
    EXPECT_EQ(soap::ServiceTypes("INFe").FindByXmlName(base + "Dominio.Enumeradores", "UnidadeMedida")->ClassName(),
              "UnidadeMedida");

    for (const char* wrapper : {"RetornoOfboolean", "RetornoOfint", "RetornoOfstring", "PaginacaoOfint"})
        EXPECT_TRUE(tipos.FindByXmlName(base + "VAV.WebService", wrapper)) << wrapper;
    for (const char* list : {"ArrayOfint", "ArrayOfstring", "ArrayOfanyType"})
        EXPECT_TRUE(tipos.FindByXmlName("http://schemas.microsoft.com/2003/10/Serialization/Arrays", list)) << list;
    EXPECT_TRUE(tipos.FindByXmlName("urn:ActionWebService", "CepStructArray"));
    EXPECT_TRUE(tipos.FindByXmlName(base + "ApisulLog.Integracao.Modelo", "SMPModeloIntegracao"));
    // The trip-monitoring service's namespace waits for its host, a setting.
    EXPECT_EQ(tipos.FindByXmlName("/sivirafull/Service.asmx", "Viagem"), nullptr);
    // The lookup above does not find these types, so they are counted by walking the registry and
    // comparing only the part of the namespace after its root.
    int sivira = 0;
    for (const soap::TTypeInfo* t : tipos.Types())
        if (t->Namespace().Rest() == "/sivirafull/Service.asmx") {
            EXPECT_EQ(t->Namespace().Root()->Value(), "");
            ++sivira;
        }
    EXPECT_EQ(sivira, 44); // 31 message classes and 13 lists; pairs and element classes are aliases
    for (const char* interface : {"SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
                                  "SiviraFullWebServiceHttpPost", "LeitorCarnesWS", "InvoiceCareServicesSoap",
                                  "VisiLog_Rotas_PRO_WSSoap", "ATMWebSvrPortType", "IQELM"})
        EXPECT_TRUE(soap::InvRegistry().Find(interface)) << interface;
    EXPECT_TRUE(tipos.FindByXmlName("urn:U_QELM", "NFeStructArray"));
    // Called last, once the registries have been read and while the application object still
    // exists.
    libExit();
}

} // namespace
