// The MDF-e service's client against a peer of ours: requests as the
// operation table and the records' rows say they go out, replies read back
// into the envelopes and pages, the cargo records under the service's own
// names writing what the cargo service writes, and the service's registry
// holding exactly the types its contract lists.
#include "platform/soap/InvRegistry.h"
#include "platform/soap/Registrations.h"
#include "services/freight/cargo/ICargas.h"
#include "services/freight/fiscal/cte/Nomes.h"
#include "services/freight/fiscal/mdfe/IMDFe.h"
#include "services/freight/fiscal/nfe/Nomes.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/services/FreightPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace freight::fiscal::mdfe;
using testpeer::NormalisedXml;

// Joined with a contract path such as "VAV.WebService" to make a full namespace. The trailing
// slash belongs to it, since the registry lookups below compare the whole string.
const std::string kDC = "http://schemas.datacontract.org/2004/07/";
// The two lines that open the normalised text of a request. Each level is indented two spaces
// more, so the expectations below put the operation at four spaces and its parameters at six.
const std::string kEnvelope = "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
                              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n";
// How a nil element reads in the normalised text: the attribute follows the element's name and a
// space, in the place where a value would stand in quotes.
const std::string kNil = "{http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"";

// Returns the raw bytes of a file under services/mdfe in the fixtures directory. The page test
// appends a Status element to them, so a fixture used that way has to be a fragment of a reply and
// not a whole document.
QByteArray Fixture(const std::string& nome)
{
    return QByteArray::fromStdString(
        golden::ReadFile(std::filesystem::path(QUARION_FIXTURES_DIR) / "services/mdfe" / nome));
}

// Parses the text into a date the caller owns. A record's date member takes the pointer over by
// move, while a service call is given only get(), so in that case the caller must keep the result
// alive until the call returns.
std::unique_ptr<soap::TXSDateTime> Data(const char* texto)
{
    return std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromText(texto));
}

// The members a record read left unspecified.
template <class C>
std::vector<std::string> Ausentes(const C& registro)
{
    std::vector<std::string> faltam;
    // The cast is unchecked, so C has to be a record class that the MDF-e service has registered.
    // An enumeration or an array type would be read as something it isn't.
    const auto& tipo = static_cast<const soap::TClassInfo&>(Tipos().Find<C>()->Info());
    for (const soap::TMemberInfo* m : tipo.Members())
        if (!m->Access->Specified(registro))
            faltam.push_back(m->Name);
    // Names come in the order of Members(). An empty result means the reply carried every member,
    // and the size tells how many it left out, which the tests below use as a count.
    return faltam;
}

// Ties the shared client fixture to the MDF-e interface. In the tests, Enviado(n) is the
// normalised text of the n-th request counted from zero, with zero as its default, and Responde
// sets the reply for the calls that follow.
class FiscalMDFe : public freightpeer::TTesteCliente<IMDFe> {
protected:
    FiscalMDFe() : TTesteCliente("/MDFe.svc") {}

    // Only another name for the client the base holds. The base is constructed before this member,
    // so the reference is bound to an object that already exists.
    IMDFe& mdfe = cliente;
};

// The load's protocol, the document format and the page, in the table's
// order; "Nenhum" is written, an enumeration having no nil form.
TEST_F(FiscalMDFe, ListingTheMDFeOfALoadSendsTheRowsParametersInOrder)
{
    // No reply is set beforehand, so a true result here rests on the peer's standing answer being
    // one the client can read into an envelope.
    ASSERT_TRUE(mdfe.BuscarMDFes(4711, TipoDocumentoRetorno::Nenhum, 0, 50));
    const std::string t = "{http://tempuri.org/}";
    // The whole request is compared as one text, so a parameter that is missing, renamed, in
    // another namespace or out of order fails the test. The values 0 and 50 differ so that
    // swapping the two paging arguments would show.
    EXPECT_EQ(Enviado(), kEnvelope + "    " + t + "BuscarMDFes\n"
                                     "      " + t + "protocoloIntegracaoCarga \"4711\"\n"
                                     "      " + t + "tipoDocumentoRetorno \"Nenhum\"\n"
                                     "      " + t + "inicio \"0\"\n"
                                     "      " + t + "limite \"50\"\n");
    // The quotation marks are part of the header's value, so they have to be in the expected text
    // too.
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"http://tempuri.org/IMDFe/BuscarMDFes\"");

    // The missing end date is written as a nil element in its own position and not dropped, which
    // keeps the five parameters in the table's order. This is the second request of the test,
    // hence Enviado(1).
    mdfe.BuscarMDFesPorPeriodo("01/12/2026", std::nullopt, TipoDocumentoRetorno::XML, 50, 25);
    EXPECT_EQ(Enviado(1), kEnvelope + "    " + t + "BuscarMDFesPorPeriodo\n"
                                      "      " + t + "dataInicial \"01/12/2026\"\n"
                                      "      " + t + "dataFinal " + kNil + "\n"
                                      "      " + t + "tipoDocumentoRetorno \"XML\"\n"
                                      "      " + t + "inicio \"50\"\n"
                                      "      " + t + "limite \"25\"\n");
}

