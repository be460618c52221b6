// What the cargo unit's start-up leaves in the SOAP run time's registries,
// read back from them: the counts, the guard, the lookups by namespace and
// XML name, the names against the platform's published tables; and every
// registered type written, echoed by a peer of ours and read back.
#include "platform/http/HttpClient.h"
#include "platform/soap/InvRegistry.h"
#include "platform/soap/Registrations.h"
#include "platform/soap/RemClassRegistry.h"
#include "platform/soap/SoapCodec.h"
#include "platform/soap/XmlTree.h"
#include "services/freight/cargo/RegistroCargas.h"
#include "services/freight/common/Namespaces.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/SoapPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using soap::TTypeKind;

// Matched against the Unit of a registration to pick out the cargo unit's own entries, since the
// class registry may hold those of other units as well. The tests look the interface up under the
// same text.
const std::string kUnidade = "ICargas";

// The texts between pairs of the mark, in order: `a` "b" `c` -> a, c.
std::vector<std::string> Entre(const std::string& linha, char marca)
{
    // A closing mark is used up with its pair, so the text between two pairs is skipped. An
    // opening mark with no partner ends the scan and its text is dropped; two marks side by side
    // give an empty text.
    std::vector<std::string> partes;
    for (std::size_t de = linha.find(marca); de != std::string::npos; de = linha.find(marca, de + 1)) {
        const std::size_t ate = linha.find(marca, de + 1);
        if (ate == std::string::npos)
            break;
        partes.push_back(linha.substr(de + 1, ate - de - 1));
        de = ate;
    }
    return partes;
}

// The cells of a table row, trimmed of spaces. Unlike in Entre, the bar that closes one cell also
// opens the next: "| a |  | b |" gives "a", "" and "b". Blank cells are kept, because the caller
// reaches columns by index and takes a blank one to mean the default name.
std::vector<std::string> Celulas(const std::string& linha)
{
    std::vector<std::string> celulas;
    std::size_t de = linha.find('|');
    while (de != std::string::npos) {
        const std::size_t ate = linha.find('|', de + 1);
        if (ate == std::string::npos)
            break;
        std::string c = linha.substr(de + 1, ate - de - 1);
        const auto primeiro = c.find_first_not_of(' ');
        // A cell of spaces alone has no first non-space, and substr would throw on npos, so it
        // becomes the empty string here.
        c = primeiro == std::string::npos ? "" : c.substr(primeiro, c.find_last_not_of(' ') - primeiro + 1);
        celulas.push_back(c);
        de = ate;
    }
    return celulas;
}

// The first text, or an empty string when there is none, so that a line without the expected marks
// does not read past an empty vector.
std::string Um(const std::vector<std::string>& v) { return v.empty() ? std::string() : v.front(); }

// The tables give most namespaces as a data contract path but name one by a phrase. Both become
// the full URI here, the form in which the registry's types are compared and looked up.
std::string Completo(const std::string& caminho)
{
    return caminho == "the serialization-arrays namespace" ? freight::SerializationArrays().Full()
                                                           : freight::DataContract(caminho).Full();
}

// The published tables (tests/fixtures/services/cargas/nomes_registrados.md).
struct TTabelas {
    // namespace, XML type -> type class, element class, "member item; ..."
    std::map<std::pair<std::string, std::string>, std::tuple<std::string, std::string, std::string>> tipos;
    // namespace, array type -> XML name, item type
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> listas;
    // namespace, enumeration -> XML name, its members
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::vector<std::string>>> enumeracoes;
    // class -> kind, XML type, namespace
    std::map<std::string, std::tuple<std::string, std::string, std::string>> vizinhos;
};

