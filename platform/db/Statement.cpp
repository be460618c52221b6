#include <unistd.h>

#include <chrono>
#include <cstring>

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

StatementRef Use(StatementCache& cache, TDatabase& db, const std::string& key, StatementRef* held)
{
    if (held && *held && (*held)->db == &db && (*held)->key == key)
        return *held;
    if (held)
        Release(*held);
    StatementRef s = cache.Find(key);
    if (held) {
        cache.Hold(s);
        *held = s;
    }
    return s;
}

Result Run(TDatabase& db, const std::string& text, const Bind& bind, StatementRef* held, bool execute)
{
    Access::CheckConnected(db);
    PGconn* c = db.Handle();
    const std::vector<const char*> values = bind.Values();
    if (IsTransactionControl(text)) {
        if (!execute)
            return nullptr;
        Result r(PQexecParams(c, text.c_str(), bind.Count(), bind.Types(), values.data(), nullptr,
                              nullptr, 0));
        if (!Succeeded(r.get()))
            throw ErrorOf(r.get(), c);
        return r;
    }
    StatementCache& cache = Access::Statements(db);
    StatementRef s = Use(cache, db, StatementKey(text, bind), held);
    if (!execute && s->ready)
        return nullptr;
    cache.FreePending();

    const bool guard = Access::BlockDepth(db) == 0 && PQtransactionStatus(c) == PQTRANS_INTRANS;
    if (guard)
        Simple(c, "SAVEPOINT quarion_statement");
    try {
        int names = 0;
        bool replanned = false;
        while (true) {
            Result r;
            bool again = false;
            if (!s->ready) {
                r.reset(PQprepare(c, s->name.c_str(), text.c_str(), bind.Count(), bind.Types()));
                if (Succeeded(r.get())) {
                    s->ready = true;
                } else if (HasState(r.get(), "42P05") && ++names < kNameTries) {
                    cache.Renew(*s, false);
                    again = true;
                }
            }
            if (s->ready && !execute)
                break;
            if (s->ready) {
                r.reset(PQexecPrepared(c, s->name.c_str(), bind.Count(), values.data(), nullptr,
                                       nullptr, 0));
                if (Succeeded(r.get())) {
                    if (guard && PQtransactionStatus(c) == PQTRANS_INTRANS)
                        Simple(c, "RELEASE SAVEPOINT quarion_statement");
                    return r;
                }
                if (!replanned && IsStale(r.get())) {
                    replanned = true;
                    cache.Renew(*s, HasState(r.get(), "0A000"));
                    again = true;
                }
            }
            if (!again)
                throw ErrorOf(r.get(), c);
            // Once more, under the statement's savepoint or outside any
            // transaction; inside a block only the block can start over.
            if (guard) {
                if (PQtransactionStatus(c) == PQTRANS_INERROR)
                    Simple(c, "ROLLBACK TO SAVEPOINT quarion_statement");
            } else if (PQtransactionStatus(c) != PQTRANS_IDLE) {
                throw EStaleStatement(ErrorOf(r.get(), c));
            }
        }
    } catch (...) {
        if (guard && PQtransactionStatus(c) == PQTRANS_INERROR) {
            Simple(c, "ROLLBACK TO SAVEPOINT quarion_statement");
            Simple(c, "RELEASE SAVEPOINT quarion_statement");
        }
        throw;
    }
    if (guard && PQtransactionStatus(c) == PQTRANS_INTRANS)
        Simple(c, "RELEASE SAVEPOINT quarion_statement");
    return nullptr;
}

} // namespace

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
    std::string key = text;
    key += '\0';
    for (int i = 0; i < bind.Count(); ++i)
        key += std::to_string(bind.Types()[i]) + ",";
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
