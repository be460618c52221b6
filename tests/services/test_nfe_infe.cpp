// The NF-e service's client against a peer of ours: requests as the
// operation table and the records' rows say they go out, replies read back
// into the envelopes and pages, every method of INFe sending its row, and
// the service's own registry of names.
#include "platform/soap/Registrations.h"
#include "platform/soap/ServiceTypes.h"
#include "services/freight/fiscal/nfe/INFe.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/services/FreightPeer.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace freight::fiscal::nfe;
using testpeer::NormalisedXml;

// The opening of each request that is compared whole, in the text form Enviado() gives: one line
// per element, two spaces of indent per level, the namespace in braces before the local name.
// Envelope and Body take levels zero and one, so an operation stands at four spaces, its
// parameters at six and their contents from eight. The spaces are part of the comparison.
const std::string kEnvelope = "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
                              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n";
const std::string kOp = "{http://tempuri.org/}";
// Kept without braces because it is joined in two ways: inside "{...}" for the expected element
// names, and bare for the xmlns attributes of replies and for registry lookups. kCarga and kNFeNs
// are built from it, so it must stay above them: objects at namespace scope in one file are
// initialised in the order of their definition.
const std::string kDC = "http://schemas.datacontract.org/2004/07/";
const std::string kCarga = "{" + kDC + "Dominio.ObjetosDeValor.WebService.Carga}";
const std::string kNFeNs = "{" + kDC + "Dominio.ObjetosDeValor.Embarcador.NFe}";
const std::string kArrays = "{http://schemas.microsoft.com/2003/10/Serialization/Arrays}";
// Follows an element's name where other lines have quoted text. It stands for a parameter that is
// sent with no value; a record's member that was never set has no line at all.
const std::string kNil = "{http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"";
// Forty-four digits, more than a 64-bit integer can hold, so the key is text wherever it appears.
const std::string kChave = "35261212345678000190550010000012341000012345";

// Gives the raw bytes of a reply fragment, not a whole envelope: the tests append a Status to it
// and hand the result to Responde. fromStdString copies the bytes without converting them, so
// accented UTF-8 text stays as it is on disk.
QByteArray Fixture(const std::string& nome)
{
    return QByteArray::fromStdString(
        golden::ReadFile(std::filesystem::path(QUARION_FIXTURES_DIR) / "services/nfe" / nome));
}

// Owned through a pointer because the records hold their dates that way. A service method takes a
// plain pointer instead, so a test that passes Data(...).get() must keep the owner in a variable
// until the call has returned.
std::unique_ptr<soap::TXSDateTime> Data(const char* texto)
{
    return std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromText(texto));
}

// Takes text, so a test states an amount by its digits, such as 87.40, and not as a double
// literal.
std::unique_ptr<soap::TXSDecimal> Decimal(const char* texto) { return std::make_unique<soap::TXSDecimal>(texto); }

// The members a record read from a reply left unset, by the rows of its class.
template <class C>
std::vector<std::string> Ausentes(const C& registro)
{
    std::vector<std::string> faltam;
    // The cast is unchecked, so C must be a registered record class; an array or an enumeration
    // has no member rows to walk.
    const auto& tipo = static_cast<const soap::TClassInfo&>(*soap::RemClassRegistry().Find<C>());
    // Names come out in the order of the member rows, and callers compare against lists written in
    // that order. Specified tells absent from empty: a string that arrived as nil counts as
    // present and is not listed.
    for (const soap::TMemberInfo* m : tipo.Members())
        if (!m->Access->Specified(registro))
            faltam.push_back(m->Name);
    return faltam;
}

// GoogleTest builds a new fixture object for each test, so the request numbers given to Enviado(n)
// and peer.Requests()[n] start again at zero every time. Within one test they count every call
// made, including those whose request is not looked at.
class NFeINFe : public freightpeer::TTesteCliente<INFe> {
protected:
    NFeINFe() : TTesteCliente("/NFe.svc") {}
    // Another name for the base's client, not a second one. The base is constructed before this
    // member, so the reference binds to a finished object.
    INFe& nfe = cliente;
};

// Three seals as "string" items of the arrays namespace; the tare goes even
// at zero, and a null one (it has no nil form) is refused before sending.
TEST_F(NFeINFe, APickupWithThreeSealsAndATareOfZero)
{
    const soap::TXSDecimal zero("0");
    // The tare goes by address, which is how a null can be expressed at all; the two lists go by
    // value or reference and can only be empty.
    ASSERT_TRUE(nfe.EnvioNFeColeta("OS-17", "MSKU1234565", &zero, ArrayOfstring{"L-001", "L-002", "L-003"},
                                   ArrayOfstring{kChave}));
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kOp + "EnvioNFeColeta\n"
                             "      " + kOp + "numeroOS \"OS-17\"\n"
                             "      " + kOp + "numeroContainer \"MSKU1234565\"\n"
                             "      " + kOp + "taraContainer \"0\"\n"
                             "      " + kOp + "listaLacres\n"
                             "        " + kArrays + "string \"L-001\"\n"
                             "        " + kArrays + "string \"L-002\"\n"
                             "        " + kArrays + "string \"L-003\"\n"
                             "      " + kOp + "listaChaves\n"
                             "        " + kArrays + "string \"" + kChave + "\"\n");
    // The quotes belong to the header's value: SOAP 1.1 sends the action as a quoted string, so
    // the expected text has them inside the C++ literal.
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"http://tempuri.org/INFe/EnvioNFeColeta\"");
    // FAIL() records the failure and returns from the test, so the catch below cannot mistake it
    // for the expected refusal. Only ESOAPError is caught, and its message has to name the
    // parameter that was null.
    try {
        nfe.EnvioNFeColeta("OS-17", std::nullopt, nullptr, {}, {});
        FAIL() << "a null tare was sent";
    } catch (const soap::ESOAPError& e) {
        EXPECT_NE(std::string(e.what()).find("taraContainer"), std::string::npos) << e.what();
    }
    // The exception alone would not show when the refusal came. One request, the one from the
    // first call, proves that the second call stopped before anything reached the peer.
    EXPECT_EQ(peer.Requests().size(), 1);
}

