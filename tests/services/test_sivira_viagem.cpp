// The trip-monitoring service's client: a trip as it goes on the wire (what
// a new trip carries, a trip with its stops, invoices and items, the same
// trip read back), the three interfaces as registered, and the operations
// against a peer of ours: requests, replies, the data set's schema kept
// whole, a fault.
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "services/SiviraFullWebService.h"
#include "tests/services/ViagemExemplo.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <optional>

namespace {

using sivira::Entrega;
using sivira::Item;
using sivira::NotaFiscal;
using sivira::Viagem;
using testpeer::NormalisedXml;

// Fixture for the tests that need no connection: WriteRequest builds the message and ReadResponse
// parses it, both in memory. Only the registrations and the base address have to be in place.
class SiviraViagem : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        soap::RunRegistrations();
        // The base address is shared by the whole process, and the other fixture sets the same
        // value, so the two suites can run in either order or alone. The expected namespace in kNs
        // begins with this address, so the two have to change together.
        sivira::EnderecoBase().SetValue("http://monitoramento.test");
    }

    // The interface as the service's document/literal binding has it.
    static soap::TInterfaceInfo Interface()
    {
        // Filled in by hand instead of being fetched from InvRegistry, so these tests exercise the
        // codec without depending on how the interface was registered.
        soap::TInterfaceInfo info;
        info.Name = "SiviraFullWebServiceSoap";
        info.Namespace = sivira::Namespace();
        info.Options = soap::ioDocument;
        return info;
    }

    // Gives the whole ImportarViagem message as text. The golden tests compare it, and the
    // read-back test turns it into a reply. Login and Senha stand before the trip, an order the
    // read-back test relies on.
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
    // The comparison runs on the normalised form, one element to a line as {namespace}Name "text",
    // indented two spaces a level. The added newline counts as part of the compared text, so the
    // golden file has to end with it.
    EXPECT_TRUE(golden::TextMatches(NormalisedXml(QByteArray::fromStdString(Request(Viagem()))).toStdString() + "\n",
                                    "services/sivira_viagem_vazia.txt"));
}

TEST_F(SiviraViagem, ATripWithItsStopsInvoicesAndItems)
{
    // Two entries at each of the three levels put repeated siblings into the golden text, so a
    // list that wrote only its first element would show up here.
    EXPECT_TRUE(golden::TextMatches(NormalisedXml(QByteArray::fromStdString(Request(*quarion::test::ViagemExemplo(2, 2, 2)))).toStdString() + "\n",
                                    "services/sivira_viagem.txt"));
}

