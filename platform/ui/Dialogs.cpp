/*
 * Shows message boxes and modal forms, and lets a script answer them in place of a person.
 * MessageDlg, MessageBox, ShowMessage and ShowException prepare a text, buttons, a default and an
 * escape result for RunMessage, while ShowModal runs a form along a similar path. Both paths take
 * the next step from gAnswers: a ready result, or an action run inside the live dialog by
 * ExecWithAction. With the script used up, or with none on the offscreen platform, a default
 * result is taken; otherwise a person answers. Standard captions follow the language of the screen
 * that asks.
 */
#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <map>

#include "platform/i18n/TsiLang.h"
#include "platform/ui/EventGuard.h"

namespace ui {
namespace {

// The innermost living ScriptedAnswers, null when there is none. Its constructor and destructor
// set this; nothing here owns it.
testing::ScriptedAnswers* gAnswers = nullptr;

struct Texts {
    const char* pt;
    const char* es; // nullptr: the translation has none, the Portuguese text stays
    const char* en;
};

// In the order of TMsgDlgBtn.
const Texts kButtons[] = {
    {"&Sim", "&Si", "&Yes"},         {"&Não", "&No", "&No"},
    {"OK", "OK", "OK"},              {"Cancela", "Cancela", "Cancel"},
    {"&Aborta", nullptr, "&Abort"},  {"&Retry", nullptr, "&Retry"},
    {"&Ignore", nullptr, "&Ignore"}, {"&All", nullptr, "&All"},
    {"N&o to All", nullptr, "N&o to All"}, {"Yes to &All", nullptr, "Yes to &All"},
    {"&Help", nullptr, "&Help"},
};
// Indexed by TMsgDlgBtn, so it must keep the order of kButtons. Help has no result of its own and
// gives mrNone.
const int kButtonResults[] = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore,
                              mrAll, mrNoToAll, mrYesToAll, mrNone};

// In the order of TMsgDlgType (mtCustom takes the application's title).
const Texts kTitles[] = {
    {"Advertência", nullptr, "Warning"},
    {"Erro", "Error", "Error"},
    {"Informação", "Informacíon", "Information"},
    {"Confirmação", nullptr, "Confirm"},
};

// A number other than 2 or 3 means Portuguese. The Abort button is "&Aborta" in language 2, which
// has no text for it, and "&Abort" in 3.
std::string Pick(const Texts& t, int language)
{
    if (language == 2 && t.es) return t.es;
    if (language == 3) return t.en;
    return t.pt;
}

// The translator of the nearest form from object up to its window, when it
// carries the dialogs' captions.
int LanguageOf(const QObject* object)
{
    // The first translator found among the direct children of an object decides: when its
    // DialogCaptions is off the answer is Portuguese, and the search goes no higher. A null object
    // gives Portuguese too.
    for (const QObject* o = object; o; o = o->parent()) {
        for (const QObject* child : o->children())
            if (const auto* tradutor = dynamic_cast<const i18n::TsiLang*>(child))
                return tradutor->DialogCaptions ? tradutor->ActiveLanguage() : i18n::TsiLangDispatcher::Portuguese;
        // A dialog's parent may belong to another form, whose translator must not count, so the
        // climb ends at the window.
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) break;
    }
    return i18n::TsiLangDispatcher::Portuguese;
}

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// Nobody can answer a window on the offscreen platform: without a scripted
// answerer a dialog takes its default instead of waiting for ever.
bool NobodyToAnswer()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Runs the dialog's own modal loop and hands it to the action once it is the
// active modal window (a dialog its show handler opened is answered first).
// An exception of the action leaves here, never through Qt.
int ExecWithAction(QDialog& dialog, std::function<void(QDialog&)> action)
{
    std::exception_ptr failure;
    // The action, or events processed below, may close or destroy the dialog, so it is tested
    // again after each of them.
    QPointer<QDialog> guard(&dialog);
    std::function<void()> attempt;
    // A named std::function, so that it can post itself again. It refers to locals of this
    // function, which stay alive while exec runs.
    attempt = [&] {
        if (!guard || !guard->isVisible()) return;
        if (QApplication::activeModalWidget() != guard.data()) {
            // Another modal window is on top; try again on the next turn of the event loop. With
            // the dialog as context, the timer is dropped if the dialog dies.
            QTimer::singleShot(0, guard.data(), attempt);
            return;
        }
        // Focus moves only inside the active window.
        if (!guard->isActiveWindow()) {
            guard->activateWindow();
            QCoreApplication::processEvents();
            if (!guard || !guard->isVisible()) return;
        }
        try {
            action(*guard);
        } catch (...) {
            failure = std::current_exception();
        }
        // An action that left the dialog open, or threw, would otherwise leave exec waiting.
        if (guard && guard->isVisible()) guard->done(mrCancel);
    };
    // Posted before exec, whose event loop then delivers it.
    QTimer::singleShot(0, &dialog, attempt);
    const int result = dialog.exec();
    if (failure) std::rethrow_exception(failure);
    return result;
}