const TTabelas& Tabelas()
{
    // The fixture is parsed at the first call and kept for the rest of the run, so the tests that
    // use it share one copy. The parser goes line by line and carries two things along: the
    // section and the namespace last seen.
    static const TTabelas tabelas = [] {
        TTabelas t;
        std::ifstream arquivo(std::filesystem::path(QUARION_FIXTURES_DIR) / "services/cargas/nomes_registrados.md");
        // A fixture that does not open only records a failure here and leaves the tables empty;
        // the size assertions of the test on the published tables then stop it.
        EXPECT_TRUE(arquivo) << "the fixture of the registered names";
        std::string secao, ns, linha;
        while (std::getline(arquivo, linha)) {
            if (linha.rfind("## ", 0) == 0) {
                // Only the first word of the heading is kept, cut at the next space. That is why
                // "Arrays:" and "Records," are compared below with their punctuation.
                secao = linha.substr(3, linha.find(' ', 3) - 3);
            } else if (linha.rfind("Namespace \"", 0) == 0) {
                // Holds for the rows that follow until the next such line. The complex types and
                // the enumerations take their namespace from here; arrays and records carry theirs
                // in their own line.
                ns = Completo(Um(Entre(linha, '"')));
            } else if (secao == "Complex" && linha.rfind("| \"", 0) == 0) {
                const auto c = Celulas(linha);
                const std::string xml = Um(Entre(c[0], '"'));
                // Blank name cells stand for the usual names: an XML type X with both blank has
                // type class X2 and element class X. A row needs its four cells, blank or not, as
                // they are reached by index.
                const std::string classe = c[1].empty() ? xml + "2" : Um(Entre(c[1], '`'));
                const std::string elemento = c[2].empty() ? xml : Um(Entre(c[2], '`'));
                // Members stand in backquotes and item names in double quotes, paired by position.
                // `A` "x" `B` "y" becomes "A x;B y;", the form ItensDe builds, so the two can be
                // compared as plain strings. The loop stops at the shorter list after the mismatch
                // has been reported.
                const auto membros = Entre(c[3], '`');
                const auto itens = Entre(c[3], '"');
                EXPECT_EQ(membros.size(), itens.size()) << linha;
                std::string texto;
                for (std::size_t i = 0; i < membros.size() && i < itens.size(); ++i)
                    texto += membros[i] + " " + itens[i] + ";";
                // A repeated key overwrites the earlier row, which would show as a count below the
                // one asserted on the tables.
                t.tipos[{ns, xml}] = {classe, elemento, texto};
            } else if (secao == "Arrays:" && linha.rfind("| ", 0) == 0) {
                const auto c = Celulas(linha);
                // The list's own name is the key, and its XML name is given only where it differs.
                // Types in the complex section are keyed by XML name instead.
                const std::string lista = Um(Entre(c[1], '`'));
                const std::string xml = c[2].empty() ? lista : Um(Entre(c[2], '"'));
                std::string item = Um(Entre(c[3], '`'));
                // The table names these two item types differently from their registered type
                // information, whose ClassName is compared with this text later. Other item names
                // pass unchanged.
                item = item == "Integer" ? "int" : item == "Variant" ? "anyType" : item;
                // The first cell is either a quoted path or the bare phrase that Completo knows;
                // the leading quote tells which. It must not be blank, as its first character is
                // read.
                t.listas[{Completo(c[0].front() == '"' ? Um(Entre(c[0], '"')) : c[0]), lista}] = {xml, item};
            } else if (secao == "Enumerations" && linha.rfind("- `", 0) == 0) {
                // The first name in backquotes is the enumeration and the others are its members
                // in order. Taking the first one off leaves the member list, which is later
                // compared with Names() order included.
                auto nomes = Entre(linha, '`');
                const std::string nome = nomes.front();
                nomes.erase(nomes.begin());
                const auto xml = Entre(linha, '"');
                t.enumeracoes[{ns, nome}] = {xml.empty() ? nome : xml.front(), nomes};
            } else if (secao == "Records," && linha.rfind("- `", 0) == 0) {
                const auto aspas = Entre(linha, '"');
                // The kind lies between the colon and " (XML": in "`X`: page (XML ..." it is
                // "page". The first quoted text after it is the XML type and the second the
                // namespace; at() throws if a line lacks either.
                const std::size_t de = linha.find("`: ") + 3;
                t.vizinhos[Um(Entre(linha, '`'))] = {linha.substr(de, linha.find(" (XML") - de), aspas.at(0),
                                                     Completo(aspas.at(1))};
            }
        }
        return t;
    }();
    return tabelas;
}

// The registrations the cargo unit made, in the order it made them.
std::vector<soap::TRegistration> DaCarga()
{
    // The entries are copied out, so the result is a snapshot that later registrations do not
    // change. A class appears twice in it, once under each of its two names.
    std::vector<soap::TRegistration> daCarga;
    for (const soap::TRegistration& r : soap::RemClassRegistry().Registrations())
        if (r.Unit == kUnidade)
            daCarga.push_back(r);
    return daCarga;
}

// Each type the cargo unit registered, once, in the order of its first registration.
std::vector<const soap::TTypeInfo*> TiposDaCarga()
{
    std::vector<const soap::TTypeInfo*> tipos;
    // The set only answers whether a type was seen, by address; the vector keeps the order. A
    // class registered under two names therefore counts once, at its first entry. The pointers are
    // kept beyond the copied registrations they came from.
    std::set<const soap::TTypeInfo*> vistos;
    for (const soap::TRegistration& r : DaCarga())
        if (vistos.insert(r.Type).second)
            tipos.push_back(r.Type);
    return tipos;
}

// Null for a type that is not an enumeration, so callers use the result both as the test and as
// the way to the names.
const soap::detail::TEnumInfo* Enumeracao(const soap::TTypeInfo& t)
{
    return dynamic_cast<const soap::detail::TEnumInfo*>(&t);
}

// The members of a class with an item name, as the tables write them.
std::string ItensDe(const soap::TClassInfo& c)
{
    // Members without an item name are left out, and each one written ends in a semicolon. The
    // count test relies on that and counts semicolons to count item names.
    std::string texto;
    for (const soap::TMemberInfo* m : c.Members())
        if (!m->ItemName.empty())
            texto += m->Name + " " + m->ItemName + ";";
    return texto;
}

// The tests share the process-wide registries, filled once for the suite. One that changes the
// initialisation count has to put it back for the others.
class CargasRegistro : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application object is made ready before the registrations run. Those are not
        // repeated per test, and the guard test expects to find exactly one initialisation done.
        testpeer::EnsureApplication();
        soap::RunRegistrations();
    }
};

