// The SOAP engine on a trip of 10 and of 40 stops, 5 invoices a stop and 10
// items an invoice: the request written from the message objects and the
// reply read back into new ones, against the same elements written with a
// bare QXmlStreamWriter and read with a bare QXmlStreamReader by hand-made
// code. Prints both times and the ratios of the engine's write and read to
// the bare ones, medians of paired rounds (goal for the read: at most 1.2).
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "services/SiviraFullWebService.h"
#include "tests/services/ViagemExemplo.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;
using sivira::Entrega;
using sivira::Item;
using sivira::NotaFiscal;
using sivira::Viagem;
using soap::TOptional;
using soap::TXSDateTime;
using soap::TXSDecimal;

// An XML name is identified by its URI, not by its prefix. BareWrite binds the prefixes SOAP-ENV
// and xsi to these two, while Nil looks its attribute up by kXsi and so finds it under whatever
// prefix the reply declares.
const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

const std::string kLogin = "frigorifico", kSenha = "s3nh4";

// The namespace comes from the same sivira::Namespace() that Run turns into text for BareWrite, so
// the engine and the hand-made writer put their elements under one name.
soap::TInterfaceInfo Interface()
{
    soap::TInterfaceInfo info;
    info.Name = "SiviraFullWebServiceSoap";
    info.Namespace = sivira::Namespace();
    info.Options = soap::ioDocument;
    return info;
}

// ---- The engine ------------------------------------------------------------

std::string EngineWrite(const soap::TInterfaceInfo& interface, const Viagem& v)
{
    // The arguments stand in the order in which BareWrite writes the same elements by hand: Login,
    // Senha, then Viagem. A change here needs the same change there, or the two writers no longer
    // do equal work.
    const soap::TArg args[] = {soap::Arg("Login", kLogin), soap::Arg("Senha", kSenha), soap::Arg("Viagem", v)};
    return soap::WriteRequest(interface, "ImportarViagem", args);
}

// The reply Run builds still carries Login and Senha, so they are taken as output arguments into
// locals that are dropped on return. Only the trip goes back to the caller, and it stays null
// unless ReadResponse fills it.
std::unique_ptr<Viagem> EngineRead(const soap::TInterfaceInfo& interface, const QByteArray& reply)
{
    std::string login, senha;
    std::unique_ptr<Viagem> v;
    const soap::TArg args[] = {soap::Out("Login", login), soap::Out("Senha", senha)};
    // The type reference and &v are passed side by side and must agree: RefOf has to name exactly
    // the type of v, here the unique_ptr and not the bare Viagem.
    const soap::detail::TTypeRef type = soap::detail::RefOf<std::unique_ptr<Viagem>>();
    soap::ReadResponse(interface, "ImportarViagem", reply, args, &type, &v);
    return v;
}

// ---- Bare QXmlStreamWriter -----------------------------------------------------

class TBareWriter {
public:
    // The stream writer keeps the pointer and appends to the array as elements are written, so the
    // array must outlive this object. BareWrite declares its array first for that reason.
    explicit TBareWriter(QByteArray* out) : w_(out) {}

