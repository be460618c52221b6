// Message boxes, modal forms and the event guard through the dialog seam.
#include "platform/i18n/TsiLang.h"
#include "platform/i18n/TsiLangDispatcher.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::ShownDialog;
using ui::testing::ScriptedAnswers;

// Asks each row twice: first with nothing scripted, so the box gives its default answer, then with
// mrNo scripted.
TEST(MessageDlg, CaptionIconButtonsAndDefaultAnswer)
{
    struct Case {
        const char* label;
        ui::TMsgDlgType type;
        ui::TMsgDlgButtons buttons;
        std::string caption;
        std::vector<std::string> shown;
        int unanswered; // what an unanswered dialog gives
    };
    // The first confirmation row names No before Yes and still expects "&Sim" first, so the order
    // on the box is not the order in which the caller names the buttons.
    const std::vector<Case> cases = {
        {"warning with OK", ui::mtWarning, {ui::mbOK}, "Advertência", {"OK"}, ui::mrOk},
        {"error with OK", ui::mtError, {ui::mbOK}, "Erro", {"OK"}, ui::mrOk},
        {"information", ui::mtInformation, {ui::mbOK}, "Informação", {"OK"}, ui::mrOk},
        {"confirmation Yes/No: Yes is the default", ui::mtConfirmation, {ui::mbNo, ui::mbYes}, "Confirmação",
         {"&Sim", "&Não"}, ui::mrYes},
        {"OK wins over Yes", ui::mtConfirmation, ui::mbYesNoCancel, "Confirmação", {"&Sim", "&Não", "Cancela"},
         ui::mrYes},
        {"OK and Cancel", ui::mtWarning, ui::mbOKCancel, "Advertência", {"OK", "Cancela"}, ui::mrOk},
        {"neither OK nor Yes: the first", ui::mtError, {ui::mbAbort, ui::mbRetry}, "Erro", {"&Aborta", "&Retry"},
         ui::mrAbort},
        {"custom: the application's title", ui::mtCustom, {ui::mbOK}, ui::ApplicationTitle(), {"OK"}, ui::mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new answerer for each row starts its record and its unanswered count from nothing; the
        // 2 and the 1 checked below are per row.
        ScriptedAnswers answers;
        EXPECT_EQ(ui::MessageDlg("Texto com acentuação: ção", c.type, c.buttons), c.unanswered);
        // Queued only after the first call, which would otherwise have taken it. Rows without a No
        // button expect mrNo too: a scripted answer is given back as it stands, not matched
        // against the buttons shown.
        answers.Answer(ui::mrNo);
        EXPECT_EQ(ui::MessageDlg("segunda", c.type, c.buttons), ui::mrNo);
        ASSERT_EQ(answers.Shown().size(), 2u);
        const ShownDialog& d = answers.Shown()[0];
        EXPECT_EQ(d.kind, ShownDialog::Message);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.text, "Texto com acentuação: ção");
        EXPECT_EQ(d.icon, c.type);
        EXPECT_EQ(d.buttons, c.shown);
        EXPECT_EQ(d.result, c.unanswered);
        // Two boxes were asked and one answer was queued, so only the first counts as unanswered.
        EXPECT_EQ(answers.Unanswered(), 1);
    }
}