// The delivery date registered nillable: a null one travels nil; every
// integer goes, 0 included; a set date goes as its text.
TEST_F(NFeINFe, AReceiptImageWithANullDateAndNumberZero)
{
    // Two kinds of null meet here: a null pointer for the date and nullopt for the last string
    // both become a nil element. The invoice number 0 is a plain integer with no null form, so it
    // goes out as "0" and its line is never dropped.
    nfe.EnviarImagemCanhoto("-27.1", "-52.6", 3, 44, "TK-1", nullptr, kChave, 0, 1, std::nullopt);
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kOp + "EnviarImagemCanhoto\n"
                             "      " + kOp + "latitude \"-27.1\"\n"
                             "      " + kOp + "longitude \"-52.6\"\n"
                             "      " + kOp + "usuario \"3\"\n"
                             "      " + kOp + "canhoto \"44\"\n"
                             "      " + kOp + "tokenImagem \"TK-1\"\n"
                             "      " + kOp + "dataEntregaNotaCliente " + kNil + "\n"
                             "      " + kOp + "chaveNFe \"" + kChave + "\"\n"
                             "      " + kOp + "numeroNota \"0\"\n"
                             "      " + kOp + "serieNota \"1\"\n"
                             "      " + kOp + "cnpjCpfEmissor " + kNil + "\n");
    const auto entrega = Data("2026-12-16T14:30:00");
    nfe.EnviarImagemCanhoto(std::nullopt, std::nullopt, 3, 44, "TK-1", entrega.get(), kChave, 1234, 1, "123");
    // Compared with the date's own Text() and not with the literal above, so the test holds
    // whatever form the date type gives the text it parsed.
    EXPECT_NE(Enviado(1).find("dataEntregaNotaCliente \"" + entrega->Text() + "\""), std::string::npos) << Enviado(1);
}

// A load's protocol, two invoice tokens (one with its own endorsement), the
// endorsement and the MDF-e toll voucher, each in its namespace.
TEST_F(NFeINFe, InvoicesWithEndorsementAndTollVoucher)
{
    // Records own their nested records through unique_ptr. After the move below, remetente is null
    // and the protocol is the owner, so every member has to be filled in before the move.
    auto remetente = std::make_unique<Pessoa2>();
    remetente->CPFCNPJ = "12345678000190";
    Protocolos4 protocolo;
    protocolo.Remetente = std::move(remetente);
    protocolo.protocoloIntegracaoCarga = 501;
    // An assigned zero is not the same as a member left alone. This one and QuantidadeEixos
    // further down are set to 0 on purpose, and the golden text fixes how they go out.
    protocolo.protocoloIntegracaoPedido = 0;
    auto averbacaoNota = std::make_unique<Averbacao2>();
    averbacaoNota->NumeroAverbacao = "AV-1";
    ArrayOfTokenNF tokens;
    auto primeiro = std::make_unique<TokenNF2>();
    primeiro->AverbacaoNF = std::move(averbacaoNota);
    primeiro->TipoNotaFiscalIntegrada = freight::fiscal::TipoNotaFiscalIntegrada::Faturamento;
    primeiro->Token = "TOKEN-1";
    // The list takes the token over, and the order of the push_back calls is the order of the
    // tokens in the list. Only this first token has an endorsement of its own; the second has
    // none.
    tokens.push_back(std::move(primeiro));
    auto segundo = std::make_unique<TokenNF2>();
    segundo->TipoNotaFiscalIntegrada = freight::fiscal::TipoNotaFiscalIntegrada::RemessaPallet;
    segundo->Token = "TOKEN-2";
    tokens.push_back(std::move(segundo));
    Averbacao2 averbacao;
    averbacao.CNPJSeguradora = "33164021000100";
    // The accented letter takes the outgoing text beyond ASCII, so a wrong encoding would show in
    // the golden comparison.
    averbacao.NomeSeguradora = "Seguradora São Paulo";
    averbacao.NumeroApolice = "AP-9";
    ValePedagio2 vale;
    vale.CNPJFornecedor = "11222333000144";
    vale.NumeroComprovante = "VP-3";
    vale.QuantidadeEixos = 0;
    vale.TipoCompra = freight::fiscal::TipoCompraValePedagio::Tag;
    vale.ValorValePedagio = Decimal("87.40");

    // The arguments are addresses of local objects. The method reads them and must not take
    // ownership, since the test destroys them when it ends.
    ASSERT_TRUE(nfe.IntegrarNotasFiscaisComAverbacaoeValePedagio(&protocolo, tokens, &averbacao, &vale));
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/nfe/integrar_averbacao_vale_pedagio.txt"));
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"),
              "\"http://tempuri.org/INFe/IntegrarNotasFiscaisComAverbacaoeValePedagio\"");
}

// An order with both kinds of company, a product with two batches and two
// invoices of the load's namespace; the invoice token beside it.
std::unique_ptr<Pedido2> PedidoComNotas()
{
    // Empresa4 and Empresa3 share the XML name Empresa and differ in namespace:
    // Dominio.ObjetosDeValor for the first, Dominio.ObjetosDeValor.Embarcador.Pessoas for the
    // second. An order holding both shows that each company's children are written under the
    // namespace of its own class.
    auto responsavel = std::make_unique<Empresa4>();
    responsavel->CNPJ = "12345678000190";
    responsavel->RazaoSocial = "Frigorífico Oeste Ltda";
    auto transportadora = std::make_unique<Empresa3>();
    transportadora->CNPJ = "98765432000110";
    transportadora->RazaoSocial = "Transportes Ágeis";
    auto produto = std::make_unique<Produto2>();
    produto->CodigoProduto = "COSTELA";
    auto marca = std::make_unique<MarcaProduto2>();
    marca->Descricao = "Boi Bom";
    produto->MarcaProduto = std::move(marca);
    // A new batch is made in each pass because push_back moves the previous one away. The two
    // differ only in their number. A list inside a record is filled through Edit(), while tests
    // that only read go through the member's * and ->.
    for (const char* numero : {"L-77", "L-78"}) {
        auto lote = std::make_unique<Lote2>();
        lote->DataValidade = Data("2027-03-01T00:00:00");
        lote->NumeroLote = numero;
        lote->QuantidadeLote = Decimal("120.500");
        produto->ProdutoLotes.Edit().push_back(std::move(lote));
    }
    auto pedido = std::make_unique<Pedido2>();
    pedido->EmpresaResponsavel = std::move(responsavel);
    // The invoices share key, series and value and differ in Numero alone, so the second can be
    // told from the first only by 1235. Each owns a separate issuer, which is why Emitente is
    // built inside the loop.
    for (int numero : {1234, 1235}) {
        auto emitente = std::make_unique<Pessoa2>();
        emitente->CPFCNPJ = "12345678000190";
        auto nota = std::make_unique<NotaFiscal3>();
        nota->Chave = kChave;
        nota->Emitente = std::move(emitente);
        nota->Numero = numero;
        nota->Serie = "1";
        nota->TipoOperacaoNotaFiscal = TipoOperacaoNotaFiscal::Saida;
        nota->Valor = Decimal("15000.00");
        pedido->NotasFiscais.Edit().push_back(std::move(nota));
    }
    pedido->NumeroPedido = "PED-9";
    pedido->ProdutosPedido.Edit().push_back(std::move(produto));
    pedido->TransportadoraEmitentePedido = std::move(transportadora);
    return pedido;
}

