// The cargo service's records through the engine's registry: written,
// read back and written again, the vehicles against the fixtures, the
// namesakes in their own namespaces, the members whose names or types are
// easy to get wrong, and the chains a hostile reply could make endless.
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "services/freight/cargo/Mensagens.h"
#include "tests/platform/http/NormalisedXml.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

namespace {

using namespace freight::cargo;
using testpeer::NormalisedXml;

// Prefix of every data contract namespace checked here. It ends in the slash, so the tables and
// expected texts append only the dotted part: kDC + "Dominio.ObjetosDeValor" is a whole namespace.
const std::string kDC = "http://schemas.datacontract.org/2004/07/";

// The fixture holds no state: its helpers are static and build what they need on each call.
// Escrito and Lido share the operation from Interface(), so one reads what the other wrote;
// IdaEVolta chains the two, and MembroDe looks into the registry instead of into a message.
class CargasMensagens : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The tests look types up in the registry and
    // write through it, so the registrations must have run by then, whichever test is picked to
    // run alone.
    static void SetUpTestSuite() { soap::RunRegistrations(); }

    // A document/literal operation whose one parameter is also its result:
    // the request it writes reads back as its reply.
    static soap::TInterfaceInfo Interface()
    {
        // Built afresh on each call, so no test can change the description that another one uses.
        soap::TInterfaceInfo info;
        info.Name = "ICargasTeste";
        info.Namespace = soap::TUri(soap::AspNetDefaultNamespace(), "");
        info.Options = soap::ioDocument;
        // The result bears the same name as the argument in Escrito. That is what lets a written
        // request be read as a reply; change one name and the other must follow.
        info.Methods["Consultar"].ReturnName = "veiculo";
        return info;
    }

    // Writes the record as the single argument of the operation and returns the raw envelope text.
    // The record is only borrowed for the call.
    template <class C>
    static std::string Escrito(const C& registro)
    {
        const soap::TArg args[] = {soap::Arg("veiculo", registro)};
        return soap::WriteRequest(Interface(), "Consultar", args);
    }

    // Reads an envelope into a new record that the caller owns. The body's wrapper element may be
    // Consultar, as Escrito writes it, or ConsultarResponse, as the handwritten replies below have
    // it: both are read.
    template <class C>
    static std::unique_ptr<C> Lido(const std::string& xml)
    {
        // Starts out null, so a reply that brings no record can be told from one that does.
        std::unique_ptr<C> lido;
        // The result is passed by plain address with its type beside it. The type reference must
        // therefore name exactly the type of the variable, the unique_ptr and not the record, or
        // the reader would fill the memory as something else.
        const soap::detail::TTypeRef tipo = soap::detail::RefOf<std::unique_ptr<C>>();
        soap::ReadResponse(Interface(), "Consultar", QByteArray::fromStdString(xml), {}, &tipo, &lido);
        return lido;
    }

    // Written, read and written again: the same message.
    template <class C>
    static std::string IdaEVolta(const C& registro)
    {
        // The raw texts of the two writings are compared, so prefixes, order and spelling must all
        // match. What is returned is the normalised form, one element a line. The line break added
        // at the end lets a search for a name followed by "\n" also match when that element is the
        // last one.
        const std::string ida = Escrito(registro);
        const auto lido = Lido<C>(ida);
        EXPECT_TRUE(lido);
        EXPECT_EQ(Escrito(*lido), ida);
        return NormalisedXml(QByteArray::fromStdString(ida)).toStdString() + "\n";
    }

    // Finds a member by its exact, case-sensitive name, or returns null. The cast is unchecked:
    // the caller must pass a type whose kind is a class.
    static const soap::TMemberInfo* MembroDe(const soap::TTypeInfo& tipo, const std::string& nome)
    {
        for (const soap::TMemberInfo* m : static_cast<const soap::TClassInfo&>(tipo).Members())
            if (m->Name == nome)
                return m;
        return nullptr;
    }
};

// Builds a trailer that owns its one equipment item. Its own list of trailers is never touched,
// which ATractorWithTwoTrailers relies on when it expects that list to be unspecified after
// reading.
std::unique_ptr<Veiculo4> Reboque(const char* placa, int ordem, const char* equipamento)
{
    auto e = std::make_unique<Equipamento2>();
    e->Descricao = equipamento;
    auto v = std::make_unique<Veiculo4>();
    // Edit() gives the list itself for changing. The items are unique_ptrs, so they are moved in
    // and belong to the record from here on.
    v->Equipamentos.Edit().push_back(std::move(e));
    v->OrdemReboque = ordem;
    v->Placa = placa;
    v->TipoVeiculo = TipoVeiculo::Reboque;
    return v;
}

// A tractor with its driver and two trailers, each with one equipment item.
std::unique_ptr<Veiculo4> Cavalo()
{
    // The trailers go in by order number: index 0 is REB1A11 with order 1, index 1 is REB2B22 with
    // order 2. Tests index into this list and a golden file holds the whole message, so a change
    // here has to be carried to both.
    auto motorista = std::make_unique<Motorista6>();
    motorista->Nome = "João da Silva";
    motorista->tipoMotorista = TipoMotorista::Terceiro;
    auto v = std::make_unique<Veiculo4>();
    v->Motoristas.Edit().push_back(std::move(motorista));
    v->Placa = "ABC1D23";
    v->Reboques.Edit().push_back(Reboque("REB1A11", 1, "Termógrafo"));
    v->Reboques.Edit().push_back(Reboque("REB2B22", 2, "Rastreador"));
    v->TipoRodado = TipoRodado::CavaloMecanico;
    v->TipoVeiculo = TipoVeiculo::Tracao;
    return v;
}

// Only what was set goes: one element, no zero, false or empty value.
TEST_F(CargasMensagens, AVehicleWithOnlyItsPlateIsOneElement)
{
    // The golden file holds the whole normalised message, so any further element that an unset
    // member produced would fail the comparison.
    Veiculo4 v;
    v.Placa = "ABC1D23";
    EXPECT_TRUE(golden::TextMatches(IdaEVolta(v), "services/cargas/veiculo_placa.txt"));
}

// Compares the message with its golden file, then reads it back once more to look at the objects:
// a message that comes back the same does not by itself show which object got which value.
TEST_F(CargasMensagens, ATractorWithTwoTrailers)
{
    const auto cavalo = Cavalo();
    EXPECT_TRUE(golden::TextMatches(IdaEVolta(*cavalo), "services/cargas/veiculo_dois_reboques.txt"));
    const auto lido = Lido<Veiculo4>(Escrito(*cavalo));
    // An ASSERT, as the next lines index into the list and must not run on a shorter one.
    ASSERT_EQ(lido->Reboques->size(), 2);
    // The outer star opens the member's value, the inner ones the list and the item's pointer.
    // Index 1 must be the trailer pushed second, so the order of the list survives the trip.
    EXPECT_EQ(*(*lido->Reboques)[1]->OrdemReboque, 2);
    EXPECT_EQ(*(*(*lido->Reboques)[1]->Equipamentos)[0]->Descricao, "Rastreador");
    // A list that was never set comes back as unspecified, not as an empty list. The two are
    // written differently: nothing at all against an empty element.
    EXPECT_FALSE((*lido->Reboques)[0]->Reboques.Specified());
}