// Both functions take the language as a number, so no form, translator or answerer is needed here.
TEST(MessageDlg, CaptionsInEachLanguage)
{
    struct Case {
        int language;
        std::string warning, information, yes, cancel;
    };
    // Language 7 has no captions of its own and expects the same four as language 1.
    const std::vector<Case> cases = {
        {1, "Advertência", "Informação", "&Sim", "Cancela"},
        {2, "Advertência", "Informacíon", "&Si", "Cancela"}, // no Spanish warning title: the Portuguese stays
        {3, "Warning", "Information", "&Yes", "Cancel"},
        {7, "Advertência", "Informação", "&Sim", "Cancela"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(ui::DialogTitle(ui::mtWarning, c.language), c.warning);
        EXPECT_EQ(ui::DialogTitle(ui::mtInformation, c.language), c.information);
        EXPECT_EQ(ui::ButtonCaption(ui::mbYes, c.language), c.yes);
        EXPECT_EQ(ui::ButtonCaption(ui::mbCancel, c.language), c.cancel);
    }
}

// A box speaks the language of the screen that asks it: the translator of the
// screen whose handler runs, or of the screen shown modally; a screen without
// a translator asks in Portuguese, whatever another screen did before.
TEST(MessageDlg, FollowsTheTranslatorOfTheScreenThatAsks)
{
    // Declared before the form, so it is destroyed after it: the translator keeps following this
    // dispatcher for as long as the form lives.
    i18n::TsiLangDispatcher dispatcher;
    dispatcher.SetActiveLanguage(i18n::TsiLangDispatcher::English);
    ui::TForm traduzida;
    traduzida.setObjectName("Traduzida");
    auto* tradutor = new i18n::TsiLang(&traduzida, "TF_Teste");
    tradutor->DialogCaptions = true;
    tradutor->SetDispatcher(&dispatcher);
    // The button sits in a plain panel, so its direct parent is not the form and the asking screen
    // has to be found further up.
    auto* painel = new QWidget(&traduzida);
    auto* botaoTraduzido = new QPushButton(painel);
    auto* botaoAbre = new QPushButton(&traduzida);
    ui::TForm portuguesa;
    portuguesa.setObjectName("Portuguesa");
    auto* botaoPortugues = new QPushButton(&portuguesa);

    // Captures nothing. It runs as a click handler, inside an action and called bare, so only the
    // place it is called from can change the language.
    auto pergunta = [] { ui::MessageDlg("Confirma?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}); };
    // A control's own handler asks for the screen around it.
    ui::Connect(botaoTraduzido, &QPushButton::clicked, botaoTraduzido, pergunta);
    // Here the form itself is the receiver, and MessageBox asks instead of MessageDlg, so the rule
    // is checked for both functions.
    ui::Connect(botaoPortugues, &QPushButton::clicked, &portuguesa, [] {
        ui::MessageBox("Confirma?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION);
    });
    ui::Connect(botaoAbre, &QPushButton::clicked, &traduzida, [&] { ui::ShowModal(portuguesa); });

    ScriptedAnswers answers;
    // English, Portuguese, English again: neither screen may leave its language behind for the
    // other.
    botaoTraduzido->click();
    botaoPortugues->click();
    botaoTraduzido->click();
    // The Portuguese screen opened by the translated one asks in Portuguese.
    answers.Act([&](QDialog&) {
        // Queued while the form is already open, so the box asked on the next line takes it. The
        // form has taken the action itself and is closed as cancelled afterwards.
        answers.Answer(ui::mrNo);
        pergunta();
    });
    botaoAbre->click();
    // Nobody asking: Portuguese.
    pergunta();

    // Three clicks, the modal form, the box asked inside it and the bare question make six
    // records, in the order of opening: the form is entry 3 and its box entry 4.
    ASSERT_EQ(answers.Shown().size(), 6u);
    const std::vector<std::string> ingles = {"&Yes", "&No"}, portugues = {"&Sim", "&Não"};
    EXPECT_EQ(answers.Shown()[0].buttons, ingles);
    EXPECT_EQ(answers.Shown()[0].caption, "Confirm");
    EXPECT_EQ(answers.Shown()[1].buttons, portugues) << "after a translated screen asked";
    EXPECT_EQ(answers.Shown()[2].buttons, ingles);
    EXPECT_EQ(answers.Shown()[3].form, "Portuguesa");
    EXPECT_EQ(answers.Shown()[4].buttons, portugues);
    EXPECT_EQ(answers.Shown()[4].caption, "Confirmação");
    EXPECT_EQ(answers.Shown()[5].buttons, portugues);

    // The translator's language is read when the box is asked.
    dispatcher.SetActiveLanguage(i18n::TsiLangDispatcher::Spanish);
    // Empties the record so that the next box is entry 0 again. The button and its handler are the
    // same as before; only the dispatcher's language has changed.
    answers.Clear();
    botaoTraduzido->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    // "&No" is the English caption as well, so it is "&Si" that shows the language. The outer
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(answers.Shown()[0].buttons, (std::vector<std::string>{"&Si", "&No"}));

    // A translator without the dialogs' captions leaves its boxes Portuguese.
    tradutor->DialogCaptions = false;
    answers.Clear();
    botaoTraduzido->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].buttons, portugues);
}

// Nothing is scripted, so the value returned is the box's default button, given as an ID constant.
TEST(MessageBox, FlagsGiveIconButtonsAndDefault)
{
    struct Case {
        const char* label;
        unsigned flags;
        ui::TMsgDlgType icon;
        std::vector<std::string> buttons;
        int unanswered;
    };
    // Without an icon flag the type recorded is mtCustom. The default is counted along the buttons
    // shown: with MB_YESNOCANCEL and MB_DEFBUTTON3 the third is "Cancela", hence IDCANCEL, while
    // MB_RETRYCANCEL has no third button and expects IDRETRY.
    const std::vector<Case> cases = {
        {"plain", ui::MB_OK, ui::mtCustom, {"OK"}, ui::IDOK},
        {"warning", ui::MB_ICONWARNING, ui::mtWarning, {"OK"}, ui::IDOK},
        {"error, OK/Cancel", ui::MB_ICONERROR | ui::MB_OKCANCEL, ui::mtError, {"OK", "Cancela"}, ui::IDOK},
        {"question, Yes/No", ui::MB_ICONQUESTION | ui::MB_YESNO, ui::mtConfirmation, {"&Sim", "&Não"}, ui::IDYES},
        {"second button default", ui::MB_ICONINFORMATION | ui::MB_YESNO | ui::MB_DEFBUTTON2, ui::mtInformation,
         {"&Sim", "&Não"}, ui::IDNO},
        {"third of three", ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON3, ui::mtCustom, {"&Sim", "&Não", "Cancela"},
         ui::IDCANCEL},
        {"third of two falls back to the first", ui::MB_RETRYCANCEL | ui::MB_DEFBUTTON3, ui::mtCustom,
         {"&Retry", "Cancela"}, ui::IDRETRY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedAnswers answers;
        EXPECT_EQ(ui::MessageBox("Confirma?", ".:: Advertência ::.", c.flags), c.unanswered);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].caption, ".:: Advertência ::.");
        EXPECT_EQ(answers.Shown()[0].icon, c.icon);
        EXPECT_EQ(answers.Shown()[0].buttons, c.buttons);
    }
}

TEST(MessageBox, AnActionDrivesTheRealBox)
{
    ScriptedAnswers answers;
    std::string seen;
    answers.Act([&](QDialog& d) {
        auto* box = qobject_cast<QMessageBox*>(&d);
        // A failed ASSERT leaves only the lambda, not the test; the box would then still be open
        // and be closed as after an action that does nothing.
        ASSERT_NE(box, nullptr);
        seen = box->text().toStdString();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        // The button is named without the mnemonic mark that its caption, "&Não", carries.
        EXPECT_TRUE(ui::testing::ClickButton(d, "Não"));
    });
    EXPECT_EQ(ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}), ui::mrNo);
    // Filled only inside the action, so this also proves that the action ran.
    EXPECT_EQ(seen, "Deseja excluir registro?");
    // An action that leaves the box open: it closes as Esc would.
    answers.Act([](QDialog&) {});
    EXPECT_EQ(ui::MessageBox("x", "Atenção", ui::MB_YESNOCANCEL), ui::IDCANCEL);
    // An action counts as an answer even when it does nothing to the box.
    EXPECT_EQ(answers.Unanswered(), 0);
}

