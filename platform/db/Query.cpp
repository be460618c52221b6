#include "platform/db/Query.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/db/Database.h"
#include "platform/db/Internal.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Mask.h"
#include "platform/rtl/SysUtils.h"

namespace db {

using detail::SameText;

namespace {

// Rows a dataset that fetches on demand reads at a time: a screenful of a
// list and some.
constexpr int kPageRows = 64;

} // namespace

// --- TParam / TParams --------------------------------------------------------

void TParam::AsInteger(std::int64_t v) { Value(rtl::Variant(v)); dataType_ = ftInteger; }
void TParam::AsFloat(double v) { Value(rtl::Variant(v)); dataType_ = ftFloat; }
void TParam::AsString(const std::string& v) { Value(rtl::Variant(v)); dataType_ = ftString; }
void TParam::AsDateTime(rtl::TDateTime v) { Value(rtl::Variant::FromDateTime(v)); dataType_ = ftDateTime; }
void TParam::AsBoolean(bool v) { Value(rtl::Variant(v)); dataType_ = ftBoolean; }

void TParam::Clear()
{
    value_ = rtl::Variant();
    bound_ = true;
}

void TParam::Value(const rtl::Variant& v)
{
    value_ = v;
    bound_ = true;
    switch (v.type()) {
    case rtl::Variant::Type::Null: break;
    case rtl::Variant::Type::Integer: dataType_ = ftInteger; break;
    case rtl::Variant::Type::Number: dataType_ = ftFloat; break;
    case rtl::Variant::Type::Text: if (dataType_ != ftBlob) dataType_ = ftString; break;
    case rtl::Variant::Type::DateTime: dataType_ = ftDateTime; break;
    case rtl::Variant::Type::Boolean: dataType_ = ftBoolean; break;
    }
}

TParam* TParams::FindParam(const std::string& name)
{
    for (auto& p : items_)
        if (SameText(p.Name(), name))
            return &p;
    return nullptr;
}

const TParam* TParams::FindParam(const std::string& name) const
{
    return const_cast<TParams*>(this)->FindParam(name);
}

TParam& TParams::ParamByName(const std::string& name)
{
    if (TParam* p = FindParam(name))
        return *p;
    throw EDatabaseError("Parameter '" + name + "' not found");
}

TParam& TParams::CreateParam(TFieldType type, const std::string& name, TParamType paramType)
{
    items_.emplace_back(name, type, paramType);
    return items_.back();
}

// --- TField --------------------------------------------------------------------

bool TField::IsNull() const { return ds_->CurrentValue(index_).IsNull(); }

std::string TField::AsString() const
{
    if (!ds_->ReadingEditBuffer()) {
        const TQuery::Rec* r = ds_->CurrentRec();
        return r ? ds_->TextOf(*r, index_) : std::string();
    }
    return ds_->CurrentValue(index_).AsString();
}

std::int64_t TField::AsInteger() const
{
    if (type_ == ftInteger && !ds_->ReadingEditBuffer()) {
        const TQuery::Rec* r = ds_->CurrentRec();
        if (!r || ds_->RowValueNull(*r, index_))
            return 0;
        if (r->ext < 0) {
            const char* s = ds_->FetchedText(r->row, index_);
            std::int64_t v = 0;
            if (std::from_chars(s, s + std::char_traits<char>::length(s), v).ec == std::errc())
                return v;
        }
    }
    return ds_->CurrentValue(index_).AsInteger();
}

double TField::AsFloat() const
{
    if ((type_ == ftFloat || type_ == ftInteger) && !ds_->ReadingEditBuffer()) {
        const TQuery::Rec* r = ds_->CurrentRec();
        if (!r || ds_->RowValueNull(*r, index_))
            return 0;
        if (r->ext < 0) {
            const char* s = ds_->FetchedText(r->row, index_);
            double v = 0;
            std::from_chars(s, s + std::char_traits<char>::length(s), v);
            return v;
        }
    }
    return ds_->CurrentValue(index_).AsFloat();
}

rtl::TDateTime TField::AsDateTime() const { return ds_->CurrentValue(index_).AsDateTime(); }
bool TField::AsBoolean() const { return ds_->CurrentValue(index_).AsBoolean(); }
rtl::Variant TField::AsVariant() const { return ds_->CurrentValue(index_); }

rtl::Variant TField::OldValue() const
{
    const TQuery::Rec* r = ds_->CurrentRec();
    return r ? ds_->RecOldValue(*r, index_) : rtl::Variant();
}

void TField::AsString(const std::string& v) { ds_->SetCurrentValue(index_, rtl::Variant(v)); }
void TField::AsInteger(std::int64_t v) { ds_->SetCurrentValue(index_, rtl::Variant(v)); }
void TField::AsFloat(double v) { ds_->SetCurrentValue(index_, rtl::Variant(v)); }
void TField::AsDateTime(rtl::TDateTime v) { ds_->SetCurrentValue(index_, rtl::Variant::FromDateTime(v)); }
void TField::AsBoolean(bool v) { ds_->SetCurrentValue(index_, rtl::Variant(v)); }
void TField::AsVariant(const rtl::Variant& v) { ds_->SetCurrentValue(index_, v); }
void TField::Clear() { ds_->SetCurrentValue(index_, rtl::Variant()); }

// --- TQuery: text and parameters -------------------------------------------------

TQuery::TQuery() { SQL.OnChange = [this] { SqlChanged(); }; }

TQuery::TQuery(std::string databaseName) : TQuery() { DatabaseName = std::move(databaseName); }

TQuery::~TQuery()
{
    // Destruction discards the query quietly; no events of a half-gone owner.
    BeforeClose = AfterClose = nullptr;
    Notify(TDataEvent::Destroyed);
    observers_.clear();
    SetUpdateObject(nullptr);
    try {
        Close();
    } catch (...) {
    }
    detail::Release(statement_);
}

void TQuery::SqlChanged()
{
    Close();
    detail::Release(statement_);
    // A query whose text is cleared and set again to the same text (once per
    // document) parses it once.
    std::string text = SQL.Text();
    if (text.empty()) {
        pgText_.clear();
        paramNames_.clear();
    } else if (text == parsedFrom_) {
        pgText_ = parsedText_;
        paramNames_ = parsedNames_;
    } else {
        detail::ParsedSql parsed = detail::ParseSql(text);
        parsedText_ = std::move(parsed.text);
        parsedNames_ = std::move(parsed.names);
        parsedFrom_ = std::move(text);
        pgText_ = parsedText_;
        paramNames_ = parsedNames_;
    }
    detail::SyncParams(Params, paramNames_);
}

TDatabase& TQuery::Database() const
{
    if (openOn_)
        return *openOn_;
    TDatabase* d = TDatabase::FindByAlias(DatabaseName);
    if (!d)
        throw EDatabaseError("Database '" + DatabaseName + "' not found");
    return *d;
}

namespace {

// Unbound parameters are refused, or taken as Null of their declared type
// when only the statement's types count (preparing).
detail::Bind BindByName(const TParams& params, const std::vector<std::string>& names,
                        bool unboundAsNull = false)
{
    detail::Bind b;
    for (const auto& name : names) {
        const TParam* p = params.FindParam(name);
        if (!p)
            throw EDatabaseError("Parameter '" + name + "' not found");
        if (p->Bound())
            b.Add(*p);
        else if (unboundAsNull)
            b.Add(rtl::Variant(), p->DataType());
        else
            throw EDatabaseError("No value for parameter '" + name + "'");
    }
    return b;
}

} // namespace

void TQuery::Open()
{
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(*this);
    TDatabase& db = Database();
    if (!db.Connected())
        db.Open();
    detail::Bind b = BindByName(Params, paramNames_);
    std::unique_ptr<detail::Cursor> cursor;
    detail::Result r;
    if (FetchOnDemand) {
        cursor = std::make_unique<detail::Cursor>();
        r = detail::OpenCursor(db, *cursor, pgText_, b, kPageRows);
    } else {
        r = detail::Exec(db, pgText_, b, &statement_);
    }
    // A cursor is not left behind by a failure before the dataset takes it.
    struct CursorGuard {
        TDatabase& db;
        std::unique_ptr<detail::Cursor>& cursor;
        ~CursorGuard()
        {
            if (cursor)
                detail::CloseCursor(db, *cursor);
        }
    } cursorGuard{db, cursor};
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw EDatabaseError("The statement returned no rows set");
    rowsAffected_ = detail::RowsOf(r.get());

    // Fields: kept when the columns are the same, so references, labels and
    // handlers survive a reopen.
    const int nf = PQnfields(r.get());
    const int encoding = detail::TextEncoding(db.Handle());
    std::vector<std::string> names;
    for (int i = 0; i < nf; ++i) {
        const char* name = PQfname(r.get(), i);
        names.push_back(detail::FromClient(encoding, name, std::strlen(name)));
    }
    bool same = Fields.Count() == nf;
    for (int i = 0; same && i < nf; ++i)
        same = SameText(Fields[i].name_, names[std::size_t(i)]);
    if (!same) {
        Fields.items_.clear();
        for (int i = 0; i < nf; ++i) {
            auto f = std::make_unique<TField>();
            f->ds_ = this;
            f->name_ = names[std::size_t(i)];
            f->index_ = i;
            Fields.items_.push_back(std::move(f));
        }
        fieldIndex_.clear();
        for (int i = 0; i < nf; ++i) {
            std::string folded = names[std::size_t(i)];
            for (char& c : folded)
                if (c >= 'A' && c <= 'Z')
                    c = char(c | 0x20);
            fieldIndex_.emplace(std::move(folded), i);
        }
    }
    for (int i = 0; i < nf; ++i) {
        TField& f = Fields[i];
        f.oid_ = PQftype(r.get(), i);
        f.type_ = detail::FieldTypeOf(db, f.oid_);
        int mod = PQfmod(r.get(), i);
        f.size_ = (f.type_ == ftString && mod >= 4) ? mod - 4 : 0;
    }

    encoding_ = encoding;
    openOn_ = &db;
    pageRows_ = cursor ? kPageRows : PQntuples(r.get());
    fetchedRows_ = 0;
    cursor_ = std::move(cursor);
    TakePage(r.release());
    const int n = FetchedCount();
    cur_ = 0;
    bof_ = true;
    eof_ = n == 0;
    state_ = dsBrowse;
    db.AddDataSet(this);
    Notify(TDataEvent::Reset);
    if (AfterOpen)
        AfterOpen(*this);
    if (!recs_.empty() && AfterScroll)
        AfterScroll(*this);
}

void TQuery::ExecSQL()
{
    TDatabase& db = Database();
    if (!db.Connected())
        db.Open();
    detail::Bind b = BindByName(Params, paramNames_);
    detail::Result r = detail::Exec(db, pgText_, b, &statement_);
    rowsAffected_ = detail::RowsOf(r.get());
}

void TQuery::Prepare()
{
    TDatabase& db = Database();
    if (!db.Connected())
        db.Open();
    detail::Prepare(db, pgText_, BindByName(Params, paramNames_, true), statement_);
}

void TQuery::Unprepare()
{
    if (statement_ && statement_->db)
        detail::Access::Statements(*statement_->db).Drop(statement_);
    statement_.reset();
}

bool TQuery::Prepared() const
{
    if (!statement_ || !statement_->ready || !statement_->db)
        return false;
    const TDatabase* db = openOn_ ? openOn_ : TDatabase::FindByAlias(DatabaseName);
    return statement_->db == db &&
           statement_->key == detail::StatementKey(pgText_, BindByName(Params, paramNames_, true));
}

void TQuery::TakePage(pg_result* page)
{
    const int n = PQntuples(page);
    // Pages after the first all hold rows, so a row's page is its number
    // divided by the page size.
    if (n > 0 || pages_.empty())
        pages_.push_back(page);
    else
        PQclear(page);
    recs_.reserve(recs_.size() + std::size_t(n));
    for (int i = 0; i < n; ++i)
        recs_.push_back(Rec{fetchedRows_ + i, -1});
    fetchedRows_ += n;
    if (cursor_ && n < pageRows_) {
        detail::CloseCursor(*openOn_, *cursor_);
        cursor_.reset();
    }
}

pg_result* TQuery::PageOf(int& row) const
{
    if (pages_.size() == 1)
        return pages_.front();
    const int page = row / pageRows_;
    row -= page * pageRows_;
    return pages_[std::size_t(page)];
}

bool TQuery::AllFetched() const { return !cursor_; }

bool TQuery::FetchMore()
{
    if (!cursor_ || !openOn_)
        return false;
    detail::Result r;
    try {
        r = detail::FetchCursor(*openOn_, *cursor_, pageRows_);
    } catch (...) {
        detail::CloseCursor(*openOn_, *cursor_);
        cursor_.reset();
        throw;
    }
    const int first = FetchedCount();
    TakePage(r.release());
    const int n = FetchedCount() - first;
    if (n > 0)
        Notify(TDataEvent::RowsFetched, first, -1, n);
    return n > 0;
}

bool TQuery::Reach(int index) const
{
    // Reading more pages changes what is held, not what the dataset is.
    auto* self = const_cast<TQuery*>(this);
    while (index >= FetchedCount() && self->FetchMore()) {
    }
    return index >= 0 && index < FetchedCount();
}

int TQuery::RecordCount() const
{
    Reach(INT_MAX);
    return FetchedCount();
}

void TQuery::ClearResult()
{
    if (cursor_) {
        if (openOn_)
            detail::CloseCursor(*openOn_, *cursor_);
        cursor_.reset();
    }
    for (pg_result* page : pages_)
        PQclear(page);
    pages_.clear();
    fetchedRows_ = 0;
    recs_.clear();
    exts_.clear();
    deleted_.clear();
    log_.clear();
    edit_.clear();
}

void TQuery::Close()
{
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose(*this);
    ClearResult();
    state_ = dsInactive;
    cur_ = 0;
    eof_ = bof_ = true;
    if (openOn_)
        openOn_->RemoveDataSet(this);
    openOn_ = nullptr;
    Notify(TDataEvent::Reset);
    if (AfterClose)
        AfterClose(*this);
}

TField* TQuery::FindField(std::string_view name)
{
    char folded[64];
    if (name.size() <= sizeof folded) {
        for (std::size_t i = 0; i < name.size(); ++i)
            folded[i] = name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] | 0x20) : name[i];
        const auto it = fieldIndex_.find(std::string_view(folded, name.size()));
        return it == fieldIndex_.end() ? nullptr : Fields.items_[std::size_t(it->second)].get();
    }
    for (auto& f : Fields.items_)
        if (SameText(f->name_, name))
            return f.get();
    return nullptr;
}

