#pragma once
// Grids over a dataset: rows are its records, the current row follows the
// dataset's current record both ways. TDBGrid is the plain data grid;
// TcxGrid is the advanced grid, a table view with a footer of summaries.
#include <QPointer>
#include <QFrame>
#include <QTableView>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DataSetModel.h"
#include "platform/ui/DBCtrls.h"

class QLabel;
class QHBoxLayout;

namespace ui {

class TDataGridView;

// A column: the field it shows, its heading and width (pixels; -1 keeps
// the view's default).
struct TColumn {
    std::string FieldName;
    std::string Title;             // empty: the field's display label
    int Width = -1;
    Qt::Alignment TitleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // A check box in place of the text: checked when the field holds
    // ValueChecked; a click or the space bar writes the other value and
    // posts the row, in a grid that is read-only otherwise too.
    bool CheckBox = false;
    // Shown only, in a grid whose other cells take what is typed.
    bool ReadOnly = false;
    std::string ValueChecked = "1";
    std::string ValueUnchecked = "0";
    TDataGridView* Grid = nullptr;
    int Index = 0;
    // The field in the open dataset, nullptr otherwise.
    db::TField* Field() const;
};

class TDataGridView : public QTableView {
    Q_OBJECT
public:
    explicit TDataGridView(QWidget* parent = nullptr);
    ~TDataGridView() override;

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);

    // No columns: one per field, in the dataset's order (the default columns).
    std::vector<TColumn>& Columns() { return columns_; }
    TColumn& AddColumn(const std::string& fieldName, const std::string& title = {}, int width = -1,
                       Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter);
    TColumn& AddCheckColumn(const std::string& fieldName, const std::string& title = {}, int width = -1);
    void ClearColumns();
    int ColumnCount() const;
    // The column of a view position (the default columns are made on demand).
    TColumn* ColumnAt(int index);

    // The selected column, 0-based over the shown columns.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);

    // Kept for the screens that lock a grid's editing.
    bool ReadOnly = false;

    // Cells typed into in place: a key or a click on the current cell opens
    // its editor, and what is typed goes into the record's field. Off
    // unless a screen asks for it.
    void SetEditable(bool editable);
    bool Editable() const;

    // Whole rows selected, several at a time with Ctrl and Shift.
    void SetMultiSelect(bool multi);
    // The dataset's records (0-based) whose rows are selected, in order.
    std::vector<int> SelectedRows() const;

    std::function<void(TColumn& Column)> OnTitleClick;
    // The column the current cell leaves for another of the same grid.
    std::function<void(TColumn& Column)> OnColExit;

    // The text of the cell being typed goes into its field, the row put in
    // edit first; a text the field refuses throws its error and the cell
    // stays open.
    void CommitEditor();

    // A row being typed: a cell's editor holding a change, or the dataset's
    // row in insert or edit with a shown cell changed (a new row once one of
    // its shown cells holds something).
    bool RowTyped() const;
    // The open cell goes into its field and the row in insert or edit is
    // posted; one with nothing typed is given back instead. A refusal passes
    // on; one that said nothing is told first, with the focus on the grid.
    void PostRow();
    // The open cell closed unread and the row in insert or edit cancelled.
    void CancelRow();

signals:
    void titleClick(ui::TColumn* column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A cell's text the field refuses is told, not dropped without a word.
    void commitData(QWidget* editor) override;

private:
    class HeaderModel;
    // The editor's text into its field; what the field refused comes back.
    std::exception_ptr CommitText(QWidget* editor);
    // The check-box column showing the dataset's field, nullptr when none.
    const TColumn* CheckColumn(int field) const;
    // Whether the column showing the dataset's field is shown only.
    bool ColumnReadOnly(int field) const;
    void ApplyColumns();
    void DefaultColumns();
    // The width of a column that has none of its own.
    int DefaultWidth(int field) const;
    QPointer<TDataSource> source_;
    db::TDataSetModel model_;
    std::unique_ptr<HeaderModel> header_;
    std::vector<TColumn> columns_;
    bool defaultColumns_ = true;
    bool following_ = false;
    bool leavingColumn_ = false;
    bool committing_ = false;
};

class TDBGrid : public TDataGridView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr) : TDataGridView(parent) {}
};

// The advanced grid's table view.
class TcxGridDBTableView : public TDataGridView {
    Q_OBJECT
public:
    explicit TcxGridDBTableView(QWidget* parent = nullptr) : TDataGridView(parent) {}
};

// The advanced grid: a table view and, when FooterVisible, a footer line
// holding the summaries of the view's columns.
class TcxGrid : public QFrame {
    Q_OBJECT
public:
    explicit TcxGrid(QWidget* parent = nullptr);
    TcxGridDBTableView* View() const { return view_; }

    // The record count under a column, through a FormatFloat mask such as
    // "Total:,0".
    void AddCountSummary(int column, const std::string& format);
    void SetFooterVisible(bool visible);
    // The text the footer shows under a column ("" when none).
    std::string FooterText(int column) const;

private:
    void UpdateFooter();
    struct Summary {
        int column;
        std::string format;
    };
    TcxGridDBTableView* view_;
    QFrame* footer_;
    QHBoxLayout* footerLayout_;
    std::vector<Summary> summaries_;
    std::vector<QLabel*> footerLabels_;
};

// What is being typed where the focus is goes into its field: a bound
// control's text, or the open cell of the grid it lies in. A save from a
// button that takes no focus calls it first.
void UpdateActiveRecord(QWidget* active);

// A row the clerk left half-typed in a grid and the grid refused without a
// word.
inline constexpr const char* kLinhaIncompleta =
    "Atenção! A linha em digitação está incompleta e não pode ser gravada. Por favor, verifique!";

// The rows typed in the editable grids of a form (its own window, not the
// dialogs it opens), for the question the form asks before it closes or
// saves: whether there is one; "Yes" posts each (the first refusal passes
// on and the form stays); "No" drops each.
bool RowsTyped(QWidget* form);
void PostTypedRows(QWidget* form);
void CancelTypedRows(QWidget* form);

} // namespace ui
