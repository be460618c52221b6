#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "platform/db/Internal.h"

namespace db::detail {

namespace {

// Statements no query keeps: how many stay prepared, and how many go at once
// when there are more.
constexpr std::size_t kIdleKept = 64;
constexpr std::size_t kIdleFreedAtOnce = 16;
// Names another session's module left taken are skipped this many times.
constexpr int kNameTries = 4;

bool Succeeded(const PGresult* r)
{
    const ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
}

bool HasState(const PGresult* r, const char* state)
{
    const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return s && std::strcmp(s, state) == 0;
}

// The server dropped the statement (the host freed its session's
// statements), or a table or search_path change altered its result.
bool IsStale(const PGresult* r)
{
    if (HasState(r, "26000"))
        return true;
    const char* where = PQresultErrorField(r, PG_DIAG_SOURCE_FUNCTION);
    return HasState(r, "0A000") && where && std::strcmp(where, "RevalidateCachedQuery") == 0;
}

// Names of this load of the module: a counter behind a tag of the process
// and the moment, so a name left by an earlier load is not met again.
std::string NameTag()
{
    static const std::string tag = [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        unsigned long long v =
            (unsigned long long)(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) ^
            ((unsigned long long)::getpid() << 40);
        std::string t;
        for (int i = 0; i < 8; ++i, v /= 36)
            t += "0123456789abcdefghijklmnopqrstuvwxyz"[v % 36];
        return t;
    }();
    return tag;
}

// The parameter types as the key spells them ("23,1043,"), appended.
void AppendTypes(std::string& out, const Bind& bind)
{
    char digits[16];
    for (int i = 0; i < bind.Count(); ++i) {
        const auto end = std::to_chars(digits, digits + sizeof digits, bind.Types()[i]).ptr;
        out.append(digits, end);
        out += ',';
    }
}

std::string TypesOf(const Bind& bind)
{
    std::string types;
    AppendTypes(types, bind);
    return types;
}

// The statement of text and bind: the one held while it fits (compared
// without building the key, the text may be long), else the cache's.
StatementRef Use(StatementCache& cache, TDatabase& db, const std::string& text, const Bind& bind,
                 StatementRef* held)
{
    const std::string types = TypesOf(bind);
    if (held && *held && (*held)->db == &db) {
        const std::string& key = (*held)->key;
        if (key.size() == text.size() + 1 + types.size() && key.compare(text.size() + 1, std::string::npos, types) == 0 &&
            key.compare(0, text.size(), text) == 0)
            return *held;
    }
    if (held)
        Release(*held);
    std::string key;
    key.reserve(text.size() + 1 + types.size());
    key.append(text).append(1, '\0').append(types);
    StatementRef s = cache.Find(key);
    if (held) {
        cache.Hold(s);
        *held = s;
    }
    return s;
}

// Steps sent together in libpq's pipeline mode, so they cost one round trip;
// their results come back in order. After a failed step the server skips
// the rest (their results are PGRES_PIPELINE_ABORTED).
class Pipeline {
public:
    explicit Pipeline(PGconn* c) : c_(c)
    {
        if (!PQenterPipelineMode(c_))
            throw ErrorOf(nullptr, c_);
    }
    ~Pipeline()
    {
        if (PQpipelineStatus(c_) != PQ_PIPELINE_OFF) {
            if (!synced_)
                Sync();
            PQexitPipelineMode(c_);
        }
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    int Plain(const char* text) { return Sent(PQsendQueryParams(c_, text, 0, nullptr, nullptr, nullptr, nullptr, 0)); }
    int Prepare(const Statement& s, const std::string& text, const Bind& bind)
    {
        return Sent(PQsendPrepare(c_, s.name.c_str(), text.c_str(), bind.Count(), bind.Types()));
    }
    int Execute(const Statement& s, const std::vector<const char*>& values)
    {
        return Sent(PQsendQueryPrepared(c_, s.name.c_str(), int(values.size()), values.data(), nullptr,
                                        nullptr, 0));
    }
    int Unnamed(const std::string& text, const Bind& bind, const std::vector<const char*>& values)
    {
        return Sent(PQsendQueryParams(c_, text.c_str(), bind.Count(), bind.Types(), values.data(), nullptr,
                                      nullptr, 0));
    }

    // Sends everything and reads every result; a step whose result never
    // came (the connection broke) has none.
    std::vector<Result> Sync()
    {
        synced_ = true;
        std::vector<Result> out(static_cast<std::size_t>(steps_));
        if (PQpipelineSync(c_)) {
            for (auto& r : out) {
                PGresult* first = PQgetResult(c_);
                if (!first)
                    break;
                r.reset(first);
                while (PGresult* more = PQgetResult(c_))
                    PQclear(more);
            }
            while (PGresult* r = PQgetResult(c_)) {
                const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
                PQclear(r);
                if (sync)
                    break;
            }
        }
        PQexitPipelineMode(c_);
        return out;
    }

private:
    int Sent(int ok)
    {
        if (!ok)
            throw ErrorOf(nullptr, c_);
        return steps_++;
    }

    PGconn* c_;
    int steps_ = 0;
    bool synced_ = false;
};

Result Run(TDatabase& db, const std::string& text, const Bind& bind, StatementRef* held, bool execute)
{
    Access::CheckConnected(db);
    PGconn* c = db.Handle();
    const int encoding = TextEncoding(c);
    std::vector<std::string> converted;
    const std::vector<const char*> values = ClientValues(bind, encoding, converted);
    if (IsTransactionControl(text)) {
        if (!execute)
            return nullptr;
        Result r(PQexecParams(c, ToClient(encoding, text).c_str(), bind.Count(), bind.Types(), values.data(),
                              nullptr, nullptr, 0));
        Access::Savepoints(db);   // a transaction it ended took its wholeness along
        if (!Succeeded(r.get()))
            throw ErrorOf(r.get(), c);
        return r;
    }
    StatementCache& cache = Access::Statements(db);
    StatementRef s = Use(cache, db, text, bind, held);
    if (!execute && s->ready)
        return nullptr;
    cache.FreePending();

    // Inside a transaction the statement runs under a savepoint: savepoint,
    // statement and release go in one round trip. A whole transaction has
    // none, and a failure there cannot be undone to try again.
    const bool guard = PQtransactionStatus(c) == PQTRANS_INTRANS && Access::Savepoints(db);
    const bool retries = guard || PQtransactionStatus(c) == PQTRANS_IDLE;
    const char* open = guard ? "SAVEPOINT quarion_statement" : nullptr;
    int names = 0;
    bool replanned = false;
    while (true) {
        Pipeline p(c);
        const int opened = open ? p.Plain(open) : -1;
        const int prepared = s->ready ? -1 : p.Prepare(*s, ToClient(encoding, text), bind);
        const int executed = execute ? p.Execute(*s, values) : -1;
        if (guard)
            p.Plain("RELEASE SAVEPOINT quarion_statement");
        std::vector<Result> r = p.Sync();

        const PGresult* failed = nullptr;
        bool again = false;
        if (opened >= 0 && !Succeeded(r[std::size_t(opened)].get())) {
            // Nothing of the statement ran.
            throw ErrorOf(r[std::size_t(opened)].get(), c);
        } else if (prepared >= 0 && !Succeeded(r[std::size_t(prepared)].get())) {
            failed = r[std::size_t(prepared)].get();
            if (HasState(failed, "42P05") && ++names < kNameTries) {
                cache.Renew(*s, false);
                again = retries;
            }
        } else {
            if (prepared >= 0)
                s->ready = true;
            if (executed < 0)
                return nullptr;
            if (Succeeded(r[std::size_t(executed)].get()))
                return std::move(r[std::size_t(executed)]);
            failed = r[std::size_t(executed)].get();
            if (!replanned && IsStale(failed)) {
                replanned = true;
                if (HasState(failed, "26000"))
                    cache.MarkGone();
                cache.Renew(*s, HasState(failed, "0A000"));
                again = retries;
            }
        }
        if (!again) {
            EDatabaseError e = ErrorOf(failed, c);
            if (guard && PQtransactionStatus(c) == PQTRANS_INERROR)
                Simple(c, "ROLLBACK TO SAVEPOINT quarion_statement; RELEASE SAVEPOINT quarion_statement");
            throw e;
        }
        // Once more: back to the savepoint first, or outside any transaction.
        if (guard)
            open = "ROLLBACK TO SAVEPOINT quarion_statement";
    }
}

} // namespace

void ExecUnit(TDatabase& db, const std::vector<std::pair<std::string, Bind>>& runs, bool inTransaction,
              bool commit, std::vector<int>& rows)
{
    Access::CheckConnected(db);
    PGconn* c = db.Handle();
    StatementCache& cache = Access::Statements(db);
    const int encoding = TextEncoding(c);
    std::vector<StatementRef> statements;
    std::vector<std::vector<const char*>> values;
    std::vector<std::vector<std::string>> converted(runs.size());
    for (const auto& [text, bind] : runs) {
        statements.push_back(IsTransactionControl(text) ? nullptr : cache.Find(StatementKey(text, bind)));
        values.push_back(ClientValues(bind, encoding, converted[values.size()]));
    }
    cache.FreePending();
    rows.assign(runs.size(), 0);

    // A statement the server no longer accepts fails the unit; it then runs
    // again from its start, with that statement prepared anew (each may need
    // it once).
    // In a whole transaction the unit has no savepoint: its failure leaves
    // the transaction for its owner to roll back.
    const bool guard = inTransaction && Access::Savepoints(db);
    for (std::size_t attempt = 0;; ++attempt) {
        Pipeline p(c);
        if (guard || !inTransaction)
            p.Plain(inTransaction ? "SAVEPOINT quarion_block" : "BEGIN");
        std::vector<int> prepared(runs.size(), -1), executed(runs.size(), -1);
        // A statement the unit runs more than once is prepared before its
        // first run only.
        std::vector<const Statement*> preparing;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const auto& [text, bind] = runs[i];
            if (!statements[i]) {
                executed[i] = p.Unnamed(ToClient(encoding, text), bind, values[i]);
                continue;
            }
            if (!statements[i]->ready &&
                std::find(preparing.begin(), preparing.end(), statements[i].get()) == preparing.end()) {
                prepared[i] = p.Prepare(*statements[i], ToClient(encoding, text), bind);
                preparing.push_back(statements[i].get());
            }
            executed[i] = p.Execute(*statements[i], values[i]);
        }
        int ended = -1;
        if (guard)
            ended = p.Plain("RELEASE SAVEPOINT quarion_block");
        if (!inTransaction || commit)
            ended = p.Plain("COMMIT");
        std::vector<Result> r = p.Sync();

        int failed = -1;
        for (std::size_t i = 0; i < r.size() && failed < 0; ++i)
            if (!Succeeded(r[i].get()))
                failed = int(i);
        bool stale = false;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (prepared[i] >= 0 && Succeeded(r[std::size_t(prepared[i])].get()))
                statements[i]->ready = true;
            // A name another load of the module left taken: the next one.
            if (prepared[i] >= 0 && prepared[i] == failed && HasState(r[std::size_t(failed)].get(), "42P05")) {
                cache.Renew(*statements[i], false);
                stale = true;
            }
            const PGresult* e = r[std::size_t(executed[i])].get();
            if (executed[i] == failed && statements[i] && IsStale(e)) {
                if (HasState(e, "26000"))
                    cache.MarkGone();
                cache.Renew(*statements[i], HasState(e, "0A000"));
                stale = true;
            }
            if (Succeeded(e))
                rows[i] = RowsOf(e);
        }
        if (failed < 0) {
            Access::Savepoints(db);   // a COMMIT of the unit took the wholeness along
            // The server answers COMMIT of a failed transaction with a rollback.
            if (ended >= 0 && std::string(PQcmdStatus(r[std::size_t(ended)].get())) == "ROLLBACK")
                throw EDatabaseError("The transaction was rolled back: a statement in it had failed", "25P02");
            return;
        }
        EDatabaseError e = ErrorOf(r[std::size_t(failed)].get(), c);
        // Undo the unit; its own error is the one that counts.
        if (inTransaction && !guard)
            throw e;
        try {
            if (PQtransactionStatus(c) == PQTRANS_INERROR || PQtransactionStatus(c) == PQTRANS_INTRANS)
                Simple(c, inTransaction ? "ROLLBACK TO SAVEPOINT quarion_block; RELEASE SAVEPOINT quarion_block"
                                        : "ROLLBACK");
        } catch (...) {
        }
        if (!stale || attempt >= runs.size() + kNameTries)
            throw e;
        rows.assign(runs.size(), 0);
    }
}