// Every kind of member a vehicle holds, once each, written and read back
// to the same message: drivers with contacts and bank accounts, owner,
// model and brand, tracker, attachments, values and texts.
TEST_F(CargasMensagens, AVehicleWithEveryKindOfMemberGoesAndComesBackTheSame)
{
    // The parts are built from the leaves up, since each is moved into its owner: contact and
    // account into the driver, brand into model, then all of them into the vehicle. After its move
    // a local pointer is null and must not be used.
    auto contato = std::make_unique<MotoristaContato2>();
    contato->Nome = "Maria";
    contato->Telefone = "49 99999-0000";
    contato->TipoParentesco = TipoParentesco::Esposo;
    auto conta = std::make_unique<DadosBancarios2>();
    conta->NumeroConta = "1-2";
    conta->TipoContaBanco = TipoContaBanco::Corrente;
    auto motorista = std::make_unique<Motorista6>();
    motorista->Ativo = true;
    motorista->CPF = "123.456.789-09";
    motorista->EstadoCivil = EstadoCivil::Casado;
    motorista->ListaContatos.Edit().push_back(std::move(contato));
    motorista->ListaDadosBancarios.Edit().push_back(std::move(conta));
    motorista->OrgaoEmissorRG = OrgaoEmissorRG::SSP;
    auto marca = std::make_unique<Marca2>();
    marca->Descricao = "Scania";
    auto modelo = std::make_unique<Modelo2>();
    modelo->Marca = std::move(marca);
    modelo->NumeroEixos = 3;
    auto proprietario = std::make_unique<Proprietario2>();
    proprietario->TipoTACVeiculo = TipoProprietarioVeiculo::TACAgregado;
    // Decimals are made from text, so no binary floating point number comes between the digits
    // given and the digits written.
    proprietario->ValorValePedagio = std::make_unique<soap::TXSDecimal>("87.30");
    auto anexo = std::make_unique<Anexo2>();
    anexo->Arquivo = "JVBERi0=";
    anexo->Extensao = "pdf";
    auto v = Cavalo();
    v->Anexos.Edit().push_back(std::move(anexo));
    // Set to false, which is not the same as left alone: the member counts as specified and is
    // written.
    v->Ativo = false;
    v->CapacidadeMaximaTanque = std::make_unique<soap::TXSDecimal>("600");
    // A record with nothing set inside is still a set member. It must go as an element without
    // children, which the search for its name followed directly by a line break checks below.
    v->CentroResultado = std::make_unique<CentroResultado3>();
    v->Modelo = std::move(modelo);
    // The second driver of the list, as Cavalo() already put one in. The two have different
    // members set, so the list carries unlike items.
    v->Motoristas.Edit().push_back(std::move(motorista));
    v->PossuiTagValePedagio = true;
    v->Proprietario = std::move(proprietario);
    v->Renavam = "00123456789";
    v->TipoTagValePedagio = ModoCompraValePedagioTarget::PedagioTagVeloe;
    v->Transportador = std::make_unique<Empresa3>();
    // Assigning null also counts as setting. The member then travels as an element marked nil,
    // where an untouched one would be left out.
    v->ValorContainerAverbacao = nullptr;
    const std::string xml = IdaEVolta(*v);
    // The empty centre goes without children; a null decimal nil.
    EXPECT_NE(xml.find("Frota}CentroResultado\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("ValorContainerAverbacao {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\""),
              std::string::npos);
    EXPECT_NE(xml.find("Carga}TipoParentesco \"Esposo\""), std::string::npos);
    // The list element stands in the namespace of the driver that holds it (Carga), while the next
    // check finds its items in the namespace of their own type (Pessoas). A writer that used one
    // namespace for both would fail one of the two.
    EXPECT_NE(xml.find("Carga}ListaDadosBancarios\n"), std::string::npos);
    EXPECT_NE(xml.find("Pessoas}DadosBancarios\n"), std::string::npos);
}

// A customer's cities are any simple values, each with its own type.
TEST_F(CargasMensagens, ACustomerWithItsCitiesAndSubareas)
{
    // The subarea has its own type enumeration, TipoTipoSubareaCliente, apart from the customer's
    // TipoArea. Both are written by name and checked below.
    auto sub = std::make_unique<SubareaCliente2>();
    sub->CodigoCliente = 10.5;
    sub->TipoSubarea = TipoTipoSubareaCliente::Balanca;
    Cliente2 c;
    // One int and one text in the same list: each item has to carry its own xsi:type, or the
    // reader could not give back the right kind of value.
    c.Cidades = ArrayOfanyType{rtl::Variant(4204202), rtl::Variant("Chapecó")};
    // A code of 14 digits held in a double. Whole numbers up to 2^53, about 9.007e15, are exact
    // there, so the value itself loses nothing; the writer must still print enough digits for it
    // to read back equal.
    c.Codigo = 12345678000190.0;
    c.Latitude = -27.1;
    c.Subareas.Edit().push_back(std::move(sub));
    c.TipoArea = TipoArea::Poligono;
    const std::string xml = IdaEVolta(c);
    // The normalised text shows the type's prefix resolved to its full namespace, so the check
    // holds whichever prefix the writer picks.
    EXPECT_NE(xml.find("Arrays}anyType {http://www.w3.org/2001/XMLSchema-instance}type=\""
                       "{http://www.w3.org/2001/XMLSchema}int\" \"4204202\""),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("Logistica}TipoSubarea \"Balanca\""), std::string::npos);
    EXPECT_NE(xml.find("TipoArea \"Poligono\""), std::string::npos);
    const auto lido = Lido<Cliente2>(Escrito(c));
    // Compared as a Variant and not as a bare string, so the kind of the value has to come back as
    // well as its text, accent included.
    EXPECT_EQ((*lido->Cidades)[1], rtl::Variant("Chapecó"));
    EXPECT_EQ(*lido->Codigo, 12345678000190.0);
}

// A border crossing holds the one on the other side, and so on.
TEST_F(CargasMensagens, AChainOfBorderCrossings)
{
    // Fronteira2 holds another Fronteira2 through a pointer, so the type can nest to any depth.
    // One level is enough here; EndlessChainsStopAtTheDepthLimit goes deep.
    auto outro = std::make_unique<Fronteira2>();
    outro->Descricao = "Paso de los Libres";
    auto localidade = std::make_unique<Localidade2>();
    localidade->Descricao = "Uruguaiana";
    Fronteira2 f;
    f.Descricao = "Uruguaiana";
    f.FronteiraOutroLado = std::move(outro);
    f.Localidade = std::move(localidade);
    const std::string xml = IdaEVolta(f);
    EXPECT_NE(xml.find("Logistica}FronteiraOutroLado\n"), std::string::npos);
    // The crossing and its locality both have the description "Uruguaiana". The closing brace
    // right after ObjetosDeValor singles out the locality's, since the crossing's own namespace
    // goes on to Logistica.
    EXPECT_NE(xml.find("Dominio.ObjetosDeValor}Descricao \"Uruguaiana\""), std::string::npos);
}

// "Empresa", "Filial", "Motorista", "Carga", "Pedido" (four times),
// "NotaFiscal", "Produto", "Carregamento", "CargaCancelamento" and
// "ArrayOfPedido" each name several types: a member is written in the
// namespace of its own type and read into its own class.
TEST_F(CargasMensagens, NamesakesTravelInTheirOwnNamespaces)
{
    // The registry is checked in both directions: from the C++ type to its names, and from
    // namespace and XML name back to the type. Some of the pairs then travel in real messages.
    auto& tipos = soap::RemClassRegistry();
    struct Row {
        // Null when the type is not registered; the loop stops the test on that before using it.
        const soap::TTypeInfo* tipo;
        // The namespace without the kDC prefix.
        const char* caminho;
        // The name in the message, which several rows share. Only together with the namespace does
        // it point to one type.
        const char* xml;
        // The class names the registry knows the type by, in order, the C++ name first. The number
        // at the end of a name need not agree with its alias: Empresa4 is also "Empresa2", and
        // Empresa3 plain "Empresa".
        std::vector<std::string> classes;
    };
    // Read the rows by their third column: Empresa3 and Empresa4 are both "Empresa" and differ in
    // namespace alone. The list types are here too, because ArrayOfPedido and its like clash in
    // the same way as their items; they have a single class name each.
    const Row rows[] = {
        {tipos.Find<Empresa3>(), "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", {"Empresa3", "Empresa"}},
        {tipos.Find<Empresa4>(), "Dominio.ObjetosDeValor", "Empresa", {"Empresa4", "Empresa2"}},
        {tipos.Find<Filial3>(), "Dominio.ObjetosDeValor", "Filial", {"Filial3", "Filial"}},
        {tipos.Find<Filial4>(), "Dominio.ObjetosDeValor.Embarcador.Filial", "Filial", {"Filial4", "Filial2"}},
        {tipos.Find<Motorista5>(), "Dominio.ObjetosDeValor", "Motorista", {"Motorista5", "Motorista2"}},
        {tipos.Find<Motorista6>(), "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", {"Motorista6", "Motorista3"}},
        {tipos.Find<Veiculo4>(), "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", {"Veiculo4", "Veiculo2"}},
        {tipos.Find<Protocolos3>(), "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos",
         {"Protocolos3", "Protocolos"}},
        {tipos.Find<Protocolos4>(), "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos",
         {"Protocolos4", "Protocolos2"}},
        {tipos.Find<ArrayOfMotorista2>(), "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfMotorista",
         {"ArrayOfMotorista2"}},
        {tipos.Find<ArrayOfMotorista3>(), "Dominio.ObjetosDeValor", "ArrayOfMotorista", {"ArrayOfMotorista3"}},
        {tipos.Find<ArrayOfProtocolos>(), "Dominio.ObjetosDeValor.Embarcador.Documentos", "ArrayOfProtocolos",
         {"ArrayOfProtocolos"}},
        {tipos.Find<ArrayOfProtocolos2>(), "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfProtocolos",
         {"ArrayOfProtocolos2"}},
        {tipos.Find<ArrayOfVeiculo2>(), "Dominio.ObjetosDeValor.Embarcador.Frota", "ArrayOfVeiculo", {"ArrayOfVeiculo2"}},
        {tipos.Find<Veiculo3>(), "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo", {"Veiculo3", "Veiculo"}},
        {tipos.Find<ArrayOfVeiculo>(), "Dominio.ObjetosDeValor.WebService.Rest", "ArrayOfVeiculo", {"ArrayOfVeiculo"}},
        {tipos.Find<Motorista4>(), "Dominio.ObjetosDeValor.WebService.Rest", "Motorista", {"Motorista4", "Motorista"}},
        {tipos.Find<Pedido5>(), "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido", {"Pedido5", "Pedido"}},
        {tipos.Find<ArrayOfPedido2>(), "Dominio.ObjetosDeValor.WebService.Rest.Unilever", "ArrayOfPedido",
         {"ArrayOfPedido2"}},
        {tipos.Find<BlocoCarregamento3>(), "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento",
         {"BlocoCarregamento3", "BlocoCarregamento"}},
        {tipos.Find<BlocoCarregamento4>(), "Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento",
         {"BlocoCarregamento4", "BlocoCarregamento2"}},
        {tipos.Find<ArrayOfBlocoCarregamento>(), "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga",
         "ArrayOfBlocoCarregamento", {"ArrayOfBlocoCarregamento"}},
        {tipos.Find<ArrayOfBlocoCarregamento2>(), "Dominio.ObjetosDeValor.Embarcador.Carga", "ArrayOfBlocoCarregamento",
         {"ArrayOfBlocoCarregamento2"}},
        {tipos.Find<Carregamento3>(), "Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento",
         {"Carregamento3", "Carregamento2"}},
        {tipos.Find<Justificativa2>(), "Dominio.ObjetosDeValor.Embarcador.Financeiro", "Justificativa",
         {"Justificativa2", "Justificativa"}},
        {tipos.Find<JustificativaCancelamento2>(), "Dominio.ObjetosDeValor.WebService.CargaCancelamento",
         "JustificativaCancelamento", {"JustificativaCancelamento2", "JustificativaCancelamento"}},
        {tipos.Find<ICMS2>(), "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", {"ICMS2", "ICMS"}},
        {tipos.Find<ISS2>(), "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", {"ISS2", "ISS"}},
        {tipos.Find<Produto3>(), "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", {"Produto3", "Produto"}},
        {tipos.Find<Produto4>(), "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Produto",
         {"Produto4", "Produto2"}},
        {tipos.Find<Carga4>(), "Dominio.ObjetosDeValor.WebService.Carga", "Carga", {"Carga4", "Carga2"}},
        {tipos.Find<Carga3>(), "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Carga", {"Carga3", "Carga"}},
        {tipos.Find<Pedido7>(), "Dominio.ObjetosDeValor.WebService.Carga", "Pedido", {"Pedido7", "Pedido3"}},
        {tipos.Find<Pedido6>(), "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido", {"Pedido6", "Pedido2"}},
        {tipos.Find<Pedido8>(), "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido",
         {"Pedido8", "Pedido4"}},
        {tipos.Find<NotaFiscal4>(), "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal",
         {"NotaFiscal4", "NotaFiscal"}},
        {tipos.Find<NotaFiscal5>(), "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", {"NotaFiscal5", "NotaFiscal2"}},
        {tipos.Find<Carregamento4>(), "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Carregamento",
         {"Carregamento4", "Carregamento"}},
        {tipos.Find<CargaCancelamento3>(), "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "CargaCancelamento",
         {"CargaCancelamento3", "CargaCancelamento"}},
        {tipos.Find<CargaCancelamento4>(), "Dominio.ObjetosDeValor.WebService.Carga", "CargaCancelamento",
         {"CargaCancelamento4", "CargaCancelamento2"}},
        {tipos.Find<ArrayOfPedido>(), "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPedido", {"ArrayOfPedido"}},
        {tipos.Find<ArrayOfPedido3>(), "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "ArrayOfPedido",
         {"ArrayOfPedido3"}},
        {tipos.Find<ArrayOfPedido4>(), "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfPedido",
         {"ArrayOfPedido4"}},
        {tipos.Find<ArrayOfNotaFiscal>(), "Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfNotaFiscal",
         {"ArrayOfNotaFiscal"}},
        {tipos.Find<ArrayOfNotaFiscal2>(), "Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscal",
         {"ArrayOfNotaFiscal2"}},
        {tipos.Find<ArrayOfProduto2>(), "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "ArrayOfProduto",
         {"ArrayOfProduto2"}},
        {tipos.Find<CTe3>(), "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", {"CTe3", "CTe2"}},
        {tipos.Find<CTe4>(), "Dominio.ObjetosDeValor.WebService.CTe", "CTe", {"CTe4", "CTe"}},
        {tipos.Find<ArrayOfCTe>(), "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe", {"ArrayOfCTe"}},
        {tipos.Find<ArrayOfCTe2>(), "Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCTe", {"ArrayOfCTe2"}},
        {tipos.Find<Observacao3>(), "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", {"Observacao3", "Observacao2"}},
        {tipos.Find<Observacao4>(), "Dominio.ObjetosDeValor.CTe", "Observacao", {"Observacao4", "Observacao"}},
        {tipos.Find<UnidadeMedida3>(), "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida",
         {"UnidadeMedida3", "UnidadeMedida"}},
        {tipos.Find<CentroResultado3>(), "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado",
         {"CentroResultado3", "CentroResultado"}},
        {tipos.Find<CentroResultado4>(), "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado",
         {"CentroResultado4", "CentroResultado2"}},
        {tipos.Find<NotaFiscal6>(), "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal", {"NotaFiscal6", "NotaFiscal3"}},
        {tipos.Find<ArrayOfNotaFiscal3>(), "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfNotaFiscal",
         {"ArrayOfNotaFiscal3"}},
    };
    // "UnidadeMedida" is also an enumeration, of another namespace.
    const soap::TTypeInfo* unidade = tipos.Find<UnidadeMedida2>();
    // Being of kind Simple tells the enumeration from the record UnidadeMedida3 in the table,
    // which has the same XML name. The last of these checks makes sure that their namespaces
    // differ, as otherwise a lookup by name could not separate them.
    ASSERT_TRUE(unidade);
    EXPECT_EQ(unidade->Kind(), soap::TTypeKind::Simple);
    EXPECT_EQ(unidade->XmlName(), "UnidadeMedida");
    EXPECT_NE(unidade->Namespace().Full(), kDC + "Dominio.ObjetosDeValor.Embarcador.CTe");
    for (const Row& row : rows) {
        // An ASSERT, since each line after it uses the pointer. It ends the whole test, so rows
        // after an unregistered type are not looked at in that run.
        ASSERT_TRUE(row.tipo) << row.classes[0];
        EXPECT_EQ(row.tipo->Namespace().Full(), kDC + row.caminho) << row.classes[0];
        EXPECT_EQ(row.tipo->XmlName(), row.xml) << row.classes[0];
        EXPECT_EQ(row.tipo->ClassNames(), row.classes);
        // Compares addresses: the lookup must return the very same type object. Had two types been
        // registered under one namespace and name, at most one of their rows could pass here.
        EXPECT_EQ(tipos.FindByXmlName(kDC + row.caminho, row.xml), row.tipo) << row.classes[0];
    }

    // Now the same through messages. Each pair of namesakes gets values of its own, and the
    // searches include the end of the namespace, so a value written under the other type's
    // namespace is not found.
    Empresa3 e3;
    e3.CNPJ = "1";
    Empresa4 e4;
    e4.CNPJ = "2";
    e4.Inscricao_ST = "ST";
    EXPECT_NE(IdaEVolta(e3).find("Embarcador.Pessoas}CNPJ \"1\""), std::string::npos);
    const std::string xml4 = IdaEVolta(e4);
    // The braces enclose the full namespace. "Dominio.ObjetosDeValor" is the beginning of many
    // longer ones, and only with the closing brace does the search exclude them.
    EXPECT_NE(xml4.find("{" + kDC + "Dominio.ObjetosDeValor}CNPJ \"2\""), std::string::npos) << xml4;
    EXPECT_NE(xml4.find("Dominio.ObjetosDeValor}Inscricao_ST \"ST\""), std::string::npos);
    Filial3 f3;
    f3.Codigo = 3;
    Filial4 f4;
    f4.TipoFilial = TipoFilial::Matriz;
    EXPECT_NE(IdaEVolta(f3).find("{" + kDC + "Dominio.ObjetosDeValor}Codigo \"3\""), std::string::npos);
    EXPECT_NE(IdaEVolta(f4).find("Embarcador.Filial}TipoFilial \"Matriz\""), std::string::npos);
}

// A member of a namesake type reads into the class of its own row: the
// vehicle of a transport document is the light one, its drivers and orders
// those of the REST namespaces; a loading plan's vehicles the fleet's.
TEST_F(CargasMensagens, NamesakesReadIntoTheClassOfTheirRow)
{
    // The vehicle and its trailer are both Veiculo3, so the light type has to be chosen at two
    // levels: for the member itself and for the items of its list.
    auto reboque = std::make_unique<Veiculo3>();
    reboque->Placa = "REB1A11";
    auto veiculo = std::make_unique<Veiculo3>();
    veiculo->Placa = "ABC1D23";
    veiculo->Reboques.Edit().push_back(std::move(reboque));
    auto motorista = std::make_unique<Motorista4>();
    motorista->Nome = "Ana";
    auto pedido = std::make_unique<Pedido5>();
    pedido->ProtocoloPedido = "P-1";
    DocumentoTransporte2 documento;
    documento.Motoristas.Edit().push_back(std::move(motorista));
    documento.Pedido.Edit().push_back(std::move(pedido));
    documento.Veiculo = std::move(veiculo);
    // Called for the checks it makes inside; the returned text is not needed.
    IdaEVolta(documento);
    const auto lido = Lido<DocumentoTransporte2>(Escrito(documento));
    // Checked by the compiler: if the member were declared with the fleet's Veiculo4, this test
    // would not build. The checks after it then show that the values arrive in those objects.
    static_assert(std::is_same_v<decltype((*lido->Veiculo).get()), Veiculo3*>);
    EXPECT_EQ(*(*(*lido->Veiculo)->Reboques)[0]->Placa, "REB1A11");
    EXPECT_EQ(*(*lido->Motoristas)[0]->Nome, "Ana");
    EXPECT_EQ(*(*lido->Pedido)[0]->ProtocoloPedido, "P-1");

    // The block of a loading plan is the one of the MontagemCarga namespace. BlocoCarregamento4
    // has the same XML name in Embarcador.Carga, so the search for "MontagemCarga}Bloco" tells
    // which of them was written.
    auto bloco = std::make_unique<BlocoCarregamento3>();
    bloco->Bloco = "B";
    auto blocos = std::make_unique<BlocosPedidosCarregamento2>();
    blocos->BlocosCarregamento.Edit().push_back(std::move(bloco));
    auto motorista6 = std::make_unique<Motorista6>();
    motorista6->tipoMotorista = TipoMotorista::Proprio;
    Carregamento3 carregamento;
    carregamento.BlocosPedidosCarregamento.Edit().push_back(std::move(blocos));
    carregamento.Motorista = std::move(motorista6);
    // An empty fleet vehicle. The assignment compiles only if the member is declared as Veiculo4,
    // and the message carries the element without any value.
    carregamento.Veiculo = std::make_unique<Veiculo4>();
    const std::string xml = IdaEVolta(carregamento);
    EXPECT_NE(xml.find("MontagemCarga}Bloco \"B\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("Embarcador.Carga}tipoMotorista \"Proprio\""), std::string::npos) << xml;
    const auto lido2 = Lido<Carregamento3>(Escrito(carregamento));
    EXPECT_EQ(*(*(*lido2->BlocosPedidosCarregamento)[0]->BlocosCarregamento)[0]->Bloco, "B");
    EXPECT_EQ(*(*lido2->Motorista)->tipoMotorista, TipoMotorista::Proprio);
}

