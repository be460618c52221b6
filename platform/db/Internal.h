#pragma once
// What the database layer's units share and nobody else uses: the parameter
// parser, typed binding, running a statement, and reading the server's text.
#include <libpq-fe.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace db::detail {

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Letter case ignored, a..z only (names of fields, parameters, aliases).
// Inline: a field lookup runs it on every column name.
inline bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i];
        const char y = b[i];
        if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z'))
            return false;
    }
    return true;
}
bool StartsWithText(const std::string& s, const std::string& prefix);
std::string Lower(std::string s);
// Statements that steer the transaction themselves (never prepared, never
// wrapped in a savepoint of ours).
bool IsTransactionControl(const std::string& sql);

// ":name" placeholders become $1, $2, ... (one number per name, case
// ignored); "::", quoted texts, quoted identifiers, dollar quotes and
// comments are copied untouched.
struct ParsedSql {
    std::string text;
    std::vector<std::string> names;
    bool open = false;   // the text ends inside a quote, comment or dollar quote
};
ParsedSql ParseSql(const std::string& sql);
// Parses sql from `from` on onto parsed, the parse of its first `from`
// characters; they must end with a line break and leave nothing open. The
// result is the parse of the whole: a statement built line by line is read
// a line at a time.
void ParseSqlFrom(const std::string& sql, std::size_t from, ParsedSql& parsed);
// True when sql from `from` on holds nothing the parse treats apart (no
// placeholder, quote, comment or dollar sign), so that the parse of sql is
// the parse of its first `from` characters followed by the rest as it is.
// The first part, when there is one, must end with a line break.
bool InertTail(const std::string& sql, std::size_t from);
// Brings params in line with names: same-named parameters keep their values.
void SyncParams(TParams& params, const std::vector<std::string>& names);

// Parameter values as libpq takes them.
class Bind {
public:
    void Add(const rtl::Variant& v, TFieldType declared);
    // Untyped text of the value: the server takes the type its place asks for.
    void AddUntyped(const rtl::Variant& v);
    void Add(const TParam& p) { Add(p.Value(), p.DataType()); }
    void Reserve(std::size_t n)
    {
        text_.reserve(n);
        null_.reserve(n);
        types_.reserve(n);
    }
    int Count() const { return int(types_.size()); }
    const unsigned* Types() const { return types_.data(); }
    std::vector<const char*> Values() const;

private:
    std::vector<std::string> text_;
    std::vector<bool> null_;
    std::vector<unsigned> types_;
};

// A statement prepared on the server under a name of the module's, for one
// text and one list of parameter types.
struct Statement {
    std::string name;
    std::string key;         // text and parameter types
    TDatabase* db = nullptr; // nullptr once it left its connection
    int holders = 0;         // queries that keep it
    bool ready = false;      // prepared on the server under its name
    std::list<Statement*>::iterator idle; // its place among the idle ones
};
using StatementRef = std::shared_ptr<Statement>;