namespace {

std::string FetchText(const Cursor& cursor, int rows)
{
    return "FETCH FORWARD " + std::to_string(rows) + " FROM \"" + cursor.name + "\"";
}

// A failed step inside a transaction: back to the savepoint, the step's own
// error is the one that counts.
[[noreturn]] void Undo(PGconn* c, const PGresult* failed, bool begun)
{
    EDatabaseError e = ErrorOf(failed, c);
    try {
        const PGTransactionStatusType st = PQtransactionStatus(c);
        if (begun && st != PQTRANS_IDLE)
            Simple(c, "ROLLBACK");
        else if (!begun && st == PQTRANS_INERROR)
            Simple(c, "ROLLBACK TO SAVEPOINT quarion_statement; RELEASE SAVEPOINT quarion_statement");
    } catch (...) {
    }
    throw e;
}

// The list connection takes this session's settings (the role, formats,
// search path) before a list reads there: only those that changed since the
// last copy are sent, with the transaction's start.
void CopySession(TDatabase& db, std::vector<std::pair<std::string, std::string>>& changed)
{
    // The encoding first, so the texts after it arrive as sent; the role
    // last, as it may narrow what can be set.
    Result r = Exec(db,
                    "SELECT name, setting FROM (SELECT name, setting FROM pg_catalog.pg_settings"
                    " WHERE source IN ('client', 'session') AND context = 'user'"
                    " AND name NOT IN ('jit', 'application_name') AND name NOT LIKE 'transaction%'"
                    " UNION ALL SELECT 'role', pg_catalog.current_setting('role')) s"
                    " ORDER BY name <> 'client_encoding', name = 'role'",
                    Bind());
    std::map<std::string, std::string>& copied = Access::Session(db);
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        const std::string name = PQgetvalue(r.get(), i, 0), value = PQgetvalue(r.get(), i, 1);
        auto it = copied.find(name);
        if (it == copied.end() || it->second != value)
            changed.emplace_back(name, value);
    }
}

} // namespace