// The two enumerations of one operation live in two namespaces; the event's
// moment has no nil form, so a null one stops the call before it goes; a
// null key goes nil.
TEST_F(FiscalMDFe, AWaterwayStateChangeAndItsTwoEnumerationNamespaces)
{
    const auto info = soap::InvRegistry().Find("IMDFe");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Param("AtualizarSituacaoMDFeAquaviario", "statusMDFe")->Namespace.Full(),
              kDC + "Dominio.Enumeradores");
    // For both enumeration parameters the flags are pfNone, so the registry entry carries no
    // special treatment for them. Their namespaces are checked separately because each comes from
    // the enumeration's own type and not from the operation.
    EXPECT_EQ(info->Param("AtualizarSituacaoMDFeAquaviario", "statusMDFe")->Flags, soap::pfNone);
    EXPECT_EQ(info->Param("BuscarMDFes", "tipoDocumentoRetorno")->Namespace.Full(),
              kDC + "Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    EXPECT_EQ(info->Param("BuscarMDFes", "tipoDocumentoRetorno")->Flags, soap::pfNone);
    // The registry returns nothing for the date parameter, although the request further down does
    // write it. Code that asks for a parameter's entry therefore has to test the result before
    // using it.
    EXPECT_FALSE(info->Param("AtualizarSituacaoMDFeAquaviario", "dataEvento"));

    // The null date is refused with an exception while the request is being built. Compare the
    // key, which may be absent and then travels as nil.
    EXPECT_THROW(mdfe.AtualizarSituacaoMDFeAquaviario("K", StatusMDFe::Encerrado, "P", nullptr, "M", "X"),
                 soap::ESOAPError);
    // Shows that the refusal came before anything reached the peer. It also keeps the numbering
    // right: the valid call that follows is still request zero, so Enviado() needs no index.
    EXPECT_TRUE(peer.Requests().isEmpty());

    const auto evento = Data("2026-12-16T14:30:00-03:00");
    ASSERT_TRUE(mdfe.AtualizarSituacaoMDFeAquaviario(std::nullopt, StatusMDFe::Encerrado, "135260000001",
                                                     evento.get(), "Encerramento homologado", std::nullopt));
    const std::string t = "{http://tempuri.org/}";
    // The offset -03:00 goes out exactly as it was given, with no conversion to another zone. The
    // two absent strings, one at the start and one at the end, both keep their places as nil
    // elements.
    EXPECT_EQ(Enviado(), kEnvelope + "    " + t + "AtualizarSituacaoMDFeAquaviario\n"
                                     "      " + t + "chaveMDFe " + kNil + "\n"
                                     "      " + t + "statusMDFe \"Encerrado\"\n"
                                     "      " + t + "protocolo \"135260000001\"\n"
                                     "      " + t + "dataEvento \"2026-12-16T14:30:00-03:00\"\n"
                                     "      " + t + "mensagemRetornoSefaz \"Encerramento homologado\"\n"
                                     "      " + t + "motivo " + kNil + "\n");
}

// Sets the CPF and the name and nothing else, so these are the only members the record has to
// write. The result is owned by the caller and is normally moved straight into a list.
std::unique_ptr<Motorista2> Condutor(const char* nome, const char* cpf)
{
    auto m = std::make_unique<Motorista2>();
    m->CPF = cpf;
    m->Nome = nome;
    return m;
}

// Builds a voucher that is the same each time apart from its receipt number and its type of
// purchase. The type comes as a pointer because null has to mean "leave it unset", which no value
// of the enumeration could say.
std::unique_ptr<ValePedagio2> Vale(const char* comprovante, const TipoCompraValePedagio* tipo)
{
    auto v = std::make_unique<ValePedagio2>();
    v->CNPJFornecedor = "11222333000181";
    v->NumeroComprovante = comprovante;
    v->QuantidadeEixos = 5;
    // Assigning any value, even the first of the enumeration, would make the member specified and
    // so written. The branch leaves the member untouched when there is no type.
    if (tipo)
        v->TipoCompra = *tipo;
    // The amount is made from text and not from a floating-point number, so no binary rounding can
    // get into the value that is sent.
    v->ValorValePedagio = std::make_unique<soap::TXSDecimal>("87.40");
    return v;
}

// A manual MDF-e naming three loads, two drivers, a tractor with its
// trailer, a transport-operation code and two toll vouchers, the type of
// purchase of one never set and so not written.
TEST_F(FiscalMDFe, AManualMDFeRequestGoesAsTheTablesSay)
{
    MDFeManual2 manual;
    auto ciot = std::make_unique<CIOT2>();
    ciot->CNPJCPFResponsavel = "11222333000181";
    ciot->Numero = "123456789012";
    // Edit() gives access to the list for changing it, and the item is moved in, so the list owns
    // it from here on. The local pointer is null afterwards, which is why the members are filled
    // in before this line.
    manual.ListaCIOT.Edit().push_back(std::move(ciot));
    const TipoCompraValePedagio tag = TipoCompraValePedagio::Tag;
    manual.ListaValePedagio.Edit().push_back(Vale("VP-1", nullptr));
    manual.ListaValePedagio.Edit().push_back(Vale("VP-2", &tag));
    manual.Motoristas.Edit().push_back(Condutor("João da Silva", "12345678909"));
    manual.Motoristas.Edit().push_back(Condutor("Maria Souza", "98765432100"));
    // A list of plain integers holds values and not pointers, so it can be assigned whole where
    // the record lists are filled item by item.
    manual.ProtocolosDasCargas = ArrayOfint{101, 102, 103};
    auto reboque = std::make_unique<Veiculo2>();
    reboque->Placa = "REB1A11";
    reboque->TipoVeiculo = freight::cargo::TipoVeiculo::Reboque;
    auto cavalo = std::make_unique<Veiculo2>();
    cavalo->Placa = "ABC1D23";
    // The trailer is a complete vehicle of the same class as the tractor, nested in the tractor's
    // own list. It must have its plate and type before the move, while the tractor can still be
    // changed until it is moved into the request.
    cavalo->Reboques.Edit().push_back(std::move(reboque));
    cavalo->TipoVeiculo = freight::cargo::TipoVeiculo::Tracao;
    manual.Veiculo = std::move(cavalo);

    // The prefix b is bound on the Objeto element itself, but a is not bound anywhere in this
    // text, so the envelope that Responde puts round it has to declare it.
    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe\">"
             "<b:protocoloMDFeManual>9001</b:protocoloMDFeManual></a:Objeto><a:Status>true</a:Status>");
    const auto retorno = mdfe.SolicitarEmissaoMDFe(&manual);
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/mdfe/solicitar_emissao.txt"));
    // Two things are checked: that an envelope came back, and that its object is not null. The
    // lines below follow both pointers, so a failure has to stop the test here.
    ASSERT_TRUE(retorno && *retorno->Objeto);
    EXPECT_EQ(*(*retorno->Objeto)->protocoloMDFeManual, 9001);
    // The reply carries a single element and nothing is left unspecified, so the result record has
    // that one member and no other.
    EXPECT_EQ(Ausentes(**retorno->Objeto), std::vector<std::string>{});
    EXPECT_FALSE(retorno->Mensagem.Specified());
}

