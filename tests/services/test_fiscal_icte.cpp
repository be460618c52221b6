// The CT-e service's client against a peer of ours: requests as the
// operation table and the records' rows say they go out, replies read back
// into their envelopes and pages, the cargo records under the service's
// names, and its registration.
#include "platform/soap/Registrations.h"
#include "services/freight/fiscal/cte/ICTe.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/platform/http/SoapPeer.h"
#include "tests/services/FreightPeer.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace {

using namespace freight::fiscal::cte;
using freight::TextoDeRegistro;
using freight::TOperacao;
using freight::TClasse;
using freight::TParametro;
using testpeer::NormalisedXml;

// Expected requests are written one element per line, two spaces per level, each name as
// {namespace}local and its text in quotes. The envelope stands at column 0 and the body at 2, so
// an operation starts at 4 and its parameters at 6.
const std::string kEnvelope = "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
                              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n";
// Kept without braces because the binding tests compare it as a plain namespace; the constants
// after it add a path and the braces, ready to stand before a local name.
const std::string kDC = "http://schemas.datacontract.org/2004/07/";
const std::string kCarga = "{" + kDC + "Dominio.ObjetosDeValor.WebService.Carga}";
const std::string kPessoas = "{" + kDC + "Dominio.ObjetosDeValor.Embarcador.Pessoas}";
const std::string kCTeWs = "{" + kDC + "Dominio.ObjetosDeValor.WebService.CTe}";
const std::string kCTeEmb = "{" + kDC + "Dominio.ObjetosDeValor.Embarcador.CTe}";
const std::string kArrays = "{http://schemas.microsoft.com/2003/10/Serialization/Arrays}";
// Follows the element's name after a space. An element with an empty text is written as its name
// alone, so nil and empty stay distinct in the expected text.
const std::string kNil = "{http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"";
// The operation and its parameters are in this namespace, while the members of a record take the
// namespace of that record's data contract.
const std::string kT = "{http://tempuri.org/}";

QByteArray Fixture(const std::string& nome)
{
    // The tests append the Status element to what this returns, and the a: prefix they use for it
    // must be one that the reply's envelope declares.
    return QByteArray::fromStdString(
        golden::ReadFile(std::filesystem::path(QUARION_FIXTURES_DIR) / "services/cte" / nome));
}

// Built from text and not from a floating number, so that the digits reach the request as given:
// 12.50 keeps its last zero.
std::unique_ptr<soap::TXSDecimal> Decimal(const char* texto) { return std::make_unique<soap::TXSDecimal>(texto); }

// The members a record read from a reply left unset, by the rows of its
// class in this service's registry.
template <class C>
std::vector<std::string> Ausentes(const C& registro)
{
    std::vector<std::string> faltam;
    // The cast to TClassInfo holds only for record classes, and the lookup needs C to be
    // registered with this service. A list or an enumeration must not be passed here.
    const auto& tipo = static_cast<const soap::TClassInfo&>(Tipos().Find<C>()->Info());
    // An empty result means the reply gave each member of the record. Otherwise the names come
    // back in the order of the rows, so a failed comparison prints which ones are missing.
    for (const soap::TMemberInfo* m : tipo.Members())
        if (!m->Access->Specified(registro))
            faltam.push_back(m->Name);
    return faltam;
}

// The base supplies the peer, the client under test and the helpers that set a reply and give back
// a request as normalised text. Request numbers count from 0 within a test, in the order of the
// calls.
class FiscalICTe : public freightpeer::TTesteCliente<ICTe> {
protected:
    FiscalICTe() : TTesteCliente("/CTe.svc") {}

    // The header's value is returned as sent, with the quotes SOAP 1.1 puts around an action, so
    // the expected strings carry escaped quotes. The request must already have been made, since
    // at() requires a valid index.
    QByteArray Acao(std::size_t i = 0) const { return peer.Requests().at(qsizetype(i)).Header("SOAPAction"); }

    // A second name for the base's client and not another client: calls through either one reach
    // the same peer.
    ICTe& ctes = cliente;
};


// The load's CT-e by its protocol, the sender naming it; the document
// format by its member name, never nil. The token variants put the token
// after the format, and last of all in the search by period.
TEST_F(FiscalICTe, TheCTeOfALoadAndTheTokenVariants)
{
    // Only two members of the sender are set, and only those two appear in the request. An unset
    // member is left out altogether, which is different from being sent empty or nil.
    auto remetente = std::make_unique<Pessoa2>();
    remetente->CPFCNPJ = "12.345.678/0001-90";
    remetente->RazaoSocial = "Frigorífico São João";
    Protocolos2 protocolo;
    protocolo.Remetente = std::move(remetente);
    protocolo.protocoloIntegracaoCarga = 1234;
    ASSERT_TRUE(ctes.BuscarCTes(&protocolo, TipoDocumentoRetorno::Nenhum, 0, 50));
    ASSERT_TRUE(ctes.BuscarCTesTk(&protocolo, TipoDocumentoRetorno::Nenhum, "TK-ção", 0, 50));
    // The lines both requests share are split where the token goes: this part comes before it and
    // janela after it. The sender element belongs to the cargo namespace, its own members to that
    // of the people records.
    const std::string protocoloEnviado = "      " + kT + "protocolo\n"
                                         "        " + kCarga + "Remetente\n"
                                         "          " + kPessoas + "CPFCNPJ \"12.345.678/0001-90\"\n"
                                         "          " + kPessoas + "RazaoSocial \"Frigorífico São João\"\n"
                                         "        " + kCarga + "protocoloIntegracaoCarga \"1234\"\n"
                                         "      " + kT + "tipoDocumentoRetorno \"Nenhum\"\n";
    const std::string janela = "      " + kT + "inicio \"0\"\n      " + kT + "limite \"50\"\n";
    EXPECT_EQ(Enviado(0), kEnvelope + "    " + kT + "BuscarCTes\n" + protocoloEnviado + janela);
    EXPECT_EQ(Enviado(1), kEnvelope + "    " + kT + "BuscarCTesTk\n" + protocoloEnviado + "      " + kT +
                              "token \"TK-ção\"\n" + janela);
    EXPECT_EQ(Acao(0), "\"http://tempuri.org/ICTe/BuscarCTes\"");
    EXPECT_EQ(Acao(1), "\"http://tempuri.org/ICTe/BuscarCTesTk\"");

    // The two optional texts are given differently on purpose: std::nullopt has to travel as nil,
    // and the empty string as an element with no text and no nil mark.
    ctes.BuscarCTesPorPeriodoTk("01/12/2026", "16/12/2026", TipoDocumentoRetorno::PDF, 10, 20, std::nullopt, "",
                                "TK-2");
    EXPECT_EQ(Enviado(2), kEnvelope + "    " + kT + "BuscarCTesPorPeriodoTk\n"
                              "      " + kT + "dataInicial \"01/12/2026\"\n"
                              "      " + kT + "dataFinal \"16/12/2026\"\n"
                              "      " + kT + "tipoDocumentoRetorno \"PDF\"\n"
                              "      " + kT + "inicio \"10\"\n"
                              "      " + kT + "limite \"20\"\n"
                              "      " + kT + "codigoTipoOperacao " + kNil + "\n"
                              "      " + kT + "situacao\n"
                              "      " + kT + "token \"TK-2\"\n");
    // A null protocol travels nil; the format is still written.
    ctes.BuscarCTes(nullptr, TipoDocumentoRetorno::Todos, 0, 0);
    // A start and a limit of 0 are written like other numbers; zero does not count as unset.
    EXPECT_EQ(Enviado(3), kEnvelope + "    " + kT + "BuscarCTes\n      " + kT + "protocolo " + kNil + "\n      " + kT +
                              "tipoDocumentoRetorno \"Todos\"\n      " + kT + "inicio \"0\"\n      " + kT +
                              "limite \"0\"\n");
}