Result OpenCursor(TDatabase& db, Cursor& cursor, const std::string& text, const Bind& bind, int rows, int skip,
                  Result* skipped)
{
    Access::CheckConnected(db);
    const bool begin = Access::Cursors(db) == 0;
    std::vector<std::pair<std::string, std::string>> settings;
    if (begin)
        CopySession(db, settings);
    // Texts go in this connection's encoding, which the copy makes the lists'.
    const int encoding = TextEncoding(db.Handle());
    std::vector<std::string> converted;
    const std::vector<const char*> values = ClientValues(bind, encoding, converted);
    TDatabase& lists = Access::Lists(db);
    PGconn* c = lists.Handle();
    static unsigned long long names = 0;
    cursor.name = "quarion_cursor_" + NameTag() + "_" + std::to_string(++names);
    const std::string declare = "DECLARE \"" + cursor.name + "\" NO SCROLL CURSOR FOR " + text;
    std::vector<Result> r;
    int first = 0;
    {
        Pipeline p(c);
        std::vector<Bind> binds(settings.size());
        std::vector<std::vector<const char*>> settingValues;
        for (std::size_t i = 0; i < settings.size(); ++i) {
            binds[i].AddUntyped(rtl::Variant(settings[i].first));
            binds[i].AddUntyped(rtl::Variant(settings[i].second));
            settingValues.push_back({settings[i].first.c_str(), settings[i].second.c_str()});
            p.Unnamed("SELECT pg_catalog.set_config($1, $2, false)", binds[i], settingValues.back());
        }
        // A plan read a page at a time never gains from being compiled, and
        // a list of a whole table costs enough to be: compiling it would
        // take longer than reading the first pages.
        if (begin)
            p.Plain("SET jit = off");
        // Each list reads the rows as they were when it opened, whatever
        // the session's default.
        first = p.Plain(begin ? "BEGIN ISOLATION LEVEL READ COMMITTED READ ONLY" : "SAVEPOINT quarion_statement");
        p.Unnamed(ToClient(encoding, declare), bind, values);
        if (skip > 0)
            p.Plain(FetchText(cursor, skip).c_str());
        p.Plain(FetchText(cursor, rows).c_str());
        if (!begin)
            p.Plain("RELEASE SAVEPOINT quarion_statement");
        r = p.Sync();
    }
    std::map<std::string, std::string>& copied = Access::Session(db);
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (Succeeded(r[i].get()))
            copied[settings[i].first] = settings[i].second;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (!Succeeded(r[i].get())) {
            cursor.name.clear();
            if (int(i) <= first)
                throw ErrorOf(r[i].get(), c);
            Undo(c, r[i].get(), begin);
        }
    ++Access::Cursors(db);
    if (skip > 0 && skipped)
        *skipped = std::move(r[std::size_t(first) + 2]);
    return std::move(r[std::size_t(first) + (skip > 0 ? 3 : 2)]);
}