// The service's answer with the trip it was sent reads back to the same
// members, flags and values.
TEST_F(SiviraViagem, ATripReadsBackAsItWasWritten)
{
    const auto original = quarion::test::ViagemExemplo(2, 2, 2);
    QByteArray reply = QByteArray::fromStdString(Request(*original));
    // Request and reply differ here only in the wrapper's name, so renaming it is enough. The
    // opening tag is matched with its trailing space, which relies on the writer putting an
    // attribute there. Without one, nothing would be replaced and the start and end tags would no
    // longer agree.
    reply.replace("<ImportarViagem ", "<ImportarViagemResponse ").replace("</ImportarViagem>", "</ImportarViagemResponse>");
    // Describes the same type as the variable viagem, whose address goes to ReadResponse beside
    // it. Change the two together.
    const soap::detail::TTypeRef type = soap::detail::RefOf<std::unique_ptr<Viagem>>();
    std::unique_ptr<Viagem> viagem;
    // The result is the first element that is no out parameter.
    std::string loginLido, senhaLida;
    // In the reused request Login and Senha come before Viagem. Naming both as out parameters
    // leaves Viagem as the first element remaining; with either one missing, a plain string would
    // be taken for the trip.
    const soap::TArg args[] = {soap::Out("Login", loginLido), soap::Out("Senha", senhaLida)};
    soap::ReadResponse(Interface(), "ImportarViagem", reply, args, &type, &viagem);

    // An assertion that stops the test, because every check below dereferences the trip.
    ASSERT_TRUE(viagem);
    EXPECT_EQ(loginLido, "frigorifico");
    EXPECT_EQ(*viagem->Identificador, "ROM-2024-0042");
    // Dates and decimals are compared by their text, so the offset -03:00 here and the final zero
    // of 12500.750 below must survive the round trip. A comparison by value would not notice
    // losing either.
    EXPECT_EQ(viagem->EstimativaInicio->Text(), "2024-05-02T06:00:00-03:00");
    EXPECT_EQ(*viagem->Origem, "Frigorífico São João — Chapecó");
    // An element that is present but empty differs from one left out: Destino was sent as an empty
    // string and counts as specified, while Motorista was not sent and does not.
    EXPECT_TRUE(viagem->Destino.Specified());
    EXPECT_EQ(*viagem->Destino, "");
    EXPECT_FALSE(viagem->Motorista.Specified());
    EXPECT_EQ(viagem->TemperaturaMinima, -18);
    EXPECT_EQ(viagem->Peso->Text(), "12500.750");
    // A decimal that was never set travels as nil and comes back as an empty pointer, not as zero.
    EXPECT_FALSE(viagem->Cubagem);
    EXPECT_TRUE(viagem->PossuiOrdemEspecial);
    EXPECT_EQ(viagem->InicioCarregamento->OffsetMinutes(), 0);
    ASSERT_EQ(viagem->Entregas->size(), 2u);
    // The inner star opens the optional member, [1] picks the owning pointer and the outer star
    // gives the stop itself. The second entry is checked at each level, since an error that
    // repeats or drops elements would not show in the first. Sequencia counts from one, so index 1
    // carries 2.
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
    // Spelled out instead of taken from sivira::Namespace(), so that a change in the service's own
    // value is noticed.
    const std::string ns = "http://monitoramento.test/sivirafull/Service.asmx";
    // Both lookups must arrive at the same descriptor object: one goes by namespace and XML name,
    // the other by C++ type. Comparing the pointers shows that name and class lead to a single
    // registration.
    EXPECT_EQ(tipos.FindByXmlName(ns, "Viagem"), tipos.Find<Viagem>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "Entrega"), tipos.Find<Entrega>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "NotaFiscal"), tipos.Find<NotaFiscal>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "Item"), tipos.Find<Item>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "ArrayOfEntrega"), tipos.Find<sivira::ArrayOfEntrega>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "ArrayOfNotaFiscal"), tipos.Find<sivira::ArrayOfNotaFiscal>());
    EXPECT_EQ(tipos.FindByXmlName(ns, "ArrayOfItem"), tipos.Find<sivira::ArrayOfItem>());
}

// The expected namespace for everything below: the registered types, the SOAP action, the replies
// the peer sends and the names looked for in requests.
const std::string kNs = "http://monitoramento.test/sivirafull/Service.asmx";

