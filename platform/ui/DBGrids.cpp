/*
 * Draws a dataset as a table, lets its cells and tick boxes be edited, and adds a frame with a
 * count footer. Data goes from the dataset through model_ and then the header_ proxy, which adds
 * titles, tick boxes and per-column flags, to the view; writes return the same way. A column is
 * tied to its field by name, and the field's index is the logical section number throughout, while
 * the order on screen lives in the header. The current row is kept equal on both sides, with
 * following_ marking moves that must not be sent back to the dataset. A refused cell text is
 * rethrown to code that asked for the commit, but goes to the handler when Qt asked for it.
 */
#include "platform/ui/DBGrids.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMetaProperty>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

namespace ui {

namespace {

// The grid's titles. The header forgets what its titles measure at every
// reset of the model (each opening of the dataset); the measure of a title
// depends only on its text and font, so each is measured once per font.
class TGridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    // Answers from medidas_ when the title was already measured, otherwise asks Qt and keeps the
    // answer. It is const, as Qt declares it, which is why the cache members are mutable.
    QSize sectionSizeFromContents(int logical) const override
    {
        const QAbstractItemModel* m = model();
        // A size hint or an icon from the model makes the size depend on more than text and font,
        // so such a section is measured by Qt each time and stays out of the cache.
        if (!m || m->headerData(logical, orientation(), Qt::SizeHintRole).isValid() ||
            m->headerData(logical, orientation(), Qt::DecorationRole).isValid())
            return QHeaderView::sectionSizeFromContents(logical);
        const QVariant papel = m->headerData(logical, orientation(), Qt::FontRole);
        const QFont fonte = papel.canConvert<QFont>() ? qvariant_cast<QFont>(papel) : font();
        // The cache key is the text alone, so a change of font or of the sort indicator, which
        // takes room in the section, must empty the cache before the lookup below.
        if (fonte != fonteMedidas_ || isSortIndicatorShown() != indicadorMedidas_) {
            medidas_.clear();
            fonteMedidas_ = fonte;
            indicadorMedidas_ = isSortIndicatorShown();
        }
        const QString texto = m->headerData(logical, orientation(), Qt::DisplayRole).toString();
        if (const auto it = medidas_.constFind(texto); it != medidas_.cend()) return *it;
        const QSize medida = QHeaderView::sectionSizeFromContents(logical);
        medidas_.insert(texto, medida);
        return medida;
    }
    void changeEvent(QEvent* e) override
    {
        // Style and layout direction enter the measure but are not compared in
        // sectionSizeFromContents, so the measures have to be dropped here.
        if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange ||
            e->type() == QEvent::LayoutDirectionChange)
            medidas_.clear();
        QHeaderView::changeEvent(e);
    }

private:
    // The measures hold for one font and sort indicator.
    mutable QHash<QString, QSize> medidas_;
    mutable QFont fonteMedidas_;
    mutable bool indicadorMedidas_ = false;
};

} // namespace

// Looks the field up by name on each call instead of keeping a pointer, so a column survives its
// dataset being closed and reopened. It gives nullptr while any link of the chain is missing or
// the dataset is closed, and callers must test for that.
db::TField* TColumn::Field() const
{
    if (!Grid || !Grid->DataSource() || !Grid->DataSource()->DataSet() || !Grid->DataSource()->DataSet()->Active())
        return nullptr;
    return Grid->DataSource()->DataSet()->FindField(FieldName);
}