TField& TQuery::FieldByName(std::string_view name)
{
    if (TField* f = FindField(name))
        return *f;
    throw EDatabaseError("Field '" + std::string(name) + "' not found");
}

// --- Record access -------------------------------------------------------------------

void TQuery::CheckActive() const
{
    if (!Active())
        throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

const TQuery::Rec* TQuery::CurrentRec() const
{
    if (applying_)
        return applying_;
    CheckActive();
    return recs_.empty() ? nullptr : &recs_[std::size_t(cur_)];
}

bool TQuery::ReadingEditBuffer() const
{
    return !applying_ && (state_ == dsEdit || state_ == dsInsert);
}

const char* TQuery::FetchedText(int row, int field) const
{
    const pg_result* page = PageOf(row);
    return PQgetvalue(page, row, field);
}

bool TQuery::RowValueNull(const Rec& r, int field) const
{
    if (r.ext >= 0)
        return exts_[std::size_t(r.ext)].values[std::size_t(field)].IsNull();
    if (r.row < 0)
        return true;
    int row = r.row;
    const pg_result* page = PageOf(row);
    return PQgetisnull(page, row, field);
}

rtl::Variant TQuery::FetchedValue(int row, int field) const
{
    if (row < 0)
        return {};
    const pg_result* page = PageOf(row);
    if (PQgetisnull(page, row, field))
        return {};
    return detail::ValueFromText(Fields[field].type_, PQgetvalue(page, row, field),
                                 PQgetlength(page, row, field), encoding_);
}

rtl::Variant TQuery::RecValue(const Rec& r, int field) const
{
    if (r.ext >= 0)
        return exts_[std::size_t(r.ext)].values[std::size_t(field)];
    return FetchedValue(r.row, field);
}

rtl::Variant TQuery::RecOldValue(const Rec& r, int field) const
{
    if (r.ext < 0)
        return FetchedValue(r.row, field);
    const Ext& e = exts_[std::size_t(r.ext)];
    switch (e.status) {
    case usUnmodified:
        return e.values[std::size_t(field)];
    case usInserted:
        return {};
    default:
        return e.oldExt >= 0 ? exts_[std::size_t(e.oldExt)].values[std::size_t(field)]
                             : FetchedValue(r.row, field);
    }
}

std::string TQuery::TextOf(const Rec& r, int field) const
{
    if (r.ext < 0) {
        if (r.row < 0)
            return {};
        int row = r.row;
        const pg_result* page = PageOf(row);
        if (PQgetisnull(page, row, field))
            return {};
        TFieldType t = Fields[field].type_;
        // Texts and integers read as the server wrote them.
        if (t == ftString || t == ftInteger)
            return detail::FromClient(encoding_, PQgetvalue(page, row, field),
                                      std::size_t(PQgetlength(page, row, field)));
    }
    return RecValue(r, field).AsString();
}

std::vector<rtl::Variant> TQuery::RecValues(const Rec& r) const
{
    std::vector<rtl::Variant> v(static_cast<std::size_t>(FieldCount()));
    for (int i = 0; i < FieldCount(); ++i)
        v[std::size_t(i)] = RecValue(r, i);
    return v;
}

rtl::Variant TQuery::CurrentValue(int field) const
{
    if (ReadingEditBuffer())
        return edit_[std::size_t(field)];
    const Rec* r = CurrentRec();
    return r ? RecValue(*r, field) : rtl::Variant();
}

rtl::Variant TQuery::ApplyNewValue(int field) const { return CurrentValue(field); }

rtl::Variant TQuery::ApplyOldValue(int field) const
{
    const Rec* r = CurrentRec();
    return r ? RecOldValue(*r, field) : rtl::Variant();
}

void TQuery::SetCurrentValue(int field, const rtl::Variant& v)
{
    if (applying_ || (state_ != dsEdit && state_ != dsInsert))
        throw EDatabaseError("Dataset not in edit or insert mode");
    TField& f = Fields[field];
    rtl::Variant before = edit_[std::size_t(field)];
    edit_[std::size_t(field)] = detail::ConvertTo(f.type_, v);
    if (f.OnValidate) {
        try {
            f.OnValidate(f);
        } catch (...) {
            edit_[std::size_t(field)] = before;
            throw;
        }
    }
    if (f.OnChange)
        f.OnChange(f);
    Notify(TDataEvent::FieldChanged, cur_, field);
}

rtl::Variant TQuery::RecordValue(int rec, int field) const
{
    if (rec == cur_ && ReadingEditBuffer())
        return edit_[std::size_t(field)];
    Reach(rec);
    return RecValue(recs_[CheckIndex(rec, FetchedCount())], field);
}

std::string TQuery::RecordText(int rec, int field) const
{
    if (rec == cur_ && ReadingEditBuffer())
        return edit_[std::size_t(field)].AsString();
    Reach(rec);
    return TextOf(recs_[CheckIndex(rec, FetchedCount())], field);
}

namespace {

// A value through the field's display format or edit mask.
std::string Shown(const TField& f, const rtl::Variant& value, const std::string& text)
{
    if (value.IsNull()) return {};
    const TFieldType t = f.DataType();
    if (!f.DisplayFormat.empty() && (t == ftFloat || t == ftInteger)) return rtl::FormatFloat(f.DisplayFormat, value.AsFloat());
    if (!f.EditMask.empty() && t == ftString) return rtl::FormatMaskText(f.EditMask, text);
    return text;
}

} // namespace

std::string TQuery::RecordDisplayText(int rec, int field) const
{
    return Shown(Fields[field], RecordValue(rec, field), RecordText(rec, field));
}

std::string TField::DisplayText() const { return Shown(*this, AsVariant(), AsString()); }

int TQuery::NewExt(Ext e)
{
    exts_.push_back(std::move(e));
    return int(exts_.size() - 1);
}

// --- Navigation ----------------------------------------------------------------------

void TQuery::CheckBrowseMode()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert)
        Post();
}

