#include "platform/ui/Forms.h"

#include "platform/ui/DBCtrls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QWindow>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace ui {
namespace {

const char* kPopupMenu = "quarionPopupMenu";

QKeySequence SequenceOf(const QKeyEvent& e)
{
    int key = e.key();
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    return QKeySequence(QKeyCombination(e.modifiers() & ~Qt::KeypadModifier, Qt::Key(key)));
}

QAction* ShortcutIn(QMenu* menu, const QKeySequence& seq)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* sub = ShortcutIn(a->menu(), seq)) return sub;
            continue;
        }
        if (a->isSeparator()) continue;
        for (const QKeySequence& s : a->shortcuts())
            if (s == seq) return a;
    }
    return nullptr;
}

} // namespace

TForm::TForm(QWidget* parent) : QDialog(parent) {}

TForm::~TForm()
{
    if (filtering_) qApp->removeEventFilter(this);
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && isVisible() && isModal()) done(result);
}

void TForm::Close()
{
    if (isVisible() && isModal()) done(mrCancel);
    else if (isVisible()) done(mrNone);
}

QWidget* TForm::ActiveControl() const
{
    QWidget* w = focusWidget();
    return w && w != this && w->window() == this ? w : nullptr;
}

void TForm::SetActiveControl(QWidget* control)
{
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* w = ActiveControl()) {
        w->clearFocus();
        // A data control that refused its value took the focus back and
        // its error was shown: the action that wanted it off ends here.
        if (w->hasFocus()) rtl::Abort();
        // Qt keeps the last focus child; the form holds the focus now.
        setFocus(Qt::OtherFocusReason);
    }
}

bool TForm::SelectNext()
{
    QWidget* from = ActiveControl();
    if (!from) from = this;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w != this && w->window() == this && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(this) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void TForm::FormCreate(QObject*) {}
void TForm::FormShow(QObject*) {}
void TForm::FormClose(QObject*, TCloseAction&) {}
void TForm::FormKeyPress(QObject*, char16_t&) {}

void TForm::done(int result)
{
    TCloseAction action = caHide;
    bool closing = false;
    Guard(this, [&] {
        FormClose(this, action);
        closing = true;
    });
    if (!closing || action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    modalResult_ = result;
    QDialog::done(result);
    if (action == caFree) deleteLater();
}

void TForm::reject() { done(mrCancel); }

void TForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // A form that was closed gets a new native window at its next show, and
    // that one may carry where the window system had put the old one (under
    // a window manager, the screen's corner): it goes where the form is.
    if (QWindow* janela = windowHandle(); janela && isWindow() && janela->position() != geometry().topLeft())
        janela->setPosition(geometry().topLeft());
    modalResult_ = mrNone;
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    Guard(this, [this] { FormShow(this); });
}

void TForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (filtering_ && !event->spontaneous()) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // The system's forms have no default button and no Esc of their own:
    // only the form's handlers and its menus' shortcuts act on those keys.
    QWidget::keyPressEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != this) return false;
    // The application's filters see the event again at each parent it is
    // passed on to; only its first receiver counts.
    QWidget* focus = ActiveControl();
    if (receiver != (focus ? focus : this)) return false;
    return PreviewKey(receiver, static_cast<QKeyEvent*>(event));
}

bool TForm::PreviewKey(QWidget* receiver, QKeyEvent* event)
{
    if (auto* controle = dynamic_cast<TDBControl*>(receiver); controle && controle->QuerTecla(*event)) return false;
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages of the page control around
    // the focused control, whatever that control is (a list box would take
    // the key for a search of its own).
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        if (auto* paginas = FindAncestor<QTabWidget>(receiver, this); paginas && paginas != receiver) {
            QCoreApplication::sendEvent(paginas, event);
            return true;
        }
    }
    const QKeySequence seq = SequenceOf(*event);
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (QMenu* menu = PopupMenuOf(w)) {
            if (QAction* a = ShortcutIn(menu, seq)) {
                if (a->isEnabled()) Guard(this, [a] { a->trigger(); });
                return true;
            }
        }
        if (w == this) break;
    }
    if (!KeyPreview) return false;
    char16_t key = KeyChar(*event);
    if (key == 0) return false;
    Guard(this, [&] { FormKeyPress(this, key); });
    return key == 0;
}

void SetOwner(QWidget* form, QObject* owner)
{
    if (owner) QObject::connect(owner, &QObject::destroyed, form, [form] { delete form; });
}

void SetPopupMenu(QWidget* control, QMenu* menu)
{
    control->setProperty(kPopupMenu, QVariant::fromValue<QObject*>(menu));
    control->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    QObject::disconnect(control, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (menu)
        QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                         [control, menu](const QPoint& p) { menu->popup(control->mapToGlobal(p)); });
}

QMenu* PopupMenuOf(const QWidget* control)
{
    return qobject_cast<QMenu*>(control->property(kPopupMenu).value<QObject*>());
}

char16_t KeyChar(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = event.text();
    return text.isEmpty() ? char16_t(0) : char16_t(text.at(0).unicode());
}

} // namespace ui
