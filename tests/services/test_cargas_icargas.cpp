// The cargo service's client against a peer of ours: requests as the
// operation table and the records' rows say they go out, replies read back
// into the envelopes and pages, and every method of ICargas sending its
// row's operation with its row's parameters.
#include "platform/soap/Registrations.h"
#include "services/freight/cargo/ICargas.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/services/FreightPeer.h"
#include "tests/support/Golden.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace freight::cargo;
using testpeer::NormalisedXml;

// Enviado() gives a request as normalised text: an element to a line, its namespace in braces
// before its name, two more spaces for a level deeper, and a leaf's text in quotes after the name.
// This constant is the head of the expected texts. It ends in a newline, so the operation element
// follows at four spaces, its parameters at six and their children at eight.
const std::string kEnvelope = "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
                              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n";
// The namespace carries its braces, ready to stand before a member's name. Where a reply has to
// declare the same namespace, substr(1, size - 2) takes the braces off again, so a change to this
// constant has to keep exactly one brace at either end.
const std::string kCarga = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga}";
// Items of plain lists go in this namespace whatever the namespace of the list member itself:
// "int" for ArrayOfint, "string" for ArrayOfstring. Lists of records name their items in a data
// contract namespace instead, as the Protocolos items of VincularCargas do.
const std::string kArrays = "{http://schemas.microsoft.com/2003/10/Serialization/Arrays}";
// The nil attribute as the normalised text prints it. One space parts it from the element's name,
// and that space is written where the constant is used, not here.
const std::string kNil = "{http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"";

// GoogleTest builds a new fixture object for each test, and the request numbers given to Enviado()
// and peer.Requests() count from 0 within one test. The peer, the client and the helpers
// Responde() and Enviado() come from the base class.
class CargasICargas : public freightpeer::TTesteCliente<ICargas> {
protected:
    CargasICargas() : TTesteCliente("/Cargas.svc") {}

    // Bound to the client of the base class. The base is built before this member and destroyed
    // after it, so the reference holds for the whole life of the fixture, and settings made
    // through either name reach the same client.
    ICargas& cargas = cliente;
};

// A protocol with only the load's number names the load alone.
TEST_F(CargasICargas, AProtocolWithOnlyTheLoadNumberHasOneChild)
{
    // Assigning a member is what marks it as set. The other members of this record stay unset and
    // must leave no trace in the request, which the comparison of the whole text below proves: an
    // extra child of any name would break it.
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 1234;
    // The call takes the record by address and gives back an owned reply. ASSERT_TRUE checks that
    // there is a reply object at all; the answer's own Status is a separate matter.
    ASSERT_TRUE(cargas.ConfirmarIntegracaoCarga(&protocolo));
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}ConfirmarIntegracaoCarga\n"
                                     "      {http://tempuri.org/}protocolo\n"
                                     "        " + kCarga + "protocoloIntegracaoCarga \"1234\"\n");
    // The quotation marks belong to the header's value, as SOAP 1.1 writes the action as a quoted
    // string. Inside them stand the service namespace, the interface name and the operation,
    // parted by slashes.
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"http://tempuri.org/ICargas/ConfirmarIntegracaoCarga\"");

    // A null record travels nil.
    cargas.ConfirmarIntegracaoCarga(nullptr);
    // A null pointer is not the same as a record with nothing set. Null gives the parameter
    // element the nil attribute, while an empty CargaIntegracao2 further down gives a bare element
    // with neither children nor nil.
    EXPECT_EQ(Enviado(1), kEnvelope + "    {http://tempuri.org/}ConfirmarIntegracaoCarga\n"
                                      "      {http://tempuri.org/}protocolo " + kNil + "\n");
}

// The platform's replies bounded: announced past the limit, a byte a
// second, without end, each a SOAP error within the read time-out and a
// second, and nothing read.
TEST_F(CargasICargas, HostileRepliesEndInASoapErrorWithinTheLimit)
{
    // Both limits are needed, as neither covers the other's case. At a byte a second a reply would
    // take 65536 seconds, some eighteen hours, to reach the 64 KiB limit, so time has to stop it;
    // a fast reply without end is stopped by its size.
    cliente.RIO().HTTP().SetReadTimeout(testpeer::kHostileTimeout);
    cliente.RIO().HTTP().SetMaxReplyBytes(64 * 1024);
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 1234;
    // An acceptable answer for the very operation called below serves as the material for the
    // hostile variants. The name and the fragment have to keep matching that operation, or a
    // variant could fail for a reason the test is not about.
    const QByteArray valida = freightpeer::Resposta("ConfirmarIntegracaoCarga", "<a:Status>true</a:Status>");
    // One client goes through all the variants in turn, so a failed reply must also leave it able
    // to make the next call. SCOPED_TRACE puts the variant's name into the message of any check
    // that fails inside the loop.
    for (const testpeer::THostileReply& h : testpeer::HostileReplies(valida)) {
        SCOPED_TRACE(h.name);
        h.setUp(peer);
        QElapsedTimer relogio;
        // The clock starts after the peer has been set up, so that the limit below measures the
        // call alone.
        relogio.start();
        // EXPECT_THROW also accepts exceptions derived from ESOAPError, so a variant may fail in
        // the transport or in the parser. Being an EXPECT and not an ASSERT, it lets the remaining
        // variants run after a failure.
        EXPECT_THROW(cargas.ConfirmarIntegracaoCarga(&protocolo), soap::ESOAPError);
        // elapsed() counts milliseconds, so the time-out constant is in milliseconds too and 1000
        // is the extra second.
        EXPECT_LT(relogio.elapsed(), testpeer::kHostileTimeout + 1000);
    }
}

// The sender with an address, bank data naming the account holder, and a
// person group with a vehicle model and an operation type: each record's
// members in its own namespace, list items in their list's.
TEST_F(CargasICargas, ASenderWithAddressBankDataAndGroup)
{
    // The tree is built from the leaves inwards, because a parent takes its child by unique_ptr.
    // After std::move the local pointer is null, so a child has to be filled in before it is
    // handed over. In the end the protocol on the stack owns the whole tree and frees it.
    auto portador = std::make_unique<Pessoa2>();
    portador->CPFCNPJ = "123.456.789-09";
    portador->RazaoSocial = "Ana Souza";
    auto banco = std::make_unique<Banco2>();
    banco->CodigoBanco = "341";
    auto dados = std::make_unique<DadosBancarios2>();
    dados->Agencia = "0123";
    dados->Banco = std::move(banco);
    dados->NumeroConta = "45678-9";
    // The account holder is a Pessoa2, the same class as the sender that will hold these bank
    // data. A person is therefore written inside a person, and the two must not mix their members.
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
    // A list of plain values can be assigned whole from a braced list. Lists of records hold
    // unique_ptr items, which cannot be copied out of a braced list, so they are filled item by
    // item through Edit().
    operacao->CNPJsDaOperacao = ArrayOfstring{"12345678000190", "98765432000110"};
    operacao->CodigoIntegracao = "VENDA";
    auto grupo = std::make_unique<GrupoPessoa2>();
    grupo->Descricao = "Frigoríficos do Oeste";
    // Edit() opens the list for change in place, and a list filled this way goes out with the
    // request like an assigned one. Reading a list uses the star instead, which is how the replies
    // are checked.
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
    // A 0 that was assigned counts as set and is sent, unlike a member left alone. This sets the
    // record apart from the one in the first test, where the same member is left out.
    protocolo.protocoloIntegracaoPedido = 0;

    ASSERT_TRUE(cargas.ConfirmarIntegracaoCarga(&protocolo));
    // Long requests are compared with a stored text, named by its path within the fixtures,
    // instead of one spelt out here. The raw literal in the next check is split after \xA7 because
    // a hexadecimal escape swallows all the hexadecimal digits that follow it, and the "a" ending
    // the word is one.
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/confirmar_integracao_remetente.txt"));
    // The value with a cedilla goes as the UTF-8 it is.
    EXPECT_TRUE(peer.Requests()[0].body.contains(">Poupan\xC3\xA7""a<"));
}

TEST_F(CargasICargas, AListOfIntegersGoesAsIntItemsInTheArraysNamespace)
{
    // The parameter is named ProtocoloCargas, and that name, not the name of the list type, is the
    // element around the items. Three different values show that the items keep the order of the
    // list.
    cargas.AgruparCargas(ArrayOfint{10, 20, 30});
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}AgruparCargas\n"
                                     "      {http://tempuri.org/}ProtocoloCargas\n"
                                     "        " + kArrays + "int \"10\"\n"
                                     "        " + kArrays + "int \"20\"\n"
                                     "        " + kArrays + "int \"30\"\n");
    // No items: an empty element, not nil.
    cargas.ConfirmarIntegracaoCargasAgrupadas(ArrayOfint{});
    // The list is passed by reference and so cannot be null, which leaves emptiness as its only
    // way of saying nothing. The parameter element must still be there, or the call would look
    // like one with an argument missing.
    EXPECT_EQ(Enviado(1), kEnvelope + "    {http://tempuri.org/}ConfirmarIntegracaoCargasAgrupadas\n"
                                      "      {http://tempuri.org/}ListaProtocoloCarga\n");
}

// The window first; a null text nil, an empty one an empty element.
TEST_F(CargasICargas, APagedSearchSendsTheWindowFirstAndNullTextsNil)
{
    // The unequal 0 and 50 of the first call would betray inicio and limite being swapped; the
    // equal pair of the second could not. The second call repeats the limit and moves the start,
    // the way a caller steps to the next page.
    cargas.BuscarCargasPendentesIntegracao(0, 50, std::nullopt, std::nullopt);
    cargas.BuscarCargasPendentesIntegracao(50, 50, "", "FIL01");
    const std::string op = "    {http://tempuri.org/}BuscarCargasPendentesIntegracao\n";
    // std::nullopt for a text gives the element with the nil attribute. The parameter is still
    // written in its place, so the four parameters appear in both requests in the same order,
    // whatever the texts hold.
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
    // The decimal is made from text and keeps it, trailing zero included; through a double,
    // "1234.50" would come out as 1234.5. It is passed by address, which lets a caller express "no
    // value" with a null pointer.
    const soap::TXSDecimal valor("1234.50");
    // The first, second and fourth arguments are plain integers with no way to say "absent", so
    // their zeros are written. The null text after them is written nil, and the enumeration goes
    // by its name and not by its number.
    cargas.AverbarCarga(7, 0, "BK-1", 0, std::nullopt, FormaAverbacaoCTE::Provisoria, &valor);
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}AverbarCarga\n"
                                     "      {http://tempuri.org/}protocoloIntegracaoCarga \"7\"\n"
                                     "      {http://tempuri.org/}codigoBooking \"0\"\n"
                                     "      {http://tempuri.org/}numeroBooking \"BK-1\"\n"
                                     "      {http://tempuri.org/}codigoOrdemServico \"0\"\n"
                                     "      {http://tempuri.org/}numeroOrgemServico " + kNil + "\n"
                                     "      {http://tempuri.org/}forma \"Provisoria\"\n"
                                     "      {http://tempuri.org/}novoValorMercadoria \"1234.50\"\n");
    // FAIL() returns from the test at once, so it is reached when the call comes back normally and
    // nothing after it runs. The expected path is the exception caught below.
    try {
        cargas.AverbarCarga(7, 0, "BK-1", 0, std::nullopt, FormaAverbacaoCTE::Definitiva, nullptr);
        FAIL() << "a null value was sent";
    } catch (const soap::ESOAPError& e) {
        // The message has to name the parameter, since a call with seven arguments gives its
        // caller no other hint as to which one was refused.
        EXPECT_NE(std::string(e.what()).find("novoValorMercadoria"), std::string::npos) << e.what();
    }
    // The count is still the 1 of the accepted call. The refusal therefore came before anything
    // went out to the peer, and not as an answer to a request that was already sent.
    EXPECT_EQ(peer.Requests().size(), 1);
}

// The same null decimal: nil where the operation registers it nillable,
// refused before sending where it does not.
TEST_F(CargasICargas, ANullTemperatureTravelsNilOnlyWhereItMay)
{
    // The upper end is given in both calls, so the null lower end is the single thing that can
    // make the two operations behave differently.
    const soap::TXSDecimal final("-18");
    cargas.AtualizarFaixaTemperatura("FRIO", "Congelados", nullptr, &final);
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}AtualizarFaixaTemperatura\n"
                                     "      {http://tempuri.org/}codigoIntegracao \"FRIO\"\n"
                                     "      {http://tempuri.org/}descricao \"Congelados\"\n"
                                     "      {http://tempuri.org/}faixaInicial " + kNil + "\n"
                                     "      {http://tempuri.org/}faixaFinal \"-18\"\n");
    try {
        // The same four arguments as in the call above. What differs is the registration:
        // faixaInicial is registered with pfNillable for AtualizarFaixaTemperatura and has no
        // entry for CriarFaixaTemperatura, as the binding test checks.
        cargas.CriarFaixaTemperatura("FRIO", "Congelados", nullptr, &final);
        FAIL() << "a null range was sent";
    } catch (const soap::ESOAPError& e) {
        EXPECT_NE(std::string(e.what()).find("faixaInicial"), std::string::npos) << e.what();
    }
    // Checked before the next call on purpose: the refused call must have taken no request number,
    // so that the accepted one that follows is number 1.
    EXPECT_EQ(peer.Requests().size(), 1);
    const soap::TXSDecimal inicial("-25.5");
    // With both ends given the operation goes through on the same client, which shows that the
    // refusal was about the null value and left nothing behind. A sign and a fraction are kept as
    // written.
    cargas.CriarFaixaTemperatura("FRIO", "Congelados", &inicial, &final);
    EXPECT_NE(Enviado(1).find("faixaInicial \"-25.5\""), std::string::npos);
}

