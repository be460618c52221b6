#pragma once
// The query: SQL as lines with named parameters (:name), a result held as
// the server sent it, navigation, edit states, events and cached updates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/DBError.h"
#include "platform/db/StringList.h"
#include "platform/rtl/Variant.h"

struct pg_result;

namespace db {

class TDatabase;
class TQuery;
class TUpdateSQL;
namespace detail {
struct Access;
struct Cursor;
struct Statement;
} // namespace detail

enum TFieldType { ftUnknown, ftString, ftInteger, ftFloat, ftBoolean, ftDate, ftDateTime, ftBlob };
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
// What an update handler did with a pending change: uaFail raises "Update
// failed", uaAbort ends the apply silently (EAbort), uaRetry runs the handler
// again, uaApplied counts the change as written.
enum TUpdateAction { uaFail, uaAbort, uaRetry, uaApplied };
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput };

struct TLocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// A named parameter. Bound as a typed libpq parameter: integer as int4 (int8
// beyond its range), number as numeric, date-time as timestamp, Boolean as
// bool; a text goes untyped so the server reads it as the type its place asks
// for (a code compared with a numeric column), and an empty text is NULL.
// Where nothing tells the server a text's type (SELECT :x, NVL(:x, :y)) the
// statement casts it (:x::varchar).
class TParam {
public:
    TParam() = default;
    TParam(std::string name, TFieldType type = ftUnknown, TParamType paramType = ptInput)
        : name_(std::move(name)), dataType_(type), paramType_(paramType) {}

    const std::string& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    void DataType(TFieldType t) { dataType_ = t; }
    TParamType ParamType() const { return paramType_; }
    // True once a value (Null included) was given.
    bool Bound() const { return bound_; }
    bool IsNull() const { return value_.IsNull(); }

    void AsInteger(std::int64_t v);
    void AsFloat(double v);
    void AsString(const std::string& v);
    void AsDateTime(rtl::TDateTime v);
    void AsBoolean(bool v);
    // Null; the data type is kept.
    void Clear();
    // Takes the value's own type (Null keeps the data type).
    void Value(const rtl::Variant& v);

    std::int64_t AsInteger() const { return value_.AsInteger(); }
    double AsFloat() const { return value_.AsFloat(); }
    std::string AsString() const { return value_.AsString(); }
    rtl::TDateTime AsDateTime() const { return value_.AsDateTime(); }
    bool AsBoolean() const { return value_.AsBoolean(); }
    const rtl::Variant& Value() const { return value_; }

private:
    std::string name_;
    TFieldType dataType_ = ftUnknown;
    TParamType paramType_ = ptInput;
    rtl::Variant value_;
    bool bound_ = false;
};

// Parameters in order of first appearance; names without regard to case.
class TParams {
public:
    TParams() = default;
    // A copy has the parameters only, never the query they belong to.
    TParams(const TParams& o) : items_((o.Fresh(), o.items_)) {}
    TParams& operator=(const TParams& o)
    {
        o.Fresh();
        items_ = o.items_;
        stale_ = false;
        return *this;
    }

    int Count() const { return (Fresh(), int(items_.size())); }
    TParam& operator[](int i) { return items_[CheckIndex(i, Count())]; }
    const TParam& operator[](int i) const { return items_[CheckIndex(i, Count())]; }
    TParam* FindParam(const std::string& name);
    const TParam* FindParam(const std::string& name) const;
    // Raises "Parameter 'X' not found".
    TParam& ParamByName(const std::string& name);
    TParam& CreateParam(TFieldType type, const std::string& name, TParamType paramType = ptInput);
    void Clear() { Fresh(); items_.clear(); }

private:
    friend class TQuery;
    // A query's text is parsed for its parameters when they are first
    // asked for after it changed, not at every line added.
    void Fresh() const
    {
        if (stale_)
            Refresh();
    }
    void Refresh() const;
    std::vector<TParam> items_;
    TQuery* owner_ = nullptr;
    mutable bool stale_ = false;
};

class TField {
public:
    const std::string& FieldName() const { return name_; }
    // The grid's column title; the field name unless set.
    const std::string& DisplayLabel() const { return label_.empty() ? name_ : label_; }
    void DisplayLabel(const std::string& label) { label_ = label; }
    TFieldType DataType() const { return type_; }
    // Declared length of a character column (0 when unbounded or not text).
    int Size() const { return size_; }
    int Index() const { return index_; }
    TQuery& DataSet() const { return *ds_; }

    // The value in the current record (the edit buffer while editing, the
    // record being applied inside ApplyUpdates). Null reads as 0, "" or false.
    bool IsNull() const;
    std::string AsString() const;
    std::int64_t AsInteger() const;
    double AsFloat() const;
    rtl::TDateTime AsDateTime() const;
    bool AsBoolean() const;
    rtl::Variant AsVariant() const;
    // The value as last read from or written to the database.
    rtl::Variant OldValue() const;

