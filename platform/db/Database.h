#pragma once
// The database object: an alias that queries name, a parameter list, and a
// libpq connection that is either the host's (attached, never owned) or one
// of its own opened from the parameter list.
#include <libpq-fe.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DBError.h"
#include "platform/db/StringList.h"
#include "platform/rtl/Variant.h"

namespace db {

class TQuery;
namespace detail {
struct Access;
class StatementCache;
} // namespace detail

class TDatabase {
public:
    TDatabase();
    explicit TDatabase(std::string alias);
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // The alias queries name, e.g. "Data_Base"; matched without regard to case.
    std::string DatabaseName;

    // Every database object alive, found by alias (nullptr when none).
    static TDatabase* FindByAlias(const std::string& alias);

    // "NAME=value" lines, in order, duplicates kept. Replacing the list is
    // refused (EDatabaseError) while a handle is attached.
    const TStringList& Params() const { return params_; }
    void SetParams(const TStringList& params);
    // The value of the first line named so (letter case ignored); "" if none.
    std::string ParamValue(const std::string& name) const { return params_.Values(name); }

    // Lends the host's connection. Attaching never takes ownership and does
    // not run AfterConnect; detaching never closes the host's connection and
    // frees the statements the module prepared on it.
    // Refused when already connected or when the handle is another database
    // object's own connection.
    void AttachHandle(PGconn* handle);
    void DetachHandle();

    // Opens a connection of its own from Params:
    //   "SERVER NAME"   a libpq conninfo ("host=... dbname=...") or URI, or
    //                   else a host name or socket folder
    //   "USER NAME"     user
    //   "PASSWORD"      password (left to libpq's passfile when empty)
    //   "DATABASE NAME" dbname, when present
    // then runs AfterConnect. Doing nothing when already connected.
    void Open();
    // Closes the datasets open on it, then its own connection; an attached
    // handle is only detached.
    void Close();
    bool Connected() const { return conn_ != nullptr; }
    bool HandleAttached() const { return conn_ != nullptr && !owned_; }
    PGconn* Handle() const { return conn_; }

    // Runs after Open made a connection of its own.
    std::function<void(TDatabase&)> AfterConnect;

    // Explicit transactions. InTransaction also sees a transaction the host
    // opened on an attached handle. A failed statement inside a transaction
    // undoes only itself (each statement runs under a savepoint), as the
    // system's server did. A commit that the server turns into a rollback
    // raises EDatabaseError.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // The open transaction is one its owner rolls back whole on any failure:
    // its statements and blocks from here on run without a savepoint of
    // their own, so a failure leaves it aborted until that rollback (a named
    // savepoint still undoes to its point). It ends with the transaction.
    void WholeTransaction();
    // A named point inside the open transaction: RollbackToSavepoint undoes
    // what ran after it and keeps the transaction and the point; both are
    // refused (EDatabaseError) without a transaction. Names are the code's own.
    void Savepoint(const std::string& name);
    void RollbackToSavepoint(const std::string& name);
    void ReleaseSavepoint(const std::string& name);

    // Datasets open on this database.
    int DataSetCount() const { return int(dataSets_.size()); }
    TQuery& DataSets(int i) const { return *dataSets_[CheckIndex(i, DataSetCount())]; }
    void CloseDataSets();

    // Package calls: "OWNER.PACKAGE.PROC" is the function package.proc (the
    // owner is dropped, each package is a schema); "OWNER.PROC" is owner.proc.
    // Names are folded to lower case. Arguments are bound parameters whose
    // types the function's declaration decides.
    void CallProc(const std::string& name, const std::vector<rtl::Variant>& args = {});
    rtl::Variant CallFunc(const std::string& name, const std::vector<rtl::Variant>& args = {});

    // The next value of a sequence, "SQ_X" or "OWNER.SQ_X"; the name is a
    // bound parameter of nextval. A missing sequence raises SQLSTATE 42P01.
    std::int64_t NextVal(const std::string& sequence);

private:
    friend struct detail::Access;
    friend class TQuery;
    void CheckConnected() const;
    void AddDataSet(TQuery* q);
    void RemoveDataSet(TQuery* q);
    // The connection goes: its statements are freed first (an attached one
    // is left without any of the module's).
    void LeaveConnection();

    TStringList params_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    bool whole_ = false;   // WholeTransaction's, while its transaction lasts
    std::vector<TQuery*> dataSets_;
    std::map<unsigned, unsigned> baseTypes_;  // type oid -> the oid its values are read as
    std::map<std::string, bool> callIsProc_;  // function name -> a procedure (CALL)
    std::unique_ptr<detail::StatementCache> statements_; // prepared on conn_
    // The connection the lists' cursors live on, opened with this one's
    // parameters at the first list and shared by all of them: a cursor
    // there stays inside a read-only transaction of its own, so this
    // connection's commits never copy a list, and it stays free for other
    // statements. cursors_: open there (the transaction is open while any
    // is); session_: the settings last copied to it from this session.
    struct ForLists {};
    explicit TDatabase(ForLists);
    std::unique_ptr<TDatabase> lists_;
    int cursors_ = 0;
    std::map<std::string, std::string> session_;
};

} // namespace db