// The order as the NF-e service writes it is the cargo service's order, to
// the byte: the cargo fixture of the same order.
TEST_F(NFeINFe, AnInvoiceByOrderWritesTheCargoOrder)
{
    // The expected order lives in the cargo service's fixture, so a change to PedidoComNotas has
    // to be matched there, not in a file under services/nfe.
    const auto pedido = PedidoComNotas();
    TokenNF2 token;
    token.Token = "TOKEN-9";
    ASSERT_TRUE(nfe.IntegrarNotaFiscalPorPedido(pedido.get(), &token));
    const std::string xml = Enviado();
    // ContentOf is given the element's line with its six spaces and returns what lies beneath it
    // with the outer indent removed, as the next expectation shows. That is what lets one fixture
    // serve for an order whatever element encloses it.
    EXPECT_TRUE(golden::TextMatches(testpeer::ContentOf(xml, "      " + kOp + "Pedido"), "services/cargas/pedido_com_notas.txt"));
    EXPECT_EQ(testpeer::ContentOf(xml, "      " + kOp + "TokenXMLNotaFiscal"), kNFeNs + "Token \"TOKEN-9\"\n");
    // A missing Pedido gives npos, the largest size_t, and fails the comparison. A missing token
    // would pass it, but the expectation above has already required the token's content. The
    // newline in each search limits the match to the element's own line.
    EXPECT_LT(xml.find(kOp + "Pedido\n"), xml.find(kOp + "TokenXMLNotaFiscal\n"));
}

// Removing an invoice of the load's namespace; linking two by their keys.
TEST_F(NFeINFe, RemoveAndLinkInvoices)
{
    NotaFiscal3 nota;
    nota.Chave = kChave;
    // False is assigned and therefore written. What decides is whether a member was set, not
    // whether its value differs from the default. Numero and Valor were never set, so they leave
    // no line, not even a nil one.
    nota.PossuiCTe = false;
    nota.Serie = "1";
    nfe.RemoverNotaFiscal(&nota);
    EXPECT_EQ(Enviado(0), kEnvelope + "    " + kOp + "RemoverNotaFiscal\n"
                              "      " + kOp + "notaFiscal\n"
                              "        " + kCarga + "Chave \"" + kChave + "\"\n"
                              "        " + kCarga + "PossuiCTe \"false\"\n"
                              "        " + kCarga + "Serie \"1\"\n");

    Protocolos4 protocolo;
    // Only the load's number is set, so the protocol goes out with a single child and nothing
    // stands in for the order's number.
    protocolo.protocoloIntegracaoCarga = 8;
    ArrayOfNotaFiscalChave chaves;
    auto autorizada = std::make_unique<NotaFiscalChave2>();
    autorizada->ChaveNFe = kChave;
    autorizada->NumeroFatura = "FAT-1";
    autorizada->Status = freight::fiscal::StatusNfe::Autorizado;
    chaves.push_back(std::move(autorizada));
    // This link has no ChaveNFe, and the client does not object: the second item simply begins at
    // Status. Setting the members of one item has no effect on those of the other.
    auto cancelada = std::make_unique<NotaFiscalChave2>();
    cancelada->Status = freight::fiscal::StatusNfe::Cancelado;
    cancelada->TipoNotaFiscalIntegrada = freight::fiscal::TipoNotaFiscalIntegrada::RemessaPallet;
    chaves.push_back(std::move(cancelada));
    nfe.VincularNotaFiscal(&protocolo, chaves);
    // The list's own element is in the operation's namespace, while its items and their members
    // are in the NF-e one. Enumerations travel by name, as in "RemessaPallet", and never as
    // numbers.
    EXPECT_EQ(Enviado(1), kEnvelope + "    " + kOp + "VincularNotaFiscal\n"
                              "      " + kOp + "protocolo\n"
                              "        " + kCarga + "protocoloIntegracaoCarga \"8\"\n"
                              "      " + kOp + "listaNotasFiscaisChaves\n"
                              "        " + kNFeNs + "NotaFiscalChave\n"
                              "          " + kNFeNs + "ChaveNFe \"" + kChave + "\"\n"
                              "          " + kNFeNs + "NumeroFatura \"FAT-1\"\n"
                              "          " + kNFeNs + "Status \"Autorizado\"\n"
                              "        " + kNFeNs + "NotaFiscalChave\n"
                              "          " + kNFeNs + "Status \"Cancelado\"\n"
                              "          " + kNFeNs + "TipoNotaFiscalIntegrada \"RemessaPallet\"\n");
    EXPECT_EQ(peer.Requests()[1].Header("SOAPAction"), "\"http://tempuri.org/INFe/VincularNotaFiscal\"");
}

