// The cargo-risk client against a peer of ours: the requests as the records'
// rows and the operation table say they go out (golden texts), the replies
// read back, the registration, the nil rules and the freeing of trees.
#include "platform/soap/InvRegistry.h"
#include "platform/soap/Registrations.h"
#include "services/cargo_risk/ISMP.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace {

using namespace risco;
using testpeer::NormalisedXml;

// The common start of the data contract namespaces. Resposta appends the rest to it for the
// prefixes a, b and c, and the type listing further down cuts off kDc.size() characters to leave
// the part that differs, so it has to keep its final slash.
const std::string kDc = "http://schemas.datacontract.org/2004/07/";

// Date members hold an owned object, so each call makes a new one; a null pointer in such a member
// stands for no date.
std::unique_ptr<soap::TXSDateTime> Data(const char* texto)
{
    return std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromText(texto));
}

// The provider's answer: the operation's result element holding `resultado`,
// in the WCF manner ("a" for the reply's namespace, "b" for the bases').
QByteArray Resposta(const std::string& operacao, const QByteArray& resultado,
                    const char* ns = "ApisulLog.Integracao.Modelo.Retorno")
{
    // The action arrives as text taken from the request header, so one function can answer any
    // operation by adding Response and Result to its name.
    const QByteArray op = QByteArray::fromStdString(operacao);
    // The default xmlns set on the Response element also covers the Result element inside it. The
    // prefixes are bound on the Result, so `resultado` may use a, b, c and i:nil without declaring
    // them. Of the four, a is the one that varies, through `ns`; b and c are fixed, and a reply
    // that binds a to the wrong namespace would not be the one the operation expects.
    return testpeer::SoapEnvelope("<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op +
                                  "Result xmlns:a=\"" + QByteArray::fromStdString(kDc) + ns +
                                  "\" xmlns:b=\"" + QByteArray::fromStdString(kDc) +
                                  "ApisulLog.Modelo.Retorno\" xmlns:c=\"" + QByteArray::fromStdString(kDc) +
                                  "ApisulLog.Integracao.Modelo\" "
                                  "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + resultado + "</" + op +
                                  "Result></" + op + "Response>");
}

class CargoRisk : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        // The tests look up the interface and its types in the registries, so this runs once,
        // ahead of the first test. Running the ISMP steps again is covered by a test of its own.
        soap::RunRegistrations();
    }

    void SetUp() override
    {
        // The address given to the client is the peer's, so the peer has to be listening before
        // Url is asked for. A failed ASSERT here also keeps the test body from running with a null
        // smp.
        ASSERT_TRUE(peer.Listen());
        smp = GetISMP(peer.Url("/SMP.svc"));
        // The default answer, a successful one with nothing else in it, lets a test that looks at
        // requests alone make its calls without setting up a reply first. A later call of Responde
        // replaces it.
        Responde("<b:TransacaoOk>true</b:TransacaoOk>");
    }

    // Every operation gets this result.
    void Responde(const QByteArray& resultado, const char* ns = "ApisulLog.Integracao.Modelo.Retorno")
    {
        // The handler runs after this function has returned, so both values are captured by copy.
        // For `ns` that copies the pointer and not the text: pass a string literal or something
        // that outlives the handler.
        peer.SetHandler([resultado, ns](const testpeer::TRequest& request) {
            QByteArray action = request.Header("SOAPAction");
            action = action.mid(1, action.size() - 2);
            // What follows the last slash is the operation's name, InsereSMP in the example, and
            // the answer is built around it. An action without a slash would give lastIndexOf -1,
            // and so the whole text.
            return testpeer::SoapReply(Resposta(action.mid(action.lastIndexOf('/') + 1).toStdString(), resultado, ns));
        });
    }

    // The body of the i-th request since the fixture was made, counted from 0 and normalised for
    // comparison. The newline ends each text, so that several can be joined into one golden file.
    // The request must exist: at() does not accept an index past the end.
    std::string Enviado(std::size_t i = 0) const
    {
        return NormalisedXml(peer.Requests().at(qsizetype(i)).body).toStdString() + "\n";
    }

    // Members are destroyed in reverse order, so the client declared below goes before the peer it
    // talks to.
    testpeer::FakeHttpPeer peer;
    std::unique_ptr<ISMP> smp;
};

