// The dialog and single-screen bases: Enter, Esc and the OK/cancel buttons,
// driven offscreen through their widgets.
#include "frame/C_DETAIL_FORM.h"
#include "frame/C_Filter.h"
#include "frame/C_Filter5.h"
#include "frame/C_Form5.h"
#include "frame/Quarion.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::testing::ScriptedAnswers;

// Builds one form per dialog base, fills it with the same controls, sends it key events or button
// clicks and checks where the focus lands, whether the form stays open and which modal result
// comes back. Controles supplies the widgets and a two-row query, and a small subclass of each
// base puts them inside Cliente. The Enter test shows its forms without a modal loop, while the
// other tests register a callback with ScriptedAnswers that acts while ShowModal is running. The
// suite setup must come first, because the query in Controles opens on the database session handed
// over there.
void Tecla(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}
void Enter(QWidget* w) { Tecla(w, Qt::Key_Return, "\r"); }

class BasesTest : public ::testing::Test {
protected:
    // googletest runs this once, before the first test of the suite, so the tests share one loaded
    // module and one database session.
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        // Session rows left from an earlier run are removed before DBSync hands the new connection
        // to the module.
        quarion::test::Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
    }
};

// The same controls on every base, in this tab order.
struct Controles {
    ui::TEdit* Edit1;
    ui::TEdit* Edit2;
    ui::TMemo* Memo1;
    ui::TDBGrid* DBGrid1;
    ui::TcxGrid* cxGrid1;
    // The query belongs to this struct, while the widgets belong to their Qt parent. That
    // difference is why the destructor has to unhook the grids.
    std::unique_ptr<db::TQuery> qry;
    ui::TDataSource* ds;

    // Must run once, after the base constructor has created Cliente. The destructor uses DBGrid1
    // and cxGrid1 unconditionally, so a Controles that was not set up cannot be destroyed.
    void Monta(QWidget* cliente, QObject* dono)
    {
        qry = std::make_unique<db::TQuery>("Data_Base");
        // Two rows of three columns, a, b and c. The Enter cases depend on the column count: index
        // 0 is the first column and index 2 the last.
        qry->SQL.Add("select 1 a, 'x' b, 3 c from dual union all select 2, 'y', 4 from dual");
        qry->Open();
        ds = new ui::TDataSource(dono, qry.get());
        auto* l = new QVBoxLayout(cliente);
        Edit1 = new ui::TEdit(cliente);
        // The object names are what the Enter cases compare to identify the focused control.
        Edit1->setObjectName("Edit1");
        Edit2 = new ui::TEdit(cliente);
        Edit2->setObjectName("Edit2");
        Memo1 = new ui::TMemo(cliente);
        Memo1->setObjectName("Memo1");
        DBGrid1 = new ui::TDBGrid(cliente);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(ds);
        cxGrid1 = new ui::TcxGrid(cliente);
        cxGrid1->setObjectName("cxGrid1");
        cxGrid1->View()->SetDataSource(ds);
        // Qt chains the tab order by creation order, so the order of the constructions above
        // decides where Enter goes. The layout repeats that order on screen.
        for (QWidget* w : std::vector<QWidget*>{Edit1, Edit2, Memo1, DBGrid1, cxGrid1})
            l->addWidget(w);
    }
    // Runs before the base form deletes its child widgets, since members are destroyed ahead of
    // the base class. Both grids are therefore still alive here, and they let go of the data
    // source before qry is destroyed right after this body.
    ~Controles()
    {
        DBGrid1->SetDataSource(nullptr);
        cxGrid1->View()->SetDataSource(nullptr);
    }
};

// The screens labelled "A" in the Enter cases.
class Single : public TF_Single_Form5 {
public:
    // The base constructor and the member c are both complete when this body runs, so Cliente
    // exists and c can be filled.
    Single() { c.Monta(Cliente, this); }
    Controles c;
};
// The screens labelled "B" in the Enter cases.
class Filtro : public TFilter {
public:
    Filtro() { c.Monta(Cliente, this); }
    Controles c;
};
// The screens labelled "C" in the Enter cases. They differ from "B" in that the memo gives the key
// up and a form without an active control stays without one.
class Filtro5 : public TFilter5 {
public:
    Filtro5() { c.Monta(Cliente, this); }
    Controles c;
};
class Detalhe : public TDetail_Form {
public:
    Detalhe() { c.Monta(Cliente, this); }
    Controles c;
};