// Arbitrary bytes, every value of a byte among them, reach the peer whole.
TEST_F(NFeINFe, AStreamedReceiptImageArrivesWhole)
{
    StreamBody imagem;
    // Runs downwards: i = 0 gives 0xFF and i = 255 gives 0x00, so each byte value occurs once
    // before the tail is added.
    for (int i = 0; i < 256; ++i)
        imagem.push_back(std::uint8_t(255 - i));
    // The tail adds two zero bytes, another 0xFF and three characters that mean something in XML.
    // It brings the image to 262 bytes, one more than a multiple of three, so its base64 form ends
    // in "==" and the padding is exercised too.
    imagem.insert(imagem.end(), {0x00, 0x00, 0xFF, '<', '&', '>'});
    QByteArray recebido;
    // The handler stands in for a prepared reply because it has to see the request body. It writes
    // into recebido by reference, so that variable must outlive the call and is read only after
    // the call has returned.
    peer.SetHandler([&recebido](const testpeer::TRequest& request) {
        // The match is case-sensitive, which matters: the operation's name contains "Imagem" with
        // a capital and is passed over, so only the parameter's tag matches, with or without a
        // prefix. Base64 has no '<', so the group captures the whole content.
        const QRegularExpression corpo("<[^>]*imagem[^>]*>([^<]*)</");
        const auto achado = corpo.match(QString::fromUtf8(request.body));
        // Without a match recebido stays empty, and the comparison below then fails. The abort
        // option does the same for a character outside the base64 alphabet: by default Qt would
        // skip it and hide the damage.
        if (achado.hasMatch())
            recebido = QByteArray::fromBase64(achado.captured(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        return testpeer::SoapReply(freightpeer::Resposta("EnviarStreamImagemCanhoto", "<a:Objeto>IMG-1</a:Objeto><a:Status>true</a:Status>"));
    });
    const auto retorno = nfe.EnviarStreamImagemCanhoto(imagem);
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno->Objeto, "IMG-1");
    // The length is passed explicitly because the data contains zero bytes; a QByteArray built
    // from the pointer alone would end at the first of them.
    EXPECT_EQ(recebido, QByteArray(reinterpret_cast<const char*>(imagem.data()), qsizetype(imagem.size())));
    EXPECT_EQ(peer.Requests()[0].Header("SOAPAction"), "\"http://tempuri.org/INFe/EnviarStreamImagemCanhoto\"");
}

// A page of invoices with every member of the first (the reply written from
// the member table, an unknown element among them), the second holding
// only an element this client does not know.
TEST_F(NFeINFe, APageOfLinkedInvoicesIsReadWhole)
{
    // The fixture ends before the envelope's Status, which is added here so that the same file can
    // serve more than one test.
    Responde(Fixture("notas_vinculadas.xml") + "<a:Status>true</a:Status>");
    const auto retorno = nfe.BuscarNotasFiscaisVinculadas(12, 0, std::nullopt, 0, 2);
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kOp + "BuscarNotasFiscaisVinculadas\n"
                             "      " + kOp + "protocoloCarga \"12\"\n"
                             "      " + kOp + "protocoloPedido \"0\"\n"
                             "      " + kOp + "chaveCTe " + kNil + "\n"
                             "      " + kOp + "inicio \"0\"\n"
                             "      " + kOp + "limite \"2\"\n");
    ASSERT_TRUE(retorno);
    // The first * reads the member and the second follows the pointer it owns. The page is a
    // reference into retorno, as are the invoices taken from it, and all of them last only as long
    // as retorno does.
    const auto& pagina = **retorno->Objeto;
    // The total counts all the invoices on the server's side and not those in the page: 37 here
    // against two items, with a limit of 2.
    EXPECT_EQ(*pagina.NumeroTotalDeRegistro, 37);
    ASSERT_EQ(pagina.Itens->size(), 2);
    const NotaFiscal4& nota = *(*pagina.Itens)[0];
    // Together with the count of 90 for the second invoice, this ties the fixture to the class: a
    // member added to NotaFiscal4 needs an element in notas_vinculadas.xml and raises that count.
    EXPECT_EQ(Ausentes(nota), std::vector<std::string>{});
    // Decimals are compared as text, with all four places. Each member has a number of its own,
    // such as 385.0625 for ValorST and 386.0625 for ValorSeguro, so a value read into the wrong
    // member is noticed.
    EXPECT_EQ((*nota.AliquotaICMS)->Text(), "301.0625");
    // Texts in the fixture repeat the member's path and end in accented letters. One comparison
    // thus catches both a value taken from another element and a wrong decoding of UTF-8.
    EXPECT_EQ(*nota.CFOPPredominante, "CFOPPredominante ção");
    EXPECT_EQ(*(*nota.Canhoto)->ChaveAcesso, "Canhoto ChaveAcesso ção");
    EXPECT_EQ(*nota.ClassificacaoNFe, ClassificacaoNFe::Revenda);
    EXPECT_EQ(*(*nota.Contabilizacao)->CFOPEntrada, "Contabilizacao CFOPEntrada ção");
    ASSERT_EQ(nota.Containeres->size(), 2);
    EXPECT_EQ(*(*nota.Containeres)[0]->Numero, "MSKU1234565");
    EXPECT_EQ(*(*nota.Containeres)[1]->Codigo, 2);
    EXPECT_TRUE(*nota.DocumentoRecebidoViaNOTFIS);
    EXPECT_EQ(*(*nota.Emitente)->CPFCNPJ, "Emitente CPFCNPJ ção");
    EXPECT_EQ(*nota.ModalidadeFrete, ModalidadePagamentoFrete::A_Pagar);
    EXPECT_EQ(*nota.ModeloVeicular, "ModeloVeicular ção");
    EXPECT_EQ(*nota.Numero, 334);
    ASSERT_EQ(nota.Produtos->size(), 1);
    const Produto2& produto = *(*nota.Produtos)[0];
    EXPECT_EQ(*produto.CodigoProduto, "COSTELA");
    EXPECT_EQ(*(*produto.ProdutoLotes)[0]->NumeroLote, "L-1");
    EXPECT_EQ(*nota.SituacaoNFeSefaz, SituacaoNFeSefaz::Cancelada);
    EXPECT_EQ(*(*nota.TipoCarga)->ClasseONU, "TipoCarga ClasseONU ção");
    // TipoOperacao is the beginning of TipoOperacaoNotaFiscal, and the two have different types,
    // text and enumeration. Checking both shows that names are matched whole.
    EXPECT_EQ(*nota.TipoOperacao, "TipoOperacao ção");
    EXPECT_EQ(*nota.TipoOperacaoNotaFiscal, TipoOperacaoNotaFiscal::Saida);
    EXPECT_EQ(*(*nota.Transportador)->CNPJ, "Transportador CNPJ ção");
    EXPECT_EQ((*nota.ValorST)->Text(), "385.0625");
    EXPECT_EQ((*nota.ValorSeguro)->Text(), "386.0625");
    EXPECT_EQ(*(*nota.Veiculo)->Placa, "Veiculo Placa ção");
    EXPECT_EQ(*(*(*nota.Volumes)[0]).Quantidade, 3);
    EXPECT_EQ((*nota.VolumesTotal)->Text(), "390.0625");
    const NotaFiscal4& desconhecida = *(*pagina.Itens)[1];
    // Nothing in this item is known to the client, so all of its members are unset, and the
    // unknown element raises no error.
    EXPECT_EQ(Ausentes(desconhecida).size(), 90);
    EXPECT_FALSE(*desconhecida.Canhoto);
    EXPECT_EQ(*desconhecida.ClassificacaoNFe, ClassificacaoNFe::Todos);
}