// A waterway MDF-e: its terminals as "TerminalPorto" items, its issuing
// carrier the "Empresa" of "Dominio.ObjetosDeValor" (the MDF-e it holds
// names the other), and the MDF-e it owns released with it.
TEST_F(FiscalMDFe, AWaterwayMDFeWritesBothCompaniesInTheirNamespaces)
{
    // Held by pointer and not as a local object so that the test can release it part of the way
    // through, before the second call.
    auto aquaviario = std::make_unique<MDFeAquaviario2>();
    auto documento = std::make_unique<MDFe2>();
    documento->Chave = "42261211222333000181580010000001231000001234";
    documento->ChavesDeCTe = ArrayOfstring{"4226121122233300018157001000000001", "4226121122233300018157001000000002"};
    // The numbers do not show which company this is: here Empresa4 is the one in the
    // "Embarcador.Pessoas" namespace and Empresa3, used further down, the one directly in
    // "Dominio.ObjetosDeValor". Both have the XML name "Empresa", so only the namespace in the
    // request tells them apart.
    auto pessoas = std::make_unique<Empresa4>();
    pessoas->CNPJ = "11222333000181";
    pessoas->InscricaoST = "ST-1";
    documento->TransportadoraEmitente = std::move(pessoas);
    documento->DataAutorizacao = Data("2026-12-16T08:00:00");
    aquaviario->MDFe = std::move(documento);
    auto objetos = std::make_unique<Empresa3>();
    objetos->CNPJ = "99888777000166";
    aquaviario->TransportadoraEmitente = std::move(objetos);
    for (const char* nome : {"Terminal Norte", "Terminal Sul"}) {
        auto terminal = std::make_unique<TerminalPorto2>();
        terminal->Descricao = nome;
        aquaviario->TerminaisOrigem.Edit().push_back(std::move(terminal));
    }
    auto destino = std::make_unique<TerminalPorto2>();
    destino->CodigoTerminal = "TD-1";
    aquaviario->TerminaisDestino.Edit().push_back(std::move(destino));
    auto porto = std::make_unique<Porto2>();
    porto->Descricao = "Porto de Itajaí";
    aquaviario->PortoEmbarque = std::move(porto);
    aquaviario->TipoModalMDFe = TipoModalMDFe::Aquaviario;
    aquaviario->UsarDadosCTe = false;

    // The call borrows the record through get(), and the test still owns it afterwards.
    ASSERT_TRUE(mdfe.EnviarMDFeAquaviario(aquaviario.get()));
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/mdfe/enviar_mdfe_aquaviario.txt"));
    // Destroys the record and everything moved into it: the MDF-e with its company and date, the
    // other company, the terminals and the port. The request has already been sent and compared,
    // so nothing later refers to them.
    aquaviario.reset();

    // A null record is accepted and goes out as a nil parameter, unlike the null date of the state
    // change, which throws.
    mdfe.EnviarMDFeAquaviario(nullptr);
    EXPECT_EQ(Enviado(1), kEnvelope + "    {http://tempuri.org/}EnviarMDFeAquaviario\n"
                                      "      {http://tempuri.org/}mdfeAquaviario " + kNil + "\n");
}