Result FetchCursor(TDatabase& db, Cursor& cursor, int rows)
{
    Access::CheckConnected(db);
    PGconn* c = Access::Lists(db).Handle();
    std::vector<Result> r;
    {
        Pipeline p(c);
        p.Plain("SAVEPOINT quarion_statement");
        p.Plain(FetchText(cursor, rows).c_str());
        p.Plain("RELEASE SAVEPOINT quarion_statement");
        r = p.Sync();
    }
    for (auto& one : r)
        if (!Succeeded(one.get()))
            Undo(c, one.get(), false);
    return std::move(r[1]);
}

void CloseCursor(TDatabase& db, Cursor& cursor)
{
    if (cursor.name.empty())
        return;
    const std::string close = "CLOSE \"" + cursor.name + "\"";
    cursor.name.clear();
    TDatabase* lists = Access::ListsIfOpen(db);
    int& open = Access::Cursors(db);
    if (open > 0)
        --open;
    if (!lists || !lists->Connected())
        return;
    try {
        PGconn* c = lists->Handle();
        const PGTransactionStatusType st = PQtransactionStatus(c);
        if (open == 0) {
            // The last cursor ends the transaction; nothing else ran in it.
            if (st != PQTRANS_IDLE)
                Result(PQexec(c, "ROLLBACK"));
        } else if (st == PQTRANS_INTRANS) {
            // A cursor already gone with its failure must not break the others.
            Result r(PQexec(c, ("SAVEPOINT quarion_statement; " + close +
                                "; RELEASE SAVEPOINT quarion_statement").c_str()));
            if (PQtransactionStatus(c) == PQTRANS_INERROR)
                Simple(c, "ROLLBACK TO SAVEPOINT quarion_statement; RELEASE SAVEPOINT quarion_statement");
        }
    } catch (...) {
    }
}