// 291 bindings; 468 classes (each type class and its element class), 89
// arrays, 91 enumerations, 117 item names; the type class first.
TEST_F(CargasRegistro, TheCountsAreThoseOfTheService)
{
    const auto interface = soap::InvRegistry().Find("ICargas");
    ASSERT_TRUE(interface);
    // Recounts the bindings from the interface's contents, to be set against the registry's own
    // counter below. The sum is 3 + 101 methods + 187 entries in their Params = 291.
    std::size_t ligacoes = 3; // interface, SOAP action, invoke options
    for (const auto& [nome, metodo] : interface->Methods)
        ligacoes += 1 + metodo.Params.size(); // the method, its parameters and its result
    EXPECT_EQ(interface->Methods.size(), 101u);
    EXPECT_EQ(ligacoes, 291u);
    EXPECT_EQ(soap::InvRegistry().Registrations("ICargas"), 291u);

    std::size_t classes = 0, listas = 0, enumeracoes = 0, outras = 0, itens = 0;
    // Groups the registered names by type, keeping their order within a type. The checks below
    // need that order, since the type class has to come before the element class.
    std::map<const soap::TTypeInfo*, std::vector<std::string>> nomes;
    for (const soap::TRegistration& r : DaCarga()) {
        nomes[r.Type].push_back(r.ClassName);
        if (r.Type->Kind() == TTypeKind::Class)
            ++classes;
        else if (r.Type->Kind() == TTypeKind::List)
            ++listas;
        else if (Enumeracao(*r.Type))
            ++enumeracoes;
        else
            ++outras;
    }
    // Registrations are counted here, not types: 234 classes with two names each make 468.
    EXPECT_EQ(classes, 468u);
    EXPECT_EQ(listas, 89u);
    EXPECT_EQ(enumeracoes, 91u);
    EXPECT_EQ(outras, 0u);
    for (const auto& [tipo, registrados] : nomes) {
        if (tipo->Kind() == TTypeKind::Class) {
            // The type class, then its element class, once each.
            ASSERT_EQ(registrados.size(), 2u) << tipo->ClassName();
            EXPECT_EQ(registrados[0], tipo->ClassName());
            EXPECT_NE(registrados[1], registrados[0]);
            EXPECT_EQ(tipo->ClassNames(), registrados);
            const std::string texto = ItensDe(static_cast<const soap::TClassInfo&>(*tipo));
            // One semicolon per item name in the text of ItensDe, so this adds the number of
            // members that have one.
            itens += std::size_t(std::count(texto.begin(), texto.end(), ';'));
        } else {
            EXPECT_EQ(registrados, std::vector<std::string>{tipo->ClassName()}) << "registered once";
        }
    }
    EXPECT_EQ(itens, 117u);
}

// The unit initialises once: a second initialisation registers nothing, and
// finalisation only counts back up.
TEST_F(CargasRegistro, ASecondInitialisationAddsNone)
{
    // The count goes down with an initialisation and up with a finalisation: -1 means initialised
    // once. The sizes taken next are the baseline for the calls that follow.
    EXPECT_EQ(freight::cargo::ContagemInicializacaoCargas(), -1);
    const std::size_t ligacoes = soap::InvRegistry().Registrations("ICargas");
    const std::size_t registros = soap::RemClassRegistry().Registrations().size();
    const std::size_t tipos = soap::RemClassRegistry().Types().size();

    freight::cargo::InicializaCargas();
    // The second call still lowers the count to -2, although the registries keep their sizes. Each
    // initialisation thus needs its own finalisation.
    EXPECT_EQ(freight::cargo::ContagemInicializacaoCargas(), -2);
    EXPECT_EQ(soap::InvRegistry().Registrations("ICargas"), ligacoes);
    EXPECT_EQ(soap::RemClassRegistry().Registrations().size(), registros);
    EXPECT_EQ(soap::RemClassRegistry().Types().size(), tipos);

    // Brings the count back to -1, where this test found it. The registrations must survive, as
    // other tests in the suite read them without registering again.
    freight::cargo::FinalizaCargas();
    EXPECT_EQ(freight::cargo::ContagemInicializacaoCargas(), -1);
    EXPECT_EQ(soap::RemClassRegistry().Registrations().size(), registros);
    EXPECT_TRUE(soap::InvRegistry().Find("ICargas"));
    EXPECT_TRUE(soap::RemClassRegistry().FindByXmlName(freight::DataContract("Dominio.ObjetosDeValor.WebService.Carga").Full(),
                                                       "Carga"));
}