// The file's bytes, 0x00 and 0xFF among them, go as base64 text and come
// back the same.
TEST_F(FiscalMDFe, AnXmlFileUploadGoesAsBase64)
{
    StreamBody bytes;
    // Fills in every byte value once, from 255 down to 0. The counter is an int because an
    // eight-bit one would wrap round and never reach 256.
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
    // One more zero makes 257 bytes. That is 85 groups of three with two left over, so the base64
    // text has 86 groups of four, 344 characters, and ends in one padding sign. The trailing zeros
    // also show that the length is kept and not taken from a terminator.
    bytes.push_back(0x00);
    Responde("<a:Objeto>recebido</a:Objeto><a:Status>true</a:Status>");
    const auto retorno = mdfe.EnviarArquivoXMLMDFe(bytes);
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno->Objeto, "recebido");

    const std::string enviado = Enviado();
    // The opening quotation mark is part of the search text, so the value starts right after the
    // match.
    const std::string elemento = "{http://tempuri.org/}arquivo \"";
    const std::size_t inicio = enviado.find(elemento);
    ASSERT_NE(inicio, std::string::npos) << enviado;
    const std::size_t comeco = inicio + elemento.size();
    // Takes everything up to the next quotation mark. That is enough to find the end, since the
    // base64 alphabet contains no quotation mark.
    const QByteArray texto = QByteArray::fromStdString(enviado.substr(comeco, enviado.find('"', comeco) - comeco));
    // The size is passed explicitly because the data contains zero bytes. Without it QByteArray
    // would stop at the first one.
    const QByteArray esperado(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    EXPECT_EQ(texto, esperado.toBase64());
    EXPECT_EQ(QByteArray::fromBase64(texto), esperado);

    // The upload type holds a sequence of bytes but is registered as a simple type, with text for
    // its value. This is why the cast is to TSimpleInfo and the type is not among the lists
    // counted in the registry test.
    const auto& tipo = static_cast<const soap::TSimpleInfo&>(Tipos().Find<StreamBody>()->Info());
    EXPECT_EQ(tipo.Namespace().Full(), "http://schemas.microsoft.com/Message");
    StreamBody lido;
    // FromText writes through an untyped pointer, so the target must be an object of exactly the
    // registered type, here a StreamBody.
    tipo.FromText(texto.toStdString(), &lido);
    EXPECT_EQ(lido, bytes);
    // Spaces and accented letters lie outside the base64 alphabet. By default
    // QByteArray::fromBase64 skips such characters, so the converter has to detect them and throw
    // where Qt alone would return some bytes.
    EXPECT_THROW(tipo.FromText("não é base64", &lido), soap::ESOAPDomConvertError);
    const auto info = soap::InvRegistry().Find("IMDFe");
    EXPECT_EQ(info->Param("EnviarArquivoXMLMDFe", "arquivo")->Namespace.Full(), "http://schemas.microsoft.com/Message");
    EXPECT_EQ(info->Param("EnviarArquivoXMLMDFe", "arquivo")->Flags, soap::pfNone);
}

// A page of MDF-e with every member, two CT-e keys as "string" items; the
// second holds only an element this client does not know.
TEST_F(FiscalMDFe, APageOfMDFeIsReadWhole)
{
    Responde(Fixture("pagina_mdfe.xml") + "<a:Status>true</a:Status>");
    const auto retorno = mdfe.BuscarMDFes(4711, TipoDocumentoRetorno::Todos, 0, 2);
    ASSERT_TRUE(retorno && *retorno->Objeto);
    // The first star reads the member, which holds a pointer, and the second follows it. The
    // reference is into the envelope, so it is good only while retorno lives.
    const PaginacaoOfMDFeUBGeyIFJ2& pagina = **retorno->Objeto;
    // The total is a figure the reply states for itself and need not equal the number of items:
    // here it is 7 with two items on the page.
    EXPECT_EQ(*pagina.NumeroTotalDeRegistro, 7);
    ASSERT_EQ(pagina.Itens->size(), 2);
    const MDFe2& m = *(*pagina.Itens)[0];
    EXPECT_EQ(Ausentes(m), std::vector<std::string>{});
    EXPECT_EQ(*m.Chave, "42261211222333000181580010000001231000001234");
    EXPECT_EQ(*m.ChavesDeCTe, (ArrayOfstring{"CTE-1", "CTE-2"}));
    // The authorisation date is a date object that gives back its text with the offset, while the
    // issue date below is a plain string, day first, that nobody parses.
    EXPECT_EQ((*m.DataAutorizacao)->Text(), "2026-12-16T08:00:00-03:00");
    EXPECT_EQ(*m.DataEmissao, "16/12/2026 07:55:00");
    EXPECT_EQ(*m.Numero, 123);
    EXPECT_EQ(*m.PDF, "JVBERi0=");
    EXPECT_EQ(*m.Protocolo, 555);
    EXPECT_EQ(*m.ProtocoloAutorizacao, "142260000012345");
    EXPECT_EQ(*m.ProtocolosDeCTe, (ArrayOfint{31, 32}));
    EXPECT_EQ(*m.Serie, 1);
    EXPECT_EQ(*m.StatusMDFe, StatusMDFe::Autorizado);
    EXPECT_EQ(*(*m.TransportadoraEmitente)->RazaoSocial, "Transportes Serra Ltda");
    EXPECT_EQ(*m.UFDestino, "SP");
    EXPECT_EQ(*m.UFOrigem, "SC");
    EXPECT_EQ(*m.XML, "<mdfe/>");
    EXPECT_EQ(*m.XMLAutorizacao, "<protMDFe/>");
    // The record has sixteen members, those checked one by one above. None was read for the second
    // item, so the unknown element was passed over without an error and without being taken for a
    // known member.
    EXPECT_EQ(Ausentes(*(*pagina.Itens)[1]).size(), 16u);

    // The other list operations answer the same page.
    EXPECT_EQ((*mdfe.BuscarMDFesPorCarga(1, TipoDocumentoRetorno::PDF, 0, 2)->Objeto)->Itens->size(), 2);
    // One Responde serves all three calls, so a reply stays in place until another is set. The
    // temporary envelope lives to the end of the full expression, long enough for the size to be
    // read.
    EXPECT_EQ((*mdfe.BuscarMDFesPorMDFeManual(9001, TipoDocumentoRetorno::PDF, 0, 2)->Objeto)->Itens->size(), 2);
}