// A document with its number and type and an empty list of its own. Callers nest documents by
// moving one into the ListDocumentoSMP of another.
std::unique_ptr<SMPPontoDocumentoSMPModeloIntegracao2> Documento(const char* numero)
{
    auto d = std::make_unique<SMPPontoDocumentoSMPModeloIntegracao2>();
    d->Documento = std::string(numero);
    d->IdTipoDocumentoSMP = std::uint8_t(1);
    return d;
}

// An SMP with a driver, a vehicle with its own tracker, a tracker of the SMP,
// a point of three coordinates with a load and documents nested three deep.
std::unique_ptr<SMPModeloIntegracao2> UmaSMP()
{
    auto s = std::make_unique<SMPModeloIntegracao2>();
    s->CNPJEmbarcador = std::string("12345678000190");
    s->DataInicioViagem = Data("2026-12-17T06:30:00-03:00");
    s->IdEmitenteEmbarcador = 77;
    // 3000000000 is above 2147483647, the largest 32-bit signed value, so the id shows in the
    // golden text whether all 64 bits survive the way out.
    s->IdSMP = std::int64_t(3000000000);
    auto motorista = std::make_unique<MotoristaModeloIntegracao2>();
    motorista->Nome = std::string("João");
    motorista->IdTipoDocumento = std::int16_t(1);
    motorista->NumeroDocumento = std::string("12345678909");
    // Edit() gives the list inside the optional member for changing in place. The move hands the
    // driver over to the list, and `motorista` is null from here on.
    s->Motoristas.Edit().push_back(std::move(motorista));
    auto ponto = std::make_unique<SMPPontoModeloIntegracao2>();
    ponto->Cidade = std::string("Chapecó");
    // A second id beyond 32 signed bits, different from the SMP's own, so that the two cannot be
    // mistaken for each other in the golden text.
    ponto->IdSMPPonto = std::int64_t(4000000001);
    ponto->JanelaInicial = Data("2026-12-17T08:00:00-03:00");
    // Three points with different latitudes and one longitude: the order of the list can be read
    // from the latitudes in the request.
    for (double lat : {-27.1, -27.2, -27.3}) {
        auto c = std::make_unique<Coordenada2>();
        c->Latitude = lat;
        c->Longitude = -52.6;
        ponto->Coordenadas.Edit().push_back(std::move(c));
    }
    auto carga = std::make_unique<SMPPontoCargaModeloIntegracao2>();
    carga->TipoCarga = std::string("Carne congelada");
    // The amount is given as text with its trailing zero, not as a double literal as the
    // coordinates are.
    carga->ValorCarga = std::make_unique<soap::TXSDecimal>("185000.50");
    ponto->Cargas.Edit().push_back(std::move(carga));
    // The chain is built from the inside out, because a document is moved into its parent and its
    // variable is empty afterwards. Document 3 goes into 2, 2 into 1, and 1 into the point; moving
    // `filho` first would leave nothing to put `neto` into.
    auto neto = Documento("3");
    auto filho = Documento("2");
    filho->ListDocumentoSMP.Edit().push_back(std::move(neto));
    auto pai = Documento("1");
    pai->ListDocumentoSMP.Edit().push_back(std::move(filho));
    ponto->Documentos.Edit().push_back(std::move(pai));
    s->Pontos.Edit().push_back(std::move(ponto));
    auto rastreador = std::make_unique<RastreadorModeloIntegracao2>();
    rastreador->Numero = std::string("R-1");
    s->Rastreadores.Edit().push_back(std::move(rastreador));
    auto veiculo = std::make_unique<VeiculoModeloIntegracao2>();
    veiculo->Placa = std::string("ABC1D23");
    veiculo->Autonomo = false;
    // The same number as the tracker above but a separate object. Since the data are equal, the
    // request has to show the tracker twice, once under the SMP and once under the vehicle.
    auto proprio = std::make_unique<RastreadorModeloIntegracao2>();
    proprio->Numero = std::string("R-1");
    veiculo->Rastreadores.Edit().push_back(std::move(proprio));
    s->Veiculos.Edit().push_back(std::move(veiculo));
    return s;
}

