// Replies a server should never send: cut anywhere, bytes changed at random,
// not SOAP 1.1, document type declarations, nesting without end, references
// in a circle or to nowhere, values out of range. Each fails with a SOAP
// error and hands no value to the caller; nothing crashes (this binary also
// runs built with AddressSanitizer and UBSan).
#include "platform/soap/SoapCodec.h"
#include "platform/soap/XmlTree.h"
#include "tests/platform/http/FakeHttpPeer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

// Same value as the h prefix bound in kHead. The types and interfaces are registered under it, so
// the two must change together or the well-formed replies stop matching.
const char* const kNs = "urn:hostil";

enum class TCor { Verde, Azul };
// Indexed by the enumerator's value: Verde is 0 and Azul is 1, so the order here has to follow
// TCor.
const char* const kCores[] = {"Verde", "Azul"};

// Carries one member for each kind of value the hostile rows break: numbers, text, date, decimal,
// enumeration, child and list. It holds itself through Filho and Itens, which is what makes deep
// nesting and reference cycles expressible at all.
class TNo : public soap::TRemotable {
public:
    soap::TOptional<int> Valor;
    soap::TOptional<std::string> Texto;
    soap::TOptional<std::unique_ptr<soap::TXSDateTime>> Quando;
    soap::TOptional<std::unique_ptr<soap::TXSDecimal>> Quanto;
    // Held by pointer because TNo is still incomplete here. Each reference in a reply therefore
    // needs an object of its own; two members cannot share one.
    soap::TOptional<std::unique_ptr<TNo>> Filho;
    soap::TOptional<std::vector<std::unique_ptr<TNo>>> Itens;
    // The narrowest number in the class: 255 is the largest value it holds, so 300 is out of range
    // here while it would fit Valor.
    soap::TOptional<std::uint8_t> Byte;
    soap::TOptional<TCor> Cor;
};
using ArrayOfNo = std::vector<std::unique_ptr<TNo>>;

void Registra()
{
    // The registries outlive a single test, and every helper that reads calls Registra. The
    // initializer of a static local runs once, so later calls cost nothing and register nothing
    // twice.
    static const bool feito = [] {
        auto& t = soap::RemClassRegistry();
        t.RegisterXSEnum<TCor>(kNs, "TCor", "Cor", kCores);
        t.RegisterXSClass<TNo>(kNs, "TNo", "No",
                               {soap::Member("Valor", &TNo::Valor), soap::Member("Texto", &TNo::Texto),
                                soap::Member("Quando", &TNo::Quando), soap::Member("Quanto", &TNo::Quanto),
                                soap::Member("Filho", &TNo::Filho), soap::Member("Itens", &TNo::Itens),
                                soap::Member("Byte", &TNo::Byte), soap::Member("Cor", &TNo::Cor)});
        t.RegisterXSList<ArrayOfNo>(kNs, "ArrayOfNo", "ArrayOfNo");
        auto& i = soap::InvRegistry();
        // Two interfaces describe the same method Ler so that both reply styles are covered.
        // IDocumento gets the document option and a result element named LerResult; IRpc gets
        // neither, and its replies carry the result as an unqualified return element with href
        // references.
        i.RegisterInterface("IDocumento", kNs, "utf-8");
        i.RegisterInvokeOptions("IDocumento", soap::ioDocument);
        i.RegisterMethodInfo("IDocumento", "Ler", "LerResult", soap::pfOptional | soap::pfNillable);
        i.RegisterInterface("IRpc", kNs, "utf-8");
        return true;
    }();
    (void)feito;
}

// Leaves Envelope and Body open for kTail to close. Several tests search for the root's opening
// tag to swap the prologue, so that tag has to stay spelled as it is here.
const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                         "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                         "xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:h=\"urn:hostil\"><s:Body>";
const QByteArray kTail = "</s:Body></s:Envelope>";

// Used to initialize the constants below. Objects in one source file are initialized in the order
// they are defined, so kHead and kTail must stay above kDocumento, kRpc and kFault.
QByteArray Envelope(const QByteArray& body) { return kHead + body + kTail; }