// Settling a title: its code always written, 0 included, the decimals as
// their exact text; a null decimal has no nil form and is refused before
// anything is sent.
TEST_F(FiscalICTe, SettlingATitle)
{
    const soap::TXSDecimal acrescimo("12.50");
    const soap::TXSDecimal desconto("0");
    ctes.QuitarTituloCTe(0, "16/12/2026", "Pagamento à vista", &acrescimo, &desconto);
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kT + "QuitarTituloCTe\n"
                             "      " + kT + "codigoTitulo \"0\"\n"
                             "      " + kT + "dataPagamento \"16/12/2026\"\n"
                             "      " + kT + "observacao \"Pagamento à vista\"\n"
                             "      " + kT + "valorAcrescimo \"12.50\"\n"
                             "      " + kT + "valorDesconto \"0\"\n");
    // Each case leaves one decimal null and gives the other a value, so the parameter named in the
    // error can only be the null one.
    struct Caso {
        const char* nome;
        const soap::TXSDecimal* acrescimo;
        const soap::TXSDecimal* desconto;
    } casos[] = {{"valorAcrescimo", nullptr, &desconto}, {"valorDesconto", &acrescimo, nullptr}};
    for (const Caso& caso : casos) {
        try {
            // The date and the remark are absent too, but optional texts have a nil form, so the
            // refusal must come from the decimal.
            ctes.QuitarTituloCTe(7, std::nullopt, std::nullopt, caso.acrescimo, caso.desconto);
            // Reached only if the call returns without throwing; the failure is recorded here
            // because the catch block would otherwise just be skipped.
            ADD_FAILURE() << "a null " << caso.nome << " was sent";
        } catch (const soap::ESOAPError& e) {
            EXPECT_NE(std::string(e.what()).find(caso.nome), std::string::npos) << e.what();
        }
    }
    try {
        // The same refusal on another operation. The parameter's name is matched as the contract
        // spells it, valorCTeSustituicao, so the spelling must stay.
        ctes.AnularCTe(5, "16/12/2026", nullptr, "12345678000190", "Anulação", std::nullopt);
        ADD_FAILURE() << "a null valorCTeSustituicao was sent";
    } catch (const soap::ESOAPError& e) {
        EXPECT_NE(std::string(e.what()).find("valorCTeSustituicao"), std::string::npos) << e.what();
    }
    // Four calls were made and one request arrived: the first. The three refused calls failed
    // before reaching the peer.
    EXPECT_EQ(peer.Requests().size(), 1);
}

// Two keys as "string" items of the serialization-arrays namespace; the
// reply's states one per "SituacaoCTe" item, an element this client does
// not know skipped and a member left out unspecified.
TEST_F(FiscalICTe, TheStateOfTwoKeys)
{
    // The unknown element has a child of its own and stands before ChaveCTe, so the reader has to
    // skip its whole subtree and then go on with the members after it. The second item has no
    // ProtocoloCTe.
    Responde("<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\">"
             "<b:SituacaoCTe><b:ChaveCTe>K1</b:ChaveCTe><b:ProtocoloCTe>11</b:ProtocoloCTe>"
             "<b:SituacaoDocumento>Aprovado</b:SituacaoDocumento></b:SituacaoCTe>"
             "<b:SituacaoCTe><b:Novidade><b:Dentro>x</b:Dentro></b:Novidade><b:ChaveCTe>K2</b:ChaveCTe>"
             "<b:SituacaoDocumento>Inconsistente</b:SituacaoDocumento></b:SituacaoCTe>"
             "</a:Objeto><a:Status>true</a:Status>");
    const auto retorno = ctes.VerificarSituacaoCTe(ArrayOfstring{"K1", "K2"});
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kT + "VerificarSituacaoCTe\n"
                             "      " + kT + "chavesCTe\n"
                             "        " + kArrays + "string \"K1\"\n"
                             "        " + kArrays + "string \"K2\"\n");
    ASSERT_TRUE(retorno);
    ASSERT_EQ(retorno->Objeto->size(), 2);
    // Three steps lead to an item: the member is dereferenced to its list, the list is indexed,
    // and the owning pointer found there is dereferenced to the record.
    const SituacaoCTe2& primeira = *(*retorno->Objeto)[0];
    EXPECT_EQ(*primeira.ChaveCTe, "K1");
    EXPECT_EQ(*primeira.ProtocoloCTe, 11);
    EXPECT_EQ(*primeira.SituacaoDocumento, SituacaoDocumento::Aprovado);
    const SituacaoCTe2& segunda = *(*retorno->Objeto)[1];
    EXPECT_EQ(*segunda.ChaveCTe, "K2");
    // A member missing from the reply stays unspecified and is not read as 0, so a caller can tell
    // "no protocol" from a protocol of zero.
    EXPECT_FALSE(segunda.ProtocoloCTe.Specified());
    EXPECT_EQ(*segunda.SituacaoDocumento, SituacaoDocumento::Inconsistente);
    EXPECT_TRUE(*retorno->Status);
    EXPECT_FALSE(retorno->Mensagem.Specified());
}

// A correction letter: its fields as the element "CampoCCe" whose items
// are again "CampoCCe"; the letter itself the same way, its null dates nil.
TEST_F(FiscalICTe, CorrectionLetters)
{
    // Assigning a member is what marks it for sending. The false given to IndicadorRepeticao is
    // therefore written as "false" and not dropped as a default value.
    auto rua = std::make_unique<CampoCCe2>();
    rua->Descricao = "Endereço do recebedor";
    rua->GrupoCampo = "rem";
    rua->IndicadorRepeticao = false;
    rua->NomeCampo = "xLgr";
    rua->NumeroItemAlterado = 1;
    rua->QuantidadeCaracteres = 60;
    rua->TipoCampo = TipoCampoCCe::Texto;
    rua->ValorAlterado = "Rua Nova, 10";
    // The second field sets other members than the first, such as the counts of decimal and
    // integer digits. Each item of the list writes just what was set on it.
    auto valor = std::make_unique<CampoCCe2>();
    valor->NomeCampo = "vTPrest";
    valor->QuantidadeDecimais = 2;
    valor->QuantidadeInteiros = 13;
    valor->TipoCampo = TipoCampoCCe::Decimal;
    CamposCCe2 campos;
    // Edit() gives the list itself for changing. The items are owned by the list once moved in, so
    // rua and valor must not be used after these two lines.
    campos.CampoCCe.Edit().push_back(std::move(rua));
    campos.CampoCCe.Edit().push_back(std::move(valor));
    ctes.GerarCCe(&campos, 77);
    // Ten spaces, the depth of a list item: the parameter is at 6, the outer CampoCCe at 8 and
    // each inner one at 10. The two spaces put before it below give 12, the depth of a field's
    // members.
    const std::string c = "          " + kCTeWs;
    EXPECT_EQ(Enviado(0), kEnvelope + "    " + kT + "GerarCCe\n"
                              "      " + kT + "camposCCe\n"
                              "        " + kCTeWs + "CampoCCe\n"
                              "          " + kCTeWs + "CampoCCe\n"
                              "  " + c + "Descricao \"Endereço do recebedor\"\n"
                              "  " + c + "GrupoCampo \"rem\"\n"
                              "  " + c + "IndicadorRepeticao \"false\"\n"
                              "  " + c + "NomeCampo \"xLgr\"\n"
                              "  " + c + "NumeroItemAlterado \"1\"\n"
                              "  " + c + "QuantidadeCaracteres \"60\"\n"
                              "  " + c + "TipoCampo \"Texto\"\n"
                              "  " + c + "ValorAlterado \"Rua Nova, 10\"\n"
                              "          " + kCTeWs + "CampoCCe\n"
                              "  " + c + "NomeCampo \"vTPrest\"\n"
                              "  " + c + "QuantidadeDecimais \"2\"\n"
                              "  " + c + "QuantidadeInteiros \"13\"\n"
                              "  " + c + "TipoCampo \"Decimal\"\n"
                              "      " + kT + "protocoloCTe \"77\"\n");

    CCe2 carta;
    // A field with nothing set is still an item, and is written as an empty CampoCCe element.
    carta.CampoCCe.Edit().push_back(std::make_unique<CampoCCe2>());
    carta.ChaveCTe = "3526";
    // Assigning nullptr marks the date as given and null, so it goes out as nil. DataRetornoSefaz,
    // a date of the same record that is never assigned, does not appear in the request at all.
    carta.DataEmissao = nullptr;
    carta.Status = StatusCCe::Rejeicao;
    ctes.EnviarCCe(&carta);
    EXPECT_EQ(Enviado(1), kEnvelope + "    " + kT + "EnviarCCe\n"
                              "      " + kT + "cce\n"
                              "        " + kCTeWs + "CampoCCe\n"
                              "          " + kCTeWs + "CampoCCe\n"
                              "        " + kCTeWs + "ChaveCTe \"3526\"\n"
                              "        " + kCTeWs + "DataEmissao " + kNil + "\n"
                              "        " + kCTeWs + "Status \"Rejeicao\"\n");
}