// The headings the columns give, over the dataset model's field labels.
// A dataset closed and opened again with the same fields (a list refreshed)
// keeps its columns in between, so the header keeps its sections as they
// were laid out instead of clearing and building them again. Left closed,
// the columns go on the next turn of the event loop, as they would have at
// once.
class TDataGridView::HeaderModel : public QIdentityProxyModel {
public:
    explicit HeaderModel(TDataGridView* grid) : grid_(grid)
    {
        // With an interval of 0 the timer fires only once control is back in the event loop, so a
        // close and reopen done within one handler is over before Collapse runs.
        collapse_.setSingleShot(true);
        collapse_.setInterval(0);
        QObject::connect(&collapse_, &QTimer::timeout, this, [this] { Collapse(); });
    }
    // Connected before and after the proxy's own handling of a reset.
    void Follow(db::TDataSetModel& source)
    {
        // Qt calls slots in the order they were connected. BeforeReset therefore sets held_ and
        // empty_ before the proxy passes the reset on and the header asks for columnCount, and
        // AfterReset runs when the header has been dealt with. Moving setSourceModel out of the
        // middle breaks both.
        QObject::connect(&source, &QAbstractItemModel::modelReset, this, [this] { BeforeReset(); });
        setSourceModel(&source);
        QObject::connect(&source, &QAbstractItemModel::modelReset, this, [this] { AfterReset(); });
    }
    // The columns held for a closed dataset go now.
    void Release()
    {
        if (held_ == 0) return;
        // held_ changes between the begin and the end of a reset, so the header learns of the
        // smaller count when it rebuilds its sections.
        beginResetModel();
        held_ = 0;
        endResetModel();
        // AfterReset listens to the source and does not run for this reset, so shown_ is cleared
        // by hand; otherwise another reset of the closed dataset would hold the old columns again.
        shown_ = 0;
    }
    // Whether the reset being handled kept the sections of a closed dataset.
    bool Kept() const { return kept_; }
    // The larger of the source's count and held_: with 5 columns held and a closed source
    // reporting 0, the header still sees 5. empty_ overrides both and reports none.
    int columnCount(const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || empty_) return 0;
        return std::max(QIdentityProxyModel::columnCount(parent), held_);
    }
    // A title or alignment comes from the first column whose field has this section's index. An
    // empty Title, any other role, or a closed dataset (no column has a field then) falls through
    // to the source model's heading.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && !grid_->defaultColumns_) {
            for (const TColumn& c : grid_->columns_) {
                db::TField* f = c.Field();
                if (!f || f->Index() != section) continue;
                if (role == Qt::DisplayRole && !c.Title.empty()) return QString::fromStdString(c.Title);
                if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.TitleAlignment);
                break;
            }
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
    // A check column shows a box and no text, hence the empty display and edit values. The box is
    // ticked only when the record's text equals ValueChecked exactly; any other text, an empty one
    // included, shows it unticked.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (const TColumn* c = index.isValid() ? grid_->CheckColumn(index.column()) : nullptr) {
            if (role == Qt::CheckStateRole) {
                // No null test is needed here: CheckColumn returns a column only when the source
                // has an open dataset.
                db::TQuery* ds = grid_->DataSource()->DataSet();
                const bool marcado = ds->RecordText(index.row(), index.column()) == c->ValueChecked;
                return marcado ? Qt::Checked : Qt::Unchecked;
            }
            if (role == Qt::DisplayRole || role == Qt::EditRole) return {};
        }
        return QIdentityProxyModel::data(index, role);
    }
    // A check cell loses text editing and stays enabled, and its box can be clicked unless the
    // column is ReadOnly. Other cells keep the source's flags, less editing when their column is
    // ReadOnly.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QIdentityProxyModel::flags(index);
        if (const TColumn* c = index.isValid() ? grid_->CheckColumn(index.column()) : nullptr)
            f = (f & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) | Qt::ItemIsEnabled |
                (c->ReadOnly ? Qt::NoItemFlags : Qt::ItemIsUserCheckable);
        else if (index.isValid() && grid_->ColumnReadOnly(index.column()))
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    // Ticking a box writes and posts the record at once, while other values go on to the source
    // model. Records count from 1 and rows from 0, so a tick in row 4 moves the dataset to record
    // 5 first.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const TColumn* c = index.isValid() ? grid_->CheckColumn(index.column()) : nullptr;
        if (!c || role != Qt::CheckStateRole) return QIdentityProxyModel::setData(index, value, role);
        if (c->ReadOnly) return false;
        db::TQuery* ds = grid_->DataSource()->DataSet();
        const std::string valor = value.toInt() == Qt::Checked ? c->ValueChecked : c->ValueUnchecked;
        bool feito = false;
        Guard(grid_, [&] {
            // The current row's box changes the row as it stands: a row left
            // in edit by a refused post can take its tick back.
            if (ds->RecNo() != index.row() + 1) ds->RecNo(index.row() + 1);
            // A row already in edit or insert state goes on as it is, so its other pending changes
            // are posted together with the tick.
            if (ds->State() != db::dsEdit && ds->State() != db::dsInsert) ds->Edit();
            ds->Fields[index.column()].AsString(valor);
            ds->Post();
            // Set last, so the view is told the change failed when the move, the edit, the
            // assignment or the post throws.
            feito = true;
        });
        return feito;
    }