// The second item of Itens is nil, yet it still takes a place in the list: the reading test
// expects two entries, not one.
const QByteArray kDocumento = Envelope(
    "<h:LerResponse><h:LerResult><h:Valor>7</h:Valor><h:Texto>Ação &amp; reação</h:Texto>"
    "<h:Quando>2024-05-01T10:00:00-03:00</h:Quando><h:Quanto>12.50</h:Quanto>"
    "<h:Filho><h:Valor>8</h:Valor></h:Filho><h:Itens><h:No><h:Valor>1</h:Valor></h:No><h:No xsi:nil=\"true\"/>"
    "</h:Itens></h:LerResult><h:pTotal>2</h:pTotal></h:LerResponse>");
// Node b is pointed to twice, from Filho and from the item of Itens, and is defined after the
// response element. It is a legal shared reference, in contrast to the cycles further down, and
// must read as folha in both places.
const QByteArray kRpc = Envelope(
    "<h:LerResponse><return href=\"#a\"/><pTotal xsi:type=\"xsd:int\">2</pTotal></h:LerResponse>"
    "<h:No id=\"a\"><Valor>7</Valor><Filho href=\"#b\"/><Itens enc:arrayType=\"h:No[1]\"><item href=\"#b\"/></Itens></h:No>"
    "<h:No id=\"b\"><Texto>folha</Texto></h:No>");
const QByteArray kFault = Envelope(
    "<s:Fault><faultcode>s:Server</faultcode><faultstring>Falha</faultstring><detail><x>1</x></detail></s:Fault>");

struct TResult {
    std::unique_ptr<TNo> no;
    // No reply in this file carries -1, so a total that is still -1 was never written.
    int total = -1;
};

// Reads a reply as the interface's call would; rethrows what it raised.
TResult Read(const char* interface, const QByteArray& reply)
{
    Registra();
    TResult r;
    // The result of Find is dereferenced unchecked, so Registra must have run and the name must be
    // one of the two registered there.
    const soap::TInterfaceInfo info = *soap::InvRegistry().Find(interface);
    const soap::detail::TTypeRef type = soap::detail::RefOf<std::unique_ptr<TNo>>();
    // Bound to the field of r, so the value read lands in the object that is returned.
    const soap::TArg args[] = {soap::Out("pTotal", r.total)};
    soap::ReadResponse(info, "Ler", reply, args, &type, &r.no);
    return r;
}

