/*
 * Shows a dataset's records to Qt views and writes cell edits back. An observer on the dataset
 * feeds OnDataEvent, which turns each change into the matching model signals. Shape comes from the
 * cached rows_ and columns_, while cell contents are read live from the dataset. setData sends no
 * dataChanged itself: views hear of an edit through the dataset's own events.
 */
#include "platform/db/DataSetModel.h"

#include <QDateTime>

#include <algorithm>

#include "platform/rtl/DateUtils.h"

namespace db {

TDataSetModel::TDataSetModel(TQuery* dataSet, QObject* parent) : QAbstractTableModel(parent)
{
    SetDataSet(dataSet);
}

TDataSetModel::~TDataSetModel()
{
    // The observer's lambda holds this model's address, so it must not outlive the model.
    if (ds_)
        ds_->RemoveObserver(observer_);
}

void TDataSetModel::SetDataSet(TQuery* dataSet)
{
    beginResetModel();
    // The old dataset lets go of the observer before ds_ changes, since the id belongs to that
    // dataset.
    if (ds_)
        ds_->RemoveObserver(observer_);
    ds_ = dataSet;
    observer_ = ds_ ? ds_->AddObserver([this](const TDataEvent& e) { OnDataEvent(e); }) : 0;
    // A closed dataset shows as an empty table; a later Reset event brings the real counts.
    rows_ = ds_ && ds_->Active() ? ds_->FetchedCount() : 0;
    columns_ = ds_ && ds_->Active() ? ds_->FieldCount() : 0;
    endResetModel();
}

int TDataSetModel::CurrentRow() const
{
    if (!ds_ || !ds_->Active() || ds_->IsEmpty())
        return -1;
    // RecNo counts from 1: record 1 is row 0.
    return ds_->RecNo() - 1;
}

void TDataSetModel::SetCurrentRow(int row)
{
    // Asking for the row already current does nothing, so a grid that answers currentRowChanged by
    // calling this does not go round in circles.
    if (ds_ && ds_->Active() && row >= 0 && row < ds_->FetchedCount() && row != CurrentRow())
        ds_->RecNo(row + 1);
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (Editable && ds_ && ds_->Active() && index.isValid()) f |= Qt::ItemIsEditable;
    return f;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!Editable || role != Qt::EditRole || !ds_ || !ds_->Active() || !index.isValid() ||
        index.column() >= ds_->FieldCount())
        return false;
    try {
        // The row comes first, then edit mode, then the field, because Fields reads and writes the
        // current record.
        if (index.row() != CurrentRow()) SetCurrentRow(index.row());
        if (ds_->State() != dsEdit && ds_->State() != dsInsert) ds_->Edit();
        TField& f = ds_->Fields[index.column()];
        const std::string texto = value.toString().toStdString();
        // An emptied cell clears the field instead of passing it an empty text.
        if (texto.empty()) f.Clear();
        else f.AsString(texto);
    } catch (const std::exception&) {
        // Kept rather than thrown on, as exceptions must not cross Qt's event handling. A failed
        // move or Edit lands here too, and a newer error replaces one not yet taken.
        refused_ = std::current_exception();
        return false;
    }
    return true;
}

// A table has no child rows, so a valid parent reports none.
int TDataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

bool TDataSetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && ds_ && ds_->Active() && !ds_->AllFetched();
}

void TDataSetModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // A failure to read further shows on the next step that needs the rows.
    try {
        // rows_ is not touched here; it grows when the RowsFetched event arrives.
        ds_->FetchMore();
    } catch (const std::exception&) {
    }
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    // In the middle of an insert or removal the two counts can differ. With rows_ at 10 and 9
    // records left, row 9 gives an empty value instead of reading past the end.
    if (!ds_ || !ds_->Active() || !index.isValid() || index.row() >= std::min(rows_, ds_->FetchedCount()) ||
        index.column() >= ds_->FieldCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(ds_->RecordDisplayText(index.row(), index.column()));
    if (role != Qt::EditRole)
        return {};
    // Editors get the typed value, not the formatted text; a null becomes an invalid QVariant.
    rtl::Variant v = ds_->RecordValue(index.row(), index.column());
    switch (v.type()) {
    case rtl::Variant::Type::Null: return {};
    case rtl::Variant::Type::Integer: return QVariant::fromValue(qlonglong(v.AsInteger()));
    case rtl::Variant::Type::Number: return v.AsFloat();
    case rtl::Variant::Type::Boolean: return v.AsBoolean();
    case rtl::Variant::Type::DateTime: {
        rtl::TDateTimeParts p = rtl::DecodeDateTime(v.AsDateTime());
        return QDateTime(QDate(p.Year, p.Month, p.Day),
                         QTime(p.Hour, p.Minute, p.Second, p.MilliSecond));
    }
    default: return QString::fromStdString(v.AsString());
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (!ds_ || section < 0 || section >= ds_->FieldCount())
        return {};
    return QString::fromStdString(ds_->Fields[section].DisplayLabel());
}

void TDataSetModel::OnDataEvent(const TDataEvent& e)
{
    // Handled before the line that asks ds_ whether it is active. The observer is not removed, as
    // the dataset is going away with it.
    if (e.kind == TDataEvent::Destroyed) {
        beginResetModel();
        ds_ = nullptr;
        observer_ = 0;
        rows_ = columns_ = 0;
        endResetModel();
        return;
    }
    // The counts this model reports move only between the begin and end
    // calls, so views always see a consistent model.
    const int rows = ds_->Active() ? ds_->FetchedCount() : 0;
    switch (e.kind) {
    case TDataEvent::Reset:
        beginResetModel();
        rows_ = rows;
        columns_ = ds_->Active() ? ds_->FieldCount() : 0;
        endResetModel();
        emit currentRowChanged(CurrentRow());
        break;
    // Qt wants the begin call before the count changes and the end call after, so the dataset
    // announces an insert or a removal in two events, which must come in pairs.
    case TDataEvent::RowInserting:
        beginInsertRows({}, e.row, e.row);
        break;
    case TDataEvent::RowInserted:
        rows_ = rows;
        endInsertRows();
        break;
    case TDataEvent::RowRemoving:
        beginRemoveRows({}, e.row, e.row);
        break;
    case TDataEvent::RowRemoved:
        rows_ = rows;
        endRemoveRows();
        break;
    case TDataEvent::RowChanged:
    case TDataEvent::StateChanged:
        // Without columns the last index would be -1, so there is nothing to repaint.
        if (e.row >= 0 && e.row < rows_ && columns_ > 0)
            emit dataChanged(index(e.row, 0), index(e.row, columns_ - 1));
        break;
    case TDataEvent::FieldChanged:
        if (e.row >= 0 && e.row < rows_)
            emit dataChanged(index(e.row, e.field), index(e.row, e.field));
        break;
    case TDataEvent::RowsFetched:
        // Qt takes the last row inclusively: 25 rows fetched from row 50 are 50 to 74.
        beginInsertRows({}, e.row, e.row + e.count - 1);
        rows_ = rows;
        endInsertRows();
        break;
    case TDataEvent::Scrolled:
        emit currentRowChanged(e.row);
        break;
    case TDataEvent::UpdateRecord:
    case TDataEvent::Destroyed:
        break;
    }
}

} // namespace db