// The statements of one database object's connection, found by text and
// parameter types. One that no query keeps stays for the next query of the
// same text (the routines that make a query per call plan once), up to a
// bound: the least recently used are freed first.
class StatementCache {
public:
    explicit StatementCache(TDatabase& db) : db_(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The statement of key, made (not yet prepared) when there is none.
    StatementRef Find(const std::string& key);
    void Hold(const StatementRef& s);
    void Release(const StatementRef& s);
    // The server's statement is gone or no longer fits: prepared afresh
    // under a new name, the old one freed when it still exists.
    void Renew(Statement& s, bool freeOld);
    // Released and, when nobody else keeps it, freed at once.
    void Drop(const StatementRef& s);
    // Every statement leaves the connection; freed on the server unless the
    // connection itself is about to close.
    void Clear(bool freeOnServer);
    // Frees what waits to be freed, when the connection's state allows.
    void FreePending();
    // A statement was found gone from the server (the host freed its
    // session's statements); Revalidate then asks the server which of the
    // others are gone too, so none of them fails where a failure cannot be
    // undone (a whole transaction). Outside a failed transaction only.
    void MarkGone() { gone_ = true; }
    void Revalidate();
    int Count() const { return int(byKey_.size()); }

private:
    void Forget(Statement& s);
    void Trim();
    std::string NewName();

    TDatabase& db_;
    // A key is a statement's whole text: hashed on its length and its ends
    // only, which tell the texts of one program apart; equal keys are still
    // compared whole.
    struct KeyHash {
        std::size_t operator()(const std::string& key) const noexcept;
    };
    std::unordered_map<std::string, StatementRef, KeyHash> byKey_;
    std::list<Statement*> idle_;            // most recently used first
    std::vector<std::string> pending_;      // names to free on the server
    bool gone_ = false;                     // MarkGone's, until Revalidate
};

// Runs one statement on the database's connection, prepared on the server
// and reused while its text and parameter types stay the same; held, when
// given, keeps the statement for its owner (a query) and is renewed when the
// text or the types changed. A statement the server no longer accepts
// (dropped, or its result changed by a table or search_path change) is
// prepared again once. While a transaction is open the statement runs under
// a savepoint, so its failure undoes only itself. Raises EDatabaseError.
Result Exec(TDatabase& db, const std::string& text, const Bind& bind, StatementRef* held = nullptr);
// Runs statements as one unit, all or nothing, in one round trip: under a
// savepoint inside a transaction (then committing the whole transaction when
// commit is set), otherwise in a transaction of its own. rows gets what each
// statement touched.
void ExecUnit(TDatabase& db, const std::vector<std::pair<std::string, Bind>>& runs, bool inTransaction,
              bool commit, std::vector<int>& rows);
// Rows read a page at a time from a cursor on the server. Cursors live on
// the database's list connection (opened at the first with its parameters,
// the session's settings copied), inside a read-only transaction open while
// any of them is: what the host's connection commits never makes the server
// copy a list, and it stays free for other statements. Each step runs under
// a savepoint, so a failure undoes only itself. OpenCursor declares and
// reads the first page in one round trip; with skip, it first reads that
// many rows into skipped (a list whose first rows came another way).
struct Cursor {
    std::string name; // empty until declared
    // What it is declared for, when it is declared after the list opened.
    std::string text;
    Bind bind;
};
Result OpenCursor(TDatabase& db, Cursor& cursor, const std::string& text, const Bind& bind, int rows,
                  int skip = 0, Result* skipped = nullptr);
Result FetchCursor(TDatabase& db, Cursor& cursor, int rows);
// Never raises: a cursor that cannot be closed goes with its transaction
// or its session.
void CloseCursor(TDatabase& db, Cursor& cursor);
// Prepares the statement now (Exec without running it).
void Prepare(TDatabase& db, const std::string& text, const Bind& bind, StatementRef& held);
// The key a statement is found by.
std::string StatementKey(const std::string& text, const Bind& bind);
// Lets go of a held statement (its connection may have gone meanwhile).
void Release(StatementRef& held);
// A statement without parameters, not wrapped (transaction control).
void Simple(PGconn* conn, const char* sql);
// The error of a failed result (or of the connection when there is none).
EDatabaseError ErrorOf(const PGresult* r, PGconn* conn);
int RowsOf(const PGresult* r);

// Column types.
TFieldType FieldTypeOf(TDatabase& db, unsigned oid);
// Texts in encoding (TextEncoding) come out as UTF-8.
rtl::Variant ValueFromText(TFieldType type, const char* s, int len, int encoding = -1);

// Texts between the module, which holds them as UTF-8, and the connection's
// client encoding, whatever the host set: the connection's encoding when
// texts need converting, -1 when they are UTF-8 already (or taken as bytes).
int TextEncoding(PGconn* c);
// Raises 22P05 for a character the encoding cannot hold.
std::string ToClient(int encoding, const std::string& text);
std::string FromClient(int encoding, const char* s, std::size_t len);
// The bound values in the encoding; converted ones are kept in storage.
std::vector<const char*> ClientValues(const Bind& bind, int encoding, std::vector<std::string>& storage);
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
    static std::map<unsigned, unsigned>& BaseTypes(TDatabase& db) { return db.baseTypes_; }
    static std::map<std::string, bool>& CallIsProc(TDatabase& db) { return db.callIsProc_; }
    static StatementCache& Statements(TDatabase& db) { return *db.statements_; }
    static void CheckConnected(const TDatabase& db) { db.CheckConnected(); }
    // The list connection, opened when there is none (or it broke while no
    // cursor was open on it); nullptr from ListsIfOpen when there is none.
    static TDatabase& Lists(TDatabase& db);
    static TDatabase* ListsIfOpen(const TDatabase& db) { return db.lists_.get(); }
    static int& Cursors(TDatabase& db) { return db.cursors_; }
    static std::map<std::string, std::string>& Session(TDatabase& db) { return db.session_; }
    // Whether the statements of the open transaction run under savepoints
    // of their own: not in a whole transaction (see WholeTransaction).
    static bool Savepoints(TDatabase& db);
};

} // namespace db::detail
