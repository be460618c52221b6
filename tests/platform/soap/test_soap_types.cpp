// Message objects on the wire, without HTTP: what the writer makes of optional,
// required and nillable members, records, lists, enumerations, dates,
// decimals and Variants, what the reader makes of a reply, who frees what,
// and how registration behaves.
#include "platform/rtl/FormatSettings.h"
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "tests/platform/http/NormalisedXml.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using soap::TOptional;
using soap::TXSDateTime;
using soap::TXSDecimal;
using testpeer::NormalisedXml;

// Two namespaces, so that a derived class can be registered in another one than its base.
// TFuncionario is in kRh and its inherited members stay in kTipos.
const char* const kTipos = "urn:tipos";
const char* const kRh = "urn:rh";

// Counts its live objects, so a test can see what was freed.
class TContado : public soap::TRemotable {
public:
    // The count is exact because copying is ruled out, which ARecordOwnsItsTree checks at compile
    // time; no object can come into being past this constructor.
    TContado() { ++vivos; }
    ~TContado() override { --vivos; }
    // Shared by all tests of the program. An object left over by one test would show up as a wrong
    // count in the next that looks at it.
    static int vivos;
    int Valor = 0;
    // The type contains itself, which works only through a pointer. The optional around it keeps
    // three cases apart: not assigned, assigned without an object, and assigned with one.
    TOptional<std::unique_ptr<TContado>> Filho;
    TOptional<std::vector<std::unique_ptr<TContado>>> Filhos;
};
int TContado::vivos = 0;
using ArrayOfContado = std::vector<std::unique_ptr<TContado>>;

enum class TCor { Vermelho, Verde, Azul };
// The position is the value: Azul is 2 and kCores[2] is its text. The round-trip test counts up to
// 3 with a literal, so another colour also needs a change there.
const char* const kCores[] = {"Vermelho", "Verde", "Azul"};
// Another enumeration with a value of the same name.
enum class TSemaforo { Apagado, Verde };
// Verde is 1 here as in TCor, but Apagado exists in this enumeration alone, which the refused
// values below make use of.
const char* const kSemaforos[] = {"Apagado", "Verde"};

// Declared and never defined. It only makes TCodigo a C++ type of its own, so that it can be
// registered under its own name instead of sharing the one for plain text.
struct TCodigoTag;
using TCodigo = soap::TText<TCodigoTag>;

// Both members are optional, so an address with nothing assigned has no child elements, which is
// still different from a null address.
class TEndereco : public soap::TRemotable {
public:
    TOptional<std::string> Rua;
    TOptional<int> Numero;
};

using ArrayOfTelefone = std::vector<std::string>;
using ArrayOfEndereco = std::vector<std::unique_ptr<TEndereco>>;

// The declared type decides how a member behaves. A plain one is written in any case, a unique_ptr
// is written as nil when null, and a TOptional is written only after an assignment, whatever the
// value. The tests rely on having each kind here.
class TPessoa : public soap::TRemotable {
public:
    int Codigo = 0;
    TOptional<std::string> Nome;
    std::string Apelido;
    bool Ativo = false;
    std::unique_ptr<TXSDateTime> Nascimento;
    std::unique_ptr<TXSDecimal> Saldo;
    std::unique_ptr<TEndereco> Residencia;
    TOptional<std::unique_ptr<TEndereco>> Trabalho;
    TOptional<ArrayOfTelefone> Telefones;
    TOptional<ArrayOfEndereco> Enderecos;
    // The C++ width sets the accepted range: -32768 to 32767 here, 0 to 255 for the next member.
    // Widening either would let through values that the table of refused ones expects to fail.
    TOptional<std::int16_t> Idade;
    // An eight-bit integer is a character type in C++, but here it has to travel as a number: 255
    // is written as "255".
    TOptional<std::uint8_t> Filhos;
    TOptional<TCor> Cor;
    TOptional<TSemaforo> Semaforo;
    // The declared type says nothing about the content, so the element carries an xsi:type, by
    // which a reader picks the kind of value again.
    TOptional<rtl::Variant> Extra;
    TOptional<TCodigo> Referencia;
    TOptional<double> Altura;
};
// The element class: the same C++ type.
using Pessoa = TPessoa;

class TFuncionario : public TPessoa {
public:
    TOptional<std::string> Cargo;
};