// An endorsement: its integrating insurer of one enumeration, the policy's
// insurer of the other, both named SeguradoraAverbacao; the misspelt
// booking and the attempts last, 0 included.
TEST_F(FiscalICTe, AnEndorsementWithItsTwoInsurers)
{
    // The records are nested from the inside out: the insurer is moved into the policy and the
    // policy into the data. Each must be filled before its move, because the local pointer is
    // empty afterwards.
    auto seguradora = std::make_unique<Seguradora2>();
    seguradora->Nome = "Seguradora Paraná";
    auto apolice = std::make_unique<ApoliceSeguro2>();
    apolice->NumeroApolice = "AP-77";
    apolice->Responsavel = ResponsavelSeguro::Embarcador;
    apolice->Seguradora = std::move(seguradora);
    apolice->SeguradoraAverbacao = SeguradoraAverbacao::Bradesco;
    DadosAverbacao2 dados;
    dados.ApoliceSeguroAverbacao = std::move(apolice);
    dados.ChaveCTe = "3526";
    dados.NummeroBooking = "BK-9";
    dados.Percentual = nullptr;
    // This member has the same name as the policy's, but its type is IntegradoraAverbacao. The
    // type of the member decides which names are allowed, so the two enumerations cannot be
    // exchanged.
    dados.SeguradoraAverbacao = IntegradoraAverbacao::Quorum;
    dados.SituacaoFechamento = SituacaoAverbacaoFechamento::Todas;
    dados.Tipo = TipoAverbacaoCTe::Cancelamento;
    dados.tentativasIntegracao = 0;
    // The booking number is left out between two given texts. It must keep its place as a nil
    // element, so that the order of the parameters stays that of the operation.
    ctes.EnviarDadosAverbacao(&dados, "CG-1", std::nullopt, "OS-3");
    // Eight spaces, the depth of the parameter's direct members. Two more in front give the
    // policy's members at 10, and four more the name of the insurer at 12.
    const std::string e = "        " + kCTeEmb;
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kT + "EnviarDadosAverbacao\n"
                             "      " + kT + "dadosAverbacao\n" +
                             e + "ApoliceSeguroAverbacao\n"
                             "  " + e + "NumeroApolice \"AP-77\"\n"
                             "  " + e + "Responsavel \"Embarcador\"\n"
                             "  " + e + "Seguradora\n"
                             "    " + e + "Nome \"Seguradora Paraná\"\n"
                             "  " + e + "SeguradoraAverbacao \"Bradesco\"\n" +
                             e + "ChaveCTe \"3526\"\n" +
                             e + "NummeroBooking \"BK-9\"\n" +
                             e + "Percentual " + kNil + "\n" +
                             e + "SeguradoraAverbacao \"Quorum\"\n" +
                             e + "SituacaoFechamento \"Todas\"\n" +
                             e + "Tipo \"Cancelamento\"\n" +
                             e + "tentativasIntegracao \"0\"\n"
                             "      " + kT + "numeroCarga \"CG-1\"\n"
                             "      " + kT + "numeroBooking " + kNil + "\n"
                             "      " + kT + "numeroOS \"OS-3\"\n");
}

// Earlier CT-e of a load, two operations with two actions: the documents
// as items "CTe" of the shipper's CT-e namespace, as the parameter or as
// the list inside the web service's record.
TEST_F(FiscalICTe, EarlierCTeTwoWays)
{
    Protocolos2 protocolo;
    protocolo.protocoloIntegracaoCarga = 9;
    ArrayOfCTe2 anteriores;
    auto cte = std::make_unique<CTe3>();
    cte->Chave = "3525";
    anteriores.push_back(std::move(cte));
    // An earlier document with nothing set. It has to go out as an empty CTe element, so that the
    // list still has two items on the other side.
    anteriores.push_back(std::make_unique<CTe3>());
    // This operation and the one called further down differ by a single "s", CTes against CTe.
    // They take different parameters, so a mix-up of the names would change the body as well as
    // the action.
    ctes.IntegrarDadosCTesAnteriores(&protocolo, anteriores);
    EXPECT_EQ(Enviado(0), kEnvelope + "    " + kT + "IntegrarDadosCTesAnteriores\n"
                              "      " + kT + "protocolo\n"
                              "        " + kCarga + "protocoloIntegracaoCarga \"9\"\n"
                              "      " + kT + "Ctes\n"
                              "        " + kCTeEmb + "CTe\n"
                              "          " + kCTeEmb + "Chave \"3525\"\n"
                              "        " + kCTeEmb + "CTe\n");

    DadosCTes2 dados;
    auto outro = std::make_unique<CTe3>();
    outro->Numero = 0;
    // The list element belongs to the web service's record and has its namespace, but the items
    // inside it take the shipper's. A list's items are named by the type of the list and not by
    // the record that holds it.
    dados.ListaCte.Edit().push_back(std::move(outro));
    dados.ProtocoloDaCarga = 9;
    ctes.IntegrarDadosCTeAnteriores(&dados);
    EXPECT_EQ(Enviado(1), kEnvelope + "    " + kT + "IntegrarDadosCTeAnteriores\n"
                              "      " + kT + "dadosCtes\n"
                              "        " + kCTeWs + "ListaCte\n"
                              "          " + kCTeEmb + "CTe\n"
                              "            " + kCTeEmb + "Numero \"0\"\n"
                              "        " + kCTeWs + "ProtocoloDaCarga \"9\"\n");
    EXPECT_EQ(Acao(0), "\"http://tempuri.org/ICTe/IntegrarDadosCTesAnteriores\"");
    EXPECT_EQ(Acao(1), "\"http://tempuri.org/ICTe/IntegrarDadosCTeAnteriores\"");

    ArrayOfTokenCte tokens;
    auto token = std::make_unique<TokenCte2>();
    token->Token = "tk-1";
    tokens.push_back(std::move(token));
    // A null record travels as a nil element ahead of the list. The tokens are records too, so
    // each item is a TokenCte element with a Token inside it, and not a bare text.
    ctes.IntegrarCTesAnteriores(nullptr, tokens);
    EXPECT_EQ(Enviado(2), kEnvelope + "    " + kT + "IntegrarCTesAnteriores\n"
                              "      " + kT + "protocolo " + kNil + "\n"
                              "      " + kT + "TokensXMLCtes\n"
                              "        " + kCTeEmb + "TokenCte\n"
                              "          " + kCTeEmb + "Token \"tk-1\"\n");
}

