// The PamCard client against a peer of ours on 127.0.0.1: the keys of its
// fields, what a request carries, how a reply is read.
#include "frame/TempoLeitura.h"
#include "platform/rtl/SysUtils.h"
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapError.h"
#include "registry/U_ComunicacaoPamCard.h"
#include "registry/WS_PamCard.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <set>

namespace {

using testpeer::FakeHttpPeer;
using testpeer::NormalisedXml;
using testpeer::SoapEnvelope;
using testpeer::SoapReply;

// A reply of the service with these pairs.
testpeer::TReply Resposta(const std::vector<std::pair<const char*, const char*>>& pares)
{
    // Keys and values go in as they are, without XML escaping, so a pair given here must not hold
    // markup characters such as < or &.
    QByteArray campos;
    for (const auto& [chave, valor] : pares)
        campos += QByteArray("<fields><key>") + chave + "</key><value>" + valor + "</value></fields>";
    // The response element has a namespace but return, fields, key and value have none, the same
    // form that the request is checked for further down.
    return SoapReply(SoapEnvelope("<ns2:executeResponse xmlns:ns2=\"http://webservice.pamcard.jee.pamcary.com.br\">"
                                  "<return>" + campos + "</return></ns2:executeResponse>"));
}

// The keys of a request as sent, in order.
std::vector<std::string> ChavesEnviadas(const QByteArray& corpo)
{
    // The body is searched as plain bytes, not parsed. The 5 is the length of "<key>": with the
    // tag at 100, the key starts at 105 and runs to the next "</key>". A tag with a prefix or an
    // attribute would not be found.
    std::vector<std::string> chaves;
    for (qsizetype at = corpo.indexOf("<key>"); at >= 0; at = corpo.indexOf("<key>", at + 5))
        chaves.push_back(corpo.mid(at + 5, corpo.indexOf("</key>", at) - at - 5).toStdString());
    return chaves;
}

// Each test gets its own fixture object and so its own peer, with no requests recorded yet. The
// application and the SOAP registrations are set up once for the whole group.
class PamCardTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testpeer::EnsureApplication();
        soap::RunRegistrations();
    }
    // If the peer cannot listen, the fatal assertion in SetUp keeps the test body from running
    // against an address nobody serves.
    void SetUp() override { ASSERT_TRUE(peer.Listen()); }

    // Builds a new client for each call, so nothing carries over from one call to the next within
    // a test. The password is passed even when the user is empty, which lets the credentials test
    // show that a password alone is not sent. The caller owns the reply.
    std::unique_ptr<TReturnPamCard> Chama(TContext contexto, const ARFields& campos, const std::string& usuario = {})
    {
        return TTComunicacaoPamCard(peer.Url(kCaminhoPamCard), usuario, "s3nha").getPamCard(contexto, campos);
    }

    FakeHttpPeer peer;
};