// Runs more than once in a process: for each suite built on the fixture and again inside a test.
// Each repeat must give exactly the same content, since a different one for a known type raises.
void RegistraTipos()
{
    auto& r = soap::RemClassRegistry();
    r.RegisterXSClass<TContado>(kTipos, "TContado", "Contado",
                                {soap::Member("Valor", &TContado::Valor), soap::Member("Filho", &TContado::Filho),
                                 soap::Member("Filhos", &TContado::Filhos)});
    r.RegisterXSList<ArrayOfContado>(kTipos, "ArrayOfContado", "ArrayOfContado");
    r.RegisterXSEnum<TCor>(kTipos, "TCor", "Cor", kCores);
    r.RegisterXSEnum<TSemaforo>(kTipos, "TSemaforo", "Semaforo", kSemaforos);
    r.RegisterXSText<TCodigo>(kTipos, "TCodigo", "Codigo");
    r.RegisterXSClass<TEndereco>(kTipos, "TEndereco", "Endereco",
                                 {soap::Member("Rua", &TEndereco::Rua), soap::Member("Numero", &TEndereco::Numero)});
    // The XML name may differ from the C++ one. This list is found as "ArrayOfstring", never as
    // "ArrayOfTelefone", when looked up by XML name.
    r.RegisterXSList<ArrayOfTelefone>(kTipos, "ArrayOfTelefone", "ArrayOfstring");
    r.RegisterXSList<ArrayOfEndereco>(kTipos, "ArrayOfEndereco", "ArrayOfEndereco");
    // The order of this list is the order of the elements written, so moving a line changes the
    // wire. "TPessoa2" is the class name and "Pessoa" the XML name; lookups by namespace go by the
    // second. WithItems names the items of this one member, so its elements are called Telefone
    // and not string.
    r.RegisterXSClass<TPessoa>(kTipos, "TPessoa2", "Pessoa",
                               {soap::Member("Codigo", &TPessoa::Codigo),
                                soap::Member("Nome", &TPessoa::Nome, soap::xsNillable),
                                soap::Member("Apelido", &TPessoa::Apelido),
                                soap::Member("Ativo", &TPessoa::Ativo),
                                soap::Member("Nascimento", &TPessoa::Nascimento),
                                soap::Member("Saldo", &TPessoa::Saldo, soap::xsNillable),
                                soap::Member("Residencia", &TPessoa::Residencia),
                                soap::Member("Trabalho", &TPessoa::Trabalho, soap::xsNillable),
                                soap::Member("Telefones", &TPessoa::Telefones).WithItems("Telefone"),
                                soap::Member("Enderecos", &TPessoa::Enderecos),
                                soap::Member("Idade", &TPessoa::Idade),
                                soap::Member("Filhos", &TPessoa::Filhos),
                                soap::Member("Cor", &TPessoa::Cor),
                                soap::Member("Semaforo", &TPessoa::Semaforo),
                                soap::Member("Extra", &TPessoa::Extra),
                                soap::Member("Referencia", &TPessoa::Referencia),
                                soap::Member("Altura", &TPessoa::Altura)});
    // Pessoa and TPessoa are one C++ type, so this adds a second class name to the type and no new
    // type: ClassNames() then gives TPessoa2 and Pessoa.
    r.RegisterAlias<Pessoa>("Pessoa");
    // The second template argument names the base. Only Cargo is listed, as the other members come
    // from the registration of TPessoa and keep its namespace.
    r.RegisterXSClass<TFuncionario, TPessoa>(kRh, "TFuncionario", "Funcionario",
                                             {soap::Member("Cargo", &TFuncionario::Cargo)});

    auto& i = soap::InvRegistry();
    i.RegisterInterface("ITipos", "urn:operacoes", "utf-8");
    // Literal style: elements carry no xsi:type apart from Variants, and parameters stand in the
    // interface's namespace, as the expected texts below show.
    i.RegisterInvokeOptions("ITipos", soap::ioDocument);
}

class SoapTypesTest : public testing::Test {
protected:
    // A derived suite such as SoapValueTest inherits this and calls it again for itself, which
    // works because registering the same content twice is allowed.
    static void SetUpTestSuite() { RegistraTipos(); }

    // Fetched afresh on each call, so a test that registers parameter information first has it
    // taken into account by the next Written.
    static soap::TInterfaceInfo Interface() { return *soap::InvRegistry().Find("ITipos"); }

    // The parameter element as NormalisedXml shows it, without the envelope.
    static std::string Written(const soap::TArg& arg)
    {
        const std::string xml = soap::WriteRequest(Interface(), "Gravar", {&arg, 1});
        QStringList lines = NormalisedXml(QByteArray::fromStdString(xml)).split('\n');
        // The first three lines are the envelope, the body and the operation. With two blanks for
        // each level, the parameter starts at column six, so cutting six from every line brings it
        // to the margin.
        lines = lines.mid(3);
        for (QString& line : lines)
            line = line.mid(6);
        return lines.join('\n').toStdString();
    }

    // What a reply with this result element gives.
    template <class R>
    static R Read(const QByteArray& result)
    {
        // Starts from the empty value, a null pointer for records. When reading raises, the
        // exception passes through and nothing is returned.
        R value{};
        const soap::detail::TTypeRef type = soap::detail::RefOf<R>();
        soap::ReadResponse(Interface(), "Ler", Envelope(result), {}, &type, &value);
        return value;
    }

    // The prefixes differ from those in the RPC tests, so the reader has to go by namespace and
    // not by prefix. The response element is in urn:tipos and not in the interface's
    // urn:operacoes, and the reader is expected to accept that.
    static QByteArray Envelope(const QByteArray& response)
    {
        return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:t=\"urn:tipos\">"
               "<e:Body><t:LerResponse>" + response + "</t:LerResponse></e:Body></e:Envelope>";
    }
};