// A CT-e document with every one of its members, each record and list
// with one member or item; its load's protocol after it.
TEST_F(FiscalICTe, ACompleteCTeDocument)
{
    // Gives a person with just the company name set, enough to tell the roles apart in the
    // expected text. The sender is built separately, with a tax number instead of a name.
    auto pessoa = [](const char* razao) {
        auto p = std::make_unique<Pessoa2>();
        p->RazaoSocial = razao;
        return p;
    };
    CTe3 cte;
    cte.CFOP = 5353;
    cte.CTeAnulacao = std::make_unique<CTeAnulacao2>();
    // The record must be assigned before it is edited: Edit() reaches the pointer held by the
    // member, and there is nothing to write to until the line above has put a record there.
    cte.CTeAnulacao.Edit()->ChaveCTeAnulado = "35261212345678000190570010000000021000000020";
    cte.CTeComplementar = std::make_unique<CTeComplementar4>();
    cte.CTeComplementar.Edit()->ChaveCTeComplementado = "35261212345678000190570010000000031000000030";
    cte.CTeSubstituicao = std::make_unique<CTeSubstituicao2>();
    cte.CTeSubstituicao.Edit()->Chave = "35261212345678000190570010000000041000000040";
    cte.Chave = "35261212345678000190570010000000011000000010";
    cte.ChaveCTEReferenciado = "35261212345678000190570010000000051000000050";
    cte.ChaveCTeComplementado = "35261212345678000190570010000000061000000060";
    cte.Codigo = 10;
    // This member and others below take values that are easily mistaken for unset: 0 here, a null
    // date, two empty texts and a false. They belong to the document as much as the rest.
    cte.CodigoDuplicado = 0;
    auto container = std::make_unique<ModalAquaviarioContainer2>();
    container->NumeroContainer = "MSCU1234567";
    cte.Containers.Edit().push_back(std::move(container));
    cte.DataCancelamento = nullptr;
    // The date is built from text without a zone or an offset, so the golden text has to show it
    // in the same way.
    cte.DataEmissao = std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromText("2026-12-16T10:00:00"));
    cte.Destinatario = pessoa("Açougue Central");
    cte.DetalhesRetira = "";
    auto anterior = std::make_unique<DocumentoAnterior2>();
    anterior->ChaveAcesso = "35261112345678000190570010000000991000000990";
    cte.DocumentosAnteriores.Edit().push_back(std::move(anterior));
    auto papel = std::make_unique<DocumentoAnteriorPapel2>();
    papel->Numero = "12";
    cte.DocumentosAnterioresDePapel.Edit().push_back(std::move(papel));
    cte.Duplicata = std::make_unique<Duplicata2>();
    cte.Duplicata.Edit()->Parcela = 1;
    cte.Emitente = std::make_unique<Empresa2>();
    cte.Emitente.Edit()->CNPJ = "12345678000190";
    cte.Expedidor = pessoa("Frigorífico Oeste Ltda");
    cte.IndicadorGlobalizado = OpcaoSimNao::Nao;
    cte.IndicadorIETomador = IndicadorIE::ContribuinteICMS;
    cte.InformacaoAdicionalContribuinte = "Carga refrigerada a -18 °C";
    cte.InformacaoAdicionalFisco = "ICMS diferido";
    cte.InformacaoCarga = std::make_unique<InformacaoCarga2>();
    cte.InformacaoCarga.Edit()->ProdutoPredominante = "Carne bovina congelada";
    cte.InformacaoModal = std::make_unique<InformacaoModal2>();
    cte.InformacaoModal.Edit()->NumeroBooking = "BK-1";
    cte.LocalidadeFimPrestacao = std::make_unique<Localidade2>();
    cte.LocalidadeFimPrestacao.Edit()->IBGE = 3550308;
    cte.LocalidadeInicioPrestacao = std::make_unique<Localidade2>();
    cte.LocalidadeInicioPrestacao.Edit()->Descricao = "Chapecó";
    cte.MensagemRetornoSefaz = "Autorizado o uso do CT-e";
    cte.ModalAereo = std::make_unique<ModalAereo2>();
    // 2 to the power of 40 is 1099511627776, far above the 32-bit limit of 2147483647, so a
    // narrower member would lose it. The cast comes before the shift because shifting a 32-bit int
    // by 40 is undefined.
    cte.ModalAereo.Edit()->NumeroMinuta = std::int64_t(1) << 40;
    cte.ModalAquaviario = std::make_unique<ModalAquaviario2>();
    cte.ModalAquaviario.Edit()->NumeroViagem = "V-1";
    cte.ModalDutoviario = std::make_unique<ModalDutoviario2>();
    cte.ModalDutoviario.Edit()->ValorTarifa = Decimal("0.01");
    cte.ModalFerroviario = std::make_unique<ModalFerroviario2>();
    cte.ModalFerroviario.Edit()->NumeroFluxoFerroviario = "F-1";
    cte.ModalMultimodal = std::make_unique<ModalMultimodal2>();
    cte.ModalMultimodal.Edit()->NumeroCOTM = "COTM-1";
    cte.ModalRodoviario = std::make_unique<ModalRodoviario2>();
    cte.ModalRodoviario.Edit()->RNTRC = "12345678";
    auto nfe = std::make_unique<NFe2>();
    nfe->Chave = "42261298765432000110550010000001231000001230";
    cte.NFEs.Edit().push_back(std::move(nfe));
    cte.NaturezaOP = "Prestação de serviço de transporte";
    auto nota = std::make_unique<NotaFiscal2>();
    nota->CFOP = "5101";
    cte.NotasFiscais.Edit().push_back(std::move(nota));
    cte.Numero = 1;
    cte.NumeroPedido = "PED-7";
    cte.NumeroRomaneio = "ROM-3";
    cte.NumeroViagem = "VG-9";
    auto lacre = std::make_unique<Observacao3>();
    lacre->Campo = "Lacre";
    lacre->Texto = "L-123";
    cte.ObservacoesContribuinte.Edit().push_back(std::move(lacre));
    auto fisco = std::make_unique<Observacao3>();
    fisco->Texto = "Sem observações";
    cte.ObservacoesFisco.Edit().push_back(std::move(fisco));
    // The general remark is a single record, while the contributor's and the tax office's remarks
    // are lists, though the three hold the same class.
    cte.ObservacoesGeral = std::make_unique<Observacao3>();
    cte.ObservacoesGeral.Edit()->Texto = "Entregar até as 18h";
    auto outro = std::make_unique<OutroDocumento2>();
    outro->Descricao = "Declaração";
    cte.OutrosDocumentos.Edit().push_back(std::move(outro));
    cte.PesoTotal = Decimal("12500.500");
    auto perigoso = std::make_unique<ProdutoPerigoso2>();
    perigoso->ClasseRisco = "9";
    cte.ProdutosPerigosos.Edit().push_back(std::move(perigoso));
    cte.Protocolo = "135260000000001";
    cte.ProtocoloCancelamentoInutilizacao = "";
    auto quantidade = std::make_unique<QuantidadeCarga2>();
    quantidade->Medida = "PESO BRUTO";
    quantidade->Quantidade = Decimal("12500.500");
    // There are two unit enumerations with the XML name UnidadeMedida. This member takes the one
    // registered here as UnidadeMedida2, from the Dominio.Enumeradores namespace.
    quantidade->Unidade = UnidadeMedida2::KG;
    cte.QuantidadesCarga.Edit().push_back(std::move(quantidade));
    cte.Recebedor = pessoa("Entreposto Sul");
    cte.Remetente = std::make_unique<Pessoa2>();
    cte.Remetente.Edit()->CPFCNPJ = "12.345.678/0001-90";
    cte.Retira = false;
    auto seguro = std::make_unique<Seguro2>();
    seguro->Apolice = "AP-1";
    cte.Seguros.Edit().push_back(std::move(seguro));
    cte.Serie = "1";
    cte.SituacaoCTeSefaz = SituacaoCTeSefaz::Autorizada;
    cte.TipoAmbiente = TipoAmbiente::Homologacao;
    cte.TipoCTE = TipoCTE::Normal;
    cte.TipoImpressao = TipoImpressao::Retrato;
    cte.TipoModal = TipoModal::Rodoviario;
    cte.TipoPagamento = TipoPagamento::A_Pagar;
    cte.TipoServico = TipoServico::Normal;
    cte.TipoTomador = TipoTomador::Remetente;
    cte.Tomador = pessoa("Frigorífico Oeste Ltda");
    cte.ValorFrete = std::make_unique<FreteValor2>();
    cte.ValorFrete.Edit()->FreteProprio = Decimal("1500.00");
    cte.Versao = "4.00";
    // Markup inside a text member. It has to be escaped on the way out, since otherwise it would
    // arrive as a child element and not as text.
    cte.Xml = "<cteProc/>";
    ctes.EnviarCTe(&cte, 4711);
    // The whole normalised request is compared with a stored text, so a change of order, namespace
    // or format in one member fails here, and an intended change needs that file updated.
    EXPECT_TRUE(golden::TextMatches(Enviado(), "services/cte/enviar_cte.txt"));
    EXPECT_EQ(Acao(), "\"http://tempuri.org/ICTe/EnviarCTe\"");
}


// The two records named "CTe": the document of the shipper's namespace by
// key, the platform's CT-e of the web service's by protocol; every member
// of each read.
TEST_F(FiscalICTe, TheTwoCTeRecordsAreRead)
{
    Responde(Fixture("cte_por_chave.xml") + "<a:Status>true</a:Status>");
    const auto documento = ctes.BuscarCTePorChave("3526");
    // Two pointers are checked: the envelope itself and the record it holds. The inner one must
    // not be null before the double dereference on the next line.
    ASSERT_TRUE(documento && *documento->Objeto);
    const CTe3& cte3 = **documento->Objeto;
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // names of the members that were not read.
    EXPECT_EQ(Ausentes(cte3), std::vector<std::string>{});
    EXPECT_EQ(*cte3.Chave, "Chave ção");
    EXPECT_EQ(cte3.NotasFiscais->size(), 1);
    EXPECT_EQ(*cte3.TipoTomador, TipoTomador::Outros);
    // The issuer comes in the reply with only part of its members. The 19 it leaves out must be
    // reported as unset, which also shows that the helper does not simply return an empty list.
    EXPECT_EQ(Ausentes(**cte3.Emitente).size(), 19);

    Responde(Fixture("cte_por_protocolo.xml") + "<a:Status>true</a:Status>");
    // Both methods return the same envelope class, so one loop can check the two results. The
    // reply is set once above and serves both calls.
    std::vector<std::unique_ptr<RetornoOfCTepIzbOyUQ2>> retornos;
    retornos.push_back(ctes.BuscarCTePorProtocolo(5, TipoDocumentoRetorno::XML));
    retornos.push_back(ctes.BuscarCTeCanceladoPorProtocolo(5, "Cancelado"));
    for (const auto& retorno : retornos) {
        ASSERT_TRUE(retorno && *retorno->Objeto);
        const CTe4& cte4 = **retorno->Objeto;
        EXPECT_EQ(Ausentes(cte4), std::vector<std::string>{});
        EXPECT_EQ(*cte4.Chave, "Chave ção");
        EXPECT_EQ(cte4.ProtocolosDePedidos->size(), 1);
        EXPECT_EQ(cte4.Motoristas->size(), 1);
    }
    // Request 0 was the search by key at the start of the test, so index 1 is the first of the two
    // searches by protocol, the one that was given a format.
    EXPECT_NE(Enviado(1).find("tipoDocumentoRetorno \"XML\""), std::string::npos);
}

