/*
 * Queues SQL statements and package calls, then runs them as one unit on the database found by
 * alias. Add parses its text at once, so parameters can be set by name before Execute. Execute
 * first turns the whole queue into texts with bound values, then hands it to ExecUnit, whose row
 * counts return to the statements by position.
 */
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
    // Copied, not moved: the names are read again below.
    st->names_ = parsed.names;
    detail::SyncParams(st->Params, parsed.names);
    // The shared set holds every name any statement uses: a new one joins
    // it, those it holds keep what was set.
    for (const auto& n : parsed.names)
        if (!Params.FindParam(n))
            Params.CreateParam(ftUnknown, n, ptInput);
    statements_.push_back(std::move(st));
    // The statements live on the heap, so this reference stays good when the vector grows.
    return *statements_.back();
}

TBlockStatement& TBlock::AddCall(const std::string& name, const std::vector<rtl::Variant>& args)
{
    auto st = std::make_unique<TBlockStatement>();
    // For a call this holds just the procedure's name; Execute builds the text from it and the
    // argument count.
    st->sql_ = name;
    st->args_ = args;
    st->call_ = true;
    statements_.push_back(std::move(st));
    return *statements_.back();
}

void TBlock::Execute()
{
    TDatabase* db = TDatabase::FindByAlias(DatabaseName);
    if (!db)
        throw EDatabaseError("Database '" + DatabaseName + "' not found");
    if (!db->Connected())
        db->Open();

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
            // With the block's id at 5, a statement's own id of 7 sends 7; left unbound, it sends
            // 5.
            const TParam* p = own && own->Bound() ? own : (shared && shared->Bound() ? shared : nullptr);
            if (!p)
                throw EDatabaseError("No value for parameter '" + name + "'");
            b.Add(*p);
        }
        runs.emplace_back(st->text_, std::move(b));
    }

    std::vector<int> rows;
    detail::ExecUnit(*db, runs, db->InTransaction(), EndsWithCommit, rows);
    // Not reached when the unit throws, so the statements then keep their earlier counts.
    for (std::size_t i = 0; i < rows.size(); ++i)
        statements_[i]->rowsAffected_ = rows[i];
}

} // namespace db