TEST(PamCardChaves, TheKeysOfTheFields)
{
    // The enumerators are used exactly as spelled, and some differ from their key:
    // fFarcela1SubTipo stands for viagem.parcela1.subtipo. The two freight item keys still hold %s
    // here; the item number is filled in only when a request is built.
    const std::pair<TFields, const char*> casos[] = {
        {TFields::fContratanteDocNum, "viagem.contratante.documento.numero"},
        {TFields::fDocumentoQtde, "viagem.documento.qtde"},
        {TFields::fDoc1Tipo, "viagem.documento1.tipo"},
        {TFields::fDoc1PessoaFiscalQtde, "viagem.documento1.pessoafiscal.qtde"},
        {TFields::fDoc2MercadoriaValor, "viagem.documento2.mercadoria.valor"},
        {TFields::fDoc1PessoaFiscal1tipo, "viagem.documento1.pessoafiscal1.tipo"},
        {TFields::fDoc1PessoaFiscal1Doctipo, "viagem.documento1.pessoafiscal1.documento.tipo"},
        {TFields::fDoc1PessoaFiscal2EndCep, "viagem.documento1.pessoafiscal2.endereco.cep"},
        {TFields::fDoc3PessoaFiscal2DocNum, "viagem.documento3.pessoafiscal2.documento.numero"},
        {TFields::fDoc4PessoaFiscal2EndCidadeIbge, "viagem.documento4.pessoafiscal2.endereco.cidade.ibge"},
        {TFields::fRotaId, "viagem.rota.id"},
        {TFields::fFreteItem2Valor, "viagem.frete.item2.valor"},
        {TFields::fFarcela1SubTipo, "viagem.parcela1.subtipo"},
        {TFields::FCargaPerfil, "viagem.carga.perfil.id"},
        {TFields::fCartaoPortadorEndCocomplemento, "viagem.cartao.portador.endereco.complemento"},
        {TFields::fCartaoNum, "viagem.cartao.numero"},
        {TFields::fCartaoNumero, "viagem.cartao.numero"},
        {TFields::fFreteItemTipo, "viagem.frete.item%s.tipo"},
        {TFields::fFreteItemValor, "viagem.frete.item%s.valor"},
    };
    for (const auto& [campo, chave] : casos) {
        SCOPED_TRACE(chave);
        EXPECT_EQ(TTComunicacaoPamCard::fieldsTitle(campo), chave);
    }
    // Each document field comes right after its document's own ten or its
    // person's: the layout of the enumeration.
    EXPECT_EQ(int(TFields::fDoc1PessoaFiscal1tipo), int(TFields::fDoc1Tipo) + 10);
    // The block of document 4 ends with its second person's postal code, and the route starts at
    // the very next value.
    EXPECT_EQ(int(TFields::fRotaId), int(TFields::fDoc4PessoaFiscal2EndCep) + 1);
    // What follows the persons of document 1 is the first instalment, not document 2, so a
    // position cannot be worked out by multiplying a document number by a block size.
    EXPECT_EQ(int(TFields::fFarcela1SubTipo), int(TFields::fDoc1PessoaFiscal2EndCep) + 1);

    std::set<std::string> chaves;
    // Each number from 0 to the count minus one is cast to a field, so the enumeration must stay
    // without gaps. rfind with position 0 looks only at the start of the text, which makes it a
    // test for the prefix.
    for (int i = 0; i < kQuantidadeCampos; ++i) {
        const std::string chave = TTComunicacaoPamCard::fieldsTitle(TFields(i));
        EXPECT_EQ(chave.rfind("viagem.", 0), 0u) << chave;
        chaves.insert(chave);
    }
    // Adding a field means changing both this count and the number of distinct keys below, which
    // is one less because of the shared card key.
    EXPECT_EQ(kQuantidadeCampos, 274);
    EXPECT_EQ(chaves.size(), 273u); // fCartaoNum and fCartaoNumero share theirs
}

TEST(PamCardChaves, ContextsFieldsAndTheReplysHelpers)
{
    EXPECT_EQ(TTComunicacaoPamCard::contextTitle(TContext::cFinCard), "FindCard");
    EXPECT_EQ(TTComunicacaoPamCard::contextTitle(TContext::cInsertCardFreight), "InsertCardFreight");
    EXPECT_EQ(TTComunicacaoPamCard::contextTitle(TContext::cCloseFreightContract), "CloseFreightContract");
    // An empty address is enough here, since getFields sends nothing.
    const TTComunicacaoPamCard cliente("");
    EXPECT_EQ(cliente.getFields(TContext::cFinCard),
              (AFields{TFields::fContratanteDocNum, TFields::fUnidadeDocTipo, TFields::fUnidadeDocNum,
                       TFields::fCartaoNum}));
    // A context without a field list gives an empty one instead of failing, and status() likewise
    // gives an empty text for it.
    EXPECT_TRUE(cliente.getFields(TContext::cCancelTrip).empty());
    EXPECT_EQ(TReturnPamCard::status(TContext::cFinCard), "viagem.cartao.status.descricao");
    EXPECT_EQ(TReturnPamCard::status(TContext::cCancelTrip), "");
    // Points and commas change places in a single pass. Replacing one and then the other would
    // turn "1.234,56" into a text with only one kind of mark.
    EXPECT_EQ(TReturnPamCard::TrocaVirgPPto("1.234,56"), "1,234.56");
    EXPECT_EQ(TReturnPamCard::TrocaVirgPPto(""), "");

    TReturnPamCard r;
    EXPECT_EQ(r.toString(), "");
    r.FArrayReturn = {{"a", "1"}, {"b", "2"}};
    // The carriage return comes before each pair, the first included, so a text that is not empty
    // starts with one.
    EXPECT_EQ(r.toString(), "\ra - 1\rb - 2");
    EXPECT_EQ(r.Valor(1), "2");
    EXPECT_EQ(r.Valor(6), ""); // a pair the reply lacks reads empty
}