TEST_F(CargoRisk, InsereSMPWritesTheWholeTreeEachTypeInItsNamespace)
{
    const auto s = UmaSMP();
    // The call gets a plain pointer and `s` stays the owner, so the tree is freed at the end of
    // the test. The ASSERT checks that the default reply was read into a result object.
    ASSERT_TRUE(smp->InsereSMP(42, s.get()));
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargo_risk/insere_smp.txt"));
    // The quotes belong to the header's value, which is why they are part of the expected text.
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"http://tempuri.org/ISMP/InsereSMP\"");
}

// The other requests: each a golden text, one after the other.
TEST_F(CargoRisk, RequestsOfTheOtherOperations)
{
    // The requests of all nine calls below are joined here at the end. Their order in the golden
    // file is the order of the calls, so moving or adding a call changes that file.
    std::string todos;
    // This operation takes the list itself, not a record that holds one, so the points go straight
    // into the array without Edit().
    auto pontos = ArrayOfSMPPontoModeloIntegracao{};
    for (const char* cidade : {"Chapecó", "Xaxim"}) {
        auto p = std::make_unique<SMPPontoModeloIntegracao2>();
        p->Cidade = std::string(cidade);
        pontos.push_back(std::move(p));
    }
    smp->InserePontoSMP(42, pontos, std::int64_t(3000000000));
    smp->BuscaListaSMP(42);

    BuscaSMPPlanoViagemModeloIntegracao2 planos;
    for (int numero : {101, 102}) {
        auto f = std::make_unique<FiltroBuscaSMPPlanoViagem2>();
        f->AnoSMP = std::int16_t(2026);
        f->NumeroSMP = numero;
        planos.BuscaSMPPlanoViagem.Edit().push_back(std::move(f));
    }
    smp->BuscaSMPPlanoViagem(42, &planos);

    // The same operation is asked in two ways: first by the 64-bit id alone, then by year and
    // number alone. The members left unset in each let the golden text show how an unspecified
    // member goes out.
    BuscaSMPModeloIntegracao2 porId;
    porId.IdSMP = std::int64_t(3000000000);
    smp->BuscaSMP(42, &porId);
    BuscaSMPModeloIntegracao2 porChave;
    porChave.AnoSMP = std::int16_t(2026);
    porChave.NumeroSMP = 101;
    smp->BuscaSMP(42, &porChave);
    // An existing record with no member set, while FinalizaSMP next to it gets a null pointer.
    // These are two different cases for the writer, so both are kept.
    const CancelaSMPModeloIntegracao2 nada;
    smp->CancelaSMP(42, &nada);
    smp->FinalizaSMP(42, nullptr);

    ReprogramaSMPModeloIntegracao2 reprograma;
    auto r = std::make_unique<SMPPontoReprogramacaoModeloIntegracao2>();
    r->Apelido = std::string("CD");
    r->TempoPermanencia = 30;
    r->StatusPonto = 2;
    reprograma.Pontos.Edit().push_back(std::move(r));
    smp->ReprogramaSMP(42, &reprograma);

    PreSMPModeloIntegracao2 pre;
    // A date in UTC, written with Z, where the SMP above has dates with the offset -03:00; both
    // forms pass through the writer.
    pre.DataInicioViagem = Data("2026-12-18T05:00:00Z");
    auto pp = std::make_unique<PreSMPPontoModeloIntegracao2>();
    auto c = std::make_unique<Coordenada2>();
    // Longitude is left unset on purpose of contrast with UmaSMP, where each coordinate has both
    // values.
    c->Latitude = -27.1;
    pp->Coordenadas.Edit().push_back(std::move(c));
    pp->JanelaFinal = nullptr; // a point's window may go nil
    pre.Pontos.Edit().push_back(std::move(pp));
    auto pv = std::make_unique<PreSMPVeiculoModeloIntegracao2>();
    // Assigning nullopt is not the same as leaving the member alone: the member then counts as
    // given, with nil as its value. The three nil members stand beside IdTipoFaturamento, of the
    // same record, which has a real value.
    pv->Autonomo = std::nullopt;
    pv->Emblemado = std::nullopt;
    pv->IdTipoClassificacao = std::nullopt;
    pv->IdTipoFaturamento = std::uint8_t(3);
    pre.Veiculos.Edit().push_back(std::move(pv));
    smp->InserePreSMP(42, &pre);

    // The peer keeps the requests in the order they came, so index i is the i-th call above. The
    // cast is needed because Qt's size is signed and Enviado takes a size_t.
    for (std::size_t i = 0; i < std::size_t(peer.Requests().size()); ++i)
        todos += Enviado(i);
    EXPECT_TRUE(golden::TextMatches(todos, "services/cargo_risk/pedidos.txt"));
}