private:
    // The source has already taken its new state; this proxy is between its
    // begin and end of the reset.
    void BeforeReset()
    {
        // On a close, the columns last shown are held. On the next opening they are released, and
        // the header keeps its sections only if the fields are the same. An opening with nothing
        // held changes no state here.
        db::TQuery* ds = grid_->model_.DataSet();
        if (ds && !ds->Active()) {
            held_ = shown_;
        } else if (held_ > 0) {
            held_ = 0;
            // Other fields, or another dataset: the header starts again from
            // no sections, as after a close.
            empty_ = !SameFields(ds);
            kept_ = !empty_;
        }
    }
    void AfterReset()
    {
        // Kept() is meaningful only while the reset is being passed on, so the mark is taken back
        // as soon as that is over.
        kept_ = false;
        // The reset just passed on reported no columns, which emptied the header. This second one,
        // with empty_ off again, lets it build its sections for the new fields.
        if (empty_) {
            empty_ = false;
            beginResetModel();
            endResetModel();
        }
        // For a closed dataset this is the held count, so a further reset while it stays closed
        // holds the same columns.
        shown_ = columnCount();
        db::TQuery* ds = grid_->model_.DataSet();
        if (ds && ds->Active()) {
            // Remembered while the dataset is open, for SameFields to compare at the next opening.
            fieldsOf_ = ds;
            fields_.clear();
            for (int i = 0; i < ds->FieldCount(); ++i)
                fields_.push_back(ds->Fields[i].FieldName());
        }
        if (held_ > 0) collapse_.start();
    }
    // The same means the same dataset object with the same field names in the same order: ID, NAME
    // reopened as NAME, ID counts as different, since sections are tied to field indexes.
    bool SameFields(db::TQuery* ds) const
    {
        if (!ds || ds != fieldsOf_ || ds->FieldCount() != int(fields_.size())) return false;
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Fields[i].FieldName() != fields_[std::size_t(i)]) return false;
        return true;
    }
    // A reopening before the timer fires has already set held_ to 0, so there is nothing left to
    // release then.
    void Collapse()
    {
        db::TQuery* ds = grid_->model_.DataSet();
        if (held_ > 0 && (!ds || !ds->Active())) Release();
    }
    TDataGridView* grid_;
    QTimer collapse_;
    int held_ = 0;  // columns kept while the dataset is closed
    int shown_ = 0; // columns the header was last given
    // On for the length of one reset, during which the proxy reports no columns.
    bool empty_ = false;
    bool kept_ = false;
    // Compared by address only, never read through.
    const db::TQuery* fieldsOf_ = nullptr;
    std::vector<std::string> fields_;
};

