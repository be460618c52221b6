#include "platform/soap/RemClassRegistry.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace soap {

namespace {

const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

[[noreturn]] void Unreadable(const QString& text, const char* type)
{
    throw ESOAPError("Invalid " + std::string(type) + " value in SOAP message: \"" + text.toStdString() + "\"");
}

// Simple values: the element's text, children (there should be none) skipped.
template <class T>
class TSimpleInfo : public TTypeInfo {
public:
    using TTypeInfo::TTypeInfo;

    void Write(QXmlStreamWriter& w, const void* value, const QString&) const override
    {
        w.writeCharacters(ToText(*static_cast<const T*>(value)));
    }

    void Read(QXmlStreamReader& r, void* value) const override
    {
        *static_cast<T*>(value) = FromText(r.readElementText(QXmlStreamReader::SkipChildElements));
    }

private:
    static QString ToText(const std::string& v) { return QString::fromStdString(v); }
    static QString ToText(int v) { return QString::number(v); }
    static QString ToText(long long v) { return QString::number(v); }
    static QString ToText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString ToText(double v)
    {
        if (std::isnan(v))
            return QStringLiteral("NaN");
        if (std::isinf(v))
            return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
        // Shortest text that reads back as the same double.
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }

    T FromText(const QString& text) const
    {
        const QString t = text.trimmed();
        [[maybe_unused]] bool ok = false;
        if constexpr (std::is_same_v<T, std::string>) {
            return text.toStdString();
        } else if constexpr (std::is_same_v<T, int>) {
            const int v = t.toInt(&ok);
            if (!ok)
                Unreadable(text, "int");
            return v;
        } else if constexpr (std::is_same_v<T, long long>) {
            const long long v = t.toLongLong(&ok);
            if (!ok)
                Unreadable(text, "long");
            return v;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (t == "true" || t == "1")
                return true;
            if (t == "false" || t == "0")
                return false;
            Unreadable(text, "boolean");
        } else {
            if (t == "INF")
                return HUGE_VAL;
            if (t == "-INF")
                return -HUGE_VAL;
            if (t == "NaN")
                return std::nan("");
            const double v = t.toDouble(&ok);
            if (!ok)
                Unreadable(text, "double");
            return v;
        }
    }
};

} // namespace

TRemClassRegistry::TRemClassRegistry()
{
    Register(typeid(std::string), std::make_unique<TSimpleInfo<std::string>>("string", kXsd.toStdString()));
    Register(typeid(int), std::make_unique<TSimpleInfo<int>>("int", kXsd.toStdString()));
    Register(typeid(long long), std::make_unique<TSimpleInfo<long long>>("long", kXsd.toStdString()));
    Register(typeid(double), std::make_unique<TSimpleInfo<double>>("double", kXsd.toStdString()));
    Register(typeid(bool), std::make_unique<TSimpleInfo<bool>>("boolean", kXsd.toStdString()));
}

void TRemClassRegistry::Register(std::type_index type, std::unique_ptr<TTypeInfo> info)
{
    const std::lock_guard lock(mutex_);
    types_.emplace(type, std::move(info));
}

const TTypeInfo* TRemClassRegistry::Find(std::type_index type) const
{
    const std::lock_guard lock(mutex_);
    const auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second.get();
}

const TTypeInfo* TRemClassRegistry::FindByName(const std::string& xmlNamespace, const std::string& name) const
{
    const std::lock_guard lock(mutex_);
    for (const auto& [type, info] : types_)
        if (info->Namespace() == xmlNamespace && info->Name() == name)
            return info.get();
    return nullptr;
}

TRemClassRegistry& RemClassRegistry()
{
    static TRemClassRegistry registry;
    return registry;
}

void WriteElement(QXmlStreamWriter& w, const QString& elementNamespace, const std::string& name,
                  const TTypeInfo& type, const void* value)
{
    w.writeStartElement(elementNamespace, QString::fromStdString(name));
    type.Write(w, value, elementNamespace);
    w.writeEndElement();
}

void ReadElement(QXmlStreamReader& r, const TTypeInfo& type, void* value)
{
    const QStringView nil = r.attributes().value(kXsi, QStringLiteral("nil"));
    if (nil == QStringLiteral("true") || nil == QStringLiteral("1")) {
        r.skipCurrentElement();
        return;
    }
    type.Read(r, value);
}

} // namespace soap