// Every type by its XML name in the service namespace, with the names of its
// element class or "2" list where it has one.
TEST_F(SiviraViagem, EveryTypeAndPairIsRegisteredUnderItsXmlName)
{
    auto& tipos = soap::RemClassRegistry();
    // One row of the table: the XML name, the descriptor found through the C++ type, and a further
    // class name the descriptor must list, or null where there is none to check. For example,
    // Retorno2 is found as "Retorno" and must list "Retorno" among its class names, while
    // ArrayOfAnomalia2 is found as "ArrayOfAnomalia" and must list "ArrayOfAnomalia2".
    struct Caso {
        const char* xml;
        const soap::TTypeInfo* tipo;
        const char* outroNome;
    };
    const Caso casos[] = {
        {"Retorno", tipos.Find<sivira::Retorno2>(), "Retorno"},
        {"StatusVeiculo", tipos.Find<sivira::StatusVeiculo2>(), "StatusVeiculo"},
        {"sgrCancelaProgramacaoResult", tipos.Find<sivira::sgrCancelaProgramacaoResult2>(), "sgrCancelaProgramacaoResult"},
        {"sgrRetornaReservasClienteResult", tipos.Find<sivira::sgrRetornaReservasClienteResult2>(),
         "sgrRetornaReservasClienteResult"},
        {"ArrayOfAnomalia", tipos.Find<sivira::ArrayOfAnomalia2>(), "ArrayOfAnomalia2"},
        {"ArrayOfNotaEntregue", tipos.Find<sivira::ArrayOfNotaEntregue2>(), "ArrayOfNotaEntregue2"},
        {"ArrayOfRetornoDevolucao", tipos.Find<sivira::ArrayOfRetornoDevolucao2>(), "ArrayOfRetornoDevolucao2"},
        {"programacao", tipos.Find<sivira::programacao>(), nullptr},
        {"DestinatarioProgramacao", tipos.Find<sivira::DestinatarioProgramacao>(), nullptr},
        {"sgrAdicionarProgramacaoResult", tipos.Find<sivira::sgrAdicionarProgramacaoResult>(), nullptr},
        {"sgrEditarProgramacaoResult", tipos.Find<sivira::sgrEditarProgramacaoResult>(), nullptr},
        {"ReturnDataset", tipos.Find<sivira::ReturnDataset>(), nullptr},
        {"sgrRetornaReservasCliente", tipos.Find<sivira::sgrRetornaReservasCliente>(), nullptr},
        {"Table1", tipos.Find<sivira::Table1>(), nullptr},
        {"Viagem", tipos.Find<Viagem>(), nullptr},
        {"Entrega", tipos.Find<Entrega>(), nullptr},
        {"NotaFiscal", tipos.Find<NotaFiscal>(), nullptr},
        {"Item", tipos.Find<Item>(), nullptr},
        {"RoteiroViagem", tipos.Find<sivira::RoteiroViagem>(), nullptr},
        {"CoordenadaRoteiro", tipos.Find<sivira::CoordenadaRoteiro>(), nullptr},
        {"ViagemPlanejada", tipos.Find<sivira::ViagemPlanejada>(), nullptr},
        {"EntregaPlanejada", tipos.Find<sivira::EntregaPlanejada>(), nullptr},
        {"Pessoa", tipos.Find<sivira::Pessoa>(), nullptr},
        {"Motorista", tipos.Find<sivira::Motorista>(), nullptr},
        {"Cliente", tipos.Find<sivira::Cliente>(), nullptr},
        {"Transportadora", tipos.Find<sivira::Transportadora>(), nullptr},
        {"Produto", tipos.Find<sivira::Produto>(), nullptr},
        {"Anomalia", tipos.Find<sivira::Anomalia>(), nullptr},
        {"ItemAnomalia", tipos.Find<sivira::ItemAnomalia>(), nullptr},
        {"RetornoDevolucao", tipos.Find<sivira::RetornoDevolucao>(), nullptr},
        {"ItemDevolucao", tipos.Find<sivira::ItemDevolucao>(), nullptr},
        {"NotaEntregue", tipos.Find<sivira::NotaEntregue>(), nullptr},
        {"Indicadores", tipos.Find<sivira::Indicadores>(), nullptr},
        {"ArrayOfEntrega", tipos.Find<sivira::ArrayOfEntrega>(), nullptr},
        {"ArrayOfTable1", tipos.Find<sivira::ArrayOfTable1>(), nullptr},
        {"ArrayOfDestinatarioProgramacao", tipos.Find<sivira::ArrayOfDestinatarioProgramacao>(), nullptr},
        {"ArrayOfItemAnomalia", tipos.Find<sivira::ArrayOfItemAnomalia>(), nullptr},
        {"ArrayOfCoordenadaRoteiro", tipos.Find<sivira::ArrayOfCoordenadaRoteiro>(), nullptr},
        {"ArrayOfEntregaPlanejada", tipos.Find<sivira::ArrayOfEntregaPlanejada>(), nullptr},
        {"ArrayOfIndicadores", tipos.Find<sivira::ArrayOfIndicadores>(), nullptr},
        {"ArrayOfNotaFiscal", tipos.Find<sivira::ArrayOfNotaFiscal>(), nullptr},
        {"ArrayOfItem", tipos.Find<sivira::ArrayOfItem>(), nullptr},
        {"ArrayOfItemDevolucao", tipos.Find<sivira::ArrayOfItemDevolucao>(), nullptr},
    };
    for (const Caso& c : casos) {
        // Checked first because two null pointers would compare equal in the next line, and the
        // descriptor is dereferenced after that.
        ASSERT_NE(c.tipo, nullptr) << c.xml;
        EXPECT_EQ(tipos.FindByXmlName(kNs, c.xml), c.tipo) << c.xml;
        EXPECT_EQ(c.tipo->Namespace().Full(), kNs) << c.xml;
        if (c.outroNome) {
            const auto& nomes = c.tipo->ClassNames();
            EXPECT_NE(std::find(nomes.begin(), nomes.end(), c.outroNome), nomes.end()) << c.xml;
        }
    }
    // ReturnDataset2: a class of its own under the same XML name.
    const soap::TTypeInfo* segundo = tipos.Find<sivira::ReturnDataset2>();
    // It cannot be a row of the table: the name ReturnDataset is expected there to lead to the
    // other class. So it is looked up by C++ type, and only its being distinct and its XML name
    // are checked.
    ASSERT_NE(segundo, nullptr);
    EXPECT_NE(segundo, tipos.Find<sivira::ReturnDataset>());
    EXPECT_EQ(segundo->XmlName(), "ReturnDataset");
}