// An invoice's data with its grouped invoices as items "Faturas" of the
// element "Faturas", and its voyage with the vessel, port, terminal and
// schedules.
TEST_F(FiscalICTe, TheInvoicesOfACTe)
{
    Responde(Fixture("faturas_cte.xml") + "<a:Status>true</a:Status>");
    const auto retorno = ctes.BuscarFaturasCTePorProtocolo(8);
    ASSERT_TRUE(retorno && *retorno->Objeto);
    const FaturasCTe2& faturas = **retorno->Objeto;
    EXPECT_EQ(Ausentes(faturas), std::vector<std::string>{});
    // The count is asserted before the list is indexed. The same name, Faturas, stands here for
    // the member, its items and, with a 2 added, the class of the items.
    ASSERT_EQ(faturas.Faturas->size(), 1);
    const Faturas2& fatura = *(*faturas.Faturas)[0];
    EXPECT_EQ(Ausentes(fatura), std::vector<std::string>{});
    EXPECT_EQ(*fatura.SituacaoFatura, SituacaoFatura::AprovacaoRejeitada);
    // The voyage is followed member by member because the helper looks at one record and not into
    // those inside it. A vessel that was present but half read would pass the check on the voyage
    // alone.
    const Viagem2& viagem = **faturas.Viagem;
    EXPECT_EQ(Ausentes(viagem), std::vector<std::string>{});
    EXPECT_EQ(Ausentes(**viagem.Navio), std::vector<std::string>{});
    EXPECT_EQ(Ausentes(**viagem.PortoAtracacao), std::vector<std::string>{});
    EXPECT_EQ(Ausentes(**viagem.TerminalAtracacao), std::vector<std::string>{});
    ASSERT_EQ(viagem.Schedules->size(), 1);
    EXPECT_EQ(Ausentes(*(*viagem.Schedules)[0]), std::vector<std::string>{});
    EXPECT_EQ(Ausentes(**faturas.Empresa), std::vector<std::string>{});
}

// A page of titles: the total beyond the page, the first title whole with
// its CT-e, the second empty.
TEST_F(FiscalICTe, APageOfTitles)
{
    Responde(Fixture("titulos.xml") + "<a:Status>true</a:Status>");
    const auto retorno = ctes.BuscarTitulosPorPeriodo(0, 2, "01/12/2026", "16/12/2026");
    // Here the window, start and limit, goes before the dates, whereas BuscarCTesPorPeriodoTk puts
    // the dates first. The order is that of the operation and not a common pattern.
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kT + "BuscarTitulosPorPeriodo\n"
                             "      " + kT + "inicio \"0\"\n"
                             "      " + kT + "limite \"2\"\n"
                             "      " + kT + "dataInicial \"01/12/2026\"\n"
                             "      " + kT + "dataFinal \"16/12/2026\"\n");
    ASSERT_TRUE(retorno && *retorno->Objeto);
    const PaginacaoOfTitulopIzbOyUQ2& pagina = **retorno->Objeto;
    // The total counts the titles that match and not those on the page: 57 in all, with 2 items
    // returned for a limit of 2.
    EXPECT_EQ(*pagina.NumeroTotalDeRegistro, 57);
    ASSERT_EQ(pagina.Itens->size(), 2);
    const Titulo2& titulo = *(*pagina.Itens)[0];
    EXPECT_EQ(Ausentes(titulo), std::vector<std::string>{});
    EXPECT_EQ(*titulo.StatusPagamento, StatusTitulo::Bloqueado);
    EXPECT_EQ(Ausentes(**titulo.CTe), std::vector<std::string>{});
    // An item without content is kept as a record and not dropped from the page; its five members
    // are reported as unset.
    EXPECT_EQ(Ausentes(*(*pagina.Itens)[1]).size(), 5);
}

// Endorsement data by key: the policy with its insurer and the insurer's
// client, the two enumerations of the same member name read apart.
TEST_F(FiscalICTe, EndorsementDataByKey)
{
    Responde(Fixture("dados_averbacao.xml") + "<a:Status>true</a:Status>");
    const auto retorno = ctes.BuscarDadosAverbacao("3526");
    ASSERT_TRUE(retorno);
    ASSERT_EQ(retorno->Objeto->size(), 1);
    const DadosAverbacao2& dados = *(*retorno->Objeto)[0];
    EXPECT_EQ(Ausentes(dados), std::vector<std::string>{});
    // Both enumerations have a member called Senig, so the same text in the reply must give a
    // value of one type here and of the other for the policy below.
    EXPECT_EQ(*dados.SeguradoraAverbacao, IntegradoraAverbacao::Senig);
    EXPECT_EQ(*dados.NummeroBooking, "NummeroBooking ção");
    const ApoliceSeguro2& apolice = **dados.ApoliceSeguroAverbacao;
    EXPECT_EQ(Ausentes(apolice), std::vector<std::string>{});
    EXPECT_EQ(*apolice.SeguradoraAverbacao, SeguradoraAverbacao::Senig);
    EXPECT_EQ(Ausentes(**apolice.Seguradora), std::vector<std::string>{});
    // The path goes from the policy's member to its insurer, then to the insurer's client, and
    // each record on the way needs its own check.
    EXPECT_EQ(Ausentes(**(*apolice.Seguradora)->ClienteSeguradora), std::vector<std::string>{});
}

// The cargo service's CT-e document, built under this service's names,
// writes exactly what the cargo fixture holds for it.
TEST_F(FiscalICTe, TheCargoCTeDocumentWritesTheSame)
{
    auto aereo = std::make_unique<ModalAereo2>();
    aereo->NumeroMinuta = std::int64_t(1) << 40;
    // The items added empty, here and in the lists of drivers and barges below, are enough to show
    // the element name each list gives its items.
    aereo->Manuseios.Edit().push_back(std::make_unique<ModalAereoManuseio2>());
    auto ferrovia = std::make_unique<ModalFerroviarioFerrovia2>();
    ferrovia->Ferrovia = 1.5;
    auto ferroviario = std::make_unique<ModalFerroviario2>();
    ferroviario->Ferrovias.Edit().push_back(std::move(ferrovia));
    auto dutoviario = std::make_unique<ModalDutoviario2>();
    dutoviario->DataFimPrestacaoServico = nullptr;
    dutoviario->DataInicioPrestacaoServico = nullptr;
    dutoviario->ValorTarifa = Decimal("0.01");
    auto modal = std::make_unique<InformacaoModal2>();
    // The five codes and the five ports have names that differ only in the ordinal at the end.
    // Distinct values, D1 to D5 and 1 to 5, would reveal two of them written in each other's
    // place.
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
    // As a double this fourteen-digit number is exact, being below 2 to the power of 53. What the
    // comparison tests is its text, which must match the one in the cargo fixture.
    substituicao->Emitente = 12345678000199.0;
    auto rodoviario = std::make_unique<ModalRodoviario2>();
    rodoviario->Motoristas.Edit().push_back(std::make_unique<Motorista3>());
    auto aquaviario = std::make_unique<ModalAquaviario2>();
    aquaviario->Balsas.Edit().push_back(std::make_unique<ModalAquaviarioBalsa2>());
    auto multimodal = std::make_unique<ModalMultimodal2>();
    multimodal->NumeroCOTM = "COTM-1";
    // Under this service the short name CTe means the class CTe3, the shipper's document. In the
    // cargo service that class goes by CTe2, and CTe is a name of CTe4.
    CTe cte;
    cte.CTeSubstituicao = std::move(substituicao);
    cte.InformacaoModal = std::move(modal);
    cte.ModalAereo = std::move(aereo);
    cte.ModalAquaviario = std::move(aquaviario);
    cte.ModalDutoviario = std::move(dutoviario);
    cte.ModalFerroviario = std::move(ferroviario);
    cte.ModalMultimodal = std::move(multimodal);
    cte.ModalRodoviario = std::move(rodoviario);
    ctes.EnviarCTe(&cte, 1);

    // The cargo fixture's CT-e element and its children, two levels up.
    std::istringstream carga(golden::ReadFile(std::filesystem::path(QUARION_FIXTURES_DIR) /
                                              "services/cargas/adicionar_carga_cte.txt"));
    // The wrapper is written by hand because the operation and the parameter differ from the cargo
    // request. The fixture's own CTe line is not copied; the cte line here takes its place.
    std::string esperado = kEnvelope + "    " + kT + "EnviarCTe\n      " + kT + "cte\n";
    // Once set, this is not cleared, so everything after the CTe line is taken up to the end of
    // the file. The fixture must therefore have nothing after the CT-e's children.
    bool dentro = false;
    for (std::string linha; std::getline(carga, linha);) {
        // The whole line is compared, indentation included, so only a CTe element at column 10
        // starts the copy. Its children stand at 12 there and belong at 8 here, hence the four
        // characters cut from each line.
        if (linha == "          " + kCTeEmb + "CTe")
            dentro = true;
        else if (dentro)
            esperado += linha.substr(4) + "\n";
    }
    esperado += "      " + kT + "protocoloCarga \"1\"\n";
    EXPECT_EQ(Enviado(), esperado);
}