void TQuery::DoScroll(int newCur)
{
    if (BeforeScroll)
        BeforeScroll(*this);
    cur_ = newCur;
    Notify(TDataEvent::Scrolled, cur_);
    if (AfterScroll)
        AfterScroll(*this);
}

void TQuery::First()
{
    CheckBrowseMode();
    if (!recs_.empty())
        DoScroll(0);
    bof_ = true;
    eof_ = recs_.empty();
}

void TQuery::Last()
{
    CheckBrowseMode();
    if (!recs_.empty())
        DoScroll(RecordCount() - 1);
    eof_ = true;
    bof_ = recs_.empty();
}

int TQuery::MoveBy(int distance)
{
    CheckBrowseMode();
    if (recs_.empty()) {
        eof_ = bof_ = true;
        return 0;
    }
    long target = long(cur_) + distance;
    if (distance > 0)
        Reach(int(std::min<long>(target, INT_MAX)));
    long last = long(recs_.size()) - 1;
    bool pastEnd = target > last, beforeStart = target < 0;
    target = std::clamp(target, 0L, last);
    int moved = int(target - cur_);
    if (moved != 0)
        DoScroll(int(target));
    eof_ = distance > 0 ? pastEnd : (distance < 0 ? false : eof_);
    bof_ = distance < 0 ? beforeStart : (distance > 0 ? false : bof_);
    return moved;
}

