/*
 * Manages PostgreSQL connections through libpq, either opened here or lent by a host; owned_ tells
 * which, and so whether PQfinish is called. Live objects stand in a registry, where others find
 * them by alias. Open datasets are tracked so that they can be closed before the connection goes.
 * whole_ marks a transaction that runs without savepoints, and list reading gets a second
 * connection of its own, made on demand.
 */
#include "platform/db/Database.h"

#include <algorithm>

#include "platform/db/Internal.h"
#include "platform/db/Query.h"

namespace db {

namespace {

std::vector<TDatabase*>& Registry()
{
    // Built on first use, so database objects that are themselves static can register whatever the
    // order of initialization.
    static std::vector<TDatabase*> all;
    return all;
}

// Notices are the server's chatter; the system's server had none.
void IgnoreNotice(void*, const char*) {}

// A new connection with those parameters; libpq's refusal, on one line, as
// the error of a failed connection.
PGconn* Conecta(const char* const* keys, const char* const* values, int expandDbname)
{
    PGconn* c = PQconnectdbParams(keys, values, expandDbname);
    if (!c || PQstatus(c) != CONNECTION_OK) {
        // libpq hands back an object even for a failed attempt. Its message is copied first,
        // because PQfinish frees it.
        std::string message = c ? PQerrorMessage(c) : "out of memory";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        PQfinish(c);
        throw EDatabaseError(message, "08001");
    }
    // Without a processor of its own, libpq prints notices to stderr.
    PQsetNoticeProcessor(c, IgnoreNotice, nullptr);
    return c;
}

} // namespace

TDatabase::TDatabase() : statements_(std::make_unique<detail::StatementCache>(*this))
{
    Registry().push_back(this);
}

TDatabase::TDatabase(std::string alias)
    : DatabaseName(std::move(alias)), statements_(std::make_unique<detail::StatementCache>(*this))
{
    Registry().push_back(this);
}

// The list connection is nobody's alias.
TDatabase::TDatabase(ForLists) : statements_(std::make_unique<detail::StatementCache>(*this)) {}

TDatabase::~TDatabase()
{
    // A destructor must not throw, and the registry entry below has to go even when closing fails.
    try {
        Close();
    } catch (...) {
    }
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

TDatabase* TDatabase::FindByAlias(const std::string& alias)
{
    // The oldest one of an alias answers: the data module's database comes
    // before any object a dialog opens on the same alias.
    for (TDatabase* d : Registry())
        if (detail::SameText(d->DatabaseName, alias))
            return d;
    // Null is an ordinary answer here; TBlock::Execute, for one, turns it into its own error.
    return nullptr;
}

void TDatabase::SetParams(const TStringList& params)
{
    if (HandleAttached())
        throw EDatabaseError("Cannot change the parameters of a database while a handle is attached");
    params_ = params;
}

void TDatabase::AttachHandle(PGconn* handle)
{
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throw EDatabaseError("Invalid database handle", "08003");
    if (Connected())
        throw EDatabaseError("Database " + DatabaseName + " is already connected");
    // An owner would finish the connection on closing and leave this object with a dead handle.
    for (TDatabase* d : Registry())
        if (d != this && d->owned_ && d->conn_ == handle)
            throw EDatabaseError("The handle belongs to another database object");
    conn_ = handle;
    owned_ = false;
    // What was learned about types and procedures may not hold on another server.
    baseTypes_.clear();
    callIsProc_.clear();
}

void TDatabase::DetachHandle()
{
    // With no connection at all owned_ is false too, so detaching then passes quietly.
    if (owned_)
        throw EDatabaseError("Database " + DatabaseName + " has no attached handle");
    LeaveConnection();
}

void TDatabase::LeaveConnection()
{
    if (conn_) {
        // Datasets reading from a cursor cannot go on without the connection;
        // the host gets its connection back without our transaction.
        std::vector<TQuery*> open = dataSets_;
        // Runs over a copy, since closing a query may take it off dataSets_. Queries with all
        // their rows already fetched stay open.
        for (TQuery* q : open)
            if (!q->AllFetched())
                q->Close();
        lists_.reset();
        cursors_ = 0;
        session_.clear();
        whole_ = false;
        // Done while conn_ is still set. The flag says whether the connection lives on: a lent one
        // does, an owned one is finished just below.
        statements_->Clear(!owned_);
    }
    if (owned_ && conn_)
        PQfinish(conn_);
    conn_ = nullptr;
    owned_ = false;
}

void TDatabase::Open()
{
    if (Connected())
        return;
    std::vector<const char*> keys, values;
    // These strings must live until the connection is made, as the arrays hold pointers into them.
    std::string server = ParamValue("SERVER NAME"), user = ParamValue("USER NAME"),
                password = ParamValue("PASSWORD"), database = ParamValue("DATABASE NAME");
    // A conninfo or URI is expanded by libpq as the first dbname; the
    // parameters after it win.
    bool conninfo = server.find('=') != std::string::npos || server.rfind("postgresql://", 0) == 0 ||
                    server.rfind("postgres://", 0) == 0;
    // A server of "host=alpha dbname=one" goes in as dbname and is expanded; a DATABASE NAME of
    // "two" then wins over "one". A plain "alpha" goes in as host.
    if (!server.empty()) {
        keys.push_back(conninfo ? "dbname" : "host");
        values.push_back(server.c_str());
    }
    if (!user.empty()) {
        keys.push_back("user");
        values.push_back(user.c_str());
    }
    if (!password.empty()) {
        keys.push_back("password");
        values.push_back(password.c_str());
    }
    if (!database.empty()) {
        keys.push_back("dbname");
        values.push_back(database.c_str());
    }
    // Used by libpq only when no application_name is given elsewhere, such as in the conninfo or
    // the environment.
    keys.push_back("fallback_application_name");
    values.push_back("quarion");
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // Throws before a member is touched, so a failed Open leaves the object closed.
    PGconn* c = Conecta(keys.data(), values.data(), conninfo ? 1 : 0);
    conn_ = c;
    owned_ = true;
    baseTypes_.clear();
    callIsProc_.clear();
    // Comes last, when the object is fully connected, so the handler can already run statements on
    // it.
    if (AfterConnect)
        AfterConnect(*this);
}

namespace detail {

bool Access::Savepoints(TDatabase& db)
{
    // A transaction that ended, however it ended, took its wholeness along.
    if (db.whole_ && PQtransactionStatus(db.conn_) == PQTRANS_IDLE)
        db.whole_ = false;
    return !db.whole_;
}

// Returns the second connection, made on first need and kept in lists_. While cursors_ is above
// zero the same one is returned without a look at its state; with none open, a broken one is
// replaced.
TDatabase& Access::Lists(TDatabase& db)
{
    db.CheckConnected();
    if (db.lists_ && (db.cursors_ > 0 || PQstatus(db.lists_->conn_) == CONNECTION_OK))
        return *db.lists_;
    db.lists_.reset();
    db.session_.clear();
    db.cursors_ = 0;
    // The parameters this connection was made with, whoever made it.
    std::vector<std::string> keys, values;
    PQconninfoOption* options = PQconninfo(db.conn_);
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
        if (o->val && *o->val) {
            // Copied, because PQconninfoFree releases the option texts. Empty options are left
            // out, so libpq applies its defaults to them.
            keys.push_back(o->keyword);
            values.push_back(o->val);
        }
    PQconninfoFree(options);
    // Pointers are taken only once both vectors are complete: growth could move the strings and
    // leave earlier pointers dangling.
    std::vector<const char*> k, v;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].c_str());
        v.push_back(values[i].c_str());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    PGconn* c = Conecta(k.data(), v.data(), 0);
    // Created after the connection succeeded, so a failure leaves lists_ empty. Being owned, the
    // connection is finished when this object is destroyed.
    db.lists_.reset(new TDatabase(TDatabase::ForLists{}));
    db.lists_->conn_ = c;
    db.lists_->owned_ = true;
    return *db.lists_;
}

} // namespace detail