// Written in the order of the names' bytes: capitals before small letters.
TEST_F(NFeINFe, AnInvoiceIsWrittenInTheOrderOfItsNamesBytes)
{
    auto nota = std::make_unique<NotaFiscal4>();
    // The members are assigned in an order that is deliberately not the expected one, so the order
    // written cannot come from the assignments.
    nota->ValorSeguro = Decimal("1");
    nota->ValorST = Decimal("2");
    // An empty record is still a set member: Canhoto goes out as an element with no children.
    nota->Canhoto = std::make_unique<Canhoto2>();
    nota->CFOPPredominante = "5101";
    nota->NaturezaOP = "Venda";
    nota->NCMPredominante = "0201";
    nota->ClassificacaoNFe = ClassificacaoNFe::Todos;
    ArrayOfNotaFiscal notas;
    notas.push_back(std::move(nota));
    nfe.InformarDadosContabeisNotaFiscal(notas);
    // CFOPPredominante precedes Canhoto because 'F' (0x46) is below 'a' (0x61), and ValorST
    // precedes ValorSeguro because 'T' (0x54) is below 'e' (0x65). A sort that ignores case would
    // reverse both pairs. The order matters because WCF's data contract reader expects members in
    // sequence and can pass over one that comes out of turn.
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kOp + "InformarDadosContabeisNotaFiscal\n"
                             "      " + kOp + "notasFiscais\n"
                             "        " + kNFeNs + "NotaFiscal\n"
                             "          " + kNFeNs + "CFOPPredominante \"5101\"\n"
                             "          " + kNFeNs + "Canhoto\n"
                             "          " + kNFeNs + "ClassificacaoNFe \"Todos\"\n"
                             "          " + kNFeNs + "NCMPredominante \"0201\"\n"
                             "          " + kNFeNs + "NaturezaOP \"Venda\"\n"
                             "          " + kNFeNs + "ValorST \"2\"\n"
                             "          " + kNFeNs + "ValorSeguro \"1\"\n");
}

// A receipt file, the invoice data found by load number, an order's
// cancellation by name and an invoice's integration number: every member
// read, the rest unspecified.
TEST_F(NFeINFe, ReceiptLoadInvoicesCancellationAndIntegration)
{
    // The prefix b is declared on Objeto itself because only the contents of the result are in
    // that namespace. Novo is not a member of the class; it is skipped and does not disturb those
    // before it.
    Responde("<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"" +
             QByteArray::fromStdString(kDC) + "Dominio.ObjetosDeValor.Embarcador.NFe\"><b:Arquivo>JVBERi0xLjQ=</b:Arquivo>"
             "<b:Extensao>pdf</b:Extensao><b:Novo>x</b:Novo></a:Objeto><a:Status>true</a:Status>");
    const auto canhoto = nfe.BuscarCanhoto(77);
    ASSERT_TRUE(canhoto);
    EXPECT_EQ(*canhoto->CodigoMensagem, 200);
    EXPECT_EQ(Ausentes(**canhoto->Objeto), std::vector<std::string>{});
    // The file arrives as base64 and is kept as that text. Whoever wants the bytes has to decode
    // them.
    EXPECT_EQ(*(*canhoto->Objeto)->Arquivo, "JVBERi0xLjQ=");
    EXPECT_EQ(*(*canhoto->Objeto)->Extensao, "pdf");
    EXPECT_EQ(Enviado(0), kEnvelope + "    " + kOp + "BuscarCanhoto\n      " + kOp + "protocolo \"77\"\n");

    // The two items separate three cases: the first has every member, with a Numero of 0; the
    // second has a nil Chave and leaves four members out altogether.
    Responde("<a:Objeto><a:Itens xmlns:b=\"" + QByteArray::fromStdString(kDC) +
             "Dominio.ObjetosDeValor.WebService.NFe\"><b:DadosNotaFiscal><b:Chave>K1</b:Chave>"
             "<b:CodigoIntegracaoDestinatario>D1</b:CodigoIntegracaoDestinatario>"
             "<b:CodigoIntegracaoEmitente>E1</b:CodigoIntegracaoEmitente><b:Numero>0</b:Numero>"
             "<b:NumeroCarga>CG-1</b:NumeroCarga><b:Serie>1</b:Serie></b:DadosNotaFiscal>"
             "<b:DadosNotaFiscal><b:Chave i:nil=\"true\"/><b:NumeroCarga>CG-2</b:NumeroCarga></b:DadosNotaFiscal>"
             "</a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>");
    const auto dados = nfe.BuscarNotasPorNumeroCarga(ArrayOfstring{"CG-1", "CG-2"}, "01/12/2026", std::nullopt, "FIL01",
                                                     std::nullopt, "VENDA");
    EXPECT_EQ(Enviado(1), kEnvelope + "    " + kOp + "BuscarNotasPorNumeroCarga\n"
                              "      " + kOp + "numerosCarga\n"
                              "        " + kArrays + "string \"CG-1\"\n"
                              "        " + kArrays + "string \"CG-2\"\n"
                              "      " + kOp + "dataCriacaoCargaInicial \"01/12/2026\"\n"
                              "      " + kOp + "dataCriacaoCargaFinal " + kNil + "\n"
                              "      " + kOp + "codigoIntegracaoFilial \"FIL01\"\n"
                              "      " + kOp + "destinatario " + kNil + "\n"
                              "      " + kOp + "codigoTipoOperacao \"VENDA\"\n");
    ASSERT_TRUE(dados);
    const auto& itens = *(*dados->Objeto)->Itens;
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(Ausentes(*itens[0]), std::vector<std::string>{});
    EXPECT_EQ(*itens[0]->Chave, "K1");
    EXPECT_EQ(*itens[0]->CodigoIntegracaoDestinatario, "D1");
    EXPECT_EQ(*itens[0]->CodigoIntegracaoEmitente, "E1");
    // A zero alone would prove little, since an unread number could also show as zero. Specified()
    // shows that the element was there.
    EXPECT_TRUE(itens[0]->Numero.Specified());
    EXPECT_EQ(*itens[0]->Numero, 0);
    EXPECT_EQ(*itens[0]->NumeroCarga, "CG-1");
    EXPECT_EQ(*itens[0]->Serie, "1");
    // A nil string reads as set and empty. It is therefore missing from the list of absent members
    // below, although the caller sees no text in it.
    EXPECT_TRUE(itens[1]->Chave.Specified());
    EXPECT_EQ(*itens[1]->Chave, "");
    EXPECT_EQ(Ausentes(*itens[1]), (std::vector<std::string>{"CodigoIntegracaoDestinatario",
                                                               "CodigoIntegracaoEmitente", "Numero", "Serie"}));

    Responde("<a:Objeto>AguardandoAprovacao</a:Objeto><a:Status>true</a:Status>");
    const auto cancelamento = nfe.SolicitarCancelamentoDoPedido(41, "Pedido duplicado");
    EXPECT_EQ(*cancelamento->Objeto, RetornoSolicitacaoCancelamento::AguardandoAprovacao);
    EXPECT_NE(Enviado(2).find("motivoDoCancelamento \"Pedido duplicado\""), std::string::npos);
    // A reply with neither Objeto nor Status is still a valid envelope, so the call returns
    // normally and both members stay unset.
    Responde("<a:Mensagem>Sem resposta</a:Mensagem>");
    const auto semResposta = nfe.SolicitarCancelamentoDoPedido(41, std::nullopt);
    EXPECT_FALSE(semResposta->Objeto.Specified());
    // The default of this enumeration is Cancelada, so a reply without an answer looks like a
    // cancellation to anyone who reads the value alone. Callers must ask Specified() first.
    EXPECT_EQ(*semResposta->Objeto, RetornoSolicitacaoCancelamento::Cancelada);
    EXPECT_FALSE(semResposta->Status.Specified());

    Responde("<a:DataRetorno>16/12/2026 11:00:00</a:DataRetorno><a:Objeto>9901</a:Objeto><a:Status>true</a:Status>");
    TokenNF2 token;
    token.Token = "TOKEN-1";
    const auto integrada = nfe.IntegrarNotaFiscal(&token);
    // The return date is plain text in this envelope and keeps the server's day-first form;
    // nothing parses it.
    EXPECT_EQ(*integrada->DataRetorno, "16/12/2026 11:00:00");
    EXPECT_EQ(*integrada->Objeto, 9901);
    // Index 4 because the second cancellation request, number 3, was sent too, although nobody
    // looks at it.
    EXPECT_EQ(Enviado(4), kEnvelope + "    " + kOp + "IntegrarNotaFiscal\n"
                              "      " + kOp + "tokenXML\n"
                              "        " + kNFeNs + "Token \"TOKEN-1\"\n");
}

