#pragma once
// A Qt item model over a dataset: columns are its fields (titled by their
// display labels), rows its records. It follows the dataset's changes; which
// row is current is the grid's business, through CurrentRow/SetCurrentRow
// and currentRowChanged.
#include <QAbstractTableModel>

#include <exception>
#include <utility>

#include "platform/db/Query.h"

namespace db {

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(TQuery* dataSet = nullptr, QObject* parent = nullptr);
    ~TDataSetModel() override;

    void SetDataSet(TQuery* dataSet);
    TQuery* DataSet() const { return ds_; }

    // 0-based row of the dataset's current record, -1 when closed or empty.
    int CurrentRow() const;
    void SetCurrentRow(int row);

    // Cells take what is typed into the record's field, the row made
    // current and put in edit first; a value the field refuses is not
    // taken, and its error waits in TakeRefusal for the view to tell.
    bool Editable = false;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The error of the last value refused, once; null when none.
    std::exception_ptr TakeRefusal() { return std::exchange(refused_, nullptr); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // A dataset that fetches on demand gives the view its rows as it scrolls.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void currentRowChanged(int row);

private:
    void OnDataEvent(const TDataEvent& e);
    TQuery* ds_ = nullptr;
    int observer_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::exception_ptr refused_;
};

} // namespace db