TDataGridView::TDataGridView(QWidget* parent) : QTableView(parent), header_(std::make_unique<HeaderModel>(this))
{
    // The header is replaced before the model is set and before the header settings below, which
    // would otherwise be made on the header being thrown away.
    setHorizontalHeader(new TGridHeader(Qt::Horizontal, this));
    header_->Follow(model_);
    setModel(header_.get());
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // Needed for sectionClicked: a plain QHeaderView starts out not clickable, unlike the one
    // QTableView makes for itself.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);

    // Connected after setModel, so the view and its header have already handled the reset when the
    // columns are laid out over the new sections.
    connect(header_.get(), &QAbstractItemModel::modelReset, this, [this] { ApplyColumns(); });
    // The dataset moved, so the current cell follows in the same column, or in the first one on
    // screen when there was no current cell. following_ keeps currentChanged from sending the row
    // back to the dataset.
    connect(&model_, &db::TDataSetModel::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        const int column = currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndex(0);
        following_ = true;
        setCurrentIndex(header_->index(row, column < 0 ? 0 : column));
        following_ = false;
    });
    // The clicked logical section is a field index, so the column is found through its field and
    // not by its place in the list. A section with no column is ignored.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        TColumn* column = nullptr;
        for (int i = 0; i < ColumnCount() && !column; ++i) {
            TColumn* c = ColumnAt(i);
            if (c && c->Field() && c->Field()->Index() == logical) column = c;
        }
        if (!column) return;
        if (OnTitleClick) Guard(this, [&] { OnTitleClick(*column); });
        emit titleClick(column);
    });
}

// header_ and model_ are members and are destroyed before the QTableView base, so the view has to
// let go of the proxy first.
TDataGridView::~TDataGridView() { setModel(nullptr); }

void TDataGridView::SetDataSource(TDataSource* source)
{
    // The grid listens to one source at a time: a source it left must not
    // reach it any more.
    if (source_) disconnect(source_, &TDataSource::dataChanged, this, nullptr);
    source_ = source;
    model_.SetDataSet(source ? source->DataSet() : nullptr);
    if (source)
        connect(source, &TDataSource::dataChanged, this, [this](int kind, int, int) {
            if (kind == -1 && source_) model_.SetDataSet(source_->DataSet());
            // A post takes the cell still being typed, as it takes a bound
            // edit's text: a save from a button that leaves the focus in the
            // cell would lose it. A refused text stops the post.
            if (kind == db::TDataEvent::UpdateRecord) CommitEditor();
        });
}

// Commits the editor and returns the refusal the model kept, or null when the text was taken. The
// base commitData is named explicitly because the grid's own override calls this method and would
// recurse. committing_ stops CommitEditor from starting a second commit if this one makes the
// dataset ask for pending text.
std::exception_ptr TDataGridView::CommitText(QWidget* editor)
{
    committing_ = true;
    QAbstractItemView::commitData(editor);
    committing_ = false;
    return model_.TakeRefusal();
}