// The operation table as registered: action, result name, parameter
// namespace and item name of each of the 12, in slot order.
TEST_F(CargoRisk, TheTwelveOperationsAsRegistered)
{
    const auto i = soap::InvRegistry().Find("ISMP");
    ASSERT_TRUE(i);
    EXPECT_TRUE(i->Document());
    EXPECT_EQ(i->WSDLEncoding, "utf-8");
    // The table is written as text, one line for each operation, so that a single golden
    // comparison covers all of it and a difference shows the row it is in.
    std::string tabela;
    for (const TOperacao& op : Operacoes()) {
        const std::string nome(op.Nome);
        const soap::TMethodInfo* m = i->Method(nome);
        // Without this stop the next statement would go through a null pointer; the name in the
        // message tells which operation is not registered.
        ASSERT_TRUE(m) << nome;
        // The flags are compared as a whole and not bit by bit. Optional and nillable together
        // give the words; any other combination, such as optional alone, gives a question mark and
        // so a difference from the golden text.
        tabela += std::to_string(op.Slot) + " " + i->ActionOf(nome) + " " + m->ReturnName +
                  (m->Flags == (soap::pfOptional | soap::pfNillable) ? " optional,nillable" : " ?");
        // Parameters follow in the order they are stored, each after a bar. The item name appears
        // for those that have one, and flags other than exactly nillable again become a question
        // mark.
        for (const auto& [param, info] : m->Params)
            tabela += " | " + param + " " + info.Namespace.Full() + (info.ArrayItemName.empty() ? "" : " items ") +
                      info.ArrayItemName + (info.Flags == soap::pfNillable ? " nillable" : " ?");
        tabela += "\n";
    }
    EXPECT_TRUE(golden::TextMatches(tabela, "services/cargo_risk/operacoes.txt"));
}