// A freight route's "no freight" value is any simple value: an int, a text
// or nothing at all, each read back as what it was. The record holds a copy.
TEST_F(CargasMensagens, AFreightRouteHoldsAnyValueForItsRouteWithoutFreight)
{
    // The third value is an empty Variant that is assigned all the same, so the member is
    // specified and holds nothing. That state must survive the trip too.
    for (const rtl::Variant& valor : {rtl::Variant(7), rtl::Variant("sem frete"), rtl::Variant()}) {
        FreteRota2 rota;
        rtl::Variant doChamador = valor;
        rota.rotaSemFrete = doChamador;
        rota.tabelas = rtl::Variant("T1");
        // Changes the caller's variable after the assignment. If the record referred to it instead
        // of holding a copy, the next check would see "outro".
        doChamador = rtl::Variant("outro");
        EXPECT_EQ(*rota.rotaSemFrete, valor);
        const std::string xml = IdaEVolta(rota);
        const auto lido = Lido<FreteRota2>(Escrito(rota));
        // Holds for the empty value as well: it reads back as set to nothing, not as never set.
        EXPECT_TRUE(lido->rotaSemFrete.Specified());
        EXPECT_EQ(*lido->rotaSemFrete, valor) << xml;
        EXPECT_EQ(*lido->tabelas, rtl::Variant("T1"));
        // Never set, the route's situation reads its first value.
        EXPECT_FALSE(lido->situacao.Specified());
        // Reading an unset member is allowed and gives a default, so the value alone does not tell
        // whether it was sent. Specified() does.
        EXPECT_EQ(*lido->situacao, SituacaoRetornoFreteRota::Todos);
    }
    // Without its xsi:type a value reads as text.
    const auto semTipo = Lido<FreteRota2>(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ConsultarResponse "
        "xmlns=\"http://tempuri.org/\"><veiculo><rotaSemFrete>42</rotaSemFrete></veiculo></ConsultarResponse>"
        "</s:Body></s:Envelope>");
    // The reply holds the digits 42 with no type, and the result is the text "42", not the int 42.
    // Code that expects a number has to convert it.
    EXPECT_EQ(*semTipo->rotaSemFrete, rtl::Variant("42"));
}