// A page of vehicle models with every member set, the total above the
// number of items on the page.
TEST_F(CargasICargas, APageOfVehicleModelsReadsEveryMember)
{
    // The fragment goes inside the result element. The prefix "a" is not declared here, so it has
    // to be bound by the envelope around it, while "b" is declared by the fragment itself on the
    // list. The first model has all its members, down to a capacity division and its unit; the
    // second has just a code.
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
    // Responde() has to come before the call, as the peer answers from what was set last. The page
    // asks for two items and gets two, while the total in the reply is 37.
    const auto retorno = cargas.BuscarModelosVeiculares(0, 2);
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno->CodigoMensagem, 200);
    EXPECT_EQ(*retorno->DataRetorno, "16/12/2026 07:00:00");
    EXPECT_EQ(*retorno->Mensagem, "Modelos encontrados");
    EXPECT_TRUE(*retorno->Status);
    // A member is opened with the star, and for a record it yields the unique_ptr that owns it. So
    // the first star reaches the pointer, which may be null, and a second star or an arrow reaches
    // the record. The reference points into the reply, which has to stay alive while it is used.
    const auto& pagina = *retorno->Objeto;
    ASSERT_TRUE(pagina);
    EXPECT_EQ(*pagina->NumeroTotalDeRegistro, 37);
    // An ASSERT, because items 0 and 1 are indexed below and a shorter list would be read past its
    // end.
    ASSERT_EQ(pagina->Itens->size(), 2);
    // From the inside out: the star opens the Itens member into its list, the index gives the
    // owning pointer of the first item, and the outer star gives the record.
    const ModeloVeicular2& m = *(*pagina->Itens)[0];
    EXPECT_EQ(*m.CodigoAgrupamentoCarga, "AG1");
    EXPECT_EQ(*m.CodigoIntegracao, "BITREM");
    EXPECT_EQ(*m.CodigoInterno, 12);
    EXPECT_EQ(*m.Descricao, "Bitrem frigorífico");
    // Decimals are compared by their text, so that a digit lost or added on the way shows. For the
    // capacity below, "14000.500" has to keep its two closing zeros.
    EXPECT_EQ((*m.QuantidadeExtraExcedenteTolerado)->Text(), "0.05");
    EXPECT_EQ(*m.TipoModeloVeicular, TipoModeloVeicularCarga::Tracao);
    ASSERT_EQ(m.DivisaoCapacidade->size(), 1);
    const DivisaoCapacidadeModeloVeicular2& d = *(*m.DivisaoCapacidade)[0];
    EXPECT_EQ((*d.Capacidade)->Text(), "14000.500");
    EXPECT_EQ(*d.Codigo, 1);
    EXPECT_EQ(*d.Coluna, 2);
    EXPECT_EQ(*d.Descricao, "Dianteira");
    // Zero is also what a member left out of the reply reads as, so the value alone proves
    // nothing. Specified() tells the two apart: true here, where the reply says 0, and false for
    // the second model's CodigoInterno, which reads 0 as well.
    EXPECT_TRUE(d.Piso.Specified());
    EXPECT_EQ(*d.Piso, 0);
    EXPECT_EQ(*(*d.UnidadeDeMedida)->Codigo, 3);
    EXPECT_EQ(*(*d.UnidadeDeMedida)->Descricao, "Quilograma");
    EXPECT_EQ(*(*d.UnidadeDeMedida)->UnidadeMedida, UnidadeMedida2::KG);
    // What the reply left out is zero and unspecified.
    const ModeloVeicular2& toco = *(*pagina->Itens)[1];
    // The default depends on the kind of member: an integer reads 0, an enumeration its value
    // SemModeloVeicular, a decimal a null pointer. Code that takes the text of a decimal therefore
    // has to check the pointer first.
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
    // Not const, unlike most replies here: the second call assigns its reply to the same variable,
    // which frees the first one.
    auto cancelamento = cargas.SolicitarCancelamentoDaCarga(99, "Carga duplicada", "joao");
    EXPECT_TRUE(cancelamento->Objeto.Specified());
    EXPECT_EQ(*cancelamento->Objeto, RetornoSolicitacaoCancelamento::CancelamentoRejeitado);
    EXPECT_NE(Enviado().find("usuarioERPSolicitouCancelamento \"joao\""), std::string::npos);

    Responde("<a:Mensagem>Sem resposta</a:Mensagem><a:Status>false</a:Status>");
    // The reply changed by the second Responde() now holds a message and a status but no result
    // value, as a service might answer when it has nothing to decide.
    cancelamento = cargas.SolicitarCancelamentoDaCarga(99, std::nullopt, std::nullopt);
    EXPECT_FALSE(cancelamento->Objeto.Specified());
    // The value read for a missing answer is Cancelada, which is also a real outcome. A caller
    // that skips Specified() would take silence for a cancelled load.
    EXPECT_EQ(*cancelamento->Objeto, RetornoSolicitacaoCancelamento::Cancelada);
    EXPECT_FALSE(cancelamento->CodigoMensagem.Specified());
    EXPECT_FALSE(cancelamento->DataRetorno.Specified());

    Responde("<a:Objeto>false</a:Objeto><a:Status>true</a:Status>");
    // The two replies that follow both give false when opened. In the first the service said so;
    // in the second it said nothing, and Specified() is the sole difference between them.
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
    // The number is two to the power of 40. Cut to 32 bits it would read 0, so the check cannot
    // pass by luck. The second item is an empty element and still counts as an item of the list.
    Responde("<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Documentos\"><b:Protocolos><b:Protocolo>1099511627776</b:Protocolo>"
             "</b:Protocolos><b:Protocolos/></a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro>"
             "</a:Objeto>");
    const auto retorno = cargas.BuscarDocumentacoesPendentesIntegracao(0, 10);
    const auto& itens = *(*retorno->Objeto)->Itens;
    ASSERT_EQ(itens.size(), 2);
    // The 1 is widened before the shift; shifting a plain int by 40 places is undefined in C++.
    EXPECT_EQ(*itens[0]->Protocolo, std::int64_t(1) << 40);
    // An item without children becomes a record with nothing set, not a null pointer, so it can be
    // opened like the one before it.
    EXPECT_FALSE(itens[1]->Protocolo.Specified());
}

// A sea shipment's documentation, every member read: the protocol in 64
// bits, the ports and the voyage in their own namespace, text dates as sent.
TEST_F(CargasICargas, TheDocumentationOfASeaShipmentIsReadWhole)
{
    // Both prefixes are declared on the result element, so the items and the records nested in
    // them use them freely. The ports and the voyage are members in "b" whose own members are in
    // "c"; matching names without their namespace would not notice a mix-up.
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
    // The 64-bit number is checked in both directions: it goes out as the argument of the search
    // and comes back inside the first item.
    Protocolos3 protocolo;
    protocolo.Protocolo = std::int64_t(1) << 40;
    const auto retorno = cargas.BuscarDocumentacao(&protocolo);
    EXPECT_NE(Enviado().find("{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos}"
                             "Protocolo \"1099511627776\""),
              std::string::npos)
        << Enviado();
    const auto& lista = *retorno->Objeto;
    // The unknown record must still be counted. Were it dropped because nothing in it is known,
    // the list would hold one item and the positions would no longer match the reply.
    ASSERT_EQ(lista.size(), 2);
    const Documentacao2& d = *lista[0];
    EXPECT_EQ(*d.CPFOperadorCarga, "12345678901");
    EXPECT_TRUE(*d.CargaIMO);
    // This member is text, so the reply's "16/12/2026 10:00" is kept letter for letter and not
    // read as an XML date-time, whose form would be different.
    EXPECT_EQ(*d.DataGeracao, "16/12/2026 10:00");
    EXPECT_EQ(*d.EmailOperadorCarga, "op@porto.br");
    EXPECT_EQ(*d.EmailOperadorTrakingDocumentacao, "track@porto.br");
    EXPECT_EQ(*d.NomeOperadorCarga, "Maria");
    // Each port sets one member, and a different one, so the destination's record cannot pass for
    // the origin's.
    EXPECT_EQ(*(*d.PortoDestino)->CodigoIATA, "BRSSZ");
    EXPECT_EQ(*(*d.PortoOrigem)->Descricao, "Itajaí");
    EXPECT_EQ(*d.Protocolo, std::int64_t(1) << 40);
    EXPECT_EQ(*d.SituacaoTrackingDocumentacao, SituacaoTrackingDocumentacao::TodosRegistros);
    EXPECT_EQ(*d.TipoIMO, TipoIMO::ApenasIMO);
    EXPECT_EQ(*d.TipoTrackingDocumentacao, TipoTrackingDocumentacao::Feeder);
    EXPECT_EQ(*(*d.Viagem)->NumeroViagem, 42);
    // An unknown element only: nothing set.
    const Documentacao2& vazio = *lista[1];
    // The item exists as a record, but no member is set. One member of each sort is looked at: a
    // number, a nested record and a text.
    EXPECT_FALSE(vazio.Protocolo.Specified());
    EXPECT_FALSE(vazio.PortoOrigem.Specified());
    EXPECT_FALSE(vazio.CPFOperadorCarga.Specified());
}

// Elements this client does not know are passed over, with whatever they
// hold; the rest of the party is read.
TEST_F(CargasICargas, UnknownElementsInsideAPartyAreSkipped)
{
    // OutroNovo is the hard case. It holds an Endereco in the known namespace under a known name,
    // so a reader that skipped just the unknown tag and went on with its content would give the
    // party an address it does not have.
    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\" "
             "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\">"
             "<b:Remetente><c:CPFCNPJ>12345678000190</c:CPFCNPJ><c:CampoNovo>x</c:CampoNovo>"
             "<c:OutroNovo><c:Endereco><c:Logradouro>fora</c:Logradouro></c:Endereco></c:OutroNovo>"
             "<c:RazaoSocial>Frigorífico Oeste</c:RazaoSocial><c:TipoPessoa>Juridica</c:TipoPessoa></b:Remetente>"
             "<b:protocoloIntegracaoCarga>77</b:protocoloIntegracaoCarga></a:Objeto>");
    const auto retorno = cargas.ConsultarCargaAtivaPorNumero("C-77");
    // The first star opens the member, the second follows the pointer it holds. The result here is
    // a single record and not a list, hence no index.
    const Protocolos4& p = **retorno->Objeto;
    EXPECT_EQ(*p.protocoloIntegracaoCarga, 77);
    EXPECT_FALSE(p.protocoloIntegracaoPedido.Specified());
    const Pessoa2& r = **p.Remetente;
    EXPECT_EQ(*r.CPFCNPJ, "12345678000190");
    // This element stands after both unknown ones, so reading it correctly shows that the reader
    // took up again at the right place and depth.
    EXPECT_EQ(*r.RazaoSocial, "Frigorífico Oeste");
    EXPECT_EQ(*r.TipoPessoa, TipoPessoa::Juridica);
    // The address inside the skipped element must not surface here. Endereco stays unset although
    // an element of that name and namespace did occur further down.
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
    // The two stages differ on purpose. This one sets its flag to false, the next leaves the flag
    // alone, so the stored text has to show the flag in the first and not in the second.
    auto ida = std::make_unique<Stage2>();
    ida->NaoPossuiValePedagio = false;
    ida->NumeroStage = "1";
    ida->TipoModal = TipoModal::Rodoviario;
    // The stage's TipoPercurso is an enumeration whose type is called Vazio, while the order's
    // member of the same name takes a TipoPercurso2 record. The two are not interchangeable, in
    // spite of the shared name.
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
    // A vehicle holds its trailers in a list of its own class, so writing it leads back into the
    // same member table one level deeper.
    veiculo->Reboques.Edit().push_back(std::move(reboque));
    DocumentoTransporte2 documento;
    documento.Lacres = ArrayOfstring{"L-001", "L-002"};
    documento.Motoristas.Edit().push_back(std::move(motorista));
    documento.NumeroCarga = "C-2026-17";
    documento.Pedido.Edit().push_back(std::move(pedido));
    documento.Veiculo = std::move(veiculo);
    Responde("<a:Objeto>8812</a:Objeto><a:Status>true</a:Status>");
    // The reply lives as a temporary until the end of this statement, long enough for the number
    // to be read and compared. A reference into it kept for later would dangle.
    EXPECT_EQ(*cargas.SalvarDocumentoTransporte(&documento)->Objeto, 8812);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/salvar_documento_transporte.txt"));
}

// Flags never set stay out, one set to false goes; a date set to null goes
// nil; the two justifications, alike but for their namespaces.
TEST_F(CargasICargas, ALoadCancellation)
{
    // With one member set, the request must hold one child. This is the base line for the second
    // call, where the same object is sent again with more members set.
    EnvioCancelamentoCarga2 envio;
    envio.ProtocoloCarga = 10;
    cargas.EnviarCancelamentoCarga(&envio);
    const std::string op = "    {http://tempuri.org/}EnviarCancelamentoCarga\n"
                           "      {http://tempuri.org/}envioCancelamentoCarga\n";
    const std::string cc = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento}";
    const std::string fin = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro}";
    EXPECT_EQ(Enviado(0), kEnvelope + op + "        " + cc + "ProtocoloCarga \"10\"\n");

    // The two justifications have members of the same names, so their values differ, 1 and "J1"
    // against 2 and "J2". A record written in the other's place, or with the other's namespace,
    // shows in the comparison.
    auto justificativa = std::make_unique<Justificativa2>();
    justificativa->Codigo = 1;
    justificativa->CodigoIntegradao = "J1";
    auto cancelamento = std::make_unique<JustificativaCancelamento2>();
    cancelamento->Codigo = 2;
    cancelamento->CodigoIntegradao = "J2";
    // Assigning null also counts as setting. The date thus has three states: never assigned, it is
    // left out as in the first request; null, it goes nil; with a value, it goes as text.
    envio.DataCancelamento = nullptr;
    envio.DuplicarCarga = false;
    envio.Justificativa = std::move(justificativa);
    envio.JustificativaCancelamento = std::move(cancelamento);
    envio.Tipo = TipoCancelamentoCarga::Anulacao;
    // The call takes the message by address and leaves it with the caller, so ProtocoloCarga from
    // the first round is still set and goes out again with value 10.
    cargas.EnviarCancelamentoCarga(&envio);
    // The children follow the member table and not the order of the assignments: ProtocoloCarga
    // was set first of all and yet stands near the end. In this record the table's order is that
    // of the names.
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
    // The block goes into a list of the record that names its order by protocol, and that record
    // goes into a list of the plan. Either is moved after its last change, since the local pointer
    // is null from then on.
    blocos->BlocosCarregamento.Edit().push_back(std::move(bloco));
    blocos->ProtocoloPedido = 55;
    auto reboque = std::make_unique<Veiculo4>();
    reboque->Placa = "REB1A11";
    reboque->TipoVeiculo = TipoVeiculo::Reboque;
    // Tractor and trailer are of one class and are told apart by the member that holds them,
    // Veiculo or Reboque1, and by their TipoVeiculo.
    auto cavalo = std::make_unique<Veiculo4>();
    cavalo->Placa = "ABC1D23";
    cavalo->TipoVeiculo = TipoVeiculo::Tracao;
    Carregamento3 carregamento;
    carregamento.BlocosPedidosCarregamento.Edit().push_back(std::move(blocos));
    carregamento.ProtocoloPreCarga = "PC-7";
    // The orders' protocols are a plain list, while the blocks next to them are a list of records,
    // so one message has to write both kinds of item.
    carregamento.ProtocolosPedidos = ArrayOfint{55, 56};
    carregamento.Reboque1 = std::move(reboque);
    carregamento.Veiculo = std::move(cavalo);
    cargas.GerarCarregamento(&carregamento);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/gerar_carregamento.txt"));
}