StatementCache::~StatementCache()
{
    for (auto& [key, s] : byKey_)
        s->db = nullptr;
}

std::string StatementCache::NewName()
{
    static unsigned long long counter = 0;
    return "quarion_" + NameTag() + "_" + std::to_string(++counter);
}

std::size_t StatementCache::KeyHash::operator()(const std::string& key) const noexcept
{
    constexpr std::size_t kEnd = 64;
    const std::string_view k(key);
    const std::hash<std::string_view> h;
    if (k.size() <= 2 * kEnd)
        return h(k);
    return h(k.substr(0, kEnd)) ^ (h(k.substr(k.size() - kEnd)) * 31) ^ (k.size() * 0x9E3779B97F4A7C15ull);
}

StatementRef StatementCache::Find(const std::string& key)
{
    auto it = byKey_.find(key);
    if (it != byKey_.end()) {
        Statement& s = *it->second;
        if (s.holders == 0 && s.idle != idle_.begin())
            idle_.splice(idle_.begin(), idle_, s.idle);
        return it->second;
    }
    auto s = std::make_shared<Statement>();
    s->name = NewName();
    s->key = key;
    s->db = &db_;
    idle_.push_front(s.get());
    s->idle = idle_.begin();
    byKey_.emplace(key, s);
    Trim();
    return s;
}

void StatementCache::Hold(const StatementRef& s)
{
    if (s->db != &db_)
        return;
    if (s->holders++ == 0)
        idle_.erase(s->idle);
}