// The real box, over the window that asks: it opens centred over it with
// the focus on its default button; Enter takes that button, Esc the one
// that cancels.
TEST(MessageBox, OpensOverTheAskingWindowAndAnswersEnterAndEsc)
{
    struct Case {
        const char* label;
        unsigned flags;
        int key;
        const char* text;
        const char* focused; // the default button's caption
        int result;
    };
    // Esc depends on the buttons, not on the focus: with Yes, No and Cancel it gives IDCANCEL
    // although "&Sim" has the focus, and with a lone OK it gives IDOK.
    const std::vector<Case> cases = {
        {"Enter on OK", ui::MB_OK, Qt::Key_Return, "\r", "OK", ui::IDOK},
        {"Esc on a lone OK", ui::MB_ICONWARNING, Qt::Key_Escape, "\x1b", "OK", ui::IDOK},
        {"Enter on Yes", ui::MB_YESNO, Qt::Key_Return, "\r", "&Sim", ui::IDYES},
        {"Enter on the second, the default", ui::MB_YESNOCANCEL | ui::MB_DEFBUTTON2, Qt::Key_Return, "\r", "&Não",
         ui::IDNO},
        {"Esc cancels", ui::MB_YESNOCANCEL, Qt::Key_Escape, "\x1b", "&Sim", ui::IDCANCEL},
    };
    ui::TForm tela;
    // The window covers x 40 to 539 and y 50 to 449, so the box's centre is expected near (289,
    // 249), give or take the window's frame.
    tela.setGeometry(40, 50, 500, 400);
    tela.show();
    tela.activateWindow();
    // Lets the showing and the activation take effect before the first box is placed over the
    // window.
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedAnswers answers;
        QString foco;
        QPoint centro;
        // Starts as true, so an action that never runs fails the check after the call.
        bool aberta = true;
        answers.Act([&](QDialog& d) {
            centro = d.frameGeometry().center();
            // Read before the key is sent, because the key closes the box and the focus moves on.
            if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget())) foco = b->text();
            // The key goes to whatever has the focus and not to a button picked here, so the
            // result depends on where the box put the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.key));
            aberta = d.isVisible();
        });
        // One handler of the window after another: the window system may
        // not have given the focus back to it since the last box closed.
        int result = -1;
        ui::Guard(&tela, [&] { result = ui::MessageBox("Confirma?", "Atenção", c.flags); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(foco.toStdString(), c.focused);
        EXPECT_FALSE(aberta);
        // The distance is the horizontal offset plus the vertical one: 2 across and 2 down still
        // passes, 3 across and 2 down does not.
        EXPECT_LE((centro - tela.frameGeometry().center()).manhattanLength(), 4)
            << centro.x() << "," << centro.y() << " is not over the window that asks";
    }
}

