#pragma once
// The update object of a cached-updates query: one statement per kind of
// change. In them ":FIELD" is the field's new value and ":OLD_FIELD" the
// value it had when last read from or written to the database.
#include "platform/db/Query.h"

namespace db {

class TUpdateSQL {
public:
    TUpdateSQL() = default;
    ~TUpdateSQL();
    TUpdateSQL(const TUpdateSQL&) = delete;
    TUpdateSQL& operator=(const TUpdateSQL&) = delete;

    TStringList InsertSQL;
    TStringList ModifySQL;
    TStringList DeleteSQL;
    TStringList& SQL(TUpdateKind kind);

    // The query that names this object as its update object.
    TQuery* DataSet() const { return dataSet_; }

    // Runs the statement of the kind for the dataset's record in hand (the
    // change being applied, the edit buffer, or the current record). It must
    // touch exactly one row, else "Update failed"; an empty statement raises
    // "No SQL statement available".
    void Apply(TUpdateKind kind);

private:
    friend class TQuery;
    TQuery* dataSet_ = nullptr;
};

} // namespace db