// Does nothing without an open editor or during a commit. A refused text is thrown to the caller
// and the editor stays open with it; an accepted one closes the editor without moving to another
// cell.
void TDataGridView::CommitEditor()
{
    QWidget* editor = indexWidget(currentIndex());
    if (!editor || committing_) return;
    if (std::exception_ptr refused = CommitText(editor)) std::rethrow_exception(refused);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Tells whether the current row holds something typed, without changing it. An open editor is
// checked first, because its text is not in the field yet. After that a new row counts when a
// field has a value, and an edited row when a field differs from its old value. With columns set
// by code only their fields count: a new row whose one filled field is not in the grid is
// untouched.
bool TDataGridView::RowTyped() const
{
    db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
    if (!ds || !ds->Active() || !model_.Editable) return false;
    const QModelIndex at = currentIndex();
    if (QWidget* editor = at.isValid() ? indexWidget(at) : nullptr) {
        // The user property of the editor is the value Qt's item delegate reads from it, whatever
        // kind of widget it is.
        const QVariant digitado = editor->property(editor->metaObject()->userProperty().name());
        if (digitado.toString() != at.data(Qt::EditRole).toString()) return true;
    }
    if (ds->State() != db::dsInsert && ds->State() != db::dsEdit) return false;
    const bool novo = ds->State() == db::dsInsert;
    auto mudou = [novo](const db::TField& f) { return novo ? !f.IsNull() : f.AsVariant() != f.OldValue(); };
    if (defaultColumns_) {
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (mudou(ds->Fields[i])) return true;
        return false;
    }
    for (const TColumn& c : columns_)
        if (const db::TField* f = c.Field(); f && mudou(*f)) return true;
    return false;
}

// Finishes the row being typed. The open editor is committed first, so its text is in the field
// before RowTyped and the post look at it, and a refusal there leaves by exception. An insert or
// edit in which nothing was typed is cancelled, so an untouched new row is not saved.
void TDataGridView::PostRow()
{
    db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
    if (!ds || !ds->Active()) return;
    CommitEditor();
    if (ds->State() != db::dsInsert && ds->State() != db::dsEdit) return;
    if (!RowTyped()) {
        ds->Cancel();
        return;
    }
    // An EAbort carries no message of its own to the user. If the count of messages did not move
    // during the post, the user was told nothing, so the general warning is shown. The exception
    // goes on either way, to stop whatever the caller was about to do.
    const int antes = MessagesShown();
    try {
        ds->Post();
    } catch (const rtl::EAbort&) {
        if (MessagesShown() == antes) MessageDlg(kLinhaIncompleta, mtWarning, {mbOK});
        if (isVisible() && isEnabled()) setFocus();
        throw;
    }
}

// The editor goes first, with the hint that drops its text instead of writing it; then the
// dataset's pending insert or edit is cancelled.
void TDataGridView::CancelRow()
{
    const QModelIndex at = currentIndex();
    if (QWidget* editor = at.isValid() ? indexWidget(at) : nullptr)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
    if (ds && (ds->State() == db::dsInsert || ds->State() == db::dsEdit)) ds->Cancel();
}

namespace {

// findChildren also goes into dialogs that have the form as parent, so the window comparison
// leaves out grids that sit in another window. A null form gives an empty list.
std::vector<TDataGridView*> GradesEditaveis(QWidget* form)
{
    std::vector<TDataGridView*> grades;
    if (!form) return grades;
    for (TDataGridView* g : form->findChildren<TDataGridView*>())
        if (g->Editable() && g->window() == form->window()) grades.push_back(g);
    return grades;
}

} // namespace

bool RowsTyped(QWidget* form)
{
    const std::vector<TDataGridView*> grades = GradesEditaveis(form);
    return std::any_of(grades.begin(), grades.end(), [](const TDataGridView* g) { return g->RowTyped(); });
}

// Goes through the grids in turn. A refused row throws out of the loop, so the rows of earlier
// grids are already posted and those of later ones have not been tried.
void PostTypedRows(QWidget* form)
{
    for (TDataGridView* g : GradesEditaveis(form)) g->PostRow();
}

void CancelTypedRows(QWidget* form)
{
    for (TDataGridView* g : GradesEditaveis(form)) g->CancelRow();
}

// Writes what is being typed in the focused widget into its field. A bound control does it itself;
// the widget may also be a cell editor, which lies somewhere inside its grid, so the parents are
// searched upwards. A null widget does nothing.
void UpdateActiveRecord(QWidget* active)
{
    if (auto* controle = dynamic_cast<TDBControl*>(active)) {
        controle->UpdateRecord();
        return;
    }
    for (QWidget* w = active; w; w = w->parentWidget())
        if (auto* grade = qobject_cast<TDataGridView*>(w)) {
            grade->CommitEditor();
            return;
        }
}

// This is the path Qt takes when an editor gives up its text by itself. No caller there can take
// an exception, so the refusal is rethrown only to be the current exception when the handler runs.
void TDataGridView::commitData(QWidget* editor)
{
    if (std::exception_ptr refused = CommitText(editor)) {
        try {
            std::rethrow_exception(refused);
        } catch (...) {
            HandleCurrentException(this);
        }
    }
}

// The first column added by code replaces the default ones, and from then on only added columns
// are shown. The returned reference points into columns_ and holds only until the next column is
// added or the list is cleared.
TColumn& TDataGridView::AddColumn(const std::string& fieldName, const std::string& title, int width,
                                  Qt::Alignment titleAlignment)
{
    if (defaultColumns_) columns_.clear();
    defaultColumns_ = false;
    TColumn c;
    c.FieldName = fieldName;
    c.Title = title;
    c.Width = width;
    c.TitleAlignment = titleAlignment;
    c.Grid = this;
    c.Index = int(columns_.size());
    columns_.push_back(c);
    ApplyColumns();
    return columns_.back();
}

TColumn& TDataGridView::AddCheckColumn(const std::string& fieldName, const std::string& title, int width)
{
    TColumn& c = AddColumn(fieldName, title, width);
    // Setting this after the layout is harmless, as ApplyColumns looks only at a column's field
    // and width.
    c.CheckBox = true;
    return c;
}

// Takes a field index, not a position in the list. A result other than nullptr also promises an
// open dataset, which the proxy's data and setData rely on.
const TColumn* TDataGridView::CheckColumn(int field) const
{
    if (defaultColumns_ || !source_ || !source_->DataSet() || !source_->DataSet()->Active()) return nullptr;
    for (const TColumn& c : columns_) {
        if (!c.CheckBox) continue;
        db::TField* f = c.Field();
        if (f && f->Index() == field) return &c;
    }
    return nullptr;
}

// The first column showing the field decides. Default columns have no restriction of their own, so
// false here leaves the model's flags as they are.
bool TDataGridView::ColumnReadOnly(int field) const
{
    if (defaultColumns_ || !source_ || !source_->DataSet() || !source_->DataSet()->Active()) return false;
    for (const TColumn& c : columns_) {
        db::TField* f = c.Field();
        if (f && f->Index() == field) return c.ReadOnly;
    }
    return false;
}

// Returns the grid to default columns, one for each field, which ApplyColumns builds again from
// the dataset.
void TDataGridView::ClearColumns()
{
    columns_.clear();
    defaultColumns_ = true;
    ApplyColumns();
}

void TDataGridView::DefaultColumns()
{
    columns_.clear();
    db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
    if (!ds || !ds->Active()) return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TColumn c;
        c.FieldName = ds->Fields[i].FieldName();
        c.Grid = this;
        c.Index = i;
        columns_.push_back(c);
    }
}