// The document/literal interface and its two twins, as registered.
TEST_F(SiviraViagem, TheThreeInterfacesAreRegistered)
{
    // The documento flag serves two checks, the document style and the presence of a SOAP action.
    // An interface without an action must answer ActionOf with an empty string, hence the empty
    // acao of the twins.
    struct Caso {
        const char* nome;
        bool documento;
        std::string acao; // of ImportarViagem
    };
    const Caso casos[] = {
        {"SiviraFullWebServiceSoap", true, kNs + "/ImportarViagem"},
        {"SiviraFullWebServiceHttpGet", false, ""},
        {"SiviraFullWebServiceHttpPost", false, ""},
    };
    for (const Caso& c : casos) {
        const std::optional<soap::TInterfaceInfo> info = soap::InvRegistry().Find(c.nome);
        ASSERT_TRUE(info) << c.nome;
        EXPECT_EQ(info->Namespace.Full(), kNs) << c.nome;
        EXPECT_EQ(info->WSDLEncoding, "utf-8") << c.nome;
        EXPECT_EQ(info->Document(), c.documento) << c.nome;
        EXPECT_EQ(info->SOAPAction.has_value(), c.documento) << c.nome;
        EXPECT_EQ(info->ActionOf("ImportarViagem"), c.acao) << c.nome;
        // Building the client object by interface name must work for all three, including the two
        // that have no action. Nothing is sent.
        EXPECT_NO_THROW(soap::THTTPRIO rio(c.nome)) << c.nome;
    }
}

// Fixture for whole calls over HTTP to a peer in the test process. A test first prepares the
// answer with Responde, then calls servico, which goes out through rio to the peer, and then
// checks the returned object and, through Enviado or Requests, what was sent.
class SiviraServico : public testing::Test {
protected:
    // Runs before any fixture object exists, so the registrations are done by the time the member
    // rio is built from its interface name.
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        soap::RunRegistrations();
        sivira::EnderecoBase().SetValue("http://monitoramento.test");
    }

    void SetUp() override
    {
        // The URL is asked for only once the peer is listening. It redirects where this rio sends,
        // while the namespace in the messages stays that of the base address. If listening fails,
        // the test body does not run.
        ASSERT_TRUE(peer.Listen());
        rio.SetURL(peer.Url("/sivirafull/Service.asmx"));
    }

    // The service's answer: the operation's Response element around corpo.
    void Responde(const QByteArray& operacao, const QByteArray& corpo)
    {
        // The default namespace on the wrapper also covers the unprefixed elements of corpo, so
        // the tests can write them bare. The body is inserted as raw XML: the caller supplies the
        // Result element and escapes its own text. For ImportarViagem the wrapper becomes
        // ImportarViagemResponse.
        const QByteArray resposta = testpeer::SoapEnvelope("<" + operacao + "Response xmlns=\"" +
                                                           QByteArray::fromStdString(kNs) + "\">" + corpo + "</" +
                                                           operacao + "Response>");
        // The reply is captured by value because the handler runs after this method has returned.
        // It answers each request alike until another handler replaces it.
        peer.SetHandler([resposta](const testpeer::TRequest&) { return testpeer::SoapReply(resposta); });
    }

    // The last request's body in normalised form. At least one request must have arrived, since
    // back() has no meaning on an empty list.
    std::string Enviado() const { return NormalisedXml(peer.Requests().back().body).toStdString(); }

    const std::string login = "frigorifico", senha = "s3nh4";
    // The order of these members matters: servico is given rio, so rio has to be built first and
    // destroyed after it.
    testpeer::FakeHttpPeer peer;
    soap::THTTPRIO rio{"SiviraFullWebServiceSoap"};
    sivira::SiviraFullWebServiceSoap servico{rio, nullptr};
};

