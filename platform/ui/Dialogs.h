#pragma once
// Message boxes, confirmations and modal forms. Every one of them goes
// through Show() below: in production it runs the real Qt dialog; a test
// installs testing::ScriptedAnswers, which records what was shown and gives
// the answers it was scripted with, so no test ever waits on a person.
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace ui {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

// A set of buttons, written as the system writes it: {ui::mbYes, ui::mbNo}.
class TMsgDlgButtons {
public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons);
    bool Contains(TMsgDlgBtn b) const { return (bits_ >> unsigned(b)) & 1u; }
    // In the order the dialog lays them out.
    std::vector<TMsgDlgBtn> Items() const;

private:
    unsigned bits_ = 0;
};
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};

// Modal results; the Windows message-box answers (IDOK ...) share the values.
enum TModalResult {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Flags of Application.MessageBox.
inline constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
                          MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
                          MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
                          MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;

// The standard dialog's button captions and titles in a language (1
// Portuguese, 2 Spanish, 3 English; anything else shows Portuguese).
std::string ButtonCaption(TMsgDlgBtn button, int language);
std::string DialogTitle(TMsgDlgType type, int language);
// The language of the screen that asks (TAskingScreen, else the active modal
// or active window): its translator's, found on the screen or a form around
// it up to its window, when that translator carries the dialogs' captions;
// Portuguese otherwise.
int AskingLanguage();
// The window a dialog opens over: that of the screen that asks, else the
// modal one in front, else the active one, provided it is still shown (a
// form that is hiding would leave the dialog over a window going away; the
// window system may not yet have given the focus back to the form under a
// box just closed).
QWidget* AskingWindow();
// The caption of ShowMessage and of mtCustom dialogs.
std::string ApplicationTitle();

// The message dialog: caption from its type, icon, buttons; gives mrYes etc.
// The default button is OK when present, else Yes, else the first.
int MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons, int helpContext = 0);
// Application.MessageBox: caption and flags as Windows takes them; gives IDOK etc.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);
// Text with an OK button, captioned with the application's title.
void ShowMessage(const std::string& text);
// The default display of an exception nobody handled: its message in an
// error box captioned with the application's title.
void ShowException(const std::string& message);

// How many message boxes were shown so far: a step that was refused can
// tell whether the refusal said why.
int MessagesShown();
// Shows a form modally and gives its modal result (mrNone when it was closed
// without one).
int ShowModal(QDialog& form);

// What was shown, as the seam records it.
struct ShownDialog {
    enum Kind { Message, Form } kind = Message;
    std::string caption;
    std::string text;              // messages only
    TMsgDlgType icon = mtCustom;   // messages only
    std::vector<std::string> buttons; // captions, in order
    std::string form;              // object name of a modal form
    int result = mrNone;           // what the dialog gave back
};

namespace testing {

// Installs itself for its lifetime (restoring whatever was installed
// before). Each dialog shown takes the next scripted answer:
//  - a result: a message box gives it at once; a modal form is shown (its
//    show handlers run) and closed with that result;
//  - an action: the dialog is shown and the action gets it to drive its
//    widgets; whatever closes it decides the result, and one still open
//    after the action is closed with mrCancel.
// With no answer left, a message box gives its default button and a form
// is closed with mrCancel (both are recorded as unanswered).
class ScriptedAnswers {
public:
    ScriptedAnswers();
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    ScriptedAnswers& Answer(int result);
    ScriptedAnswers& Act(std::function<void(QDialog& dialog)> action);

    const std::vector<ShownDialog>& Shown() const { return shown_; }
    int Unanswered() const { return unanswered_; }
    void Clear() { shown_.clear(); unanswered_ = 0; }

    // For the seam.
    struct Step {
        int result = mrNone;
        std::function<void(QDialog&)> action;
    };
    bool Next(Step& step);
    // Recorded when shown (an outer form before what it opens); the result
    // is filled in when the dialog closes.
    std::size_t Record(const ShownDialog& d, bool answered);
    void SetResult(std::size_t index, int result) { shown_[index].result = result; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<ShownDialog> shown_;
    int unanswered_ = 0;
    ScriptedAnswers* previous_ = nullptr;
};

// Clicks the button of the dialog whose caption (ampersands ignored) is
// given; false when there is none.
bool ClickButton(QDialog& dialog, const std::string& caption);

} // namespace testing
} // namespace ui