// One MDF-e by its protocol, a state by its name, and a reply that omits
// its object and its status.
TEST_F(FiscalMDFe, OneMDFeAStateAndAnEmptyReply)
{
    const QByteArray b = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe\"";
    // The unknown element Novo stands between two known ones, so the test also shows that reading
    // goes on after it: StatusMDFe, which follows, is still filled in.
    Responde("<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>16/12/2026 09:00:00</a:DataRetorno>"
             "<a:Mensagem>ok</a:Mensagem><a:Objeto " + b + "><b:Numero>77</b:Numero><b:Novo>x</b:Novo>"
             "<b:StatusMDFe>EmEncerramento</b:StatusMDFe></a:Objeto><a:Status>true</a:Status>");
    const auto um = mdfe.BuscarMDFePorProtocolo(555, TipoDocumentoRetorno::XML);
    ASSERT_TRUE(um && *um->Objeto);
    EXPECT_EQ(*um->CodigoMensagem, 200);
    EXPECT_EQ(*um->DataRetorno, "16/12/2026 09:00:00");
    EXPECT_EQ(*um->Mensagem, "ok");
    EXPECT_EQ(*(*um->Objeto)->Numero, 77);
    EXPECT_EQ(*(*um->Objeto)->StatusMDFe, StatusMDFe::EmEncerramento);
    // Sixteen members less the two that were read, Numero and StatusMDFe, leaves fourteen.
    EXPECT_EQ(Ausentes(**um->Objeto).size(), 14u);

    // In this reply the object is the enumeration's name as text and not a record, so no second
    // namespace prefix is needed and one star reaches the value.
    Responde("<a:Objeto>EventoInclusaoMotoristaEnviado</a:Objeto><a:Status>true</a:Status>");
    const auto estado = mdfe.ConsultaStatusMDFePorChaveCTe("4226");
    ASSERT_TRUE(estado);
    EXPECT_EQ(*estado->Objeto, StatusMDFe::EventoInclusaoMotoristaEnviado);

    // The envelope is still returned when the object and the status are left out. Reading the
    // absent object gives an empty value and not an error, so only Specified() can tell that the
    // reply omitted it.
    Responde("<a:Mensagem>Sem MDF-e</a:Mensagem>");
    const auto vazio = mdfe.SolicitarEncerramentoMDFePorChaveCTe("4226");
    ASSERT_TRUE(vazio);
    EXPECT_FALSE(vazio->Objeto.Specified());
    EXPECT_FALSE(vazio->Status.Specified());
    EXPECT_FALSE(*vazio->Objeto);
}

// Every method sends its row's operation and action and reads its row's
// result.
TEST_F(FiscalMDFe, EveryMethodSendsItsRow)
{
    // The lambdas below capture these locals by reference, so they must outlive the loop that
    // makes the calls. The records are left empty, since only the operation and its result matter
    // here.
    MDFeManual2 manual;
    MDFeAquaviario2 aquaviario;
    const auto evento = Data("2026-12-16T14:30:00");
    const auto D = TipoDocumentoRetorno::Nenhum;
    // One call per operation, under the operation's name. Each returns whether its envelope came
    // back, which gives methods with different result types one common signature.
    const std::map<std::string, std::function<bool(IMDFe&)>> chamadas = {
        {"BuscarMDFes", [&](IMDFe& c) { return bool(c.BuscarMDFes(1, D, 0, 1)); }},
        {"BuscarMDFesPorCarga", [&](IMDFe& c) { return bool(c.BuscarMDFesPorCarga(1, D, 0, 1)); }},
        {"BuscarMDFesPorPeriodo", [&](IMDFe& c) { return bool(c.BuscarMDFesPorPeriodo("a", "b", D, 0, 1)); }},
        {"BuscarMDFePorProtocolo", [&](IMDFe& c) { return bool(c.BuscarMDFePorProtocolo(1, D)); }},
        {"SolicitarEncerramentoMDFePorChaveCTe",
         [](IMDFe& c) { return bool(c.SolicitarEncerramentoMDFePorChaveCTe("k")); }},
        {"EnviarArquivoXMLMDFe", [](IMDFe& c) { return bool(c.EnviarArquivoXMLMDFe(StreamBody{1, 2})); }},
        {"ConsultaStatusMDFePorChaveCTe", [](IMDFe& c) { return bool(c.ConsultaStatusMDFePorChaveCTe("k")); }},
        {"SolicitarEmissaoMDFe", [&](IMDFe& c) { return bool(c.SolicitarEmissaoMDFe(&manual)); }},
        {"BuscarMDFesPorMDFeManual", [&](IMDFe& c) { return bool(c.BuscarMDFesPorMDFeManual(1, D, 0, 1)); }},
        {"EnviarMDFeAquaviario", [&](IMDFe& c) { return bool(c.EnviarMDFeAquaviario(&aquaviario)); }},
        {"AtualizarSituacaoMDFeAquaviario",
         [&](IMDFe& c) {
             return bool(c.AtualizarSituacaoMDFeAquaviario("k", StatusMDFe::Todos, "p", evento.get(), "m", "x"));
         }},
    };
    ASSERT_EQ(Operacoes().size(), 11u);
    // Both counts are eleven and each row's name is looked up below, so an operation added to the
    // table without a call here, or the reverse, fails before any request is sent.
    ASSERT_EQ(chamadas.size(), 11u);
    qsizetype i = 0;
    for (const freight::TOperacao& op : Operacoes()) {
        const std::string nome(op.Nome);
        SCOPED_TRACE(nome);
        // Has to stop the test when it fails, because at() on the next line would throw for a
        // missing name.
        ASSERT_TRUE(chamadas.count(nome));
        EXPECT_TRUE(chamadas.at(nome)(mdfe));
        // Each call must send exactly one request. That also keeps i usable as the index of the
        // request just sent.
        ASSERT_EQ(peer.Requests().size(), i + 1);
        EXPECT_EQ(peer.Requests()[i].Header("SOAPAction"),
                  QByteArray::fromStdString("\"http://tempuri.org/IMDFe/" + nome + "\""));
        // The line break after the name is needed: "BuscarMDFes" is also the beginning of
        // "BuscarMDFesPorCarga", and without the break the longer name would match as well.
        EXPECT_NE(Enviado(std::size_t(i)).find("{http://tempuri.org/}" + nome + "\n"), std::string::npos);
        ++i;
    }
}