// The kind picks caption and role; the result is what the caller gets, an mr value from MessageDlg
// or an ID value from MessageBox.
struct Button {
    TMsgDlgBtn kind;
    int result;
};

// What a window's title bar takes beside its caption: the icon, the
// buttons and their margins.
constexpr int kBotoesTitulo = 140;

// Counts message boxes, including those answered without being shown; forms run by ShowModal are
// not counted.
int gMessagesShown = 0;

// One message box through the seam.
int RunMessage(ShownDialog shown, const std::vector<Button>& buttons, std::size_t defaultIndex,
               int escapeResult, int language)
{
    ++gMessagesShown;
    for (const auto& b : buttons)
        shown.buttons.push_back(ButtonCaption(b.kind, language));
    // defaultIndex must lie within a list that is not empty; an empty list gives mrNone.
    const int defaultResult = buttons.empty() ? mrNone : buttons[defaultIndex].result;

    // Kept in a local because an action may install another script while the box is open, and the
    // index from Record belongs to this one.
    testing::ScriptedAnswers* const answers = gAnswers;
    testing::ScriptedAnswers::Step step;
    const bool scripted = answers && answers->Next(step);
    // A script that has run out takes the default even on a real screen and is recorded as
    // unanswered. Without a script this happens on the offscreen platform alone, with a line on
    // stderr.
    if (!scripted && (answers || NobodyToAnswer())) {
        shown.result = defaultResult;
        if (answers) answers->Record(shown, false);
        else std::fprintf(stderr, "quarion: unanswered message \"%s\"\n", shown.text.c_str());
        return shown.result;
    }
    // A plain result needs no window, so the box is not built.
    if (scripted && !step.action) {
        shown.result = step.result;
        answers->Record(shown, true);
        return shown.result;
    }

    QMessageBox box(IconOf(shown.icon), QString::fromStdString(shown.caption), QString::fromStdString(shown.text),
                    QMessageBox::NoButton, AskingWindow());
    // The buttons are custom ones, so the answer is found from the button clicked and not from
    // what exec returns.
    std::map<QAbstractButton*, int> results;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const TMsgDlgBtn k = buttons[i].kind;
        const auto role = (k == mbCancel || k == mbNo || k == mbAbort) ? QMessageBox::RejectRole
                          : k == mbHelp                               ? QMessageBox::HelpRole
                                                                      : QMessageBox::AcceptRole;
        QPushButton* b = box.addButton(QString::fromStdString(ButtonCaption(k, language)), role);
        results[b] = buttons[i].result;
        if (i == defaultIndex) box.setDefaultButton(b);
        if (buttons[i].result == escapeResult) box.setEscapeButton(b);
    }
    // A short text would leave the box too narrow for its caption: the
    // title bar needs the caption in its bold face beside its own buttons.
    if (auto* grade = qobject_cast<QGridLayout*>(box.layout())) {
        QFont negrito = box.font();
        negrito.setBold(true);
        const int largura = QFontMetrics(negrito).horizontalAdvance(box.windowTitle()) + kBotoesTitulo;
        // A row of no height across the grid's columns, there to force the width: a caption of 200
        // pixels asks for 340.
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grade->rowCount(), 0, 1,
                       grade->columnCount());
    }
    // Recorded before the box runs, so dialogs opened meanwhile come after it; the result is
    // filled in at this index later.
    const std::size_t at = answers ? answers->Record(shown, scripted) : 0;
    if (scripted) ExecWithAction(box, step.action);
    else box.exec();
    auto it = results.find(box.clickedButton());
    // With no known button clicked, the box counts as escaped.
    shown.result = it != results.end() ? it->second : escapeResult;
    if (answers) answers->SetResult(at, shown.result);
    return shown.result;
}

} // namespace

