// A trip for the trip-monitoring service as it goes on the wire: what a new
// trip carries, a trip with its stops, invoices and items, and the same
// trip read back from a reply.
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "services/SiviraFullWebService.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

namespace {

using sivira::Entrega;
using sivira::Item;
using sivira::NotaFiscal;
using sivira::Viagem;
using soap::TXSDateTime;
using soap::TXSDecimal;
using testpeer::NormalisedXml;

std::unique_ptr<TXSDateTime> Data(const char* text) { return std::make_unique<TXSDateTime>(TXSDateTime::FromText(text)); }
std::unique_ptr<TXSDecimal> Decimal(const char* text) { return std::make_unique<TXSDecimal>(text); }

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

    static std::unique_ptr<Viagem> Trip(int entregas, int notas, int itens)
    {
        auto v = std::make_unique<Viagem>();
        v->Identificador = "ROM-2024-0042";
        v->EstimativaInicio = Data("2024-05-02T06:00:00-03:00");
        v->EstimativaFim = Data("2024-05-02T18:30:00-03:00");
        v->IdUnidade = 3;
        v->CNPJUnidade = "12345678000195";
        v->Origem = "Frigorífico São João — Chapecó";
        v->Destino = "";
        v->TemperaturaMinima = -18;
        v->TemperaturaMaxima = -12;
        v->Observacoes = "Carga refrigerada: não romper o lacre";
        v->Placa = "ABC1D23";
        v->Peso = Decimal("12500.750");
        v->Valor = Decimal("98765.43");
        v->ViagemPrioritaria = 1;
        v->QtdCaixas = entregas * notas * itens * 10;
        v->PossuiOrdemEspecial = true;
        v->InicioCarregamento = Data("2024-05-02T04:15:00Z");
        for (int e = 1; e <= entregas; ++e) {
            auto& entrega = *v->Entregas.Edit().emplace_back(std::make_unique<Entrega>());
            entrega.Sequencia = static_cast<std::int16_t>(e);
            entrega.Codigo = "CLI-" + std::to_string(e);
            entrega.Latitude = Decimal("-27.1004");
            entrega.Longitude = Decimal("-52.6152");
            entrega.EstimativaInicio = Data("2024-05-02T09:00:00-03:00");
            entrega.Endereco = "Rua Marechal Floriano, " + std::to_string(100 + e);
            entrega.Cidade = "Concórdia";
            entrega.QtdCaixas = notas * itens * 10;
            entrega.IniRecebManha = "07:00";
            for (int n = 1; n <= notas; ++n) {
                auto& nota = *entrega.NotasFiscais.Edit().emplace_back(std::make_unique<NotaFiscal>());
                nota.Sequencia = static_cast<std::int16_t>(n);
                nota.Numero = std::to_string(40000 + e * 100 + n);
                nota.Serie = 1;
                nota.EstimativaInicio = Data("2024-05-02T09:00:00-03:00");
                nota.Valor = Decimal("1520.00");
                nota.NomeVendedor = "José Conceição";
                nota.QtdCaixas = itens * 10;
                for (int i = 1; i <= itens; ++i) {
                    auto& item = *nota.Itens.Edit().emplace_back(std::make_unique<Item>());
                    item.Sequencia = static_cast<std::uint8_t>(i);
                    item.Codigo = "P" + std::to_string(i);
                    item.Descricao = "Picanha bovina maturada";
                    item.Unidade = "KG";
                    item.Quantidade = Decimal("10");
                    item.ValorUnitario = Decimal("15.20");
                    item.PesoUnitario = Decimal("1.000");
                    item.PesoTotalBruto = Decimal("10.4");
                    item.PesoTotalLiquido = Decimal("10");
                    item.PesoLiquidoUnitario = Decimal("1");
                    item.CubagemUnitaria = Decimal("0.002");
                    item.Lote = "L" + std::to_string(i);
                    item.ValidoAte = Data("2024-08-01T00:00:00");
                    item.DiasValidade = 90;
                }
            }
        }
        return v;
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
    EXPECT_TRUE(golden::TextMatches(NormalisedXml(QByteArray::fromStdString(Request(*Trip(2, 2, 2)))).toStdString() + "\n",
                                    "services/sivira_viagem.txt"));
}

// The service's answer with the trip it was sent reads back to the same
// members, flags and values.
TEST_F(SiviraViagem, ATripReadsBackAsItWasWritten)
{
    const auto original = Trip(2, 2, 2);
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