// A required scalar is written with its value, a required text as an empty
// element, a record, date or decimal without object as nil; optional
// members only once assigned.
TEST_F(SoapTypesTest, ANewObjectWritesItsRequiredMembersOnly)
{
    TPessoa p;
    // Residencia is registered without xsNillable and still appears as nil, like Saldo, which has
    // it: a required record without an object leaves no other way.
    EXPECT_EQ(Written(soap::Arg("Pessoa", p)),
              "{urn:operacoes}Pessoa\n"
              "  {urn:tipos}Codigo \"0\"\n"
              "  {urn:tipos}Apelido\n"
              "  {urn:tipos}Ativo \"false\"\n"
              "  {urn:tipos}Nascimento {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"\n"
              "  {urn:tipos}Saldo {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"\n"
              "  {urn:tipos}Residencia {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"");
}

TEST_F(SoapTypesTest, AssigningAnOptionalMemberWritesItWhateverItsValue)
{
    // Each assignment below gives a value that looks like nothing: empty text, null, empty list,
    // zero, first enumerator, empty Variant. What gets a member written is the act of assigning,
    // so a test on the value would lose them all.
    TPessoa p;
    p.Nome = "";
    // Assigned but without an object, so the element is there and nil. Left unassigned, it would
    // be missing altogether.
    p.Trabalho = nullptr;
    p.Telefones = ArrayOfTelefone{};
    p.Idade = std::int16_t(0);
    p.Cor = TCor::Vermelho;
    p.Extra = rtl::Variant();
    EXPECT_TRUE(p.Nome.Specified());
    EXPECT_FALSE(p.Enderecos.Specified());
    const std::string xml = Written(soap::Arg("Pessoa", p));
    EXPECT_NE(xml.find("  {urn:tipos}Nome\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("  {urn:tipos}Trabalho {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"\n"),
              std::string::npos) << xml;
    EXPECT_NE(xml.find("  {urn:tipos}Telefones\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("  {urn:tipos}Idade \"0\"\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("  {urn:tipos}Cor \"Vermelho\"\n"), std::string::npos) << xml;
    // No line break is searched for at the end, because Extra is the last member assigned and so
    // the last line of the text.
    EXPECT_NE(xml.find("  {urn:tipos}Extra {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\""),
              std::string::npos) << xml;
    // Checks the other side: a member that nobody assigned must not appear, not even as an empty
    // element.
    EXPECT_EQ(xml.find("Enderecos"), std::string::npos) << xml;
}

// Base members come first, each member in its declaring class's namespace;
// list items are named per member or by their type, in the list's namespace.
TEST_F(SoapTypesTest, ADerivedClassWithListsAndValuesOfEveryKind)
{
    TFuncionario f;
    f.Codigo = -7;
    f.Nome = "João Ação & <Cia> \"Ltda\"";
    f.Ativo = true;
    // Half a second comes out as ".500": a fraction is written with three digits.
    f.Nascimento = std::make_unique<TXSDateTime>(TXSDateTime::FromText("1980-02-29T23:59:58.5-03:00"));
    // Far more digits than a double can hold, so the expected text is only met if the decimal
    // stays text all the way.
    f.Saldo = std::make_unique<TXSDecimal>("-12345678901234567890.123456789");
    f.Residencia = std::make_unique<TEndereco>();
    f.Residencia->Rua = "Rua da Conceição";
    f.Telefones = ArrayOfTelefone{"51 3333-0000", "51 9999-0000"};
    for (int n : {10, 20}) {
        // Edit() gives access to the list in place and makes the member count as assigned, so no
        // list needs to be built and assigned first.
        auto& e = *f.Enderecos.Edit().emplace_back(std::make_unique<TEndereco>());
        e.Numero = n;
    }
    // The empty item keeps its place in the list and is written as a nil element instead of being
    // skipped.
    f.Enderecos.Edit().emplace_back(); // an item without object
    f.Idade = std::int16_t(-32768);
    f.Filhos = std::uint8_t(255);
    f.Semaforo = TSemaforo::Verde;
    // Too large for 32 bits, which is why the expected type is xsd:long and not xsd:int.
    f.Extra = rtl::Variant(std::int64_t(5000000000));
    f.Referencia = TCodigo{"A-01"};
    f.Altura = 1.75;
    f.Cargo = "Açougueiro";
    // The wire never takes the module's decimal comma.
    ASSERT_EQ(rtl::DefaultFormatSettings().DecimalSeparator, ',');

    // Shows both ways of naming items: Telefone comes from WithItems, Endereco from the XML name
    // of the item type. Only Cargo is in urn:rh. The text of Nome appears with its bare & and <,
    // as the comparison sees the parsed value and not the escaped bytes.
    EXPECT_EQ(Written(soap::Arg("Funcionario", f)),
              "{urn:operacoes}Funcionario\n"
              "  {urn:tipos}Codigo \"-7\"\n"
              "  {urn:tipos}Nome \"João Ação & <Cia> \"Ltda\"\"\n"
              "  {urn:tipos}Apelido\n"
              "  {urn:tipos}Ativo \"true\"\n"
              "  {urn:tipos}Nascimento \"1980-02-29T23:59:58.500-03:00\"\n"
              "  {urn:tipos}Saldo \"-12345678901234567890.123456789\"\n"
              "  {urn:tipos}Residencia\n"
              "    {urn:tipos}Rua \"Rua da Conceição\"\n"
              "  {urn:tipos}Telefones\n"
              "    {urn:tipos}Telefone \"51 3333-0000\"\n"
              "    {urn:tipos}Telefone \"51 9999-0000\"\n"
              "  {urn:tipos}Enderecos\n"
              "    {urn:tipos}Endereco\n"
              "      {urn:tipos}Numero \"10\"\n"
              "    {urn:tipos}Endereco\n"
              "      {urn:tipos}Numero \"20\"\n"
              "    {urn:tipos}Endereco {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"\n"
              "  {urn:tipos}Idade \"-32768\"\n"
              "  {urn:tipos}Filhos \"255\"\n"
              "  {urn:tipos}Semaforo \"Verde\"\n"
              "  {urn:tipos}Extra {http://www.w3.org/2001/XMLSchema-instance}type=\"{http://www.w3.org/2001/XMLSchema}long\" \"5000000000\"\n"
              "  {urn:tipos}Referencia \"A-01\"\n"
              "  {urn:tipos}Altura \"1.75\"\n"
              "  {urn:rh}Cargo \"Açougueiro\"");
}

TEST_F(SoapTypesTest, AbsentPresentAndNilMembersOfAReply)
{
    // Three states side by side: Nome and Saldo are nil, Trabalho and Cor have values, and
    // Telefones, Idade and Nascimento are missing.
    const auto p = Read<std::unique_ptr<TPessoa>>(
        "<t:return><t:Codigo>12</t:Codigo><t:Nome xsi:nil=\"true\"/><t:Saldo xsi:nil=\"true\"/>"
        "<t:Trabalho><t:Rua>Av. Ipiranga</t:Rua></t:Trabalho><t:Cor>Azul</t:Cor></t:return>");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Codigo, 12);
    // nil: the zero value, and the member counts as present.
    EXPECT_TRUE(p->Nome.Specified());
    EXPECT_EQ(*p->Nome, "");
    EXPECT_FALSE(p->Saldo);
    // Both levels have to be checked, since an optional pointer can be present and null at once,
    // and the next line goes through both.
    ASSERT_TRUE(p->Trabalho.Specified() && *p->Trabalho);
    EXPECT_EQ(*(*p->Trabalho)->Rua, "Av. Ipiranga");
    EXPECT_FALSE((*p->Trabalho)->Numero.Specified());
    EXPECT_EQ(*p->Cor, TCor::Azul);
    // absent: the zero value and no flag.
    EXPECT_FALSE(p->Telefones.Specified());
    EXPECT_FALSE(p->Idade.Specified());
    // Reading an optional that was never assigned is allowed and gives the zero value; only
    // Specified() tells it from a zero that was sent.
    EXPECT_EQ(*p->Idade, 0);
    EXPECT_FALSE(p->Nascimento);
}

TEST_F(SoapTypesTest, UnknownAndOutOfOrderChildrenAreReadAsWell)
{
    // Everything here is off the registered form: a foreign default namespace, the derived class's
    // Cargo before the base's Codigo, an unknown element with a child, and list items called x and
    // y. Members are found by local name alone, unknown ones are passed over with their content,
    // and any child of a list is an item.
    const auto p = Read<std::unique_ptr<TFuncionario>>(
        "<return xmlns=\"urn:qualquer\"><Cargo>Gerente</Cargo><Novo><Dentro>1</Dentro></Novo>"
        "<Telefones><x>1</x><y>2</y></Telefones><Codigo> 42 </Codigo><Filhos>3</Filhos>"
        "<Extra xsi:type=\"xsd:dateTime\">2024-01-31T08:00:00</Extra><Altura>-INF</Altura></return>");
    ASSERT_TRUE(p);
    EXPECT_EQ(*p->Cargo, "Gerente");
    EXPECT_EQ(*p->Telefones, (ArrayOfTelefone{"1", "2"}));
    // The blanks around the number are dropped before it is read, unlike those in a text member.
    EXPECT_EQ(p->Codigo, 42);
    EXPECT_EQ(*p->Filhos, 3);
    EXPECT_EQ(p->Extra->type(), rtl::Variant::Type::DateTime);
    EXPECT_EQ(rtl::FormatDateTime("yyyy-mm-dd hh:nn", p->Extra->AsDateTime()), "2024-01-31 08:00");
    // "-INF" is the XML Schema spelling of negative infinity; the lower-case form is among the
    // refused values below.
    EXPECT_EQ(*p->Altura, -HUGE_VAL);
}

// Leaf text is taken as sent, blanks included; an element class reads and
// writes as its data class.
TEST_F(SoapTypesTest, TextIsKeptExactly)
{
    // Blanks at both ends and the line break in the middle must all survive. An empty element
    // gives an empty text.
    const auto p = Read<std::unique_ptr<Pessoa>>("<return><Nome>  Maria\n da Silva </Nome><Apelido/></return>");
    ASSERT_TRUE(p);
    EXPECT_EQ(*p->Nome, "  Maria\n da Silva ");
    EXPECT_TRUE(p->Apelido.empty());
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores. The element becomes the only child of the result.
struct ValorRow {
    const char* name;
    QByteArray element;
};

// Takes the helpers from the other fixture and the row from the parameter, so a new refused value
// needs just one more line in the table.
class SoapValueTest : public SoapTypesTest, public testing::WithParamInterface<ValorRow> {};

// Values out of their type's range or syntax fail the whole reply.
TEST_P(SoapValueTest, IsRefused)
{
    EXPECT_THROW(Read<std::unique_ptr<TPessoa>>("<return>" + GetParam().element + "</return>"),
                 soap::ESOAPDomConvertError);
}

// Many rows sit just past a limit: 2147483648 is one more than an int holds, 32768 one more than a
// short, 256 one more than an unsigned byte. 1981 is no leap year, so it has no 29 February, while
// the same day in 1980 is read elsewhere. Offsets end at 14 hours, so 15 is refused. "Apagado" is
// a valid text, but of the other enumeration.
INSTANTIATE_TEST_SUITE_P(
    Values, SoapValueTest,
    testing::Values(ValorRow{"int_overflow", "<Codigo>2147483648</Codigo>"},
                    ValorRow{"int_fraction", "<Codigo>1.5</Codigo>"},
                    ValorRow{"int_empty", "<Codigo></Codigo>"},
                    ValorRow{"short_overflow", "<Idade>32768</Idade>"},
                    ValorRow{"unsigned_byte_overflow", "<Filhos>256</Filhos>"},
                    ValorRow{"unsigned_byte_negative", "<Filhos>-1</Filhos>"},
                    ValorRow{"boolean", "<Ativo>sim</Ativo>"},
                    ValorRow{"double_comma", "<Altura>1,75</Altura>"},
                    ValorRow{"double_inf_spelling", "<Altura>inf</Altura>"},
                    ValorRow{"date_without_time", "<Nascimento>1980-02-29</Nascimento>"},
                    ValorRow{"date_not_a_leap_year", "<Nascimento>1981-02-29T00:00:00</Nascimento>"},
                    ValorRow{"date_hour_25", "<Nascimento>1980-01-01T25:00:00</Nascimento>"},
                    ValorRow{"date_offset_too_far", "<Nascimento>1980-01-01T00:00:00+15:00</Nascimento>"},
                    ValorRow{"date_year_0", "<Nascimento>0000-01-01T00:00:00</Nascimento>"},
                    ValorRow{"decimal_comma", "<Saldo>1,5</Saldo>"},
                    ValorRow{"decimal_exponent", "<Saldo>1e5</Saldo>"},
                    ValorRow{"decimal_two_points", "<Saldo>1.2.3</Saldo>"},
                    ValorRow{"decimal_sign_only", "<Saldo>-</Saldo>"},
                    ValorRow{"unknown_enumeration_value", "<Cor>Roxo</Cor>"},
                    ValorRow{"enumeration_value_of_another_enumeration", "<Cor>Apagado</Cor>"},
                    ValorRow{"enumeration_letter_case", "<Cor>azul</Cor>"},
                    ValorRow{"variant_of_a_complex_type", "<Extra xsi:type=\"t:Endereco\">1</Extra>"}),
    [](const testing::TestParamInfo<ValorRow>& info) { return std::string(info.param.name); });

TEST_F(SoapTypesTest, DatesKeepTheirOffsetAndDecimalsTheirDigits)
{
    // The offset is optional because a time without a zone is not the same as one in UTC: the
    // first gives nullopt, the second 0.
    struct Row {
        const char* text;
        const char* written;
        std::optional<int> offset;
    };
    // Offsets count in minutes with their sign: +05:30 is 5 * 60 + 30 = 330 and -14:00 is -840. Of
    // the fraction .1234 three digits remain. Blanks around the last text are dropped, and year 1
    // is the first one accepted.
    for (const Row& row : {Row{"2024-03-05T14:30:00", "2024-03-05T14:30:00", std::nullopt},
                           Row{"2024-03-05T14:30:00Z", "2024-03-05T14:30:00Z", 0},
                           Row{"2024-03-05T14:30:00.1234+05:30", "2024-03-05T14:30:00.123+05:30", 330},
                           Row{" 0001-01-01T00:00:00-14:00 ", "0001-01-01T00:00:00-14:00", -840}}) {
        // Adds the row's text to any failure in the loop, which would otherwise not say which row
        // it was.
        SCOPED_TRACE(row.text);
        const TXSDateTime t = TXSDateTime::FromText(row.text);
        EXPECT_EQ(t.Text(), row.written);
        EXPECT_EQ(t.OffsetMinutes(), row.offset);
    }
    const TXSDateTime t = TXSDateTime::FromText("2024-03-05T14:30:15.250-03:00");
    // The clock time is the one in the text, 14:30:15, not shifted to UTC. In these format strings
    // nn stands for the minutes, as mm means the month.
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", t.AsDateTime()), "05/03/2024 14:30:15.250");
    // The date value alone has no offset, so it must be given again, -180 minutes for -03:00, to
    // get the same text back.
    EXPECT_EQ(TXSDateTime(t.AsDateTime(), -180).Text(), "2024-03-05T14:30:15.250-03:00");

    // The text is kept as given: no sign, leading or trailing zero is tidied up, so "-0.000" and
    // "+7" come back unchanged.
    for (const char* text : {"0", "-0.000", "+7", ".5", "123456789012345678901234567890.000000000000000000001"})
        EXPECT_EQ(TXSDecimal(text).Text(), text);
    EXPECT_EQ(TXSDecimal::FromDouble(0.1).Text(), "0.1");
    // A decimal has no exponent form, as the refused "1e5" above shows, so even a tiny number has
    // to be written out in full.
    EXPECT_EQ(TXSDecimal::FromDouble(1e-7).Text(), "0.0000001");
    EXPECT_EQ(TXSDecimal::FromDouble(-1234.5).Text(), "-1234.5");
    EXPECT_DOUBLE_EQ(TXSDecimal("-12.25").AsDouble(), -12.25);
    EXPECT_DOUBLE_EQ(TXSDecimal("+12.25").AsDouble(), 12.25);
}

TEST_F(SoapTypesTest, EnumerationsAndVariantsRoundTrip)
{
    for (int i = 0; i < 3; ++i) {
        TPessoa p;
        p.Cor = static_cast<TCor>(i);
        EXPECT_NE(Written(soap::Arg("Pessoa", p)).find(std::string("{urn:tipos}Cor \"") + kCores[i] + "\""),
                  std::string::npos);
        // The QByteArray around the first part is needed because two C strings cannot be joined
        // with +.
        const auto back = Read<std::unique_ptr<TPessoa>>(QByteArray("<return><Cor>") + kCores[i] + "</Cor></return>");
        EXPECT_EQ(*back->Cor, p.Cor.Value());
    }
    // The same name in another enumeration reads as that one's value.
    EXPECT_EQ(*Read<std::unique_ptr<TPessoa>>("<return><Semaforo>Verde</Semaforo></return>")->Semaforo,
              TSemaforo::Verde);
    TPessoa p;
    // One past the last enumerator, so there is no text for it in kCores. Writing must raise here
    // and not read beyond the table.
    p.Cor = static_cast<TCor>(3);
    EXPECT_THROW(Written(soap::Arg("Pessoa", p)), soap::ESOAPDomConvertError);

    // The expected text starts in the middle of a line: the type name, the closing quotation mark
    // of the attribute, then the value in its own quotation marks.
    struct Row {
        rtl::Variant value;
        const char* written;
    };
    for (const Row& row : {Row{rtl::Variant(7), "int\" \"7\""}, Row{rtl::Variant(0.5), "double\" \"0.5\""},
                           Row{rtl::Variant("sete"), "string\" \"sete\""}, Row{rtl::Variant(true), "boolean\" \"true\""},
                           Row{rtl::Variant::FromDateTime(rtl::EncodeDate(2024, 2, 29)),
                               "dateTime\" \"2024-02-29T00:00:00\""}}) {
        TPessoa v;
        v.Extra = row.value;
        const std::string xml = Written(soap::Arg("Pessoa", v));
        EXPECT_NE(xml.find(std::string("XMLSchema}") + row.written), std::string::npos) << xml;
        const std::size_t start = xml.find("Extra ");
        // Extra is the last line, so there may be no line break to find; the length is then huge,
        // and substr cuts it at the end of the text.
        const std::string line = xml.substr(start, xml.find('\n', start) - start);
        // Ten is the length of "XMLSchema}", with its brace, which keeps the search from stopping
        // at "XMLSchema-instance}". For the integer row this takes out "int".
        const std::string type = line.substr(line.find("XMLSchema}") + 10, line.find("\" \"") - line.find("XMLSchema}") - 10);
        // Skips the three characters between type and value and leaves out the closing quotation
        // mark, four in all, which gives "7" without its marks.
        const std::string text = line.substr(line.find("\" \"") + 3, line.size() - line.find("\" \"") - 4);
        const auto back = Read<std::unique_ptr<TPessoa>>(
            QByteArray::fromStdString("<return><Extra xsi:type=\"xsd:" + type + "\">" + text + "</Extra></return>"));
        // Type and text were taken from what the writer produced, so this closes the circle: the
        // value read back must equal the one written.
        EXPECT_EQ(*back->Extra, row.value) << xml;
    }
    // An rtl::Variant holds simple values only: a byte array or an array for
    // it is refused, not taken as text.
    for (const char* extra :
         {"<Extra xsi:type=\"xsd:base64Binary\">AP8=</Extra>",
          "<Extra xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\" xsi:type=\"enc:Array\" "
          "enc:arrayType=\"xsd:anyType[1]\"><item xsi:type=\"xsd:int\">1</item></Extra>"})
        EXPECT_THROW(Read<std::unique_ptr<TPessoa>>(QByteArray("<return>") + extra + "</return>"), soap::ESOAPError)
            << extra;
}

// A record owns its tree: freeing the root frees every child and list item;
// giving a member a new object frees the old one.
TEST_F(SoapTypesTest, ARecordOwnsItsTree)
{
    // Checked at compile time: a copy of a record would leave two owners for the same children.
    static_assert(!std::is_copy_constructible_v<TContado> && !std::is_copy_assignable_v<TContado>);
    static_assert(!std::is_copy_assignable_v<TOptional<std::unique_ptr<TContado>>>);
    // Makes sure that earlier tests left nothing, since the counts below are absolute.
    ASSERT_EQ(TContado::vivos, 0);
    {
        auto raiz = std::make_unique<TContado>();
        raiz->Filho = std::make_unique<TContado>();
        (*raiz->Filho)->Filhos.Edit().push_back(std::make_unique<TContado>());
        (*raiz->Filho)->Filhos.Edit().push_back(nullptr);
        raiz->Filhos.Edit().push_back(std::make_unique<TContado>());
        // The root, its Filho, the item in Filho's list and the item in the root's own list make
        // four. The null item adds none.
        EXPECT_EQ(TContado::vivos, 4);
        raiz->Filho = std::make_unique<TContado>();
        // The old Filho goes together with its list item, two less, and the new one adds one: 4 -
        // 2 + 1 = 3.
        EXPECT_EQ(TContado::vivos, 3);
        raiz->Filho = nullptr;
        // Assigning null frees the object as well; the root and its one list item remain.
        EXPECT_EQ(TContado::vivos, 2);
    }
    EXPECT_EQ(TContado::vivos, 0);
    {
        const auto lido = Read<std::unique_ptr<TContado>>(
            "<return><Valor>1</Valor><Filho><Valor>2</Valor><Filhos><Contado><Valor>3</Valor></Contado>"
            "<Contado xsi:nil=\"true\"/><Contado/></Filhos></Filho></return>");
        // The root, its Filho and two items. The nil item takes a place in the list without an
        // object, so the list has three entries, while the empty element gives a real object with
        // default values.
        EXPECT_EQ(TContado::vivos, 4);
        ASSERT_EQ((*lido->Filho)->Filhos->size(), 3u);
        EXPECT_FALSE((*(*lido->Filho)->Filhos)[1]);
        EXPECT_EQ((*(*lido->Filho)->Filhos)[0]->Valor, 3);
    }
    EXPECT_EQ(TContado::vivos, 0);
    // A reply that fails halfway leaves nothing behind.
    EXPECT_THROW(Read<std::unique_ptr<TContado>>("<return><Filho><Valor>x</Valor></Filho></return>"),
                 soap::ESOAPDomConvertError);
    // The bad value sits in the inner record, so whatever had been built around it must have been
    // freed while the exception passed through.
    EXPECT_EQ(TContado::vivos, 0);
}

// Recursive types cannot nest without end: both ways stop at the limit.
TEST_F(SoapTypesTest, NestingPastTheLimitIsRefused)
{
    // Makes a chain of kMaxNesting + 5 records below the root, keeping a plain pointer to the last
    // one. Each link is owned by the one before, so the root owns them all.
    auto raiz = std::make_unique<TContado>();
    TContado* ultimo = raiz.get();
    for (int i = 0; i < soap::kMaxNesting + 5; ++i) {
        ultimo->Filho = std::make_unique<TContado>();
        ultimo = ultimo->Filho->get();
    }
    EXPECT_THROW(Written(soap::Arg("Contado", *raiz)), soap::ESOAPError);

    // The depths are fixed numbers, not taken from kMaxNesting: 120 must be refused and 40
    // accepted. Moving the limit outside that span breaks this test. The closing loop matches the
    // opening one, so the text stays well formed and depth is the only ground for refusal.
    QByteArray fundo;
    for (int i = 0; i < 120; ++i)
        fundo += "<Filho>";
    for (int i = 0; i < 120; ++i)
        fundo += "</Filho>";
    EXPECT_THROW(Read<std::unique_ptr<TContado>>("<return>" + fundo + "</return>"), soap::ESOAPError);
    QByteArray raso;
    for (int i = 0; i < 40; ++i)
        raso += "<Filho>";
    for (int i = 0; i < 40; ++i)
        raso += "</Filho>";
    // The counterpart, showing that ordinary nesting is still read and the limit does not refuse
    // too early.
    EXPECT_NO_THROW(Read<std::unique_ptr<TContado>>("<return>" + raso + "</return>"));
}

TEST_F(SoapTypesTest, TypesAreFoundByNamespaceAndXmlName)
{
    auto& r = soap::RemClassRegistry();
    const soap::TTypeInfo* pessoa = r.FindByXmlName(kTipos, "Pessoa");
    // Stops the test on a failed lookup, since the pointer is dereferenced below.
    ASSERT_TRUE(pessoa);
    EXPECT_EQ(pessoa, r.Find<TPessoa>());
    EXPECT_EQ(pessoa->ClassNames(), (std::vector<std::string>{"TPessoa2", "Pessoa"}));
    EXPECT_EQ(r.FindByXmlName(kRh, "Funcionario"), r.Find<TFuncionario>());
    // A name counts only within its namespace. Pessoa is the base of a type in kRh, but that does
    // not make it known there.
    EXPECT_EQ(r.FindByXmlName(kRh, "Pessoa"), nullptr);
    EXPECT_EQ(r.FindByXmlName(kTipos, "ArrayOfstring"), r.Find<ArrayOfTelefone>());
    // The built-in types can be found in the same way, under the XML Schema namespace, though
    // nothing here registers them.
    EXPECT_EQ(r.FindByXmlName(soap::kXsdNamespace, "unsignedByte"), r.Find<std::uint8_t>());
}

TEST_F(SoapTypesTest, RegisteringAgainChangesNothingButAnotherContentIsRefused)
{
    auto& r = soap::RemClassRegistry();
    // The number of types is the measure for the whole test: neither the repeat nor the refused
    // registrations may change it.
    const std::size_t antes = r.Types().size();
    RegistraTipos();
    EXPECT_EQ(r.Types().size(), antes);
    EXPECT_EQ(r.Find<TPessoa>()->ClassNames().size(), 2u);
    // The same type and names, but other texts for the values. Accepting it would change the wire
    // form of a type already in use.
    EXPECT_THROW(r.RegisterXSEnum<TCor>(kTipos, "TCor", "Cor", kSemaforos), soap::ESOAPError);
    // Numero is missing from the member list, which is enough to count as different content.
    EXPECT_THROW(r.RegisterXSClass<TEndereco>(kTipos, "TEndereco", "Endereco", {soap::Member("Rua", &TEndereco::Rua)}),
                 soap::ESOAPError);
    EXPECT_THROW(soap::InvRegistry().RegisterInterface("ITipos", "urn:outro", "utf-8"), soap::ESOAPError);
    EXPECT_EQ(r.Types().size(), antes);
}

// Hosts in namespaces are settings: the registered path is completed when
// a message is written, and a root never set stops the call before anything
// is written.
TEST_F(SoapTypesTest, NamespaceRootsAreCompletedWhenWriting)
{
    // Static, because the registries live on after this test and what is registered below refers
    // to this object. The text given here is used in the error message.
    static soap::TNamespaceRoot servidor("test service's base address");
    struct TMensagem : soap::TRemotable {
        std::string Texto;
    };
    soap::RemClassRegistry().RegisterXSClass<TMensagem>(soap::TUri(servidor, "/svc/Tipos"), "TMensagem", "Mensagem",
                                                        {soap::Member("Texto", &TMensagem::Texto)});
    auto& i = soap::InvRegistry();
    i.RegisterInterface("IServidor", soap::TUri(servidor, "/svc/Service.asmx"), "utf-8");
    i.RegisterDefaultSOAPAction("IServidor", soap::TUri(servidor, "/svc/Service.asmx/%operationName%"));
    i.RegisterInvokeOptions("IServidor", soap::ioDocument);
    // Taken before the root has a value. The checks after SetValue use this same copy, so the
    // address must be completed at the time of use and not when registering or copying.
    const soap::TInterfaceInfo info = *i.Find("IServidor");
    TMensagem m;
    m.Texto = "oi";
    const soap::TArg arg = soap::Arg("m", m);
    try {
        soap::WriteRequest(info, "Enviar", {&arg, 1});
        // Reached only if writing did not raise, which would mean that a request with an
        // incomplete namespace had been produced.
        FAIL() << "nothing raised";
    } catch (const soap::ESOAPError& e) {
        EXPECT_STREQ(e.what(), "The test service's base address is not set");
    }
    servidor.SetValue("http://monitor.example");
    // Both parts are filled in: the root before the path and the operation's name in place of
    // %operationName%.
    EXPECT_EQ(info.ActionOf("Enviar"), "http://monitor.example/svc/Service.asmx/Enviar");
    EXPECT_EQ(NormalisedXml(QByteArray::fromStdString(soap::WriteRequest(info, "Enviar", {&arg, 1}))).toStdString(),
              "{http://schemas.xmlsoap.org/soap/envelope/}Envelope\n"
              "  {http://schemas.xmlsoap.org/soap/envelope/}Body\n"
              "    {http://monitor.example/svc/Service.asmx}Enviar\n"
              "      {http://monitor.example/svc/Service.asmx}m\n"
              "        {http://monitor.example/svc/Tipos}Texto \"oi\"");
    // The type is also found under the completed address, although it was registered before that
    // address was known.
    EXPECT_EQ(soap::RemClassRegistry().FindByXmlName("http://monitor.example/svc/Tipos", "Mensagem"),
              soap::RemClassRegistry().Find<TMensagem>());
}

// A parameter with no value: text that may be null and a date or decimal
// without object travel nil where the parameter is registered nillable;
// elsewhere (literal) nothing is written, naming the parameter. A text
// given, even empty, is that text.
TEST_F(SoapTypesTest, AParameterWithoutValueTravelsNilOnlyWhereItMay)
{
    // Registered for two parameters of Gravar only. The loop below uses a third name, "outro",
    // which has no such entry, to show the refusal.
    soap::InvRegistry().RegisterParamInfo("ITipos", "Gravar", "nome", {}, "", soap::pfNillable);
    soap::InvRegistry().RegisterParamInfo("ITipos", "Gravar", "valor", {}, "", soap::pfNillable);
    // Three different states: no text at all, a text of length zero and a normal one. The first
    // two must not end up the same on the wire.
    const std::optional<std::string> nulo, vazio(""), texto("Ana");
    const std::unique_ptr<soap::TXSDecimal> semValor;
    EXPECT_EQ(Written(soap::Arg("nome", nulo)), "{urn:operacoes}nome {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"");
    EXPECT_EQ(Written(soap::Arg("nome", vazio)), "{urn:operacoes}nome");
    EXPECT_EQ(Written(soap::Arg("nome", texto)), "{urn:operacoes}nome \"Ana\"");
    EXPECT_EQ(Written(soap::Arg("valor", semValor)),
              "{urn:operacoes}valor {http://www.w3.org/2001/XMLSchema-instance}nil=\"true\"");
    for (const soap::TArg& arg : {soap::Arg("outro", nulo), soap::Arg("outro", semValor)}) {
        try {
            Written(arg);
            FAIL() << "a parameter without value was written";
        } catch (const soap::ESOAPError& e) {
            // The whole message is compared, as it has to name both the parameter and the
            // operation and say that nothing was sent.
            EXPECT_STREQ(e.what(), "The parameter outro of Gravar has no value and cannot travel nil; the request "
                                   "was not sent");
        }
    }
    EXPECT_EQ(Read<std::optional<std::string>>("<return>Ana</return>"), texto);
}

// The items of a list keep the list's namespace when the records they hold
// bring namespaces of their own (the writer's table of namespaces grows
// while an outer element still uses one of its entries).
TEST_F(SoapTypesTest, ListItemsKeepTheirNamespaceWhileTheirRecordsBringOthers)
{
    struct TFolha : soap::TRemotable {
        soap::TOptional<std::string> Nome;
    };
    struct TGalho : soap::TRemotable {
        soap::TOptional<std::unique_ptr<TFolha>> Folha;
    };
    // A type of its own and not an alias of the vector, so that it can be registered with its own
    // namespace.
    struct TGalhos : std::vector<std::unique_ptr<TGalho>> {};
    struct TArvore : soap::TRemotable {
        soap::TOptional<TGalhos> Galhos;
    };
    auto& r = soap::RemClassRegistry();
    r.RegisterXSClass<TFolha>("urn:folha", "TFolha", "Folha", {soap::Member("Nome", &TFolha::Nome)});
    r.RegisterXSClass<TGalho>("urn:galho", "TGalho", "Galho", {soap::Member("Folha", &TGalho::Folha)});
    r.RegisterXSList<TGalhos>("urn:galhos", "TGalhos", "ArrayOfGalho");
    r.RegisterXSClass<TArvore>("urn:arvore", "TArvore", "Arvore", {soap::Member("Galhos", &TArvore::Galhos)});
    // Three items are needed: the first brings in the namespaces of its records, and only the
    // following ones show whether the list's namespace still holds after that.
    TArvore arvore;
    for (const char* nome : {"a", "b", "c"}) {
        auto galho = std::make_unique<TGalho>();
        auto folha = std::make_unique<TFolha>();
        folha->Nome = nome;
        // Ownership moves up step by step, leaf into branch and branch into the tree, since none
        // of these records can be copied.
        galho->Folha = std::move(folha);
        arvore.Galhos.Edit().push_back(std::move(galho));
    }
    EXPECT_EQ(Written(soap::Arg("Arvore", arvore)), "{urn:operacoes}Arvore\n"
                                                   "  {urn:arvore}Galhos\n"
                                                   "    {urn:galhos}Galho\n"
                                                   "      {urn:galho}Folha\n"
                                                   "        {urn:folha}Nome \"a\"\n"
                                                   "    {urn:galhos}Galho\n"
                                                   "      {urn:galho}Folha\n"
                                                   "        {urn:folha}Nome \"b\"\n"
                                                   "    {urn:galhos}Galho\n"
                                                   "      {urn:galho}Folha\n"
                                                   "        {urn:folha}Nome \"c\"");
}

// The three steps do nothing. The test looks only at the names that were run and their order.
void Primeiro() {}
void Segundo() {}
void Terceiro() {}

class TMarca : public soap::TRemotable {
public:
    TOptional<std::string> Nome;
};

// Makes two registrations of the type, class and alias, and two of the interface, its address and
// its options. The counts in the last test are multiples of these. It is run once as an enrolled
// step and once directly.
void RegistraMarcas()
{
    soap::RemClassRegistry().RegisterXSClass<TMarca>(soap::TUri("urn:marcas"), "TMarca2", "Marca",
                                                     {soap::Member("Nome", &TMarca::Nome)});
    soap::RemClassRegistry().RegisterAlias<TMarca>("Marca");
    soap::InvRegistry().RegisterInterface("IMarcas", soap::TUri("urn:marcas"), "utf-8");
    soap::InvRegistry().RegisterInvokeOptions("IMarcas", soap::ioDocument);
}

// The units register in the order of their numbers, each once, whatever the
// order in which they enrolled.
TEST(SoapRegistrations, RunInTheirOrderOnce)
{
    // Enrolled in the order 30, 10, 20, so running them in the order of enrolment would give a
    // different list.
    soap::EnrolRegistration(30, "terceiro", &Terceiro);
    soap::EnrolRegistration(10, "primeiro", &Primeiro);
    soap::EnrolRegistration(20, "segundo", &Segundo);
    // A name already enrolled, with another number and function. It must not lead to a second
    // entry for "primeiro".
    soap::EnrolRegistration(5, "primeiro", &Segundo);
    soap::RunRegistrations();
    // The second run must find nothing left to do, or the names would appear twice.
    soap::RunRegistrations();
    // The list is compared in full, so no other unit may have run earlier in the process. The test
    // that enrols "marcas" therefore has to come after this one.
    EXPECT_EQ(soap::RanRegistrations(), (std::vector<std::string>{"primeiro", "segundo", "terceiro"}));
}

// Each registration is kept as it was made, by the unit whose step made it;
// a repeat changes no type but is counted, and so is each registration of an
// interface.
TEST(SoapRegistrations, EachRegistrationIsKeptWithItsUnit)
{
    soap::EnrolRegistration(40, "marcas", &RegistraMarcas);
    soap::RunRegistrations();
    // Outside a step no unit is running and the name is empty; registrations made then are
    // recorded with that empty name.
    EXPECT_EQ(soap::RunningRegistration(), "");
    // Filters the shared record of registrations down to this one type, keeping their order, so
    // other tests' types do not disturb the comparison.
    const auto daMarca = [] {
        std::vector<std::pair<std::string, std::string>> feitas;
        for (const soap::TRegistration& r : soap::RemClassRegistry().Registrations())
            if (r.Type == soap::RemClassRegistry().Find<TMarca>())
                feitas.emplace_back(r.ClassName, r.Unit);
        return feitas;
    };
    EXPECT_EQ(daMarca(), (std::vector<std::pair<std::string, std::string>>{{"TMarca2", "marcas"}, {"Marca", "marcas"}}));
    // RegisterInterface counts as one and RegisterInvokeOptions as another. An interface nobody
    // registered gives 0 and raises nothing.
    EXPECT_EQ(soap::InvRegistry().Registrations("IMarcas"), 2u);
    EXPECT_EQ(soap::InvRegistry().Registrations("INenhuma"), 0u);

    const std::size_t tipos = soap::RemClassRegistry().Types().size();
    // Called directly and not through a step, so the two new entries carry no unit, while the two
    // earlier ones keep theirs.
    RegistraMarcas();
    EXPECT_EQ(soap::RemClassRegistry().Types().size(), tipos);
    EXPECT_EQ(daMarca(), (std::vector<std::pair<std::string, std::string>>{
                             {"TMarca2", "marcas"}, {"Marca", "marcas"}, {"TMarca2", ""}, {"Marca", ""}}));
    // Two from the enrolled step and two from the direct call.
    EXPECT_EQ(soap::InvRegistry().Registrations("IMarcas"), 4u);
    // The built-in types are no unit's.
    for (const soap::TRegistration& r : soap::RemClassRegistry().Registrations())
        if (r.Type->Namespace().Full() == soap::kXsdNamespace) {
            // They are registered outside any enrolled step, so the empty name is the right one
            // for them.
            EXPECT_EQ(r.Unit, "") << r.ClassName;
        }
}

} // namespace
