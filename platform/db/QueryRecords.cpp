// The query's records: reading values of the current record or any other,
// and moving between records.
#include <libpq-fe.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/db/Internal.h"
#include "platform/db/Query.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Mask.h"
#include "platform/rtl/SysUtils.h"

namespace db {

// --- Record access -------------------------------------------------------------------

void TQuery::CheckActive() const
{
    if (!Active())
        throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

const TQuery::Rec* TQuery::CurrentRec() const
{
    // While a change is applied its record stands in for the current one; a deleted record has no
    // index in recs_ and could not be reached through cur_.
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
    // PageOf takes row by reference and leaves it as the index inside the page. The text belongs
    // to the page, and NULL reads as an empty text, so RowValueNull has to tell the two apart.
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
    // libpq returns NULL as an empty text; without this test the two would look alike to
    // ValueFromText.
    if (PQgetisnull(page, row, field))
        return {};
    return detail::ValueFromText(Fields[field].type_, PQgetvalue(page, row, field),
                                 PQgetlength(page, row, field), encoding_);
}

rtl::Variant TQuery::RecValue(const Rec& r, int field) const
{
    // An ext holds a value for each field and replaces the fetched row whole, so the pages stay as
    // they were read.
    if (r.ext >= 0)
        return exts_[std::size_t(r.ext)].values[std::size_t(field)];
    return FetchedValue(r.row, field);
}

// A value fetched as 5, posted as 6 and then as 7 in the cache gives 5 here until CommitUpdates,
// and 7 afterwards. A pending insert has no old values and gives Null.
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
    // Fetched texts and integers skip the Variant. The other types go through it, so they read the
    // same whether fetched or edited.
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

// Passes over the edit buffer: during a Post without cache this gives the values before the edit,
// ApplyNewValue the typed ones.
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
    // Stored before OnValidate runs, because the handler reads the new value through the field. If
    // it raises, the former value returns and neither OnChange nor observers hear of it.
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
    // Comes before the index check, which would otherwise refuse a record that the server has but
    // no page holds yet.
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
    // Null shows as nothing rather than as a formatted 0 or an empty mask.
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

// push_back may move exts_, so a reference into it must not be used after this call. Records and
// log entries hold indexes, which stay good.
int TQuery::NewExt(Ext e)
{
    exts_.push_back(std::move(e));
    return int(exts_.size() - 1);
}

// --- Navigation ----------------------------------------------------------------------

void TQuery::CheckBrowseMode()
{
    CheckActive();
    // If Post raises, the caller's move does not take place.
    if (state_ == dsEdit || state_ == dsInsert)
        Post();
}

// newCur must be a record already held. The Eof and Bof flags are left to the caller, which sets
// them after this returns.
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
    // RecordCount reads the pages still on the server, so this is the true last record.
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
    // With three records and cur_ 2, Next gives target 3 and last 2: pastEnd is true, the target
    // is clamped to 2, nothing scrolls and Eof turns true. Eof thus comes with the step past the
    // last record, not on reaching it. A distance of 0 keeps both flags.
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
    // Numbers out of range go to the nearest end: of ten records, 0 gives the first and 99 the
    // tenth.
    int target = std::clamp(recNo - 1, 0, FetchedCount() - 1);
    if (target != cur_)
        DoScroll(target);
    eof_ = bof_ = false;
}

namespace {

bool KeyMatches(TFieldType type, const rtl::Variant& value, const rtl::Variant& key,
                TLocateOptions options)
{
    // An empty text key counts as Null and finds Null values, in line with the field setters,
    // which store an empty text as Null.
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
        // Date-times are fractions of days, and equal times may differ in their last bits. Both
        // sides are rounded to milliseconds: 0.5 becomes 43200000.
        return std::llround(value.AsDateTime() * 86400000.0) == std::llround(key.AsDateTime() * 86400000.0);
    case ftBoolean:
        return value.AsBoolean() == key.AsBoolean();
    default: {
        std::string a = value.AsString(), b = key.AsString();
        if (options.caseInsensitive) {
            a = rtl::AnsiLowerCase(a);
            b = rtl::AnsiLowerCase(b);
        }
        // With partialKey the key has to be the start of the value: "Sm" finds "Smith", while a
        // value shorter than the key does not match.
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
    // Blanks around names are trimmed and empty parts skipped, so "A; B;" gives A and B. An
    // unknown name raises in FieldByName.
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
    // The search starts at the first record, not at the current one, so the earliest of several
    // matches wins. Reach fetches pages as the loop gets to them and ends it when the server has
    // no more.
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
    // The position and both flags stay as they were, though the whole result has now been fetched.
    return false;
}

} // namespace db