// A name is looked up with its namespace and gives the type class; a name in
// several namespaces gives a type of its own in each.
TEST_F(CargasRegistro, LookupsByNamespaceAndNameGiveTheTypeClass)
{
    auto& tipos = soap::RemClassRegistry();
    const auto dc = [](const char* caminho) { return freight::DataContract(caminho).Full(); };
    // The same XML name in a namespace and in one that extends it by ".Resumo": the full namespace
    // has to match, so these are two types. The parent namespace, looked up below, gives null
    // because no search by prefix takes place.
    const soap::TTypeInfo* carga = tipos.FindByXmlName(dc("Dominio.ObjetosDeValor.WebService.Carga"), "Carga");
    const soap::TTypeInfo* resumo = tipos.FindByXmlName(dc("Dominio.ObjetosDeValor.WebService.Carga.Resumo"), "Carga");
    ASSERT_TRUE(carga && resumo);
    EXPECT_EQ(carga->ClassName(), "Carga4");
    // ClassNames holds the type class first and the element class second, while ClassName is the
    // first alone. A lookup must not answer with "Carga2".
    EXPECT_EQ(carga->ClassNames(), (std::vector<std::string>{"Carga4", "Carga2"}));
    EXPECT_EQ(resumo->ClassName(), "Carga3");
    EXPECT_EQ(tipos.FindByXmlName(dc("Dominio.ObjetosDeValor.WebService"), "Carga"), nullptr);

    const std::pair<const char*, const char*> pedidos[] = {
        {"Dominio.ObjetosDeValor.WebService.Carga", "Pedido7"},
        {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido5"},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido6"},
        {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido8"}};
    // Distinct addresses and distinct item names are collected, so four entries in each set prove
    // that no two namespaces share a list or its item type.
    std::set<const soap::TTypeInfo*> listas;
    std::set<std::string> itens;
    for (const auto& [caminho, item] : pedidos) {
        const auto* lista = dynamic_cast<const soap::TListInfo*>(tipos.FindByXmlName(dc(caminho), "ArrayOfPedido"));
        ASSERT_TRUE(lista) << caminho;
        EXPECT_EQ(lista->ItemType().ClassName(), item) << caminho;
        listas.insert(lista);
        itens.insert(lista->ItemType().ClassName());
    }
    EXPECT_EQ(listas.size(), 4u);
    EXPECT_EQ(itens.size(), 4u);

    // "UnidadeMedida": the enumeration in one namespace, the record in another.
    std::vector<std::pair<std::string, bool>> unidades;
    for (const soap::TTypeInfo* t : TiposDaCarga())
        if (t->XmlName() == "UnidadeMedida")
            unidades.emplace_back(t->Namespace().Full(), Enumeracao(*t) != nullptr);
    // The pairs come in registration order, the record before the enumeration; the flag is true
    // for the enumeration. Swapping those registrations would fail this comparison even with the
    // types unchanged.
    EXPECT_EQ(unidades, (std::vector<std::pair<std::string, bool>>{{dc("Dominio.ObjetosDeValor.Embarcador.CTe"), false},
                                                                   {dc("Dominio.Enumeradores"), true}}));
    EXPECT_EQ(tipos.FindByXmlName(dc("Dominio.Enumeradores"), "UnidadeMedida")->ClassName(), "UnidadeMedida2");
    EXPECT_EQ(tipos.FindByXmlName(dc("Dominio.ObjetosDeValor.Embarcador.CTe"), "UnidadeMedida")->ClassName(),
              "UnidadeMedida3");
    // A name that exists elsewhere still gives null under a namespace that does not have it.
    EXPECT_EQ(tipos.FindByXmlName(dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "UnidadeMedida"), nullptr);

    // No pair twice; each found as the cargo unit registered it.
    std::map<std::pair<std::string, std::string>, const soap::TTypeInfo*> pares;
    for (const soap::TTypeInfo* t : TiposDaCarga()) {
        // emplace leaves an existing entry alone, so on a clash the iterator points to the earlier
        // type and the message can name both.
        const auto [onde, novo] = pares.emplace(std::pair(t->Namespace().Full(), t->XmlName()), t);
        EXPECT_TRUE(novo) << t->XmlName() << " of " << t->Namespace().Full() << ": " << onde->second->ClassName()
                          << " and " << t->ClassName();
        // Compared by address: the lookup must return this very type, not another of the same
        // name.
        EXPECT_EQ(tipos.FindByXmlName(t->Namespace().Full(), t->XmlName()), t) << t->ClassName();
    }
}

// The names, namespaces and item names are the published tables', no more
// and no fewer.
TEST_F(CargasRegistro, TheNamesAreThoseOfThePublishedTables)
{
    const TTabelas& publicadas = Tabelas();
    // Stops on an incomplete or missing fixture. Without these, loops over empty tables would pass
    // without comparing anything.
    ASSERT_EQ(publicadas.tipos.size(), 234u);
    ASSERT_EQ(publicadas.listas.size(), 89u);
    ASSERT_EQ(publicadas.enumeracoes.size(), 91u);
    // The registry's types are put into the same structure, with the same keys, as the parsed
    // tables: classes by XML name, lists and enumerations by class name.
    TTabelas registradas;
    for (const soap::TTypeInfo* t : TiposDaCarga()) {
        const std::string ns = t->Namespace().Full();
        if (t->Kind() == TTypeKind::Class) {
            const auto& nomes = t->ClassNames();
            registradas.tipos[{ns, t->XmlName()}] = {nomes.at(0), nomes.size() > 1 ? nomes[1] : "",
                                                     ItensDe(static_cast<const soap::TClassInfo&>(*t))};
        } else if (const auto* l = dynamic_cast<const soap::TListInfo*>(t)) {
            registradas.listas[{ns, t->ClassName()}] = {t->XmlName(), l->ItemType().ClassName()};
        } else if (const auto* e = Enumeracao(*t)) {
            registradas.enumeracoes[{ns, t->ClassName()}] = {t->XmlName(), e->Names()};
        }
    }
    // One by one, so that a difference names itself.
    for (const auto& [chave, valor] : publicadas.tipos) {
        const auto it = registradas.tipos.find(chave);
        if (it == registradas.tipos.end())
            ADD_FAILURE() << "not registered: " << chave.second << " of " << chave.first;
        else
            EXPECT_EQ(it->second, valor) << chave.second << " of " << chave.first;
    }
    for (const auto& [chave, valor] : publicadas.listas) {
        const auto it = registradas.listas.find(chave);
        if (it == registradas.listas.end())
            ADD_FAILURE() << "not registered: " << chave.second << " of " << chave.first;
        else
            EXPECT_EQ(it->second, valor) << chave.second << " of " << chave.first;
    }
    for (const auto& [chave, valor] : publicadas.enumeracoes) {
        const auto it = registradas.enumeracoes.find(chave);
        if (it == registradas.enumeracoes.end())
            ADD_FAILURE() << "not registered: " << chave.second << " of " << chave.first;
        else
            EXPECT_EQ(it->second, valor) << chave.second << " of " << chave.first;
    }
    // The loops above only show that what is published is registered. With equal counts as well,
    // nothing can be registered beyond it.
    EXPECT_EQ(registradas.tipos.size(), publicadas.tipos.size());
    EXPECT_EQ(registradas.listas.size(), publicadas.listas.size());
    EXPECT_EQ(registradas.enumeracoes.size(), publicadas.enumeracoes.size());
}

// The records, pages and envelopes the contract names (114, 6 and 26) are
// registered types of the service, with the XML name and namespace the
// tables give them.
TEST_F(CargasRegistro, TheNamedRecordsPagesAndEnvelopesAgreeWithTheTables)
{
    const TTabelas& publicadas = Tabelas();
    std::map<std::string, int> porTipo;
    // Keyed by the type class name alone, without namespace, as the records section of the tables
    // is.
    std::map<std::string, const soap::TTypeInfo*> porClasse;
    for (const soap::TTypeInfo* t : TiposDaCarga())
        porClasse[t->ClassName()] = t;
    for (const auto& [classe, v] : publicadas.vizinhos) {
        const auto& [tipo, xml, ns] = v;
        ++porTipo[tipo];
        // Two steps: the entry must first agree with the table of complex types, and then with
        // what was registered. The lookups are asserted because their results are dereferenced
        // right after.
        const auto tabela = publicadas.tipos.find({ns, xml});
        ASSERT_NE(tabela, publicadas.tipos.end()) << classe;
        EXPECT_EQ(std::get<0>(tabela->second), classe);
        const auto it = porClasse.find(classe);
        ASSERT_NE(it, porClasse.end()) << classe;
        const soap::TTypeInfo& t = *it->second;
        EXPECT_EQ(t.XmlName(), xml) << classe;
        EXPECT_EQ(t.Namespace().Full(), ns) << classe;
        ASSERT_EQ(t.Kind(), TTypeKind::Class) << classe;
        std::vector<std::string> membros;
        for (const soap::TMemberInfo* m : static_cast<const soap::TClassInfo&>(t).Members())
            membros.push_back(m->Name);
        // The kind is checked by shape: a page has exactly these two members and a reply wrapper
        // exactly these five, in this order. A record must match neither, so one filed under the
        // wrong kind fails.
        const std::vector<std::string> pagina = {"Itens", "NumeroTotalDeRegistro"};
        const std::vector<std::string> envelope = {"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"};
        if (tipo == "page")
            EXPECT_EQ(membros, pagina) << classe;
        else if (tipo == "reply wrapper")
            EXPECT_EQ(membros, envelope) << classe;
        else
            EXPECT_TRUE(membros != pagina && membros != envelope) << classe;
    }
    EXPECT_EQ(porTipo, (std::map<std::string, int>{{"page", 6}, {"record", 114}, {"reply wrapper", 26}}));
}

// A value as its type writes it; "nil" where the slot holds nothing.
std::string TextoDe(const soap::TTypeInfo& tipo, const void* slot)
{
    // Tested first, so that no text is asked of an empty slot.
    if (tipo.IsNull(slot))
        return "nil";
    if (tipo.Kind() == TTypeKind::Variant) {
        const auto& v = static_cast<const soap::TVariantInfo&>(tipo);
        // The type goes in front of the text, so that a variant holding an int 5 ("int:5") differs
        // from one holding a string 5.
        return v.XsdTypeOf(slot) + ":" + v.ToText(slot);
    }
    // The cast is unchecked: callers must have dealt with classes and lists before they come here.
    return static_cast<const soap::TSimpleInfo&>(tipo).ToText(slot);
}

// Values made for the round trip: each member its own, so that two members
// sharing a place, or one read into another's, shows.
class TValores {
public:
    // The value set, as its type writes it.
    std::string Simples(const soap::TTypeInfo& tipo, void* slot)
    {
        // Raised before use, so the first value is 1. It is not reset between types, which keeps
        // numbers moving through the whole round trip.
        ++n_;
        if (tipo.Kind() == TTypeKind::Variant) {
            const auto& v = static_cast<const soap::TVariantInfo&>(tipo);
            v.Set(slot, soap::TVariant(soap::TVariantInfo::FromText("int", std::to_string(n_))));
            return TextoDe(tipo, slot);
        }
        const auto& s = static_cast<const soap::TSimpleInfo&>(tipo);
        if (const auto* e = Enumeracao(tipo)) {
            const std::size_t quantos = e->Names().size();
            // The first name is passed over when there are others. With four names, 5 gives 1 + 5
            // % 3 = 3, the last, and 6 gives 1; a single name gives 0. The round trip depends on
            // this when it checks that an enumeration did not come back as its first name.
            s.FromText(e->Names()[quantos > 1 ? 1 + std::size_t(n_) % (quantos - 1) : 0], slot);
        } else {
            s.FromText(Texto(s.XmlName()), slot);
        }
        // Read back from the slot and not taken from the text put in, so the type's own way of
        // writing the value is what gets compared later.
        return TextoDe(tipo, slot);
    }

    // Every member of the object; records and lists below the first level
    // get their simple members only.
    void Preenche(const soap::TClassInfo& classe, soap::TRemotable& objeto, int nivel,
                  std::vector<std::string>* postos = nullptr)
    {
        const auto& membros = classe.Members();
        for (std::size_t i = 0; i < membros.size(); ++i) {
            const std::string texto = Membro(*membros[i], objeto, nivel);
            // One entry per member, also for records and lists, whose entry is empty. The indexes
            // therefore stay in step with Members(), which the round trip relies on.
            if (postos)
                postos->push_back(texto);
        }
    }

    // One member set; its value's text, or empty for a record or list.
    std::string Membro(const soap::TMemberInfo& m, soap::TRemotable& objeto, int nivel)
    {
        void* slot = m.Access->Slot(objeto);
        const soap::TTypeInfo& tipo = m.Type->Get();
        std::string texto;
        if (tipo.Kind() == TTypeKind::Class) {
            const auto& c = static_cast<const soap::TClassInfo&>(tipo);
            // The record is created at any level but filled only at level 0. That bound ends the
            // descent even where a class contains itself.
            soap::TRemotable& filho = c.Emplace(slot);
            if (nivel == 0)
                PreencheSimples(c, filho);
        } else if (tipo.Kind() == TTypeKind::List) {
            const auto& lista = static_cast<const soap::TListInfo&>(tipo);
            const soap::TTypeInfo& item = lista.ItemType();
            // Two items, so that a lost, merged or repeated one changes the size. Simple items get
            // values at any level; records are filled only at level 0.
            for (int i = 0; i < 2; ++i) {
                void* novo = lista.Append(slot);
                if (item.Kind() == TTypeKind::Class) {
                    soap::TRemotable& filho = static_cast<const soap::TClassInfo&>(item).Emplace(novo);
                    if (nivel == 0)
                        PreencheSimples(static_cast<const soap::TClassInfo&>(item), filho);
                } else {
                    Simples(item, novo);
                }
            }
        } else {
            texto = Simples(tipo, slot);
        }
        // Done for records and lists too. The round trip expects the flag on both sides, and
        // Compara reports a member whose flags differ.
        m.Access->MarkSpecified(objeto);
        return texto;
    }

private:
    void PreencheSimples(const soap::TClassInfo& classe, soap::TRemotable& objeto)
    {
        for (const soap::TMemberInfo* m : classe.Members()) {
            // Records and lists below are skipped outright, so they stay unset in the filled child
            // rather than being created empty.
            const TTypeKind k = m->Type->Get().Kind();
            if (k != TTypeKind::Class && k != TTypeKind::List)
                Membro(*m, objeto, 1);
        }
    }

    std::string Texto(const std::string& xml) const
    {
        const std::string n = std::to_string(n_);
        if (xml == "int" || xml == "long")
            return std::to_string(1000 + n_);
        // The remainders keep the value in range however far the counter runs: short stays within
        // 1 to 30000 and unsignedByte within 1 to 250. Adding 1 keeps them off zero, which an
        // unset number could also show.
        if (xml == "short")
            return std::to_string(n_ % 30000 + 1);
        if (xml == "unsignedByte")
            return std::to_string(n_ % 250 + 1);
        // The halves and quarters have exact binary forms, so rounding does not disturb the
        // comparison as text.
        if (xml == "double")
            return n + ".5";
        if (xml == "decimal")
            return n + ".25";
        if (xml == "boolean")
            return "true";
        if (xml == "dateTime") {
            char texto[40];
            // Days stop at 28 so that the date exists in any month. For 30 this gives
            // 2026-07-03T06:30:30-03:00: month 1 + 30 % 12, day 1 + 30 % 28, hour 30 % 24, second
            // 210 % 60.
            std::snprintf(texto, sizeof texto, "2026-%02d-%02dT%02d:%02d:%02d-03:00", 1 + n_ % 12, 1 + n_ % 28,
                          n_ % 24, n_ % 60, (n_ * 7) % 60);
            return texto;
        }
        // Spaces and accented letters make the text depend on the encoding being kept on the way
        // out and back.
        return "valor " + n + " ção";
    }

    int n_ = 0;
};

// Where two objects of one class differ: flags, values, records, lists.
void Compara(const soap::TClassInfo& classe, const soap::TRemotable& a, const soap::TRemotable& b,
             const std::string& onde, std::vector<std::string>& diferencas)
{
    for (const soap::TMemberInfo* m : classe.Members()) {
        const std::string aqui = onde + "." + m->Name;
        // Flags come first; when they differ the values are not compared, so the member is
        // reported once.
        if (m->Access->Specified(a) != m->Access->Specified(b)) {
            diferencas.push_back(aqui + " (specified)");
            continue;
        }
        const soap::TTypeInfo& tipo = m->Type->Get();
        const void* sa = m->Access->Slot(a);
        const void* sb = m->Access->Slot(b);
        if (tipo.Kind() == TTypeKind::Class) {
            const auto& c = static_cast<const soap::TClassInfo&>(tipo);
            // The negations turn the pointers into booleans: one null and one not is a difference,
            // two nulls are equal. The descent happens only when both objects exist, with the path
            // extended, as in "X.Y.Z".
            if (!c.Get(sa) != !c.Get(sb))
                diferencas.push_back(aqui + " (null)");
            else if (c.Get(sa))
                Compara(c, *c.Get(sa), *c.Get(sb), aqui, diferencas);
        } else if (tipo.Kind() == TTypeKind::List) {
            const auto& l = static_cast<const soap::TListInfo&>(tipo);
            // Leaving here on unequal sizes keeps the loop below, bounded by the first list, from
            // indexing past the end of the second.
            if (l.Size(sa) != l.Size(sb)) {
                diferencas.push_back(aqui + " (size)");
                continue;
            }
            const soap::TTypeInfo& item = l.ItemType();
            for (std::size_t i = 0; i < l.Size(sa); ++i) {
                const std::string noItem = aqui + "[" + std::to_string(i) + "]";
                if (item.Kind() == TTypeKind::Class) {
                    const auto& c = static_cast<const soap::TClassInfo&>(item);
                    const soap::TRemotable* ia = c.Get(l.Item(sa, i));
                    const soap::TRemotable* ib = c.Get(l.Item(sb, i));
                    if (!ia != !ib)
                        diferencas.push_back(noItem + " (null)");
                    else if (ia)
                        Compara(c, *ia, *ib, noItem, diferencas);
                } else if (TextoDe(item, l.Item(sa, i)) != TextoDe(item, l.Item(sb, i))) {
                    diferencas.push_back(noItem);
                }
            }
        } else if (TextoDe(tipo, sa) != TextoDe(tipo, sb)) {
            diferencas.push_back(aqui + ": " + TextoDe(tipo, sa) + " / " + TextoDe(tipo, sb));
        }
    }
}

// A document/literal operation whose one parameter is also its result: what
// the peer echoes reads back as the reply.
soap::TInterfaceInfo Eco()
{
    soap::TInterfaceInfo info;
    info.Name = "ICargasEco";
    info.Namespace = soap::TUri(soap::AspNetDefaultNamespace(), "");
    info.Options = soap::ioDocument;
    // Must be the name Valor gives its argument, and the method must be the "Eco" passed to the
    // writer and the reader. That shared naming lets a request body serve as its own reply.
    info.Methods["Eco"].ReturnName = "valor";
    return info;
}

soap::TArg Valor(const soap::TTypeInfo& tipo, const void* slot)
{
    // The argument borrows the slot or the object in it and owns neither, so the slot has to
    // outlive it. A class goes as its object, which may be null; other kinds go as the slot
    // itself.
    soap::TArg arg{"valor", soap::detail::TTypeRef(tipo.Type(), typeid(void))};
    if (tipo.Kind() == TTypeKind::Class)
        arg.Object = static_cast<const soap::TClassInfo&>(tipo).Get(slot);
    else
        arg.In = slot;
    return arg;
}

// Every registered type with every member set goes to the peer, comes back
// as its reply and reads back the same; then each member alone is one child.
TEST_F(CargasRegistro, EveryTypeGoesToThePeerAndComesBackTheSame)
{
    testpeer::FakeHttpPeer peer;
    ASSERT_TRUE(peer.Listen());
    // The peer wraps the request's own body as its reply, so what comes back is what the writer
    // produced.
    peer.SetHandler([](const testpeer::TRequest& request) { return testpeer::SoapReply(request.body); });
    http::THttpClient http;
    const soap::TInterfaceInfo eco = Eco();
    std::size_t classes = 0, listas = 0, enumeracoes = 0, membros = 0;
    // One source of values for both passes, so the counter runs on from type to type.
    TValores valores;
    for (const soap::TTypeInfo* tipo : TiposDaCarga()) {
        SCOPED_TRACE(tipo->ClassName());
        const std::shared_ptr<void> original = tipo->NewSlot();
        std::vector<std::string> postos;
        if (tipo->Kind() == TTypeKind::Class) {
            const auto& classe = static_cast<const soap::TClassInfo&>(*tipo);
            // Level 0 gives nested records and list items their simple members. The text of each
            // simple member is noted at the moment it is set.
            valores.Preenche(classe, classe.Emplace(original.get()), 0, &postos);
            ++classes;
        } else if (tipo->Kind() == TTypeKind::List) {
            const auto& lista = static_cast<const soap::TListInfo&>(*tipo);
            for (int i = 0; i < 2; ++i) {
                void* item = lista.Append(original.get());
                if (lista.ItemType().Kind() == TTypeKind::Class)
                    valores.Preenche(static_cast<const soap::TClassInfo&>(lista.ItemType()),
                                     static_cast<const soap::TClassInfo&>(lista.ItemType()).Emplace(item), 1);
                else
                    valores.Simples(lista.ItemType(), item);
            }
            ++listas;
        } else {
            valores.Simples(*tipo, original.get());
            ++enumeracoes;
        }
        const soap::TArg args[] = {Valor(*tipo, original.get())};
        const std::string ida = soap::WriteRequest(eco, "Eco", args);
        const std::string volta = http.Post(peer.Url("/Eco.svc"), ida, "text/xml; charset=utf-8").Body;
        const std::shared_ptr<void> lido = tipo->NewSlot();
        const soap::detail::TTypeRef ref(tipo->Type(), typeid(void));
        // Reads into a fresh slot, so nothing of the original can stand in for a value the reader
        // missed.
        soap::ReadResponse(eco, "Eco", QByteArray::fromStdString(volta), {}, &ref, lido.get());
        const soap::TArg deNovo[] = {Valor(*tipo, lido.get())};
        // Writing what was read must give the same request text. For lists this is the check on
        // the contents, as their branch below looks only at the size.
        EXPECT_EQ(soap::WriteRequest(eco, "Eco", deNovo), ida);

        // Filled by Compara for classes only; for lists and enumerations it stays empty.
        std::vector<std::string> diferencas;
        if (tipo->Kind() == TTypeKind::Class) {
            const auto& classe = static_cast<const soap::TClassInfo&>(*tipo);
            ASSERT_TRUE(classe.Get(lido.get()));
            const soap::TRemotable& a = *classe.Get(original.get());
            const soap::TRemotable& b = *classe.Get(lido.get());
            Compara(classe, a, b, tipo->ClassName(), diferencas);
            // Each member read into its own place, with its own value.
            const auto& ms = classe.Members();
            // Compara alone would miss two members sharing a place, since both objects would share
            // it alike. If A is set to 5 and B then overwrites it with 6, A reads 6 on both sides,
            // but its noted text is still 5.
            for (std::size_t i = 0; i < ms.size(); ++i) {
                EXPECT_TRUE(ms[i]->Access->Specified(b)) << ms[i]->Name;
                if (!postos[i].empty()) {
                    EXPECT_EQ(TextoDe(ms[i]->Type->Get(), ms[i]->Access->Slot(b)), postos[i]) << ms[i]->Name;
                }
            }
        } else if (tipo->Kind() == TTypeKind::List) {
            const auto& lista = static_cast<const soap::TListInfo&>(*tipo);
            ASSERT_EQ(lista.Size(lido.get()), 2u);
        } else {
            EXPECT_EQ(TextoDe(*tipo, lido.get()), TextoDe(*tipo, original.get()));
            // Simples avoids the first name, so a reader that left the slot at that name is
            // caught. This needs an enumeration of at least two names.
            EXPECT_NE(TextoDe(*tipo, lido.get()), Enumeracao(*tipo)->Names().front());
        }
        EXPECT_EQ(diferencas, std::vector<std::string>{});
    }
    EXPECT_EQ(classes, 234u);
    EXPECT_EQ(listas, 89u);
    EXPECT_EQ(enumeracoes, 91u);
    // One request per type, 234 + 89 + 91 = 414; the second pass writes and parses without the
    // peer.
    EXPECT_EQ(peer.Requests().size(), qsizetype(classes + listas + enumeracoes));

    // One member set: that element alone (the booking records' members are
    // required and always go).
    for (const soap::TTypeInfo* tipo : TiposDaCarga()) {
        if (tipo->Kind() != TTypeKind::Class)
            continue;
        const auto& classe = static_cast<const soap::TClassInfo&>(*tipo);
        // Required members are written even when not set, so they form the base of the number of
        // children expected below.
        std::size_t obrigatorios = 0;
        for (const soap::TMemberInfo* m : classe.Members())
            obrigatorios += m->Optional ? 0 : 1;
        for (const soap::TMemberInfo* m : classe.Members()) {
            const std::shared_ptr<void> slot = tipo->NewSlot();
            // A new object per member, so nothing set in an earlier turn is written along with it.
            valores.Membro(*m, classe.Emplace(slot.get()), 1);
            const soap::TArg args[] = {Valor(*tipo, slot.get())};
            const soap::detail::TXmlTree arvore =
                soap::detail::TXmlTree::Parse(QByteArray::fromStdString(soap::WriteRequest(eco, "Eco", args)));
            const soap::detail::TXmlNode* valor = arvore.FirstChild(
                *arvore.FirstChild(*arvore.FirstChild(arvore.Root()))); // Body, Eco, valor
            ASSERT_TRUE(valor);
            std::vector<std::string> filhos;
            for (const soap::detail::TXmlNode* f = arvore.FirstChild(*valor); f; f = arvore.Next(*f))
                filhos.push_back(f->name.toStdString());
            // An optional member adds one child to the required ones; a required member is already
            // among them. With three required, setting an optional one gives 4 and setting a
            // required one still gives 3.
            EXPECT_EQ(filhos.size(), obrigatorios + (m->Optional ? 1 : 0)) << tipo->ClassName() << "." << m->Name;
            // The count alone would also fit if a different optional member had been written, so
            // the name is looked for as well.
            EXPECT_NE(std::find(filhos.begin(), filhos.end(), m->Name), filhos.end())
                << tipo->ClassName() << "." << m->Name;
            ++membros;
        }
    }
    // More members than classes were visited, which shows that the second pass did run.
    EXPECT_GT(membros, 234u);
}

} // namespace