// A box of a word or two still has room for its whole caption in the
// title bar, beside the bar's own buttons.
TEST(MessageDlg, AShortBoxKeepsItsCaptionWhole)
{
    for (auto [texto, tipo] : {std::pair{"OK.", ui::mtInformation}, std::pair{"Sim?", ui::mtConfirmation},
                               std::pair{"Erro!", ui::mtError}}) {
        SCOPED_TRACE(texto);
        ScriptedAnswers answers;
        int largura = 0, titulo = 0;
        answers.Act([&](QDialog& d) {
            // The window system draws the title bar, so the caption's width is estimated with the
            // box's own font in bold.
            QFont negrito = d.font();
            negrito.setBold(true);
            titulo = QFontMetrics(negrito).horizontalAdvance(d.windowTitle());
            largura = d.width();
        });
        ui::MessageDlg(texto, tipo, {ui::mbOK});
        // Still 0 if the action did not run or the caption was empty, and then the width below
        // would prove nothing.
        ASSERT_GT(titulo, 0);
        // Leaves 120 pixels beside the caption for the bar's buttons: a caption 80 pixels wide
        // needs a box of at least 200.
        EXPECT_GE(largura, titulo + 120) << "the caption " << answers.Shown()[0].caption << " would be cut";
    }
}

// The caller gives only the text, so the caption and the single OK come from ShowMessage itself.
TEST(ShowMessage, CaptionIsTheApplicationsTitle)
{
    ScriptedAnswers answers;
    ui::ShowMessage("Registro gravado.");
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].caption, ui::ApplicationTitle());
    EXPECT_EQ(answers.Shown()[0].buttons, std::vector<std::string>{"OK"});
}

// A form whose show handler asks something, as screens do.
class Perguntador : public ui::TForm {
public:
    Perguntador()
    {
        // The object name is what the answerer records as the form's name; the window title is
        // recorded as the caption.
        setObjectName("F_Perguntador");
        setWindowTitle("Pergunta");
        auto* l = new QVBoxLayout(this);
        Edit1 = new ui::TEdit(this);
        l->addWidget(Edit1);
    }
    // Runs while ShowModal is showing the form, so the question is a box nested in a modal form
    // that has not had its own answer yet.
    void FormShow(QObject*) override
    {
        ++shows;
        if (ask) answer = ui::MessageDlg("Continua?", ui::mtConfirmation, {ui::mbYes, ui::mbNo});
    }
    void FormClose(QObject*, ui::TCloseAction& action) override
    {
        // Refuses once: caNone keeps the form open and the flag is cleared, so the next close goes
        // through. Without the clearing no close would ever succeed.
        if (refuse) {
            action = ui::caNone;
            refuse = false;
        }
    }
    ui::TEdit* Edit1;
    int shows = 0;
    bool ask = false;
    bool refuse = false;
    // Stays -1 for as long as the form has not asked.
    int answer = -1;
};

