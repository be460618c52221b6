#include "platform/db/Block.h"

#include "platform/db/Database.h"
#include "platform/db/Internal.h"

namespace db {

TBlock::TBlock(std::string databaseName) : DatabaseName(std::move(databaseName)) {}

TBlockStatement& TBlock::Add(const std::string& sql)
{
    auto st = std::make_unique<TBlockStatement>();
    st->sql_ = sql;
    detail::ParsedSql parsed = detail::ParseSql(sql);
    st->text_ = std::move(parsed.text);
    st->names_ = parsed.names;
    detail::SyncParams(st->Params, parsed.names);
    // The shared set holds every name any statement uses.
    std::vector<std::string> names;
    for (int i = 0; i < Params.Count(); ++i)
        names.push_back(Params[i].Name());
    for (const auto& n : parsed.names)
        if (!Params.FindParam(n))
            names.push_back(n);
    detail::SyncParams(Params, names);
    statements_.push_back(std::move(st));
    return *statements_.back();
}

TBlockStatement& TBlock::AddCall(const std::string& name, const std::vector<rtl::Variant>& args)
{
    auto st = std::make_unique<TBlockStatement>();
    st->sql_ = name;
    st->args_ = args;
    st->call_ = true;
    statements_.push_back(std::move(st));
    return *statements_.back();
}

namespace {

struct BlockDepth {
    int& depth;
    explicit BlockDepth(int& d) : depth(d) { ++depth; }
    ~BlockDepth() { --depth; }
};

void Commit(PGconn* c)
{
    detail::Result r(PQexec(c, "COMMIT"));
    if (!r || PQresultStatus(r.get()) != PGRES_COMMAND_OK)
        throw detail::ErrorOf(r.get(), c);
    if (std::string(PQcmdStatus(r.get())) == "ROLLBACK")
        throw EDatabaseError("The transaction was rolled back: a statement in it had failed",
                             "25P02");
}

} // namespace

void TBlock::Execute()
{
    TDatabase* db = TDatabase::FindByAlias(DatabaseName);
    if (!db)
        throw EDatabaseError("Database '" + DatabaseName + "' not found");
    if (!db->Connected())
        db->Open();
    PGconn* c = db->Handle();

    // Statement texts and values are settled before anything runs.
    std::vector<std::pair<std::string, detail::Bind>> runs;
    for (auto& st : statements_) {
        detail::Bind b;
        if (st->call_) {
            for (const auto& a : st->args_)
                b.AddUntyped(a);
            runs.emplace_back(detail::CallText(*db, st->sql_, int(st->args_.size())), std::move(b));
            continue;
        }
        for (const auto& name : st->names_) {
            const TParam* own = st->Params.FindParam(name);
            const TParam* shared = Params.FindParam(name);
            const TParam* p = own && own->Bound() ? own : (shared && shared->Bound() ? shared : nullptr);
            if (!p)
                throw EDatabaseError("No value for parameter '" + name + "'");
            b.Add(*p);
        }
        runs.emplace_back(st->text_, std::move(b));
    }

    const bool outer = db->InTransaction();
    // Undoes the block; the block's own error is the one that counts.
    auto undo = [&] {
        try {
            if (PQtransactionStatus(c) != PQTRANS_IDLE) {
                if (outer) {
                    detail::Simple(c, "ROLLBACK TO SAVEPOINT quarion_block");
                    detail::Simple(c, "RELEASE SAVEPOINT quarion_block");
                } else {
                    detail::Simple(c, "ROLLBACK");
                }
            }
        } catch (...) {
        }
    };
    // A statement the server no longer accepts fails the block's
    // transaction; the block then runs again from its start, with that
    // statement prepared anew (each may need it once).
    std::size_t retries = 0;
    for (bool again = true; again;) {
        again = false;
        detail::Simple(c, outer ? "SAVEPOINT quarion_block" : "BEGIN");
        try {
            BlockDepth depth(detail::Access::BlockDepth(*db));
            for (std::size_t i = 0; i < runs.size(); ++i) {
                detail::Result r = detail::Exec(*db, runs[i].first, runs[i].second);
                statements_[i]->rowsAffected_ = detail::RowsOf(r.get());
            }
        } catch (const detail::EStaleStatement&) {
            undo();
            if (++retries > runs.size())
                throw;
            again = true;
        } catch (...) {
            undo();
            throw;
        }
    }
    if (outer) {
        detail::Simple(c, "RELEASE SAVEPOINT quarion_block");
        if (EndsWithCommit)
            Commit(c);
    } else {
        Commit(c);
    }
}

} // namespace db
