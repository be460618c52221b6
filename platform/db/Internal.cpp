/*
 * Turns the program's SQL and values into what libpq sends, and the server's text results back
 * into variants. Parsing rewrites ":name" parameters as "$n" and lists the names; Bind keeps each
 * value as text with a type oid. On the way back FieldTypeOf maps a column's oid to a field type,
 * and ValueFromText reads the text by it. Call runs that whole path for one routine. What the
 * server's catalog says about types and routines is cached per database object, while parsed
 * statements are shared by the process under a mutex.
 */
#include "platform/db/Internal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/rtl/DateUtils.h"

namespace db::detail {

namespace {

// Works on ASCII alone, whatever the locale, so the bytes of UTF-8 letters are left intact.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool IsNameChar(unsigned char c)
{
    // Bytes from 0x80 up count as name characters, so a parameter such as :año stays one name in
    // UTF-8.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c >= 0x80;
}

// A character that continues an identifier on the server ('$' included).
bool IsIdentChar(unsigned char c) { return IsNameChar(c) || c == '$'; }

const unsigned kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
               kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082,
               kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700;

// Leaves t unset when it returns false; FieldTypeOf then asks the catalog about the oid.
bool KnownType(unsigned oid, TFieldType& t)
{
    switch (oid) {
    case kBool: t = ftBoolean; return true;
    case kBytea: t = ftBlob; return true;
    case kInt2: case kInt4: case kInt8: case kOid: t = ftInteger; return true;
    case kFloat4: case kFloat8: case kNumeric: t = ftFloat; return true;
    case kDate: t = ftDate; return true;
    case kTimestamp: case kTimestampTz: t = ftDateTime; return true;
    case kText: case kBpchar: case kVarchar: case 18: case 19: case 705: t = ftString; return true;
    default: return false;
    }
}

// The type sent along with a NULL. 0 leaves the choice to the server, which infers it from the
// parameter's place in the statement.
unsigned NullType(TFieldType declared)
{
    switch (declared) {
    case ftInteger: return kInt4;
    case ftFloat: return kNumeric;
    case ftBoolean: return kBool;
    case ftDate: case ftDateTime: return kTimestamp;
    case ftBlob: return kBytea;
    default: return 0;
    }
}

std::string NumberText(double d)
{
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // to_chars ignores the locale and writes the shortest text that reads back as the same double:
    // 0.1 goes out as "0.1", with a point even where the locale uses a comma.
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

// Writes the server's hex input form for bytea: the two bytes "AB" become \x4142.
std::string HexBytea(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out = "\\x";
    out.reserve(2 + bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The reverse of HexBytea: \x4142 gives "AB". Text without the \x prefix is returned as it came.
std::string DecodeBytea(const char* s, int len)
{
    if (len < 2 || s[0] != '\\' || s[1] != 'x')
        return std::string(s, std::size_t(len));
    std::string out;
    out.reserve(std::size_t(len - 2) / 2);
    for (int i = 2; i + 1 < len; i += 2)
        out += char(HexDigit(s[i]) * 16 + HexDigit(s[i + 1]));
    return out;
}

// Stops at len, so a field beyond the end of the text reads as 0: in "2024-05" the month at 5
// gives 5 and the day at 8 gives 0.
int Digits(const char* s, int from, int count, int len)
{
    int v = 0;
    for (int i = from; i < from + count && i < len; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

// Narrower than IsNameChar beyond ASCII, wider by '$' and '#'. A double quote never passes, which
// is why Quoted can wrap a part without escaping anything.
bool ValidPart(const std::string& part)
{
    if (part.empty())
        return false;
    for (unsigned char c : part)
        if (!(IsNameChar(c) || c == '$' || c == '#') || c >= 0x80)
            return false;
    return true;
}

std::string Quoted(const std::string& part) { return "\"" + part + "\""; }

// Splits at the dots, trims blanks and folds to lower case: "OWN. Pkg.Proc" gives own, pkg, proc.
// An empty part, as in "A..B", or a fourth part raises EDatabaseError.
std::vector<std::string> NameParts(const std::string& name)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = name.find('.', start);
        std::string part = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        std::size_t a = part.find_first_not_of(" \t\r\n");
        std::size_t b = part.find_last_not_of(" \t\r\n");
        part = a == std::string::npos ? std::string() : part.substr(a, b - a + 1);
        if (!ValidPart(part))
            throw EDatabaseError("Invalid object name: " + name);
        parts.push_back(Lower(part));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() > 3)
        throw EDatabaseError("Invalid object name: " + name);
    return parts;
}

} // namespace

bool StartsWithText(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = LowerAscii(c);
    return s;
}

// Looks at the first word alone, after white space and without regard to case. The word ends at
// the first character that cannot be in a name, so "COMMIT;" matches; a statement that begins with
// a comment has an empty word and gives false.
bool IsTransactionControl(const std::string& sql)
{
    std::size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
        ++i;
    std::size_t j = i;
    while (j < sql.size() && IsNameChar(static_cast<unsigned char>(sql[j])))
        ++j;
    // Every statement asks: compared in place.
    const std::string_view word(sql.data() + i, j - i);
    for (const char* control : {"begin", "start", "commit", "end", "rollback", "abort", "savepoint", "release",
                                "prepare"})
        if (SameText(word, control))
            return true;
    return false;
}

namespace {

// A name as SameText compares it: ASCII letters in lower case.
std::string FoldedName(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c | 0x20);
    return folded;
}

// Parses sql from `from` on onto out (the parse of what comes before).
void ParseFrom(const std::string& sql, std::size_t from, ParsedSql& out)
{
    // A job's statement may name a thousand parameters: past a few, each is
    // found in an index instead of among all those before it.
    constexpr std::size_t kNamesSearched = 16;
    std::unordered_map<std::string, std::size_t> positions;
    // Gives a name's zero-based place in out.names, adding it when new: ":A, :b, :a" becomes "$1,
    // $2, $1", and the first spelling is the one kept.
    auto position = [&](const std::string& name) {
        if (out.names.size() < kNamesSearched) {
            std::size_t k = 0;
            while (k < out.names.size() && !SameText(out.names[k], name))
                ++k;
            if (k == out.names.size())
                out.names.push_back(name);
            return k;
        }
        if (positions.empty())
            for (std::size_t k = out.names.size(); k-- > 0;)
                positions[FoldedName(out.names[k])] = k;   // the first of equal names
        // The size is taken before the name is added, so it is the new name's own place; for a
        // name already indexed, emplace changes nothing and returns the earlier place.
        const auto [at, added] = positions.emplace(FoldedName(name), out.names.size());
        if (added)
            out.names.push_back(name);
        return at->second;
    };
    out.text.reserve(out.text.size() + sql.size() - from + 8);
    // Set again below when a literal, quoted name or comment runs to the end of the text, so it
    // describes how this stretch ends and not an earlier one.
    out.open = false;
    const std::size_t n = sql.size();
    std::size_t i = from;
    auto copyTo = [&](std::size_t end) {
        out.text.append(sql, i, end - i);
        i = end;
    };
    // Each branch consumes a whole lexical unit, so a colon inside a literal, a quoted identifier,
    // a comment or a dollar-quoted body is copied and not taken for a parameter.
    while (i < n) {
        const char c = sql[i];
        const char next = i + 1 < n ? sql[i + 1] : '\0';
        // The E counts as a prefix only when it stands alone: in TYPE'...' it ends a longer word,
        // and a backslash there is an ordinary character.
        if (c == '\'') {
            // E'...' takes backslash escapes; otherwise '' is the only escape.
            bool backslash = i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e') &&
                             (i < 2 || !IsIdentChar(static_cast<unsigned char>(sql[i - 2])));
            std::size_t j = i + 1;
            while (j < n) {
                if (backslash && sql[j] == '\\' && j + 1 < n) { j += 2; continue; }
                if (sql[j] == '\'') {
                    if (j + 1 < n && sql[j + 1] == '\'') { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out.open = out.open || j >= n;
            copyTo(std::min(j + 1, n));
        } else if (c == '"') {
            std::size_t j = i + 1;
            while (j < n) {
                if (sql[j] == '"') {
                    if (j + 1 < n && sql[j + 1] == '"') { j += 2; continue; }
                    break;
                }
                ++j;
            }
            out.open = out.open || j >= n;
            copyTo(std::min(j + 1, n));
        } else if (c == '-' && next == '-') {
            // A line comment without its newline leaves the text open, because anything appended
            // would become part of the comment. The newline itself is left for the next turn of
            // the loop.
            std::size_t j = sql.find('\n', i);
            out.open = out.open || j == std::string::npos;
            copyTo(j == std::string::npos ? n : j);
        } else if (c == '/' && next == '*') {
            // Comments nest on this server.
            int depth = 0;
            std::size_t j = i;
            while (j < n) {
                if (sql[j] == '/' && j + 1 < n && sql[j + 1] == '*') { ++depth; j += 2; continue; }
                if (sql[j] == '*' && j + 1 < n && sql[j + 1] == '/') {
                    j += 2;
                    if (--depth == 0) break;
                    continue;
                }
                ++j;
            }
            out.open = out.open || depth > 0;
            copyTo(std::min(j, n));
        } else if (c == '$' && (i == 0 || !IsIdentChar(static_cast<unsigned char>(sql[i - 1]))) &&
                   !(next >= '0' && next <= '9')) {
            // A possible dollar quote, $$ or $tag$. "$1" and the '$' within a name such as a$b
            // fail the test above and are copied as plain characters.
            std::size_t j = i + 1;
            while (j < n && IsNameChar(static_cast<unsigned char>(sql[j])))
                ++j;
            if (j < n && sql[j] == '$') {
                // The tag includes both dollar signs, and only the same tag closes the body, so $$
                // inside $f$ ... $f$ does not end it.
                std::string tag = sql.substr(i, j - i + 1);
                std::size_t end = sql.find(tag, j + 1);
                out.open = out.open || end == std::string::npos;
                copyTo(end == std::string::npos ? n : end + tag.size());
            } else {
                copyTo(i + 1);
            }
        } else if (c == ':' && next == ':') {
            // A cast is copied as a pair; taken one colon at a time, x::date would yield a
            // parameter named date.
            copyTo(i + 2);
        } else if (c == ':' && (IsNameChar(static_cast<unsigned char>(next)) ||
                                (next == '"' && sql.find('"', i + 2) != std::string::npos))) {
            // A name in double quotes is a field's alias, blanks and all.
            const bool citado = next == '"';
            // For :"Due Date" the name is Due Date, without the quotes. The branch condition has
            // already found the closing quote, so the find below succeeds.
            std::size_t j = i + 1;
            std::string name;
            if (citado) {
                j = sql.find('"', i + 2);
                name = sql.substr(i + 2, j - i - 2);
                ++j;
            } else {
                while (j < n && IsNameChar(static_cast<unsigned char>(sql[j])))
                    ++j;
                name = sql.substr(i + 1, j - i - 1);
            }
            const std::size_t k = position(name);
            // '$' continues an identifier on the server, so LIKE:x must become "LIKE $1"; joined
            // as "LIKE$1" it would read as a single name.
            if (!out.text.empty() && IsIdentChar(static_cast<unsigned char>(out.text.back())))
                out.text += ' ';
            out.text += '$';
            out.text += std::to_string(k + 1);
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
}

ParsedSql Parse(const std::string& sql)
{
    ParsedSql out;
    ParseFrom(sql, 0, out);
    return out;
}

} // namespace

// Continues a parse whose first `from` characters are already in parsed: known names keep their
// numbers and new ones follow. Scanning starts in plain SQL, so the first part must not end inside
// a literal or comment.
void ParseSqlFrom(const std::string& sql, std::size_t from, ParsedSql& parsed)
{
    ParseFrom(sql, from, parsed);
}

ParsedSql ParseSql(const std::string& sql)
{
    // A block built per document parses the same few statements each time:
    // each text is parsed once.
    constexpr std::size_t kKept = 512;
    static std::mutex guard;
    static std::unordered_map<std::string, ParsedSql> parsed;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (auto it = parsed.find(sql); it != parsed.end())
            return it->second;
    }
    // Parsed outside the lock, so a long statement does not hold up other threads. Two threads may
    // parse the same text at once; emplace keeps the first result, and both are equal.
    ParsedSql out = Parse(sql);
    const std::lock_guard<std::mutex> lock(guard);
    // Emptying the whole map bounds its memory. Callers hold copies, so none of them loses its
    // result.
    if (parsed.size() >= kKept)
        parsed.clear();
    parsed.emplace(sql, out);
    return out;
}

// Tells whether the text from `from` on holds nothing the parser would treat specially, so that it
// would be copied unchanged: "AND x = 1" gives true, "AND x = :id" false. It must begin a line, so
// that no "--" comment reaches into it and no two-character mark is split at the boundary.
bool InertTail(const std::string& sql, std::size_t from)
{
    if (from > 0 && sql[from - 1] != '\n')
        return false;
    for (std::size_t i = from; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '$' || c == ':')
            return false;
        // "--" and "/*" open comments, "*/" closes one the first part left open.
        if (i + 1 < sql.size() && ((c == '-' && sql[i + 1] == '-') || (c == '/' && sql[i + 1] == '*') ||
                                   (c == '*' && sql[i + 1] == '/')))
            return false;
    }
    return true;
}

// Rebuilds the list in the order of names. A parameter that was there before keeps its type,
// direction and value, a name no longer present is dropped, and a new one starts as an unbound
// input of unknown type.
void SyncParams(TParams& params, const std::vector<std::string>& names)
{
    TParams fresh;
    for (const auto& name : names) {
        const TParam* old = params.FindParam(name);
        TParam& p = fresh.CreateParam(old ? old->DataType() : ftUnknown, name,
                                      old ? old->ParamType() : ptInput);
        if (old && old->Bound()) {
            if (old->IsNull())
                p.Clear();
            else
                p.Value(old->Value());
            // Repeated after the value is assigned, so the old declared type stands whatever the
            // assignment did to it.
            p.DataType(old->DataType());
        }
    }
    // Replaced only at the end, since the loop reads the old parameters from this same list.
    params = fresh;
}

void Bind::Add(const rtl::Variant& v, TFieldType declared)
{
    std::string text;
    bool isNull = false;
    unsigned type = 0;
    switch (v.type()) {
    case rtl::Variant::Type::Null:
        isNull = true;
        type = NullType(declared);
        break;
    case rtl::Variant::Type::Integer: {
        std::int64_t i = v.AsInteger();
        // The narrower type is chosen when the value fits: 5 goes as int4, 3000000000 as int8.
        type = (i >= INT32_MIN && i <= INT32_MAX) ? kInt4 : kInt8;
        text = std::to_string(i);
        break;
    }
    case rtl::Variant::Type::Number:
        type = kNumeric;
        text = NumberText(v.AsFloat());
        break;
    case rtl::Variant::Type::Text:
        text = v.AsString();
        // Empty text is sent as NULL, the same rule ConvertTo applies. Other text keeps type 0, so
        // the server infers its type.
        if (text.empty()) {
            isNull = true;
            type = NullType(declared);
        } else if (declared == ftBlob) {
            text = HexBytea(text);
            type = kBytea;
        }
        break;
    case rtl::Variant::Type::DateTime:
        type = kTimestamp;
        text = FormatTimestamp(v.AsDateTime());
        break;
    case rtl::Variant::Type::Boolean:
        type = kBool;
        text = v.AsBoolean() ? "t" : "f";
        break;
    }
    // The three vectors grow together; index i in each describes parameter $(i+1).
    text_.push_back(std::move(text));
    null_.push_back(isNull);
    types_.push_back(type);
}

// Keeps the text form Add chose but drops its type, so the server resolves it from the context.
// With ftUnknown, text is never turned into bytea hex.
void Bind::AddUntyped(const rtl::Variant& v)
{
    Add(v, ftUnknown);
    types_.back() = 0;
}

// The pointers refer to this object's own strings, so they hold only while it lives and nothing
// more is added to it. NULL is a null pointer, as libpq expects.
std::vector<const char*> Bind::Values() const
{
    std::vector<const char*> out(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i)
        out[i] = null_[i] ? nullptr : text_[i].c_str();
    return out;
}

// Prefers the fields of the result; with no result or no primary message it falls back on the
// connection's last error. Either argument may be null.
EDatabaseError ErrorOf(const PGresult* r, PGconn* conn)
{
    const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const char* detail = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    const char* constraint = r ? PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME) : nullptr;
    // The server writes its messages in the client encoding.
    const int encoding = TextEncoding(conn);
    auto text = [&](const char* s) { return s ? FromClient(encoding, s, std::strlen(s)) : std::string(); };
    std::string message = primary ? text(primary) : (conn ? text(PQerrorMessage(conn)) : "");
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    if (message.empty())
        message = "Database error";
    std::string sqlState = state ? state : "";
    // A lost connection brings no SQLSTATE from the server, so the standard code for a connection
    // failure is filled in and callers can tell the case by code.
    if (sqlState.empty() && conn && PQstatus(conn) == CONNECTION_BAD)
        sqlState = "08006";
    return EDatabaseError(message, sqlState, text(detail), constraint ? constraint : "");
}

void Simple(PGconn* conn, const char* sql)
{
    Result r(PQexec(conn, sql));
    // PQexec may return no result at all, for instance when memory runs out; that counts as a
    // failure, and ErrorOf then takes the connection's message.
    ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw ErrorOf(r.get(), conn);
}

int RowsOf(const PGresult* r)
{
    const char* t = PQcmdTuples(const_cast<PGresult*>(r));
    // PQcmdTuples gives an empty string for commands that count no rows, which reads here as 0.
    return (t && *t) ? std::atoi(t) : 0;
}

TFieldType FieldTypeOf(TDatabase& db, unsigned oid)
{
    TFieldType t;
    if (KnownType(oid, t))
        return t;
    auto& cache = Access::BaseTypes(db);
    auto it = cache.find(oid);
    if (it == cache.end()) {
        // A domain (orafce's date among them) reads as its base type.
        Bind b;
        b.AddUntyped(rtl::Variant(std::int64_t(oid)));
        Result r = Exec(db,
                        "SELECT typbasetype FROM pg_catalog.pg_type WHERE oid = $1::oid AND typtype = 'd'",
                        b);
        // 0 records that the oid is no domain, so an enum, for example, is looked up once and from
        // then on read as a string.
        unsigned base = 0;
        if (PQntuples(r.get()) > 0)
            base = unsigned(std::strtoul(PQgetvalue(r.get(), 0, 0), nullptr, 10));
        it = cache.emplace(oid, base).first;
    }
    // A domain may rest on another domain, so the lookup repeats until it meets a built-in type or
    // one that is no domain.
    if (it->second != 0 && it->second != oid)
        return FieldTypeOf(db, it->second);
    return ftString;
}

rtl::Variant ValueFromText(TFieldType type, const char* s, int len, int encoding)
{
    switch (type) {
    case ftInteger: {
        std::int64_t v = 0;
        auto res = std::from_chars(s, s + len, v);
        if (res.ec == std::errc())
            return rtl::Variant(v);
        // Reached when the text does not parse as a 64-bit integer, for example when it is out of
        // range; it is then read as a floating value, and as 0 if that fails too.
        double d = 0;
        std::from_chars(s, s + len, d);
        return rtl::Variant(d);
    }
    case ftFloat: {
        double d = 0;
        std::from_chars(s, s + len, d);
        return rtl::Variant(d);
    }
    case ftBoolean:
        return rtl::Variant(len > 0 && s[0] == 't');
    case ftDate:
    case ftDateTime:
        return rtl::Variant::FromDateTime(ParseTimestamp(s, len));
    case ftBlob:
        return rtl::Variant(DecodeBytea(s, len));
    default:
        return rtl::Variant(FromClient(encoding, s, std::size_t(len)));
    }
}

rtl::Variant ConvertTo(TFieldType type, const rtl::Variant& v)
{
    // NULL and empty text both become NULL before any conversion, so "" never turns into a zero or
    // a date.
    if (v.IsNull())
        return {};
    if (v.type() == rtl::Variant::Type::Text && v.AsString().empty())
        return {};
    switch (type) {
    case ftString:
    case ftBlob:
        return rtl::Variant(v.AsString());
    case ftInteger:
        return rtl::Variant(v.AsInteger());
    case ftFloat:
        return rtl::Variant(v.AsFloat());
    case ftDate:
    case ftDateTime:
        return rtl::Variant::FromDateTime(v.AsDateTime());
    case ftBoolean:
        return rtl::Variant(v.AsBoolean());
    default:
        return v;
    }
}

// Reads the ISO form by position. In "2024-05-07 14:32:05" the year ends at p = 4, the month is at
// 5, the day at 8 and the time at t = 11. Without a full time after the blank the moment is
// midnight, and a zone offset after the seconds is ignored.
rtl::TDateTime ParseTimestamp(const char* s, int len)
{
    // Unbounded moments have no calendar date, so they map to the last and first days used here.
    // The length is tested first because memcmp would otherwise read past a shorter text.
    if (len >= 8 && (std::memcmp(s, "infinity", 8) == 0))
        return rtl::EncodeDate(9999, 12, 31);
    if (len >= 9 && (std::memcmp(s, "-infinity", 9) == 0))
        return rtl::EncodeDate(1, 1, 1);
    // Years may have more than four digits; find the first '-'.
    int p = 0;
    while (p < len && s[p] >= '0' && s[p] <= '9')
        ++p;
    rtl::TDateTimeParts parts;
    parts.Year = Digits(s, 0, p, len);
    parts.Month = Digits(s, p + 1, 2, len);
    parts.Day = Digits(s, p + 4, 2, len);
    int t = p + 7;
    if (t + 8 <= len && s[t - 1] == ' ') {
        parts.Hour = Digits(s, t, 2, len);
        parts.Minute = Digits(s, t + 3, 2, len);
        parts.Second = Digits(s, t + 6, 2, len);
        int f = t + 8;
        if (f < len && s[f] == '.') {
            int micro = 0, count = 0;
            for (int i = f + 1; i < len && s[i] >= '0' && s[i] <= '9'; ++i)
                if (count < 6) {
                    micro = micro * 10 + (s[i] - '0');
                    ++count;
                }
            // Pads to six digits, so ".5" counts as 500000 microseconds and not 5.
            while (count++ < 6)
                micro *= 10;
            // Rounds to the nearest millisecond: .6785 gives 679. The cap keeps .9996 at 999, as
            // 1000 would not be a valid millisecond.
            parts.MilliSecond = std::min(999, (micro + 500) / 1000);
        }
    }
    return rtl::EncodeDateTime(parts);
}

// Year first with fixed widths, as in "2024-05-07 14:32:05.678", a form the server reads alike
// under every DateStyle setting.
std::string FormatTimestamp(rtl::TDateTime t)
{
    rtl::TDateTimeParts p = rtl::DecodeDateTime(t);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day,
                  p.Hour, p.Minute, p.Second, p.MilliSecond);
    return buf;
}

// "OWNER.PACKAGE.PROC" becomes "package"."proc", each part in its own quotes. Quoting lets
// reserved words and '#' stand as names, and the folding matches how the server stores names
// created without quotes.
std::string FunctionName(const std::string& name)
{
    std::vector<std::string> parts = NameParts(name);
    if (parts.size() == 3)
        parts.erase(parts.begin());
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? "." : "") + Quoted(parts[i]);
    return out;
}

std::string CallText(TDatabase& db, const std::string& name, int argCount)
{
    std::vector<std::string> parts = NameParts(name);
    if (parts.size() == 3)
        parts.erase(parts.begin());
    // The cache key is the quoted name without its owner or argument count, so overloads share one
    // answer.
    std::string fn = FunctionName(name);
    auto& cache = Access::CallIsProc(db);
    auto it = cache.find(fn);
    if (it == cache.end()) {
        // A procedure is run with CALL, a function with SELECT.
        Bind b;
        std::string sql;
        // With a schema the routine is sought there; a bare name is sought among those the search
        // path makes visible.
        if (parts.size() == 2) {
            b.AddUntyped(rtl::Variant(parts[0]));
            b.AddUntyped(rtl::Variant(parts[1]));
            sql = "SELECT p.prokind FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n"
                  " ON n.oid = p.pronamespace WHERE n.nspname = $1::text AND p.proname = $2::text LIMIT 1";
        } else {
            b.AddUntyped(rtl::Variant(parts[0]));
            sql = "SELECT p.prokind FROM pg_catalog.pg_proc p WHERE p.proname = $1::text"
                  " AND pg_catalog.pg_function_is_visible(p.oid) LIMIT 1";
        }
        Result r = Exec(db, sql, b);
        // A name the catalog does not have counts as a function, so the SELECT goes out and the
        // server's own error reports it.
        bool isProc = PQntuples(r.get()) > 0 && PQgetvalue(r.get(), 0, 0)[0] == 'p';
        it = cache.emplace(fn, isProc).first;
    }
    // Two arguments to a function give SELECT "pkg"."f"($1, $2); a procedure gets the same list
    // after CALL.
    std::string text = (it->second ? "CALL " : "SELECT ") + fn + "(";
    for (int i = 0; i < argCount; ++i)
        text += (i ? ", $" : "$") + std::to_string(i + 1);
    return text + ")";
}

// Only the first column of the first row is returned. A NULL there, no rows, or a result the
// caller did not ask for gives an empty variant.
rtl::Variant Call(TDatabase& db, const std::string& name, const std::vector<rtl::Variant>& args,
                  bool wantResult)
{
    Access::CheckConnected(db);
    std::string text = CallText(db, name, int(args.size()));
    Bind b;
    for (const auto& a : args)
        b.AddUntyped(a);
    Result r = Exec(db, text, b);
    if (!wantResult || PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) == 0 ||
        PQnfields(r.get()) == 0 || PQgetisnull(r.get(), 0, 0))
        return {};
    // FieldTypeOf may run a catalog query of its own at this point; r stays readable, as a libpq
    // result is held apart from its connection.
    return ValueFromText(FieldTypeOf(db, PQftype(r.get(), 0)), PQgetvalue(r.get(), 0, 0),
                         PQgetlength(r.get(), 0, 0), TextEncoding(db.Handle()));
}

} // namespace db::detail
