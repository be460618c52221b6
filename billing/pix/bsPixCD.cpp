/*
 * Sends the charge requests for "/cob" and "/cobv" and reads the bank's JSON into TPixCobCompleta.
 * Creating, querying and revising all pass through Chamar and differ in verb, body and expected
 * status code. On success the charge is in CobCompleta; on another code it is empty and the error
 * answer is handled with Problema.
 */
#include "billing/pix/bsPixCD.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Indexed by TPIXStatusCobranca, so the order must follow the enumeration.
constexpr const char* kStatus[] = {"", "ATIVA", "CONCLUIDA", "REMOVIDA_PELO_USUARIO_RECEBEDOR", "REMOVIDA_PELO_PSP"};

// An instant of the API (RFC 3339) as a date-time of the run time, in UTC.
rtl::TDateTime Instante(const QString& texto)
{
    const QDateTime d = QDateTime::fromString(texto, Qt::ISODateWithMs);
    if (!d.isValid())
        return 0;
    // The offset is applied: 10:00 at -03:00 becomes 13:00. Text that is not a valid instant gives
    // 0.
    const QDateTime u = d.toUTC();
    return rtl::EncodeDate(u.date().year(), u.date().month(), u.date().day()) +
           rtl::EncodeTime(u.time().hour(), u.time().minute(), u.time().second(), u.time().msec());
}

// Accepts an amount as text or as a number; text that does not parse gives 0.
double Numero(const QJsonValue& v) { return v.isString() ? v.toString().toDouble() : v.toDouble(); }

} // namespace

TPIXStatusCobranca StatusCobranca(const std::string& texto)
{
    // Starts at 1 so that empty text, like an unknown status, ends as stcNENHUM.
    for (int i = 1; i < 5; ++i)
        if (texto == kStatus[i])
            return static_cast<TPIXStatusCobranca>(i);
    return stcNENHUM;
}

std::string NomeStatusCobranca(TPIXStatusCobranca status) { return kStatus[status]; }

// Starts from a blank charge, so texto must not be this object's own json. Text that does not
// parse leaves the defaults, with json still holding it.
void TPixCobCompleta::LerJSON(const std::string& texto)
{
    *this = {};
    json = texto;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(texto)).object();
    txid = o.value("txid").toString().toStdString();
    revisao = o.value("revisao").toInt();
    status = StatusCobranca(o.value("status").toString().toStdString());
    pixCopiaECola = o.value("pixCopiaECola").toString().toStdString();
    const QJsonObject loc = o.value("loc").toObject();
    locId = loc.value("id").toInteger();
    // The location inside "loc" wins; the top-level one serves answers without it.
    location = (loc.contains("location") ? loc.value("location") : o.value("location")).toString().toStdString();
    for (const QJsonValue p : o.value("pix").toArray()) {
        const QJsonObject x = p.toObject();
        pix.push_back({x.value("endToEndId").toString().toStdString(), Numero(x.value("valor")),
                       Instante(x.value("horario").toString())});
    }
}

bool TPixEndPointCobranca::Chamar(const std::string& metodo, const std::string& txid, const std::string* json,
                                  int esperado, int revisao)
{
    psp_.RegistrarLog(metodo + " " + EndPoint + "( " + txid + " )", 2);
    Problema.Clear();
    // Emptied before the path is built, so txid must not refer to CobCompleta.txid.
    CobCompleta = {};
    psp_.PrepararHTTP();
    psp_.URLPathParams.push_back(txid);
    // A revision of 0 is sent; only a negative one leaves the parameter out.
    if (revisao >= 0)
        psp_.URLQueryParams.Add("revisao", std::to_string(revisao));
    if (json) {
        std::string corpo = *json;
        psp_.PrepararCorpo(metodo, EndPoint, corpo);
        psp_.Body = corpo;
        psp_.ContentType = "application/json";
    }
    std::string resposta;
    int codigo = 0;
    psp_.AcessarEndPoint(metodo, EndPoint, resposta, codigo);
    if (codigo != esperado) {
        psp_.TratarRetornoComErro(codigo, resposta, Problema);
        return false;
    }
    CobCompleta.LerJSON(resposta);
    return true;
}

bool TPixEndPointCobranca::Criar(const std::string& TxId, const std::string& Json)
{
    return Chamar("PUT", TxId, &Json, 201);
}

bool TPixEndPointCobranca::Consultar(const std::string& TxId, int Revisao)
{
    return Chamar("GET", TxId, nullptr, 200, Revisao);
}

bool TPixEndPointCobranca::Revisar(const std::string& TxId, const std::string& Json)
{
    return Chamar("PATCH", TxId, &Json, 200);
}