    // Setters need the dataset in edit or insert state; the value is turned
    // into the field's type (an empty text becomes Null).
    void AsString(const std::string& v);
    void AsInteger(std::int64_t v);
    void AsFloat(double v);
    void AsDateTime(rtl::TDateTime v);
    void AsBoolean(bool v);
    void AsVariant(const rtl::Variant& v);
    void Clear();

    // How the value is shown: a text field through its edit mask
    // ("mask;literals;blank"), a number through its FormatFloat mask. Bound
    // edits type into the mask; grids and texts show DisplayText. Both stay
    // set while the query reopens with the same columns.
    std::string EditMask;
    std::string DisplayFormat;
    std::string DisplayText() const;

    // OnValidate runs with the new value in place and may raise to refuse it;
    // OnChange runs after it was taken.
    std::function<void(TField&)> OnValidate;
    std::function<void(TField&)> OnChange;

private:
    friend class TQuery;
    friend struct detail::Access;
    TQuery* ds_ = nullptr;
    std::string name_;
    std::string label_;
    TFieldType type_ = ftUnknown;
    int size_ = 0;
    int index_ = 0;
    unsigned oid_ = 0;
};

class TFields {
public:
    int Count() const { return int(items_.size()); }
    TField& operator[](int i) { return *items_[CheckIndex(i, Count())]; }
    const TField& operator[](int i) const { return *items_[CheckIndex(i, Count())]; }

private:
    friend class TQuery;
    std::vector<std::unique_ptr<TField>> items_;
};

// What changed in a dataset, for grids and data-aware controls.
struct TDataEvent {
    enum Kind {
        Reset,         // opened, closed, updates cancelled: everything may differ
        RowInserting,  // row: a record is about to be inserted there
        RowInserted,   // row: the new record's index
        RowRemoving,   // row: the record there is about to go
        RowRemoved,    // row: the index it had
        RowChanged,  // row: a record's values changed (posted, cancelled)
        FieldChanged,// row, field: a value set in the edit buffer
        Scrolled,    // row: the new current record
        StateChanged,// State() changed
        UpdateRecord,// about to post: bound controls write what is typed
        Destroyed,   // the dataset is going away; forget it
        RowsFetched  // row: the first of count records just read from the server, after the others
    };
    Kind kind;
    int row = -1;
    int field = -1;
    int count = 0;
};

class TQuery {
public:
    using TDataSetNotifyEvent = std::function<void(TQuery&)>;
    using TUpdateRecordEvent = std::function<void(TQuery&, TUpdateKind, TUpdateAction&)>;
    using TUpdateErrorEvent =
        std::function<void(TQuery&, EDatabaseError&, TUpdateKind, TUpdateAction&)>;

    TQuery();
    explicit TQuery(std::string databaseName);
    ~TQuery();
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    // The alias of the database (letter case ignored), e.g. "Data_Base".
    std::string DatabaseName;
    // Changing the text closes the query; parameters of the same name keep
    // their values.
    TStringList SQL;
    // Parameters as the text names them (:name); "::" casts, quoted texts,
    // quoted identifiers and comments hold none. One name used twice is one
    // parameter.
    TParams Params;
    TParam& ParamByName(const std::string& name) { return Params.ParamByName(name); }

    // Rows are read from a cursor on the server a page at a time, as
    // navigation, Locate or a grid reaches them, instead of all at Open:
    // a list of a plant-sized table opens at once and holds what was
    // scrolled. RecordCount and Last read the rest. Set before Open.
    bool FetchOnDemand = false;
    // Records held now, and whether the server has no more to give;
    // FetchMore reads the next page (false when there was none).
    int FetchedCount() const { return int(recs_.size()); }
    bool AllFetched() const;
    bool FetchMore();

    void Open();
    void ExecSQL();
    void Close();
    // The statement is prepared on the server once and reused by every Open
    // and ExecSQL while the text and the parameters' types stay the same (a
    // new text or type prepares it anew). Prepare does it now, so the
    // server's errors show here; Unprepare frees it.
    void Prepare();
    void Unprepare();
    bool Prepared() const;
    bool Active() const { return state_ != dsInactive; }
    TDataSetState State() const { return state_; }
    // Rows the last ExecSQL (or Open) touched.
    int RowsAffected() const { return rowsAffected_; }
    TDatabase& Database() const;

    TFields Fields;
    int FieldCount() const { return Fields.Count(); }
    // By a view: a layout reads its fields by literal names, many times a document.
    TField* FindField(std::string_view name);
    // Raises "Field 'X' not found".
    TField& FieldByName(std::string_view name);