TEST_F(PamCardTest, TheWholeEnvelopeOfACardLookUp)
{
    // The reply carries the result code as its first pair, and the checks at the end show that the
    // pair stays in the array besides being read into FCodigoResultado.
    peer.SetReply(Resposta({{"viagem.resultado.codigo", "0"}, {"viagem.resultado.mensagem", "OK"}}));

    const auto r = Chama(TContext::cFinCard, {{TFields::fContratanteDocNum, "12345678000195"},
                                             {TFields::fCartaoNum, "4111222233334444"}});

    ASSERT_EQ(peer.Requests().size(), 1);
    const testpeer::TRequest& pedido = peer.Requests()[0];
    EXPECT_EQ(pedido.target, kCaminhoPamCard);
    // The header is sent with an empty action, written as two quote marks, and is not left out.
    EXPECT_EQ(pedido.Header("SOAPAction"), "\"\"");
    EXPECT_FALSE(pedido.HasHeader("Authorization"));
    // Namespaces are compared too: execute belongs to the service's namespace, while arg0 and
    // everything below it has none, shown as {}. The fields keep the order in which the caller
    // gave them.
    EXPECT_EQ(NormalisedXml(pedido.body).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {http://webservice.pamcard.jee.pamcary.com.br}execute\n"
              "      {}arg0\n"
              "        {}context \"FindCard\"\n"
              "        {}fields\n"
              "          {}key \"viagem.contratante.documento.numero\"\n"
              "          {}value \"12345678000195\"\n"
              "        {}fields\n"
              "          {}key \"viagem.cartao.numero\"\n"
              "          {}value \"4111222233334444\"");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->FCodigoResultado, 0);
    ASSERT_EQ(r->FArrayReturn.size(), 2u);
    EXPECT_EQ(r->FArrayReturn[1].codigo, "viagem.resultado.mensagem");
    EXPECT_EQ(r->FArrayReturn[1].valor, "OK");
}

// The item number counts the types sent so far and is not taken from their value. In the first
// case type "1" makes it 1, the value after it uses 1, type "2" makes it 2, and the next value
// uses 2.
TEST_F(PamCardTest, EmptyValuesStayOffAndFreightItemsAreNumbered)
{
    struct Caso {
        const char* nome;
        ARFields campos;
        std::vector<std::string> chaves;
    };
    // The third case shows both rules together: the empty type is neither sent nor counted, so the
    // value after it gets item0, and the type with value "3" becomes item1. In the last case only
    // one of the two fields sharing viagem.cartao.numero goes out.
    const Caso casos[] = {
        {"two items",
         {{TFields::fFreteItemTipo, "1"}, {TFields::fFreteItemValor, "10,00"}, {TFields::fFreteItemTipo, "2"},
          {TFields::fFreteItemValor, "20,00"}},
         {"viagem.frete.item1.tipo", "viagem.frete.item1.valor", "viagem.frete.item2.tipo", "viagem.frete.item2.valor"}},
        {"a value before any type",
         {{TFields::fFreteItemValor, "5"}, {TFields::fFreteItemTipo, "1"}},
         {"viagem.frete.item0.valor", "viagem.frete.item1.tipo"}},
        {"an empty type does not advance",
         {{TFields::fFreteItemTipo, ""}, {TFields::fFreteItemValor, "5"}, {TFields::fFreteItemTipo, "3"}},
         {"viagem.frete.item0.valor", "viagem.frete.item1.tipo"}},
        {"empty values not sent",
         {{TFields::fCartaoNum, ""}, {TFields::fCartaoNumero, "77"}, {TFields::fContratanteDocNum, ""}},
         {"viagem.cartao.numero"}},
    };
    peer.SetReply(Resposta({{"viagem.resultado.codigo", "0"}}));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Chama(TContext::cInsertCardFreight, c.campos);
        // The peer keeps the requests of the earlier cases, so only the last one belongs to this
        // case.
        EXPECT_EQ(ChavesEnviadas(peer.Requests().back().body), c.chaves);
    }
}