// Every data class by namespace and XML name, its element class beside it;
// running the step again changes neither registry nor wire.
TEST_F(CargoRisk, EachDataClassByNamespaceAndXmlNameAndASecondRunChangesNothing)
{
    auto& tipos = soap::RemClassRegistry();
    std::string lista;
    std::size_t classes = 0, listas = 0, itens = 0;
    for (const soap::TTypeInfo* t : tipos.Types()) {
        // rfind with position 0 matches at the start alone, so this asks whether the namespace's
        // remainder begins with ApisulLog. The registry is shared with other registrations, whose
        // types are passed over and not counted.
        if (t->Namespace().Rest().rfind("ApisulLog.", 0) != 0)
            continue;
        // Looking a type up by its namespace and XML name has to give this very object. The
        // pointers are compared, so two types registered under one pair of names would be noticed.
        EXPECT_EQ(tipos.FindByXmlName(t->Namespace().Full(), t->XmlName()), t);
        std::string nomes;
        for (const std::string& n : t->ClassNames())
            nomes += " " + n;
        lista += t->Namespace().Full().substr(kDc.size()) + " " + t->XmlName() + ":" + nomes + "\n";
        // The kind is checked first because the static_cast to TClassInfo is valid for classes
        // alone; whatever else comes through the filter counts as a list.
        if (t->Kind() == soap::TTypeKind::Class) {
            ++classes;
            // The comparison is true or false and adds 1 or 0, so `itens` ends as the number of
            // members that name the elements of a list.
            for (const soap::TMemberInfo* m : static_cast<const soap::TClassInfo*>(t)->Members())
                itens += !m->ItemName.empty();
        } else
            ++listas;
    }
    EXPECT_EQ(classes, 44u);
    EXPECT_EQ(listas, 19u);
    EXPECT_GE(itens, 29u); // inherited list members count again in derived classes
    EXPECT_TRUE(golden::TextMatches(lista, "services/cargo_risk/tipos.txt"));

    // The registration and the number of types are noted before the steps run a second time, to be
    // compared afterwards. The steps are called directly, not through RunRegistrations.
    const auto antes = soap::InvRegistry().Find("ISMP");
    const std::size_t quantos = tipos.Types().size();
    RegistraISMP();
    RegistraMensagens();
    EXPECT_EQ(soap::InvRegistry().Find("ISMP"), antes);
    EXPECT_EQ(tipos.Types().size(), quantos);
    const auto s = UmaSMP();
    // The request made after the second run is held against the same golden file as in the first
    // test, which shows that what goes over the wire is the same too.
    smp->InsereSMP(42, s.get());
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cargo_risk/insere_smp.txt"));
}

// No date where the element may not be nil is refused before sending.
TEST_F(CargoRisk, ADateThatMayNotBeNilIsRefusedBeforeSending)
{
    PreSMPModeloIntegracao2 pre;
    // Null is assigned outright, so the member is given but has no date. InserePreSMP has to
    // refuse it, unlike JanelaFinal of a point, which is set to null in the test above and is
    // sent.
    pre.DataInicioViagem = nullptr;
    EXPECT_THROW(smp->InserePreSMP(42, &pre), soap::ESOAPError);
    PreSMPCarregamentoModeloIntegracao2 carregamento;
    carregamento.DataInicioCarregamento = nullptr;
    EXPECT_THROW(smp->AtualizaPreSMPCarregamento(42, &carregamento), soap::ESOAPError);
    // The default handler would have answered any request, so a count of 0 shows that both
    // exceptions came before anything was sent.
    EXPECT_EQ(peer.Requests().size(), 0);
    // The SMP vehicle's Autonomo is a plain bool: it has no nil form at all.
    static_assert(std::is_same_v<decltype(VeiculoModeloIntegracao2::Autonomo), soap::TOptional<bool>>);
    // The outer optional tells whether the element is given at all, the inner one whether it is
    // nil. The vehicle of a pre-SMP therefore has three cases: absent, nil, and true or false.
    static_assert(std::is_same_v<decltype(PreSMPVeiculoModeloIntegracao2::Autonomo),
                                 soap::TOptional<std::optional<bool>>>);
}