TEST_F(SiviraServico, ImportarViagemAnswersARetorno)
{
    Responde("ImportarViagem", "<ImportarViagemResult><Id>17</Id><Mensagem>Viagem importada às 06:00</Mensagem>"
                               "</ImportarViagemResult>");
    const auto retorno = servico.ImportarViagem(login, senha, *quarion::test::ViagemExemplo(1, 1, 1));
    // Stops the test if nothing arrived, since the next line indexes the first request.
    ASSERT_EQ(peer.Requests().size(), 1);
    // The action travels inside double quotes, as SOAP 1.1 has it, and the quotes are part of the
    // header value compared.
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), QByteArray::fromStdString("\"" + kNs + "/ImportarViagem\""));
    ASSERT_TRUE(retorno);
    EXPECT_EQ(retorno->Id, 17);
    EXPECT_EQ(*retorno->Mensagem, "Viagem importada às 06:00");
    EXPECT_FALSE(retorno->Identificador.Specified());
}

// The route's order travels as the service spells it, Orderm.
TEST_F(SiviraServico, ARoutePointCarriesItsOrderAsOrderm)
{
    Responde("ImportarRoteiroViagem", "<ImportarRoteiroViagemResult><Id>1</Id></ImportarRoteiroViagemResult>");
    sivira::RoteiroViagem roteiro;
    roteiro.Identificador = "ROM-7";
    // The list owns the point through a unique_ptr. emplace_back returns a reference to that
    // pointer and the star gives the point, so ponto stays usable as long as roteiro keeps the
    // entry.
    auto& ponto = *roteiro.Coordenadas.Edit().emplace_back(std::make_unique<sivira::CoordenadaRoteiro>());
    ponto.Latitude = std::make_unique<soap::TXSDecimal>("-27.1004");
    ponto.Longitude = std::make_unique<soap::TXSDecimal>("-52.6152");
    ponto.Orderm = 2;
    servico.ImportarRoteiroViagem(login, senha, roteiro);
    const std::string n = "{" + kNs + "}";
    // The search text spans several lines with their indentation, so it pins nesting and order as
    // well as names: Coordenadas at 8 spaces, CoordenadaRoteiro at 10, then Latitude, Longitude
    // and Orderm directly after one another at 12.
    EXPECT_NE(Enviado().find("        " + n + "Coordenadas\n          " + n + "CoordenadaRoteiro\n            " + n +
                             "Latitude \"-27.1004\"\n            " + n + "Longitude \"-52.6152\"\n            " + n +
                             "Orderm \"2\""),
              std::string::npos)
        << Enviado();
}

// A return's volume is read from CubagemDevolida, as the service spells it.
TEST_F(SiviraServico, AReturnOfGoodsReadsItsVolumeFromCubagemDevolida)
{
    // The xsi prefix is not declared in this body and has to come from the envelope around it. The
    // RetornoDevolucao elements stand directly in the Result element, which is itself the list.
    Responde("RetornarViagemDevolucao",
             "<RetornarViagemDevolucaoResult><RetornoDevolucao><TipoRetorno>2</TipoRetorno><IdViagem>88</IdViagem>"
             "<ItensDevolvidos><ItemDevolucao><Codigo>P1</Codigo><CubagemDevolida>0.125</CubagemDevolida>"
             "<ValorDevolvido xsi:nil=\"true\"/></ItemDevolucao></ItensDevolvidos></RetornoDevolucao>"
             "</RetornarViagemDevolucaoResult>");
    const sivira::ArrayOfRetornoDevolucao2 retornos =
        servico.RetornarViagemDevolucao(login, senha, "12345678000195", true, false, 24);
    EXPECT_NE(Enviado().find("{" + kNs + "}periodoHoras \"24\""), std::string::npos);
    ASSERT_EQ(retornos.size(), 1u);
    EXPECT_EQ(retornos[0]->IdViagem, 88);
    ASSERT_EQ(retornos[0]->ItensDevolvidos->size(), 1u);
    const sivira::ItemDevolucao& item = *(*retornos[0]->ItensDevolvidos)[0];
    // Checked before its text is read, because a decimal member is a pointer that may be empty.
    // ValorDevolvido, sent as nil, is the empty case.
    ASSERT_TRUE(item.CubagemDevolida);
    EXPECT_EQ(item.CubagemDevolida->Text(), "0.125");
    EXPECT_FALSE(item.ValorDevolvido);
}