TEST(ShowModal, ScriptedResultRunsTheShowHandler)
{
    Perguntador f;
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    // A scripted result does not skip the form: it is shown, its show handler runs, and it is
    // hidden again before the call returns.
    EXPECT_EQ(ui::ShowModal(f), ui::mrOk);
    EXPECT_EQ(f.shows, 1);
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].kind, ShownDialog::Form);
    EXPECT_EQ(answers.Shown()[0].form, "F_Perguntador");
    EXPECT_EQ(answers.Shown()[0].caption, "Pergunta");
    // Unanswered: shown and closed as cancelled.
    EXPECT_EQ(ui::ShowModal(f), ui::mrCancel);
    // The same object is shown a second time, and the show handler runs on each showing.
    EXPECT_EQ(f.shows, 2);
    EXPECT_EQ(answers.Unanswered(), 1);
}

TEST(ShowModal, WhatTheFormOpensIsAnsweredFirstAndRecordedAfterIt)
{
    Perguntador f;
    f.ask = true;
    ScriptedAnswers answers;
    bool typed = false;
    // Queued first because the form opens first; the mrNo queued below goes to the question. They
    // run the other way round: the question is answered during the show handler, and then this
    // action starts.
    answers.Act([&](QDialog& d) {
        // The cast holds because the form is the dialog that takes this action; the nested
        // question takes the plain answer.
        auto& form = static_cast<Perguntador&>(d);
        EXPECT_EQ(form.answer, ui::mrNo) << "the form's question was answered before the action";
        QTest::keyClicks(form.Edit1, "abc");
        typed = form.Edit1->text() == "abc";
        // Ends the modal form with mrYes, which ShowModal returns below.
        form.SetModalResult(ui::mrYes);
    });
    answers.Answer(ui::mrNo);
    EXPECT_EQ(ui::ShowModal(f), ui::mrYes);
    EXPECT_TRUE(typed);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].kind, ShownDialog::Form);
    // The form's record stands before the question's, yet its result is known only after the
    // question was answered, so the result is filled in when the form closes.
    EXPECT_EQ(answers.Shown()[0].result, ui::mrYes);
    EXPECT_EQ(answers.Shown()[1].text, "Continua?");
    EXPECT_EQ(answers.Shown()[1].result, ui::mrNo);
}

TEST(ShowModal, CloseHandlerMayKeepTheFormOpen)
{
    Perguntador f;
    f.refuse = true;
    ScriptedAnswers answers;
    int closes = 0;
    // The first Close meets refuse and is turned down; FormClose has cleared the flag by then, so
    // the second one closes the form.
    answers.Act([&](QDialog& d) {
        auto& form = static_cast<Perguntador&>(d);
        form.Close();
        // Adds 1 only if the first Close hid the form, so the count must stay 0.
        closes += form.isVisible() ? 0 : 1;
        EXPECT_TRUE(form.isVisible()) << "caNone keeps it";
        // The refused close must also take back the modal result, or the form would count as
        // answered while it is still open.
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        form.Close();
    });
    EXPECT_EQ(ui::ShowModal(f), ui::mrCancel) << "Close of a modal form is Cancel";
    EXPECT_EQ(closes, 0);
}

TEST(ShowModal, AnActionsFailureLeavesTheCall)
{
    Perguntador f;
    ScriptedAnswers answers;
    // The exception has to pass through the modal form to the caller of ShowModal, and the form
    // must end up hidden on that way out as well.
    answers.Act([](QDialog&) { throw rtl::Exception("falhou"); });
    EXPECT_THROW(ui::ShowModal(f), rtl::Exception);
    EXPECT_FALSE(f.isVisible());
}

