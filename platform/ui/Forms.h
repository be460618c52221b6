#pragma once
// The form: a QDialog that behaves as the system's forms do. Handlers keep
// the system's names and run under the event guard; a form shown modally
// ends with its ModalResult; with KeyPreview the form sees every character
// before the focused control (Enter is 13, Esc 27) and may consume it; the
// shortcuts of the popup menus of the focused control and of its parents up
// to the form are honoured first, as the system's forms do.
#include <QDialog>
#include <QMenu>

#include <memory>
#include <utility>

#include "platform/ui/EventGuard.h"

namespace ui {

enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    bool KeyPreview = false;

    int ModalResult() const { return modalResult_; }
    // A result other than mrNone closes a form that runs modally.
    void SetModalResult(int result);
    // Closes the form: a modal run ends with mrCancel, otherwise it hides.
    void Close();

    // The control inside the form that has (or last had) the focus.
    QWidget* ActiveControl() const;
    // Moves the focus; nullptr takes it off every control, so a data control
    // writes its pending edit into its field (one whose field refused the
    // value keeps the focus, and the call ends in a silent abort).
    void SetActiveControl(QWidget* control);
    // Focus to the next control in tab order after the active one (the
    // first when none is active); false when there is none.
    bool SelectNext();

    // Handlers, called through the guard. FormCreate runs once, from
    // CreateForm, after every constructor has built its components.
    virtual void FormCreate(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual void FormClose(QObject* Sender, TCloseAction& Action);
    virtual void FormKeyPress(QObject* Sender, char16_t& Key);

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PreviewKey(QWidget* receiver, QKeyEvent* event);
    int modalResult_ = 0;
    bool filtering_ = false;
};

// Creates a form and runs its FormCreate (a failure frees it and leaves).
template <class T, class... Args>
T* CreateForm(Args&&... args)
{
    std::unique_ptr<T> form(new T(std::forward<Args>(args)...));
    form->FormCreate(form.get());
    return form.release();
}

// A form owned by a plain object (the module's application object): the
// owner frees it when the owner goes, unless the form went first.
void SetOwner(QWidget* form, QObject* owner);

// The popup menu of a control: shown on the context-menu request, and its
// items' shortcuts work while the focus is on that control or inside it.
void SetPopupMenu(QWidget* control, QMenu* menu);
QMenu* PopupMenuOf(const QWidget* control);

// The character a key event stands for, as the system's key handlers see
// it: Enter 13, Esc 27, Tab 9, Backspace 8, otherwise the typed text; 0 for
// keys that type nothing.
char16_t KeyChar(const QKeyEvent& event);

// The nearest widget of class T from w up to (and including) stop.
template <class T>
T* FindAncestor(QWidget* w, const QWidget* stop)
{
    for (; w; w = w->parentWidget()) {
        if (T* t = qobject_cast<T*>(w)) return t;
        if (w == stop) break;
    }
    return nullptr;
}

} // namespace ui