// The same product is sent twice, at first with two members and then filled up, so the second
// request repeats the first one's members among the new ones.
TEST_F(CargasICargas, AProductWithCodeAndQuantityOnlyAndAFullOne)
{
    Produto3 produto;
    // Quantidade is assigned before CodigoProduto, yet the expected text has CodigoProduto first.
    // The order on the wire comes from the member table, and the order of these two lines must not
    // matter.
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
    // The enumeration goes out by its name exactly as spelt, and the check below looks for that
    // spelling. Putting the letters right on one side would change what is sent or break the
    // check.
    filial->Situacao = SituacaoFilial::SemSitaucao;
    auto divisao = std::make_unique<ProdutoDivisaoCapacidade2>();
    divisao->Piso = 0;
    produto.CodigocEAN = "789";
    // Three lists of records get one item each, and the items sit in namespaces of their own. The
    // checks below look for the last part of the namespace, the closing brace and the item's name.
    produto.Filiais.Edit().push_back(std::move(filial));
    produto.ProdutoDivisoesCapacidade.Edit().push_back(std::move(divisao));
    produto.ProdutoLotes.Edit().push_back(std::move(lote));
    cargas.SalvarProduto(&produto);
    // Looked at piece by piece and not compared whole. Where a pattern ends in a newline, the
    // element's name has to end there and carry no text, so "ProdutoDivisaoCapacidade" cannot be
    // met by a longer name.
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
    // Each pass builds a port and a schedule anew. A unique_ptr has one owner, so two schedules at
    // the same port need two equal port records and cannot share one.
    for (const char* data : {"2027-01-10", "2027-01-24"}) {
        auto porto = std::make_unique<Porto2>();
        porto->Descricao = "Itajaí";
        auto agenda = std::make_unique<Schedule2>();
        agenda->DataPrevisaoSaidaNavio = data;
        agenda->PortoAtracacao = std::move(porto);
        viagem.Schedules.Edit().push_back(std::move(agenda));
    }
    // A third port of the same description, this time for the voyage itself, so the name must
    // occur three times in the request.
    auto porto = std::make_unique<Porto2>();
    porto->Descricao = "Itajaí";
    viagem.PortoAtracacao = std::move(porto);
    cargas.SalvarNavioViagemDirecao(&viagem);
    const std::string xml = Enviado();
    std::size_t portos = 0;
    // The condition stores the place of the next match in "at" and stops at npos; ++at then steps
    // one byte past the start of that match, without which find() would return the same place for
    // ever. With two schedules and the voyage, the count goes 1, 2, 3.
    for (std::size_t at = 0; (at = xml.find("Descricao \"Itajaí\"", at)) != std::string::npos; ++at)
        ++portos;
    EXPECT_EQ(portos, 3);
    EXPECT_NE(xml.find("Carga}Schedule\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("Direcao \"Norte\""), std::string::npos);
}

// The freight value with its ICMS and without ISS; a false flag goes.
TEST_F(CargasICargas, AFreightValueWithICMSAndWithoutISS)
{
    // The record for ISS is simply not assigned. The comparison of the whole text below then shows
    // that nothing is written in its place, not even a nil element.
    auto icms = std::make_unique<ICMS2>();
    icms->Aliquota = std::make_unique<soap::TXSDecimal>("12");
    icms->SimplesNacional = false;
    FreteValor2 valor;
    valor.ICMS = std::move(icms);
    valor.ValorTotalAReceber = std::make_unique<soap::TXSDecimal>("1500.00");
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 5;
    // Two records as two parameters: each is an element of its own under the operation, in the
    // order of the method's arguments, and the children of each are in that record's namespace.
    cargas.AtualizarValorFrete(&protocolo, &valor);
    const std::string frete = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete}";
    const std::string icmsNs = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS}";
    // Three namespaces meet inside valorFrete: the parameter element is the service's, its members
    // are the freight's, and the members of ICMS, one level deeper, are the tax record's. The
    // amounts keep the digits they were made with, so "1500.00" does not shrink to 1500.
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
    // The figures are made so that a misplaced one gives itself away: the leading digit says which
    // member it is for, the next which product. Product 2 gets 12.50 for its first component, 22
    // for its second and 32 for the whole.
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
    // Both size checks are ASSERTs, as the lines after them index into the lists.
    ASSERT_EQ(rateios.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const RateioFreteProduto2& r = *rateios[std::size_t(i)];
        // The loop here counts from 0 and the reply was numbered from 1, hence i + 1. For i = 0
        // the expected values are "PRD-1", "31", "11.50" and "21".
        EXPECT_EQ(*r.CodigoProduto, "PRD-" + std::to_string(i + 1));
        EXPECT_EQ((*r.ValorRateado)->Text(), "3" + std::to_string(i + 1));
        ASSERT_EQ(r.ListaRateioComponentes->size(), 2);
        const auto& frete = *(*r.ListaRateioComponentes)[0];
        EXPECT_EQ(*frete.CodigoIntegracaoComponente, "FRETE");
        // The first component names itself by a code and the second by a description. What one of
        // them lacks must read as unset and not be filled from its neighbour.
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
    // One reply serves the two searches that follow. It includes an unknown element after the
    // vehicle, which has to be passed over without losing the item.
    Responde("<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Carga\" xmlns:f=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Frota\"><b:Carregamento><b:NumeroCarregamento>CR-1</b:NumeroCarregamento>"
             "<b:ProtocoloCarregamento>71</b:ProtocoloCarregamento><b:ProtocoloPreCarga>PC-9</b:ProtocoloPreCarga>"
             "<b:Veiculo><f:Placa>ABC1D23</f:Placa></b:Veiculo><b:Desconhecido>x</b:Desconhecido></b:Carregamento>"
             "</a:Itens><a:NumeroTotalDeRegistro>12</a:NumeroTotalDeRegistro></a:Objeto>");
    // Both calls are made, in the order written, before the body runs for the first time, so they
    // are requests 0 and 1. The braced list gives its items out as const, and the owning pointers
    // cannot be copied, so the loop takes them by reference. It also needs both methods to return
    // the same type.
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

    // The strings of the list sit in the arrays namespace, declared here as "c", inside a member
    // of the "b" namespace. The reader has to change namespace on the way in and back again for
    // ClasseONU.
    Responde("<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/"
             "Dominio.ObjetosDeValor.Embarcador.Carga\" xmlns:c=\"http://schemas.microsoft.com/2003/10/Serialization/"
             "Arrays\"><b:TipoCargaEmbarcador><b:CNPJsDoTipoCargaNoEmbarcador><c:string>1</c:string>"
             "<c:string>2</c:string></b:CNPJsDoTipoCargaNoEmbarcador><b:ClasseONU>3</b:ClasseONU>"
             "<b:CodigoIntegracao>CONG</b:CodigoIntegracao><b:Descricao>Congelados</b:Descricao>"
             "</b:TipoCargaEmbarcador></a:Itens><a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto>");
    const auto tipos = cargas.BuscarTiposDeCargaEmbarcador(0, 10);
    const auto& tipo = *(*(*tipos->Objeto)->Itens)[0];
    // The second argument stands in its own parentheses because the preprocessor does not regard
    // braces: the comma between "1" and "2" would otherwise split the macro's arguments.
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
    // Number 3, as the two loading searches and the cargo types came before it. An operation
    // without parameters is an element with no children.
    EXPECT_EQ(Enviado(3), kEnvelope + "    {http://tempuri.org/}BuscarCargasCanceladasPorTransportador\n");
    const auto& lista = *canceladas->Objeto;
    ASSERT_EQ(lista.size(), 2);
    // The date-time keeps its offset in the text it gives back, so -03:00 is not turned into
    // another zone.
    EXPECT_EQ((*lista[0]->DataCancelamento)->Text(), "2026-12-15T10:30:00-03:00");
    EXPECT_EQ(*lista[0]->MotivoCancelamento, "Duplicada");
    EXPECT_TRUE(*lista[0]->PossuiDocumentoCancelado);
    EXPECT_EQ(*lista[0]->ProtocoloCancelamento, 4);
    // A nil element and a missing one differ: here the member is specified and the pointer null,
    // while a date left out would be unspecified. Code that reads the date has to check the
    // pointer even after Specified() says true.
    EXPECT_TRUE(lista[1]->DataCancelamento.Specified());
    EXPECT_FALSE(*lista[1]->DataCancelamento);
    EXPECT_EQ(*lista[1]->ProtocoloCarga, 11);
}

// The members a record read from a reply left unset, by the rows of its class.
template <class C>
std::vector<std::string> Ausentes(const C& registro)
{
    // Returns names and not a count, so that a failed comparison with an empty list prints which
    // members were missed. An empty result means the reply set everything in the member table.
    std::vector<std::string> faltam;
    // The static_cast is not checked at run time, so C has to be a registered record class and not
    // an enumeration or an array, which the registry may hold under another kind of type
    // information.
    const auto& tipo = static_cast<const soap::TClassInfo&>(*soap::RemClassRegistry().Find<C>());
    // Looks at the record's own members alone and does not descend into the records they hold. The
    // tests therefore call it again for each nested record they want to be sure of.
    for (const soap::TMemberInfo* m : tipo.Members())
        if (!m->Access->Specified(registro))
            faltam.push_back(m->Name);
    return faltam;
}

// The bytes are taken as they are in the file. The callers append a Status element to them, so a
// fixture holds the part of the result before that element and not a whole envelope, and it relies
// on the envelope for the prefixes it does not declare.
QByteArray Fixture(const std::string& nome)
{
    return QByteArray::fromStdString(
        golden::ReadFile(std::filesystem::path(QUARION_FIXTURES_DIR) / "services/cargas" / nome));
}

// Date members own their value by unique_ptr, null being the nil form, so the helper returns a new
// object each time, ready to be assigned to one member.
std::unique_ptr<soap::TXSDateTime> Data(const char* texto)
{
    return std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromText(texto));
}

// The text goes to the decimal untouched, which keeps closing zeros and more digits than a double
// can hold. It returns a new object for one owner, like Data() above.
std::unique_ptr<soap::TXSDecimal> Decimal(const char* texto) { return std::make_unique<soap::TXSDecimal>(texto); }

// A booking never filled in still carries its eight members: integers 0,
// texts empty, records nil, in the order of the schema.
TEST_F(CargasICargas, ABookingWithNothingAssignedWritesItsEightMembers)
{
    // This record breaks the rule the others follow. In them a member never assigned is left out,
    // and an empty CargaIntegracao2 writes no children at all; here the members are written
    // whether they were assigned or not.
    Booking2 reserva;
    ASSERT_TRUE(cargas.RecebimentoBooking(&reserva));
    const std::string m = "        " + kCarga;
    // The order is the schema's and not the alphabet's: ProtocolReferenceIntegration comes before
    // ClientReference. Sorting the table of this class by name would break the request.
    EXPECT_EQ(Enviado(), kEnvelope + "    {http://tempuri.org/}RecebimentoBooking\n"
                                     "      {http://tempuri.org/}booking\n" +
                             m + "ProtocolReferenceIntegration\n" + m + "ClientReference\n" + m + "Reference\n" + m +
                             "ModeOfTransport \"0\"\n" + m + "TypeOfTransport \"0\"\n" + m + "Status " + kNil + "\n" +
                             m + "Portage " + kNil + "\n" + m + "Container " + kNil + "\n");
}