// Default columns are counted on the model, because the list itself may not be built yet; ColumnAt
// builds it when the two counts differ.
int TDataGridView::ColumnCount() const
{
    if (defaultColumns_) return model_.columnCount();
    return int(columns_.size());
}

TColumn* TDataGridView::ColumnAt(int index)
{
    // Brings a stale default list up to date before it is indexed. An index outside the list gives
    // nullptr.
    if (defaultColumns_ && int(columns_.size()) != model_.columnCount()) DefaultColumns();
    return index >= 0 && index < int(columns_.size()) ? &columns_[std::size_t(index)] : nullptr;
}

// The header is brought to what a new one laid out by the columns would be,
// touching only the sections that differ: a header kept over a reopen with
// the same fields has nothing left to change.
void TDataGridView::ApplyColumns()
{
    QHeaderView* h = horizontalHeader();
    // Counted on the dataset's model and not on the proxy, so sections the proxy holds beyond this
    // count are left as they are.
    const int sections = model_.columnCount();
    if (defaultColumns_) DefaultColumns();
    std::vector<char> shown(std::size_t(sections), defaultColumns_ ? 1 : 0);
    // -1 marks a section whose column sets no width; the last loop works one out for it.
    std::vector<int> widths(std::size_t(sections), -1);
    if (!defaultColumns_)
        for (const TColumn& c : columns_) {
            db::TField* f = c.Field();
            if (!f || f->Index() >= sections) continue;
            shown[std::size_t(f->Index())] = 1;
            if (c.Width >= 0) widths[std::size_t(f->Index())] = c.Width;
        }
    for (int i = 0; i < sections; ++i) {
        if (isColumnHidden(i) == !shown[std::size_t(i)]) continue;
        setColumnHidden(i, !shown[std::size_t(i)]);
    }
    if (!defaultColumns_) {
        // Only columns with a field take a position, so a name missing from the dataset leaves no
        // gap. With fields A, B, C and columns C, A: C moves from 2 to 0, giving C, A, B; A is
        // then already at 1 and is not moved, and B is hidden.
        int position = 0;
        for (const TColumn& c : columns_) {
            db::TField* f = c.Field();
            if (!f || f->Index() >= sections) continue;
            const int at = h->visualIndex(f->Index());
            if (at != position) h->moveSection(at, position);
            ++position;
        }
    }
    // A column without a width of its own takes its field's (the header
    // computes it itself in the modes that size by contents).
    for (int i = 0; i < sections; ++i) {
        if (!shown[std::size_t(i)]) continue;
        int width = widths[std::size_t(i)];
        if (width < 0) {
            const QHeaderView::ResizeMode mode = h->sectionResizeMode(i);
            if (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed) continue;
            width = DefaultWidth(i);
        }
        if (columnWidth(i) != width) setColumnWidth(i, width);
    }
    // A reset leaves the view without a current cell, so the dataset's row is made current again,
    // in the first column on screen and without telling the dataset.
    const int row = model_.CurrentRow();
    if (row >= 0) {
        following_ = true;
        setCurrentIndex(header_->index(row, h->logicalIndex(0)));
        following_ = false;
    }
}