// A failure is a SOAP error and leaves the out parameter untouched.
::testing::AssertionResult FailsCleanly(const char* interface, const QByteArray& reply)
{
    Registra();
    int total = -1;
    std::unique_ptr<TNo> no;
    const soap::TInterfaceInfo info = *soap::InvRegistry().Find(interface);
    const soap::detail::TTypeRef type = soap::detail::RefOf<std::unique_ptr<TNo>>();
    const soap::TArg args[] = {soap::Out("pTotal", total)};
    // Only ESOAPError counts as a proper failure. Any other exception leaves this function and
    // fails the calling test.
    try {
        soap::ReadResponse(info, "Ler", reply, args, &type, &no);
    } catch (const soap::ESOAPError& e) {
        // Catches a reader that stores out values as it goes: with pTotal read as 1 before a later
        // member fails, total would be 1 here instead of -1.
        if (total != -1)
            return ::testing::AssertionFailure() << "an out value was handed over: " << e.what();
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no failure for " << reply.toStdString();
}

TEST(SoapHostile, TheThreeRepliesReadWhole)
{
    // The baseline for the rest: the truncation and mutation tests start from these replies, and
    // their failures mean something only if the intact text is accepted.
    const TResult d = Read("IDocumento", kDocumento);
    ASSERT_TRUE(d.no);
    EXPECT_EQ(*d.no->Valor, 7);
    EXPECT_EQ(*d.no->Texto, "Ação & reação");
    // Compared as text, so the trailing zero has to survive; a detour through a floating-point
    // number would lose it.
    EXPECT_EQ((*d.no->Quanto)->Text(), "12.50");
    EXPECT_EQ(*(*d.no->Filho)->Valor, 8);
    ASSERT_EQ(d.no->Itens->size(), 2u);
    EXPECT_EQ(d.total, 2);

    const TResult r = Read("IRpc", kRpc);
    ASSERT_TRUE(r.no);
    EXPECT_EQ(*r.no->Valor, 7);
    EXPECT_EQ(*(*r.no->Filho)->Texto, "folha");
    EXPECT_EQ(*(*r.no->Itens)[0]->Texto, "folha");
    EXPECT_EQ(r.total, 2);

    EXPECT_THROW(Read("IDocumento", kFault), soap::ERemotableException);
}

// Every cut of each reply, from no byte to all but the last.
TEST(SoapHostile, EveryTruncationFails)
{
    // Cuts are made by byte, so they also fall inside tags, entities, attribute values and
    // multi-byte characters. The longest cut lacks just the final '>' of the envelope.
    for (const auto& [interface, reply] : {std::pair("IDocumento", kDocumento), std::pair("IRpc", kRpc),
                                           std::pair("IDocumento", kFault)})
        for (qsizetype n = 0; n < reply.size(); ++n)
            ASSERT_TRUE(FailsCleanly(interface, reply.left(n))) << interface << " cut at " << n;
}

// Bytes changed, dropped and repeated at random (a fixed seed): each reply
// either reads or fails with a SOAP error, never anything else.
TEST(SoapHostile, SeededMutationsFailCleanlyOrRead)
{
    // One generator serves both replies, so each mutation depends on all the draws before it. An
    // added draw or a changed round count shifts every later case.
    std::mt19937 random(20240501);
    int failed = 0, read = 0;
    for (const auto& [interface, reply] : {std::pair("IDocumento", kDocumento), std::pair("IRpc", kRpc)})
        for (int round = 0; round < 1500; ++round) {
            QByteArray mutated = reply;
            const int changes = 1 + int(random() % 4);
            for (int c = 0; c < changes; ++c) {
                // The modulo needs a size above zero. Four changes of at most eight removed bytes
                // take away 32 at worst, far less than either reply holds.
                const qsizetype at = qsizetype(random() % mutated.size());
                switch (random() % 3) {
                // May draw the byte that is already there, or hit harmless text, which is why a
                // mutated reply is allowed to read.
                case 0: mutated[at] = char(random() % 256); break;
                case 1: mutated.remove(at, 1 + qsizetype(random() % 8)); break;
                // Repeats 1 to 12 bytes from elsewhere in the reply, so fragments of real markup
                // turn up in the wrong place; mid stops at the end of the data.
                default: mutated.insert(at, mutated.mid(qsizetype(random() % mutated.size()), 1 + random() % 12));
                }
            }
            // Nothing but ESOAPError is caught: another exception type ends the test as a failure
            // instead of being counted.
            try {
                Read(interface, mutated);
                ++read;
            } catch (const soap::ESOAPError&) {
                ++failed;
            }
        }
    EXPECT_GT(failed, 0);
    // Two replies times 1500 rounds; adjust it with the loop bound.
    EXPECT_EQ(failed + read, 3000);
}

struct HostileRow {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits and underscores.
    const char* name;
    const char* interface;
    QByteArray reply;
};

class SoapHostileReply : public testing::TestWithParam<HostileRow> {};

TEST_P(SoapHostileReply, FailsWithoutAValue) { EXPECT_TRUE(FailsCleanly(GetParam().interface, GetParam().reply)); }

// Nests Filho inside the four elements Envelope, Body, LerResponse and LerResult, so Deep(150)
// reaches a depth of 154. Every tag is closed: the depth is the only thing wrong with it.
QByteArray Deep(int levels)
{
    QByteArray open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<h:Filho>";
        close += "</h:Filho>";
    }
    return Envelope("<h:LerResponse><h:pTotal>1</h:pTotal><h:LerResult>" + open + close + "</h:LerResult></h:LerResponse>");
}

// pTotal stands before the result on purpose: it is valid and comes first, so a reader handing it
// over early would be caught by FailsCleanly.
QByteArray Result(const QByteArray& members)
{
    return Envelope("<h:LerResponse><h:pTotal>1</h:pTotal><h:LerResult>" + members + "</h:LerResult></h:LerResponse>");
}