TEST_F(PamCardTest, TheFirstValueIsTheResultCode)
{
    // A return element with nothing in it gives code 0 and no pairs, so a caller who must tell
    // this from a real success has to look at the array as well.
    peer.SetReply(SoapReply(SoapEnvelope("<ns2:executeResponse xmlns:ns2=\"http://webservice.pamcard.jee.pamcary.com.br\">"
                                         "<return/></ns2:executeResponse>")));
    auto r = Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}});
    EXPECT_EQ(r->FCodigoResultado, 0);
    EXPECT_TRUE(r->FArrayReturn.empty());
    EXPECT_EQ(r->toString(), "");

    // A code other than zero is not an error for the client: the reply comes back as usual, and
    // the caller has to check FCodigoResultado.
    peer.SetReply(Resposta({{"viagem.resultado.codigo", "17"}, {"viagem.resultado.mensagem", "Cartão inválido"}}));
    r = Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}});
    EXPECT_EQ(r->FCodigoResultado, 17);
    EXPECT_EQ(r->toString(), "\rviagem.resultado.codigo - 17\rviagem.resultado.mensagem - Cartão inválido");

    peer.SetReply(Resposta({{"viagem.resultado.codigo", "x"}}));
    // r still holds the reply with code 17. It is emptied first so that the last check can show
    // that the failed call assigned nothing.
    r.reset();
    // A code that is not a number raises the conversion error out to the caller; it is not turned
    // into 0, which would look like success.
    EXPECT_THROW(r = Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}}), rtl::EConvertError);
    EXPECT_FALSE(r);
}

TEST_F(PamCardTest, CredentialsOnlyWhenAUserIsSet)
{
    // From here on the peer demands a user and password, so a call without them is refused.
    peer.RequireBasicAuth("frigorifico", "s3nha");
    peer.SetReply(Resposta({{"viagem.resultado.codigo", "0"}}));
    EXPECT_EQ(Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}}, "frigorifico")->FCodigoResultado, 0);
    // The same call without a user. The refusal reaches the caller as an HTTP exception and not as
    // an empty reply.
    EXPECT_THROW(Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}}), soap::ESOAPHTTPException);
}

TEST_F(PamCardTest, ASilentServiceGivesUpWithinTheReadTimeOutAndAFaultRaises)
{
    // The read time-out is shared by the whole process, so the old value is kept and put back;
    // otherwise later tests would run with 300 ms.
    const int antes = TempoLeituraServicos();
    DefineTempoLeituraServicos(300);
    peer.SetMode(testpeer::TMode::Slow);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}}), soap::ESOAPHTTPException);
    // Ten times the time-out: room for a slow machine, yet short enough to fail if the setting
    // were ignored.
    EXPECT_LT(relogio.elapsed(), 3000);
    // The checks before this are of the EXPECT kind, which go on after a failure, so the old
    // time-out is put back in that case too.
    DefineTempoLeituraServicos(antes);

    peer.SetMode(testpeer::TMode::Plain);
    // The fault comes with HTTP status 500, and still the client has to read the body and raise
    // the remote error, not the HTTP one.
    peer.SetReply(SoapReply(testpeer::SoapFault("soap:Server", "Contratante não habilitado"), 500));
    EXPECT_THROW(Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}}), soap::ERemotableException);
}

// Announced past the limit, a byte a second, without end: each a SOAP error
// within the read time-out and a second.
TEST_F(PamCardTest, HostileRepliesEndInASoapErrorWithinTheLimit)
{
    // Member initialisers run before the constructor's body, so antes holds the old time-out
    // before the new one is set. The destructor puts it back however the test ends.
    struct Curto {
        int antes = TempoLeituraServicos();
        Curto() { DefineTempoLeituraServicos(testpeer::kHostileTimeout); }
        ~Curto() { DefineTempoLeituraServicos(antes); }
    } curto;
    const testpeer::TReply valida = Resposta({{"viagem.resultado.codigo", "0"}});
    // The hostile replies are built from a valid body, so what ends the call is the way it is
    // delivered, not its content. The same peer is set up again for each one.
    for (const testpeer::THostileReply& h : testpeer::HostileReplies(valida.body)) {
        SCOPED_TRACE(h.name);
        h.setUp(peer);
        QElapsedTimer relogio;
        relogio.start();
        // EXPECT_THROW also accepts classes derived from the one named, so the exact kind of SOAP
        // error is left open here.
        EXPECT_THROW(Chama(TContext::cFinCard, {{TFields::fCartaoNum, "1"}}), soap::ESOAPError);
        EXPECT_LT(relogio.elapsed(), testpeer::kHostileTimeout + 1000);
    }
}

} // namespace