void TQuery::Next() { MoveBy(1); }
void TQuery::Prior() { MoveBy(-1); }

void TQuery::RecNo(int recNo)
{
    CheckBrowseMode();
    if (recs_.empty())
        return;
    Reach(recNo - 1);
    int target = std::clamp(recNo - 1, 0, FetchedCount() - 1);
    if (target != cur_)
        DoScroll(target);
    eof_ = bof_ = false;
}

namespace {

bool KeyMatches(TFieldType type, const rtl::Variant& value, const rtl::Variant& key,
                TLocateOptions options)
{
    const bool keyNull = key.IsNull() || (key.type() == rtl::Variant::Type::Text && key.AsString().empty());
    if (value.IsNull())
        return keyNull;
    if (keyNull)
        return false;
    switch (type) {
    case ftInteger:
    case ftFloat:
        return value.AsFloat() == key.AsFloat();
    case ftDate:
    case ftDateTime:
        return std::llround(value.AsDateTime() * 86400000.0) == std::llround(key.AsDateTime() * 86400000.0);
    case ftBoolean:
        return value.AsBoolean() == key.AsBoolean();
    default: {
        std::string a = value.AsString(), b = key.AsString();
        if (options.caseInsensitive) {
            a = rtl::AnsiLowerCase(a);
            b = rtl::AnsiLowerCase(b);
        }
        return options.partialKey ? a.compare(0, b.size(), b) == 0 : a == b;
    }
    }
}

} // namespace

