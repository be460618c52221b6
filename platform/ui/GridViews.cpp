/*
 * Keeps a list of view columns on top of a data grid and carries their captions, widths,
 * visibility and focus over to it. The list in viewColumns_ is the master: Rebuild recreates the
 * grid's own columns from it, and ColumnsChanged reapplies their settings whenever the model is
 * reset. Header sections are addressed by field index, so each step that touches a section goes
 * through Field() and does nothing while the dataset is closed. The rebuilding_ and resetting_
 * flags keep the grid's own signals from being taken for user actions. The banded view adds a
 * strip of captions whose rectangles are computed from the sections below it.
 */
#include "platform/ui/GridViews.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/EventGuard.h"

namespace ui {

db::TField* TcxGridColumn::Field() const
{
    db::TQuery* ds = GridView ? GridView->DataController().DataSet() : nullptr;
    return ds && ds->Active() ? ds->FindField(FieldName) : nullptr;
}

TcxGridTableView::TcxGridTableView(QWidget* parent) : TcxGridDBTableView(parent)
{
    // After the grid has laid its columns out again (a reopened dataset),
    // the hidden ones go back out of sight.
    // The focused column stays focused over it.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { resetting_ = true; });
    // The flag is cleared first, so that the focus set below counts again. focused_ still holds
    // the column from before the reset, because currentChanged ignored what happened in between.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        resetting_ = false;
        ColumnsChanged();
        if (TcxGridColumn* c = FocusedColumn()) SetFocusedColumn(c);
    });
    // The grid's columns are created in the order of viewColumns_, so the clicked column's Index
    // finds its view column.
    connect(this, &TDataGridView::titleClick, this, [this](TColumn* c) {
        if (!c || c->Index < 0 || c->Index >= ColumnCount()) return;
        TcxGridColumn& column = viewColumns_[std::size_t(c->Index)];
        SetFocusedColumn(&column);
        bool feito = false;
        Guard(this, [&] {
            if (OnColumnHeaderClick) OnColumnHeaderClick(*this, column);
            feito = true;
        });
        // Guard swallows what the handler throws, so feito is the sign that it finished; after a
        // failure the sort marks stay as they were.
        if (!feito) return;
        // Worked out before the loop clears the marks, since afterwards it would read soNone and
        // give ascending each time. An ascending column turns descending; an unsorted or
        // descending one turns ascending.
        const TcxDataSortOrder nova = column.SortOrder == soAscending ? soDescending : soAscending;
        for (TcxGridColumn& outra : viewColumns_)
            outra.SortOrder = soNone;
        column.SortOrder = nova;
    });
    // The width the user gives a column on the screen is the column's.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // Size 0 comes from hiding a section, and storing it would lose the width to restore when
        // the column is shown again.
        if (rebuilding_ || size <= 0 || isColumnHidden(logical)) return;
        if (TcxGridColumn* c = ColumnOfSection(logical)) c->Width = size;
    });
}

void TcxGridTableView::SetDataSource(TDataSource* source)
{
    controller_.DataSource = source;
    TDataGridView::SetDataSource(source);
    // Runs after the source is in place, because visibility and section widths can be applied only
    // once the fields are found.
    ColumnsChanged();
}

TcxGridColumn& TcxGridTableView::InsertColumn(std::size_t position, TcxGridColumn column)
{
    column.GridView = this;
    if (column.Name.empty()) column.Name = objectName().toStdString() + column.FieldName;
    // A position past the end is brought back to the end, so the column is appended.
    const auto at = viewColumns_.insert(viewColumns_.begin() + std::ptrdiff_t(std::min(position, viewColumns_.size())),
                                        std::move(column));
    const int index = int(at - viewColumns_.begin());
    // Focus is kept by index and must follow its column: with column 2 focused, an insertion at 1
    // moves it to 3. The value -1, no focus, is never shifted.
    if (focused_ >= index) ++focused_;
    Rebuild();
    return viewColumns_[std::size_t(index)];
}

TcxGridColumn& TcxGridTableView::AddColumn(const std::string& name, const std::string& fieldName,
                                           const std::string& caption, int width)
{
    TcxGridColumn c;
    c.Name = name;
    c.FieldName = fieldName;
    c.Caption = caption;
    c.Width = width;
    return InsertColumn(viewColumns_.size(), std::move(c));
}