// A booking through its ten records, each member where the schema puts it;
// the one date-time left unassigned goes nil. The reply's five members read.
TEST_F(CargasICargas, AFullBookingGoesThroughItsTenRecordsInTheirOrder)
{
    // An unknown element with a child of its own stands between the date and the message. The
    // three members after it have to be read all the same.
    Responde("<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>16/12/2026 10:00:00</a:DataRetorno>"
             "<a:Desconhecido><a:Dentro>1</a:Dentro></a:Desconhecido>"
             "<a:Mensagem>Reserva recebida, ação concluída</a:Mensagem><a:Objeto>true</a:Objeto>"
             "<a:Status>true</a:Status>");
    // Sea and air statuses are separate classes with members of the same names. Their codes, times
    // and places differ here, so that one written into the other's place shows in the stored text.
    auto maritimo = std::make_unique<BookingStatusMaritme2>();
    maritimo->StatusCode = "EMB";
    maritimo->StatusDateTime = Data("2026-12-16T08:00:00");
    maritimo->UTCTimeDifference = "-03:00";
    maritimo->StatusLocation = "Itajaí";
    maritimo->StatusRemarks = "Embarcado no convés";
    auto aereo = std::make_unique<BookingStatusAir2>();
    aereo->StatusCode = "AIR";
    aereo->StatusDateTime = Data("2026-12-17T09:30:00");
    aereo->UTCTimeDifference = "+00:00";
    aereo->StatusLocation = "GRU";
    auto status = std::make_unique<BookingStatus2>();
    status->ShipmentStatus = 3;
    status->StatusMaritme = std::move(maritimo);
    status->StatusAir = std::move(aereo);

    // Many date-times in one record, nearly all of them different, since two equal ones could
    // change places unnoticed. Where a number is expected, as for BookingNumber, a plain integer
    // is assigned.
    auto frete = std::make_unique<BookingPortageFreight2>();
    frete->BookingDate = Data("2026-12-01T00:00:00");
    frete->BookingNumber = 778899;
    frete->Despachante = "Despachos São João";
    frete->PortOfLoading = "BRITJ";
    frete->PortOfLoadingETS = Data("2026-12-20T12:00:00");
    frete->PortOfDischargeETA = Data("2027-01-15T06:00:00");
    frete->RevisionOfDeparture = Data("2026-12-21T12:00:00");
    frete->Departure = Data("2026-12-21T14:00:00");
    frete->RevisionArrival = Data("2027-01-16T06:00:00");
    frete->FinalArrival = Data("2027-01-17T06:00:00");
    frete->GateOutDestination = Data("2027-01-18T10:00:00");
    frete->ShippingLineSCACCode = "MAEU";
    frete->OceanBLNo = "BL-555";
    frete->VoyageNo = "V-042N";
    frete->VesselName = "Santa Clara";
    frete->ShipmentMovement = 2;
    frete->CargoDeadline = Data("2026-12-18T18:00:00");
    // DraftDeadline left unassigned.
    auto rota = std::make_unique<BookingPortageRoutingInformation2>();
    // Two names from the freight record come back here with another type: VoyageNo is a number and
    // not a text, and PortOfLoading is a date-time, where the freight record has a port's code.
    rota->RoutingCode = 11;
    rota->VoyageNo = 42;
    rota->VesselName = "Santa Clara";
    rota->PortOfoadingLocation = "Itajaí";
    rota->PortOfLoading = Data("2026-12-20T12:00:00");
    rota->PortOfDischargLocation = "Roterdã";
    rota->PortOfDischarge = Data("2027-01-15T06:00:00");
    auto detalhesCarga = std::make_unique<BookingPortageCargoDetails2>();
    detalhesCarga->TotalNumberOfPackages = 1200;
    // The portage gathers three records and is itself moved into the booking further down, so it
    // must be complete before that move.
    auto portagem = std::make_unique<BookingPortage2>();
    portagem->Freight = std::move(frete);
    portagem->RoutingInformation = std::move(rota);
    portagem->CargoDetails = std::move(detalhesCarga);

    auto detalhes = std::make_unique<BookingContainerDetails2>();
    detalhes->EmptyGate = Data("2026-12-10T07:00:00");
    detalhes->TerminalName = "Portonave";
    detalhes->ContainerAtCY = Data("2026-12-12T16:00:00");
    detalhes->ContainerNumber = "MSKU1234565";
    detalhes->SealNumber = "LAC-9";
    detalhes->EmptyGateInDestination = Data("2027-01-20T08:00:00");
    auto container = std::make_unique<BookingContainer2>();
    container->ContainerDetails = std::move(detalhes);

    Booking2 reserva;
    // The three texts and two numbers are assigned in the order in which the empty booking wrote
    // them, but it is the table and not this order that decides the request.
    reserva.ProtocolReferenceIntegration = "PRI-1";
    reserva.ClientReference = "CLI-2";
    reserva.Reference = "REF-3";
    reserva.ModeOfTransport = 1;
    reserva.TypeOfTransport = 0;
    reserva.Status = std::move(status);
    reserva.Portage = std::move(portagem);
    reserva.Container = std::move(container);

    const auto retorno = cargas.RecebimentoBooking(&reserva);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/recebimento_booking.txt"));
    // Said separately from the stored text, so that a stored text renewed by mistake without the
    // nil date would still be caught. The space before the attribute is part of the pattern.
    EXPECT_NE(Enviado().find(kCarga + "DraftDeadline " + kNil), std::string::npos);
    ASSERT_TRUE(retorno);
    // Compared with an empty vector instead of asked whether it is empty: on a failure GoogleTest
    // then prints the names of the missing members.
    EXPECT_EQ(Ausentes(*retorno), std::vector<std::string>{});
    EXPECT_EQ(*retorno->CodigoMensagem, 200);
    EXPECT_EQ(*retorno->DataRetorno, "16/12/2026 10:00:00");
    EXPECT_EQ(*retorno->Mensagem, "Reserva recebida, ação concluída");
    EXPECT_TRUE(*retorno->Objeto);
    EXPECT_TRUE(*retorno->Status);
}

// An invoice of a grouped order with products, volumes, containers and its
// proof of delivery: the image's Base64 unchanged, decimals to the last
// digit; the classification, never set, not sent (it has no null value to
// send; a nil one is read as unset).
TEST_F(CargasICargas, AGroupingOfOrdersWithTheirInvoices)
{
    // Kept in a variable because the same text is looked for twice, within the stored normalised
    // text and in the raw body at the end.
    const std::string base64 = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8/5+hHgAHggJ/PchI7wAAAABJRU5ErkJggg==";
    auto canhoto = std::make_unique<Canhoto2>();
    canhoto->ImagemCanhotoBase64 = base64;
    canhoto->NomeImagemCanhoto = "canhoto.png";
    auto produto = std::make_unique<Produto3>();
    produto->CodigoProduto = "P1";
    auto volume = std::make_unique<Volume2>();
    volume->PesoBruto = Decimal("0.1");
    volume->Quantidade = 3;
    auto containerNota = std::make_unique<Container2>();
    containerNota->Numero = "MSKU1234565";
    auto nota = std::make_unique<NotaFiscal5>();
    nota->Canhoto = std::move(canhoto);
    // Forty-four digits held as text. No built-in integer could take them, a 64-bit one ending at
    // nineteen.
    nota->Chave = "35261212345678000190550010000012341000012345";
    nota->Containeres.Edit().push_back(std::move(containerNota));
    nota->PesoBruto = Decimal("0.1");
    nota->Produtos.Edit().push_back(std::move(produto));
    // Twenty digits before the point and ten after it, the last a zero. A double keeps about
    // seventeen significant digits, so this value comes through whole only if it stays text all
    // the way.
    nota->Valor = Decimal("12345678901234567890.1234567890");
    nota->Volumes.Edit().push_back(std::move(volume));
    auto pedido = std::make_unique<PedidoAgrupamento2>();
    // An assigned 0, which has to be sent like any other number.
    pedido->IDIntegracao = 0;
    pedido->NotasFiscal.Edit().push_back(std::move(nota));
    pedido->NumeroPedido = "PED-1";
    auto destinatario = std::make_unique<Pessoa2>();
    destinatario->RazaoSocial = "Açougue Boa Carne";
    auto parada = std::make_unique<Roteirizacao2>();
    parada->Destinatario = std::move(destinatario);
    parada->Sequencia = 1;
    parada->TempoDescarregamentoMinutos = 45;
    Agrupador2 agrupador;
    agrupador.CodigoAgrupador = "AG-7";
    // The grouping has two separate lists, the orders with their invoices and the stops of the
    // route. The consignee hangs on the stop and not on the order.
    agrupador.Pedidos.Edit().push_back(std::move(pedido));
    agrupador.Roteirizacao.Edit().push_back(std::move(parada));

    Responde("<a:Objeto>31</a:Objeto><a:Status>true</a:Status>");
    const auto retorno = cargas.AdicionarAgrupamentoDeCargas(&agrupador);
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno->Objeto, 31);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/adicionar_agrupamento.txt"));
    // The raw body is used here, not the normalised text, since the question is what bytes went
    // out. The pattern puts the image straight between ">" and "<", so a line break or a blank
    // added to the Base64 would fail the check.
    const std::string corpo = peer.Requests().at(0).body.toStdString();
    EXPECT_NE(corpo.find(">" + base64 + "<"), std::string::npos);
}

// A complete load with two orders: each order's two kinds of company in
// their own namespaces, the order of the tables, three recipients refused
// as "string" items of the arrays namespace.
TEST_F(CargasICargas, ACompleteLoadWithTwoOrders)
{
    // Empresa4 serves the responsible company and the issuing carrier, Empresa3 the order's
    // issuing carrier. Both classes have a CNPJ and a RazaoSocial, so the compiler is what keeps
    // them from being put into each other's members.
    auto responsavel = std::make_unique<Empresa4>();
    responsavel->CNPJ = "12345678000190";
    auto emitente = std::make_unique<Empresa4>();
    emitente->RazaoSocial = "Transportes Ágeis";
    auto emitentePedido = std::make_unique<Empresa3>();
    emitentePedido->CNPJ = "98765432000110";
    auto produto = std::make_unique<CargaPedidoProduto2>();
    produto->Produto = "COSTELA";
    produto->Quantidade = Decimal("10.500");
    // The three lists of records in this order get one item each, so that the items' element names
    // and namespaces can be told apart in the stored text.
    auto transbordo = std::make_unique<Transbordo2>();
    transbordo->Sequencia = 1;
    auto notaCurta = std::make_unique<NotaFiscal4>();
    notaCurta->DataEmissao = Data("2026-12-16T10:00:00");
    notaCurta->Numero = 1234;
    auto primeiro = std::make_unique<Pedido7>();
    primeiro->CNPJsDestinatariosNaoAutorizados = ArrayOfstring{"11111111000111", "22222222000122", "33333333000133"};
    primeiro->EmpresaResponsavel = std::move(responsavel);
    // Set on this order alone. The last check compares the first and the last place where the name
    // occurs; a second one, written for the other order, would make the two places differ.
    primeiro->ExecaoCap = true;
    primeiro->NotasFiscais.Edit().push_back(std::move(notaCurta));
    primeiro->NumeroPedido = "PED-1";
    primeiro->Produtos.Edit().push_back(std::move(produto));
    primeiro->TipoRateio = TipoEmissaoCTeDocumentos::EmitePorPedidoAgrupado;
    primeiro->TipoServicoCarga = TipoServicoCarga::Feeder;
    primeiro->Transbordo.Edit().push_back(std::move(transbordo));
    primeiro->TransportadoraEmitente = std::move(emitente);
    primeiro->TransportadoraEmitentePedido = std::move(emitentePedido);
    auto segundo = std::make_unique<Pedido7>();
    segundo->NumeroPedido = "PED-2";
    // A record with nothing set is not the same as no record. The member is assigned, so it counts
    // as set even though the record in it has no member to show.
    segundo->PropostaComercial = std::make_unique<PropostaComercial2>();
    segundo->QuantidadeVolumes = 0;
    CargaIntegracaoCompleta2 carga;
    // An assigned false has to travel. Leaving it out would leave the service to decide whether
    // the load is closed, which is not what the caller said.
    carga.FecharCargaAutomaticamente = false;
    carga.NumeroCarga = "CG-1";
    carga.Pedidos.Edit().push_back(std::move(primeiro));
    carga.Pedidos.Edit().push_back(std::move(segundo));

    Responde("<a:Objeto>77</a:Objeto><a:Status>true</a:Status>");
    const auto retorno = cargas.AdicionarCargaCompleta(&carga);
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno->Objeto, 77);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/adicionar_carga_completa.txt"));
    // Never set on the second order: not sent.
    EXPECT_EQ(Enviado().find("ExecaoCap"), Enviado().rfind("ExecaoCap"));
}