// Releasing a page releases every invoice with all it holds (the sanitized
// build checks); a stand-alone receipt's party goes with it.
TEST_F(NFeINFe, ReleasingAPageFreesEveryInvoice)
{
    Responde(Fixture("notas_vinculadas.xml") + "<a:Status>true</a:Status>");
    auto retorno = nfe.BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(0, 2);
    ASSERT_TRUE(retorno);
    ASSERT_EQ((*retorno->Objeto)->Itens->size(), 2);
    // Releases the envelope, the page, both invoices and everything they own in one step. No
    // reference into the page may be used after this.
    retorno.reset();

    // The one nillable value of an invoice: nil reads as set, at its zero.
    Responde("<a:Objeto><a:Itens xmlns:b=\"" + QByteArray::fromStdString(kDC) +
             "Dominio.ObjetosDeValor.Embarcador.NFe\"><b:NotaFiscal><b:ClassificacaoNFe i:nil=\"true\"/>"
             "</b:NotaFiscal></a:Itens></a:Objeto><a:Status>true</a:Status>");
    retorno = nfe.BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(0, 1);
    const NotaFiscal4& nula = *(*(*retorno->Objeto)->Itens)[0];
    EXPECT_TRUE(nula.ClassificacaoNFe.Specified());
    EXPECT_EQ(*nula.ClassificacaoNFe, ClassificacaoNFe::Todos);
    retorno.reset();

    // Two prefixes are needed: Destinatario belongs to the NF-e namespace, but its own members
    // belong to that of Pessoas, so RazaoSocial is found only under p.
    Responde("<a:Objeto><a:Itens xmlns:b=\"" + QByteArray::fromStdString(kDC) +
             "Dominio.ObjetosDeValor.Embarcador.NFe\" xmlns:p=\"" + QByteArray::fromStdString(kDC) +
             "Dominio.ObjetosDeValor.Embarcador.Pessoas\"><b:CanhotoAvulso><b:DataEmissao>16/12/2026</b:DataEmissao>"
             "<b:Destinatario><p:RazaoSocial>Açougue Boa Carne</p:RazaoSocial></b:Destinatario><b:Numero>5</b:Numero>"
             "<b:PDF>JVBERi0=</b:PDF><b:SituacaoCanhoto>RecebidoCliente</b:SituacaoCanhoto></b:CanhotoAvulso>"
             "</a:Itens></a:Objeto><a:Status>true</a:Status>");
    auto avulsos = nfe.BuscarCanhotosAvulsos(12, 0, 10);
    const CanhotoAvulso2& avulso = *(*(*avulsos->Objeto)->Itens)[0];
    EXPECT_EQ(Ausentes(avulso), std::vector<std::string>{});
    EXPECT_EQ(*(*avulso.Destinatario)->RazaoSocial, "Açougue Boa Carne");
    EXPECT_EQ(*avulso.SituacaoCanhoto, SituacaoCanhoto::RecebidoCliente);
    EXPECT_EQ(*avulso.Numero, 5);
    avulsos.reset();

    // A token releases its endorsement.
    auto token = std::make_unique<TokenNF2>();
    // No expectation follows, because a leak or a double release would show only when the
    // sanitizer watches the run.
    token->AverbacaoNF = std::make_unique<Averbacao2>();
    token.reset();
}

// The binding as the table says: the action, the result element, and the
// irregular parameters.
TEST_F(NFeINFe, TheInterfaceIsBoundAsTheTableSays)
{
    const auto info = soap::InvRegistry().Find("INFe");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Document());
    EXPECT_EQ(info->WSDLEncoding, "utf-8");
    EXPECT_EQ(info->ActionOf("EnvioNFeColeta"), "http://tempuri.org/INFe/EnvioNFeColeta");
    EXPECT_EQ(info->Method("IntegrarNotaFiscal")->ReturnName, "IntegrarNotaFiscalResult");
    // Compared for equality and not tested bit by bit, so an extra flag fails as surely as a
    // missing one.
    EXPECT_EQ(info->Method("IntegrarNotaFiscal")->Flags, soap::pfOptional | soap::pfNillable);
    EXPECT_EQ(info->Param("VincularNotaFiscal", "VincularNotaFiscalResult")->Namespace.Full(),
              kDC + "VAV.WebService");
    EXPECT_EQ(info->Param("EnviarImagemCanhoto", "dataEntregaNotaCliente")->Flags, soap::pfNillable);
    // A parameter with nothing irregular about it has no row, and the lookup gives null. For the
    // tare and the invoice number that means no nil form, which is why the first test sees a null
    // tare refused.
    EXPECT_FALSE(info->Param("EnvioNFeColeta", "taraContainer"));
    EXPECT_FALSE(info->Param("EnviarImagemCanhoto", "numeroNota"));
    // These have a row but no flags, which differs from having no row: the parameter is
    // registered, yet it is neither optional nor nillable.
    for (const char* op : {"EnviarStreamImagemCanhoto", "EnviarStreamImagemOcorrencia"})
        EXPECT_EQ(info->Param(op, "imagem")->Flags, soap::pfNone) << op;
    for (const char* op : {"EnviarArquivoXMLNFe", "EnviarXMLNotaFiscal"}) {
        EXPECT_EQ(info->Param(op, "arquivo")->Flags, soap::pfNone) << op;
        EXPECT_EQ(info->Param(op, "arquivo")->Namespace.Full(), "http://schemas.microsoft.com/Message") << op;
    }
    for (const auto& [op, parametro] : std::vector<std::pair<const char*, const char*>>{
             {"EnvioNFeColeta", "listaLacres"}, {"EnvioNFeColeta", "listaChaves"},
             {"BuscarNotasPorNumeroCarga", "numerosCarga"}}) {
        // ArrayItemName gives each item its element name, and the namespace gives its prefix.
        // Together they produce the lines for "L-001" to "L-003" in the pickup test.
        const auto* p = info->Param(op, parametro);
        ASSERT_TRUE(p) << parametro;
        EXPECT_EQ(p->Namespace.Full(), "http://schemas.microsoft.com/2003/10/Serialization/Arrays") << parametro;
        EXPECT_EQ(p->ArrayItemName, "string") << parametro;
        EXPECT_EQ(p->Flags, soap::pfNillable) << parametro;
    }
    EXPECT_EQ(info->Param("IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio")->Namespace.Full(),
              kDC + "Dominio.ObjetosDeValor.MDFe");
    EXPECT_EQ(info->Param("IntegrarNotaFiscalPorPedido", "Pedido")->Namespace.Full(),
              kDC + "Dominio.ObjetosDeValor.WebService.Carga");

    // inicio and limite where the table puts them.
    const auto& vinculadas = Operacoes()[0];
    // An ASSERT, because the lines after it index into this row and would otherwise be reading
    // another operation. Positions count from zero, so 3 and 4 are the fourth and fifth of its
    // five parameters.
    ASSERT_EQ(vinculadas.Nome, "BuscarNotasFiscaisVinculadas");
    EXPECT_EQ(vinculadas.Lista()[3].Nome, "inicio");
    EXPECT_EQ(vinculadas.Lista()[4].Nome, "limite");
}

