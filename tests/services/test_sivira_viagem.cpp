// A trip for the trip-monitoring service as it goes on the wire: what a new
// trip carries, a trip with its stops, invoices and items, and the same
// trip read back from a reply.
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "services/SiviraFullWebService.h"
#include "tests/services/ViagemExemplo.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

namespace {

using sivira::Entrega;
using sivira::Item;
using sivira::NotaFiscal;
using sivira::Viagem;
using testpeer::NormalisedXml;

class SiviraViagem : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        soap::RunRegistrations();
        sivira::EnderecoBase().SetValue("http://monitoramento.test");
    }

    // The interface as the service's document/literal binding has it.
    static soap::TInterfaceInfo Interface()
    {
        soap::TInterfaceInfo info;
        info.Name = "SiviraFullWebServiceSoap";
        info.Namespace = sivira::Namespace();
        info.Options = soap::ioDocument;
        return info;
    }

    static std::string Request(const Viagem& viagem)
    {
        const std::string login = "frigorifico", senha = "s3nh4";
        const soap::TArg args[] = {soap::Arg("Login", login), soap::Arg("Senha", senha), soap::Arg("Viagem", viagem)};
        return soap::WriteRequest(Interface(), "ImportarViagem", args);
    }
};

// Never set: no optional member; ints 0, false, dates and decimals nil.
TEST_F(SiviraViagem, ANewTripCarriesItsRequiredMembersOnly)
{
    EXPECT_TRUE(golden::TextMatches(NormalisedXml(QByteArray::fromStdString(Request(Viagem()))).toStdString() + "\n",
                                    "services/sivira_viagem_vazia.txt"));
}

TEST_F(SiviraViagem, ATripWithItsStopsInvoicesAndItems)
{
    EXPECT_TRUE(golden::TextMatches(NormalisedXml(QByteArray::fromStdString(Request(*quarion::test::ViagemExemplo(2, 2, 2)))).toStdString() + "\n",
                                    "services/sivira_viagem.txt"));
}

// The service's answer with the trip it was sent reads back to the same
// members, flags and values.
TEST_F(SiviraViagem, ATripReadsBackAsItWasWritten)
{
    const auto original = quarion::test::ViagemExemplo(2, 2, 2);
    QByteArray reply = QByteArray::fromStdString(Request(*original));
    reply.replace("<ImportarViagem ", "<ImportarViagemResponse ").replace("</ImportarViagem>", "</ImportarViagemResponse>");
    const soap::detail::TTypeRef type = soap::detail::RefOf<std::unique_ptr<Viagem>>();
    std::unique_ptr<Viagem> viagem;
    // The result is the first element that is no out parameter.
    std::string loginLido, senhaLida;
    const soap::TArg args[] = {soap::Out("Login", loginLido), soap::Out("Senha", senhaLida)};
    soap::ReadResponse(Interface(), "ImportarViagem", reply, args, &type, &viagem);

    ASSERT_TRUE(viagem);
    EXPECT_EQ(loginLido, "frigorifico");
    EXPECT_EQ(*viagem->Identificador, "ROM-2024-0042");
    EXPECT_EQ(viagem->EstimativaInicio->Text(), "2024-05-02T06:00:00-03:00");
    EXPECT_EQ(*viagem->Origem, "Frigorífico São João — Chapecó");
    EXPECT_TRUE(viagem->Destino.Specified());
    EXPECT_EQ(*viagem->Destino, "");
    EXPECT_FALSE(viagem->Motorista.Specified());
    EXPECT_EQ(viagem->TemperaturaMinima, -18);
    EXPECT_EQ(viagem->Peso->Text(), "12500.750");
    EXPECT_FALSE(viagem->Cubagem);
    EXPECT_TRUE(viagem->PossuiOrdemEspecial);
    EXPECT_EQ(viagem->InicioCarregamento->OffsetMinutes(), 0);
    ASSERT_EQ(viagem->Entregas->size(), 2u);
    const Entrega& entrega = *(*viagem->Entregas)[1];
    EXPECT_EQ(entrega.Sequencia, 2);
    EXPECT_EQ(*entrega.Cidade, "Concórdia");
    ASSERT_EQ(entrega.NotasFiscais->size(), 2u);
    const NotaFiscal& nota = *(*entrega.NotasFiscais)[1];
    EXPECT_EQ(*nota.Numero, "40202");
    EXPECT_EQ(*nota.NomeVendedor, "José Conceição");
    ASSERT_EQ(nota.Itens->size(), 2u);
    const Item& item = *(*nota.Itens)[1];
    EXPECT_EQ(item.Sequencia, 2);
    EXPECT_EQ(item.ValorUnitario->Text(), "15.20");
    EXPECT_EQ(item.CubagemUnitaria->Text(), "0.002");
    EXPECT_FALSE(item.FabricadoEm);
    EXPECT_EQ(item.DiasValidade, 90);
}

TEST_F(SiviraViagem, TheTypesAreRegisteredInTheServiceNamespace)
{
    auto& tipos = soap::RemClassRegistry();
    const std::string ns = "http://monitoramento.test/sivirafull/Service.asmx";
    EXPECT_EQ(tipos.FindByXmlName(ns, "Viagem"), tipos.Find<Viagem>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "Entrega"), tipos.Find<Entrega>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "NotaFiscal"), tipos.Find<NotaFiscal>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "Item"), tipos.Find<Item>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "ArrayOfEntrega"), tipos.Find<sivira::ArrayOfEntrega>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "ArrayOfNotaFiscal"), tipos.Find<sivira::ArrayOfNotaFiscal>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "ArrayOfItem"), tipos.Find<sivira::ArrayOfItem>());
}

} // namespace
