/*
 * Moves a dataset through its records from two controls: a pair of insert and delete buttons, and
 * a grid whose rows repeat one panel. Both listen to the data source's dataChanged and redo their
 * whole state in Refresh. Inserting, clicking a row and scrolling first flush the bound control
 * that has the focus, then move the dataset. The grid owns one set of real controls, in a panel
 * laid over the current row; labels show the field texts in the other rows, and top_ ties row
 * numbers to records.
 */
#include "platform/ui/DBNavigator.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/EventGuard.h"

namespace ui {

namespace {

const int kAlturaLinha = 28;

// The bound control being typed in writes its value before the dataset moves.
void GravaEdicaoPendente(const TDataSource* source)
{
    // The cast gives null when nothing has the focus or the focused widget is not a bound control;
    // a control bound to another source is left alone.
    auto* controle = dynamic_cast<TDBControl*>(QApplication::focusWidget());
    if (source && controle && controle->DataSource() == source) controle->UpdateRecord();
}

} // namespace

// --- TDBNavigator ------------------------------------------------------------------

TDBNavigator::TDBNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BtnInsert = new TSpeedButton("+", this);
    BtnInsert->setObjectName("BtnInsert");
    BtnInsert->setToolTip("Inserir registro");
    BtnDelete = new TSpeedButton("-", this);
    BtnDelete->setObjectName("BtnDelete");
    BtnDelete->setToolTip("Excluir registro");
    for (TSpeedButton* b : {BtnInsert, BtnDelete}) {
        b->setFixedSize(24, 22);
        layout->addWidget(b);
    }
    Connect(BtnInsert, &QToolButton::clicked, this, [this] {
        // Checked at the click, since the source can be changed or cleared after the buttons are
        // built.
        if (!source_ || !source_->DataSet()) return;
        GravaEdicaoPendente(source_);
        source_->DataSet()->Insert();
    });
    Connect(BtnDelete, &QToolButton::clicked, this, [this] {
        if (source_ && source_->DataSet() && !source_->DataSet()->IsEmpty()) source_->DataSet()->Delete();
    });
    Refresh();
}

void TDBNavigator::SetDataSource(TDataSource* source)
{
    // Without this the former source would go on refreshing the buttons. Before the first call the
    // connection is empty and disconnecting it does nothing.
    QObject::disconnect(connection_);
    source_ = source;
    if (source_) connection_ = connect(source_, &TDataSource::dataChanged, this, [this] { Refresh(); });
    Refresh();
}

void TDBNavigator::Refresh()
{
    const db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
    const bool ativo = ds && ds->Active();
    BtnInsert->setEnabled(ativo);
    // ativo is false when ds is null, so the short circuit keeps IsEmpty from being called on a
    // null dataset.
    BtnDelete->setEnabled(ativo && !ds->IsEmpty());
}

// --- TDBCtrlGrid -------------------------------------------------------------------

TDBCtrlGrid::TDBCtrlGrid(QWidget* parent, int rowCount) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto* linhas = new QWidget(this);
    auto* coluna = new QVBoxLayout(linhas);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    // At least one row is made whatever the caller asks, because Refresh places the panel on row 0
    // when there is no record.
    for (int r = 0; r < std::max(1, rowCount); ++r) {
        Linha l;
        l.frame = new QFrame(linhas);
        l.frame->setFrameShape(QFrame::Box);
        l.frame->setFixedHeight(kAlturaLinha);
        l.frame->installEventFilter(this);
        coluna->addWidget(l.frame);
        rows_.push_back(l);
    }
    coluna->addStretch();
    layout->addWidget(linhas, 1);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    layout->addWidget(scroll_);
    // The panel floats over the current record's row, so moving it never
    // takes the focus from the control being typed in.
    panel_ = new QWidget(linhas);
    // A child of linhas like the row frames but outside its layout, so Refresh can give it a
    // frame's geometry unchanged.
    panel_->setObjectName("Panel");
    panel_->setAutoFillBackground(true);
    Connect(scroll_, &QScrollBar::actionTriggered, this, [this] {
        db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
        if (!ds || !ds->Active()) return;
        GravaEdicaoPendente(source_);
        // The rows show where the bar went; the current record is pulled
        // into them only when it falls outside.
        const int alvo = scroll_->sliderPosition();
        // With 8 rows and the bar at 5, rows show records 5 to 12: a current record 2 moves to 5
        // (RecNo 6), and 20 moves to 12 (RecNo 13). top_ is set first so that a Refresh during the
        // move starts from the new position.
        const int atual = ds->RecNo() - 1;
        top_ = alvo;
        if (atual < alvo) ds->RecNo(alvo + 1);
        else if (atual >= alvo + RowCount()) ds->RecNo(alvo + RowCount());
        // Needed when the current record stays inside the rows, as the dataset then does not move.
        Refresh();
    });
    Refresh();
}