// The same record gives the same XML in either service: a tractor with its
// driver and two trailers, and a port, built under MDF-e names.
TEST_F(FiscalMDFe, CargoRecordsUnderMDFeNamesWriteTheCargoMessages)
{
    static_assert(std::is_same_v<Veiculo2, freight::cargo::Veiculo4>);
    static_assert(std::is_same_v<Motorista2, freight::cargo::Motorista6>);
    // The two companies are numbered crosswise: this service's Empresa4 is the cargo service's
    // Empresa3, and its Empresa3 is their Empresa4. Code that mixes both namespaces has to go by
    // the class and not by the number.
    static_assert(std::is_same_v<Empresa4, freight::cargo::Empresa3>);
    static_assert(std::is_same_v<Empresa3, freight::cargo::Empresa4>);
    // The opposite case, where the same name in both services stands for two different classes.
    static_assert(!std::is_same_v<ValePedagio2, freight::cargo::ValePedagio2>);

    auto reboque = [](const char* placa, int ordem, const char* equipamento) {
        auto e = std::make_unique<Equipamento2>();
        e->Descricao = equipamento;
        auto v = std::make_unique<Veiculo2>();
        v->Equipamentos.Edit().push_back(std::move(e));
        v->OrdemReboque = ordem;
        v->Placa = placa;
        v->TipoVeiculo = freight::cargo::TipoVeiculo::Reboque;
        return v;
    };
    auto motorista = std::make_unique<Motorista2>();
    motorista->Nome = "João da Silva";
    motorista->tipoMotorista = freight::cargo::TipoMotorista::Terceiro;
    Veiculo2 cavalo;
    cavalo.Motoristas.Edit().push_back(std::move(motorista));
    cavalo.Placa = "ABC1D23";
    cavalo.Reboques.Edit().push_back(reboque("REB1A11", 1, "Termógrafo"));
    cavalo.Reboques.Edit().push_back(reboque("REB2B22", 2, "Rastreador"));
    cavalo.TipoRodado = freight::cargo::TipoRodado::CavaloMecanico;
    cavalo.TipoVeiculo = freight::cargo::TipoVeiculo::Tracao;

    // Written as the one parameter of an operation of the cargo tests' own.
    soap::TInterfaceInfo info;
    // An interface description made by hand for this test and never registered. It gives
    // WriteRequest just what it needs to write a request without a client or a peer.
    info.Name = "ICargasTeste";
    info.Namespace = soap::TUri(soap::AspNetDefaultNamespace(), "");
    info.Options = soap::ioDocument;
    // Writes any record as the single parameter "veiculo", and does so for the port too, so both
    // golden files must have that parameter name. The line break added at the end makes the text
    // finish as the files do.
    auto escrito = [&](const auto& registro) {
        const soap::TArg args[] = {soap::Arg("veiculo", registro)};
        return NormalisedXml(QByteArray::fromStdString(soap::WriteRequest(info, "Consultar", args))).toStdString() +
               "\n";
    };
    // The expected file is the cargo service's own, so a record built under MDF-e names must give
    // the very text expected from the cargo service.
    EXPECT_TRUE(golden::TextMatches(escrito(cavalo), "services/cargas/veiculo_dois_reboques.txt"));

    Porto2 porto;
    auto empresa = std::make_unique<Empresa4>();
    empresa->CNPJ = "11222333000181";
    empresa->RazaoSocial = "Porto Itajaí S.A.";
    porto.Empresa = std::move(empresa);
    auto endereco = std::make_unique<Endereco2>();
    endereco->Logradouro = "Av. Portuária";
    porto.Localidade = std::move(endereco);
    porto.CodigoIATA = "BRITJ";
    porto.Descricao = "Porto de Itajaí";
    freight::cargo::Porto2 cargo;
    auto empresaCargo = std::make_unique<freight::cargo::Empresa3>();
    empresaCargo->CNPJ = "11222333000181";
    empresaCargo->RazaoSocial = "Porto Itajaí S.A.";
    cargo.Empresa = std::move(empresaCargo);
    auto enderecoCargo = std::make_unique<freight::cargo::Endereco2>();
    enderecoCargo->Logradouro = "Av. Portuária";
    cargo.Localidade = std::move(enderecoCargo);
    cargo.CodigoIATA = "BRITJ";
    cargo.Descricao = "Porto de Itajaí";
    EXPECT_TRUE(golden::TextMatches(escrito(cargo), "services/cargas/porto.txt"));
    // The cargo port has just been matched with its golden file, so equality here means the port
    // built under MDF-e names matches that file too.
    EXPECT_EQ(escrito(porto), escrito(cargo));
}

