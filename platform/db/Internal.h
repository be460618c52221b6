#pragma once
// What the database layer's units share and nobody else uses: the parameter
// parser, typed binding, running a statement, and reading the server's text.
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace db::detail {

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Letter case ignored, a..z only (names of fields, parameters, aliases).
bool SameText(const std::string& a, const std::string& b);
bool StartsWithText(const std::string& s, const std::string& prefix);
std::string Lower(std::string s);

// ":name" placeholders become $1, $2, ... (one number per name, case
// ignored); "::", quoted texts, quoted identifiers, dollar quotes and
// comments are copied untouched.
struct ParsedSql {
    std::string text;
    std::vector<std::string> names;
};
ParsedSql ParseSql(const std::string& sql);
// Brings params in line with names: same-named parameters keep their values.
void SyncParams(TParams& params, const std::vector<std::string>& names);

// Parameter values as libpq takes them.
class Bind {
public:
    void Add(const rtl::Variant& v, TFieldType declared);
    // Untyped text of the value: the server takes the type its place asks for.
    void AddUntyped(const rtl::Variant& v);
    void Add(const TParam& p) { Add(p.Value(), p.DataType()); }
    int Count() const { return int(types_.size()); }
    const unsigned* Types() const { return types_.data(); }
    std::vector<const char*> Values() const;

private:
    std::vector<std::string> text_;
    std::vector<bool> null_;
    std::vector<unsigned> types_;
};

// Runs one statement on the database's connection. While a transaction is
// open the statement runs under a savepoint, so its failure undoes only
// itself. Raises EDatabaseError on failure.
Result Exec(TDatabase& db, const std::string& text, const Bind& bind);
// A statement without parameters, not wrapped (transaction control).
void Simple(PGconn* conn, const char* sql);
// The error of a failed result (or of the connection when there is none).
EDatabaseError ErrorOf(const PGresult* r, PGconn* conn);
int RowsOf(const PGresult* r);

// Column types.
TFieldType FieldTypeOf(TDatabase& db, unsigned oid);
rtl::Variant ValueFromText(TFieldType type, const char* s, int len);
// The value as its field type holds it; an empty text is Null.
rtl::Variant ConvertTo(TFieldType type, const rtl::Variant& v);

// "YYYY-MM-DD[ HH:MM:SS[.fff...]][+zz]" and back (milliseconds).
rtl::TDateTime ParseTimestamp(const char* s, int len);
std::string FormatTimestamp(rtl::TDateTime t);

// "OWNER.PACKAGE.PROC" -> "package"."proc"; "OWNER.PROC" -> "owner"."proc".
std::string FunctionName(const std::string& name);
// Runs a package routine; the result of a function, Null for a procedure.
rtl::Variant Call(TDatabase& db, const std::string& name, const std::vector<rtl::Variant>& args,
                  bool wantResult);
// The call's statement text with untyped $n arguments.
std::string CallText(TDatabase& db, const std::string& name, int argCount);

struct Access {
    static int& BlockDepth(TDatabase& db) { return db.blockDepth_; }
    static std::map<unsigned, unsigned>& BaseTypes(TDatabase& db) { return db.baseTypes_; }
    static std::map<std::string, bool>& CallIsProc(TDatabase& db) { return db.callIsProc_; }
    static void CheckConnected(const TDatabase& db) { db.CheckConnected(); }
};

} // namespace db::detail