// Leaves LerResponse open, and each caller closes it within rest. That lets a row place the
// elements with an id after the response, as siblings in the body.
QByteArray RpcResult(const QByteArray& rest)
{
    return Envelope("<h:LerResponse><pTotal>1</pTotal>" + rest);
}

// Some rows are chosen for what a careless reader would make of them. Cut to 32 bits, 4294967296
// becomes 0, and 300 cut to 8 bits becomes 44. In entity_expansion, c stands for ten b of ten a
// each, 1000 characters from one reference. In href_doubling there is no cycle, but n0 to n4 each
// point to the next node three times, so unfolding it would build 3^5 = 243 copies of n5.
INSTANTIATE_TEST_SUITE_P(
    Replies, SoapHostileReply,
    testing::Values(
        HostileRow{"html", "IDocumento", "<html><head><title>502</title></head><body>Bad gateway</body></html>"},
        HostileRow{"empty", "IDocumento", ""},
        HostileRow{"blank", "IDocumento", "   \n"},
        HostileRow{"soap_1_2", "IDocumento",
                   "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><LerResponse>"
                   "<pTotal>1</pTotal></LerResponse></e:Body></e:Envelope>"},
        HostileRow{"two_roots", "IDocumento", kDocumento + "<x/>"},
        HostileRow{"entity_expansion", "IDocumento",
                   "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;"
                   "&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>" +
                       kDocumento.mid(kDocumento.indexOf("<s:Envelope")).replace("Ação &amp; reação", "&c;")},
        HostileRow{"external_entity", "IDocumento",
                   "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" +
                       kDocumento.mid(kDocumento.indexOf("<s:Envelope")).replace("Ação &amp; reação", "&e;")},
        HostileRow{"undeclared_entity", "IDocumento", Result("<h:Texto>&nada;</h:Texto>")},
        HostileRow{"depth_past_the_limit", "IDocumento", Deep(150)},
        HostileRow{"member_twice", "IDocumento", Result("<h:Valor>1</h:Valor><h:Valor>2</h:Valor>")},
        HostileRow{"list_twice", "IDocumento", Result("<h:Itens/><h:Itens/>")},
        HostileRow{"result_twice", "IDocumento",
                   Envelope("<h:LerResponse><h:pTotal>1</h:pTotal><h:LerResult/><h:LerResult/></h:LerResponse>")},
        HostileRow{"out_parameter_twice", "IDocumento",
                   Envelope("<h:LerResponse><h:pTotal>1</h:pTotal><h:pTotal>2</h:pTotal></h:LerResponse>")},
        HostileRow{"int_overflow", "IDocumento", Result("<h:Valor>99999999999999999999</h:Valor>")},
        HostileRow{"unsigned_byte_overflow", "IDocumento", Result("<h:Byte>300</h:Byte>")},
        HostileRow{"out_parameter_overflow", "IDocumento",
                   Envelope("<h:LerResponse><h:pTotal>4294967296</h:pTotal></h:LerResponse>")},
        HostileRow{"bad_date", "IDocumento", Result("<h:Quando>2024-13-01T00:00:00</h:Quando>")},
        HostileRow{"bad_decimal", "IDocumento", Result("<h:Quanto>12,50</h:Quanto>")},
        HostileRow{"value_with_elements", "IDocumento", Result("<h:Valor><b>1</b></h:Valor>")},
        HostileRow{"undeclared_prefix_in_type", "IRpc", RpcResult("<return xsi:type=\"zz:No\"/></h:LerResponse>")},
        HostileRow{"href_cycle", "IRpc",
                   RpcResult("<return href=\"#a\"/></h:LerResponse><h:No id=\"a\"><Filho href=\"#b\"/></h:No>"
                             "<h:No id=\"b\"><Filho href=\"#a\"/></h:No>")},
        HostileRow{"href_to_itself", "IRpc", RpcResult("<return href=\"#a\" id=\"a\"/></h:LerResponse>")},
        HostileRow{"href_chain_in_a_circle", "IRpc",
                   RpcResult("<return href=\"#a\"/></h:LerResponse><x id=\"a\" href=\"#b\"/><x id=\"b\" href=\"#a\"/>")},
        HostileRow{"href_dangling", "IRpc", RpcResult("<return href=\"#nada\"/></h:LerResponse>")},
        HostileRow{"href_outside", "IRpc", RpcResult("<return href=\"http://127.0.0.1/x\"/></h:LerResponse>")},
        HostileRow{"href_doubling", "IRpc",
                   RpcResult("<return href=\"#n0\"/></h:LerResponse>"
                             "<h:No id=\"n0\"><Filho href=\"#n1\"/><Itens><i href=\"#n1\"/><i href=\"#n1\"/></Itens></h:No>"
                             "<h:No id=\"n1\"><Filho href=\"#n2\"/><Itens><i href=\"#n2\"/><i href=\"#n2\"/></Itens></h:No>"
                             "<h:No id=\"n2\"><Filho href=\"#n3\"/><Itens><i href=\"#n3\"/><i href=\"#n3\"/></Itens></h:No>"
                             "<h:No id=\"n3\"><Filho href=\"#n4\"/><Itens><i href=\"#n4\"/><i href=\"#n4\"/></Itens></h:No>"
                             "<h:No id=\"n4\"><Filho href=\"#n5\"/><Itens><i href=\"#n5\"/><i href=\"#n5\"/></Itens></h:No>"
                             "<h:No id=\"n5\"><Valor>1</Valor></h:No>")}),
    [](const testing::TestParamInfo<HostileRow>& info) { return std::string(info.param.name); });