// Transport data with two trailers in their two members; a toll voucher
// with the last integrator of the list; a pre-load's protocol, then its
// stages; a fit-in pickup whose order code 0 still goes.
TEST_F(CargasICargas, TransportDataTollVoucherPreLoadStagesAndAFitInPickup)
{
    // Makes tractor and trailers alike, since the class is the same and the member they go to says
    // which is which. Returning the local pointer moves it out to the caller.
    auto reboque = [](const char* placa) {
        auto v = std::make_unique<Veiculo4>();
        v->Placa = placa;
        return v;
    };
    DadosTransporte2 dados;
    dados.ProtocoloCarga = 501;
    dados.Reboque1 = reboque("REB1A11");
    dados.Reboque2 = reboque("REB2B22");
    dados.Veiculo = reboque("ABC1D23");
    cargas.InformarDadosTransporteCarga(&dados);
    const std::string frota = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota}";
    // The trailers are two members with names of their own and not items of a list, so each plate
    // stands directly under Reboque1 or Reboque2. The vehicle's own members are in the fleet's
    // namespace.
    EXPECT_EQ(Enviado(0), kEnvelope + "    {http://tempuri.org/}InformarDadosTransporteCarga\n"
                                      "      {http://tempuri.org/}dadosTransporte\n"
                                      "        " + kCarga + "ProtocoloCarga \"501\"\n"
                                      "        " + kCarga + "Reboque1\n"
                                      "          " + frota + "Placa \"REB1A11\"\n"
                                      "        " + kCarga + "Reboque2\n"
                                      "          " + frota + "Placa \"REB2B22\"\n"
                                      "        " + kCarga + "Veiculo\n"
                                      "          " + frota + "Placa \"ABC1D23\"\n");

    auto praca = std::make_unique<PracaValePedagio2>();
    praca->NomePraca = "Praça São José";
    praca->Valor = Decimal("12.90");
    ValePedagio2 vale;
    vale.PracasValePedagio.Edit().push_back(std::move(praca));
    vale.TipoIntegradora = TipoIntegracao::Deca;
    vale.ValorTotalValePedagio = Decimal("12.90");
    cargas.IntegrarValePedagioCarga(&vale);
    // A list takes two levels: the member PracasValePedagio and within it an item element
    // PracaValePedagio, one letter shorter. Both are in the same namespace here, which is not so
    // for all lists in this service.
    EXPECT_EQ(Enviado(1), kEnvelope + "    {http://tempuri.org/}IntegrarValePedagioCarga\n"
                                      "      {http://tempuri.org/}integracaoValePedagio\n"
                                      "        " + kCarga + "PracasValePedagio\n"
                                      "          " + kCarga + "PracaValePedagio\n"
                                      "            " + kCarga + "NomePraca \"Praça São José\"\n"
                                      "            " + kCarga + "Valor \"12.90\"\n"
                                      "        " + kCarga + "TipoIntegradora \"Deca\"\n"
                                      "        " + kCarga + "ValorTotalValePedagio \"12.90\"\n");

    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 9;
    ArrayOfAtualizacaoStatusEtapa etapas;
    // The stages are pushed in the order in which they should be reported, and the expected text
    // holds them in that order: "Chegada" first, though "Carregamento" sorts before it.
    for (const char* status : {"Chegada", "Carregamento"}) {
        auto etapa = std::make_unique<AtualizacaoStatusEtapa2>();
        etapa->Data = "16/12/2026";
        etapa->Status = status;
        etapas.push_back(std::move(etapa));
    }
    // The record goes by address and may be null; the list goes by reference and may be empty but
    // not null. The request has them in the order of the arguments.
    cargas.AtualizarStatusPreCarga(&protocolo, etapas);
    const std::string patio = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio}";
    EXPECT_EQ(Enviado(2), kEnvelope + "    {http://tempuri.org/}AtualizarStatusPreCarga\n"
                                      "      {http://tempuri.org/}protocolo\n"
                                      "        " + kCarga + "protocoloIntegracaoCarga \"9\"\n"
                                      "      {http://tempuri.org/}etapas\n"
                                      "        " + patio + "AtualizacaoStatusEtapa\n"
                                      "          " + patio + "Data \"16/12/2026\"\n"
                                      "          " + patio + "Status \"Chegada\"\n"
                                      "        " + patio + "AtualizacaoStatusEtapa\n"
                                      "          " + patio + "Data \"16/12/2026\"\n"
                                      "          " + patio + "Status \"Carregamento\"\n");

    // CodigoIntegracao is a text on the product and a number on the order. Both are written as "0"
    // in the expected request, but for different reasons: one is a text of one character, the
    // other a zero that was assigned.
    auto produto = std::make_unique<Produto4>();
    produto->CodigoIntegracao = "0";
    produto->Peso = Decimal("1.5");
    auto pedido = std::make_unique<Pedido8>();
    pedido->CodigoIntegracao = 0;
    pedido->Produtos.Edit().push_back(std::move(produto));
    Carregamento4 encaixe;
    encaixe.DataHoraEncaixe = "16/12/2026 11:00";
    encaixe.Pedidos.Edit().push_back(std::move(pedido));
    // Cutting one character from either end leaves the bare namespace to declare: of "{abc}", with
    // a size of 5, substr(1, 3) gives "abc".
    Responde("<a:Objeto xmlns:b=\"" + QByteArray::fromStdString(kCarga.substr(1, kCarga.size() - 2)) +
             "\"><b:Protocolos><b:protocoloIntegracaoCarga>41</b:protocoloIntegracaoCarga></b:Protocolos></a:Objeto>"
             "<a:Status>true</a:Status>");
    const auto protocolos = cargas.GerarEncaixeRetira(&encaixe);
    const std::string er = "{http://schemas.datacontract.org/2004/07/"
                           "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira}";
    EXPECT_EQ(Enviado(3), kEnvelope + "    {http://tempuri.org/}GerarEncaixeRetira\n"
                                      "      {http://tempuri.org/}carregamentoIntegracao\n"
                                      "        " + er + "DataHoraEncaixe \"16/12/2026 11:00\"\n"
                                      "        " + er + "Pedidos\n"
                                      "          " + er + "Pedido\n"
                                      "            " + er + "CodigoIntegracao \"0\"\n"
                                      "            " + er + "Produtos\n"
                                      "              " + er + "Produto\n"
                                      "                " + er + "CodigoIntegracao \"0\"\n"
                                      "                " + er + "Peso \"1.5\"\n");
    // The result is a list here, where most operations of this test return a single value. The
    // size is asserted first, as item 0 is then opened.
    ASSERT_TRUE(protocolos);
    ASSERT_EQ(protocolos->Objeto->size(), 1);
    EXPECT_EQ(*(*protocolos->Objeto)[0]->protocoloIntegracaoCarga, 41);
}

// The loads a carrier sees, every member of the load, of its order and of
// the order's short invoice read (the reply written from the member
// tables); the second load holds only an element this client does not know.
TEST_F(CargasICargas, TheLoadsOfACarrierAreReadWhole)
{
    // The fixture ends before the Status element, which is added here. The text values in it are
    // the member's own name followed by " ção", and the numbers differ from one another, so a
    // value read into the wrong member is noticed.
    Responde(Fixture("buscar_cargas_transportador.xml") + "<a:Status>true</a:Status>");
    const auto retorno = cargas.BuscarCargasPorTransportador();
    ASSERT_TRUE(retorno);
    ASSERT_EQ(retorno->Objeto->size(), 2);
    const Carga4& carga = *(*retorno->Objeto)[0];
    // Load, order and invoice are checked one after the other because Ausentes() stays at the
    // level of the record it is given: a gap in the invoice would not show in the check of the
    // load.
    EXPECT_EQ(Ausentes(carga), std::vector<std::string>{});
    ASSERT_EQ(carga.Pedidos->size(), 1);
    const Pedido7& pedido = *(*carga.Pedidos)[0];
    EXPECT_EQ(Ausentes(pedido), std::vector<std::string>{});
    ASSERT_EQ(pedido.NotasFiscais->size(), 1);
    const NotaFiscal4& nota = *(*pedido.NotasFiscais)[0];
    EXPECT_EQ(Ausentes(nota), std::vector<std::string>{});

    EXPECT_TRUE(*carga.CargaDePreCarga);
    // The name in the value proves the right member was filled, and the accented letters prove
    // that UTF-8 came through the reader unharmed.
    EXPECT_EQ(*carga.DataCriacaoCarga, "DataCriacaoCarga ção");
    EXPECT_EQ(*carga.Protocolo, 212);
    EXPECT_EQ(*(*carga.Transportador)->Atividade, 214);
    EXPECT_EQ(*(*carga.Veiculo)->AnoFabricacao, 215);
    EXPECT_EQ(*pedido.CNPJsDestinatariosNaoAutorizados,
              (ArrayOfstring{"CNPJsDestinatariosNaoAutorizados ção", "CNPJsDestinatariosNaoAutorizados ção"}));
    EXPECT_EQ(*(*pedido.EmpresaResponsavel)->ANTT, "ANTT ção");
    EXPECT_EQ(*(*pedido.TransportadoraEmitente)->ANTT, "ANTT ção");
    EXPECT_EQ(*(*pedido.TransportadoraEmitentePedido)->Atividade, 199);
    EXPECT_TRUE(*pedido.ExecaoCap);
    EXPECT_EQ(*pedido.FormaAverbacaoCTE, FormaAverbacaoCTE::Provisoria);
    EXPECT_EQ(*pedido.TipoRateio, TipoEmissaoCTeDocumentos::EmitePorNotaFiscalAgrupadaEntrePedidos);
    EXPECT_EQ(*pedido.TipoServicoCarga, TipoServicoCarga::NaoInformado);
    EXPECT_EQ(*pedido.Protocolo, 173);
    EXPECT_EQ(*pedido.QuantidadeVolumes, 178);
    EXPECT_EQ((*pedido.ValorTotalPaletes)->Text(), "208.0625");
    EXPECT_TRUE(*(*pedido.ViagemLongoCurso)->Atualizar);
    // Both sides pass through the date-time class, so the check is about the moment read and does
    // not depend on how the fixture spells it.
    EXPECT_EQ((*nota.DataEmissao)->Text(), soap::TXSDateTime::FromText("2026-12-16T10:14:00").Text());
    EXPECT_EQ((*nota.Peso)->Text(), "138.0625");
    EXPECT_EQ(*nota.Volumes, 147);

    const Carga4& desconhecida = *(*retorno->Objeto)[1];
    // With nothing known in the record, the missing members are the whole member table, 13 rows. A
    // member added to the class changes this number, and the fixture then needs the new element
    // too, or the check of the first load fails.
    EXPECT_EQ(Ausentes(desconhecida).size(), 13);
}

// A load's summary by its integration codes: orders with their CT-e and
// NFS-e documents, whose message code and status are text.
TEST_F(CargasICargas, ALoadSummaryWithItsDocuments)
{
    Responde(Fixture("resumo_carga.xml") + "<a:Status>true</a:Status>");
    CodigosIntegracao2 codigos;
    codigos.NumeroCarga = "CG-1";
    const auto retorno = cargas.BuscarResumoCargaPorCodigosIntegracao(&codigos);
    ASSERT_TRUE(retorno);
    // A summary is one record, hence two stars and no index, and its class is not the one the
    // carrier's search returns, although both are loads with orders.
    const Carga3& carga = **retorno->Objeto;
    EXPECT_EQ(Ausentes(carga), std::vector<std::string>{});
    const Pedido6& pedido = *(*carga.Pedidos)[0];
    EXPECT_EQ(Ausentes(pedido), std::vector<std::string>{});
    const Documento2& cte = *(*pedido.CTe)[0];
    EXPECT_EQ(Ausentes(cte), std::vector<std::string>{});
    // The envelope around the result also has a CodigoMensagem and a Status, but there they are a
    // number and a Boolean. Inside a document they are texts, so the two must not be read with the
    // same rules.
    EXPECT_EQ(*cte.CodigoMensagem, "CodigoMensagem ção");
    EXPECT_EQ(*cte.Status, "Status ção");
    EXPECT_EQ(*(*pedido.NFSe)[0]->ChaveCTe, "ChaveCTe ção");
    EXPECT_EQ(*pedido.Protocolo, 111);
    EXPECT_EQ(*carga.Protocolo, 112);
    EXPECT_EQ(*carga.Situacao, "Situacao ção");
    // The argument is checked last; it does not depend on the reply, which the peer would send
    // whatever was asked.
    EXPECT_NE(Enviado().find(kCarga + "NumeroCarga \"CG-1\""), std::string::npos);
}

// The details of a load's cancellation, a toll voucher's page and the EDI
// files of loads: every member read, unknown elements passed over, a record
// holding only those left empty.
TEST_F(CargasICargas, CancellationTollVoucherPageAndEDIFiles)
{
    Responde(Fixture("detalhes_cancelamento.xml") + "<a:Status>true</a:Status>");
    const auto cancelamento = cargas.ConsultarDetalhesCancelamentoDaCarga(71);
    ASSERT_TRUE(cancelamento);
    // The fixture names all members of this record, and the enumeration and the user below are
    // then checked by value, since a member can be set and still be wrong.
    const CargaCancelamento4& c = **cancelamento->Objeto;
    EXPECT_EQ(Ausentes(c), std::vector<std::string>{});
    EXPECT_EQ(*c.SituacaoCancelamento, RetornoSolicitacaoCancelamento::AguardandoAprovacao);
    EXPECT_EQ(*c.UsuarioMultisoftware, "UsuarioMultisoftware ção");
    EXPECT_EQ(Enviado(0), kEnvelope + "    {http://tempuri.org/}ConsultarDetalhesCancelamentoDaCarga\n"
                                      "      {http://tempuri.org/}protocoloIntegracaoCarga \"71\"\n");

    Responde(Fixture("detalhes_vale_pedagio.xml") + "<a:Status>true</a:Status>");
    const auto pagina = cargas.BuscarDetalhesValePedagio(72);
    ASSERT_TRUE(pagina);
    const auto& vales = *(*pagina->Objeto)->Itens;
    // The total of 37 is the service's count over all pages and the list's size of 2 is this
    // page's, so neither may be worked out from the other.
    EXPECT_EQ(*(*pagina->Objeto)->NumeroTotalDeRegistro, 37);
    ASSERT_EQ(vales.size(), 2);
    EXPECT_EQ(Ausentes(*vales[0]), std::vector<std::string>{});
    const PracaValePedagio2& praca = *(*vales[0]->PracasValePedagio)[0];
    EXPECT_EQ(Ausentes(praca), std::vector<std::string>{});
    // The fraction .0625 has four digits after the point, so a value rounded to cents on the way
    // in would be seen.
    EXPECT_EQ((*praca.Valor)->Text(), "109.0625");
    EXPECT_EQ(*vales[0]->TipoIntegradora, TipoIntegracao::Deca);
    EXPECT_EQ((*vales[0]->ValorTotalValePedagio)->Text(), "113.0625");
    // The second voucher holds nothing this client knows, so the whole table of its class, 8 rows,
    // is missing. The EDI record further down has 3. Both numbers change along with the classes.
    EXPECT_EQ(Ausentes(*vales[1]).size(), 8);

    Responde(Fixture("edi_notfis.xml") + "<a:Status>true</a:Status>");
    // The search's date is an optional text; without one it is written nil, as the last check
    // shows, and not left out.
    const auto edi = cargas.BuscarEDINotfisCargas(std::nullopt);
    ASSERT_TRUE(edi);
    ASSERT_EQ(edi->Objeto->size(), 2);
    EXPECT_EQ(Ausentes(*(*edi->Objeto)[0]), std::vector<std::string>{});
    EXPECT_EQ(*(*edi->Objeto)[0]->EDI, "EDI ção");
    EXPECT_EQ(*(*edi->Objeto)[0]->ProtocoloCarga, 103);
    EXPECT_EQ(Ausentes(*(*edi->Objeto)[1]).size(), 3);
    EXPECT_EQ(Enviado(2), kEnvelope + "    {http://tempuri.org/}BuscarEDINotfisCargas\n"
                                      "      {http://tempuri.org/}dataHoraInicio " + kNil + "\n");
}

// The order's nullable flag and service type may come nil: present, at
// their zero values.
TEST_F(CargasICargas, AnOrdersNullableValuesReadFromNil)
{
    // A flag and an enumeration have no null value of their own to hold a nil. The prefix "i" is
    // not declared in this fragment, so the envelope around it has to bind it.
    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
             "<b:Pedidos><b:Pedido><b:ExecaoCap i:nil=\"true\"/><b:TipoServicoCarga i:nil=\"true\"/></b:Pedido>"
             "</b:Pedidos></a:Objeto><a:Status>true</a:Status>");
    const auto retorno = cargas.BuscarCargaPorTransportador(5);
    ASSERT_TRUE(retorno);
    const Pedido7& pedido = *(*(*retorno->Objeto)->Pedidos)[0];
    // Present and false is all that remains of a nil flag: the caller cannot tell it from a flag
    // the service sent as false. A decimal or a date keeps the difference, as its pointer is null.
    EXPECT_TRUE(pedido.ExecaoCap.Specified());
    EXPECT_FALSE(*pedido.ExecaoCap);
    EXPECT_TRUE(pedido.TipoServicoCarga.Specified());
    EXPECT_EQ(*pedido.TipoServicoCarga, TipoServicoCarga::Normal);
    // The contrast to the two above: this element was not in the reply at all, so it is not
    // specified.
    EXPECT_FALSE(pedido.Protocolo.Specified());
}