    // Navigation; moving while editing posts first.
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return recs_.empty(); }
    int RecordCount() const;
    // 1-based; 0 when there is no record.
    int RecNo() const { return recs_.empty() ? 0 : cur_ + 1; }
    void RecNo(int recNo);
    // keyFields "A;B" with one value each; moves to the first match.
    bool Locate(const std::string& keyFields, const std::vector<rtl::Variant>& keyValues,
                TLocateOptions options = {});

    // Edit states. Editing needs cached updates or an update object (whose
    // statements then run at Post and Delete).
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    TUpdateStatus UpdateStatus() const;

    // Cached updates: changes stay in the cache until ApplyUpdates runs their
    // statements (the caller's transaction decides); a failure leaves every
    // change pending. CommitUpdates then forgets the applied changes.
    bool CachedUpdates = false;
    void SetUpdateObject(TUpdateSQL* updateObject);
    TUpdateSQL* UpdateObject() const { return updateObject_; }
    bool UpdatesPending() const { return !log_.empty(); }
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();

    // Values of any record without moving to it (grids).
    rtl::Variant RecordValue(int rec, int field) const;
    std::string RecordText(int rec, int field) const;
    // The same through the field's mask or display format.
    std::string RecordDisplayText(int rec, int field) const;

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord;
    // Replaces the update object's statement for a change; sets the action.
    TUpdateRecordEvent OnUpdateRecord;
    // A database error while applying a change; the action says what next
    // (uaFail passes the error on).
    TUpdateErrorEvent OnUpdateError;

    // Observers of changes (grids, data-aware controls).
    int AddObserver(std::function<void(const TDataEvent&)> observer);
    void RemoveObserver(int id);

private:
    friend class TField;
    friend class TParams;
    friend class TUpdateSQL;
    friend class TDatabase;
    friend struct detail::Access;

    struct Rec {
        std::int32_t row; // row of the fetched result, -1 for a record made here
        std::int32_t ext; // index into exts_, -1 while it is the fetched row
    };
    struct Ext {
        std::vector<rtl::Variant> values;
        std::int32_t oldExt = -1; // committed values, -1: the fetched row
        TUpdateStatus status = usUnmodified;
        std::uint64_t seq = 0;    // order of the first pending change
    };
    struct LogEntry {
        enum Kind { Modified, Inserted, Deleted } kind;
        int index;
        Rec before;
        bool cached; // a delete that went to deleted_
    };

    void SqlChanged();
    std::string TextOf(const Rec& r, int field) const;
    rtl::Variant ApplyNewValue(int field) const;
    rtl::Variant ApplyOldValue(int field) const;
    void Notify(TDataEvent::Kind kind, int row = -1, int field = -1, int count = 0);
    void CheckActive() const;
    void CheckBrowseMode();
    void CheckModifiable() const;
    void DoScroll(int newCur);
    void InsertAt(int index);
    void ClearResult();
    void TakePage(pg_result* page);
    // Reads pages until record index is held or the server has no more.
    bool Reach(int index) const;
    pg_result* PageOf(int& row) const;

    // Record access.
    const Rec* CurrentRec() const;
    bool ReadingEditBuffer() const;
    bool RowValueNull(const Rec& r, int field) const;
    rtl::Variant RecValue(const Rec& r, int field) const;
    rtl::Variant RecOldValue(const Rec& r, int field) const;
    rtl::Variant FetchedValue(int row, int field) const;
    const char* FetchedText(int row, int field) const;
    rtl::Variant CurrentValue(int field) const;
    void SetCurrentValue(int field, const rtl::Variant& v);
    std::vector<rtl::Variant> RecValues(const Rec& r) const;
    int NewExt(Ext e);
    void ApplyRecord(const Rec& r, TUpdateKind kind);

    // The text as last changed, parsed (pgText_, paramNames_, Params).
    void ParseText();
    std::string pgText_;                 // the SQL with $n placeholders
    std::vector<std::string> paramNames_; // name of each $n
    std::string parsedFrom_;             // the last text parsed, and what it gave
    std::string parsedText_;
    std::vector<std::string> parsedNames_;
    bool parsedOpen_ = false;            // parsedFrom_ ends inside a quote or comment
    // Each field's index by its name folded to lower-case letters (names
    // compare as SameText does), the first of equal names: a layout reads
    // a hundred-column document by name.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> fieldIndex_;
    TDataSetState state_ = dsInactive;
    // The fetched rows, in pages of pageRows_ rows (the last may have fewer).
    std::vector<pg_result*> pages_;
    int pageRows_ = 0;
    int fetchedRows_ = 0;
    std::unique_ptr<detail::Cursor> cursor_; // open while the server has more
    int encoding_ = -1;                  // of result_'s texts, -1: UTF-8 already
    std::vector<Rec> recs_;
    std::vector<Ext> exts_;
    std::vector<Rec> deleted_;
    std::vector<LogEntry> log_;
    std::vector<rtl::Variant> edit_;
    const Rec* applying_ = nullptr;
    TDatabase* openOn_ = nullptr;
    std::shared_ptr<detail::Statement> statement_; // prepared for pgText_
    TUpdateSQL* updateObject_ = nullptr;
    int cur_ = 0;
    bool eof_ = true, bof_ = true;
    int rowsAffected_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::vector<std::pair<int, std::function<void(const TDataEvent&)>>> observers_;
    int nextObserver_ = 1;
};

// Datasets in the system's sense are queries.
using TDataSet = TQuery;

} // namespace db