TMsgDlgButtons::TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
{
    // One bit for each kind, so a button given twice counts once.
    for (TMsgDlgBtn b : buttons)
        bits_ |= 1u << unsigned(b);
}

std::vector<TMsgDlgBtn> TMsgDlgButtons::Items() const
{
    std::vector<TMsgDlgBtn> out;
    // Buttons come out in the order of the enumeration, whatever order the caller gave: {mbNo,
    // mbYes} yields Yes, then No.
    for (int b = mbYes; b <= mbHelp; ++b)
        if (Contains(TMsgDlgBtn(b))) out.push_back(TMsgDlgBtn(b));
    return out;
}

std::string ButtonCaption(TMsgDlgBtn button, int language) { return Pick(kButtons[button], language); }

std::string DialogTitle(TMsgDlgType type, int language)
{
    // mtCustom has no row in kTitles, so it must be tested before the table is indexed.
    return type == mtCustom ? ApplicationTitle() : Pick(kTitles[type], language);
}

int AskingLanguage()
{
    // The screen whose handler is running comes before whatever window happens to be active.
    const QObject* screen = TAskingScreen::Current();
    if (!screen) screen = QApplication::activeModalWidget();
    if (!screen) screen = QApplication::activeWindow();
    return LanguageOf(screen);
}

QWidget* AskingWindow()
{
    QWidget* tela = nullptr;
    if (auto* w = qobject_cast<QWidget*>(TAskingScreen::Current())) tela = w->window();
    // Hidden candidates are passed over, as a box needs a visible parent to sit on. When none is
    // left the box has no parent.
    for (QWidget* w : {tela, QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w->isVisible()) return w;
    return nullptr;
}

std::string ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName().toStdString();
}

int MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons, int /*helpContext*/)
{
    const int language = AskingLanguage();
    ShownDialog shown;
    shown.caption = DialogTitle(type, language);
    shown.text = text;
    shown.icon = type;
    std::vector<Button> list;
    for (TMsgDlgBtn b : buttons.Items())
        list.push_back({b, kButtonResults[b]});
    std::size_t def = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].kind == mbOK) { def = i; break; }
    // The default is OK, else Yes, else the first in enumeration order: {mbRetry, mbCancel} is
    // listed as Cancel, Retry and so defaults to Cancel.
    if (!buttons.Contains(mbOK))
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].kind == mbYes) { def = i; break; }
    // Cancel is preferred, then No. The last mrCancel matches no button in the list.
    const int escape = buttons.Contains(mbCancel) ? mrCancel : buttons.Contains(mbNo) ? mrNo : mrCancel;
    return RunMessage(shown, list, def, escape, language);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    ShownDialog shown;
    shown.caption = caption;
    shown.text = text;
    // The flags hold three separate fields: buttons in the lowest four bits, icon in the next
    // four, default button in the next. An unknown icon shows none, and unknown buttons give a
    // lone OK.
    switch (flags & 0xF0) {
    case MB_ICONERROR: shown.icon = mtError; break;
    case MB_ICONQUESTION: shown.icon = mtConfirmation; break;
    case MB_ICONWARNING: shown.icon = mtWarning; break;
    case MB_ICONINFORMATION: shown.icon = mtInformation; break;
    default: shown.icon = mtCustom; break;
    }
    std::vector<Button> list;
    switch (flags & 0x0F) {
    case MB_OKCANCEL: list = {{mbOK, IDOK}, {mbCancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE: list = {{mbAbort, IDABORT}, {mbRetry, IDRETRY}, {mbIgnore, IDIGNORE}}; break;
    case MB_YESNOCANCEL: list = {{mbYes, IDYES}, {mbNo, IDNO}, {mbCancel, IDCANCEL}}; break;
    case MB_YESNO: list = {{mbYes, IDYES}, {mbNo, IDNO}}; break;
    case MB_RETRYCANCEL: list = {{mbRetry, IDRETRY}, {mbCancel, IDCANCEL}}; break;
    default: list = {{mbOK, IDOK}}; break;
    }
    std::size_t def = (flags & 0xF00) == MB_DEFBUTTON2 ? 1 : (flags & 0xF00) == MB_DEFBUTTON3 ? 2 : 0;
    // A default beyond the list falls back to the first button, as with MB_DEFBUTTON3 on a Yes and
    // No box.
    if (def >= list.size()) def = 0;
    // Windows closes a box with Esc only when it has Cancel (or only OK).
    int escape = IDCANCEL;
    if (list.size() == 1) escape = IDOK;
    return RunMessage(shown, list, def, escape, AskingLanguage());
}

void ShowMessage(const std::string& text)
{
    ShownDialog shown;
    shown.caption = ApplicationTitle();
    shown.text = text;
    // OK and escape share one result, so it makes no difference how the box is closed.
    RunMessage(shown, {{mbOK, mrOk}}, 0, mrOk, AskingLanguage());
}

void ShowException(const std::string& message)
{
    ShownDialog shown;
    shown.caption = ApplicationTitle();
    shown.text = message;
    shown.icon = mtError;
    RunMessage(shown, {{mbOK, mrOk}}, 0, mrOk, AskingLanguage());
}

int MessagesShown() { return gMessagesShown; }

int ShowModal(QDialog& form)
{
    ShownDialog shown;
    shown.kind = ShownDialog::Form;
    shown.caption = form.windowTitle().toStdString();
    shown.form = form.objectName().toStdString();

    // What the form's handlers ask while it is shown, the form asks.
    TAskingScreen asking(&form);
    testing::ScriptedAnswers* const answers = gAnswers;
    testing::ScriptedAnswers::Step step;
    // Forms and messages draw from the same queue, so a script lists its steps in the order the
    // dialogs appear.
    const bool scripted = answers && answers->Next(step);
    const std::size_t at = answers ? answers->Record(shown, scripted) : 0;
    if (scripted && step.action) {
        shown.result = ExecWithAction(form, step.action);
    } else if (scripted || answers || NobodyToAnswer()) {
        // Shown for real, so its show handlers run, then closed with the answer.
        const int answer = scripted ? step.result : mrCancel;
        if (!scripted && !answers)
            std::fprintf(stderr, "quarion: unanswered form \"%s\"\n", shown.form.c_str());
        // Goes through ExecWithAction so that a dialog opened by the form's show handler is
        // answered before the form closes.
        shown.result = ExecWithAction(form, [answer](QDialog& d) { d.done(answer); });
    } else {
        shown.result = form.exec();
    }
    if (answers) answers->SetResult(at, shown.result);
    return shown.result;
}

namespace testing {

// Scripts nest: the newest answers, and its destruction brings back the one before. They must
// therefore be destroyed in reverse order of creation.
ScriptedAnswers::ScriptedAnswers() : previous_(gAnswers) { gAnswers = this; }

ScriptedAnswers::~ScriptedAnswers() { gAnswers = previous_; }

ScriptedAnswers& ScriptedAnswers::Answer(int result)
{
    steps_.push_back({result, nullptr});
    return *this;
}

ScriptedAnswers& ScriptedAnswers::Act(std::function<void(QDialog&)> action)
{
    // The mrNone is not used as an answer: a step that has an action takes its result from the
    // dialog.
    steps_.push_back({mrNone, std::move(action)});
    return *this;
}

bool ScriptedAnswers::Next(Step& step)
{
    // Each step is used once; when none is left the caller's step stays as it was.
    if (next_ >= steps_.size()) return false;
    step = steps_[next_++];
    return true;
}

std::size_t ScriptedAnswers::Record(const ShownDialog& d, bool answered)
{
    shown_.push_back(d);
    if (!answered) ++unanswered_;
    // The index lets the caller set the result once the dialog has closed.
    return shown_.size() - 1;
}

bool ClickButton(QDialog& dialog, const std::string& caption)
{
    // The mnemonic mark is removed on both sides, so "Sim" finds "&Sim". text() returns a copy,
    // and the button keeps its own.
    const QString wanted = QString::fromStdString(caption).remove('&');
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        // Disabled buttons are skipped; the first enabled match is clicked, and false means there
        // was none.
        if (b->text().remove('&') == wanted && b->isEnabled()) {
            b->click();
            return true;
        }
    }
    return false;
}

} // namespace testing
} // namespace ui