TEST(ScriptedAnswers, NestedAnswerersRestoreTheOuterOne)
{
    ScriptedAnswers outer;
    {
        // The latest answerer takes the boxes while it lives, and its destructor at the end of the
        // block hands them back to the outer one. The outer record therefore holds only "fora".
        ScriptedAnswers inner;
        ui::ShowMessage("dentro");
        EXPECT_EQ(inner.Shown().size(), 1u);
    }
    ui::ShowMessage("fora");
    ASSERT_EQ(outer.Shown().size(), 1u);
    EXPECT_EQ(outer.Shown()[0].text, "fora");
}

// --- the event guard -----------------------------------------------------

struct Handled {
    // The receiver given to ui::Connect, not the control that emitted the signal: the test expects
    // the form here although a button was clicked.
    QObject* sender;
    std::string message;
};

TEST(EventGuard, ExceptionsOfHandlersGoToTheInstalledHandler)
{
    std::vector<Handled> handled;
    // The handler holds a reference to the local vector and stays installed until it is replaced,
    // so it has to be removed before the test returns.
    ui::SetExceptionHandler([&](QObject* s, const std::exception& e) { handled.push_back({s, e.what()}); });
    ui::TForm form;
    ui::TSpeedButton button("&Grava", &form);
    ui::Connect(&button, &QToolButton::clicked, &form, [] { throw std::runtime_error("ORA-00001: chave"); });
    button.click();
    // A click emits pressed before clicked. On the second click the abort comes first and stays
    // silent, then the clicked handler throws again, which makes two handled exceptions over both
    // clicks.
    ui::Connect(&button, &QToolButton::pressed, &form, [] { rtl::Abort(); });
    // Here only to show that no message box appears while a handler is installed.
    ScriptedAnswers answers;
    button.click();
    ASSERT_EQ(handled.size(), 2u) << "the silent abort reaches nobody";
    EXPECT_EQ(handled[1].sender, &form);
    EXPECT_EQ(handled[1].message, "ORA-00001: chave");
    EXPECT_TRUE(answers.Shown().empty());
    ui::SetExceptionHandler(nullptr);
}

TEST(EventGuard, WithoutAHandlerOrWhenItFailsTheMessageIsShown)
{
    ScriptedAnswers answers;
    ui::SetExceptionHandler(nullptr);
    ui::Guard(nullptr, [] { throw rtl::Exception("Sem tratador"); });
    ui::SetExceptionHandler([](QObject*, const std::exception&) { throw rtl::Exception("Tratador falhou"); });
    // The box shows the handler's own failure; the text "original" is not shown.
    ui::Guard(nullptr, [] { throw rtl::Exception("original"); });
    ui::SetExceptionHandler([](QObject*, const std::exception&) { rtl::Abort(); });
    ui::Guard(nullptr, [] { throw rtl::Exception("abortado no tratador"); });
    // The aborting handler is still installed, so even a thrown value that is no std::exception
    // ends without a box.
    ui::Guard(nullptr, [] { throw 42; });
    ui::SetExceptionHandler(nullptr);
    ui::Guard(nullptr, [] { throw 42; });
    // Of five guarded calls three show a box: the one without a handler, the one whose handler
    // failed, and the last, whose int has no text of its own.
    ASSERT_EQ(answers.Shown().size(), 3u);
    EXPECT_EQ(answers.Shown()[0].text, "Sem tratador");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    EXPECT_EQ(answers.Shown()[0].caption, ui::ApplicationTitle());
    EXPECT_EQ(answers.Shown()[1].text, "Tratador falhou");
    EXPECT_EQ(answers.Shown()[2].text, "Unknown exception");
}

// --- key preview and menu shortcuts --------------------------------------