// Entities are never expanded: a reply with a document type declaration is
// refused before anything in it is read.
TEST(SoapHostile, ADocumentTypeDeclarationIsRefusedAsSuch)
{
    // A document type declaration belongs between the XML declaration and the root element, so the
    // original prologue is cut off and rebuilt around it.
    const QByteArray body = kDocumento.mid(kDocumento.indexOf("<s:Envelope"));
    // A bare declaration, one with an internal entity and one naming an external subset. The body
    // refers to none of them, so the declaration alone must cause the refusal.
    for (const QByteArray& dtd : {QByteArray("<!DOCTYPE s:Envelope>"),
                                  QByteArray("<!DOCTYPE x [<!ENTITY e \"eee\">]>"),
                                  QByteArray("<!DOCTYPE x SYSTEM \"http://127.0.0.1:1/x.dtd\">")}) {
        try {
            Read("IDocumento", "<?xml version=\"1.0\"?>" + dtd + body);
            ADD_FAILURE() << "read with " << dtd.toStdString();
        } catch (const soap::ESOAPError& e) {
            // The exact text matters: any other parse error would also be an ESOAPError and would
            // hide that the declaration got further than it should.
            EXPECT_STREQ(e.what(), "Invalid SOAP response: a document type declaration is not allowed");
        }
    }
}

TEST(SoapHostile, ReplyPastTheSizeLimit)
{
    // The size limit must lie between this and kHugeBytes, since the tests below need a reply of
    // just over 60 MiB to get past it.
    QByteArray huge = Result("<h:Texto>" + QByteArray(65 * 1024 * 1024, 'a') + "</h:Texto>");
    EXPECT_TRUE(FailsCleanly("IDocumento", huge));
}

// What these replies take is measured where the allocator is the system's:
// under AddressSanitizer freed memory is held back, and the peak says little.
// The sanitized build, several times slower, reads a fifth of the bytes:
// still past the element limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
// At seven bytes for each empty h:No this makes about 1.8 million elements. Below 7,000,000 bytes
// the element limit of 1000000 would not be reached.
constexpr qsizetype kHugeBytes = 12 * 1024 * 1024;
#else
constexpr bool kMemoryMeasured = true;
constexpr qsizetype kHugeBytes = 60 * 1024 * 1024;
#endif

// Gives the growth of the peak while run executes, or 0 where it cannot be measured. The callers
// check only an upper bound, so 0 passes, and the expectations inside run still apply.
long long PeakOf(const std::function<void()>& run)
{
    // Must come before the first reading; otherwise an earlier, higher peak would hide what run
    // uses.
    const bool reset = testpeer::ResetPeakMemory();
    const long long before = testpeer::PeakMemory();
    run();
    return reset && kMemoryMeasured ? testpeer::PeakMemory() - before : 0;
}