// The load integration message: never filled in, one element with no
// children; a small one in the order of its names ("CFOP" before
// "CNPJsDestinatariosNaoAutorizados" before "CTes" before "CanalEntrega"),
// the delivery days as enumeration items, the quotation's 64 bits, a 0
// that was set; its CT-e with only key and number is those two elements.
TEST_F(CargasICargas, ALoadIntegrationEmptyAndSmall)
{
    // Sent first, so that the second request below can be compared with a message known to write
    // nothing on its own.
    CargaIntegracao2 vazia;
    cargas.AdicionarCarga(&vazia);
    EXPECT_EQ(Enviado(0), kEnvelope + "    {http://tempuri.org/}AdicionarCarga\n"
                                      "      {http://tempuri.org/}cargaIntegracao\n");

    auto cte = std::make_unique<CTe3>();
    cte->Chave = "35261212345678000190570010000000011000000010";
    cte->Numero = 1;
    auto canal = std::make_unique<CanalEntrega2>();
    canal->Descricao = "Açougues";
    CargaIntegracao2 carga;
    // The order named above is that of the bytes: after the common "C" come "F" (0x46), "N"
    // (0x4E), "T" (0x54) and then "a" (0x61), small letters following all the capitals. A sort
    // that ignores case would put CanalEntrega first.
    carga.CFOP = 5101;
    carga.CNPJsDestinatariosNaoAutorizados = ArrayOfstring{"11111111000111"};
    carga.CTes.Edit().push_back(std::move(cte));
    carga.CanalEntrega = std::move(canal);
    // The items are enumeration values and are sent as names. The two days are the ends of the
    // week, so they cannot be mistaken for neighbours.
    carga.DiasRestricaoEntrega = ArrayOfDiaSemana{DiaSemana::Domingo, DiaSemana::Sabado};
    // An assigned 0 belongs in the request, while the flag ExecaoCab, which is not touched here,
    // must be absent from it, as the last check makes sure.
    carga.NumeroPaletes = 0;
    carga.ProtocoloCotacao = std::int64_t(1) << 40;
    Responde("<a:Objeto xmlns:b=\"" + QByteArray::fromStdString(kCarga.substr(1, kCarga.size() - 2)) +
             "\"><b:protocoloIntegracaoCarga>88</b:protocoloIntegracaoCarga></a:Objeto><a:Status>true</a:Status>");
    const auto retorno = cargas.AdicionarCarga(&carga);
    EXPECT_TRUE(golden::TextMatches(Enviado(1), "services/cargas/adicionar_carga.txt"));
    ASSERT_TRUE(retorno);
    // The arrow binds before the outer star: the inner star opens Objeto, the arrow goes through
    // its pointer to the member, and the outer star opens that member.
    EXPECT_EQ(*(*retorno->Objeto)->protocoloIntegracaoCarga, 88);
    // Never set: not sent.
    EXPECT_EQ(Enviado(1).find("ExecaoCab"), std::string::npos);
}

// A CT-e with every modal record: the air waybill number in 64 bits, a
// railway as a double, the pipeline's null dates nil, the five ports of
// passage each beside its documentation code, a substitute's issuer as a
// double holding a whole CNPJ.
TEST_F(CargasICargas, ACTeWithEveryModalRecord)
{
    auto aereo = std::make_unique<ModalAereo2>();
    aereo->NumeroMinuta = std::int64_t(1) << 40;
    // A handling record with nothing assigned is pushed as it is. The item has to appear in its
    // list even though it has nothing to write inside; the driver and the barge below are the same
    // case.
    aereo->Manuseios.Edit().push_back(std::make_unique<ModalAereoManuseio2>());
    auto ferrovia = std::make_unique<ModalFerroviarioFerrovia2>();
    // One and a half is held exactly by a double, so its text is the short "1.5" with no rounding
    // to think about.
    ferrovia->Ferrovia = 1.5;
    auto ferroviario = std::make_unique<ModalFerroviario2>();
    ferroviario->Ferrovias.Edit().push_back(std::move(ferrovia));
    auto dutoviario = std::make_unique<ModalDutoviario2>();
    // Assigned null and therefore sent nil. Without these two lines the dates would be unset, and
    // the check for the nil attribute at the end would find nothing.
    dutoviario->DataFimPrestacaoServico = nullptr;
    dutoviario->DataInicioPrestacaoServico = nullptr;
    dutoviario->ValorTarifa = Decimal("0.01");
    auto modal = std::make_unique<InformacaoModal2>();
    // Code and port of one passage carry the same number, D1 with 1 up to D5 with 5, so a code
    // written beside the wrong port stands out in the stored text.
    modal->CodigoDocumentacaoPortoPassagemUm = "D1";
    modal->CodigoDocumentacaoPortoPassagemDois = "D2";
    modal->CodigoDocumentacaoPortoPassagemTres = "D3";
    modal->CodigoDocumentacaoPortoPassagemQuatro = "D4";
    modal->CodigoDocumentacaoPortoPassagemCinco = "D5";
    modal->PortoPassagemUm = 1;
    modal->PortoPassagemDois = 2;
    modal->PortoPassagemTres = 3;
    modal->PortoPassagemQuatro = 4;
    modal->PortoPassagemCinco = 5;
    auto substituicao = std::make_unique<CTeSubstituicao2>();
    // Fourteen digits fit a double without loss, as whole numbers are exact up to
    // 9007199254740992. The request has to show them plainly, with neither an exponent nor a ".0",
    // which the list of excerpts below checks.
    substituicao->Emitente = 12345678000199.0;
    auto rodoviario = std::make_unique<ModalRodoviario2>();
    rodoviario->Motoristas.Edit().push_back(std::make_unique<Motorista5>());
    auto aquaviario = std::make_unique<ModalAquaviario2>();
    aquaviario->Balsas.Edit().push_back(std::make_unique<ModalAquaviarioBalsa2>());
    auto multimodal = std::make_unique<ModalMultimodal2>();
    multimodal->NumeroCOTM = "COTM-1";
    auto cte = std::make_unique<CTe3>();
    cte->CTeSubstituicao = std::move(substituicao);
    cte->InformacaoModal = std::move(modal);
    cte->ModalAereo = std::move(aereo);
    cte->ModalAquaviario = std::move(aquaviario);
    cte->ModalDutoviario = std::move(dutoviario);
    cte->ModalFerroviario = std::move(ferroviario);
    cte->ModalMultimodal = std::move(multimodal);
    cte->ModalRodoviario = std::move(rodoviario);
    CargaIntegracao2 carga;
    carga.CTes.Edit().push_back(std::move(cte));
    cargas.AdicionarCarga(&carga);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargas/adicionar_carga_cte.txt"));
    // The conversions most likely to spoil a number are looked for by themselves, so that a
    // failure names the number and not just a difference somewhere in a long text.
    for (const char* trecho : {"NumeroMinuta \"1099511627776\"", "Ferrovia \"1.5\"", "Emitente \"12345678000199\"",
                               "PortoPassagemCinco \"5\""})
        EXPECT_NE(Enviado().find(trecho), std::string::npos) << trecho;
    EXPECT_NE(Enviado().find("DataFimPrestacaoServico " + kNil), std::string::npos);
}

// A load's documents: its CT-e items in the web service's CT-e namespace
// (the load message's are in the shipper's), the text dates as given, the
// orders' protocols as "int" items; the postal labels as their items.
TEST_F(CargasICargas, ALoadsDocumentsAndItsPostalLabels)
{
    // CTe4 is the class for this message, while the load integration message takes CTe3 under the
    // same element name. The difference that shows on the wire is the namespace.
    auto cte = std::make_unique<CTe4>();
    cte->DataEmissao = "16/12/2026 10:00:00";
    // The list member is in the CT-e's namespace and its items are in the arrays namespace, three
    // namespaces deep counting the load's own around them.
    cte->ProtocolosDePedidos = ArrayOfint{7, 8};
    CargaDocumentos2 documentos;
    documentos.Conhecimentos.Edit().push_back(std::move(cte));
    cargas.EnviarCargaDocumentos(&documentos);
    const std::string webCte = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe}";
    EXPECT_EQ(Enviado(0), kEnvelope + "    {http://tempuri.org/}EnviarCargaDocumentos\n"
                                      "      {http://tempuri.org/}cargaDocumentos\n"
                                      "        " + kCarga + "Conhecimentos\n"
                                      "          " + webCte + "CTe\n"
                                      "            " + webCte + "DataEmissao \"16/12/2026 10:00:00\"\n"
                                      "            " + webCte + "ProtocolosDePedidos\n"
                                      "              " + kArrays + "int \"7\"\n"
                                      "              " + kArrays + "int \"8\"\n");

    // The parameter is itself the list, so the items stand directly under postagensCorreios,
    // without a record's member in between.
    ArrayOfPostagemCorreios postagens;
    auto postagem = std::make_unique<PostagemCorreios2>();
    postagem->NumeroEtiqueta = "SS123456789BR";
    postagem->PLP = "PLP-1";
    postagens.push_back(std::move(postagem));
    // The letters of this operation's name are what the service is addressed by: the element and
    // the action below both carry them as spelt here, so tidying the name would call an operation
    // with another name.
    cargas.AtualizarPLPeObejtoPostalCorreios(postagens);
    EXPECT_EQ(Enviado(1), kEnvelope + "    {http://tempuri.org/}AtualizarPLPeObejtoPostalCorreios\n"
                                      "      {http://tempuri.org/}postagensCorreios\n"
                                      "        " + kCarga + "PostagemCorreios\n"
                                      "          " + kCarga + "NumeroEtiqueta \"SS123456789BR\"\n"
                                      "          " + kCarga + "PLP \"PLP-1\"\n");
    EXPECT_EQ(peer.Requests().at(1).Header("SOAPAction"),
              "\"http://tempuri.org/ICargas/AtualizarPLPeObejtoPostalCorreios\"");
}

// A load integration message read with every one of its members (the reply
// written from the member table), by protocol and by integration codes; the
// second record holds only an element this client does not know.
TEST_F(CargasICargas, ALoadIntegrationMessageIsReadWhole)
{
    Responde(Fixture("buscar_carga.xml") + "<a:Status>true</a:Status>");
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 3;
    CodigosIntegracao2 codigos;
    codigos.NumeroCarga = "CG-1";
    // The replies are kept in a vector of owning pointers, which works because the two operations
    // return the same class. Both calls are made first and the checks run over both afterwards.
    std::vector<std::unique_ptr<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>> retornos;
    retornos.push_back(cargas.BuscarCarga(&protocolo));
    retornos.push_back(cargas.BuscarCargaPorCodigosIntegracao(&codigos));
    for (const auto& retorno : retornos) {
        ASSERT_TRUE(retorno);
        ASSERT_EQ(retorno->Objeto->size(), 2);
        const CargaIntegracao2& carga = *(*retorno->Objeto)[0];
        EXPECT_EQ(Ausentes(carga), std::vector<std::string>{});
        EXPECT_EQ(*carga.CFOP, 112);
        // Parentheses again keep the comma in the braces from splitting the macro's arguments.
        EXPECT_EQ(*carga.DiasRestricaoEntrega, (ArrayOfDiaSemana{DiaSemana::Domingo, DiaSemana::Sabado}));
        // 1099511628078 in full. Its lower 32 bits alone are 302, so a reader that cut the number
        // would give a small value that looks plausible, and this check would catch it.
        EXPECT_EQ(*carga.ProtocoloCotacao, (std::int64_t(1) << 40) + 302);
        EXPECT_TRUE(*carga.ExecaoCab);
        EXPECT_EQ(*carga.NumeroPaletes, 246);
        EXPECT_EQ((*carga.NumeroPaletesFracionado)->Text(), "247.0625");
        // The whole member table of the message, 269 rows, is missing from the unknown record.
        // Together with the empty list for the first record, it means that a new member needs both
        // this number and the fixture brought up to date.
        EXPECT_EQ(Ausentes(*(*retorno->Objeto)[1]).size(), 269);
    }
}

// The binding: the SOAP action, the result element, and per operation what
// each parameter registers; one name in two operations registered apart.
TEST_F(CargasICargas, TheInterfaceIsBoundAsTheTableSays)
{
    // The registry is asked directly, without a request. An ASSERT follows because all later lines
    // go through this pointer.
    const auto info = soap::InvRegistry().Find("ICargas");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Document());
    EXPECT_EQ(info->WSDLEncoding, "utf-8");
    EXPECT_EQ(info->ActionOf("FecharCarga"), "http://tempuri.org/ICargas/FecharCarga");
    EXPECT_EQ(info->Method("FecharCarga")->ReturnName, "FecharCargaResult");
    // The two flags are joined by a bitwise or and compared for equality, so the result element
    // must have exactly these and no third one.
    EXPECT_EQ(info->Method("FecharCarga")->Flags, soap::pfOptional | soap::pfNillable);
    EXPECT_EQ(info->Param("FecharCarga", "FecharCargaResult")->Namespace.Full(),
              "http://schemas.datacontract.org/2004/07/VAV.WebService");
    // A lookup that finds nothing is the expected answer for a parameter with neither a namespace
    // to state nor a flag to set, such as this plain integer.
    EXPECT_FALSE(info->Param("FecharCarga", "protocoloIntegracaoCarga"));
    // Both operations have a parameter called protocolo. Here it is a record and is registered; in
    // ConfirmarIntegracaoCarregamento it is a plain number and is not. A lookup by the parameter's
    // name alone would confuse them.
    EXPECT_TRUE(info->Param("ConfirmarFrete", "protocolo"));
    EXPECT_FALSE(info->Param("ConfirmarIntegracaoCarregamento", "protocolo"));
    // Registered for its namespace, though it has no flags: an enumeration cannot go nil. The
    // decimal after it has neither, so it has no entry, which is why a null one is refused.
    EXPECT_EQ(info->Param("AverbarCarga", "forma")->Flags, soap::pfNone);
    EXPECT_FALSE(info->Param("AverbarCarga", "novoValorMercadoria"));
    EXPECT_FALSE(info->Param("CriarFaixaTemperatura", "faixaInicial"));
    EXPECT_EQ(info->Param("AtualizarFaixaTemperatura", "faixaInicial")->Flags, soap::pfNillable);
    EXPECT_FALSE(info->Param("InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada"));

    // A row names a parameter of the operation table and gives the text and flags it should
    // register with. The binding above is the result of that table; here the table itself is read.
    struct Row {
        const char* operacao;
        const char* parametro;
        const char* texto;
        unsigned flags;
    };
    // One row for each sort of parameter: a list of plain values, a list of records, an
    // enumeration, a record, a text, a decimal that may be nil and a plain integer. The lists also
    // name their item element, and the last row has nothing to register at all.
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
        // Points into the operation table once a match is found and is used after the loops have
        // ended. That holds as long as Operacoes() and Lista() give out the table itself and not
        // copies of it.
        const TParametro* achado = nullptr;
        for (const TOperacao& op : Operacoes())
            if (op.Nome == row.operacao)
                for (const TParametro& p : op.Lista())
                    if (p.Nome == row.parametro)
                        achado = &p;
        // The table is searched by names, so a renamed operation or parameter ends here with both
        // names in the message, before the null pointer could be used.
        ASSERT_TRUE(achado) << row.operacao << " " << row.parametro;
        EXPECT_EQ(TextoDeRegistro(*achado), row.texto) << row.operacao;
        EXPECT_EQ(achado->Flags, row.flags) << row.operacao;
    }
}