// The registrations, counted as the run time counts its calls; a second
// initialisation adds none; each name of two namespaces yields the class of
// its own, never the element class; what only another service lists is not
// here.
TEST_F(NFeINFe, TheServicesRegistry)
{
    // The interface, its action and its options; per operation its method,
    // its registered parameters and its result.
    const auto invocaveis = [] {
        // Looks the interface up and counts afresh on each call, so calling it again after the
        // registrations have been repeated sees any row they added. Results are stored among
        // Params, so the 1 stands for the method alone: with 34 methods, 119 is 3 + 34 + 82.
        const auto info = soap::InvRegistry().Find("INFe");
        std::size_t n = 3;
        for (const auto& [nome, metodo] : info->Methods)
            n += 1 + metodo.Params.size();
        return n;
    };
    EXPECT_EQ(invocaveis(), 119);
    auto& tipos = soap::ServiceTypes("INFe");
    // A copy of the counts at this moment, while tipos is a reference to the live registry. The
    // comparison after the repeated steps depends on that difference. The total is the sum of the
    // three: 174 + 80 + 32 = 286.
    const auto contagem = tipos.Counts();
    EXPECT_EQ(contagem.Classes, 174);
    EXPECT_EQ(contagem.Infos, 80);
    EXPECT_EQ(contagem.ItemNames, 32);
    EXPECT_EQ(contagem.Total(), 286);
    // The start-up list runs a unit once; its steps run again change nothing.
    soap::RunRegistrations();
    // Called directly, which goes round the list that runs each unit once, so the registering
    // functions themselves have to cope with being repeated.
    RegistraINFe();
    RegistraMensagens();
    EXPECT_EQ(tipos.Counts(), contagem);
    EXPECT_EQ(invocaveis(), 119);

    // The namespace is only the part after kDC, which is joined on in the loop.
    struct Caso {
        const char* ns;
        const char* xml;
        const char* classe;
    };
    // NotaFiscal and Empresa each appear twice with different namespaces and must give different
    // classes. The XML name alone is not a key; the pair is.
    for (const Caso& c : {Caso{"Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", "NotaFiscal4"},
                          Caso{"Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", "NotaFiscal3"},
                          Caso{"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", "Empresa3"},
                          Caso{"Dominio.ObjetosDeValor", "Empresa", "Empresa4"},
                          Caso{"Dominio.ObjetosDeValor.WebService.Carga", "Pedido", "Pedido2"},
                          Caso{"Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", "Produto2"},
                          Caso{"Dominio.ObjetosDeValor.MDFe", "ValePedagio", "ValePedagio2"},
                          Caso{"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", "Motorista2"}}) {
        const auto* tipo = tipos.FindByXmlName(kDC + c.ns, c.xml);
        ASSERT_TRUE(tipo) << c.ns << " " << c.xml;
        EXPECT_EQ(tipo->ClassName(), c.classe) << c.ns << " " << c.xml;
    }
    // The first name is the one ClassName() gives; the second is another name held for the same
    // type. Swapping them would change which class a lookup reports.
    EXPECT_EQ(tipos.Find<NotaFiscal4>()->ClassNames(), (std::vector<std::string>{"NotaFiscal4", "NotaFiscal2"}));
    EXPECT_EQ(tipos.Find<NotaFiscal3>()->ClassNames(), (std::vector<std::string>{"NotaFiscal3", "NotaFiscal"}));
    EXPECT_EQ(tipos.Find<Empresa4>()->ClassNames(), (std::vector<std::string>{"Empresa4", "Empresa2"}));
    // The class has a number at its end, but its XML name does not: the suffix tells C++ classes
    // apart and must not reach the wire.
    EXPECT_EQ(tipos.Find<ArrayOfNotaFiscal2>()->Info().XmlName(), "ArrayOfNotaFiscal");
    // Only the cargo and CT-e services carry these.
    EXPECT_FALSE(tipos.FindByXmlName(kDC + "Dominio.ObjetosDeValor.WebService.CTe", "CTe"));
    EXPECT_FALSE(tipos.FindByXmlName(kDC + "Dominio.ObjetosDeValor.WebService.Carga", "Carga"));
}

// Requires a reply whose Status is present and true, then names the class registered for R. R is
// deduced from the method's declared return type, so the name reflects the signature and not the
// reply's content. The checks are EXPECT because GoogleTest's ASSERT macros need a function
// returning void, and the && keeps a null reply from being dereferenced. An unregistered type
// gives an empty name.
template <class R>
std::string ClasseDe(const std::unique_ptr<R>& retorno)
{
    EXPECT_TRUE(retorno && retorno->Status.Specified() && *retorno->Status);
    const auto* tipo = soap::ServiceTypes("INFe").Find<R>();
    return tipo ? tipo->ClassName() : "";
}