template <class R>
std::string ClasseDe(const std::unique_ptr<R>& retorno)
{
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns a string. A null result stops the condition before its members are read.
    EXPECT_TRUE(retorno && retorno->Status.Specified() && *retorno->Status);
    // The name comes from the static type R and not from the object, so it is available even when
    // the call returned nothing, and the comparison with the operation's row can still be made.
    return Tipos().Find<R>()->ClassName();
}

// Every method sends its row: the operation, the action, the parameters in
// the row's order, and reads its row's result.
TEST_F(FiscalICTe, EveryMethodSendsItsRow)
{
    // These arguments are captured by reference in the calls below, so they must live until the
    // check at the end has run them. The records are left empty, since their contents are covered
    // by the tests above.
    Protocolos2 p;
    const soap::TXSDecimal d("1");
    const auto N = TipoDocumentoRetorno::Nenhum;
    CamposCCe2 campos;
    CCe2 cce;
    const ArrayOfstring chaves{"K"};
    const StreamBody arquivo;
    const ArrayOfCTe2 anteriores;
    const ArrayOfTokenCte tokens;
    RetornoIntegracaoPagamento2 pagamento;
    CTe3 cte;
    DadosAverbacao2 averbacao;
    DadosDoMercante2 mercante;
    DadosCTes2 dadosCtes;
    RequestAnulacaoGerencial2 anulacao;
    using F = std::function<std::string(ICTe&)>;
    // The key is the operation's name, under which its call is found. Each call returns the class
    // name of its result, so that the result type can be held against the row as well. The map
    // sorts by name, so its order says nothing about the order of the table.
    const std::map<std::string, F> chamadas = {
        {"BuscarAverbacaoCTes", [&](ICTe& c) { return ClasseDe(c.BuscarAverbacaoCTes(&p, N, 0, 1)); }},
        {"BuscarCTes", [&](ICTe& c) { return ClasseDe(c.BuscarCTes(&p, N, 0, 1)); }},
        {"BuscarCTesTk", [&](ICTe& c) { return ClasseDe(c.BuscarCTesTk(&p, N, "t", 0, 1)); }},
        {"BuscarCTesPorCarga", [&](ICTe& c) { return ClasseDe(c.BuscarCTesPorCarga(1, N, 0, 1)); }},
        {"BuscarCTesPorOcorrencia", [&](ICTe& c) { return ClasseDe(c.BuscarCTesPorOcorrencia(1, N, 0, 1)); }},
        {"BuscarCTesPorBoleto", [&](ICTe& c) { return ClasseDe(c.BuscarCTesPorBoleto("1", "2", N, 0, 1)); }},
        {"BuscarCTesPorPeriodo",
         [&](ICTe& c) { return ClasseDe(c.BuscarCTesPorPeriodo("a", "b", N, 0, 1, "c", "d")); }},
        {"BuscarCTesPorPeriodoTk",
         [&](ICTe& c) { return ClasseDe(c.BuscarCTesPorPeriodoTk("a", "b", N, 0, 1, "c", "d", "t")); }},
        {"BuscarCTesComplementaresAguardandoIntegracao",
         [&](ICTe& c) { return ClasseDe(c.BuscarCTesComplementaresAguardandoIntegracao(N, "S", 0, 1)); }},
        {"ConfirmarIntegracaoCTeComplementar",
         [](ICTe& c) { return ClasseDe(c.ConfirmarIntegracaoCTeComplementar(1)); }},
        {"GerarCCe", [&](ICTe& c) { return ClasseDe(c.GerarCCe(&campos, 1)); }},
        {"EnviarCCe", [&](ICTe& c) { return ClasseDe(c.EnviarCCe(&cce)); }},
        {"ConfirmarRecebimentoCancelamentoCTeComplementar",
         [](ICTe& c) { return ClasseDe(c.ConfirmarRecebimentoCancelamentoCTeComplementar(1)); }},
        {"BuscarCTePorProtocolo", [&](ICTe& c) { return ClasseDe(c.BuscarCTePorProtocolo(1, N)); }},
        {"InformarPrevisaoPagamentoCTe",
         [](ICTe& c) { return ClasseDe(c.InformarPrevisaoPagamentoCTe(1, "a", "b")); }},
        {"ConfirmarPagamentoCTe", [](ICTe& c) { return ClasseDe(c.ConfirmarPagamentoCTe(1, "a", "b")); }},
        {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
         [](ICTe& c) { return ClasseDe(c.BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(0, 1)); }},
        {"BuscarTitulosPorPeriodo", [](ICTe& c) { return ClasseDe(c.BuscarTitulosPorPeriodo(0, 1, "a", "b")); }},
        {"BuscarCTeCanceladoPorProtocolo",
         [](ICTe& c) { return ClasseDe(c.BuscarCTeCanceladoPorProtocolo(1, "a")); }},
        {"ConfirmarConsultaCTeCancelado", [](ICTe& c) { return ClasseDe(c.ConfirmarConsultaCTeCancelado(1)); }},
        {"BuscarOutrosDocsPorPeriodo",
         [&](ICTe& c) { return ClasseDe(c.BuscarOutrosDocsPorPeriodo("a", "b", N, 0, 1)); }},
        {"BuscarFaturaCTes", [&](ICTe& c) { return ClasseDe(c.BuscarFaturaCTes(&p, N, 0, 1)); }},
        {"QuitarTituloCTe", [&](ICTe& c) { return ClasseDe(c.QuitarTituloCTe(1, "a", "b", &d, &d)); }},
        {"BuscarFaturasCTePorProtocolo", [](ICTe& c) { return ClasseDe(c.BuscarFaturasCTePorProtocolo(1)); }},
        {"BuscarNotaFiscal", [](ICTe& c) { return ClasseDe(c.BuscarNotaFiscal("a")); }},
        {"BuscarCTesFaturadosPendenteDeIntegracao",
         [](ICTe& c) { return ClasseDe(c.BuscarCTesFaturadosPendenteDeIntegracao(0, 1)); }},
        {"ConfirmarIntegracaoCTeFaturado", [](ICTe& c) { return ClasseDe(c.ConfirmarIntegracaoCTeFaturado(1)); }},
        {"VerificarSituacaoCTe", [&](ICTe& c) { return ClasseDe(c.VerificarSituacaoCTe(chaves)); }},
        {"EnviarArquivoXMLCTe", [&](ICTe& c) { return ClasseDe(c.EnviarArquivoXMLCTe(arquivo)); }},
        {"AnularCTe", [&](ICTe& c) { return ClasseDe(c.AnularCTe(1, "a", &d, "b", "c", "d")); }},
        {"IntegrarDadosCTesAnteriores",
         [&](ICTe& c) { return ClasseDe(c.IntegrarDadosCTesAnteriores(&p, anteriores)); }},
        {"IntegrarCTesAnteriores", [&](ICTe& c) { return ClasseDe(c.IntegrarCTesAnteriores(&p, tokens)); }},
        {"ReemitirCTesRejeitados", [](ICTe& c) { return ClasseDe(c.ReemitirCTesRejeitados(1)); }},
        {"RetornarIntegracaoPagamento",
         [&](ICTe& c) { return ClasseDe(c.RetornarIntegracaoPagamento(&pagamento)); }},
        {"BuscarCTePorChave", [](ICTe& c) { return ClasseDe(c.BuscarCTePorChave("a")); }},
        {"EnviarCTeAnterior", [&](ICTe& c) { return ClasseDe(c.EnviarCTeAnterior(&cte, "a", "b", "c")); }},
        {"EnviarDadosAverbacao",
         [&](ICTe& c) { return ClasseDe(c.EnviarDadosAverbacao(&averbacao, "a", "b", "c")); }},
        {"BuscarDadosAverbacao", [](ICTe& c) { return ClasseDe(c.BuscarDadosAverbacao("a")); }},
        {"SalvarDadosDoMercante", [&](ICTe& c) { return ClasseDe(c.SalvarDadosDoMercante(&mercante)); }},
        {"IntegrarDadosCTeAnteriores", [&](ICTe& c) { return ClasseDe(c.IntegrarDadosCTeAnteriores(&dadosCtes)); }},
        {"RealizarAnulacaoGerencial", [&](ICTe& c) { return ClasseDe(c.RealizarAnulacaoGerencial(&anulacao)); }},
        {"EnviarCTe", [&](ICTe& c) { return ClasseDe(c.EnviarCTe(&cte, 1)); }},
    };
    freightpeer::ConfereCadaMetodo(peer, ctes, "ICTe", Operacoes(), chamadas);
    // The same 42 as the methods counted in the registry test. A new operation needs an entry in
    // the map and both numbers raised.
    EXPECT_EQ(chamadas.size(), 42);
}