// Turns the replies of many types into one, the registered class name as a string, so that the
// calls fit one map. The reply must exist and carry a Status of true; the checks are joined by &&,
// so a null reply fails without being opened. The name comes from the type R and not from the
// object.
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
    // The arguments are mostly empty records, since the subject is which parameters go out and in
    // what order, not what they hold. The lambdas below capture them by reference, so they have to
    // stay in this scope until the calls are made.
    Protocolos4 p;
    ModeloVeicular2 m;
    // A real value and not a null, because some of the operations called below refuse a decimal
    // that is missing.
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
    Carregamento4 encaixe;
    Booking2 reserva;
    CargaPreCalculoFrete2 preCalculo;
    CargaRotaFrete2 rota;
    ValePedagio2 vale;
    DadosTransporte2 transporte;
    EmbarqueContainer2 embarque;
    AjusteDatasPedido2 ajuste;
    RetornoBooking2 retornoReserva;
    CargaIntegracaoCompleta2 completa;
    Agrupador2 agrupador;
    const ArrayOfAtualizacaoStatusEtapa etapas;
    CodigosIntegracao2 codigos;
    AlteracaoPedido2 alteracao;
    const ArrayOfPedido pedidos;
    const ArrayOfPostagemCorreios postagens;
    CargaDocumentos2 documentosCarga;
    CargaIntegracao2 integracao;
    CargaAtualizacaoRolagem2 rolagem;
    // The key is the operation's name and has to be spelt like its row; the lambda calls the
    // method of that name. A map holds one entry for a key, so a name written twice would silently
    // drop one of the two calls.
    const std::map<std::string, F> chamadas = {
        {"AtualizarPLPeObejtoPostalCorreios",
         [&](ICargas& c) { return ClasseDe(c.AtualizarPLPeObejtoPostalCorreios(postagens)); }},
        {"EnviarCargaDocumentos", [&](ICargas& c) { return ClasseDe(c.EnviarCargaDocumentos(&documentosCarga)); }},
        {"AtualizarPedido", [&](ICargas& c) { return ClasseDe(c.AtualizarPedido(&integracao, 1, 2)); }},
        {"AdicionarCarga", [&](ICargas& c) { return ClasseDe(c.AdicionarCarga(&integracao)); }},
        {"AtualizarCarga", [&](ICargas& c) { return ClasseDe(c.AtualizarCarga(&integracao, &p)); }},
        {"AtualizarRolagemCarga", [&](ICargas& c) { return ClasseDe(c.AtualizarRolagemCarga(&rolagem, &p)); }},
        {"BuscarCarga", [&](ICargas& c) { return ClasseDe(c.BuscarCarga(&p)); }},
        {"AdicionarPedido", [&](ICargas& c) { return ClasseDe(c.AdicionarPedido(&p, &integracao)); }},
        {"BuscarCargaPorCodigosIntegracao",
         [&](ICargas& c) { return ClasseDe(c.BuscarCargaPorCodigosIntegracao(&codigos)); }},
        {"GerarEncaixeRetira", [&](ICargas& c) { return ClasseDe(c.GerarEncaixeRetira(&encaixe)); }},
        {"RecebimentoBooking", [&](ICargas& c) { return ClasseDe(c.RecebimentoBooking(&reserva)); }},
        {"SolicitarPreCalculoCarga", [&](ICargas& c) { return ClasseDe(c.SolicitarPreCalculoCarga(&preCalculo)); }},
        {"InformarRotaCarga", [&](ICargas& c) { return ClasseDe(c.InformarRotaCarga(&rota)); }},
        {"IntegrarValePedagioCarga", [&](ICargas& c) { return ClasseDe(c.IntegrarValePedagioCarga(&vale)); }},
        {"InformarDadosTransporteCarga", [&](ICargas& c) { return ClasseDe(c.InformarDadosTransporteCarga(&transporte)); }},
        {"InformarEmbarqueContainer", [&](ICargas& c) { return ClasseDe(c.InformarEmbarqueContainer(&embarque)); }},
        {"AjustarDatasPedido", [&](ICargas& c) { return ClasseDe(c.AjustarDatasPedido(&ajuste)); }},
        {"CallbackIntegracaoBooking", [&](ICargas& c) { return ClasseDe(c.CallbackIntegracaoBooking(&retornoReserva)); }},
        {"AdicionarCargaCompleta", [&](ICargas& c) { return ClasseDe(c.AdicionarCargaCompleta(&completa)); }},
        {"BuscarCargasPorTransportador", [](ICargas& c) { return ClasseDe(c.BuscarCargasPorTransportador()); }},
        {"BuscarCargasPorTransportadorV2", [](ICargas& c) { return ClasseDe(c.BuscarCargasPorTransportadorV2(true)); }},
        {"AdicionarAgrupamentoDeCargas", [&](ICargas& c) { return ClasseDe(c.AdicionarAgrupamentoDeCargas(&agrupador)); }},
        {"AtualizarStatusPreCarga", [&](ICargas& c) { return ClasseDe(c.AtualizarStatusPreCarga(&p, etapas)); }},
        {"BuscarCargasAgrupadasAguardandoIntegracao",
         [](ICargas& c) { return ClasseDe(c.BuscarCargasAgrupadasAguardandoIntegracao()); }},
        {"BuscarSituacaoCarga", [&](ICargas& c) { return ClasseDe(c.BuscarSituacaoCarga(&p)); }},
        {"ConsultarDetalhesCancelamentoDaCarga",
         [](ICargas& c) { return ClasseDe(c.ConsultarDetalhesCancelamentoDaCarga(1)); }},
        {"ConsultarDetalhesCancelamentoDocumentosDaCarga",
         [](ICargas& c) { return ClasseDe(c.ConsultarDetalhesCancelamentoDocumentosDaCarga(1)); }},
        {"BuscarResumoCargaPorCodigosIntegracao",
         [&](ICargas& c) { return ClasseDe(c.BuscarResumoCargaPorCodigosIntegracao(&codigos)); }},
        {"BuscarPreCarga", [](ICargas& c) { return ClasseDe(c.BuscarPreCarga(1)); }},
        {"AlterarPedido", [&](ICargas& c) { return ClasseDe(c.AlterarPedido(&alteracao)); }},
        {"ConsultarAlteracoesPedidosFinalizadas",
         [](ICargas& c) { return ClasseDe(c.ConsultarAlteracoesPedidosFinalizadas(0, 10)); }},
        {"BuscarEDINotfisCargas", [](ICargas& c) { return ClasseDe(c.BuscarEDINotfisCargas("2026-12-16")); }},
        {"BuscarAgrupamentoCarga", [](ICargas& c) { return ClasseDe(c.BuscarAgrupamentoCarga(1)); }},
        {"BuscarCargaPedidoDestinado", [](ICargas& c) { return ClasseDe(c.BuscarCargaPedidoDestinado()); }},
        {"BuscarDetalhesValePedagio", [](ICargas& c) { return ClasseDe(c.BuscarDetalhesValePedagio(1)); }},
        {"DisponibilizarCargaPedidosDestinadoParaSeparacao",
         [&](ICargas& c) { return ClasseDe(c.DisponibilizarCargaPedidosDestinadoParaSeparacao(pedidos)); }},
        {"BuscarCargaPorTransportador", [](ICargas& c) { return ClasseDe(c.BuscarCargaPorTransportador(1)); }},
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
    // Pins the size of the table, so that an operation added or lost stops the test here, before
    // the comparison. The number has to be changed together with the entries of the map.
    ASSERT_EQ(Operacoes().size(), 101);
    freightpeer::ConfereCadaMetodo(peer, cargas, "ICargas", Operacoes(), chamadas);
}

// An order with both kinds of company, a product with two batches and two
// short invoices: the fixture that the NF-e service's order writes too.
TEST_F(CargasICargas, AnOrderWithItsInvoicesAndProductBatches)
{
    auto responsavel = std::make_unique<Empresa4>();
    responsavel->CNPJ = "12345678000190";
    responsavel->RazaoSocial = "Frigorífico Oeste Ltda";
    auto transportadora = std::make_unique<Empresa3>();
    transportadora->CNPJ = "98765432000110";
    transportadora->RazaoSocial = "Transportes Ágeis";
    auto produto = std::make_unique<Produto3>();
    produto->CodigoProduto = "COSTELA";
    auto marca = std::make_unique<MarcaProduto2>();
    marca->Descricao = "Boi Bom";
    produto->MarcaProduto = std::move(marca);
    // The lots are equal but for their number, so the stored text shows whether both are written
    // and in which order. The date and the quantity are made anew in each pass, as each lot owns
    // its own.
    for (const char* numero : {"L-77", "L-78"}) {
        auto lote = std::make_unique<Lote2>();
        lote->DataValidade = Data("2027-03-01T00:00:00");
        lote->NumeroLote = numero;
        lote->QuantidadeLote = Decimal("120.500");
        produto->ProdutoLotes.Edit().push_back(std::move(lote));
    }
    auto pedido = std::make_unique<Pedido7>();
    pedido->EmpresaResponsavel = std::move(responsavel);
    for (int numero : {1234, 1235}) {
        // Each invoice needs an issuer of its own, equal though they are, because the record is
        // owned by the invoice that holds it. Key, series and value are equal as well, which
        // leaves the number to tell the two apart.
        auto emitente = std::make_unique<Pessoa2>();
        emitente->CPFCNPJ = "12345678000190";
        auto nota = std::make_unique<NotaFiscal4>();
        nota->Chave = "35261212345678000190550010000012341000012345";
        nota->Emitente = std::move(emitente);
        nota->Numero = numero;
        nota->Serie = "1";
        nota->TipoOperacaoNotaFiscal = TipoOperacaoNotaFiscal::Saida;
        nota->Valor = Decimal("15000.00");
        pedido->NotasFiscais.Edit().push_back(std::move(nota));
    }
    pedido->NumeroPedido = "PED-9";
    // The order has another list called Produtos, filled in the complete load with a different
    // class. This one takes the full product with its brand and lots.
    pedido->ProdutosPedido.Edit().push_back(std::move(produto));
    pedido->TransportadoraEmitentePedido = std::move(transportadora);
    ArrayOfPedido pedidos;
    pedidos.push_back(std::move(pedido));
    cargas.DisponibilizarCargaPedidosDestinadoParaSeparacao(pedidos);
    // The line given to ContentOf() is that of the Pedido item, eight spaces in: two levels for
    // the envelope, one for the operation, one for the parameter. What surrounds the order belongs
    // to this service alone and so cannot be part of a text shared with another.
    EXPECT_TRUE(golden::TextMatches(testpeer::ContentOf(Enviado(), "        " + kCarga + "Pedido"),
                                    "services/cargas/pedido_com_notas.txt"));
}

