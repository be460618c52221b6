#include "platform/soap/HTTPRIO.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {

const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

[[noreturn]] void Invalid(const std::string& why) { throw ESOAPError("Invalid SOAP response: " + why); }

// A reply is read only once it is known to be whole: a cut reply must not
// give the values that came before the cut. Empty when it is well formed.
QString XmlError(const QByteArray& reply)
{
    QXmlStreamReader r(reply);
    while (!r.atEnd())
        r.readNext();
    return r.hasError() ? r.errorString() : QString();
}

// Moves to the first element inside the Body; false when the Body is empty.
bool EnterBody(QXmlStreamReader& r)
{
    if (!r.readNextStartElement() || r.name() != QStringLiteral("Envelope") || r.namespaceUri() != kEnvelope)
        Invalid("no SOAP envelope");
    while (r.readNextStartElement()) {
        if (r.name() == QStringLiteral("Body") && r.namespaceUri() == kEnvelope)
            return r.readNextStartElement();
        r.skipCurrentElement();
    }
    Invalid("no SOAP body");
}

bool AtFault(const QXmlStreamReader& r)
{
    return r.name() == QStringLiteral("Fault") && r.namespaceUri() == kEnvelope;
}

[[noreturn]] void RaiseFault(QXmlStreamReader& r)
{
    std::string code, text, actor, detail;
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        std::string* field = name == "faultcode" ? &code
            : name == "faultstring"             ? &text
            : name == "faultactor"              ? &actor
            : name == "detail"                  ? &detail
                                                : nullptr;
        if (field)
            *field = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString();
        else
            r.skipCurrentElement();
    }
    throw ESOAPFault(code, text, actor, detail);
}

// An error status whose body is a Fault raises the Fault; otherwise nothing.
void RaiseFaultIn(const std::string& body)
{
    const QByteArray reply = Bytes(body);
    if (!XmlError(reply).isEmpty())
        return;
    QXmlStreamReader r(reply);
    try {
        if (!EnterBody(r) || !AtFault(r))
            return;
    } catch (const ESOAPError&) {
        return;
    }
    RaiseFault(r);
}

void ReadReply(const std::string& body, const TTypeInfo* resultType, void* result)
{
    const QByteArray reply = Bytes(body);
    if (const QString error = XmlError(reply); !error.isEmpty())
        Invalid(error.toStdString());
    QXmlStreamReader r(reply);
    if (!EnterBody(r)) {
        if (resultType)
            Invalid("empty SOAP body");
        return;
    }
    if (AtFault(r))
        RaiseFault(r);
    // r stands on the response element; its first child is the result.
    if (resultType && r.readNextStartElement())
        ReadElement(r, *resultType, result);
}

} // namespace

THTTPRIO::THTTPRIO(const std::string& interfaceName)
{
    auto info = InvRegistry().Find(interfaceName);
    if (!info)
        throw ESOAPError("SOAP interface not registered: " + interfaceName);
    interface_ = std::move(*info);
}

std::string THTTPRIO::Envelope(const std::string& operation, std::initializer_list<TArg> args) const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnvelope, QStringLiteral("SOAP-ENV"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    const QString ns = QString::fromStdString(interface_.Namespace);
    if (!ns.isEmpty())
        w.writeDefaultNamespace(ns);
    w.writeStartElement(ns, QString::fromStdString(operation));
    for (const TArg& arg : args)
        WriteElement(w, ns, arg.name, *arg.type, arg.value);
    w.writeEndDocument();
    return out.toStdString();
}

void THTTPRIO::Call(const std::string& operation, std::initializer_list<TArg> args, const TTypeInfo* resultType,
                    void* result)
{
    if (url_.empty())
        throw ESOAPError("No endpoint set for the SOAP interface " + interface_.Name);
    const std::string request = Envelope(operation, args);
    http_.SetHeader("SOAPAction", "\"" + interface_.ActionOf(operation) + "\"");
    std::string reply;
    try {
        reply = http_.Post(url_, request, "text/xml; charset=utf-8").Body;
    } catch (const http::EHttpError& e) {
        if (e.Kind() == http::EHttpError::TKind::HttpStatus)
            RaiseFaultIn(e.Response().Body);
        throw;
    }
    ReadReply(reply, resultType, result);
}

} // namespace soap