// The binding: the action of the longest name, the result element, and
// the parameters that register otherwise than the usual.
TEST_F(FiscalICTe, TheInterfaceIsBoundAsTheTableSays)
{
    const auto info = soap::InvRegistry().Find("ICTe");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Document());
    EXPECT_EQ(info->WSDLEncoding, "utf-8");
    EXPECT_EQ(info->ActionOf("BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta"),
              "http://tempuri.org/ICTe/BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta");
    // The two names differ by one letter, so this guards against both operations being bound to a
    // single action.
    EXPECT_NE(info->ActionOf("IntegrarDadosCTesAnteriores"), info->ActionOf("IntegrarDadosCTeAnteriores"));
    EXPECT_EQ(info->Method("EnviarCTe")->ReturnName, "EnviarCTeResult");
    // The flags of the result are held in two places: on the method as optional and nillable, and
    // on its parameter entry, checked below, as nillable only.
    EXPECT_EQ(info->Method("EnviarCTe")->Flags, soap::pfOptional | soap::pfNillable);
    EXPECT_EQ(info->Param("EnviarCTe", "EnviarCTeResult")->Namespace.Full(), kDC + "VAV.WebService");
    EXPECT_EQ(info->Param("EnviarCTe", "EnviarCTeResult")->Flags, soap::pfNillable);
    // Nothing is registered for these parameters, so the lookup finds no entry and they have no
    // nillable flag. This agrees with SettlingATitle, where a null decimal is refused and not sent
    // as nil.
    for (const char* naoRegistrado : {"valorAcrescimo", "valorDesconto", "codigoTitulo"})
        EXPECT_FALSE(info->Param("QuitarTituloCTe", naoRegistrado)) << naoRegistrado;
    EXPECT_FALSE(info->Param("AnularCTe", "valorCTeSustituicao"));

    // Counts the matches, because the checks inside the loop would also pass if no operation had
    // the parameter. Twelve operations take a document format.
    int comFormato = 0;
    for (const TOperacao& op : Operacoes())
        for (const TParametro& p : op.Lista())
            if (p.Nome == "tipoDocumentoRetorno") {
                ++comFormato;
                EXPECT_EQ(TextoDeRegistro(p), "[Namespace=\"" + kDC + "Dominio.ObjetosDeValor.Embarcador.Enumeradores\"]");
                // With no flag the format cannot be nil, so an operation that takes it needs a
                // value; Nenhum is the one that asks for none.
                EXPECT_EQ(p.Flags, soap::pfNone);
                EXPECT_EQ(info->Param(std::string(op.Nome), "tipoDocumentoRetorno")->Flags, soap::pfNone);
            }
    EXPECT_EQ(comFormato, 12);

    struct Row {
        const char* operacao;
        const char* parametro;
        // The registration options as text. An empty text does not mean an unregistered parameter:
        // the last two rows have no namespace to declare and are registered for their nillable
        // flag.
        std::string texto;
        unsigned flags;
    };
    const Row rows[] = {
        {"VerificarSituacaoCTe", "chavesCTe",
         "[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"string\"]",
         soap::pfNillable},
        {"EnviarArquivoXMLCTe", "arquivo", "[Namespace=\"http://schemas.microsoft.com/Message\"]", soap::pfNone},
        {"IntegrarDadosCTesAnteriores", "Ctes",
         "[Namespace=\"" + kDC + "Dominio.ObjetosDeValor.Embarcador.CTe\", ArrayItemName=\"CTe\"]", soap::pfNillable},
        {"IntegrarCTesAnteriores", "TokensXMLCtes",
         "[Namespace=\"" + kDC + "Dominio.ObjetosDeValor.Embarcador.CTe\", ArrayItemName=\"TokenCte\"]",
         soap::pfNillable},
        {"BuscarCTes", "protocolo", "[Namespace=\"" + kDC + "Dominio.ObjetosDeValor.WebService.Carga\"]",
         soap::pfNillable},
        {"RetornarIntegracaoPagamento", "retornoIntegracaoPagamento",
         "[Namespace=\"" + kDC + "Dominio.ObjetosDeValor.Embarcador.Escrituracao\"]", soap::pfNillable},
        {"BuscarCTesTk", "token", "", soap::pfNillable},
        {"AnularCTe", "dataEventoDesacordo", "", soap::pfNillable},
    };
    for (const Row& row : rows) {
        // The pointer is used after the loops, so it must point into a table that lasts, and not
        // into a copy made for the iteration.
        const TParametro* achado = nullptr;
        for (const TOperacao& op : Operacoes())
            if (op.Nome == row.operacao)
                for (const TParametro& p : op.Lista())
                    if (p.Nome == row.parametro)
                        achado = &p;
        ASSERT_TRUE(achado) << row.operacao << " " << row.parametro;
        EXPECT_EQ(TextoDeRegistro(*achado), row.texto) << row.operacao;
        EXPECT_EQ(achado->Flags, row.flags) << row.operacao;
        // The flags are checked twice, in the service's table and in the registry, so a row that
        // is right but was not carried over to the binding is noticed too.
        EXPECT_EQ(info->Param(row.operacao, row.parametro)->Flags, row.flags) << row.operacao;
    }
}


// A CT-e XML file's bytes, 0x00 and 0xFF among them, as the base64 text of
// the parameter; the reply's text read back.
TEST_F(FiscalICTe, AnXmlFileUpload)
{
    // Six bytes make two groups of three, so the base64 text has eight characters and no padding:
    // 3C 00 FF gives PAD/ and the other three give w6c+. A zero byte in the middle shows that the
    // data is not handled as a terminated string.
    const StreamBody bytes{0x3C, 0x00, 0xFF, 0xC3, 0xA7, 0x3E};
    Responde("<a:Objeto>recebido ção</a:Objeto><a:Status>true</a:Status>");
    const auto retorno = ctes.EnviarArquivoXMLCTe(bytes);
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno->Objeto, "recebido ção");
    EXPECT_EQ(Enviado(), kEnvelope + "    " + kT + "EnviarArquivoXMLCTe\n      " + kT + "arquivo \"PAD/w6c+\"\n");
    // The length is passed explicitly because the constructor would otherwise stop at the 0x00 and
    // keep a single byte. This confirms the expected text above independently of the client.
    EXPECT_EQ(QByteArray::fromBase64("PAD/w6c+"), QByteArray("\x3C\x00\xFF\xC3\xA7\x3E", 6));
}