// What the service registers: its binding, 42 registrations; 94 classes,
// 49 arrays and enumerations and 21 item names; each "Empresa" under its
// MDF-e class; nothing of the other fiscal services; and a second run adds
// nothing.
TEST_F(FiscalMDFe, TheRegistryHoldsExactlyTheContractsTypes)
{
    // Counts afresh on each call, so it can be used again after the second registration. It takes
    // 3 for the interface, then one for each method and one for each of its parameter entries,
    // among which the lookup below finds the result too. With eleven methods, 42 means 42 - 3 - 11
    // = 28 parameter entries.
    auto contagem = [] {
        const auto info = soap::InvRegistry().Find("IMDFe");
        std::size_t n = 3;
        for (const auto& [nome, metodo] : info->Methods)
            n += 1 + metodo.Params.size();
        return n;
    };
    EXPECT_EQ(contagem(), 42u);
    const auto contagens = Tipos().Counts();
    EXPECT_EQ(contagens.Classes, 94u);
    EXPECT_EQ(contagens.Infos, 49u);
    EXPECT_EQ(contagens.ItemNames, 21u);
    // The total is the sum of the three figures above: 94 + 49 + 21 = 164.
    EXPECT_EQ(contagens.Total(), 164u);

    std::size_t enumeracoes = 0, listas = 0;
    for (const soap::TServiceType* t : Tipos().Types()) {
        // There is no separate kind to ask for here, so an enumeration is recognised by its
        // dynamic type. The comparison gives 0 or 1, which is added to the count.
        enumeracoes += dynamic_cast<const soap::detail::TEnumInfo*>(&t->Info()) != nullptr;
        listas += t->Info().Kind() == soap::TTypeKind::List;
    }
    EXPECT_EQ(enumeracoes, 32u);
    // With the 32 enumerations and StreamBody this accounts for all the non-class types: 32 + 16 +
    // 1 = 49.
    EXPECT_EQ(listas, 16u); // and StreamBody

    const auto info = soap::InvRegistry().Find("IMDFe");
    EXPECT_EQ(info->ActionOf("ConsultaStatusMDFePorChaveCTe"),
              "http://tempuri.org/IMDFe/ConsultaStatusMDFePorChaveCTe");
    EXPECT_EQ(info->Method("BuscarMDFes")->ReturnName, "BuscarMDFesResult");
    EXPECT_EQ(info->Param("BuscarMDFes", "BuscarMDFesResult")->Namespace.Full(), kDC + "VAV.WebService");
    EXPECT_EQ(info->Param("SolicitarEmissaoMDFe", "mdfeManual")->Namespace.Full(),
              kDC + "Dominio.ObjetosDeValor.WebService.MDFe");

    // A registered XML type and the class names this service gives it. The names are compared as a
    // list, so their order counts; records have two here, arrays and enumerations one.
    struct Row {
        const char* caminho;
        const char* xml;
        std::vector<std::string> classes;
    };
    const Row rows[] = {
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", {"Empresa4", "Empresa2"}},
        {"Dominio.ObjetosDeValor", "Empresa", {"Empresa3", "Empresa"}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", {"Motorista2", "Motorista"}},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", {"CentroResultado2", "CentroResultado"}},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", {"Veiculo2", "Veiculo"}},
        {"Dominio.ObjetosDeValor.MDFe", "ValePedagio", {"ValePedagio2", "ValePedagio"}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTerminalPorto", {"ArrayOfTerminalPorto"}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista", {"ArrayOfMotorista"}},
        {"Dominio.Enumeradores", "UnidadeMedida", {"UnidadeMedida"}},
        {"VAV.WebService", "RetornoOfStatusMDFeCgwIm_SdB",
         {"RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB"}},
        {"VAV.WebService", "PaginacaoOfMDFeUBGeyIFJ", {"PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ"}},
    };
    for (const Row& row : rows) {
        const soap::TServiceType* t = Tipos().FindByXmlName(kDC + row.caminho, row.xml);
        ASSERT_TRUE(t) << row.caminho << " " << row.xml;
        EXPECT_EQ(t->ClassNames(), row.classes);
    }
    // Compares addresses and not contents: the service's entry points to the very description held
    // by the shared registry, so there is one description whichever name is used.
    EXPECT_EQ(&Tipos().Find<Empresa4>()->Info(), soap::RemClassRegistry().Find<freight::cargo::Empresa3>());
    // The cargo service keeps its own names for the same classes.
    EXPECT_EQ(freight::cargo::Tipos().Find<Empresa4>()->ClassName(), "Empresa3");
    EXPECT_EQ(freight::cargo::Tipos().Find<Motorista2>()->ClassNames(),
              (std::vector<std::string>{"Motorista6", "Motorista3"}));

    // Types only the cargo, NF-e or CT-e service lists.
    EXPECT_FALSE(Tipos().Find<freight::cargo::Protocolos4>());        // NF-e and CT-e
    EXPECT_FALSE(Tipos().Find<freight::cargo::Filial4>());            // NF-e
    EXPECT_FALSE(Tipos().Find<freight::cargo::Motorista5>());         // CT-e
    EXPECT_FALSE(Tipos().Find<freight::cargo::Container2>());         // NF-e and CT-e
    EXPECT_FALSE(Tipos().Find<freight::cargo::ValePedagio2>());       // cargo
    // Looked up by XML name where the lines above go by class. "Motorista" does exist in the
    // "Embarcador.Carga" namespace, so this also shows that the namespace is part of the key.
    EXPECT_FALSE(Tipos().FindByXmlName(kDC + "Dominio.ObjetosDeValor", "Motorista"));
    EXPECT_FALSE(Tipos().FindByXmlName(kDC + "VAV.WebService", "RetornoOfint"));
    EXPECT_FALSE(Tipos().Find<freight::cargo::FormaAverbacaoCTE>());

    // Taken before registering again, so that the comparison at the end can show the shared
    // registry has not grown either.
    const std::size_t tipos = soap::RemClassRegistry().Types().size();
    RegistraIMDFe();
    RegistraMensagens(Tipos());
    soap::RunRegistrations();
    EXPECT_EQ(contagem(), 42u);
    EXPECT_EQ(Tipos().Counts(), contagens);
    EXPECT_EQ(soap::RemClassRegistry().Types().size(), tipos);
    freightpeer::ConfereOrdemDeCarga();
}

} // namespace