// As wide as the field's longest text and its title, as the platform's
// grids lay a column out, instead of one width for all that cuts names and
// titles; bounded, so one long text does not push the rest out of sight.
int TDataGridView::DefaultWidth(int field) const
{
    // The limit comes last and also bounds the title. With a digit 7 pixels wide and a margin of
    // 10, a text field of size 10 asks for 80, widened to 95 if its title needs that; one of size
    // 100 asks for 710 and gets 400. A type with no character count starts from the header's
    // default width.
    constexpr int kMaxWidth = 400;
    QHeaderView* h = horizontalHeader();
    int width = h->defaultSectionSize();
    const db::TQuery* ds = model_.DataSet();
    if (ds && field < ds->FieldCount()) {
        const db::TField& f = ds->Fields[field];
        int chars = 0;
        switch (f.DataType()) {
        case db::ftString: chars = f.Size(); break;
        case db::ftDate: chars = 10; break;
        case db::ftDateTime: chars = 19; break;
        default: break;
        }
        if (chars > 0) {
            const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 4;
            width = chars * fontMetrics().horizontalAdvance(QLatin1Char('0')) + margin;
        }
    }
    return std::min(std::max(width, h->sectionSizeHint(field)), kMaxWidth);
}

// A position on screen, not a field index, so it follows moved columns; 0 when there is no current
// cell.
int TDataGridView::SelectedIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? horizontalHeader()->visualIndex(i.column()) : 0;
}

// The reverse of SelectedIndex: only the column changes and the dataset stays on its row. A
// position the header does not have is ignored.
void TDataGridView::SetSelectedIndex(int index)
{
    const int logical = horizontalHeader()->logicalIndex(index);
    if (logical < 0) return;
    const int row = currentIndex().isValid() ? currentIndex().row() : std::max(model_.CurrentRow(), 0);
    following_ = true;
    setCurrentIndex(header_->index(row, logical));
    following_ = false;
}

// Switches text editing for the whole grid. Tick boxes do not follow it: whether they can be
// clicked depends on their column's ReadOnly.
void TDataGridView::SetEditable(bool editable)
{
    model_.Editable = editable;
    ReadOnly = !editable;
    setEditTriggers(editable ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                   QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers);
}