enum class Base { Single, Filter, Filter5, Detail };
// Where the focus is before Enter. The two grid values also choose the selected column,
// AdvancedGrid means the view inside cxGrid1, and Nenhum means no active control.
enum class Foco { Edit1, Memo1, GridFirstColumn, GridLastColumn, AdvancedGrid, Nenhum };

struct EnterCase {
    const char* label;
    Base base;
    Foco foco;
    const char* focoDepois; // object name of the focused control after Enter ("" none)
    int colunaDepois;       // data grid's selected column after Enter (-1: not looked at)
    bool memoRecebeu;       // the memo got the line break
};

TEST_F(BasesTest, EnterRules)
{
    // Example: with column 0 of DBGrid1 selected, Enter gives column 1; with column 2, the last,
    // it gives column 0, and the focus stays in the grid both times. cxGrid1 is last in the tab
    // order, so moving on from it in "B" comes round to Edit1.
    const std::vector<EnterCase> cases = {
        {"A: edit moves on", Base::Single, Foco::Edit1, "Edit2", -1, false},
        {"A: memo keeps the key", Base::Single, Foco::Memo1, "Memo1", -1, true},
        {"A: grid moves one column", Base::Single, Foco::GridFirstColumn, "DBGrid1", 1, false},
        {"A: grid's last column wraps to the first", Base::Single, Foco::GridLastColumn, "DBGrid1", 0, false},
        {"A: advanced grid keeps the key", Base::Single, Foco::AdvancedGrid, "cxGrid1DBTableView", -1, false},
        {"A: no active control goes to the first", Base::Single, Foco::Nenhum, "Edit1", -1, false},
        {"B: edit moves on", Base::Filter, Foco::Edit1, "Edit2", -1, false},
        {"B: memo keeps the key", Base::Filter, Foco::Memo1, "Memo1", -1, true},
        {"B: grid's last column wraps", Base::Filter, Foco::GridLastColumn, "DBGrid1", 0, false},
        {"B: advanced grid moves on", Base::Filter, Foco::AdvancedGrid, "Edit1", -1, false},
        {"B: no active control goes to the first", Base::Filter, Foco::Nenhum, "Edit1", -1, false},
        {"C: edit moves on", Base::Filter5, Foco::Edit1, "Edit2", -1, false},
        {"C: memo moves on too", Base::Filter5, Foco::Memo1, "DBGrid1", -1, false},
        {"C: grid moves one column", Base::Filter5, Foco::GridFirstColumn, "DBGrid1", 1, false},
        {"C: no active control: nothing", Base::Filter5, Foco::Nenhum, "", -1, false},
        {"TDetail_Form has no Enter handling", Base::Detail, Foco::Edit1, "Edit1", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<ui::TForm> form;
        // Points into the form created below and is valid while that form lives. It is needed
        // because the four form classes share no base that has the member c.
        Controles* k = nullptr;
        switch (c.base) {
        case Base::Single: {
            auto* f = ui::CreateForm<Single>();
            k = &f->c;
            // The unique_ptr takes the form over, so it is destroyed at the end of each case and
            // no focus or memo text carries into the next one.
            form.reset(f);
            break;
        }
        case Base::Filter: {
            auto* f = ui::CreateForm<Filtro>();
            k = &f->c;
            form.reset(f);
            break;
        }
        case Base::Filter5: {
            auto* f = ui::CreateForm<Filtro5>();
            k = &f->c;
            form.reset(f);
            break;
        }
        case Base::Detail: {
            auto* f = ui::CreateForm<Detalhe>();
            k = &f->c;
            form.reset(f);
            break;
        }
        }
        form->show();
        // Qt gives keyboard focus within the active window, so the form is shown, activated and
        // its pending events processed before a control is focused.
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        k->cxGrid1->View()->setObjectName("cxGrid1DBTableView");
        // The form itself stands for "no control": it stays the target for Foco::Nenhum and is
        // tested for below.
        QWidget* alvo = form.get();
        switch (c.foco) {
        case Foco::Edit1: alvo = k->Edit1; break;
        case Foco::Memo1: alvo = k->Memo1; break;
        case Foco::GridFirstColumn:
            alvo = k->DBGrid1;
            k->DBGrid1->SetSelectedIndex(0);
            break;
        case Foco::GridLastColumn:
            alvo = k->DBGrid1;
            k->DBGrid1->SetSelectedIndex(2);
            break;
        case Foco::AdvancedGrid: alvo = k->cxGrid1->View(); break;
        case Foco::Nenhum: break;
        }
        if (alvo != form.get()) alvo->setFocus();
        else form->SetActiveControl(nullptr);
        // Checks the starting point, since the focus seen after Enter says nothing if the control
        // had not received it before. A failure ends the whole test, not just this case.
        ASSERT_EQ(form->ActiveControl(), alvo == form.get() ? nullptr : alvo);

        Enter(alvo);
        QWidget* depois = form->ActiveControl();
        // A missing active control is compared as an empty name, which is what the "nothing" case
        // of "C" expects.
        EXPECT_EQ(depois ? depois->objectName().toStdString() : "", c.focoDepois);
        if (c.colunaDepois >= 0) {
            EXPECT_EQ(k->DBGrid1->SelectedIndex(), c.colunaDepois);
        }
        // Compares two booleans: the memo must hold exactly one line break when the case says it
        // received the key, and must not when the case says it did not.
        EXPECT_EQ(k->Memo1->Text() == "\n", c.memoRecebeu);
        EXPECT_TRUE(form->isVisible()) << "Enter never closes a base";
        form->hide();
    }
}

TEST_F(BasesTest, EscClosesTheSingleScreenFromAnyControl)
{
    // 0 is the memo, 1 the data grid and 2 the view of the advanced grid. The first two of these
    // handle keys of their own, so they could swallow Esc.
    for (int foco = 0; foco < 3; ++foco) {
        SCOPED_TRACE(foco);
        std::unique_ptr<Single> f(ui::CreateForm<Single>());
        EXPECT_EQ(f->windowTitle(), "<Inserir um Título>");
        ScriptedAnswers answers;
        // Registered before ShowModal, which does not return until the dialog closes; the callback
        // does its work while the dialog is open.
        answers.Act([&](QDialog&) {
            QWidget* alvo = foco == 0 ? static_cast<QWidget*>(f->c.Memo1)
                            : foco == 1 ? static_cast<QWidget*>(f->c.DBGrid1)
                                        : static_cast<QWidget*>(f->c.cxGrid1->View());
            alvo->setFocus();
            Tecla(alvo, Qt::Key_Escape, "\x1b");
            // Checked inside the callback: the key event is delivered synchronously, so the form
            // must already be hidden when Tecla returns.
            EXPECT_FALSE(f->isVisible());
        });
        EXPECT_EQ(ui::ShowModal(*f), ui::mrCancel);
    }
}

TEST_F(BasesTest, OkAndCancelOfTheDialogBases)
{
    // cria returns a new form that the loop takes over. clica casts it back to its concrete class,
    // so both functions of a case must name the same class.
    struct Case {
        const char* label;
        std::function<ui::TForm*()> cria;
        std::function<void(ui::TForm&)> clica;
        int resultado;
    };
    const std::vector<Case> cases = {
        {"TFilter OK sets no result: the caller reads Cancel", [] { return ui::CreateForm<TFilter>(); },
         [](ui::TForm& f) { static_cast<TFilter&>(f).B_OK->click(); }, ui::mrCancel},
        {"TFilter Cancela", [] { return ui::CreateForm<TFilter>(); },
         [](ui::TForm& f) { static_cast<TFilter&>(f).B_Cancela->click(); }, ui::mrCancel},
        {"TFilter5 OK", [] { return ui::CreateForm<TFilter5>(); },
         [](ui::TForm& f) { static_cast<TFilter5&>(f).SpeedButton2->click(); }, ui::mrOk},
        {"TFilter5 Cancela", [] { return ui::CreateForm<TFilter5>(); },
         [](ui::TForm& f) { static_cast<TFilter5&>(f).SpeedButton1->click(); }, ui::mrCancel},
        {"TDetail_Form Cancela", [] { return ui::CreateForm<TDetail_Form>(); },
         [](ui::TForm& f) { static_cast<TDetail_Form&>(f).B_Sair->click(); }, ui::mrCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<ui::TForm> f(c.cria());
        ScriptedAnswers answers;
        answers.Act([&](QDialog&) { c.clica(*f); });
        // For TFilter both buttons give mrCancel, so a caller cannot tell OK from cancel by the
        // result; TFilter5 does return mrOk.
        EXPECT_EQ(ui::ShowModal(*f), c.resultado);
        EXPECT_EQ(answers.Unanswered(), 0);
    }
    // TDetail_Form's OK does nothing in the base.
    std::unique_ptr<TDetail_Form> d(ui::CreateForm<TDetail_Form>());
    ScriptedAnswers answers;
    // Starts false, so the test also fails if the callback does not run. The visibility is read
    // right after the click, because the form is no longer open once ShowModal returns.
    bool aberto = false;
    answers.Act([&](QDialog&) {
        d->B_OK->click();
        aberto = d->isVisible();
    });
    ui::ShowModal(*d);
    EXPECT_TRUE(aberto);
}

TEST_F(BasesTest, Filter5OkCompletesThePendingEditOfADataControl)
{
    db::TQuery q("Data_Base");
    // The cast gives the literal a varchar type of 20 characters, enough for the 10 of "novo
    // valor".
    q.SQL.Add("select 'antigo'::varchar(20) nome from dual");
    // Keeps the edited row in memory; the select has no table behind it to write to.
    q.CachedUpdates = true;
    q.Open();
    std::unique_ptr<TFilter5> f(ui::CreateForm<TFilter5>());
    ui::TDataSource ds(nullptr, &q);
    auto* edit = new ui::TDBEdit(f->Cliente);
    edit->SetDataSource(&ds);
    edit->SetDataField("nome");
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        edit->setFocus();
        edit->setText("novo valor");
        // QLineEdit::setText does not emit textEdited, which Qt reserves for changes made by the
        // user, so the signal is emitted by hand to imitate typing.
        emit edit->textEdited(edit->text());
        EXPECT_EQ(q.State(), db::dsEdit) << "typing puts the dataset in edit state";
        EXPECT_EQ(q.FieldByName("nome").AsString(), "antigo") << "not yet written";
        // The click comes while the typed text is still just in the control. The value read after
        // ShowModal shows that OK moved it into the field.
        f->SpeedButton2->click();
    });
    EXPECT_EQ(ui::ShowModal(*f), ui::mrOk);
    EXPECT_EQ(q.FieldByName("nome").AsString(), "novo valor");

    // A value the field refuses keeps the dialog open and the focus in the edit.
    q.FieldByName("nome").OnValidate = [](db::TField& fld) {
        // Throwing from the validation event refuses the value.
        if (fld.AsString() == "ruim") throw rtl::Exception("Nome inválido");
    };
    std::vector<std::string> erros;
    // Collects the error text instead of letting it go to the usual handler. The lambda holds a
    // reference to the local vector, so the handler is reset once the dialog has closed.
    ui::SetExceptionHandler([&](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    bool aberto = false, focado = false;
    answers.Act([&](QDialog&) {
        edit->setFocus();
        edit->setText("ruim");
        emit edit->textEdited(edit->text());
        f->SpeedButton2->click();
        // Read before the next value is typed, to catch the state the refused OK left: dialog
        // open, focus still in the edit.
        aberto = f->isVisible();
        focado = edit->hasFocus();
        // An accepted value lets the cancel button finish: "bom" reaches the field even though the
        // dialog is being cancelled.
        edit->setText("bom");
        emit edit->textEdited(edit->text());
        f->SpeedButton1->click();
    });
    ui::ShowModal(*f);
    ui::SetExceptionHandler(nullptr);
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(focado);
    // Exactly one error: "ruim" is refused once and "bom" raises nothing.
    EXPECT_EQ(erros, std::vector<std::string>{"Nome inválido"});
    EXPECT_EQ(q.FieldByName("nome").AsString(), "bom") << "Cancela also completes the edit first";
    // Unlinks the data source from q before the locals are destroyed.
    ds.SetDataSet(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // Widgets need a living QApplication, so it is created first and outlives the test run. It
    // also takes the arguments Qt recognises out of argv before googletest reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