// Cut here because Refresh uses rows_, which is gone by the time QObject's own destructor would
// disconnect.
TDBCtrlGrid::~TDBCtrlGrid() { QObject::disconnect(connection_); }

void TDBCtrlGrid::SetDataSource(TDataSource* source)
{
    QObject::disconnect(connection_);
    source_ = source;
    if (source_) connection_ = connect(source_, &TDataSource::dataChanged, this, [this] { Refresh(); });
    Refresh();
}

std::vector<TDBControl*> TDBCtrlGrid::Controles() const
{
    std::vector<TDBControl*> out;
    // The search is recursive. The order of the result matters: RowTexts and the labels of a row
    // are matched to it by index.
    for (QWidget* w : panel_->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<TDBControl*>(w)) out.push_back(c);
    return out;
}

int TDBCtrlGrid::RecordOfRow(int row) const
{
    const db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
    const int rec = top_ + row;
    return ds && ds->Active() && row >= 0 && row < RowCount() && rec < ds->RecordCount() ? rec : -1;
}

std::vector<std::string> TDBCtrlGrid::RowTexts(int row) const
{
    std::vector<std::string> out;
    const int rec = RecordOfRow(row);
    for (TDBControl* c : Controles()) {
        db::TField* f = c->Field();
        // An empty text is still added for a missing record or field, to keep the indexes in step
        // with Controles.
        out.push_back(rec >= 0 && f ? source_->DataSet()->RecordText(rec, f->Index()) : std::string());
    }
    return out;
}

void TDBCtrlGrid::ClickRow(int row)
{
    const int rec = RecordOfRow(row);
    if (rec < 0) return;
    GravaEdicaoPendente(source_);
    // Rows and records count from 0, RecNo from 1.
    source_->DataSet()->RecNo(rec + 1);
}

bool TDBCtrlGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int r = 0; r < RowCount(); ++r)
            if (watched == rows_[std::size_t(r)].frame) {
                Guard(this, [&] { ClickRow(r); });
                return true;
            }
    return QFrame::eventFilter(watched, event);
}

void TDBCtrlGrid::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Refresh();
}

void TDBCtrlGrid::Refresh()
{
    // Stops a nested call, should placing the panel or the labels lead back here.
    if (refreshing_) return;
    refreshing_ = true;
    const db::TQuery* ds = source_ ? source_->DataSet() : nullptr;
    const int n = ds && ds->Active() ? ds->RecordCount() : 0;
    const int atual = n > 0 ? ds->RecNo() - 1 : -1;
    if (atual >= 0 && atual < top_) top_ = atual;
    // Scrolls just far enough: with 8 rows and current record 10, top_ becomes 3 and the record
    // sits in the last row.
    if (atual >= top_ + RowCount()) top_ = atual - RowCount() + 1;
    top_ = std::clamp(top_, 0, std::max(0, n - RowCount()));
    {
        const QSignalBlocker b(scroll_);
        scroll_->setRange(0, std::max(0, n - RowCount()));
        scroll_->setPageStep(RowCount());
        scroll_->setValue(top_);
    }
    const std::vector<TDBControl*> controles = Controles();
    const int linhaAtual = atual >= 0 ? atual - top_ : 0;
    for (int r = 0; r < RowCount(); ++r) {
        Linha& l = rows_[std::size_t(r)];
        // Labels are made here because the form fills the panel after construction. They are not
        // removed when controls go; the surplus is hidden below.
        while (l.labels.size() < controles.size()) {
            auto* label = new QLabel(l.frame);
            // Presses pass through to the frame, whose event filter turns them into ClickRow.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            l.labels.push_back(label);
        }
        const std::vector<std::string> textos = RowTexts(r);
        for (std::size_t i = 0; i < l.labels.size(); ++i) {
            QLabel* label = l.labels[i];
            if (i >= controles.size()) {
                label->hide();
                continue;
            }
            auto* w = dynamic_cast<QWidget*>(controles[i]);
            // Panel and frame share one size, so a control's position in the panel serves for its
            // label; the left edge moves in by 3 pixels.
            label->setGeometry(w->geometry().adjusted(3, 0, 0, 0));
            label->setText(QString::fromStdString(textos[i]));
            label->setVisible(r != linhaAtual);
        }
    }
    const QFrame* alvo = rows_[std::size_t(linhaAtual)].frame;
    panel_->setGeometry(alvo->geometry());
    panel_->setEnabled(atual >= 0);
    panel_->raise();
    panel_->show();
    refreshing_ = false;
}

} // namespace ui