    QXmlStreamWriter& W() { return w_; }
    void Text(const char* name, const std::string& value)
    {
        w_.writeTextElement(ns_, QLatin1String(name), QString::fromStdString(value));
    }
    // An unspecified string writes no element at all, whereas a specified empty one still writes
    // an empty element. Object treats its missing values differently.
    void Text(const char* name, const TOptional<std::string>& value)
    {
        if (value.Specified())
            Text(name, *value);
    }
    void Number(const char* name, long long value) { w_.writeTextElement(ns_, QLatin1String(name), QString::number(value)); }
    void Boolean(const char* name, bool value)
    {
        w_.writeTextElement(ns_, QLatin1String(name), value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // A null pointer is still written, as an empty element with xsi:nil="true", so the element is
    // present in either case. The attribute has to follow writeEmptyElement at once, because the
    // writer accepts attributes only while the start tag is open.
    template <class T>
    void Object(const char* name, const std::unique_ptr<T>& value)
    {
        if (!value) {
            w_.writeEmptyElement(ns_, QLatin1String(name));
            w_.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true"));
        } else {
            Text(name, value->Text());
        }
    }
    // An unspecified list writes nothing, while a specified list without entries still writes its
    // outer element. Each entry gets its own item element, and the callback fills in only the
    // children. The entries are dereferenced unchecked, so a list must hold no null pointers.
    template <class L, class F>
    void List(const char* name, const char* item, const TOptional<L>& list, F&& each)
    {
        if (!list.Specified())
            return;
        w_.writeStartElement(ns_, QLatin1String(name));
        for (const auto& i : *list) {
            w_.writeStartElement(ns_, QLatin1String(item));
            each(*i);
            w_.writeEndElement();
        }
        w_.writeEndElement();
    }
    // Sets the namespace that the other methods give to each element. It has to be called before
    // the first of them, since ns_ starts out null and the elements would then be written without
    // a namespace.
    void Start(const QString& ns) { ns_ = ns; }

private:
    QXmlStreamWriter w_;
    QString ns_;
};

// The calls run in the order the elements take in the output; nothing sorts them later. Number
// always writes its element, Text may leave an optional one out, and Object writes nil for a null
// pointer.
void BareItem(TBareWriter& b, const Item& i)
{
    b.Number("Sequencia", i.Sequencia);
    b.Text("Codigo", i.Codigo);
    b.Text("Descricao", i.Descricao);
    b.Text("Unidade", i.Unidade);
    b.Object("Quantidade", i.Quantidade);
    b.Object("ValorUnitario", i.ValorUnitario);
    b.Object("PesoUnitario", i.PesoUnitario);
    b.Object("PesoTotalBruto", i.PesoTotalBruto);
    b.Object("PesoTotalLiquido", i.PesoTotalLiquido);
    b.Object("PesoLiquidoUnitario", i.PesoLiquidoUnitario);
    b.Object("CubagemUnitaria", i.CubagemUnitaria);
    b.Text("Lote", i.Lote);
    b.Object("ValidoAte", i.ValidoAte);
    b.Object("FabricadoEm", i.FabricadoEm);
    b.Number("DiasValidade", i.DiasValidade);
}

void BareNota(TBareWriter& b, const NotaFiscal& n)
{
    b.Number("Sequencia", n.Sequencia);
    b.Text("Numero", n.Numero);
    b.Number("Serie", n.Serie);
    b.Text("TipoOperacao", n.TipoOperacao);
    b.Text("Referencia", n.Referencia);
    b.Object("EstimativaInicio", n.EstimativaInicio);
    b.Object("EstimativaFim", n.EstimativaFim);
    b.Object("Peso", n.Peso);
    b.Object("PesoLiquido", n.PesoLiquido);
    b.Object("Cubagem", n.Cubagem);
    b.Object("Valor", n.Valor);
    b.Text("Observacoes", n.Observacoes);
    // The pairs hold pointers, so no string is copied for the loop. A braced list needs one common
    // element type, so a field added here must have the same member type as the others; one of
    // another type needs its own call. The order of the pairs is the order of the elements.
    for (const auto& [name, value] :
         {std::pair("CodigoVendedor", &n.CodigoVendedor), std::pair("CodigoPromotor", &n.CodigoPromotor),
          std::pair("CodigoSupervisor", &n.CodigoSupervisor), std::pair("CodigoGerente", &n.CodigoGerente),
          std::pair("IdVendedor", &n.IdVendedor), std::pair("NomeVendedor", &n.NomeVendedor),
          std::pair("FoneVendedor", &n.FoneVendedor), std::pair("EmailVendedor", &n.EmailVendedor),
          std::pair("NomeSupervisor", &n.NomeSupervisor), std::pair("FoneSupervisor", &n.FoneSupervisor),
          std::pair("EmailSupervisor", &n.EmailSupervisor), std::pair("IdPromotor", &n.IdPromotor),
          std::pair("NomePromotor", &n.NomePromotor), std::pair("FonePromotor", &n.FonePromotor),
          std::pair("EmailPromotor", &n.EmailPromotor), std::pair("IdGerente", &n.IdGerente),
          std::pair("NomeGerente", &n.NomeGerente), std::pair("FoneGerente", &n.FoneGerente),
          std::pair("EmailGerente", &n.EmailGerente)})
        b.Text(name, *value);
    // The callback captures the writer by reference, so the items go into the same stream between
    // the start and end tags that List writes. BareEntrega nests the invoices in the same way,
    // which gives trip, stop, invoice and item from three levels of List.
    b.List("Itens", "Item", n.Itens, [&](const Item& i) { BareItem(b, i); });
    b.Number("DivisaoEmpresarial", n.DivisaoEmpresarial);
    b.Text("NumeroOrdem", n.NumeroOrdem);
    b.Number("QtdCaixas", n.QtdCaixas);
    b.Boolean("OrdemEspecial", n.OrdemEspecial);
    b.Number("NumeroPedido", n.NumeroPedido);
}

void BareEntrega(TBareWriter& b, const Entrega& e)
{
    b.Number("Sequencia", e.Sequencia);
    b.Text("Codigo", e.Codigo);
    b.Text("Referencia", e.Referencia);
    b.Object("Latitude", e.Latitude);
    b.Object("Longitude", e.Longitude);
    b.Object("EstimativaInicio", e.EstimativaInicio);
    b.Object("EstimativaFim", e.EstimativaFim);
    b.Object("Peso", e.Peso);
    b.Object("Cubagem", e.Cubagem);
    b.Object("Valor", e.Valor);
    b.Text("Endereco", e.Endereco);
    b.Text("Bairro", e.Bairro);
    b.Text("Cidade", e.Cidade);
    b.Text("TipoCliente", e.TipoCliente);
    b.List("NotasFiscais", "NotaFiscal", e.NotasFiscais, [&](const NotaFiscal& n) { BareNota(b, n); });
    b.Number("QtdCaixas", e.QtdCaixas);
    b.Number("TempoEntrega", e.TempoEntrega);
    b.Text("IniRecebManha", e.IniRecebManha);
    b.Text("FimRecebManha", e.FimRecebManha);
    b.Text("IniRecebTarde", e.IniRecebTarde);
    b.Text("FimRecebTarde", e.FimRecebTarde);
}

QByteArray BareWrite(const QString& ns, const Viagem& v)
{
    QByteArray out;
    TBareWriter b(&out);
    QXmlStreamWriter& w = b.W();
    // The two prefixes are declared before the first start element, so they land on Envelope and
    // are in scope for the whole document. The nil attributes deep inside can then use xsi without
    // declaring it again.
    w.writeStartDocument();
    w.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeStartElement(kEnv, QStringLiteral("Envelope"));
    w.writeStartElement(kEnv, QStringLiteral("Body"));
    // Body's start tag is still open here, so the default namespace is declared on it. The
    // operation element and everything below it then need no prefix, while Envelope and Body keep
    // SOAP-ENV.
    w.writeDefaultNamespace(ns);
    b.Start(ns);
    w.writeStartElement(ns, QStringLiteral("ImportarViagem"));
    b.Text("Login", kLogin);
    b.Text("Senha", kSenha);
    w.writeStartElement(ns, QStringLiteral("Viagem"));
    b.Text("Identificador", v.Identificador);
    b.Object("EstimativaInicio", v.EstimativaInicio);
    b.Object("EstimativaFim", v.EstimativaFim);
    b.Number("IdCliente", v.IdCliente);
    b.Number("IdEmbarcador", v.IdEmbarcador);
    b.Number("IdUnidade", v.IdUnidade);
    b.Text("CNPJUnidade", v.CNPJUnidade);
    b.Number("IdCooperativa", v.IdCooperativa);
    b.Number("IdTransportadora", v.IdTransportadora);
    b.Text("CodigoOrigem", v.CodigoOrigem);
    b.Text("Origem", v.Origem);
    b.Text("CodigoDestino", v.CodigoDestino);
    b.Text("Destino", v.Destino);
    b.Number("TemperaturaMinima", v.TemperaturaMinima);
    b.Number("TemperaturaMaxima", v.TemperaturaMaxima);
    b.Text("Produto", v.Produto);
    b.Text("Observacoes", v.Observacoes);
    b.Text("Motorista", v.Motorista);
    b.Text("Placa", v.Placa);
    b.Text("FoneMotorista", v.FoneMotorista);
    b.Text("Tipo", v.Tipo);
    b.Object("Peso", v.Peso);
    b.Object("Valor", v.Valor);
    b.Object("Cubagem", v.Cubagem);
    b.Number("ViagemPrioritaria", v.ViagemPrioritaria);
    b.List("Entregas", "Entrega", v.Entregas, [&](const Entrega& e) { BareEntrega(b, e); });
    b.Text("NumeroOrdemCarregamento", v.NumeroOrdemCarregamento);
    b.Number("QtdCaixas", v.QtdCaixas);
    b.Boolean("PossuiOrdemEspecial", v.PossuiOrdemEspecial);
    b.Object("InicioCarregamento", v.InicioCarregamento);
    b.Object("FimCarregamento", v.FimCarregamento);
    b.Object("InicioPreFrio", v.InicioPreFrio);
    // Viagem, ImportarViagem, Body and Envelope are still open at this point; writeEndDocument
    // closes them all, innermost first. Elements added after the last field would therefore still
    // fall inside Viagem.
    w.writeEndDocument();
    return out;
}

// ---- Bare QXmlStreamReader -----------------------------------------------------

bool Nil(QXmlStreamReader& r)
{
    // On a nil element this reads past its end tag, so the caller must not read it again. On any
    // other element it only looks at the attributes and leaves the reader on the start tag, ready
    // for Text. Only the literal value "true" counts as nil.
    if (r.attributes().value(kXsi, QStringLiteral("nil")) == QLatin1String("true")) {
        r.skipCurrentElement();
        return true;
    }
    return false;
}

// Reads up to the matching end tag, which leaves the reader where the next readNextStartElement
// expects it. A child element inside the text raises a reader error, and BareRead reports it at
// the end.
std::string Text(QXmlStreamReader& r) { return r.readElementText().toStdString(); }
// Text that is not a whole number in the range of int gives 0, without setting an error on the
// reader.
int Int(QXmlStreamReader& r) { return r.readElementText().toInt(); }
std::unique_ptr<TXSDecimal> Dec(QXmlStreamReader& r)
{
    return Nil(r) ? nullptr : std::make_unique<TXSDecimal>(Text(r));
}
std::unique_ptr<TXSDateTime> Date(QXmlStreamReader& r)
{
    return Nil(r) ? nullptr : std::make_unique<TXSDateTime>(TXSDateTime::FromText(Text(r)));
}

// Called with the reader on the list's start tag; the loop ends at the matching end tag. Child
// names are not checked, so each child becomes one entry. The callback must consume its element to
// the end, otherwise the loop would take a grandchild for the next entry.
template <class T, class F>
void ReadList(QXmlStreamReader& r, TOptional<std::vector<std::unique_ptr<T>>>& list, F&& each)
{
    auto& items = list.Edit();
    while (r.readNextStartElement()) {
        auto item = std::make_unique<T>();
        each(r, *item);
        items.push_back(std::move(item));
    }
}

// Each branch consumes exactly one child, and the last one skips an unlisted child with everything
// below it; a branch that read nothing would make the loop descend into that child. The name is a
// view that owns no text, so it is compared before the chosen branch reads on.
void ReadItem(QXmlStreamReader& r, Item& i)
{
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"Sequencia") i.Sequencia = std::uint8_t(Int(r));
        else if (n == u"Codigo") i.Codigo = Text(r);
        else if (n == u"Descricao") i.Descricao = Text(r);
        else if (n == u"Unidade") i.Unidade = Text(r);
        else if (n == u"Quantidade") i.Quantidade = Dec(r);
        else if (n == u"ValorUnitario") i.ValorUnitario = Dec(r);
        else if (n == u"PesoUnitario") i.PesoUnitario = Dec(r);
        else if (n == u"PesoTotalBruto") i.PesoTotalBruto = Dec(r);
        else if (n == u"PesoTotalLiquido") i.PesoTotalLiquido = Dec(r);
        else if (n == u"PesoLiquidoUnitario") i.PesoLiquidoUnitario = Dec(r);
        else if (n == u"CubagemUnitaria") i.CubagemUnitaria = Dec(r);
        else if (n == u"Lote") i.Lote = Text(r);
        else if (n == u"ValidoAte") i.ValidoAte = Date(r);
        else if (n == u"FabricadoEm") i.FabricadoEm = Date(r);
        else if (n == u"DiasValidade") i.DiasValidade = Int(r);
        else r.skipCurrentElement();
    }
}