TEST_F(CargoRisk, InsereSMPReplyInWireOrderWithItsBaseFields)
{
    Responde("<b:MensagensErro><b:RetornoMensagem><b:Codigo>1</b:Codigo><b:Mensagem>erro</b:Mensagem>"
             "</b:RetornoMensagem></b:MensagensErro><b:TransacaoOk>true</b:TransacaoOk>"
             "<b:MensagensAviso><b:RetornoMensagem><b:Codigo>2</b:Codigo><b:Mensagem>aviso</b:Mensagem>"
             "</b:RetornoMensagem></b:MensagensAviso>"
             "<b:MensagensSucesso><b:RetornoMensagem><b:Codigo>3</b:Codigo><b:Mensagem i:nil=\"true\"/>"
             "</b:RetornoMensagem></b:MensagensSucesso>"
             "<a:AnoSMP>2026</a:AnoSMP><a:IdSMP>3000000000</a:IdSMP><a:NumeroSMP>101</a:NumeroSMP>");
    // The argument is null because this test is about the reply; the request is not looked at.
    const auto r = smp->InsereSMP(42, nullptr);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->TransacaoOk.Specified());
    EXPECT_TRUE(*r->TransacaoOk);
    ASSERT_EQ(r->MensagensErro->size(), 1u);
    // Value() gives the optional text and the star in front takes the text out of it. Codigo, two
    // lines further down, is a plain number under its optional and needs one star less.
    EXPECT_EQ(*(*r->MensagensErro)[0]->Mensagem.Value(), "erro");
    ASSERT_EQ(r->MensagensAviso->size(), 1u);
    EXPECT_EQ(*(*r->MensagensAviso)[0]->Codigo, 2);
    ASSERT_EQ(r->MensagensSucesso->size(), 1u);
    // An element with i:nil counts as given, yet has no text. The two checks together tell it from
    // an absent element, for which Specified() would be false.
    EXPECT_TRUE((*r->MensagensSucesso)[0]->Mensagem.Specified());
    EXPECT_FALSE((*r->MensagensSucesso)[0]->Mensagem->has_value());
    EXPECT_EQ(*r->AnoSMP, 2026);
    EXPECT_EQ(*r->IdSMP, std::int64_t(3000000000));
    // States why this id was chosen: 3000000000 does not fit an int, whose largest value is
    // 2147483647 on the usual platforms.
    EXPECT_GT(*r->IdSMP, std::numeric_limits<int>::max());
    EXPECT_EQ(*r->NumeroSMP, 101);
}

TEST_F(CargoRisk, RepliesOfTheLookupsCancelAndFinish)
{
    // Without TransacaoOk: false and unspecified.
    Responde("<a:SMPCancelada>true</a:SMPCancelada>");
    const auto cancelada = smp->CancelaSMP(42, nullptr);
    EXPECT_FALSE(cancelada->TransacaoOk.Specified());
    // An absent flag reads as false, the same as one sent as false. Code that has to tell them
    // apart must ask Specified(), as the line before does.
    EXPECT_FALSE(*cancelada->TransacaoOk);
    EXPECT_TRUE(*cancelada->SMPCancelada);
    Responde("<a:SMPFinalizada>false</a:SMPFinalizada>");
    const auto finalizada = smp->FinalizaSMP(42, nullptr);
    EXPECT_FALSE(finalizada->TransacaoOk.Specified());
    // The counterpart of the check above: here false was sent, so the member is specified.
    EXPECT_TRUE(finalizada->SMPFinalizada.Specified());

    // TipoCarga: a record in the reply, a text inside it.
    Responde("<b:TransacaoOk>true</b:TransacaoOk><a:TipoCarga><c:IdTipoCarga>5</c:IdTipoCarga>"
             "<c:TipoCarga>Frigorificada</c:TipoCarga></a:TipoCarga>");
    const auto tipo = smp->BuscaTipoCarga(42, nullptr);
    ASSERT_TRUE(tipo->TipoCarga.Value());
    // The first star opens the optional and gives the owned record, the arrow goes into it, and
    // the outermost star takes the number. The text on the next line needs one more, since it may
    // itself be nil.
    EXPECT_EQ(*(*tipo->TipoCarga)->IdTipoCarga, 5);
    EXPECT_EQ(**(*tipo->TipoCarga)->TipoCarga, "Frigorificada");
    Responde("<a:TiposCarga><c:TipoCargaModeloIntegracao><c:IdTipoCarga>5</c:IdTipoCarga>"
             "</c:TipoCargaModeloIntegracao><c:TipoCargaModeloIntegracao><c:TipoCarga i:nil=\"true\"/>"
             "</c:TipoCargaModeloIntegracao></a:TiposCarga>");
    const auto tipos = smp->BuscaTiposCarga(42, nullptr);
    ASSERT_EQ(tipos->TiposCarga->size(), 2u);
    // The second record has a nil TipoCarga; it must still be counted in the list, with no text in
    // it.
    EXPECT_FALSE((*tipos->TiposCarga)[1]->TipoCarga->has_value());

    // Summaries, one without DataInicioViagem: unspecified, no date object.
    Responde("<a:ListaResumidaSMPs><c:SMPResumidaModeloIntegracao><c:DataInicioViagem>2026-12-17T06:30:00"
             "</c:DataInicioViagem><c:NumeroSMP>1</c:NumeroSMP></c:SMPResumidaModeloIntegracao>"
             "<c:SMPResumidaModeloIntegracao><c:NumeroSMP>2</c:NumeroSMP></c:SMPResumidaModeloIntegracao>"
             "</a:ListaResumidaSMPs>");
    const auto resumos = smp->BuscaListaSMP(42);
    ASSERT_EQ(resumos->ListaResumidaSMPs->size(), 2u);
    // This date comes without an offset, unlike those sent elsewhere in these tests, and is still
    // read into a date object.
    EXPECT_TRUE((*resumos->ListaResumidaSMPs)[0]->DataInicioViagem.Value());
    EXPECT_FALSE((*resumos->ListaResumidaSMPs)[1]->DataInicioViagem.Specified());
    EXPECT_FALSE((*resumos->ListaResumidaSMPs)[1]->DataInicioViagem.Value());

    // Nil in a member that is not nillable: its zero value, the flag set.
    Responde("<a:SMPCancelada i:nil=\"true\"/>");
    const auto nil = smp->CancelaSMP(42, nullptr);
    // Specified() is what still tells this nil from an element that was not sent, since both read
    // as false.
    EXPECT_TRUE(nil->SMPCancelada.Specified());
    EXPECT_FALSE(*nil->SMPCancelada);

    // The pre-SMP's reply lives in a namespace of its own.
    Responde("<b:TransacaoOk>true</b:TransacaoOk><a:AnoSMP>2026</a:AnoSMP><a:NumeroSMP>7</a:NumeroSMP>",
             "ApisulLog.Negocio.Integracao.Modelo.Retorno");
    // The prefix a is bound to this other namespace in the reply. If the pre-SMP's result were
    // registered under the usual one, NumeroSMP would not be found as 7.
    const auto pre = smp->InserePreSMP(42, nullptr);
    EXPECT_EQ(*pre->NumeroSMP, 7);
}