void TDatabase::Close()
{
    // Closes fully fetched datasets as well, which DetachHandle leaves open.
    CloseDataSets();
    LeaveConnection();
}

void TDatabase::CheckConnected() const
{
    if (!conn_)
        throw EDatabaseError("Database " + DatabaseName + " is not connected", "08003");
}

bool TDatabase::InTransaction() const
{
    if (!conn_)
        return false;
    PGTransactionStatusType s = PQtransactionStatus(conn_);
    // A failed transaction still counts as open: it has to be ended by a rollback before the
    // connection is usable again.
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void TDatabase::StartTransaction()
{
    CheckConnected();
    if (InTransaction())
        throw EDatabaseError("A transaction is already active");
    whole_ = false;
    detail::Simple(conn_, "BEGIN");
}

void TDatabase::WholeTransaction()
{
    CheckConnected();
    // Stricter than InTransaction: a transaction that has already failed is refused.
    if (PQtransactionStatus(conn_) != PQTRANS_INTRANS)
        throw EDatabaseError("No transaction active");
    // From here on a statement gone from the server could not be prepared
    // again in place: the ones the server lost since are found first.
    statements_->Revalidate();
    whole_ = true;
}

void TDatabase::Commit()
{
    CheckConnected();
    if (!InTransaction())
        throw EDatabaseError("No transaction active");
    // Cleared before the command goes out, so it is reset even when COMMIT throws.
    whole_ = false;
    detail::Result r(PQexec(conn_, "COMMIT"));
    // PQexec gives null when it runs out of memory or cannot send the command; that counts as a
    // fatal error.
    ExecStatusType st = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    // A deferred constraint that fails at COMMIT ends up here.
    if (st != PGRES_COMMAND_OK)
        throw detail::ErrorOf(r.get(), conn_);
    // The server answers COMMIT of a failed transaction with a rollback.
    if (std::string(PQcmdStatus(r.get())) == "ROLLBACK")
        throw EDatabaseError("The transaction was rolled back: a statement in it had failed",
                             "25P02");
}

void TDatabase::Rollback()
{
    CheckConnected();
    if (!InTransaction())
        throw EDatabaseError("No transaction active");
    whole_ = false;
    detail::Simple(conn_, "ROLLBACK");
}

void TDatabase::Savepoint(const std::string& name)
{
    CheckConnected();
    if (!InTransaction())
        throw EDatabaseError("No transaction active");
    detail::Simple(conn_, ("SAVEPOINT " + name).c_str());
}

// Works in a failed transaction too, and makes it usable again. The savepoint itself remains and
// can be rolled back to once more.
void TDatabase::RollbackToSavepoint(const std::string& name)
{
    CheckConnected();
    if (!InTransaction())
        throw EDatabaseError("No transaction active");
    detail::Simple(conn_, ("ROLLBACK TO SAVEPOINT " + name).c_str());
}

// Forgets the savepoint but keeps the work done since, which still depends on the outer
// transaction.
void TDatabase::ReleaseSavepoint(const std::string& name)
{
    CheckConnected();
    if (!InTransaction())
        throw EDatabaseError("No transaction active");
    detail::Simple(conn_, ("RELEASE SAVEPOINT " + name).c_str());
}

void TDatabase::CloseDataSets()
{
    // A copy again, for the same reason as in LeaveConnection.
    std::vector<TQuery*> open = dataSets_;
    for (TQuery* q : open)
        q->Close();
    dataSets_.clear();
}

void TDatabase::AddDataSet(TQuery* q)
{
    // A query opened again is listed once, so it is closed once.
    if (std::find(dataSets_.begin(), dataSets_.end(), q) == dataSets_.end())
        dataSets_.push_back(q);
}

void TDatabase::RemoveDataSet(TQuery* q)
{
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), q), dataSets_.end());
}

void TDatabase::CallProc(const std::string& name, const std::vector<rtl::Variant>& args)
{
    detail::Call(*this, name, args, false);
}

rtl::Variant TDatabase::CallFunc(const std::string& name, const std::vector<rtl::Variant>& args)
{
    return detail::Call(*this, name, args, true);
}

// Sequences stand outside transactions: a number drawn before a rollback is not given back, so
// gaps are normal.
std::int64_t TDatabase::NextVal(const std::string& sequence)
{
    CheckConnected();
    // Validated and folded like any object name, then handed to nextval as
    // a value, never pasted into the statement.
    std::string name = detail::FunctionName(sequence);
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    detail::Bind b;
    // Goes without a type of its own; the casts in the statement settle it.
    b.AddUntyped(rtl::Variant(name));
    detail::Result r = detail::Exec(*this, "SELECT pg_catalog.nextval($1::text::regclass)", b);
    return std::strtoll(PQgetvalue(r.get(), 0, 0), nullptr, 10);
}

} // namespace db