// Ctrl+Tab turns the pages from whatever control has the focus, a list box
// too (which would take the key for its own search), over the shown pages.
TEST(KeyPreview, CtrlTabTurnsThePagesFromAnyControl)
{
    ui::TForm f;
    auto* l = new QVBoxLayout(&f);
    auto* paginas = new QTabWidget(&f);
    l->addWidget(paginas);
    auto* primeira = new QWidget;
    auto* lista = new QComboBox(primeira);
    lista->addItems({"Caminhão", "Carreta"});
    auto* oculta = new QWidget;
    auto* ultima = new QWidget;
    auto* edit = new ui::TEdit(ultima);
    paginas->addTab(primeira, "Dados");
    paginas->addTab(oculta, "Armazém");
    paginas->addTab(ultima, "Financeiro");
    // Hides the middle page, so turning forward from "Dados" has to skip it and land on
    // "Financeiro".
    ui::TabVisible(*paginas, oculta, false);
    ScriptedAnswers answers;
    std::vector<QWidget*> vistas;
    // Runs inside the modal form, because a control takes the focus only in a window that is
    // shown.
    answers.Act([&](QDialog&) {
        lista->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        vistas.push_back(paginas->currentWidget());
        edit->setFocus();
        // With Shift held, Tab arrives as Key_Backtab. It is sent from the edit on the last page
        // and has to skip the hidden page on the way back too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        vistas.push_back(paginas->currentWidget());
    });
    ui::ShowModal(f);
    EXPECT_EQ(vistas, (std::vector<QWidget*>{ultima, primeira}));
    EXPECT_EQ(lista->currentIndex(), 0) << "the list box did not search with the key";
}


// A form with two popup menus that share the Insert shortcut, one set on the form and one on the
// memo. What runs is appended to trail, so a single string shows both which handlers ran and in
// what order.
class Teclas : public ui::TForm {
public:
    Teclas()
    {
        KeyPreview = true;
        auto* l = new QVBoxLayout(this);
        Edit1 = new ui::TEdit(this);
        Edit1->setObjectName("Edit1");
        Memo1 = new ui::TMemo(this);
        l->addWidget(Edit1);
        l->addWidget(Memo1);
        PopupMenu1 = new QMenu(this);
        Novo1 = PopupMenu1->addAction("&Novo");
        Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
        Desativado1 = PopupMenu1->addAction("&Desativado");
        Desativado1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        // Disabled but still connected, so trail would show it if its shortcut triggered it.
        Desativado1->setEnabled(false);
        ui::SetPopupMenu(this, PopupMenu1);
        PopupMenu2 = new QMenu(this);
        Adiciona1 = PopupMenu2->addAction("&Adiciona");
        Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
        ui::SetPopupMenu(Memo1, PopupMenu2);
        connect(Novo1, &QAction::triggered, this, [this] { trail += "Novo;"; });
        connect(Adiciona1, &QAction::triggered, this, [this] { trail += "Adiciona;"; });
        connect(Desativado1, &QAction::triggered, this, [this] { trail += "Desativado;"; });
    }
    void FormKeyPress(QObject*, char16_t& key) override
    {
        trail += "key " + std::to_string(int(key)) + ";";
        // The key comes by reference, and setting it to 0 consumes it: the control with the focus
        // never gets the character.
        if (key == u'x') key = 0;
    }
    ui::TEdit* Edit1;
    ui::TMemo* Memo1;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *Novo1, *Adiciona1, *Desativado1;
    std::string trail;
};

TEST(KeyPreview, TheFormSeesKeysFirstAndMenusOfTheFocusChainWin)
{
    Teclas f;
    f.show();
    // Makes the form the active window, so that the setFocus calls below take effect.
    QApplication::setActiveWindow(&f);
    f.Edit1->setFocus();
    // Leaves "key 97;key 120;key 98;" in the trail; 120 is the x, which the handler consumes.
    QTest::keyClicks(f.Edit1, "axb");
    EXPECT_EQ(f.Edit1->text(), "ab") << "a consumed key never reaches the edit";
    // The edit has no menu of its own, so Insert is looked up on the form around it and runs Novo.
    // In the memo the same key finds the memo's menu first and runs Adiciona.
    QTest::keyClick(f.Edit1, Qt::Key_Insert);
    QTest::keyClick(f.Edit1, Qt::Key_D, Qt::ControlModifier);
    f.Memo1->setFocus();
    QTest::keyClick(f.Memo1, Qt::Key_Insert);
    QTest::keyClick(f.Memo1, Qt::Key_Return);
    // Insert and Ctrl+D leave no "key" entry: a key taken as a shortcut does not reach
    // FormKeyPress, while Return, 13, does.
    EXPECT_EQ(f.trail, "key 97;key 120;key 98;Novo;Adiciona;key 13;")
        << "a disabled item's shortcut is swallowed without action; the memo's own menu comes first";
    f.hide();
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before a test makes its first widget, and it outlives them all, as the tests
    // run inside main.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