// Builds an SMP of one point whose documents are nested `profundidade` deep. Numbers count from 0
// at the outside, so a depth of 3 gives 0, 1 and 2, and the innermost has an empty list.
QByteArray DocumentosAninhados(int profundidade)
{
    QByteArray abre, fecha;
    for (int i = 0; i < profundidade; ++i) {
        // The opening tags of a level end inside its own list, so the next level lands in it. The
        // closing tags are collected apart, one pair for each level, and follow after the last.
        abre += "<c:SMPPontoDocumentoSMPModeloIntegracao><c:Documento>" + QByteArray::number(i) +
                "</c:Documento><c:ListDocumentoSMP>";
        fecha.prepend("</c:ListDocumentoSMP></c:SMPPontoDocumentoSMPModeloIntegracao>");
    }
    return "<b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:Pontos><c:SMPPontoModeloIntegracao><c:Documentos>" + abre +
           fecha + "</c:Documentos></c:SMPPontoModeloIntegracao></c:Pontos></a:SMP>";
}

// A whole SMP read back; freeing the reply frees the tree (checked under
// AddressSanitizer in the sanitized build); documents past the depth limit
// fail cleanly.
TEST_F(CargoRisk, BuscaSMPReadsTheWholeTreeAndRefusesOneTooDeep)
{
    Responde("<b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:IdSMP>3000000000</c:IdSMP>"
             "<c:Motoristas><c:MotoristaModeloIntegracao><c:Nome>João</c:Nome></c:MotoristaModeloIntegracao>"
             "</c:Motoristas><c:Pontos><c:SMPPontoModeloIntegracao><c:Coordenadas>"
             "<c:Coordenada><c:Latitude>-27.1</c:Latitude></c:Coordenada><c:Coordenada/><c:Coordenada/>"
             "</c:Coordenadas><c:JanelaFinal i:nil=\"true\"/></c:SMPPontoModeloIntegracao></c:Pontos>"
             "<c:Veiculos><c:VeiculoModeloIntegracao><c:Rastreadores><c:RastreadorModeloIntegracao>"
             "<c:Numero>R-1</c:Numero></c:RastreadorModeloIntegracao></c:Rastreadores></c:VeiculoModeloIntegracao>"
             "</c:Veiculos></a:SMP>");
    auto r = smp->BuscaSMP(42, nullptr);
    // Both pointers are checked before the double star below: the reply itself and the SMP inside
    // it.
    ASSERT_TRUE(r && r->SMP.Value());
    // A reference into the reply, so it must not be used after r.reset().
    const SMPModeloIntegracao2& s = **r->SMP;
    EXPECT_EQ(*s.IdSMP, std::int64_t(3000000000));
    ASSERT_EQ(s.Pontos->size(), 1u);
    // Two of the three coordinates are empty elements; they still make entries in the list.
    EXPECT_EQ((*s.Pontos)[0]->Coordenadas->size(), 3u);
    EXPECT_TRUE((*s.Pontos)[0]->JanelaFinal.Specified());
    EXPECT_FALSE((*s.Pontos)[0]->JanelaFinal.Value());
    EXPECT_EQ(**(*(*s.Veiculos)[0]->Rastreadores)[0]->Numero, "R-1");
    // The reply is freed here, with the whole tree under it, and before `r` is used again, so that
    // a fault in freeing shows up at this point.
    r.reset();

    Responde(DocumentosAninhados(3));
    r = smp->BuscaSMP(42, nullptr);
    const auto& topo = *(*(**r->SMP).Pontos)[0]->Documentos.Value()[0];
    // From document 0 two lists down: 0 holds 1, and 1 holds 2, the last of the three.
    EXPECT_EQ(**(*(*topo.ListDocumentoSMP)[0]->ListDocumentoSMP)[0]->Documento, "2");

    Responde(DocumentosAninhados(200));
    // 3 levels are read and 200 are refused with the library's own exception; where between them
    // the limit lies is not fixed by this test.
    EXPECT_THROW(smp->BuscaSMP(42, nullptr), soap::ESOAPError);
}