// Members whose names or types are easily got wrong, as the registry has
// them: XML type of the value, nillable, item name.
TEST_F(CargasMensagens, MembersThatAreEasyToGetWrong)
{
    auto& tipos = soap::RemClassRegistry();
    struct Row {
        // The registered class that holds the member; null if it is not registered, which ends the
        // test.
        const soap::TTypeInfo* classe;
        const char* membro;
        // The XML name of the member's type, not the C++ one: a list of vehicles is
        // "ArrayOfVeiculo" here.
        const char* tipo;
        // Whether the member may be sent as nil. This is apart from being optional, which the loop
        // expects of all the rows.
        bool nillable;
        // The element name of the list's items, empty for a member that is no list.
        const char* item;
    };
    // Some rows belong together: Latitude is a double for a customer but a string for an address,
    // the equipment has "Renavan" where the vehicle has "Renavam", and of the vehicle's two Possui
    // flags only the toll tag one is nillable. The odd spellings are the names on the wire and
    // must stay.
    const Row rows[] = {
        {tipos.Find<Cliente2>(), "Codigo", "double", false, ""},
        {tipos.Find<Cliente2>(), "Latitude", "double", false, ""},
        {tipos.Find<Cliente2>(), "Cidades", "ArrayOfanyType", true, "anyType"},
        {tipos.Find<Cliente2>(), "Subareas", "ArrayOfSubareaCliente", true, "SubareaCliente"},
        {tipos.Find<SubareaCliente2>(), "CodigoCliente", "double", false, ""},
        {tipos.Find<Endereco2>(), "Latitude", "string", true, ""},
        {tipos.Find<Equipamento2>(), "Renavan", "string", true, ""},
        {tipos.Find<Veiculo4>(), "Renavam", "string", true, ""},
        {tipos.Find<Veiculo4>(), "PossuiTagValePedagio", "boolean", true, ""},
        {tipos.Find<Veiculo4>(), "PossuiRastreador", "boolean", false, ""},
        {tipos.Find<Veiculo4>(), "TipoTagValePedagio", "ModoCompraValePedagioTarget", true, ""},
        {tipos.Find<Veiculo4>(), "TipoVeiculo", "TipoVeiculo", false, ""},
        {tipos.Find<Veiculo4>(), "Reboques", "ArrayOfVeiculo", true, "Veiculo"},
        {tipos.Find<Veiculo4>(), "Motoristas", "ArrayOfMotorista", true, "Motorista"},
        {tipos.Find<GrupoPessoa2>(), "TiposOperacaoes", "ArrayOfTipoOperacao", true, "TipoOperacao"},
        {tipos.Find<Pessoa2>(), "ExigirNumeroNumeroReferenciaCliente", "boolean", false, ""},
        {tipos.Find<Pessoa2>(), "ExigeAgendamento", "boolean", true, ""},
        {tipos.Find<Pessoa2>(), "IndicadorIE", "IndicadorIE", true, ""},
        {tipos.Find<Pessoa2>(), "ParametroRateioFormulaExclusivo", "ParametroRateioFormula", false, ""},
        {tipos.Find<Empresa3>(), "Ativo", "boolean", true, ""},
        {tipos.Find<Empresa4>(), "Inscricao_ST", "string", true, ""},
        {tipos.Find<Empresa4>(), "OptanteSimplesNacional", "boolean", true, ""},
        {tipos.Find<Motorista6>(), "ListaDadosBancarios", "ArrayOfDadosBancarios", true, "DadosBancarios"},
        {tipos.Find<Motorista6>(), "OrgaoEmissorRG", "OrgaoEmissorRG", true, ""},
        {tipos.Find<DivisaoCapacidadeModeloVeicular2>(), "Piso", "int", true, ""},
        {tipos.Find<Certificado2>(), "DataInicio", "dateTime", false, ""},
        {tipos.Find<Protocolos3>(), "Protocolo", "long", false, ""},
        {tipos.Find<TipoOperacao2>(), "CNPJsDaOperacao", "ArrayOfstring", true, "string"},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.classe);
        // The name has to match exactly, so a member whose spelling was corrected in the record
        // comes back null and stops the test at the next line.
        const soap::TMemberInfo* m = MembroDe(*row.classe, row.membro);
        ASSERT_TRUE(m) << row.classe->ClassName() << "." << row.membro;
        EXPECT_TRUE(m->Optional) << row.membro;
        EXPECT_EQ(m->Type->Get().XmlName(), row.tipo) << row.classe->ClassName() << "." << row.membro;
        EXPECT_EQ(m->Nillable, row.nillable) << row.classe->ClassName() << "." << row.membro;
        EXPECT_EQ(m->ItemName, row.item) << row.classe->ClassName() << "." << row.membro;
    }
    // A driver's one small-letter member comes last.
    const auto& motorista = static_cast<const soap::TClassInfo&>(*tipos.Find<Motorista6>()).Members();
    // Members are kept in byte order, where capitals come before small letters: "T" is 84 and "t"
    // is 116, so Transportador precedes tipoMotorista. A sort that ignored case would swap them,
    // and the order of the elements in the message with them.
    EXPECT_EQ(motorista.back()->Name, "tipoMotorista");
    EXPECT_EQ(motorista[motorista.size() - 2]->Name, "Transportador");
}

