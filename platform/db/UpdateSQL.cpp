/*
 * Runs the insert, modify or delete statement stored for a dataset against the record it has in
 * hand. Apply parses the chosen text, binds one field value per parameter name in the order the
 * parser lists them, executes it and checks the row count. The dataset points back at this object,
 * so the destructor has to clear that pointer.
 */
#include "platform/db/UpdateSQL.h"

#include "platform/db/Database.h"
#include "platform/db/Internal.h"

namespace db {

TUpdateSQL::~TUpdateSQL()
{
    // The dataset may name another update object by now; that link must survive.
    if (dataSet_ && dataSet_->updateObject_ == this)
        dataSet_->updateObject_ = nullptr;
}

TStringList& TUpdateSQL::SQL(TUpdateKind kind)
{
    switch (kind) {
    case ukInsert: return InsertSQL;
    case ukDelete: return DeleteSQL;
    default: return ModifySQL;
    }
}

void TUpdateSQL::Apply(TUpdateKind kind)
{
    if (!dataSet_)
        throw EDatabaseError("The update object has no dataset");
    std::string text = SQL(kind).Text();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw EDatabaseError("No SQL statement available");
    detail::ParsedSql parsed = detail::ParseSql(text);
    detail::Bind b;
    for (const auto& name : parsed.names) {
        // "OLD_PRICE" looks up the field PRICE and binds its old value, "PRICE" binds the new one.
        const bool old = detail::StartsWithText(name, "OLD_");
        TField* f = dataSet_->FindField(old ? name.substr(4) : name);
        if (!f)
            throw EDatabaseError("Field '" + (old ? name.substr(4) : name) + "' not found");
        b.Add(old ? dataSet_->ApplyOldValue(f->Index()) : dataSet_->ApplyNewValue(f->Index()),
              f->DataType());
    }
    detail::Result r = detail::Exec(dataSet_->Database(), parsed.text, b);
    // Exactly one row: none means the row changed or went away meanwhile.
    if (detail::RowsOf(r.get()) != 1)
        throw EDatabaseError("Update failed");
}

} // namespace db