// Works like ReadItem and hands Itens on to ReadList, with ReadItem as the callback. Flags are
// true only for the exact text "true", the form in which Boolean writes them.
void ReadNota(QXmlStreamReader& r, NotaFiscal& f)
{
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"Sequencia") f.Sequencia = std::int16_t(Int(r));
        else if (n == u"Numero") f.Numero = Text(r);
        else if (n == u"Serie") f.Serie = Int(r);
        else if (n == u"EstimativaInicio") f.EstimativaInicio = Date(r);
        else if (n == u"EstimativaFim") f.EstimativaFim = Date(r);
        else if (n == u"Peso") f.Peso = Dec(r);
        else if (n == u"PesoLiquido") f.PesoLiquido = Dec(r);
        else if (n == u"Cubagem") f.Cubagem = Dec(r);
        else if (n == u"Valor") f.Valor = Dec(r);
        else if (n == u"NomeVendedor") f.NomeVendedor = Text(r);
        else if (n == u"Itens") ReadList(r, f.Itens, ReadItem);
        else if (n == u"DivisaoEmpresarial") f.DivisaoEmpresarial = Int(r);
        else if (n == u"QtdCaixas") f.QtdCaixas = Int(r);
        else if (n == u"OrdemEspecial") f.OrdemEspecial = Text(r) == "true";
        else if (n == u"NumeroPedido") f.NumeroPedido = Int(r);
        else r.skipCurrentElement();
    }
}