// Every text, record and list member of the service may travel nil; a value
// member only where the platform declares it nullable.
TEST_F(CargasMensagens, NillableByKindWithTheDeclaredExceptions)
{
    // The value members that may be nil, as class name, dot, member name: the same form the loop
    // below puts together. Texts, records and lists do not belong here, as the loop checks those
    // by rule.
    const std::set<std::string> nillaveis = {
        "Pessoa2.ExigeAgendamento", "Pessoa2.GerarCIOT", "Pessoa2.IndicadorIE",
        "Pessoa2.NaoEObrigatorioInformarNfeNaColeta", "Pessoa2.NaoExigePreenchimentoDeChecklistEntrega",
        "Pessoa2.TipoFavorecidoCIOT", "Pessoa2.TipoPagamentoCIOT", "Empresa3.Ativo", "Empresa4.OptanteSimplesNacional",
        "Veiculo4.PossuiTagValePedagio", "Veiculo4.TipoTagValePedagio", "Motorista6.Ativo", "Motorista6.Escolaridade",
        "Motorista6.EstadoCivil", "Motorista6.OrgaoEmissorRG", "DivisaoCapacidadeModeloVeicular2.Coluna",
        "DivisaoCapacidadeModeloVeicular2.Piso", "EnvioCancelamentoCarga2.DataCancelamento",
        "EnvioCancelamentoCTe2.DataAnulacao", "EnvioCancelamentoCTe2.DataCancelamento",
        "EnvioCancelamentoCTe2.DataRetornoSefaz", "EnvioCancelamentoAverbacaoCTe2.DataRetorno",
        "CargaCancelamento3.DataCancelamento", "Porto2.DiasAntesDoPodParaEnvioDaDocumentacao", "Produto3.Imuno",
        "ProdutoDivisaoCapacidade2.Coluna", "ProdutoDivisaoCapacidade2.Piso", "NotaFiscal5.ClassificacaoNFe",
        "Pedido7.ExecaoCap", "Pedido7.TipoServicoCarga", "CargaRotaFrete2.TipoUltimoPontoRoteirizacao",
        "CargaIntegracaoCompleta2.FecharCargaAutomaticamente", "ModalDutoviario2.DataFimPrestacaoServico",
        "ModalDutoviario2.DataInicioPrestacaoServico", "ModalDutoviario2.ValorTarifa", "ModalAereo2.NumeroMinuta",
        "ModalAereo2.NumeroOperacionalConhecimentoAereo", "ModalAereo2.ValorTarifa", "ModalAquaviario2.ValorAdicionalAfrmm",
        "ModalAquaviario2.ValorPrestacaoAfrmm", "ModalFerroviario2.FerroviaEmitente",
        "ModalFerroviario2.ResponsavelFaturamento", "ModalMultimodal2.IndicadorNegociavel", "CTe3.DataCancelamento",
        "CTe3.IndicadorIETomador", "ProdutoPerigoso2.QuantidadeTotal", "ProdutoPerigoso2.UnidadeDeMedida",
        "CargaIntegracao2.AcondicionamentoCarga", "CargaIntegracao2.ExecaoCab", "CargaIntegracao2.FormaAverbacaoCTE",
        "CargaIntegracao2.PagamentoMaritimo", "CargaIntegracao2.StatusEXP", "CargaIntegracao2.StatusPedidoEmbarcador",
        "CargaIntegracao2.TipoCalculoCargaFracionada", "CargaIntegracao2.TipoDocumentoAverbacao",
        "CargaIntegracao2.TipoPedido", "CargaIntegracao2.TipoProbe", "CargaIntegracao2.TipoPropostaFeeder",
        "CargaIntegracao2.TipoServicoCarga"};
    // Their members are required: always written, with no flag.
    const std::set<std::string> reservas = {"Booking2",
                                            "BookingStatus2",
                                            "BookingStatusMaritme2",
                                            "BookingStatusAir2",
                                            "BookingPortage2",
                                            "BookingPortageFreight2",
                                            "BookingPortageRoutingInformation2",
                                            "BookingPortageCargoDetails2",
                                            "BookingContainer2",
                                            "BookingContainerDetails2"};
    // The nillable value members the loop comes upon, compared with the list above when it ends.
    std::set<std::string> achados;
    // The booking classes really met on the way. Without this, a name that no longer matched a
    // class would turn its special rule off unnoticed.
    std::set<std::string> reservasVistas;
    int classes = 0;
    for (const soap::TServiceType* listado : Tipos().Types()) {
        const soap::TTypeInfo* t = &listado->Info();
        // Only classes whose namespace hangs from the data contract root are judged. Enumerations,
        // lists and types from other roots are passed over and not counted.
        if (t->Kind() != soap::TTypeKind::Class || t->Namespace().Root() != &soap::DataContractNamespaceBase())
            continue;
        ++classes;
        if (reservas.count(t->ClassName()))
            reservasVistas.insert(t->ClassName());
        for (const soap::TMemberInfo* m : static_cast<const soap::TClassInfo&>(*t).Members()) {
            const soap::TTypeInfo& tipo = m->Type->Get();
            // Strings are of the Simple kind like numbers and enumerations but may be nil, so they
            // have to be told apart by their XML name.
            const bool texto = tipo.Kind() == soap::TTypeKind::Simple && tipo.XmlName() == "string";
            const bool reserva = reservas.count(t->ClassName()) != 0;
            // Exactly one of the two must be true: a member of a booking class is not optional,
            // any other member is.
            EXPECT_NE(m->Optional, reserva) << t->ClassName() << "." << m->Name;
            // Three cases. A booking's value member must not be nillable; a text, record or list
            // must be, in bookings as well; any other value member may be, and is then noted. So
            // Veiculo4.PossuiTagValePedagio, a nillable boolean, ends up in achados, while
            // PossuiRastreador, which is not nillable, leaves no trace.
            if (reserva && !texto && tipo.Kind() == soap::TTypeKind::Simple)
                EXPECT_FALSE(m->Nillable) << t->ClassName() << "." << m->Name;
            else if (texto || tipo.Kind() != soap::TTypeKind::Simple)
                EXPECT_TRUE(m->Nillable) << t->ClassName() << "." << m->Name;
            else if (m->Nillable)
                achados.insert(t->ClassName() + "." + m->Name);
        }
    }
    // Equality of the sets works both ways: a member that became nillable shows up as extra, and
    // one that ceased to be so is lacking. Either change means editing the list above.
    EXPECT_EQ(achados, nillaveis);
    EXPECT_EQ(reservasVistas, reservas);
    // A lower bound and not a count, so new classes can be added without touching it, while a loop
    // that skipped nearly everything fails.
    EXPECT_GE(classes, 39);
}