TEST_F(SiviraServico, TwoAnomaliesWithTheirItems)
{
    // The first anomaly is full and its second item has a nil quantity. The second anomaly leaves
    // out both its items and DevolucaoContabil, so one reply covers values, nil and absence.
    Responde("RetornarAnomalias",
             "<RetornarAnomaliasResult>"
             "<Anomalia><TipoRetorno>1</TipoRetorno><Motivo>Avaria na câmara</Motivo><IdViagem>5</IdViagem>"
             "<DevolucaoContabil>true</DevolucaoContabil><ItensDevolvidos>"
             "<ItemAnomalia><Codigo>P1</Codigo><QtdeDevolvida>3</QtdeDevolvida><IdSetor>4</IdSetor></ItemAnomalia>"
             "<ItemAnomalia><Codigo>P2</Codigo><QtdeDevolvida xsi:nil=\"true\"/></ItemAnomalia>"
             "</ItensDevolvidos></Anomalia>"
             "<Anomalia><TipoRetorno>3</TipoRetorno><IdViagem>6</IdViagem></Anomalia>"
             "</RetornarAnomaliasResult>");
    const sivira::ArrayOfAnomalia2 anomalias = servico.RetornarAnomalias(login, senha, "12345678000195", false, true, 48);
    ASSERT_EQ(anomalias.size(), 2u);
    EXPECT_EQ(*anomalias[0]->Motivo, "Avaria na câmara");
    EXPECT_TRUE(anomalias[0]->DevolucaoContabil);
    ASSERT_EQ(anomalias[0]->ItensDevolvidos->size(), 2u);
    EXPECT_EQ((*anomalias[0]->ItensDevolvidos)[0]->QtdeDevolvida->Text(), "3");
    EXPECT_EQ((*anomalias[0]->ItensDevolvidos)[0]->IdSetor, 4);
    EXPECT_FALSE((*anomalias[0]->ItensDevolvidos)[1]->QtdeDevolvida);
    EXPECT_EQ(anomalias[1]->IdViagem, 6);
    // Absence shows differently by kind of member: the list reports that it was not specified,
    // while the plain flag just reads false.
    EXPECT_FALSE(anomalias[1]->ItensDevolvidos.Specified());
    EXPECT_FALSE(anomalias[1]->DevolucaoContabil);
}

// The reservation rows with their four dates; the reply, freed, takes all
// of them with it (checked under the sanitizers).
TEST_F(SiviraServico, ReservationRowsWithTheirFourDates)
{
    const QByteArray linha = "<Table1><CDMONIT>M1</CDMONIT><NRPLACA>ABC1D23</NRPLACA>"
                             "<DTINCL>2024-05-01T08:00:00-03:00</DTINCL><DSNOMEDESTINATARIO>Açougue São Jorge"
                             "</DSNOMEDESTINATARIO><DTPREVORIG>2024-05-02T06:00:00-03:00</DTPREVORIG>"
                             "<DTPREVCHEGADA>2024-05-02T18:00:00-03:00</DTPREVCHEGADA>"
                             "<DTULTPOS>2024-05-02T12:34:56Z</DTULTPOS></Table1>";
    // The same row twice. The checks below look mostly at the second, which shows that reading
    // went on past the first with all its dates.
    Responde("sgrRetornaReservasCliente", "<sgrRetornaReservasClienteResult><sgrRetornaReservasCliente><Table>" +
                                              linha + linha + "</Table></sgrRetornaReservasCliente>"
                                                              "</sgrRetornaReservasClienteResult>");
    auto resultado = servico.sgrRetornaReservasCliente(login, senha, "12345678000195", 3,
                                                       soap::TXSDateTime::FromText("2024-05-01T00:00:00-03:00"),
                                                       soap::TXSDateTime::FromText("2024-05-31T23:59:59-03:00"));
    EXPECT_NE(Enviado().find("{" + kNs + "}dtFinal \"2024-05-31T23:59:59-03:00\""), std::string::npos);
    ASSERT_TRUE(resultado);
    // The operation, its Result type and the element inside it share almost the same name. The
    // inner star opens the optional member, the arrow follows the pointer it holds, and the outer
    // star opens Table.
    const auto& linhas = *(*resultado->sgrRetornaReservasCliente)->Table;
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(*linhas[1]->DSNOMEDESTINATARIO, "Açougue São Jorge");
    EXPECT_EQ(linhas[1]->DTINCL->Text(), "2024-05-01T08:00:00-03:00");
    EXPECT_EQ(linhas[1]->DTPREVORIG->Text(), "2024-05-02T06:00:00-03:00");
    EXPECT_EQ(linhas[1]->DTPREVCHEGADA->Text(), "2024-05-02T18:00:00-03:00");
    EXPECT_EQ(linhas[1]->DTULTPOS->Text(), "2024-05-02T12:34:56Z");
    EXPECT_FALSE(linhas[0]->CDPROGRAMACAO.Specified());
    // Freed here explicitly, inside the test. linhas refers into this object and must not be used
    // after this line.
    resultado.reset();
}