namespace {

// The shared records under each fiscal service's own names, one namespace
// and XML name at a time: the same XML type, other classes per service, and
// absent where a service does not carry it.
TEST(FiscalNomes, EachServiceNamesTheSharedRecordsItself)
{
    // This test uses no fixture, so it has to run the registrations itself and cannot rely on
    // another test having done so.
    soap::RunRegistrations();
    // One XML type with the class names each of the three services gives it. An empty list means
    // that the service must not carry the type at all.
    struct Row {
        const char* caminho;
        const char* xml;
        std::vector<std::string> nfe, cte, mdfe;
    };
    const Row rows[] = {
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", {"Empresa3", "Empresa"}, {"Empresa2", "Empresa"},
         {"Empresa4", "Empresa2"}},
        {"Dominio.ObjetosDeValor", "Empresa", {"Empresa4", "Empresa2"}, {}, {"Empresa3", "Empresa"}},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", {"CentroResultado2", "CentroResultado"},
         {"CentroResultado4", "CentroResultado2"}, {"CentroResultado2", "CentroResultado"}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", {"Motorista2", "Motorista"},
         {"Motorista4", "Motorista2"}, {"Motorista2", "Motorista"}},
        {"Dominio.ObjetosDeValor", "Motorista", {}, {"Motorista3", "Motorista"}, {}},
        {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", {"Protocolos4", "Protocolos"},
         {"Protocolos2", "Protocolos"}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Filial", "Filial", {"Filial2", "Filial"}, {}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", "PlanoDeConta", {"PlanoDeConta2", "PlanoDeConta"}, {}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", {"Produto2", "Produto"}, {}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Averbacao", {"Averbacao2", "Averbacao"}, {}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", {"FreteValor2", "FreteValor"},
         {"FreteValor2", "FreteValor"}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Container", {"Container2", "Container"},
         {"Container2", "Container"}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "CentroCusto", {"CentroCusto2", "CentroCusto"}, {}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", {"Veiculo2", "Veiculo"}, {"Veiculo2", "Veiculo"},
         {"Veiculo2", "Veiculo"}},
        {"Dominio.ObjetosDeValor.WebService", "MesoRegiao", {"MesoRegiao2", "MesoRegiao"},
         {"MesoRegiao2", "MesoRegiao"}, {"MesoRegiao2", "MesoRegiao"}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista", {"ArrayOfMotorista"}, {"ArrayOfMotorista"},
         {"ArrayOfMotorista"}},
        {"Dominio.ObjetosDeValor", "ArrayOfMotorista", {}, {"ArrayOfMotorista2"}, {}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTerminalPorto", {}, {}, {"ArrayOfTerminalPorto"}},
        {"Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfProtocolos", {"ArrayOfProtocolos"}, {}, {}},
    };
    // Pairs each service's types with the column of Row that holds its expected names, as a
    // pointer to member, so one loop body can check all three services.
    const std::pair<soap::TServiceTypes*, std::vector<std::string> Row::*> servicos[] = {
        {&freight::fiscal::nfe::Tipos(), &Row::nfe},
        {&freight::fiscal::cte::Tipos(), &Row::cte},
        {&freight::fiscal::mdfe::Tipos(), &Row::mdfe},
    };
    for (const Row& row : rows)
        for (const auto& [tipos, classes] : servicos) {
            SCOPED_TRACE(tipos->Service() + " " + row.caminho + " " + row.xml);
            const soap::TServiceType* t = tipos->FindByXmlName(kDC + row.caminho, row.xml);
            // For an absent type the lookup must find nothing. The continue then skips the checks
            // that need an entry to follow.
            if ((row.*classes).empty()) {
                EXPECT_FALSE(t);
                continue;
            }
            ASSERT_TRUE(t);
            EXPECT_EQ(t->ClassNames(), row.*classes);
            // One XML type, one C++ class in every service that carries it.
            EXPECT_EQ(&t->Info(), soap::RemClassRegistry().FindByXmlName(kDC + row.caminho, row.xml));
        }

    // The numbering turns round between services; the C++ classes stay one.
    static_assert(std::is_same_v<freight::fiscal::nfe::Empresa3, freight::fiscal::mdfe::Empresa4>);
    // Again crosswise: the NF-e service's Empresa3 and Empresa4 are the MDF-e service's Empresa4
    // and Empresa3. These checks run at compile time, so a change of numbering in one service
    // stops the build.
    static_assert(std::is_same_v<freight::fiscal::nfe::Empresa4, freight::fiscal::mdfe::Empresa3>);
    static_assert(std::is_same_v<freight::fiscal::cte::Empresa2, freight::cargo::Empresa3>);
    static_assert(std::is_same_v<freight::fiscal::cte::CentroResultado4, freight::cargo::CentroResultado3>);
    static_assert(std::is_same_v<freight::fiscal::cte::Motorista3, freight::cargo::Motorista5>);
    static_assert(std::is_same_v<freight::fiscal::cte::Protocolos2, freight::cargo::Protocolos4>);
    static_assert(std::is_same_v<freight::fiscal::nfe::Produto2, freight::cargo::Produto3>);
}

} // namespace