// What the service registers: its binding, 155 registrations; 238 classes,
// 111 arrays and enumerations and 53 item names; one class per namespace
// for each name it has twice; nothing only another service lists; a
// second run adds nothing; its start-up after the NF-e and before the
// MDF-e service's.
TEST_F(FiscalICTe, TheRegistryHoldsExactlyTheContractsTypes)
{
    // Three registrations for the interface itself, then one for each method and one for each of
    // its parameter entries: 3 + 42 + 110 = 155. The interface is looked up anew on each call, so
    // the second count sees the registry after the repeated run.
    auto contagem = [] {
        const auto info = soap::InvRegistry().Find("ICTe");
        std::size_t n = 3;
        for (const auto& [nome, metodo] : info->Methods)
            n += 1 + metodo.Params.size();
        return n;
    };
    EXPECT_EQ(contagem(), 155u);
    EXPECT_EQ(soap::InvRegistry().Find("ICTe")->Methods.size(), 42u);
    const auto contagens = Tipos().Counts();
    EXPECT_EQ(contagens.Classes, 238u);
    EXPECT_EQ(contagens.Infos, 111u);
    EXPECT_EQ(contagens.ItemNames, 53u);
    EXPECT_EQ(contagens.Total(), 402u);
    // An enumeration is recognised by the class of its type information and a list by its kind.
    // Together they account for the 111 above: 62 + 48 + 1.
    std::size_t enumeracoes = 0, listas = 0;
    for (const soap::TServiceType* t : Tipos().Types()) {
        enumeracoes += dynamic_cast<const soap::detail::TEnumInfo*>(&t->Info()) != nullptr;
        listas += t->Info().Kind() == soap::TTypeKind::List;
    }
    EXPECT_EQ(enumeracoes, 62u);
    EXPECT_EQ(listas, 48u); // and StreamBody

    struct Row {
        const char* caminho;
        const char* xml;
        // The names are compared in order, as a vector, so both the set of names and their
        // sequence matter. Two entries mean that one C++ class is registered under two names.
        std::vector<std::string> classes;
    };
    const Row rows[] = {
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", {"CTe3", "CTe"}},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", {"CTe4", "CTe2"}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe", {"ArrayOfCTe2"}},
        {"Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe", {"ArrayOfCTe"}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", {"CTeComplementar4", "CTeComplementar2"}},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar", {"CTeComplementar3", "CTeComplementar"}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", {"Observacao3", "Observacao"}},
        {"Dominio.ObjetosDeValor.CTe", "Observacao", {"Observacao4", "Observacao2"}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfObservacao", {"ArrayOfObservacao"}},
        {"Dominio.ObjetosDeValor.CTe", "ArrayOfObservacao", {"ArrayOfObservacao2"}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", {"Motorista4", "Motorista2"}},
        {"Dominio.ObjetosDeValor", "Motorista", {"Motorista3", "Motorista"}},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista", {"ArrayOfMotorista"}},
        {"Dominio.ObjetosDeValor", "ArrayOfMotorista", {"ArrayOfMotorista2"}},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado",
         {"CentroResultado3", "CentroResultado"}},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", {"CentroResultado4", "CentroResultado2"}},
        {"Dominio.Enumeradores", "UnidadeMedida", {"UnidadeMedida2"}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", {"UnidadeMedida3", "UnidadeMedida"}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal", {"NotaFiscal2", "NotaFiscal"}},
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", {"Empresa2", "Empresa"}},
        {"Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido", {"Pedido2", "Pedido"}},
        {"Dominio.Enumeradores", "IntegradoraAverbacao", {"IntegradoraAverbacao"}},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "SeguradoraAverbacao", {"SeguradoraAverbacao"}},
        {"VAV.WebService", "RetornoOfCTe_S2VakUsz", {"RetornoOfCTe_S2VakUsz2", "RetornoOfCTe_S2VakUsz"}},
        {"VAV.WebService", "PaginacaoOfint", {"PaginacaoOfint2", "PaginacaoOfint"}},
    };
    for (const Row& row : rows) {
        // The namespace is part of the lookup because the XML name alone is ambiguous: CTe,
        // Observacao, Motorista and others occur in two namespaces with different classes.
        const soap::TServiceType* t = Tipos().FindByXmlName(kDC + row.caminho, row.xml);
        ASSERT_TRUE(t) << row.caminho << " " << row.xml;
        EXPECT_EQ(t->ClassNames(), row.classes) << row.caminho << " " << row.xml;
    }
    // The cargo service keeps its own names for the same classes.
    EXPECT_EQ(freight::cargo::Tipos().Find<CTe3>()->ClassNames(), (std::vector<std::string>{"CTe3", "CTe2"}));
    EXPECT_EQ(freight::cargo::Tipos().Find<CTe4>()->ClassNames(), (std::vector<std::string>{"CTe4", "CTe"}));
    // Names belong to a registry and not to the C++ class: the record called NotaFiscal2 in this
    // service is NotaFiscal6 in the cargo service.
    EXPECT_EQ(freight::cargo::Tipos().Find<NotaFiscal2>()->ClassName(), "NotaFiscal6");
    // Types only another service lists.
    EXPECT_FALSE(Tipos().Find<freight::cargo::Empresa4>());            // the ObjetosDeValor company
    EXPECT_FALSE(Tipos().Find<freight::cargo::CargaIntegracao2>());    // cargo
    // Looked up by XML name and not by class, which needs the namespace as well, since the same
    // list name could exist in another one.
    EXPECT_FALSE(Tipos().FindByXmlName(kDC + "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfTerminalPorto"));
    EXPECT_FALSE(Tipos().FindByXmlName(kDC + "VAV.WebService", "RetornoOfint"));
    EXPECT_FALSE(freight::cargo::Tipos().Find<DadosAverbacao2>());

    // Taken before the registrations are repeated, because the shared registry of remote classes
    // has to be compared with its own earlier size and not with a fixed number.
    const std::size_t tipos = soap::RemClassRegistry().Types().size();
    RegistraICTe();
    RegistraMensagens(Tipos());
    soap::RunRegistrations();
    EXPECT_EQ(contagem(), 155u);
    // The counts are compared as a whole with those taken at the start, so classes, other types
    // and item names must each be unchanged, and not just their total.
    EXPECT_EQ(Tipos().Counts(), contagens);
    EXPECT_EQ(soap::RemClassRegistry().Types().size(), tipos);
    freightpeer::ConfereOrdemDeCarga();
}

// Value members travel nil only where the records' tables say so: the
// dates and the percentage of an endorsement, the letter's dates, the
// invoice's date and state.
TEST_F(FiscalICTe, NillableValuesAreTheDeclaredOnes)
{
    // Written as class and member. The comparison at the end is between whole sets, so it fails
    // for a nillable value missing from the records' tables as well as for one too many.
    const std::set<std::string> nillaveis = {
        "ApoliceSeguro2.DataUltimoAlerta", "CCe2.DataEmissao",         "CCe2.DataRetornoSefaz",
        "CTeFatura2.DataEmissaoFatura",    "CTeFatura2.SituacaoFatura", "DadosAverbacao2.DataRetorno",
        "DadosAverbacao2.Percentual",      "Faturas2.DataEmissaoFatura", "Faturas2.SituacaoFatura"};
    std::set<std::string> achados;
    for (const TClasse& c : Classes()) {
        // Each row gives a path and an XML name; the path is joined to the data-contract base to
        // form the full namespace. The cast relies on the rows of Classes() being records and
        // nothing else.
        const auto& tipo = static_cast<const soap::TClassInfo&>(Tipos().FindByXmlName(
            soap::TUri(soap::DataContractNamespaceBase(), c.Caminho).Full(), c.Xml)->Info());
        for (const soap::TMemberInfo* m : tipo.Members()) {
            EXPECT_TRUE(m->Optional) << c.Classe << "." << m->Name;
            const soap::TTypeInfo& t = m->Type->Get();
            // A value is a simple type other than string, which covers numbers, dates, decimals
            // and enumerations such as the invoice's state. Text counts with the records and
            // lists, because it can be null in the contract.
            const bool valor = t.Kind() == soap::TTypeKind::Simple && t.XmlName() != "string";
            if (!valor) {
                // For texts, records and lists nil is the rule, so a missing flag is an error at
                // once. For values it is the exception, so those that have it are collected and
                // compared with the list above.
                EXPECT_TRUE(m->Nillable) << c.Classe << "." << m->Name;
            } else if (m->Nillable) {
                achados.insert(std::string(c.Classe) + "." + m->Name);
            }
        }
    }
    EXPECT_EQ(achados, nillaveis);
}

} // namespace