bool TQuery::Locate(const std::string& keyFields, const std::vector<rtl::Variant>& keyValues,
                    TLocateOptions options)
{
    CheckBrowseMode();
    std::vector<TField*> fields;
    std::size_t start = 0;
    while (start <= keyFields.size()) {
        std::size_t semi = keyFields.find(';', start);
        std::string name = rtl::Trim(keyFields.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (!name.empty())
            fields.push_back(&FieldByName(name));
        if (semi == std::string::npos)
            break;
        start = semi + 1;
    }
    if (fields.empty() || fields.size() != keyValues.size())
        throw EDatabaseError("Locate needs one value for each key field");
    for (int i = 0; Reach(i); ++i) {
        bool all = true;
        for (std::size_t k = 0; all && k < fields.size(); ++k)
            all = KeyMatches(fields[k]->type_, RecValue(recs_[std::size_t(i)], fields[k]->index_),
                             keyValues[k], options);
        if (all) {
            DoScroll(i);
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

// --- Editing ------------------------------------------------------------------------

void TQuery::CheckModifiable() const
{
    if (!CachedUpdates && !updateObject_)
        throw EDatabaseError("Cannot modify a read-only dataset");
}

void TQuery::Edit()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    if (recs_.empty()) {
        Insert();
        return;
    }
    if (BeforeEdit)
        BeforeEdit(*this);
    CheckModifiable();
    edit_ = RecValues(recs_[std::size_t(cur_)]);
    state_ = dsEdit;
    Notify(TDataEvent::StateChanged, cur_);
    if (AfterEdit)
        AfterEdit(*this);
}

void TQuery::InsertAt(int index)
{
    Notify(TDataEvent::RowInserting, index);
    recs_.insert(recs_.begin() + index, Rec{-1, -1});
    cur_ = index;
    edit_.assign(std::size_t(FieldCount()), rtl::Variant());
    state_ = dsInsert;
    eof_ = bof_ = false;
    Notify(TDataEvent::RowInserted, index);
    Notify(TDataEvent::StateChanged, index);
    if (OnNewRecord)
        OnNewRecord(*this);
    if (AfterInsert)
        AfterInsert(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

void TQuery::Insert()
{
    CheckBrowseMode();
    if (BeforeInsert)
        BeforeInsert(*this);
    CheckModifiable();
    InsertAt(recs_.empty() ? 0 : cur_);
}

void TQuery::Append()
{
    CheckBrowseMode();
    if (BeforeInsert)
        BeforeInsert(*this);
    CheckModifiable();
    InsertAt(RecordCount());
}

void TQuery::Post()
{
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    // A value still being typed in a control that has the focus is part of
    // the row being posted.
    Notify(TDataEvent::UpdateRecord, cur_);
    if (BeforePost)
        BeforePost(*this);
    const bool inserting = state_ == dsInsert;
    Rec& r = recs_[std::size_t(cur_)];
    if (!CachedUpdates) {
        // Without a cache the update object writes at once.
        updateObject_->Apply(inserting ? ukInsert : ukModify);
        r.ext = NewExt(Ext{edit_, -1, usUnmodified, 0});
    } else {
        Ext e{edit_, -1, inserting ? usInserted : usModified, 0};
        if (r.ext >= 0) {
            const Ext& prev = exts_[std::size_t(r.ext)];
            if (prev.status == usUnmodified) {
                e.oldExt = r.ext;
            } else {
                e.oldExt = prev.oldExt;
                e.status = prev.status;
                e.seq = prev.seq;
            }
        }
        if (e.seq == 0)
            e.seq = nextSeq_++;
        log_.push_back(LogEntry{inserting ? LogEntry::Inserted : LogEntry::Modified, cur_, r, false});
        r.ext = NewExt(std::move(e));
    }
    edit_.clear();
    state_ = dsBrowse;
    Notify(TDataEvent::RowChanged, cur_);
    Notify(TDataEvent::StateChanged, cur_);
    if (AfterPost)
        AfterPost(*this);
}

void TQuery::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    if (BeforeCancel)
        BeforeCancel(*this);
    const bool inserting = state_ == dsInsert;
    edit_.clear();
    state_ = dsBrowse;
    if (inserting) {
        int at = cur_;
        Notify(TDataEvent::RowRemoving, at);
        recs_.erase(recs_.begin() + at);
        Reach(at);
        cur_ = std::clamp(at, 0, std::max(0, FetchedCount() - 1));
        eof_ = bof_ = recs_.empty();
        Notify(TDataEvent::RowRemoved, at);
    } else {
        Notify(TDataEvent::RowChanged, cur_);
    }
    Notify(TDataEvent::StateChanged, cur_);
    if (AfterCancel)
        AfterCancel(*this);
}

void TQuery::Delete()
{
    CheckActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (recs_.empty())
        throw EDatabaseError("Cannot perform this operation on an empty dataset");
    if (state_ == dsEdit) {
        edit_.clear();
        state_ = dsBrowse;
    }
    if (BeforeDelete)
        BeforeDelete(*this);
    CheckModifiable();
    const int at = cur_;
    Rec r = recs_[std::size_t(at)];
    if (!CachedUpdates) {
        updateObject_->Apply(ukDelete);
    } else {
        bool pendingInsert = r.ext >= 0 && exts_[std::size_t(r.ext)].status == usInserted;
        if (!pendingInsert) {
            Ext d{RecValues(r), -1, usDeleted, 0};
            if (r.ext >= 0) {
                const Ext& prev = exts_[std::size_t(r.ext)];
                d.oldExt = prev.status == usUnmodified ? r.ext : prev.oldExt;
                d.seq = prev.seq;
            }
            if (d.seq == 0)
                d.seq = nextSeq_++;
            deleted_.push_back(Rec{r.row, NewExt(std::move(d))});
        }
        log_.push_back(LogEntry{LogEntry::Deleted, at, r, !pendingInsert});
    }
    Notify(TDataEvent::RowRemoving, at);
    recs_.erase(recs_.begin() + at);
    Reach(at);
    cur_ = std::clamp(at, 0, std::max(0, FetchedCount() - 1));
    eof_ = bof_ = recs_.empty();
    Notify(TDataEvent::RowRemoved, at);
    if (AfterDelete)
        AfterDelete(*this);
    if (!recs_.empty() && AfterScroll)
        AfterScroll(*this);
}

TUpdateStatus TQuery::UpdateStatus() const
{
    const Rec* r = CurrentRec();
    if (!r || r->ext < 0)
        return usUnmodified;
    return exts_[std::size_t(r->ext)].status;
}

// --- Cached updates --------------------------------------------------------------------

void TQuery::SetUpdateObject(TUpdateSQL* updateObject)
{
    if (updateObject_ && updateObject_->dataSet_ == this)
        updateObject_->dataSet_ = nullptr;
    updateObject_ = updateObject;
    if (updateObject_)
        updateObject_->dataSet_ = this;
}

void TQuery::ApplyRecord(const Rec& r, TUpdateKind kind)
{
    struct Applying {
        TQuery& q;
        Applying(TQuery& query, const Rec& rec) : q(query) { q.applying_ = &rec; }
        ~Applying() { q.applying_ = nullptr; }
    } guard(*this, r);
    while (true) {
        TUpdateAction action = uaFail;
        try {
            if (OnUpdateRecord) {
                OnUpdateRecord(*this, kind, action);
            } else if (updateObject_) {
                updateObject_->Apply(kind);
                action = uaApplied;
            } else {
                throw EDatabaseError("No update object to apply the cached updates");
            }
            if (action == uaFail)
                throw EDatabaseError("Update failed");
        } catch (EDatabaseError& e) {
            if (!OnUpdateError)
                throw;
            action = uaFail;
            OnUpdateError(*this, e, kind, action);
            if (action == uaFail)
                throw;
        }
        if (action == uaAbort)
            rtl::Abort();
        if (action == uaApplied)
            return;
    }
}

void TQuery::ApplyUpdates()
{
    CheckActive();
    if (!CachedUpdates)
        throw EDatabaseError("Cached updates not enabled");
    CheckBrowseMode();
    // In the order the changes were first made; nothing in the cache changes
    // here, so a failure leaves every change pending.
    struct Pending {
        std::uint64_t seq;
        const Rec* rec;
        TUpdateKind kind;
    };
    std::vector<Pending> pending;
    for (const Rec& r : recs_)
        if (r.ext >= 0) {
            const Ext& e = exts_[std::size_t(r.ext)];
            if (e.status == usModified || e.status == usInserted)
                pending.push_back({e.seq, &r, e.status == usInserted ? ukInsert : ukModify});
        }
    for (const Rec& r : deleted_)
        pending.push_back({exts_[std::size_t(r.ext)].seq, &r, ukDelete});
    std::sort(pending.begin(), pending.end(),
              [](const Pending& a, const Pending& b) { return a.seq < b.seq; });
    for (const Pending& p : pending)
        ApplyRecord(*p.rec, p.kind);
}

void TQuery::CommitUpdates()
{
    CheckActive();
    for (Rec& r : recs_)
        if (r.ext >= 0) {
            Ext& e = exts_[std::size_t(r.ext)];
            if (e.status != usUnmodified) {
                e.status = usUnmodified;
                e.oldExt = -1;
                e.seq = 0;
            }
        }
    deleted_.clear();
    log_.clear();
}

void TQuery::CancelUpdates()
{
    CheckActive();
    Cancel();
    // Undone newest first, each step back into the state it was made in.
    for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
        switch (it->kind) {
        case LogEntry::Modified:
            recs_[std::size_t(it->index)] = it->before;
            break;
        case LogEntry::Inserted:
            recs_.erase(recs_.begin() + it->index);
            break;
        case LogEntry::Deleted:
            recs_.insert(recs_.begin() + it->index, it->before);
            if (it->cached)
                deleted_.pop_back();
            break;
        }
    }
    log_.clear();
    deleted_.clear();
    cur_ = std::clamp(cur_, 0, std::max(0, FetchedCount() - 1));
    eof_ = bof_ = recs_.empty();
    Notify(TDataEvent::Reset);
}

// --- Observers ----------------------------------------------------------------------------

int TQuery::AddObserver(std::function<void(const TDataEvent&)> observer)
{
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void TQuery::RemoveObserver(int id)
{
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const auto& o) { return o.first == id; }),
                     observers_.end());
}

void TQuery::Notify(TDataEvent::Kind kind, int row, int field, int count)
{
    if (observers_.empty())
        return;
    TDataEvent e{kind, row, field, count};
    auto copy = observers_;
    for (auto& o : copy)
        o.second(e);
}

} // namespace db