// The tracker under the SMP and the one under its vehicle are two objects,
// each owned by its own list: the type of the lists makes sharing one
// impossible, and freeing the SMP frees each once.
TEST_F(CargoRisk, TrackersUnderTheSmpAndItsVehicleAreTwoObjects)
{
    static_assert(std::is_same_v<ArrayOfRastreadorModeloIntegracao::value_type,
                                 std::unique_ptr<RastreadorModeloIntegracao2>>);
    auto s = UmaSMP();
    // Plain pointers, taken for the comparison alone. Both trackers have the number R-1, so they
    // can be told apart by address and not by content. After s.reset() neither may be used.
    const RastreadorModeloIntegracao2* doSmp = (*s->Rastreadores)[0].get();
    const RastreadorModeloIntegracao2* doVeiculo = (*(*s->Veiculos)[0]->Rastreadores)[0].get();
    EXPECT_NE(doSmp, doVeiculo);
    s.reset();
}

TEST_F(CargoRisk, AFaultReachesTheCaller)
{
    // The fault comes with HTTP status 500. The client has to read the body all the same and not
    // stop at the status.
    peer.SetHandler([](const testpeer::TRequest&) {
        return testpeer::SoapReply(testpeer::SoapFault("s:Client", "Token inválido"), 500);
    });
    try {
        smp->BuscaListaSMP(0);
        FAIL() << "no exception";
    } catch (const soap::ERemotableException& e) {
        // The text is searched for and not compared as a whole, so what() may have more around it.
        // An exception of another type is not caught here and fails the test.
        EXPECT_NE(std::string(e.what()).find("Token inválido"), std::string::npos);
    }
}

} // namespace