void ReadEntrega(QXmlStreamReader& r, Entrega& e)
{
    while (r.readNextStartElement()) {
        const QStringView n = r.name();
        if (n == u"Sequencia") e.Sequencia = std::int16_t(Int(r));
        else if (n == u"Codigo") e.Codigo = Text(r);
        else if (n == u"Latitude") e.Latitude = Dec(r);
        else if (n == u"Longitude") e.Longitude = Dec(r);
        else if (n == u"EstimativaInicio") e.EstimativaInicio = Date(r);
        else if (n == u"EstimativaFim") e.EstimativaFim = Date(r);
        else if (n == u"Peso") e.Peso = Dec(r);
        else if (n == u"Cubagem") e.Cubagem = Dec(r);
        else if (n == u"Valor") e.Valor = Dec(r);
        else if (n == u"Endereco") e.Endereco = Text(r);
        else if (n == u"Cidade") e.Cidade = Text(r);
        else if (n == u"NotasFiscais") ReadList(r, e.NotasFiscais, ReadNota);
        else if (n == u"QtdCaixas") e.QtdCaixas = Int(r);
        else if (n == u"TempoEntrega") e.TempoEntrega = Int(r);
        else if (n == u"IniRecebManha") e.IniRecebManha = Text(r);
        else r.skipCurrentElement();
    }
}