// 60 MiB of empty siblings: refused at the element limit, long before the
// end, with memory of the elements read rather than of every '<'.
TEST(SoapHostile, SixtyMebibytesOfEmptyElementsStopAtTheElementLimit)
{
    const qsizetype bytes = kHugeBytes;
    QByteArray items;
    // Each round adds 56 bytes and may overshoot by up to 55, so the extra 64 spare a reallocation
    // of the whole buffer.
    items.reserve(bytes + 64);
    while (items.size() < bytes)
        items += "<h:No/><h:No/><h:No/><h:No/><h:No/><h:No/><h:No/><h:No/>";
    const QByteArray reply = Result("<h:Itens>" + items + "</h:Itens>");
    // The reply holds its own copy by now; releasing this one before the measurement keeps tens of
    // mebibytes out of it.
    items.clear();
    items.squeeze();
    const long long peak = PeakOf([&] {
        try {
            Read("IDocumento", reply);
            ADD_FAILURE() << "read whole";
        } catch (const soap::ESOAPError& e) {
            EXPECT_STREQ(e.what(), "Invalid SOAP response: more than 1000000 elements");
        }
    });
    EXPECT_LT(peak, 6LL * bytes);
}

// A comment full of '<' is no element: read without asking for memory by
// the count of them (it once asked for 11.6 GB), in what the XML reader
// itself needs to pass over the comment.
TEST(SoapHostile, ACommentFullOfLessThanSignsCostsItsBytesOnly)
{
    const qsizetype bytes = kHugeBytes;
    // Splits the valid reply at one index and puts the comment inside Body, so nothing else
    // changes. A '<' is legal in a comment; only a double hyphen is not.
    const QByteArray reply = kDocumento.left(kDocumento.indexOf("<h:LerResponse>")) + "<!--" + QByteArray(bytes, '<') +
                             "-->" + kDocumento.mid(kDocumento.indexOf("<h:LerResponse>"));
    const long long peak = PeakOf([&] {
        const TResult r = Read("IDocumento", reply);
        // Returns from the lambda only, so PeakOf still finishes and the bound below is checked as
        // well.
        ASSERT_TRUE(r.no);
        EXPECT_EQ(*r.no->Valor, 7);
    });
    EXPECT_LT(peak, 6LL * bytes);
}

TEST(SoapHostile, TheElementLimitIsSettable)
{
    const QByteArray reply = Result("<h:Itens><h:No/><h:No/></h:Itens>");
    soap::detail::TXmlLimits limits;
    // The reply has eight elements: Envelope, Body, LerResponse, pTotal, LerResult, Itens and two
    // No. Seven is one too few, and eight passes because the limit is inclusive.
    limits.maxElements = 7;
    EXPECT_THROW(soap::detail::TXmlTree::Parse(reply, limits), soap::ESOAPError);
    limits.maxElements = 8;
    EXPECT_EQ(soap::detail::TXmlTree::Parse(reply, limits).Size(), 8u);
}

// A value of an enumeration that has no name is refused naming the class
// and member that hold it, before anything is written.
TEST(SoapHostile, AnUnnamedEnumerationValueIsRefusedByClassAndMember)
{
    Registra();
    const soap::TInterfaceInfo info = *soap::InvRegistry().Find("IDocumento");
    TNo no;
    // The bad value sits one level down so that the message has to give both the class with its
    // member, TNo.Cor, and the path from the argument, No.Filho.Cor.
    no.Filho = std::make_unique<TNo>();
    (*no.Filho)->Cor = static_cast<TCor>(7);
    const soap::TArg args[] = {soap::Arg("No", no)};
    try {
        soap::WriteRequest(info, "Ler", args);
        ADD_FAILURE() << "written";
    } catch (const soap::ESOAPDomConvertError& e) {
        EXPECT_EQ(e.Message(), "TNo.Cor (No.Filho.Cor): 7 is not a value of Cor; the request was not sent");
    }
    (*no.Filho)->Cor = TCor::Azul;
    // Repeats the call with the same args after only the value has changed, which shows that the 7
    // caused the refusal and that the argument refers to no rather than to a copy.
    EXPECT_NE(soap::WriteRequest(info, "Ler", args).find(">Azul<"), std::string::npos);
}

} // namespace