bool TDataGridView::Editable() const { return model_.Editable; }

// Whole rows are needed for several to be chosen, since SelectedRows counts a row only when all of
// it is selected.
void TDataGridView::SetMultiSelect(bool multi)
{
    setSelectionBehavior(multi ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

std::vector<int> TDataGridView::SelectedRows() const
{
    std::vector<int> linhas;
    if (!selectionModel()) return linhas;
    for (const QModelIndex& i : selectionModel()->selectedRows()) linhas.push_back(i.row());
    // Qt gives the rows in no promised order; callers get them from top to bottom.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Leaving a column runs OnColExit before the dataset changes row, so the handler still finds the
// record it is leaving. A move within the same column does not run it.
void TDataGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // What the handler does with the cell (moving it too) is no new exit.
    if (OnColExit && !leavingColumn_ && previous.isValid() && current.isValid() &&
        previous.column() != current.column()) {
        for (int i = 0; i < ColumnCount(); ++i) {
            TColumn* c = ColumnAt(i);
            if (!c || !c->Field() || c->Field()->Index() != previous.column()) continue;
            leavingColumn_ = true;
            Guard(this, [&] { OnColExit(*c); });
            leavingColumn_ = false;
            break;
        }
    }
    // Read again instead of using current, because the handler may have moved the cell. The
    // dataset is left alone when the move came from it or the row is already its own.
    const QModelIndex agora = currentIndex();
    if (following_ || !agora.isValid() || agora.row() == model_.CurrentRow()) return;
    Guard(this, [&] { model_.SetCurrentRow(agora.row()); });
}

// --- TcxGrid ---------------------------------------------------------------

TcxGrid::TcxGrid(QWidget* parent)
    : QFrame(parent), view_(new TcxGridDBTableView(this)), footer_(new QFrame(this)),
      footerLayout_(new QHBoxLayout(footer_))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);
    footerLayout_->setContentsMargins(4, 2, 4, 2);
    footer_->setFrameShape(QFrame::StyledPanel);
    footer_->hide();
    // Giving the focus to the frame puts it in the table.
    setFocusProxy(view_);
    // This is the grid's proxy, which stays in place when the data source or dataset changes, so
    // connecting once is enough to keep the counts up to date.
    QAbstractItemModel* m = view_->model();
    connect(m, &QAbstractItemModel::modelReset, this, [this] { UpdateFooter(); });
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] { UpdateFooter(); });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateFooter(); });
}

// Adding a summary does not show the footer, which starts hidden until SetFooterVisible is called.
void TcxGrid::AddCountSummary(int column, const std::string& format)
{
    summaries_.push_back({column, format});
    UpdateFooter();
}

void TcxGrid::SetFooterVisible(bool visible) { footer_->setVisible(visible); }

// The row count put through the summary's format; an empty text for a column that has no summary.
std::string TcxGrid::FooterText(int column) const
{
    for (const Summary& s : summaries_)
        if (s.column == column) return rtl::FormatFloat(s.format, double(view_->model()->rowCount()));
    return {};
}

void TcxGrid::UpdateFooter()
{
    // Deleting a layout item does not delete the widget it holds, so the labels are deleted
    // separately through footerLabels_. The stretch added at the end is an item too and goes in
    // this loop.
    while (QLayoutItem* item = footerLayout_->takeAt(0))
        delete item;
    for (QLabel* l : footerLabels_)
        delete l;
    footerLabels_.clear();
    for (const Summary& s : summaries_) {
        auto* label = new QLabel(QString::fromStdString(FooterText(s.column)), footer_);
        // Names the label after its column, such as Footer2 for column 2, so it can be found among
        // the footer's children.
        label->setObjectName(QString("Footer%1").arg(s.column));
        footerLayout_->addWidget(label);
        footerLabels_.push_back(label);
    }
    footerLayout_->addStretch();
}

} // namespace ui