// Every method sends its row: the operation, the action, the parameters in
// the row's order, and reads its row's result.
TEST_F(NFeINFe, EveryMethodSendsItsRow)
{
    // The arguments are mostly empty records, as the contents are tested elsewhere. They are
    // declared before the map because its functions capture them by reference and run only later,
    // in ConfereCadaMetodo.
    Protocolos4 p;
    const soap::TXSDecimal d("1");
    const auto data = Data("2026-12-16T10:00:00");
    const StreamBody bytes{1, 2, 3};
    const ArrayOfTokenNF tokens;
    const ArrayOfNotaFiscal notas;
    const ArrayOfNotaFiscalChave chaves;
    const ArrayOfstring textos{"a"};
    TokenNF2 token;
    Averbacao2 averbacao;
    ValePedagio2 vale;
    Pedido2 pedido;
    NotaFiscal3 nota;
    Canhoto2 canhoto;
    using F = std::function<std::string(INFe&)>;
    // Keyed by operation name, so the order of the entries here does not matter. A std::map keeps
    // only one entry per key and drops a repeated one without a word. A new method needs an entry
    // here, a row in the table and a higher count below.
    const std::map<std::string, F> chamadas = {
        {"BuscarNotasFiscaisVinculadas", [](INFe& n) { return ClasseDe(n.BuscarNotasFiscaisVinculadas(1, 2, "K", 0, 10)); }},
        {"EnviarStreamImagemCanhoto", [&](INFe& n) { return ClasseDe(n.EnviarStreamImagemCanhoto(bytes)); }},
        {"EnviarImagemCanhotoLeituraOCR", [](INFe& n) { return ClasseDe(n.EnviarImagemCanhotoLeituraOCR(1, "T")); }},
        {"EnviarImagemCanhoto", [&](INFe& n) { return ClasseDe(n.EnviarImagemCanhoto("1", "2", 3, 4, "T", data.get(), "K", 5, 6, "C")); }},
        {"BuscarCargasAguardandoNotasFiscais", [](INFe& n) { return ClasseDe(n.BuscarCargasAguardandoNotasFiscais(0, 10, "OP")); }},
        {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", [&](INFe& n) { return ClasseDe(n.ConfirmarRecebimentoCargaAguardandoNotasFiscais(&p)); }},
        {"EnviarArquivoXMLNFe", [&](INFe& n) { return ClasseDe(n.EnviarArquivoXMLNFe(bytes)); }},
        {"IntegrarNotasFiscais", [&](INFe& n) { return ClasseDe(n.IntegrarNotasFiscais(&p, tokens)); }},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", [&](INFe& n) { return ClasseDe(n.IntegrarNotasFiscaisComAverbacaoeValePedagio(&p, tokens, &averbacao, &vale)); }},
        {"IntegrarNotaFiscal", [&](INFe& n) { return ClasseDe(n.IntegrarNotaFiscal(&token)); }},
        {"InformarCancelamentoNotaFiscal", [](INFe& n) { return ClasseDe(n.InformarCancelamentoNotaFiscal(1)); }},
        {"IntegrarNotaFiscalPorPedido", [&](INFe& n) { return ClasseDe(n.IntegrarNotaFiscalPorPedido(&pedido, &token)); }},
        {"SolicitarNotasFiscais", [](INFe& n) { return ClasseDe(n.SolicitarNotasFiscais(1)); }},
        {"BuscarCanhotosAvulsos", [](INFe& n) { return ClasseDe(n.BuscarCanhotosAvulsos(1, 0, 10)); }},
        {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", [](INFe& n) { return ClasseDe(n.BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(0, 10)); }},
        {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", [](INFe& n) { return ClasseDe(n.ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(1)); }},
        {"ExcluirNotaFiscalPorChave", [&](INFe& n) { return ClasseDe(n.ExcluirNotaFiscalPorChave(&p, "K")); }},
        {"ExcluirNotaFiscal", [&](INFe& n) { return ClasseDe(n.ExcluirNotaFiscal(&p, 1)); }},
        {"RemoverNotaFiscal", [&](INFe& n) { return ClasseDe(n.RemoverNotaFiscal(&nota)); }},
        {"InformarNotasFiscaisPorNumeroControle", [&](INFe& n) { return ClasseDe(n.InformarNotasFiscaisPorNumeroControle(notas, "N")); }},
        {"InformarDadosContabeisNotaFiscal", [&](INFe& n) { return ClasseDe(n.InformarDadosContabeisNotaFiscal(notas)); }},
        {"IntegrarDadosNotasFiscais", [&](INFe& n) { return ClasseDe(n.IntegrarDadosNotasFiscais(&p, notas)); }},
        {"EnviarStreamImagemOcorrencia", [&](INFe& n) { return ClasseDe(n.EnviarStreamImagemOcorrencia(bytes)); }},
        {"EnviarDigitalizacaoCanhoto", [&](INFe& n) { return ClasseDe(n.EnviarDigitalizacaoCanhoto(&canhoto)); }},
        {"EnviarImagemOcorrencia", [](INFe& n) { return ClasseDe(n.EnviarImagemOcorrencia(1, 2, "T")); }},
        {"BuscarCanhotosNotasFiscaisDigitalizados", [](INFe& n) { return ClasseDe(n.BuscarCanhotosNotasFiscaisDigitalizados(0, 10)); }},
        {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", [](INFe& n) { return ClasseDe(n.ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(1)); }},
        {"BuscarCanhoto", [](INFe& n) { return ClasseDe(n.BuscarCanhoto(1)); }},
        {"BuscarCanhotoPorChaveNFe", [](INFe& n) { return ClasseDe(n.BuscarCanhotoPorChaveNFe("K")); }},
        {"SolicitarCancelamentoDoPedido", [](INFe& n) { return ClasseDe(n.SolicitarCancelamentoDoPedido(1, "M")); }},
        {"EnvioNFeColeta", [&](INFe& n) { return ClasseDe(n.EnvioNFeColeta("OS", "C", &d, textos, textos)); }},
        {"BuscarNotasPorNumeroCarga", [&](INFe& n) { return ClasseDe(n.BuscarNotasPorNumeroCarga(textos, "I", "F", "L", "D", "O")); }},
        {"EnviarXMLNotaFiscal", [&](INFe& n) { return ClasseDe(n.EnviarXMLNotaFiscal(bytes)); }},
        {"VincularNotaFiscal", [&](INFe& n) { return ClasseDe(n.VincularNotaFiscal(&p, chaves)); }},
    };
    // Stops the test before the walk if the table and this number part ways. The map above has 34
    // entries as well, one per operation.
    ASSERT_EQ(Operacoes().size(), 34);
    freightpeer::ConfereCadaMetodo(peer, nfe, "INFe", Operacoes(), chamadas);
}

} // namespace