TcxGridColumn& TcxGridTableView::Column(int index)
{
    if (index < 0 || index >= ColumnCount())
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    return viewColumns_[std::size_t(index)];
}

TcxGridColumn* TcxGridTableView::FindColumn(const std::string& name)
{
    for (TcxGridColumn& c : viewColumns_)
        if (rtl::AnsiUpperCase(c.Name) == rtl::AnsiUpperCase(name)) return &c;
    return nullptr;
}

// Index is renumbered here, so it matches the position in viewColumns_ after any insertion. The
// focus is saved first and put back last, since the grid may move its current cell while its
// columns are recreated.
void TcxGridTableView::Rebuild()
{
    rebuilding_ = true;
    const int focado = focused_;
    TDataGridView::ClearColumns();
    for (std::size_t i = 0; i < viewColumns_.size(); ++i) {
        TcxGridColumn& c = viewColumns_[i];
        c.Index = int(i);
        TDataGridView::AddColumn(c.FieldName, c.Caption, c.Width);
    }
    rebuilding_ = false;
    ColumnsChanged();
    focused_ = focado;
    if (TcxGridColumn* c = FocusedColumn()) SetFocusedColumn(c);
}

void TcxGridTableView::ColumnsChanged()
{
    if (viewColumns_.empty()) return;
    std::vector<TColumn>& linhas = Columns();
    // Differing counts mean that the grid's columns no longer mirror the view's. Rebuild comes
    // back here when it has finished; during a rebuild the list is only partly filled, so nothing
    // is applied.
    if (linhas.size() != viewColumns_.size()) {
        if (!rebuilding_) Rebuild();
        return;
    }
    rebuilding_ = true;
    for (std::size_t i = 0; i < viewColumns_.size(); ++i) {
        const TcxGridColumn& c = viewColumns_[i];
        linhas[i].Title = c.Caption;
        linhas[i].Width = c.Width;
        // Title and Width are set even without a field; the section itself waits for an open
        // dataset. A column in position 0 whose field has index 3 governs section 3. A hidden
        // column keeps its width in Width until it is visible.
        if (db::TField* f = c.Field()) {
            setColumnHidden(f->Index(), !c.Visible);
            if (c.Visible) setColumnWidth(f->Index(), c.Width);
        }
    }
    rebuilding_ = false;
    horizontalHeader()->viewport()->update();
}

// Gives nullptr for a section that no view column is bound to; when two columns share a field, the
// first wins.
TcxGridColumn* TcxGridTableView::ColumnOfSection(int logical)
{
    for (TcxGridColumn& c : viewColumns_)
        if (db::TField* f = c.Field(); f && f->Index() == logical) return &c;
    return nullptr;
}

TcxGridColumn* TcxGridTableView::FocusedColumn()
{
    return focused_ >= 0 && focused_ < ColumnCount() ? &viewColumns_[std::size_t(focused_)] : nullptr;
}

void TcxGridTableView::SetFocusedColumn(TcxGridColumn* column)
{
    // A null column or one of another view clears the focus. A hidden column, or one without a
    // field, is still remembered here, and the selection follows at a later reset or rebuild.
    focused_ = column && column->GridView == this ? column->Index : -1;
    db::TField* f = column ? column->Field() : nullptr;
    // SetSelectedIndex is given the place on the screen, which differs from the field index once
    // sections have been moved.
    if (f && !isColumnHidden(f->Index())) SetSelectedIndex(horizontalHeader()->visualIndex(f->Index()));
}

void TcxGridTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    TcxGridDBTableView::currentChanged(current, previous);
    if (!current.isValid() || rebuilding_ || resetting_) return;
    if (TcxGridColumn* c = ColumnOfSection(current.column())) focused_ = c->Index;
}

// --- banded view -------------------------------------------------------------