// Setting a value, even false or empty, makes it go; a certificate with
// only its flag false is that one element.
TEST_F(CargasMensagens, FalseAndEmptyGoOnceSet)
{
    Certificado2 c;
    c.CertificadoAtivo = false;
    // The whole message, two spaces a level, so one stray element would show. The flag goes as
    // "false" although that is also the value a plain bool starts with.
    EXPECT_EQ(IdaEVolta(c), "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
                            "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
                            "    {http://tempuri.org/}Consultar\n"
                            "      {http://tempuri.org/}veiculo\n"
                            "        {" + kDC + "Dominio.ObjetosDeValor.Embarcador.Pessoas}CertificadoAtivo \"false\"\n");
    MotoristaContato2 contato;
    // An empty text is set, so its element goes without a value; the search below has the line
    // break straight after the name. TipoParentesco, never set, must not appear at all.
    contato.Nome = "";
    contato.Telefone = "49 3333-0000";
    const std::string xml = IdaEVolta(contato);
    EXPECT_NE(xml.find("Carga}Nome\n"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("TipoParentesco"), std::string::npos);
    // An empty list set through its member goes as an empty element.
    TipoOperacao2 t;
    // Assigns a list with no items. Not setting the member would leave the element out, so "no
    // entries" and "not stated" stay different in the message.
    t.CNPJsDaOperacao = ArrayOfstring{};
    EXPECT_NE(IdaEVolta(t).find("Carga}CNPJsDaOperacao\n"), std::string::npos);
}

// The chains that could go on for ever stop at the engine's depth, with a
// clean error; a chain well inside it reads whole.
TEST_F(CargasMensagens, EndlessChainsStopAtTheDepthLimit)
{
    // The elements put between these two texts inherit the tempuri.org namespace and not that of
    // their record's type. The reader still takes them as members, which the counts of the shorter
    // chains below bear out.
    const std::string inicio = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                               "<ConsultarResponse xmlns=\"http://tempuri.org/\"><veiculo>";
    const std::string fim = "</veiculo></ConsultarResponse></s:Body></s:Envelope>";
    // Repeats the opening text, then the closing text the same number of times, so the pieces
    // nest. The closing piece must end its elements in reverse order, as "</Veiculo></Reboques>"
    // does.
    auto aninhado = [&](const std::string& abre, const std::string& fecha, int vezes) {
        std::string xml = inicio;
        // Reserves the full size at once, for the long chains are big: 200000 levels of
        // FronteiraOutroLado at 20 + 21 characters make 8.2 million.
        xml.reserve(xml.size() + (abre.size() + fecha.size()) * std::size_t(vezes) + fim.size());
        for (int i = 0; i < vezes; ++i)
            xml += abre;
        for (int i = 0; i < vezes; ++i)
            xml += fecha;
        return xml + fim;
    };
    // One length far past the limit, which would exhaust the stack if each level recursed
    // unchecked, and one a little past it. A crossing takes one element a level where the others
    // take two, hence the doubling: all three chains are 120 elements deep at 60.
    for (int vezes : {100000, 60}) {
        EXPECT_THROW(Lido<Fronteira2>(aninhado("<FronteiraOutroLado>", "</FronteiraOutroLado>", vezes * 2)),
                     soap::ESOAPError);
        EXPECT_THROW(Lido<Pessoa2>(aninhado("<DadosBancarios><PortadorConta>", "</PortadorConta></DadosBancarios>",
                                            vezes)),
                     soap::ESOAPError);
        EXPECT_THROW(Lido<Veiculo4>(aninhado("<Reboques><Veiculo>", "</Veiculo></Reboques>", vezes)),
                     soap::ESOAPError);
    }

    // Fifty crossings inside the root, each with a description. Together with the chains of 45
    // double levels below, this shows that 90 nested elements are still read, where 120 are
    // refused above.
    auto fronteiras = Lido<Fronteira2>(aninhado("<FronteiraOutroLado><Descricao>x</Descricao>",
                                                "</FronteiraOutroLado>", 50));
    int n = 0;
    // The innermost crossing has no further one, so its member is unspecified and ends the walk.
    // Each step counts one link, and the root is not counted: 50 links for 51 records.
    for (const Fronteira2* f = fronteiras.get(); f->FronteiraOutroLado.Specified(); f = f->FronteiraOutroLado->get())
        ++n;
    EXPECT_EQ(n, 50);
    // Parties and trailers take two elements a level.
    auto pessoa = Lido<Pessoa2>(aninhado("<DadosBancarios><PortadorConta>", "</PortadorConta></DadosBancarios>", 45));
    n = 0;
    // Each step goes through the bank account to its holder, so one count stands for two elements
    // of the message.
    for (const Pessoa2* p = pessoa.get(); p->DadosBancarios.Specified(); p = (*p->DadosBancarios)->PortadorConta->get())
        ++n;
    EXPECT_EQ(n, 45);
    auto veiculo = Lido<Veiculo4>(aninhado("<Reboques><Veiculo>", "</Veiculo></Reboques>", 45));
    n = 0;
    // Each list has exactly one trailer, so index 0 follows the chain. The innermost vehicle has
    // no list, and the walk ends before indexing it.
    for (const Veiculo4* v = veiculo.get(); v->Reboques.Specified(); v = (*v->Reboques)[0].get())
        ++n;
    EXPECT_EQ(n, 45);
}

// A tractor with two trailers and a chain of account holders are freed
// whole with their root (the sanitized build checks that nothing leaks).
TEST_F(CargasMensagens, FreeingTheRootFreesTheTree)
{
    // Each record owns its parts through unique_ptrs, so letting go of the root is all a caller
    // has to do.
    auto cavalo = Cavalo();
    cavalo.reset();
    auto raiz = std::make_unique<Pessoa2>();
    // A plain pointer that only walks down the chain; raiz remains the owner of everything.
    Pessoa2* p = raiz.get();
    for (int i = 0; i < 3; ++i) {
        auto dados = std::make_unique<DadosBancarios2>();
        dados->Banco = std::make_unique<Banco2>();
        dados->PortadorConta = std::make_unique<Pessoa2>();
        // Fetched before dados is moved away in the next line. The address stays good, as the move
        // hands over the pointers and leaves the records where they are.
        Pessoa2* proxima = dados->PortadorConta->get();
        p->DadosBancarios = std::move(dados);
        p->Endereco = std::make_unique<Endereco2>();
        p = proxima;
    }
    // Frees the root, its three nested holders and their banks and addresses. From here on p
    // points to a freed record.
    raiz.reset();
    // A release empties the lists and nulls the members as it goes.
    Veiculo4 v;
    // A list may hold a null item, and the release has to get past it to the real trailer behind
    // it.
    v.Reboques.Edit().push_back(nullptr);
    v.Reboques.Edit().push_back(Reboque("R", 1, "E"));
    v.Modelo = std::make_unique<Modelo2>();
    freight::LiberaLista(v.Reboques);
    freight::LiberaUnico(v.Modelo);
    // The members can still be read after the release: the list is there but empty, and the model
    // is null.
    EXPECT_TRUE(v.Reboques->empty());
    EXPECT_FALSE(*v.Modelo);
}

// An invoice with its products, volumes, containers and proof of delivery:
// decimals exact to the last digit, the image's Base64 text unchanged, the
// text dates and the milligram weight as text, the nillable classification
// read from nil.
TEST_F(CargasMensagens, AnInvoiceKeepsItsDecimalsAndItsImageExactly)
{
    const std::string base64 = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8/5+hHgAHggJ/PchI7wAAAABJRU5ErkJggg==";
    NotaFiscal5 nota;
    nota.Chave = "35261212345678000190550010000012341000012345";
    nota.DataEmissao = "2026-12-16";
    nota.DataHoraCriacaoEmbrcador = "16/12/2026 08:30:00";
    nota.PesoMiligrama = "1500000";
    nota.Numero = 1234;
    nota.PesoBruto = std::make_unique<soap::TXSDecimal>("0.1");
    // Twenty digits before the point and ten after it, far more than the 17 or so that a double
    // holds. The final zero also matters: it must not be trimmed.
    nota.Valor = std::make_unique<soap::TXSDecimal>("12345678901234567890.1234567890");
    // A decimal zero that was set is written like any other value; being zero does not make it
    // unset.
    nota.ValorDesconto = std::make_unique<soap::TXSDecimal>("0");
    nota.ModalidadeFrete = ModalidadePagamentoFrete::A_Pagar;
    auto produto = std::make_unique<Produto3>();
    produto->CodigoProduto = "P1";
    nota.Produtos.Edit().push_back(std::move(produto));
    // Volume and container have nothing set inside. They still have to travel as items, and the
    // sizes checked after reading count them.
    nota.Volumes.Edit().push_back(std::make_unique<Volume2>());
    nota.Containeres.Edit().push_back(std::make_unique<Container2>());
    auto canhoto = std::make_unique<Canhoto2>();
    canhoto->ImagemCanhotoBase64 = base64;
    canhoto->NomeImagemCanhoto = "canhoto.png";
    canhoto->Protocolo = 7;
    canhoto->SituacaoDigitalizacaoCanhoto = SituacaoDigitalizacaoCanhoto::AgAprovocao;
    nota.Canhoto = std::move(canhoto);

    // Kept as raw text and not normalised, because the test later searches it, compares it and
    // inserts an element into it.
    const std::string escrito = Escrito(nota);
    for (const char* trecho : {"PesoBruto \"0.1\"", "Valor \"12345678901234567890.1234567890\"",
                               "ValorDesconto \"0\"", "DataHoraCriacaoEmbrcador \"16/12/2026 08:30:00\"",
                               "SituacaoDigitalizacaoCanhoto \"AgAprovocao\"", "ModalidadeFrete \"A_Pagar\""})
        EXPECT_NE(NormalisedXml(QByteArray::fromStdString(escrito)).toStdString().find(trecho), std::string::npos)
            << trecho;
    // Searched in the raw message, so the image must stand there in one piece, without line breaks
    // or escapes in between.
    EXPECT_NE(escrito.find(base64), std::string::npos);
    // Never set: not written.
    EXPECT_EQ(escrito.find("ClassificacaoNFe"), std::string::npos);
    EXPECT_EQ(escrito.find("ValorFrete"), std::string::npos);

    const auto lida = Lido<NotaFiscal5>(escrito);
    ASSERT_TRUE(lida);
    EXPECT_EQ(Escrito(*lida), escrito);
    // Compared as text, since a comparison by number could pass over a lost trailing zero.
    EXPECT_EQ((*lida->Valor)->Text(), "12345678901234567890.1234567890");
    EXPECT_EQ(*(*lida->Canhoto)->ImagemCanhotoBase64, base64);
    ASSERT_EQ(lida->Produtos->size(), 1);
    EXPECT_EQ(*(*lida->Produtos)[0]->CodigoProduto, "P1");
    EXPECT_EQ(lida->Volumes->size(), 1);
    EXPECT_EQ(lida->Containeres->size(), 1);

    // The classification may come nil; the other enumerations may not.
    const auto& tipo = *soap::RemClassRegistry().Find<NotaFiscal5>();
    EXPECT_TRUE(MembroDe(tipo, "ClassificacaoNFe")->Nillable);
    // For these members not sending a value means leaving the element out; nil is not allowed for
    // them.
    for (const char* nome : {"ModalidadeFrete", "SituacaoNFeSefaz", "TipoOperacaoNotaFiscal", "Valor", "PesoBruto"})
        EXPECT_FALSE(MembroDe(tipo, nome)->Nillable) << nome;
    // In its place, after the key.
    std::string comNil = escrito;
    // Finds the end of the key in the message. The ASSERT matters because the position is used for
    // the insertion that follows.
    const std::size_t chave = comNil.find("</Chave>");
    ASSERT_NE(chave, std::string::npos);
    // The 8 is the length of "</Chave>", so the new element lands right behind the key. It brings
    // its own default namespace but uses the xsi prefix, which the written envelope must already
    // declare.
    comNil.insert(chave + 8, "<ClassificacaoNFe xmlns=\"" + kDC + "Dominio.ObjetosDeValor.Embarcador.NFe\" "
                             "xsi:nil=\"true\"/>");
    const auto comClassificacao = Lido<NotaFiscal5>(comNil);
    ASSERT_TRUE(comClassificacao);
    EXPECT_TRUE(comClassificacao->ClassificacaoNFe.Specified());
    EXPECT_EQ(*comClassificacao->ClassificacaoNFe, ClassificacaoNFe::Todos);
}

} // namespace
