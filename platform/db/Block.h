#pragma once
// An anonymous PL/SQL block of the system, as a list of statements run as one
// unit: all or nothing. Inside an open transaction the block runs under a
// savepoint; otherwise in a transaction of its own. A block that ends in
// COMMIT (EndsWithCommit) then commits the connection's whole transaction.
//
//   TBlock b("Data_Base");
//   b.Add("UPDATE zepra_ven.nota SET estado = 'I' WHERE id_nota = :id");
//   b.AddCall("ZEPRA.PKG_ZEPRA.SET_EMPRESA", {empresa});
//   b.ParamByName("id").AsInteger(id);      // shared by every statement
//   b.EndsWithCommit = true;
//   b.Execute();
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Query.h"

namespace db {

class TBlockStatement {
public:
    const std::string& SQL() const { return sql_; }
    // Values of this statement alone; a parameter left unbound here takes the
    // block's value of the same name.
    TParams Params;
    TParam& ParamByName(const std::string& name) { return Params.ParamByName(name); }
    int RowsAffected() const { return rowsAffected_; }

private:
    friend class TBlock;
    std::string sql_;
    std::string text_; // with $n placeholders
    std::vector<std::string> names_; // name of each $n
    std::vector<rtl::Variant> args_; // positional, for package calls
    bool call_ = false;
    int rowsAffected_ = 0;
};

class TBlock {
public:
    explicit TBlock(std::string databaseName);
    std::string DatabaseName;
    bool EndsWithCommit = false;

    TBlockStatement& Add(const std::string& sql);
    // A package procedure ("OWNER.PACKAGE.PROC"), named as TDatabase::CallProc does.
    TBlockStatement& AddCall(const std::string& name, const std::vector<rtl::Variant>& args = {});
    int Count() const { return int(statements_.size()); }
    TBlockStatement& operator[](int i) { return *statements_[CheckIndex(i, Count())]; }

    // The parameter set shared by the statements (every name any of them uses).
    TParams Params;
    TParam& ParamByName(const std::string& name) { return Params.ParamByName(name); }

    void Execute();

private:
    std::vector<std::unique_ptr<TBlockStatement>> statements_;
};

} // namespace db