// The data set's schema comes as the service sent it and goes back the same;
// the diffgram beside it is not read.
TEST_F(SiviraServico, TheDataSetSchemaIsKeptWholeAndWrittenBackUnchanged)
{
    // The sample has what a careless copy would lose: an emptied default namespace, a prefix used
    // inside attribute values, an accented element name and a comment.
    const QByteArray schema =
        "<xs:schema id=\"NewDataSet\" xmlns=\"\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\"><xs:element name=\"NewDataSet\" "
        "msdata:IsDataSet=\"true\"><xs:complexType><xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">"
        "<xs:element name=\"Programação\"><xs:complexType><xs:sequence><xs:element name=\"NR\" type=\"xs:string\" "
        "minOccurs=\"0\"/></xs:sequence></xs:complexType></xs:element></xs:choice></xs:complexType></xs:element>"
        "<!-- gerado --></xs:schema>";
    Responde("sgrAdicionarProgramacao",
             "<sgrAdicionarProgramacaoResult><ReturnID>0</ReturnID><ReturnDescription>OK &amp; gravado"
             "</ReturnDescription><ReturnDataset>" + schema +
             "<diffgr:diffgram xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\"><NewDataSet><Programação>"
             "<NR>77</NR></Programação></NewDataSet></diffgr:diffgram></ReturnDataset></sgrAdicionarProgramacaoResult>");
    sivira::programacao programacao;
    programacao.nrProgramacao = "77";
    const auto resultado = servico.sgrAdicionarProgramacao(login, senha, "12345678000195", 3, programacao);
    ASSERT_TRUE(resultado);
    EXPECT_EQ(*resultado->ReturnDescription, "OK & gravado");
    ASSERT_TRUE(resultado->ReturnDataset.Specified());
    // A reference into resultado, which therefore has to outlive the rest of the test. The first
    // star opens the optional member, the second the pointer in it.
    const sivira::ReturnDataset& dataset = **resultado->ReturnDataset;
    ASSERT_TRUE(dataset.schema);
    EXPECT_EQ(NormalisedXml(QByteArray::fromStdString(dataset.schema->Xml())), NormalisedXml(schema));
    EXPECT_NE(dataset.schema->Xml().find("<!-- gerado -->"), std::string::npos);

    // Sent again, the same element stands in the message as it came.
    const soap::TArg args[] = {soap::Arg("ReturnDataset", dataset)};
    // Eco only names the wrapper of a message built in memory; the peer is not called. The
    // interface comes from the registry this time, so it must be registered for the dereference to
    // hold.
    const std::string pedido = soap::WriteRequest(*soap::InvRegistry().Find("SiviraFullWebServiceSoap"), "Eco", args);
    // Compared on the raw text, character for character. The check after it parses the message and
    // finds schema as an element in its own namespace, which escaped text would not give.
    EXPECT_NE(pedido.find(dataset.schema->Xml()), std::string::npos) << pedido;
    EXPECT_NE(NormalisedXml(QByteArray::fromStdString(pedido)).indexOf("  {http://www.w3.org/2001/XMLSchema}schema"),
              -1);
}