// An order added to a load (its protocol first), an order's update (the
// message, then the two protocols, 0 included), a roll-over with its
// transhipments; the message carries three drivers and two products with
// their decimals, all released with it (the sanitized build checks).
TEST_F(CargasICargas, OrdersAndARollOver)
{
    // On the heap, unlike the other messages, so that it can be released in the middle of the test
    // while the client goes on working.
    auto integracao = std::make_unique<CargaIntegracao2>();
    for (const char* nome : {"Ana", "Bruno", "Célia"}) {
        auto motorista = std::make_unique<Motorista6>();
        motorista->Nome = nome;
        integracao->Motoristas.Edit().push_back(std::move(motorista));
    }
    for (const char* codigo : {"P1", "P2"}) {
        auto produto = std::make_unique<Produto3>();
        produto->CodigoProduto = codigo;
        produto->PesoUnitario = Decimal("0.250");
        integracao->Produtos.Edit().push_back(std::move(produto));
    }
    integracao->NumeroCarga = "CG-9";
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 12;
    // get() lends the message without giving it up, which is why it can be sent a second time in
    // the next line. The two operations take it in different places: second after the protocol
    // here, first before the numbers there.
    cargas.AdicionarPedido(&protocolo, integracao.get());
    cargas.AtualizarPedido(integracao.get(), 12, 0);
    const std::string pedido = Enviado(0);
    EXPECT_LT(pedido.find("{http://tempuri.org/}protocolo\n"), pedido.find("{http://tempuri.org/}cargaIntegracao\n"));
    for (const char* nome : {"Ana", "Bruno", "Célia"})
        EXPECT_NE(pedido.find(std::string("Nome \"") + nome + "\""), std::string::npos) << nome;
    EXPECT_NE(pedido.find("PesoUnitario \"0.250\""), std::string::npos);
    const std::string atualizacao = Enviado(1);
    // The patterns are whole lines with their six leading spaces and the newline, so they match
    // the operation's own parameters and not an element of the same name deeper in the message.
    const std::size_t dados = atualizacao.find("      {http://tempuri.org/}dadosIntegracao\n");
    const std::size_t carga = atualizacao.find("      {http://tempuri.org/}protocoloCarga \"12\"\n");
    const std::size_t doPedido = atualizacao.find("      {http://tempuri.org/}protocoloPedido \"0\"\n");
    EXPECT_LT(dados, carga);
    EXPECT_LT(carga, doPedido);
    // Needed beside the two comparisons: find() returns npos for a missing line, and as the
    // largest value of its type it would pass as coming after the others.
    EXPECT_NE(doPedido, std::string::npos);
    // Frees the message with its drivers, products and decimals. The texts checked above are
    // copies, and the call that follows must not depend on anything in the released message.
    integracao.reset();

    auto transbordo = std::make_unique<Transbordo2>();
    transbordo->Sequencia = 2;
    CargaAtualizacaoRolagem2 rolagem;
    rolagem.Lacre1 = "L1";
    rolagem.ProtocoloCarga = 12;
    rolagem.Transbordo.Edit().push_back(std::move(transbordo));
    cargas.AtualizarRolagemCarga(&rolagem, &protocolo);
    const std::string embarcador = "{http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga}";
    // Transbordo occurs twice, one within the other: the member, in the load's namespace, and its
    // item, in the shipper's. The protocol comes last, as it is the method's second argument.
    EXPECT_EQ(Enviado(2), kEnvelope + "    {http://tempuri.org/}AtualizarRolagemCarga\n"
                                      "      {http://tempuri.org/}cargaAtualizacaoRolagem\n"
                                      "        " + kCarga + "Lacre1 \"L1\"\n"
                                      "        " + kCarga + "ProtocoloCarga \"12\"\n"
                                      "        " + kCarga + "Transbordo\n"
                                      "          " + embarcador + "Transbordo\n"
                                      "            " + embarcador + "Sequencia \"2\"\n"
                                      "      {http://tempuri.org/}protocolo\n"
                                      "        " + kCarga + "protocoloIntegracaoCarga \"12\"\n");
}

// Puts the message and the status of any reply into one string, so that rows with different reply
// types can be compared alike: "Fechada" with a true status gives "Fechada true". A status that is
// missing reads the same as false, and a null reply gives a text of its own.
template <class R>
std::string Lido(const std::unique_ptr<R>& retorno)
{
    if (!retorno)
        return "no reply";
    return *retorno->Mensagem + (retorno->Status.Specified() && *retorno->Status ? " true" : " false");
}

// One row per shape of operation: the SOAP action of its own name, the
// operation element with its parameters in order, each in its place and
// namespace, and the reply read from "<operation>Result" whatever comes
// before it.
TEST_F(CargasICargas, EachShapeOfOperationGoesAndComesAsBound)
{
    peer.SetHandler([](const testpeer::TRequest& request) {
        QByteArray op = request.Header("SOAPAction");
        op = op.mid(op.lastIndexOf('/') + 1).chopped(1);
        // The element before the result has a message and a status as well, with other values. A
        // reader that took the first child instead of looking for the name would return "outro
        // false" and not the operation's name with "true".
        return testpeer::SoapReply(testpeer::SoapEnvelope(
            "<" + op + "Response xmlns=\"http://tempuri.org/\" "
            "xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\"><Outro><a:Mensagem>outro</a:Mensagem>"
            "<a:Status>false</a:Status></Outro><" + op + "Result><a:Mensagem>" + op + "</a:Mensagem>"
            "<a:Status>true</a:Status></" + op + "Result></" + op + "Response>"));
    });
    Protocolos4 protocolo;
    protocolo.protocoloIntegracaoCarga = 31;
    CargaIntegracao2 dados;
    dados.NumeroCarga = "CG-1";
    ArrayOfProtocolos2 protocolos;
    for (int n : {1, 2}) {
        auto p = std::make_unique<Protocolos4>();
        p->protocoloIntegracaoCarga = n;
        protocolos.push_back(std::move(p));
    }
    const soap::TXSDecimal valor("1234.50"), inicial("-25.5"), final("-18");
    // The start of a parameter's line: six spaces and the service's namespace. Children of a
    // parameter are written after eight spaces, items' members after ten.
    const std::string t = "      {http://tempuri.org/}";
    // The call returns a string through Lido(), which lets methods with different reply types
    // share one function type. The third member is the expected text below the operation element,
    // empty for an operation without parameters.
    struct Linha {
        const char* operacao;
        std::function<std::string(ICargas&)> chama;
        std::string parametros;
    };
    // The rows keep lambdas that refer to the local records and decimals above, so the table must
    // not outlive them. The zeros, null texts and null decimals in it are there to show that such
    // values still get their element.
    const Linha linhas[] = {
        {"BuscarCargaPedidoDestinado", [](ICargas& c) { return Lido(c.BuscarCargaPedidoDestinado()); }, ""},
        {"FecharCarga", [](ICargas& c) { return Lido(c.FecharCarga(0)); }, t + "protocoloIntegracaoCarga \"0\"\n"},
        {"ConsultarCargaAtivaPorNumero", [](ICargas& c) { return Lido(c.ConsultarCargaAtivaPorNumero(std::nullopt)); },
         t + "numeroCarga " + kNil + "\n"},
        {"AtualizarPedido", [&](ICargas& c) { return Lido(c.AtualizarPedido(&dados, 0, 7)); },
         t + "dadosIntegracao\n        " + kCarga + "NumeroCarga \"CG-1\"\n" + t + "protocoloCarga \"0\"\n" + t +
             "protocoloPedido \"7\"\n"},
        {"AverbarCarga",
         [&](ICargas& c) {
             // Three integers and two texts with different values, so that two neighbours of the
             // same type could not change places without the expected text noticing.
             return Lido(c.AverbarCarga(1, 0, "BK-1", 3, "OS-4", FormaAverbacaoCTE::Provisoria, &valor));
         },
         t + "protocoloIntegracaoCarga \"1\"\n" + t + "codigoBooking \"0\"\n" + t + "numeroBooking \"BK-1\"\n" + t +
             "codigoOrdemServico \"3\"\n" + t + "numeroOrgemServico \"OS-4\"\n" + t + "forma \"Provisoria\"\n" + t +
             "novoValorMercadoria \"1234.50\"\n"},
        {"CriarFaixaTemperatura",
         [&](ICargas& c) { return Lido(c.CriarFaixaTemperatura("FRIO", "Congelados", &inicial, &final)); },
         t + "codigoIntegracao \"FRIO\"\n" + t + "descricao \"Congelados\"\n" + t + "faixaInicial \"-25.5\"\n" + t +
             "faixaFinal \"-18\"\n"},
        {"AtualizarFaixaTemperatura",
         [](ICargas& c) { return Lido(c.AtualizarFaixaTemperatura(std::nullopt, "", nullptr, nullptr)); },
         t + "codigoIntegracao " + kNil + "\n" + t + "descricao\n" + t + "faixaInicial " + kNil + "\n" + t +
             "faixaFinal " + kNil + "\n"},
        {"AgruparCargas", [](ICargas& c) { return Lido(c.AgruparCargas(ArrayOfint{5, 0})); },
         t + "ProtocoloCargas\n        " + kArrays + "int \"5\"\n        " + kArrays + "int \"0\"\n"},
        {"VincularCargas", [&](ICargas& c) { return Lido(c.VincularCargas(protocolos)); },
         t + "protocolos\n        " + kCarga + "Protocolos\n          " + kCarga +
             "protocoloIntegracaoCarga \"1\"\n        " + kCarga + "Protocolos\n          " + kCarga +
             "protocoloIntegracaoCarga \"2\"\n"},
        {"ConfirmarFrete", [&](ICargas& c) { return Lido(c.ConfirmarFrete(&protocolo)); },
         t + "protocolo\n        " + kCarga + "protocoloIntegracaoCarga \"31\"\n"},
        {"ConfirmarIntegracaoCarregamento", [](ICargas& c) { return Lido(c.ConfirmarIntegracaoCarregamento(31)); },
         t + "protocolo \"31\"\n"},
    };
    for (std::size_t i = 0; i < std::size(linhas); ++i) {
        const Linha& linha = linhas[i];
        EXPECT_EQ(linha.chama(cargas), std::string(linha.operacao) + " true");
        // Each row has to cause exactly one request, for the row's index is also used as the
        // request's number. An ASSERT, since after a missing or an extra request all the later
        // rows would be compared with the wrong one.
        ASSERT_EQ(peer.Requests().size(), qsizetype(i + 1));
        EXPECT_EQ(peer.Requests()[qsizetype(i)].Header("SOAPAction"),
                  QByteArray("\"http://tempuri.org/ICargas/") + linha.operacao + "\"");
        EXPECT_EQ(Enviado(i), kEnvelope + "    {http://tempuri.org/}" + linha.operacao + "\n" + linha.parametros);
    }
}

// What goes wrong reaches the caller as the run time's exception and gives no
// reply; the client stays usable. The module has no address of its own.
TEST_F(CargasICargas, FailuresReachTheCallerCleanly)
{
    // Sets status and body for the calls to come. The inner lambda captures by value because the
    // peer keeps it after this one has returned; a reference to corpo would by then point at a
    // destroyed temporary.
    const auto responde = [this](int status, const QByteArray& corpo) {
        peer.SetHandler([=](const testpeer::TRequest&) { return testpeer::SoapReply(corpo, status); });
    };
    // SOAP 1.1 sends a Fault with status 500, so that status must not be reported as a plain HTTP
    // error: the body has to be read first, and its text and code handed to the caller.
    responde(500, testpeer::SoapFault("s:Client", "Carga 7 não encontrada"));
    try {
        cargas.FecharCarga(7);
        // ADD_FAILURE notes the failure and goes on, where FAIL would leave the test, so one wrong
        // case does not hide those after it.
        ADD_FAILURE() << "a Fault gave a reply";
    } catch (const soap::ERemotableException& e) {
        EXPECT_EQ(std::string(e.what()), "Carga 7 não encontrada");
        // The code keeps the prefix it had in the reply; it is not resolved to a namespace.
        EXPECT_EQ(e.FaultCode(), "s:Client");
    }

    struct Caso {
        const char* oque;
        QByteArray corpo;
        const char* trecho; // in the message
    };
    // A good reply, used twice: cut in half below as a broken one, and whole near the end to show
    // that the client has recovered.
    const QByteArray envelope = freightpeer::Resposta("FecharCarga", "<a:Mensagem>Fechada</a:Mensagem><a:Status>true</a:Status>");
    // These bodies arrive with status 200, so the fault lies in what they hold. 2147483648 is one
    // more than the largest 32-bit integer; it must be refused with the number in the message and
    // not wrap round to a negative code.
    const Caso casos[] = {
        {"a body that is no XML", "Serviço indisponível", "Invalid"},
        {"a truncated envelope", envelope.left(envelope.size() / 2), ""},
        {"an int out of range", freightpeer::Resposta("FecharCarga", "<a:CodigoMensagem>2147483648</a:CodigoMensagem>"),
         "2147483648"},
    };
    for (const Caso& caso : casos) {
        responde(200, caso.corpo);
        // Handlers are tried in the order written. A Fault or an HTTP error would be the wrong
        // kind here, as the exchange itself succeeded and carried no Fault, so both are reported
        // before ESOAPError gets its turn.
        try {
            cargas.FecharCarga(7);
            ADD_FAILURE() << caso.oque << " gave a reply";
        } catch (const soap::ERemotableException& e) {
            ADD_FAILURE() << caso.oque << ": " << e.what();
        } catch (const soap::ESOAPHTTPException& e) {
            ADD_FAILURE() << caso.oque << ": " << e.what();
        } catch (const soap::ESOAPError& e) {
            EXPECT_NE(std::string(e.what()).find(caso.trecho), std::string::npos) << caso.oque << ": " << e.what();
        }
    }
    // An enumeration name the client has no value for. A missing one reads as the first value,
    // unspecified, but an unknown one must not be treated like that, since the caller would then
    // see an outcome the service did not give.
    responde(200, freightpeer::Resposta("SolicitarCancelamentoDaCarga", "<a:Objeto>Estornada</a:Objeto><a:Status>true</a:Status>"));
    try {
        cargas.SolicitarCancelamentoDaCarga(7, "Duplicada", std::nullopt);
        ADD_FAILURE() << "an unknown enumeration name was read";
    } catch (const soap::ESOAPDomConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("Estornada"), std::string::npos) << e.what();
    }

    // After the Fault, the broken bodies and the unknown name, the same client has to read a good
    // reply as if nothing had happened.
    responde(200, envelope);
    EXPECT_EQ(Lido(cargas.FecharCarga(7)), "Fechada true");

    // Listens just long enough to be given a port and then closes, which gives an address where
    // nothing answers. The address is taken before the peer is closed.
    testpeer::FakeHttpPeer fechado;
    ASSERT_TRUE(fechado.Listen());
    const std::string endereco = fechado.Url("/Cargas.svc");
    fechado.Close();
    // The fixture's client now points at the closed port, so from here on it no longer reaches the
    // fixture's peer.
    cargas.RIO().SetURL(endereco);
    try {
        cargas.FecharCarga(7);
        ADD_FAILURE() << "a refused connection gave a reply";
    } catch (const soap::ESOAPHTTPException& e) {
        // Kind() is set when the transport failed, as here. In the next case no connection is
        // tried at all, and it is false, so a caller can tell a network trouble from a client that
        // was not configured.
        EXPECT_TRUE(e.Kind()) << e.what();
    }

    // A client of its own, built without the fixture and given no address, since the fixture's
    // already has one.
    ICargas semEndereco;
    try {
        semEndereco.FecharCarga(7);
        ADD_FAILURE() << "a call without an address";
    } catch (const soap::ESOAPHTTPException& e) {
        // Compared whole and not in part, so the wording counts as behaviour: a caller may show or
        // look for this text, and a change to it has to be deliberate.
        EXPECT_EQ(std::string(e.what()), "No WSDL or URL property was set in the THTTPRIO component. You must set the "
                                         "WSDL or URL property before invoking the Web Service");
        EXPECT_FALSE(e.Kind());
    }
}

} // namespace