std::unique_ptr<Viagem> BareRead(const QByteArray& reply)
{
    QXmlStreamReader r(reply);
    auto v = std::make_unique<Viagem>();
    // These three calls step inwards one level each without checking the names, so the reply must
    // have no Header element before Body.
    r.readNextStartElement(); // Envelope
    r.readNextStartElement(); // Body
    r.readNextStartElement(); // the response
    while (r.readNextStartElement()) {
        // The reply is a renamed request, so Login and Senha come first; they are skipped whole to
        // reach the trip.
        if (r.name() != u"Viagem") {
            r.skipCurrentElement();
            continue;
        }
        while (r.readNextStartElement()) {
            const QStringView n = r.name();
            if (n == u"Identificador") v->Identificador = Text(r);
            else if (n == u"EstimativaInicio") v->EstimativaInicio = Date(r);
            else if (n == u"EstimativaFim") v->EstimativaFim = Date(r);
            else if (n == u"IdUnidade") v->IdUnidade = Int(r);
            else if (n == u"CNPJUnidade") v->CNPJUnidade = Text(r);
            else if (n == u"Origem") v->Origem = Text(r);
            else if (n == u"Destino") v->Destino = Text(r);
            else if (n == u"TemperaturaMinima") v->TemperaturaMinima = Int(r);
            else if (n == u"TemperaturaMaxima") v->TemperaturaMaxima = Int(r);
            else if (n == u"Observacoes") v->Observacoes = Text(r);
            else if (n == u"Placa") v->Placa = Text(r);
            else if (n == u"Peso") v->Peso = Dec(r);
            else if (n == u"Valor") v->Valor = Dec(r);
            else if (n == u"Cubagem") v->Cubagem = Dec(r);
            else if (n == u"ViagemPrioritaria") v->ViagemPrioritaria = Int(r);
            else if (n == u"Entregas") ReadList(r, v->Entregas, ReadEntrega);
            else if (n == u"QtdCaixas") v->QtdCaixas = Int(r);
            else if (n == u"PossuiOrdemEspecial") v->PossuiOrdemEspecial = Text(r) == "true";
            else if (n == u"InicioCarregamento") v->InicioCarregamento = Date(r);
            else if (n == u"FimCarregamento") v->FimCarregamento = Date(r);
            else if (n == u"InicioPreFrio") v->InicioPreFrio = Date(r);
            else r.skipCurrentElement();
        }
    }
    // Reads the closing tags and whatever follows, so that a fault after the trip is noticed too.
    // After an error inside the loops readNextStartElement returns false and atEnd returns true,
    // so every level unwinds to the check below, and a half-filled trip is never returned.
    while (!r.atEnd())
        r.readNext();
    if (r.hasError())
        throw std::runtime_error(r.errorString().toStdString());
    return v;
}