// What a fragment takes must not break the message around it.
TEST_F(SiviraServico, AFragmentIsOneWellFormedElement)
{
    // In turn: an element left open, two elements side by side, bare text, a document type before
    // the element, and nothing at all. Each is refused on construction, before it can reach a
    // message.
    for (const char* texto : {"<a>", "<a/><b/>", "texto", "<!DOCTYPE a []><a/>", ""})
        EXPECT_THROW(soap::TXmlFragment{texto}, soap::ESOAPError) << texto;
    EXPECT_NO_THROW(soap::TXmlFragment("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>"));
}

TEST_F(SiviraServico, AFaultReachesTheCallerAsItCame)
{
    // The fault comes with HTTP status 500, so the client has to read the body of an error reply
    // instead of stopping at the status.
    peer.SetHandler([](const testpeer::TRequest&) {
        return testpeer::SoapReply(testpeer::SoapFault("soap:Client", "Login ou senha inválidos"), 500);
    });
    try {
        servico.Autenticar(login, "errada");
        // Reached only if the call returns normally. An exception of another type is not caught
        // here and fails the test as well.
        ADD_FAILURE() << "no fault";
    } catch (const soap::ERemotableException& e) {
        EXPECT_EQ(e.FaultString(), "Login ou senha inválidos");
    }
}

// An item's sequence is an unsignedByte: 256 is refused by class and member
// before anything is sent, instead of going out as 0; a reply with one
// past 255 gives no trip.
TEST_F(SiviraServico, ASequenceThatDoesNotFitItsByteIsRefusedByName)
{
    Responde("ImportarViagem", "<ImportarViagemResult><Id>17</Id></ImportarViagemResult>");
    auto viagem = quarion::test::ViagemExemplo(1, 1, 1);
    // Edit() gives write access at each level, down to the only item of the only invoice of the
    // only stop. The reference stays good while viagem lives and its lists are left alone, so the
    // value can be changed again below.
    sivira::Item& item = *viagem->Entregas.Edit()[0]->NotasFiscais.Edit()[0]->Itens.Edit()[0];
    item.Sequencia = 256;
    try {
        servico.ImportarViagem(login, senha, *viagem);
        ADD_FAILURE() << "sent";
    } catch (const soap::ESOAPDomConvertError& e) {
        // The whole message is compared, so the class, the member, the refused value and the
        // permitted range are all part of what callers may rely on.
        EXPECT_EQ(e.Message(), "Item.Sequencia: 256 is out of range (0 to 255); the request was not sent");
    }
    EXPECT_TRUE(peer.Requests().empty());
    // The largest value that fits, sent with the same trip and the same client, shows that the
    // refusal left both usable. The count of one request then belongs to this call alone.
    item.Sequencia = 255;
    servico.ImportarViagem(login, senha, *viagem);
    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_NE(Enviado().find("Sequencia \"255\""), std::string::npos) << Enviado();
}

// The service's replies bounded: announced past the limit, a byte a
// second, without end, each a SOAP error within the read time-out and a
// second.
TEST_F(SiviraServico, HostileRepliesEndInASoapErrorWithinTheLimit)
{
    rio.HTTP().SetReadTimeout(testpeer::kHostileTimeout);
    // 65536 bytes, set on this test's own rio together with the read time-out, so other tests keep
    // their settings.
    rio.HTTP().SetMaxReplyBytes(64 * 1024);
    // A well-formed answer for the hostile variants to start from. It is built directly, not
    // through Responde, because each variant sets up the peer itself.
    const QByteArray valida = testpeer::SoapEnvelope("<AutenticarResponse xmlns=\"" + QByteArray::fromStdString(kNs) +
                                                     "\"><AutenticarResult><Id>1</Id></AutenticarResult>"
                                                     "</AutenticarResponse>");
    for (const testpeer::THostileReply& h : testpeer::HostileReplies(valida)) {
        SCOPED_TRACE(h.name);
        h.setUp(peer);
        // Started after the peer is set up, so only the call is timed. Elapsed time is in
        // milliseconds, hence the 1000 for the extra second. One client serves all the variants,
        // so a reply cut short must not disturb the next call.
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_THROW(servico.Autenticar(login, senha), soap::ESOAPError);
        EXPECT_LT(relogio.elapsed(), testpeer::kHostileTimeout + 1000);
    }
}

} // namespace
