// The query: parameters, fields, running the statement and holding what
// it fetched.
#include "platform/db/Query.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "platform/db/Database.h"
#include "platform/db/Internal.h"

namespace db {

using detail::SameText;

namespace {

// Rows a dataset that fetches on demand reads at a time: a screenful of a
// list first, then larger pages as it is scrolled or searched.
constexpr int kFirstPageRows = 40;
constexpr int kPageRows = 400;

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

void TParams::Refresh() const
{
    stale_ = false;
    if (owner_)
        owner_->ParseText();
}

TParam* TParams::FindParam(const std::string& name)
{
    Fresh();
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
    Fresh();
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

TQuery::TQuery()
{
    Params.owner_ = this;
    SQL.OnChange = [this] { SqlChanged(); };
}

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
    // A line added at the end keeps every name the text had: parsed when
    // the parameters are next asked for. Any other change may drop names,
    // and their values with them, at once.
    if (SQL.Appended())
        Params.stale_ = true;
    else
        ParseText();
}

void TQuery::ParseText()
{
    Params.stale_ = false;
    std::string text = SQL.Text();
    // A line added without parameters, quotes, comments or dollar signs (most
    // lines of a statement built line by line) leaves the parameters as they
    // are and goes into the statement as it is.
    const std::size_t before = pgText_.empty() ? 0 : parsedFrom_.size();
    if (text.size() > before && Params.Count() == int(paramNames_.size()) &&
        text.compare(0, before, parsedFrom_, 0, before) == 0 && detail::InertTail(text, before)) {
        pgText_.append(text, before, std::string::npos);
        parsedFrom_ = std::move(text);
        parsedText_ = pgText_;
        if (before == 0) {
            parsedNames_.clear();   // none: the text parsed so far was empty
            parsedOpen_ = false;
        }
        return;
    }
    // A line with parameters added to a text that left nothing open: only
    // the line is parsed, its new parameters added after the others.
    auto paramsAsNamed = [this] {
        if (Params.Count() != int(paramNames_.size()))
            return false;
        for (int i = 0; i < Params.Count(); ++i)
            if (Params[i].Name() != paramNames_[std::size_t(i)])
                return false;
        return true;
    };
    // The text just parsed, kept to be set again.
    auto guarda = [this, &text](detail::ParsedSql parsed) {
        parsedText_ = std::move(parsed.text);
        parsedNames_ = std::move(parsed.names);
        parsedOpen_ = parsed.open;
        parsedFrom_ = std::move(text);
        pgText_ = parsedText_;
        paramNames_ = parsedNames_;
    };
    if (before > 0 && !parsedOpen_ && text.size() > before && text[before - 1] == '\n' &&
        text.compare(0, before, parsedFrom_, 0, before) == 0 && paramsAsNamed()) {
        detail::ParsedSql parsed{std::move(pgText_), std::move(paramNames_), false};
        detail::ParseSqlFrom(text, before, parsed);
        guarda(std::move(parsed));
        for (std::size_t i = std::size_t(Params.Count()); i < paramNames_.size(); ++i)
            Params.CreateParam(ftUnknown, paramNames_[i], ptInput);
        return;
    }
    // A query whose text is cleared and set again to the same text (once per
    // document) parses it once.
    if (text.empty()) {
        pgText_.clear();
        paramNames_.clear();
    } else if (text == parsedFrom_) {
        pgText_ = parsedText_;
        paramNames_ = parsedNames_;
    } else {
        guarda(detail::ParseSql(text));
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
    b.Reserve(names.size());
    // The parameters follow the text's names in their order (each name
    // once): while they do, each is the one a search by name would find.
    bool inOrder = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        inOrder = inOrder && int(i) < params.Count() && SameText(params[int(i)].Name(), name);
        const TParam* p = inOrder ? &params[int(i)] : params.FindParam(name);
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
    Params.Fresh();
    detail::Bind b = BindByName(Params, paramNames_);
    std::unique_ptr<detail::Cursor> cursor;
    detail::Result r;
    if (FetchOnDemand) {
        cursor = std::make_unique<detail::Cursor>();
        // The first screenful comes from the statement prepared once, as
        // any query's, on this connection; the cursor is declared only when
        // the list is scrolled past it. A text that limits itself reads from
        // the cursor at once.
        try {
            r = detail::Exec(db, pgText_ + "\nLIMIT " + std::to_string(kFirstPageRows), b, &statement_);
            cursor->text = pgText_;
            cursor->bind = b;
        } catch (const EDatabaseError& e) {
            if (e.SqlState() != "42601")
                throw;
            r = detail::OpenCursor(db, *cursor, pgText_, b, kFirstPageRows);
        }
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
    const int encoding =
        detail::TextEncoding(cursor && !cursor->name.empty() ? detail::Access::Lists(db).Handle() : db.Handle());
    auto name = [&](int i) {
        const char* n = PQfname(r.get(), i);
        return detail::FromClient(encoding, n, std::strlen(n));
    };
    // A query reopened per document has the same columns: compared in
    // place when the names need no converting.
    bool same = Fields.Count() == nf;
    for (int i = 0; same && i < nf; ++i)
        same = encoding < 0 ? SameText(Fields[i].name_, PQfname(r.get(), i)) : SameText(Fields[i].name_, name(i));
    if (!same) {
        std::vector<std::string> names;
        for (int i = 0; i < nf; ++i)
            names.push_back(name(i));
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
    pageRows_ = cursor ? kFirstPageRows : PQntuples(r.get());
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
    Params.Fresh();
    TDatabase& db = Database();
    if (!db.Connected())
        db.Open();
    detail::Bind b = BindByName(Params, paramNames_);
    detail::Result r = detail::Exec(db, pgText_, b, &statement_);
    rowsAffected_ = detail::RowsOf(r.get());
}

void TQuery::Prepare()
{
    Params.Fresh();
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
    Params.Fresh();
    if (!statement_ || !statement_->ready || !statement_->db)
        return false;
    const TDatabase* db = openOn_ ? openOn_ : TDatabase::FindByAlias(DatabaseName);
    return statement_->db == db &&
           statement_->key == detail::StatementKey(pgText_, BindByName(Params, paramNames_, true));
}

void TQuery::TakePage(pg_result* page)
{
    const int n = PQntuples(page);
    // Only the first page may be empty: a row's page follows from its number.
    if (n > 0 || pages_.empty())
        pages_.push_back(page);
    else
        PQclear(page);
    // Pages after the first grow the records as push_back does: a reserve of
    // each page's exact size would copy every record read so far each page.
    if (recs_.empty()) recs_.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        recs_.push_back(Rec{fetchedRows_ + i, -1});
    fetchedRows_ += n;
    if (cursor_ && n < pageRows_) {
        detail::CloseCursor(*openOn_, *cursor_);
        cursor_.reset();
    }
    if (cursor_)
        pageRows_ = kPageRows;
}

pg_result* TQuery::PageOf(int& row) const
{
    if (pages_.size() == 1 || row < kFirstPageRows)
        return pages_.front();
    // Pages after the first are all of kPageRows rows but the last.
    const int page = (row - kFirstPageRows) / kPageRows;
    row -= kFirstPageRows + page * kPageRows;
    return pages_[std::size_t(page) + 1];
}

bool TQuery::AllFetched() const { return !cursor_; }

namespace {

bool SameRows(const PGresult* a, const PGresult* b)
{
    const int rows = PQntuples(a), fields = PQnfields(a);
    if (PQntuples(b) != rows || PQnfields(b) != fields)
        return false;
    for (int i = 0; i < rows; ++i)
        for (int f = 0; f < fields; ++f) {
            const int len = PQgetlength(a, i, f);
            if (PQgetisnull(a, i, f) != PQgetisnull(b, i, f) || PQgetlength(b, i, f) != len ||
                std::memcmp(PQgetvalue(a, i, f), PQgetvalue(b, i, f), std::size_t(len)) != 0)
                return false;
        }
    return true;
}

} // namespace

bool TQuery::FetchMore()
{
    if (!cursor_ || !openOn_)
        return false;
    detail::Result r, first;
    try {
        if (cursor_->name.empty())
            r = detail::OpenCursor(*openOn_, *cursor_, cursor_->text, cursor_->bind, pageRows_, fetchedRows_,
                                   &first);
        else
            r = detail::FetchCursor(*openOn_, *cursor_, pageRows_);
    } catch (...) {
        detail::CloseCursor(*openOn_, *cursor_);
        cursor_.reset();
        throw;
    }
    // The cursor reads the rows as they are now: when the first screenful
    // changed meanwhile (another clerk saved), the list takes the cursor's
    // rows, so none shows twice or goes missing, unless records here are
    // changed (they keep the rows they were read from) or the first rows
    // came from this connection's own transaction.
    if (first && !SameRows(pages_.front(), first.get()) && exts_.empty() && deleted_.empty() &&
        !openOn_->InTransaction()) {
        if (PQntuples(first.get()) == PQntuples(pages_.front())) {
            PQclear(pages_.front());
            pages_.front() = first.release();
            for (int i = 0; i < fetchedRows_; ++i)
                Notify(TDataEvent::RowChanged, i);
        } else {
            // Fewer rows than were shown: the list starts again from them.
            for (pg_result* page : pages_)
                PQclear(page);
            pages_.clear();
            recs_.clear();
            fetchedRows_ = 0;
            pageRows_ = kFirstPageRows;
            TakePage(first.release());
            if (cursor_)
                TakePage(r.release());
            cur_ = std::clamp(cur_, 0, std::max(0, FetchedCount() - 1));
            eof_ = eof_ || recs_.empty();
            Notify(TDataEvent::Reset);
            return true;
        }
    }
    const int before = FetchedCount();
    TakePage(r.release());
    const int n = FetchedCount() - before;
    if (n > 0)
        Notify(TDataEvent::RowsFetched, before, -1, n);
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

} // namespace db