// Takes a copy because it sorts, which leaves the caller's rounds in order. The vector must not be
// empty. With nine rounds the index is 4, the fifth smallest value; an even count would give the
// upper of the two middle values.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Seconds(const std::function<void()>& f)
{
    const auto start = clock_type::now();
    f();
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

void Run(const soap::TInterfaceInfo& interface, int stops)
{
    const auto viagem = quarion::test::ViagemExemplo(stops, 5, 10);
    QByteArray reply = QByteArray::fromStdString(EngineWrite(interface, *viagem));
    // The request becomes a reply by renaming its operation element. The patterns rely on the
    // engine writing that element without a prefix and with an attribute after its name: the
    // trailing space matches the start tag, and the bracket the end tag.
    reply.replace("<ImportarViagem ", "<ImportarViagemResponse ").replace("</ImportarViagem>", "</ImportarViagemResponse>");
    const QString ns = QString::fromStdString(sivira::Namespace().Full());
    constexpr int kRepeat = 5;
    // Each round times the four in turn and takes its own ratios, so that a
    // change of the machine's speed between rounds moves no ratio; the
    // figures are the medians of the rounds.
    constexpr int kRounds = 9;
    std::vector<double> engineWrite, engineRead, bareWrite, bareRead, writeRatio, readRatio, bothRatio;
    // Adds up the sizes of all results and is printed at the end, so the compiler cannot drop the
    // timed calls as unused.
    std::size_t sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        engineWrite.push_back(Seconds([&] {
            for (int i = 0; i < kRepeat; ++i)
                sink += EngineWrite(interface, *viagem).size();
        }));
        bareWrite.push_back(Seconds([&] {
            for (int i = 0; i < kRepeat; ++i)
                sink += BareWrite(ns, *viagem).size();
        }));
        engineRead.push_back(Seconds([&] {
            for (int i = 0; i < kRepeat; ++i)
                sink += EngineRead(interface, reply)->Entregas->size();
        }));
        bareRead.push_back(Seconds([&] {
            for (int i = 0; i < kRepeat; ++i)
                sink += BareRead(reply)->Entregas->size();
        }));
        writeRatio.push_back(engineWrite.back() / bareWrite.back());
        readRatio.push_back(engineRead.back() / bareRead.back());
        // Divides the summed times, so the slower direction weighs more. With writes of 2 against
        // 1 and reads of 6 against 5 it gives 8 / 6 = 1.33, not 1.6, the mean of the two ratios.
        bothRatio.push_back((engineWrite.back() + engineRead.back()) / (bareWrite.back() + bareRead.back()));
    }
    // A sample covers kRepeat calls, so a median of 0.050 s is 0.050 * 1000 / 5 = 10 ms a call.
    // The ratios need no such division, as the factor cancels out.
    const auto ms = [](const std::vector<double>& s) { return Median(s) * 1000 / kRepeat; };
    std::printf("%d stops, %lld bytes: write %.2f ms (bare %.2f, %.2fx), read %.2f ms (bare %.2f), "
                "write+read %.2fx [%zu]\n",
                stops, static_cast<long long>(reply.size()), ms(engineWrite), ms(bareWrite), Median(writeRatio),
                ms(engineRead), ms(bareRead), Median(bothRatio), sink);
    std::printf("%d stops: read %.2fx (goal <= 1.2)\n", stops, Median(readRatio));
}

} // namespace

int main()
{
    // The registrations and the base address are set before Interface() and Run, which both read
    // sivira::Namespace() and lead into the engine.
    soap::RunRegistrations();
    sivira::EnderecoBase().SetValue("http://monitoramento.test");
    const soap::TInterfaceInfo interface = Interface();
    for (int stops : {10, 40})
        Run(interface, stops);
}