void StatementCache::Release(const StatementRef& s)
{
    if (s->db != &db_ || s->holders == 0)
        return;
    if (--s->holders == 0) {
        idle_.push_front(s.get());
        s->idle = idle_.begin();
        Trim();
    }
}

void StatementCache::Revalidate()
{
    if (!gone_ || !db_.Connected())
        return;
    Result r(PQexec(db_.Handle(), "SELECT name FROM pg_catalog.pg_prepared_statements"));
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw ErrorOf(r.get(), db_.Handle());
    std::unordered_set<std::string> kept;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        kept.insert(PQgetvalue(r.get(), i, 0));
    for (auto& [key, s] : byKey_)
        if (s->ready && !kept.count(s->name))
            s->ready = false;
    std::erase_if(pending_, [&kept](const std::string& name) { return !kept.count(name); });
    gone_ = false;
}

void StatementCache::Renew(Statement& s, bool freeOld)
{
    if (freeOld && s.ready)
        pending_.push_back(s.name);
    s.name = NewName();
    s.ready = false;
}

void StatementCache::Drop(const StatementRef& s)
{
    if (s->db != &db_)
        return;
    Release(s);
    if (s->holders == 0) {
        Forget(*s);
        FreePending();
    }
}

void StatementCache::Forget(Statement& s)
{
    if (s.holders == 0)
        idle_.erase(s.idle);
    if (s.ready)
        pending_.push_back(s.name);
    s.db = nullptr;
    s.ready = false;
    // The key is copied: erasing may destroy the statement that holds it.
    const std::string key = s.key;
    byKey_.erase(key);
}

void StatementCache::Trim()
{
    if (idle_.size() <= kIdleKept)
        return;
    for (std::size_t i = 0; i < kIdleFreedAtOnce && !idle_.empty(); ++i)
        Forget(*idle_.back());
}

void StatementCache::Clear(bool freeOnServer)
{
    for (auto& [key, s] : byKey_) {
        if (s->ready)
            pending_.push_back(s->name);
        s->db = nullptr;
        s->ready = false;
    }
    byKey_.clear();
    idle_.clear();
    if (freeOnServer)
        FreePending();
    // A connection in a failed transaction cannot free them; it is gone
    // from us now.
    pending_.clear();
}

void StatementCache::FreePending()
{
    if (pending_.empty() || !db_.Connected())
        return;
    PGconn* c = db_.Handle();
    const PGTransactionStatusType status = PQtransactionStatus(c);
    // In a failed transaction nothing runs; they wait for a later chance.
    if (status != PQTRANS_IDLE && status != PQTRANS_INTRANS)
        return;
    // Inside the host's transaction a failure must not break it.
    auto free = [&](const std::string& sql) {
        const std::string wrapped = status == PQTRANS_INTRANS
                                        ? "SAVEPOINT quarion_free; " + sql + " RELEASE SAVEPOINT quarion_free"
                                        : sql;
        Result r(PQexec(c, wrapped.c_str()));
        const bool ok = Succeeded(r.get());
        if (!ok && status == PQTRANS_INTRANS)
            Result(PQexec(c, "ROLLBACK TO SAVEPOINT quarion_free; RELEASE SAVEPOINT quarion_free"));
        return ok;
    };
    std::string all;
    for (const std::string& name : pending_)
        all += "DEALLOCATE \"" + name + "\";";
    // One already gone (the host freed its session's statements) stops the
    // list: the rest are freed one by one.
    if (!free(all))
        for (const std::string& name : pending_)
            free("DEALLOCATE \"" + name + "\";");
    pending_.clear();
}

std::string StatementKey(const std::string& text, const Bind& bind)
{
    std::string key;
    key.reserve(text.size() + 1 + 4 * std::size_t(bind.Count()));
    key.append(text).append(1, '\0');
    AppendTypes(key, bind);
    return key;
}

void Release(StatementRef& held)
{
    if (held && held->db)
        Access::Statements(*held->db).Release(held);
    held.reset();
}

Result Exec(TDatabase& db, const std::string& text, const Bind& bind, StatementRef* held)
{
    return Run(db, text, bind, held, true);
}

void Prepare(TDatabase& db, const std::string& text, const Bind& bind, StatementRef& held)
{
    Run(db, text, bind, &held, false);
}

} // namespace db::detail
