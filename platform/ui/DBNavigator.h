#pragma once
// Data-aware controls that move through the records of a data source: the
// navigator (insert and delete buttons) and the control grid (the same
// panel repeated once per record). A control of ours bound to the same data
// source and being typed in writes its value before either moves the
// dataset; neither takes the focus when clicked.
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

// A navigator with insert and delete only; deleting asks nothing.
class TDBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit TDBNavigator(QWidget* parent = nullptr);
    void SetDataSource(TDataSource* source);
    TDataSource* DataSource() const { return source_; }

    TSpeedButton* BtnInsert;
    TSpeedButton* BtnDelete;

private:
    void Refresh();
    TDataSource* source_ = nullptr;
    QMetaObject::Connection connection_;
};

// A control grid: RowCount rows of the same panel, one per record. The
// current record's row holds the real controls (placed by the form in
// Panel()); the other rows show the texts of those controls' fields, and a
// click on one makes its record current.
class TDBCtrlGrid : public QFrame {
    Q_OBJECT
public:
    explicit TDBCtrlGrid(QWidget* parent = nullptr, int rowCount = 8);
    ~TDBCtrlGrid() override;
    void SetDataSource(TDataSource* source);
    TDataSource* DataSource() const { return source_; }

    int RowCount() const { return int(rows_.size()); }
    // The panel of the current row, where the bound controls go.
    QWidget* Panel() const { return panel_; }
    // The record (0-based) a row shows, -1 for an empty row.
    int RecordOfRow(int row) const;
    // What a row other than the current one shows for each bound control.
    std::vector<std::string> RowTexts(int row) const;
    // As a click on a row: its record becomes current.
    void ClickRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Linha {
        QFrame* frame = nullptr;
        std::vector<QLabel*> labels;
    };
    void Refresh();
    std::vector<TDBControl*> Controles() const;
    TDataSource* source_ = nullptr;
    QMetaObject::Connection connection_;
    QWidget* panel_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::vector<Linha> rows_;
    int top_ = 0;
    bool refreshing_ = false;
};

} // namespace ui