// The line of band captions above the column titles.
class TcxGridBandedTableView::BandHeader : public QWidget {
public:
    explicit BandHeader(TcxGridBandedTableView* view) : QWidget(view), view_(view) { setObjectName("BandHeader"); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // BandRect counts from the header's left edge, while painting counts from this widget's.
        // With the header at x 13 and the strip at 1, the bands shift by 12.
        const int deslocamento = view_->horizontalHeader()->x() - x();
        for (int b = 0; b < view_->BandCount(); ++b) {
            QRect r = view_->BandRect(b);
            if (r.isEmpty()) continue;
            r.translate(deslocamento, 0);
            p.fillRect(r, palette().button());
            p.setPen(palette().mid().color());
            // An outline is drawn one pixel beyond the rectangle's width and height, so it is
            // shrunk to stay inside the band.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            p.drawText(r, Qt::AlignCenter, QString::fromStdString(view_->Band(b).Caption));
        }
    }

private:
    TcxGridBandedTableView* view_;
};

TcxGridBandedTableView::TcxGridBandedTableView(QWidget* parent)
    : TcxGridTableView(parent), bandHeader_(new BandHeader(this))
{
    QHeaderView* h = horizontalHeader();
    for (auto sinal : {&QHeaderView::sectionResized, &QHeaderView::sectionMoved})
        connect(h, sinal, bandHeader_, [this] { bandHeader_->update(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, bandHeader_, [this] { bandHeader_->update(); });
}

int TcxGridBandedTableView::AddBand(const std::string& caption)
{
    bands_.push_back({caption});
    // The first band makes the strip appear, which changes the grid's margins.
    updateGeometries();
    return BandCount() - 1;
}

TcxGridColumn& TcxGridBandedTableView::AddColumn(int band, const std::string& name, const std::string& fieldName,
                                                 const std::string& caption, int width)
{
    if (band < 0 || band >= BandCount())
        throw rtl::Exception("List index out of bounds (" + std::to_string(band) + ")");
    // After the last column of its band, or of the bands before it.
    std::size_t position = 0;
    // Keeps a band's columns side by side. With band indexes 0, 0, 1, 2, a new column of band 1
    // goes to position 3, before the one of band 2.
    for (std::size_t i = 0; i < viewColumns_.size(); ++i)
        if (viewColumns_[i].BandIndex <= band) position = i + 1;
    TcxGridColumn c;
    c.Name = name;
    c.FieldName = fieldName;
    c.Caption = caption;
    c.Width = width;
    c.BandIndex = band;
    TcxGridColumn& novo = InsertColumn(position, std::move(c));
    bandHeader_->update();
    return novo;
}

QRect TcxGridBandedTableView::BandRect(int band) const
{
    const QHeaderView* h = horizontalHeader();
    // The right edge starts below the left one to mean that no visible column was found yet.
    // Columns at 40 (width 60) and 100 (width 80) give a left edge of 40 and a width of 140; a
    // band with none gives an empty rectangle, which painting skips.
    int esquerda = 0, direita = -1;
    for (const TcxGridColumn& c : viewColumns_) {
        db::TField* f = c.BandIndex == band ? c.Field() : nullptr;
        if (!f || isColumnHidden(f->Index())) continue;
        const int x = h->sectionViewportPosition(f->Index());
        const int fim = x + h->sectionSize(f->Index());
        if (direita < esquerda) esquerda = x, direita = fim;
        else esquerda = std::min(esquerda, x), direita = std::max(direita, fim);
    }
    if (direita < esquerda) return {};
    return QRect(esquerda, 0, direita - esquerda, bandHeader_->height());
}

void TcxGridBandedTableView::updateGeometries()
{
    // The base lays out the header first; the strip then takes the header's place and pushes it
    // down.
    TcxGridTableView::updateGeometries();
    if (!bandHeader_) return;
    QHeaderView* h = horizontalHeader();
    const int altura = bands_.empty() ? 0 : h->sizeHint().height();
    const QMargins m = viewportMargins();
    const QRect cabecalho = h->geometry();
    if (altura > 0) {
        // The top margin is built from the header's height instead of being added to the old
        // margin, so repeated calls do not pile up: a header of 24 with a strip of 24 gives 48.
        setViewportMargins(m.left(), cabecalho.height() + altura, m.right(), m.bottom());
        h->setGeometry(cabecalho.x(), cabecalho.y() + altura, cabecalho.width(), cabecalho.height());
    }
    bandHeader_->setGeometry(frameWidth(), cabecalho.y(), width() - 2 * frameWidth(), altura);
    bandHeader_->setVisible(altura > 0);
    bandHeader_->update();
}

} // namespace ui
