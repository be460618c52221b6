#pragma once
// The advanced grid's database views: a table view and a banded table view
// over a data source. A view column has its caption, its bound field, its
// width, whether it shows and the sort order the view marks on it; the rows
// come in the dataset's own order (the screens order the query itself). A
// click on a column title focuses the column, tells OnColumnHeaderClick and
// then turns the column's sort order (ascending first, then alternating),
// the other columns losing theirs.
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/DBGrids.h"

namespace ui {

class TcxGridTableView;

enum TcxDataSortOrder { soNone, soAscending, soDescending };

struct TcxGridColumn {
    std::string Name;
    std::string Caption;
    // The field of the column's data binding.
    std::string FieldName;
    int Width = 64;
    bool Visible = true;
    TcxDataSortOrder SortOrder = soNone;
    // The band that holds the column (banded views).
    int BandIndex = 0;
    TcxGridTableView* GridView = nullptr;
    int Index = 0;
    // The bound field in the open dataset, nullptr otherwise.
    db::TField* Field() const;
};

// Where a view takes its rows from.
class TcxGridDataController {
public:
    TDataSource* DataSource = nullptr;
    db::TQuery* DataSet() const { return DataSource ? DataSource->DataSet() : nullptr; }
};

class TcxGridTableView : public TcxGridDBTableView {
    Q_OBJECT
public:
    explicit TcxGridTableView(QWidget* parent = nullptr);

    TcxGridDataController& DataController() { return controller_; }
    void SetDataSource(TDataSource* source);

    TcxGridColumn& AddColumn(const std::string& name, const std::string& fieldName, const std::string& caption,
                             int width = 64);
    int ColumnCount() const { return int(viewColumns_.size()); }
    TcxGridColumn& Column(int index);
    TcxGridColumn* FindColumn(const std::string& name);
    // Shows what the columns' properties say after the caller changed them.
    void ColumnsChanged();

    // The column that holds the focus, nullptr when none does.
    TcxGridColumn* FocusedColumn();
    void SetFocusedColumn(TcxGridColumn* column);

    std::function<void(TcxGridTableView& Sender, TcxGridColumn& Column)> OnColumnHeaderClick;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    std::vector<TcxGridColumn> viewColumns_;
    // Inserts the column at position (its display order); returns it.
    TcxGridColumn& InsertColumn(std::size_t position, TcxGridColumn column);

private:
    void Rebuild();
    TcxGridColumn* ColumnOfSection(int logical);
    TcxGridDataController controller_;
    int focused_ = -1;
    bool rebuilding_ = false;
    bool resetting_ = false;
};

struct TcxGridBand {
    std::string Caption;
};

// A table view whose columns stand under bands, a caption line above their
// titles. The columns are kept band by band, in the order they show.
class TcxGridBandedTableView : public TcxGridTableView {
    Q_OBJECT
public:
    explicit TcxGridBandedTableView(QWidget* parent = nullptr);

    int AddBand(const std::string& caption);
    int BandCount() const { return int(bands_.size()); }
    const TcxGridBand& Band(int index) const { return bands_[std::size_t(index)]; }
    TcxGridColumn& AddColumn(int band, const std::string& name, const std::string& fieldName,
                             const std::string& caption, int width = 64);
    // The band's caption area in view coordinates; empty when none of its
    // columns shows.
    QRect BandRect(int band) const;

protected:
    void updateGeometries() override;

private:
    class BandHeader;
    std::vector<TcxGridBand> bands_;
    BandHeader* bandHeader_;
};

} // namespace ui
