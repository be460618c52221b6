// Data-aware controls and grids over a real query.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QToolButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Drives bound edits, check boxes, date and currency edits and grids with simulated keys, clicks
// and focus changes, then compares what the widget shows with what the dataset's field holds. The
// suite shares one connection and one two-row table, while every test gets its own query, data
// source and visible form. Control normally runs from a widget through the data source to the
// query and back: typing puts the dataset in edit, leaving the widget or posting writes the field,
// and cancelling or scrolling refreshes the widget. Edits are held as cached updates that no test
// applies, so the next test finds the rows as they were inserted.
class DBControlsTest : public ::testing::Test {
protected:
    // Google Test runs this once, before the first test of the suite, so the table is created a
    // single time and the tests must leave its rows as they are.
    static void SetUpTestSuite()
    {
        // The name given here is the one the queries below are constructed with, so the two
        // strings have to match.
        database = new db::TDatabase("Data_Base");
        database->AttachHandle(quarion::test::Connect());
        // Row 1 has a value in every column and row 2 has nulls in valor and data, which makes row
        // 2 the blank case throughout the tests.
        quarion::test::Exec(R"SQL(
            create table public.cadastro (codigo numeric, nome varchar(30), ativo varchar(1), valor numeric,
                                          data timestamp(0));
            insert into public.cadastro values (1, 'Açougue São José', 'S', 1234.5, '2026-03-01'),
                                               (2, 'Frigorífico', 'N', null, null);
        )SQL");
    }
    // Builds the chain query, data source, window in that order. A failed assertion here makes
    // Google Test skip the test body.
    void SetUp() override
    {
        q = std::make_unique<db::TQuery>("Data_Base");
        // The select order fixes the field indexes the grid tests use as model columns: codigo 0,
        // nome 1, ativo 2, valor 3, data 4. The order by makes record 1 the complete row and
        // record 2 the one with nulls.
        q->SQL.Add("select codigo, nome, ativo, valor, data from public.cadastro order by codigo");
        // Has to be set before tests post: a posted row then waits in the query, where
        // CancelUpdates can still drop it, instead of changing the shared table.
        q->CachedUpdates = true;
        q->Open();
        ds = std::make_unique<ui::TDataSource>(nullptr, q.get());
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus changes and hasFocus depend on the window being active, and activation may arrive
        // later from the window system, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // A grid shown on the form over the fixture's query.
    ui::TDBGrid* GradeNoForm()
    {
        // The form is the parent and deletes the grid, so tests can keep the plain pointer without
        // freeing it.
        auto* g = new ui::TDBGrid(&form);
        form.layout()->addWidget(g);
        g->show();
        g->SetDataSource(ds.get());
        return g;
    }
    // The data source goes while the bound widgets are still alive as children of the form, so a
    // widget has to cope with losing its source. The query outlives them both.
    void TearDown() override
    {
        form.hide();
        ds.reset();
    }
    // Creates a control of the given type on the form and binds it to one field of the fixture's
    // query. The form owns the control. Creation order matters to callers, because Qt's default
    // Tab order follows it.
    template <class T>
    T* Bound(const char* field)
    {
        auto* c = new T(&form);
        form.layout()->addWidget(c);
        c->SetDataSource(ds.get());
        c->SetDataField(field);
        c->show();
        return c;
    }
    static db::TDatabase* database;
    // Declared before the data source and the form, so it is destroyed after them, as members are
    // destroyed in reverse order.
    std::unique_ptr<db::TQuery> q;
    std::unique_ptr<ui::TDataSource> ds;
    QWidget form;
    // Passing the form to the constructor installs the layout and hands its ownership to the form,
    // which therefore has to be declared first.
    QVBoxLayout* layout = new QVBoxLayout(&form);
};
db::TDatabase* DBControlsTest::database = nullptr;

// Follows one edit through scroll, typing, exit and cancel, checking the dataset's state and the
// field's value separately at each stage.
TEST_F(DBControlsTest, EditShowsTheCurrentRecordAndWritesOnExit)
{
    auto* nome = Bound<ui::TDBEdit>("nome");
    // A second edit is needed so that the focus has somewhere to go, since leaving nome is what
    // writes it.
    auto* outro = Bound<ui::TDBEdit>("codigo");
    EXPECT_EQ(nome->text().toStdString(), "Açougue São José");
    // The limit comes from the column, declared varchar(30).
    EXPECT_EQ(nome->maxLength(), 30);
    q->Next();
    EXPECT_EQ(nome->text().toStdString(), "Frigorífico") << "follows the scroll";
    nome->setFocus();
    EXPECT_TRUE(nome->hasFocus());
    QTest::keyClicks(nome, " Ltda");
    EXPECT_TRUE(nome->Modified());
    // The first keystroke already moved the dataset to edit, yet the field keeps its old value
    // until the exit: the typed text lives in the edit alone for now.
    EXPECT_EQ(q->State(), db::dsEdit);
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Frigorífico");
    outro->setFocus();
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Frigorífico Ltda") << "written when the focus leaves";
    q->Cancel();
    EXPECT_EQ(nome->text().toStdString(), "Frigorífico") << "cancel shows the old value again";

    // Without AutoEdit a browsing dataset refuses the typing.
    ds->AutoEdit = false;
    nome->setFocus();
    // With the dataset still in browse the key must leave the text alone too, otherwise the edit
    // would show something the record does not hold.
    QTest::keyClicks(nome, "x");
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_EQ(nome->text().toStdString(), "Frigorífico");
}

// An edit's MaxLength has to survive a scroll, when the edit takes its text from another record.
TEST_F(DBControlsTest, AnEditsOwnLengthOutlivesTheRecordsItShows)
{
    auto* codigo = Bound<ui::TDBEdit>("codigo");
    auto* nome = Bound<ui::TDBEdit>("nome");
    codigo->MaxLength = 3;
    nome->MaxLength = 5;
    // Scrolling reloads both edits, which is the moment a field's own size, 30 for nome, could
    // replace the 5 set above.
    q->Next();
    EXPECT_EQ(codigo->maxLength(), 3) << "a number field has no size of its own";
    EXPECT_EQ(nome->maxLength(), 5) << "the edit's length over the field's";
    codigo->setFocus();
    codigo->selectAll();
    // Four keys against a limit of three: the 4 is dropped and 123 remains.
    QTest::keyClicks(codigo, "1234");
    EXPECT_EQ(codigo->text().toStdString(), "123");
    q->Cancel();
}

TEST_F(DBControlsTest, ExitHandlerRunsAfterTheValueIsWritten)
{
    auto* nome = Bound<ui::TDBEdit>("nome");
    auto* outro = Bound<ui::TDBEdit>("codigo");
    std::string seen;
    // The handler reads the field and not the edit's text. Run before the write it would see the
    // old name, so finding Novo proves the order.
    nome->OnExit = [&](QObject*) { seen = q->FieldByName("nome").AsString(); };
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "Novo");
    outro->setFocus();
    EXPECT_EQ(seen, "Novo");
    q->Cancel();
}

// Checks how a check box maps text to its two states and back, on a row that starts as S and one
// that starts as N.
TEST_F(DBControlsTest, CheckBoxWithItsValues)
{
    auto* ativo = Bound<ui::TDBCheckBox>("ativo");
    // The semicolon separates alternatives. Either letter reads as checked, and the first is the
    // one written when the box is checked, as the S expected further down shows.
    ativo->ValueChecked = "S;s";
    ativo->ValueUnchecked = "N";
    // The two value lists were set after the box had been bound, so the source is given its
    // dataset again before the state is read.
    ds->SetDataSet(q.get());
    EXPECT_TRUE(ativo->isChecked());
    ativo->click();
    // No focus change happens between the click and this check: unlike a text edit, the box does
    // not wait for its exit.
    EXPECT_EQ(q->FieldByName("ativo").AsString(), "N") << "written at once";
    q->Post();
    q->Next();
    EXPECT_FALSE(ativo->isChecked());
    ativo->click();
    EXPECT_EQ(q->FieldByName("ativo").AsString(), "S");
    q->Cancel();
}

// The currency edit has two faces, a grouped one with two decimals while idle and a plain number
// while it has the focus. Leaving it parses the text and formats it again.
TEST_F(DBControlsTest, CurrencyAndDateEdits)
{
    auto* valor = Bound<ui::TcxDBCurrencyEdit>("valor");
    auto* data = Bound<ui::TcxDBDateEdit>("data");
    auto* outro = Bound<ui::TDBEdit>("codigo");
    // The stored 1234.5 is shown with a point for thousands, a comma for decimals and a padded
    // second decimal.
    EXPECT_EQ(valor->text().toStdString(), "1.234,50");
    EXPECT_EQ(data->date(), QDate(2026, 3, 1));
    valor->setFocus();
    EXPECT_EQ(valor->text().toStdString(), "1234,5") << "edited as a plain number";
    valor->selectAll();
    QTest::keyClicks(valor, "99,9");
    outro->setFocus();
    // The comma typed is read as the decimal sign, so 99,9 becomes 99.9 in the field and 99,90 in
    // the idle edit.
    EXPECT_DOUBLE_EQ(q->FieldByName("valor").AsFloat(), 99.9);
    EXPECT_EQ(valor->text().toStdString(), "99,90");
    q->Cancel();
    q->Next();
    // A null has to stay distinct from zero, so the edit is empty and does not show 0,00.
    EXPECT_EQ(valor->text().toStdString(), "") << "Null";
    EXPECT_TRUE(data->IsNull());
}

// A save from a speed button leaves the focus where it was: posting takes
// what every kind of control still holds.
TEST_F(DBControlsTest, PostTakesWhatIsStillBeingTyped)
{
    auto* nome = Bound<ui::TDBEdit>("nome");
    auto* valor = Bound<ui::TcxDBCurrencyEdit>("valor");
    auto* data = Bound<ui::TcxDBDateEdit>("data");
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "Casa de Carnes");
    valor->setFocus();
    valor->selectAll();
    QTest::keyClicks(valor, "77,25");
    data->setFocus();
    // The date is set from code and the focus stays put, so nothing has written it yet. Both nome
    // and valor were already written when the focus moved on, which leaves this value for the post
    // to collect.
    data->setDate(QDate(2026, 12, 1));
    ASSERT_TRUE(data->hasFocus());
    q->Post();
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Casa de Carnes");
    EXPECT_DOUBLE_EQ(q->FieldByName("valor").AsFloat(), 77.25);
    EXPECT_EQ(q->FieldByName("data").AsDateTime(), rtl::EncodeDate(2026, 12, 1));

    valor->setFocus();
    valor->selectAll();
    QTest::keyClicks(valor, "5");
    q->Cancel();
    // The text goes back to the posted 77,25, not to the 1.234,50 the table holds, because the
    // post above is the row's latest state.
    EXPECT_EQ(valor->text().toStdString(), "77,25") << "a cancel drops the typing";
}

// A date typed digit by digit, with or without its slashes, into a blank
// edit as into a filled one; Tab then leaves it.
TEST_F(DBControlsTest, ADateIsTypedIntoABlankEditAsIntoAFilledOne)
{
    auto* data = Bound<ui::TcxDBDateEdit>("data");
    auto* outro = Bound<ui::TDBEdit>("codigo");
    struct Caso {
        const char* nome;
        // Passed straight to RecNo, which counts records from 1.
        int registro; // 1: a date, 2: Null
        const char* teclas;
        QDate gravada;
    };
    // Digits fill day, month and year in that order, so 01022003 is the first of February. A slash
    // ends a part early, which is how 5/3/1985 works with one-digit parts.
    const Caso casos[] = {
        {"blank, with slashes", 2, "15/03/1985", QDate(1985, 3, 15)},
        {"blank, digits only", 2, "15031985", QDate(1985, 3, 15)},
        {"blank, one-digit parts", 2, "5/3/1985", QDate(1985, 3, 5)},
        {"filled, with slashes", 1, "15/03/1985", QDate(1985, 3, 15)},
        {"filled, digits only", 1, "01022003", QDate(2003, 2, 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        q->RecNo(c.registro);
        // Confirms that the row really offers the blank or filled start the case is named for.
        ASSERT_EQ(data->IsNull(), c.registro == 2);
        outro->setFocus();
        // The date edit was created just before outro, so Shift+Tab from outro enters it by the
        // keyboard, as a user would.
        QTest::keyClick(outro, Qt::Key_Backtab);
        ASSERT_TRUE(data->hasFocus());
        QTest::keyClicks(data, c.teclas);
        QTest::keyClick(data, Qt::Key_Tab);
        EXPECT_TRUE(outro->hasFocus()) << "Tab leaves the date";
        EXPECT_EQ(data->text().toStdString(), c.gravada.toString("dd/MM/yyyy").toStdString());
        // The field is compared as well as the text, since the edit could show the right date
        // without having written it.
        EXPECT_EQ(q->FieldByName("data").AsDateTime(),
                  rtl::EncodeDate(c.gravada.year(), c.gravada.month(), c.gravada.day()));
        // Drops the date just written, so a later case on the same record starts from the original
        // value.
        q->Cancel();
    }
}

// A date left incomplete is refused when the edit is left, in the
// system's words, with the focus kept and the part to type selected: a
// blank date would have taken today's parts for those not typed, a part
// typed only in part the date the edit held before. Typing that part then
// gives the whole date.
TEST_F(DBControlsTest, AnIncompleteDateIsRefusedAndItsMissingPartTypedNext)
{
    auto* data = Bound<ui::TcxDBDateEdit>("data");
    auto* outro = Bound<ui::TDBEdit>("codigo");
    struct Caso {
        const char* nome;
        int registro; // 1: 01/03/2026, 2: Null
        const char* teclas;
        // Also selects the branch below: a non-null value means that the first Tab must be
        // refused.
        const char* resto; // typed after the refusal; nullptr: taken at once
        QDate gravada;
    };
    // In the first case 123 reads as day 12 and month 3, and 1985 then completes 12/03/1985. In
    // the case of the day alone, 15 typed over 01/03/2026 keeps the month and year already there
    // and is accepted as 15/03/2026.
    const Caso casos[] = {
        {"blank, day and a month digit", 2, "123", "1985", QDate(1985, 3, 12)},
        {"blank, day and month", 2, "15/03", "1985", QDate(1985, 3, 15)},
        {"blank, a two-digit year", 2, "15/03/85", "1985", QDate(1985, 3, 15)},
        {"filled, a two-digit year", 1, "12/04/85", "1985", QDate(1985, 4, 12)},
        {"filled, the day alone", 1, "15", nullptr, QDate(2026, 3, 15)},
        {"blank, whole", 2, "15/03/1985", nullptr, QDate(1985, 3, 15)},
        {"blank, letters among the digits", 2, "a15/b03/1985x", nullptr, QDate(1985, 3, 15)},
    };
    std::vector<std::string> erros;
    // The refusal is raised while the focus is changing, inside event handling, so it is collected
    // through this handler and not caught around the key click.
    ui::SetExceptionHandler([&](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        erros.clear();
        q->RecNo(c.registro);
        outro->setFocus();
        QTest::keyClick(outro, Qt::Key_Backtab);
        ASSERT_TRUE(data->hasFocus());
        QTest::keyClicks(data, c.teclas);
        QTest::keyClick(data, Qt::Key_Tab);
        if (c.resto) {
            ASSERT_EQ(erros.size(), 1u);
            // The message quotes the keys as they were typed, such as '15/03/85', and not the
            // edit's own formatted text.
            EXPECT_EQ(erros[0], std::string("'") + c.teclas + "' não é uma data e hora válida");
            EXPECT_TRUE(data->hasFocus()) << "the focus stays on a refused date";
            // A refusal must not leave a half-made date behind: record 2 stays null and record 1
            // keeps its first of March.
            EXPECT_EQ(q->FieldByName("data").IsNull(), c.registro == 2) << "the field keeps its value";
            if (c.registro == 1) {
                EXPECT_EQ(q->FieldByName("data").AsDateTime(), rtl::EncodeDate(2026, 3, 1));
            }
            // In all the refused cases the year is the part still missing, and with that section
            // current the digits of resto go straight into it.
            EXPECT_EQ(data->currentSection(), QDateTimeEdit::YearSection);
            // Nothing was typed since the refusal, so this Tab must fail too. It adds the second
            // error that the count after the branch expects.
            QTest::keyClick(data, Qt::Key_Tab);
            EXPECT_TRUE(data->hasFocus()) << "leaving again without typing it is refused again";
            EXPECT_EQ(erros.size(), 2u);
            QTest::keyClicks(data, c.resto);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        EXPECT_EQ(erros.size(), c.resto ? 2u : 0u);
        EXPECT_TRUE(outro->hasFocus());
        EXPECT_EQ(data->text().toStdString(), c.gravada.toString("dd/MM/yyyy").toStdString());
        EXPECT_EQ(q->FieldByName("data").AsDateTime(),
                  rtl::EncodeDate(c.gravada.year(), c.gravada.month(), c.gravada.day()));
        q->Cancel();
    }
    // The handler refers to the local erros, so it has to be removed before the test returns.
    ui::SetExceptionHandler(nullptr);
}

// Opens the drop-down with a real click, then reads the calendar's page, month button and day
// titles.
TEST_F(DBControlsTest, TheCalendarOfABlankDateOpensAtTodayInPortuguese)
{
    auto* data = Bound<ui::TcxDBDateEdit>("data");
    q->RecNo(2);
    ASSERT_TRUE(data->IsNull());
    // A known width gives the click below a predictable target, since the drop-down arrow sits at
    // the right end of the edit.
    data->resize(160, data->sizeHint().height());
    QTest::mouseClick(data, Qt::LeftButton, Qt::NoModifier, QPoint(data->width() - 6, data->height() / 2));
    QCalendarWidget* calendario = data->calendarWidget();
    ASSERT_TRUE(calendario->isVisible());
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(calendario->yearShown(), hoje.year());
    EXPECT_EQ(calendario->monthShown(), hoje.month());
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    QStringList botoes;
    // Gathers the text of all the calendar's tool buttons, so the check doesn't depend on which of
    // them carries the month or on its internal name.
    for (auto* b : calendario->findChildren<QToolButton*>()) botoes << b->text();
    EXPECT_TRUE(botoes.contains(pt.standaloneMonthName(hoje.month()))) << botoes.join(" ").toStdString();
    auto* dias = calendario->findChild<QTableView*>();
    ASSERT_NE(dias, nullptr);
    QStringList titulos;
    // The calendar's table keeps the day names as ordinary cells in row 0 of its model, so they
    // are read as data and not as header data.
    for (int c = 0; c < dias->model()->columnCount(); ++c)
        titulos << dias->model()->data(dias->model()->index(0, c)).toString();
    // Qt numbers weekdays from 1 for Monday, so 2 asks for Tuesday's short name.
    EXPECT_TRUE(titulos.contains(pt.dayName(2, QLocale::ShortFormat))) << titulos.join(" ").toStdString();
    // The calendar sits in a popup window of its own, which would keep taking the input if it were
    // left open.
    calendario->window()->hide();
    q->Cancel();
}

// A plain edit over a date field: what is typed is read as a date when the
// edit is left; a text that is no date is refused there, in the system's
// words, and the field keeps its value (it used to reach the save as a
// conversion error).
TEST_F(DBControlsTest, APlainEditOverADateReadsTheTypedDateOnExit)
{
    auto* data = Bound<ui::TDBEdit>("data");
    auto* outro = Bound<ui::TDBEdit>("nome");
    EXPECT_EQ(data->text().toStdString(), "01/03/2026");
    const struct {
        const char* teclas;
        // An empty string stands for a cleared field, which is accepted and stored as null. It is
        // not the same as the nullptr of a refusal.
        const char* gravado; // the field's date after the exit; nullptr: refused
    } casos[] = {{"10/05/2001", "10/05/2001"}, {"10052001", nullptr}, {"31/02/2001", nullptr}, {"", ""}};
    // The cases build on each other: the first stores 10/05/2001, the two refusals must leave
    // exactly that value, and the last clears it. Reordering them breaks the expectations.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        std::vector<std::string> erros;
        ui::SetExceptionHandler([&](QObject*, const std::exception& e) { erros.push_back(e.what()); });
        data->setFocus();
        data->selectAll();
        // An empty key string would send nothing and leave the old text, so the selection is
        // deleted with a key of its own.
        if (*c.teclas) QTest::keyClicks(data, c.teclas);
        else QTest::keyClick(data, Qt::Key_Delete);
        outro->setFocus();
        if (c.gravado) {
            // The streamed message is evaluated just when the expectation fails, which means that
            // erros has an element for front() to return.
            EXPECT_TRUE(erros.empty()) << erros.front();
            EXPECT_EQ(q->FieldByName("data").AsString(), c.gravado);
            EXPECT_EQ(q->FieldByName("data").IsNull(), !*c.gravado);
        } else {
            ASSERT_EQ(erros.size(), 1u);
            EXPECT_EQ(erros[0], std::string("'") + c.teclas + "' não é uma data e hora válida");
            EXPECT_TRUE(data->hasFocus()) << "the focus stays on a refused entry";
            EXPECT_EQ(q->FieldByName("data").AsString(), "10/05/2001");
            // Escape abandons the refused text, so the next case doesn't start with an entry that
            // would be refused again.
            QTest::keyClick(data, Qt::Key_Escape);
        }
        // The list erros belongs to this pass of the loop, so the handler referring to it is
        // removed before the pass ends.
        ui::SetExceptionHandler(nullptr);
    }
    q->Cancel();
}

// Number fields take only what a number is written with, at the keystroke.
TEST_F(DBControlsTest, NumberFieldsRefuseLettersAtTheKeystroke)
{
    auto* codigo = Bound<ui::TDBEdit>("codigo");
    auto* valor = Bound<ui::TcxDBCurrencyEdit>("valor");
    auto* nome = Bound<ui::TDBEdit>("nome");
    std::vector<std::string> erros;
    ui::SetExceptionHandler([&](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    codigo->setFocus();
    codigo->selectAll();
    // Letters are dropped one by one while the digits around them are kept, so 4a5b leaves 45.
    QTest::keyClicks(codigo, "4a5b");
    EXPECT_EQ(codigo->text().toStdString(), "45");
    valor->setFocus();
    valor->selectAll();
    // The comma passes as the decimal sign while the letters are dropped, which leaves 12,5 and
    // stores 12.5 on exit.
    QTest::keyClicks(valor, "abc12x,5");
    EXPECT_EQ(valor->text().toStdString(), "12,5");
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "Casa 9");
    EXPECT_EQ(nome->text().toStdString(), "Casa 9") << "a text field takes letters and digits";
    // Going back to codigo is what writes nome. The other two edits were written when the focus
    // left them.
    codigo->setFocus();
    EXPECT_EQ(q->FieldByName("codigo").AsInteger(), 45);
    EXPECT_DOUBLE_EQ(q->FieldByName("valor").AsFloat(), 12.5);
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Casa 9");
    EXPECT_TRUE(erros.empty()) << erros.front();
    q->Cancel();
    ui::SetExceptionHandler(nullptr);
}

// The model has a column for every field of the query, in select order. The grid's own columns
// decide which header sections are visible and where, so model indexes and shown positions differ.
TEST_F(DBControlsTest, GridFollowsTheDatasetBothWaysAndReportsTitleClicks)
{
    ui::TDBGrid* grade = GradeNoForm();
    grade->AddColumn("nome", "Nome");
    grade->AddColumn("codigo", "Código");
    EXPECT_EQ(grade->ColumnCount(), 2);
    // Section 1 is the field nome, which carries the title given to AddColumn even though it is
    // shown first.
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Nome");
    EXPECT_EQ(grade->horizontalHeader()->visualIndex(1), 0) << "columns in their order";
    // Section 2 is ativo, which was given no column and so is hidden, not removed.
    EXPECT_TRUE(grade->isColumnHidden(2));
    q->Next();
    EXPECT_EQ(grade->currentIndex().row(), 1);
    grade->setCurrentIndex(grade->model()->index(0, 0));
    // Grid rows count from 0 and records from 1, so row 0 is record 1.
    EXPECT_EQ(q->RecNo(), 1);
    grade->SetSelectedIndex(1);
    EXPECT_EQ(grade->SelectedIndex(), 1);
    EXPECT_EQ(grade->currentIndex().column(), 0) << "the second shown column is the field codigo";

    std::vector<std::string> clicks;
    grade->OnTitleClick = [&](ui::TColumn& c) { clicks.push_back(c.FieldName + ":" + c.Field()->FieldName()); };
    // The signal carries the logical section, so 0 is codigo although it is shown second. The
    // handler has to find the column by its field, not by its place.
    emit grade->horizontalHeader()->sectionClicked(0);
    emit grade->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"codigo:codigo", "nome:nome"}));

    // Reopening keeps the columns.
    q->Close();
    // Closing and opening rebuilds the rows, and the order set with AddColumn has to come through
    // it.
    q->Open();
    EXPECT_EQ(grade->horizontalHeader()->visualIndex(1), 0);
    EXPECT_EQ(grade->model()->rowCount(), 2);
    grade->SetDataSource(nullptr);
}

// A column given no width shows its field's whole text and its whole
// title, however short the field; one given a width keeps it.
TEST_F(DBControlsTest, AColumnWithoutAWidthShowsItsTextAndTitleWhole)
{
    ui::TDBGrid* grade = GradeNoForm();
    grade->AddColumn("nome", "Nome");
    grade->AddColumn("ativo", "Situação do cadastro");
    grade->AddColumn("data", "Data");
    // The fourth argument-like width, 40, is too small to be mistaken for a measured one and must
    // still hold after the reopening.
    grade->AddColumn("codigo", "Código", 40);
    q->Edit();
    // This text is exactly 30 characters, the full size of the column, with wide letters at the
    // end to strain the width estimate.
    q->FieldByName("nome").AsString("Frigorífico Dunmere Carnes MMM");
    q->Post();
    const QFontMetrics texto = grade->fontMetrics();
    // Titles are painted with the header's font and cells with the grid's, so each is measured
    // with its own metrics.
    const QFontMetrics titulo = grade->horizontalHeader()->fontMetrics();
    struct Caso { const char* campo; QString visto; QFontMetrics medida; };
    // The first pass checks the widths as built and the second checks them after the close and
    // open at the end of the first.
    for (int vez = 0; vez < 2; ++vez) {
        // Each column is tested on its wider side: ativo holds one letter under a long title,
        // while nome and data have texts longer than their titles. The texts are read again in
        // each pass.
        for (const Caso& c : {Caso{"nome", QString::fromStdString(q->FieldByName("nome").AsString()), texto},
                              Caso{"ativo", "Situação do cadastro", titulo},
                              Caso{"data", QString::fromStdString(q->FieldByName("data").DisplayText()), texto}})
            EXPECT_GT(grade->columnWidth(q->FieldByName(c.campo).Index()), c.medida.horizontalAdvance(c.visto))
                << c.campo << (vez ? ", reopened" : "");
        EXPECT_EQ(grade->columnWidth(q->FieldByName("codigo").Index()), 40);
        q->Close();
        q->Open();
    }
    grade->SetDataSource(nullptr);
}

// Per section of a grid's header: hidden, place, width.
std::vector<std::tuple<bool, int, int>> Disposicao(const ui::TDBGrid& g)
{
    std::vector<std::tuple<bool, int, int>> d;
    const QHeaderView* h = g.horizontalHeader();
    // Walks logical sections, so two grids over the same fields are compared field by field,
    // wherever each column is shown.
    for (int i = 0; i < h->count(); ++i)
        d.emplace_back(h->isSectionHidden(i), h->visualIndex(i), h->isSectionHidden(i) ? 0 : h->sectionSize(i));
    return d;
}

// Compares a grid that lived through several closings with one built on the spot over the same
// query, so no expected widths need to be written down.
TEST_F(DBControlsTest, AReopenedGridLaysItsColumnsOutAsANewOne)
{
    ui::TDBGrid* grade = nullptr;
    // Covers three kinds of column: with a title only, with a title and a width, and with neither.
    auto monta = [&] {
        ui::TDBGrid* g = GradeNoForm();
        g->AddColumn("nome", "Nome");
        g->AddColumn("codigo", "Código", 90);
        g->AddColumn("valor");
        return g;
    };
    // The new grid exists for this call alone: the unique_ptr deletes it at the end, and Qt then
    // takes it off the form. The grid under test must also stand on the first row and on its first
    // shown column.
    auto comoNova = [&](const char* momento) {
        std::unique_ptr<ui::TDBGrid> nova(monta());
        EXPECT_EQ(Disposicao(*grade), Disposicao(*nova)) << momento;
        EXPECT_EQ(grade->currentIndex().row(), 0) << momento;
        EXPECT_EQ(grade->currentIndex().column(), grade->horizontalHeader()->logicalIndex(0)) << momento;
    };
    grade = monta();
    // Created after the grid has its columns, so it counts just the changes caused by the
    // reopenings.
    QSignalSpy secoes(grade->horizontalHeader(), &QHeaderView::sectionCountChanged);
    // The clerk widened a column that has no width of its own, and moved on.
    grade->setColumnWidth(q->FieldByName("valor").Index(), 300);
    // Moves off the first row, so that finding row 0 current after the reopening means something.
    q->Next();
    q->Close();
    q->Open();
    EXPECT_EQ(secoes.count(), 0) << "the same fields keep the sections";
    EXPECT_EQ(grade->model()->rowCount(), 2);
    comoNova("reopened with the same fields");

    q->Close();
    q->SQL.Clear();
    // The fields are now valor 0, nome 1 and codigo 2, with ativo and data gone, so a layout
    // remembered by index would put titles and widths on the wrong columns.
    q->SQL.Add("select valor, nome, codigo from public.cadastro order by codigo");
    q->Open();
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Nome");
    comoNova("reopened with other fields");

    q->Close();
    // The columns are given up later, from the event loop, and not inside Close. That is why the
    // close and open above changed no sections, and why the events have to run before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(grade->model()->columnCount(), 0) << "a dataset left closed shows no columns";
    EXPECT_EQ(grade->horizontalHeader()->count(), 0);
    q->Open();
    comoNova("opened after being left closed");
    grade->SetDataSource(nullptr);
    EXPECT_EQ(grade->model()->columnCount(), 0);
}

// Works through the model's flags and setData, the same calls a cell editor makes, so no editor
// has to be opened.
TEST_F(DBControlsTest, AnEditableGridTakesTypedCellsAndTellsTheColumnLeft)
{
    ui::TDBGrid* grade = GradeNoForm();
    grade->AddColumn("nome", "Nome");
    grade->AddColumn("valor", "Valor");
    QAbstractItemModel& m = *grade->model();
    EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable) << "not unless asked";
    // Asking for the flags isn't enough: a direct write must be refused as well, without putting
    // the dataset in edit.
    EXPECT_FALSE(m.setData(m.index(0, 1), "Outro"));
    EXPECT_EQ(q->State(), db::dsBrowse);

    std::vector<std::string> saidas;
    grade->OnColExit = [&](ui::TColumn& c) { saidas.push_back(c.FieldName); };
    grade->SetEditable(true);
    EXPECT_TRUE(m.flags(m.index(1, 1)) & Qt::ItemIsEditable);
    // The dataset stands on record 1 while row 1 is record 2, so the write has to move the record
    // first and then start the edit.
    EXPECT_TRUE(m.setData(m.index(1, 1), "Frigorífico Sul"));
    EXPECT_EQ(q->RecNo(), 2) << "the row typed into became current";
    EXPECT_EQ(q->State(), db::dsEdit);
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Frigorífico Sul");
    EXPECT_TRUE(m.setData(m.index(1, 3), "12,5"));
    EXPECT_DOUBLE_EQ(q->FieldByName("valor").AsFloat(), 12.5);
    // A refusal here is a false return, not an exception, and the 12.5 already in the field stays.
    EXPECT_FALSE(m.setData(m.index(1, 3), "doze")) << "refused by the field";
    EXPECT_DOUBLE_EQ(q->FieldByName("valor").AsFloat(), 12.5);
    // Clearing the cell stores null, not zero.
    EXPECT_TRUE(m.setData(m.index(1, 3), ""));
    EXPECT_TRUE(q->FieldByName("valor").IsNull());

    // The three moves go from nome to valor on one row, then to valor on the other row. Just the
    // first change leaves a column, so one exit is reported.
    grade->setCurrentIndex(m.index(1, 1));
    grade->setCurrentIndex(m.index(1, 3));
    grade->setCurrentIndex(m.index(0, 3));
    EXPECT_EQ(saidas, std::vector<std::string>{"nome"}) << "a new row in the same column leaves none";
    EXPECT_EQ(q->State(), db::dsBrowse) << "moving to another row posted";
    // The move between rows posted the change into the cached updates, where Cancel no longer
    // reaches it.
    q->CancelUpdates();
    grade->SetDataSource(nullptr);
}

// A cell still being typed goes into its row when the row is posted (a save
// from a button that leaves the focus in the cell), and a text its field
// refuses is told, whether the cell is left or the row posted.
TEST_F(DBControlsTest, AnOpenCellIsPartOfThePostAndARefusedOneIsTold)
{
    ui::TDBGrid* grade = GradeNoForm();
    grade->AddColumn("nome", "Nome");
    grade->AddColumn("valor", "Valor");
    grade->SetEditable(true);
    QAbstractItemModel& m = *grade->model();
    // Opens a cell's editor with F2 and types into it, leaving it open with the focus. The
    // assertion inside returns from the lambda alone, not from the test.
    auto digita = [&](int linha, int coluna, const char* texto) {
        grade->setFocus();
        grade->setCurrentIndex(m.index(linha, coluna));
        QTest::keyClick(grade, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the cell's editor has the focus";
        editor->selectAll();
        QTest::keyClicks(editor, texto);
    };

    q->Edit();
    digita(0, 1, "Casa de Carnes Nova");
    // The editor still has the focus, so the post itself has to fetch its text.
    q->Post();
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Casa de Carnes Nova");

    // A save button first takes what is typed where the focus is, a row
    // still being browsed put in edit by its cell.
    digita(1, 1, "Frigorifico Sul");
    // An open editor with text in it does not put the row in edit by itself, so the dataset still
    // browses until the text is taken.
    ASSERT_EQ(q->State(), db::dsBrowse);
    ui::UpdateActiveRecord(QApplication::focusWidget());
    EXPECT_EQ(q->State(), db::dsEdit);
    // RecordText takes a row and a column counted from 0, here the second record's nome.
    EXPECT_EQ(q->RecordText(1, 1), "Frigorifico Sul");
    q->Cancel();

    // Records the message boxes shown from here on, so the test can read them and isn't held up by
    // a dialog.
    ui::testing::ScriptedAnswers a;
    q->RecNo(2);
    q->Edit();
    digita(1, 3, "doze");
    // The exception reaches the caller of Post and no dialog is shown for it, which is why the
    // count further down is one and not two.
    EXPECT_THROW(q->Post(), std::exception) << "a refused cell stops the post";
    EXPECT_EQ(q->State(), db::dsEdit);
    EXPECT_TRUE(q->FieldByName("valor").IsNull()) << "nothing half-taken";
    q->Cancel();

    digita(1, 3, "treze");
    // Tab goes to the cell's editor, which has the focus, and so closes the cell in the ordinary
    // way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(a.Shown().size(), 1u) << "leaving a refused cell says why";
    EXPECT_EQ(a.Shown()[0].icon, ui::mtError) << a.Shown()[0].text;
    EXPECT_EQ(q->RecordText(1, 3), "") << "the refused text is not taken";
    q->Cancel();
    q->CancelUpdates();
    grade->SetDataSource(nullptr);
}

// The rows a form's editable grids hold half-typed, as the form's close
// question and save see them: a new row with nothing typed is given back;
// "Yes" posts the rest, a refusal that said nothing told once; "No" drops
// them with the open cell.
TEST_F(DBControlsTest, RowsTypedInAFormsGridsArePostedOrDropped)
{
    ui::TDBGrid* grade = GradeNoForm();
    grade->AddColumn("nome", "Nome");
    grade->AddColumn("valor", "Valor");
    grade->SetEditable(true);
    // The first key opens the cell's editor, the rest go into it.
    auto digita = [&](const char* texto) {
        grade->setFocus();
        // The dataset's RecNo counts from 1 and the model's rows from 0. Column 1 is nome.
        grade->setCurrentIndex(grade->model()->index(q->RecNo() - 1, 1));
        QTest::keyClick(grade, texto[0]);
        QTest::keyClicks(QApplication::focusWidget(), texto + 1);
    };
    // What the BeforePost handler does with a row whose valor is null: let it pass, abort in
    // silence, or show a message and then abort.
    enum Recusa { Nenhuma, Calada, ComMensagem };
    struct Caso {
        const char* nome;
        const char* texto; // typed into the new row's name, nullptr: nothing
        Recusa recusa;
        bool sim;          // "Yes" (PostTypedRows), else "No" (CancelTypedRows)
        bool digitada;     // what RowsTyped says
        // A refused row still counts, because it stays in the dataset being inserted: two stored
        // records and the new one make 3.
        int linhas;        // records afterwards
        std::vector<std::string> mensagens;
    } casos[] = {
        {"nothing typed", nullptr, Nenhuma, true, false, 2, {}},
        {"typed, Yes", "Charqueada", Nenhuma, true, true, 3, {}},
        {"typed, No", "Charqueada", Nenhuma, false, true, 2, {}},
        {"refused without a word", "Charqueada", Calada, true, true, 3, {ui::kLinhaIncompleta}},
        {"refused with its message", "Charqueada", ComMensagem, true, true, 3, {"Informe o valor."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set anew for each case, since it refers to that case. The digita helper fills just nome,
        // so valor is null and the two refusing cases do refuse.
        q->BeforePost = [&c](db::TQuery& r) {
            if (c.recusa == Nenhuma || !r.FieldByName("valor").IsNull()) return;
            if (c.recusa == ComMensagem) ui::MessageDlg("Informe o valor.", ui::mtWarning, {ui::mbOK});
            // Raises EAbort, an exception that carries no message for the user, so the code that
            // posts has to notice when nothing was said.
            rtl::Abort();
        };
        // A new recorder per case keeps the messages of one case out of the next.
        ui::testing::ScriptedAnswers a;
        q->Append();
        if (c.texto) digita(c.texto);
        EXPECT_EQ(ui::RowsTyped(&form), c.digitada);
        if (c.sim) {
            if (c.recusa == Nenhuma) {
                ui::PostTypedRows(&form);
            } else {
                EXPECT_THROW(ui::PostTypedRows(&form), rtl::EAbort);
                EXPECT_EQ(q->State(), db::dsInsert) << "the row stays being typed";
                // The focus returns to the grid itself and not to a cell editor, so the user can
                // go on with the refused row.
                EXPECT_EQ(QApplication::focusWidget(), grade);
            }
        } else {
            ui::CancelTypedRows(&form);
            EXPECT_EQ(grade->indexWidget(grade->currentIndex()), nullptr) << "the open cell is closed";
        }
        std::vector<std::string> mostradas;
        for (const ui::ShownDialog& d : a.Shown()) mostradas.push_back(d.text);
        // Compares the whole list, so a refusal that showed its own message must not be followed
        // by the general one.
        EXPECT_EQ(mostradas, c.mensagens);
        EXPECT_EQ(q->RecordCount(), c.linhas);
        if (c.texto && c.sim) {
            EXPECT_EQ(q->FieldByName("nome").AsString(), c.texto);
        }
        // Cancel drops a row still being inserted and CancelUpdates one already posted. Together
        // they bring the query back to two records for the next case.
        q->Cancel();
        q->CancelUpdates();
    }
    // The handler refers to the loop's case, which no longer exists, and the edits below must not
    // reach it.
    q->BeforePost = nullptr;
    q->Edit();
    EXPECT_FALSE(ui::RowsTyped(&form)) << "a row in edit with nothing changed";
    q->FieldByName("nome").AsString("Outro nome");
    EXPECT_TRUE(ui::RowsTyped(&form));
    q->Cancel();
    grade->SetDataSource(nullptr);
}

// Covers the two ways a grid and its source part: the grid is given no source, or the source is
// destroyed first.
TEST_F(DBControlsTest, GridLeftByItsSourceHearsNoMoreOfIt)
{
    auto* grade = new ui::TDBGrid(&form);
    form.layout()->addWidget(grade);
    grade->SetDataSource(ds.get());
    grade->SetDataSource(nullptr);
    // The old source changing its dataset must not reach the grid.
    db::TQuery outra("Data_Base");
    outra.SQL.Add("select codigo from public.cadastro");
    outra.Open();
    // The new dataset has rows, so a grid still listening would show them, and a row count of 0
    // proves that it isn't.
    ds->SetDataSet(&outra);
    EXPECT_EQ(grade->model()->rowCount(), 0);
    // The local query is destroyed when the test returns, before the fixture's source, so the
    // source is pointed back first.
    ds->SetDataSet(q.get());
    // A source destroyed while bound leaves the grid without one.
    auto efemera = std::make_unique<ui::TDataSource>(nullptr, q.get());
    grade->SetDataSource(efemera.get());
    efemera.reset();
    EXPECT_EQ(grade->DataSource(), nullptr);
    // Binding again after the loss has to work like a first binding.
    grade->SetDataSource(ds.get());
    EXPECT_EQ(grade->model()->rowCount(), 2);
    grade->SetDataSource(nullptr);
}

// A check-box column in a read-only grid: its cells show the field's
// value as a check, a click or the space bar writes the other value and
// posts the row; the text columns stay read-only. Several rows can be
// selected and are told in the dataset's order.
TEST_F(DBControlsTest, ACheckColumnTogglesItsFieldAndRowsAreSelectedTogether)
{
    auto* grade = new ui::TDBGrid(&form);
    form.layout()->addWidget(grade);
    grade->SetDataSource(ds.get());
    ui::TColumn& marca = grade->AddCheckColumn("ativo");
    // Unlike the S;s list of the check-box edit, a single letter is given for each state.
    marca.ValueChecked = "S";
    marca.ValueUnchecked = "N";
    grade->AddColumn("nome", "Nome");
    grade->show();
    QAbstractItemModel* m = grade->model();
    // The model column is looked up by field, because it follows the select order and not the
    // order in which columns were added.
    const int coluna = q->FieldByName("ativo").Index();
    const QModelIndex primeira = m->index(0, coluna), segunda = m->index(1, coluna);
    EXPECT_EQ(m->data(primeira, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m->data(segunda, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(m->data(primeira, Qt::DisplayRole).isValid()) << "no text beside the box";
    EXPECT_TRUE(m->flags(segunda) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m->flags(m->index(0, q->FieldByName("nome").Index())) & Qt::ItemIsEditable);
    grade->SetEditable(true);
    // Columns() follows the order of adding, so 1 is nome here. ReadOnly on a column wins over an
    // editable grid.
    grade->Columns()[1].ReadOnly = true;
    EXPECT_FALSE(m->flags(m->index(0, q->FieldByName("nome").Index())) & Qt::ItemIsEditable) << "a column shown only";
    grade->Columns()[1].ReadOnly = false;
    EXPECT_TRUE(m->flags(m->index(0, q->FieldByName("nome").Index())) & Qt::ItemIsEditable);
    grade->SetEditable(false);

    // The box stands where the style draws a cell's check indicator.
    QStyleOptionViewItem opcao;
    opcao.initFrom(grade);
    opcao.rect = grade->visualRect(segunda);
    opcao.features = QStyleOptionViewItem::HasCheckIndicator;
    // Asks the style for the box's rectangle, because its place depends on the style in use and a
    // click elsewhere in the cell would miss it.
    const QRect caixa = grade->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, grade);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, caixa.center());
    EXPECT_EQ(q->RecNo(), 2);
    // Row 2 held N, so the click wrote S. It also made the row current and posted it, although the
    // grid itself is read-only again.
    EXPECT_EQ(q->FieldByName("ativo").AsString(), "S");
    EXPECT_EQ(q->State(), db::dsBrowse) << "posted";
    grade->setCurrentIndex(primeira);
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(q->FieldByName("ativo").AsString(), "N");

    EXPECT_TRUE(grade->SelectedRows().size() <= 1);
    grade->SetMultiSelect(true);
    // Row 1 is selected before row 0 on purpose: the result must come back as 0, 1.
    grade->selectionModel()->select(m->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grade->selectionModel()->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grade->SelectedRows(), (std::vector<int>{0, 1}));
    grade->clearSelection();
    EXPECT_TRUE(grade->SelectedRows().empty());
    q->CancelUpdates();
    grade->SetDataSource(nullptr);
}

// Masked edits: what the keys typed into a mask show, what they store, and
// which entries are refused.
// A masked edit the focus reaches without the mouse (a form opening on it,
// Tab, Enter) takes what is typed from its first position, blank or filled.
TEST_F(DBControlsTest, AMaskedEditEnteredByTheKeysTakesTypingFromItsStart)
{
    quarion::test::Exec("create table if not exists public.placa (texto varchar(20));"
                        "delete from public.placa; insert into public.placa values (null), ('XYZ 9999')");
    db::TQuery m("Data_Base");
    // Puts the null first, so the loop's first pass meets the blank edit and its second the filled
    // one.
    m.SQL.Add("select texto from public.placa order by texto nulls first");
    m.CachedUpdates = true;
    m.Open();
    // The part after the first semicolon says whether literals are stored (1) or left out (0), and
    // the last is the character shown for a free position. The > turns the letters typed into
    // capitals.
    m.FieldByName("texto").EditMask = ">LLL 0A00;1;_";
    ui::TDataSource fonte(nullptr, &m);
    auto* edit = new ui::TDBEdit(&form);
    form.layout()->addWidget(edit);
    edit->SetDataSource(&fonte);
    edit->SetDataField("texto");
    edit->show();
    for (const char* linha : {"blank", "filled"}) {
        SCOPED_TRACE(linha);
        // A focus set from code and one that comes with the window's activation reach the edit
        // with different reasons, and both must put the cursor at the start.
        for (Qt::FocusReason razao : {Qt::OtherFocusReason, Qt::ActiveWindowFocusReason}) {
            // Setting the focus on a widget that already has it does nothing, so it is taken away
            // first.
            edit->clearFocus();
            edit->setFocus(razao);
            QTest::keyClicks(edit, "abc1d23");
            EXPECT_EQ(edit->displayText().toStdString(), "ABC 1D23");
            // Gives the edit its field's value back, so the second reason starts from the same
            // text as the first.
            QTest::keyClick(edit, Qt::Key_Escape);
        }
        m.Cancel();
        m.Next();
    }
}

// A click into a blank masked edit, or past what a partly typed one holds,
// types from the first free position; typed from the click on, the last
// characters fell out of the mask without a word.
// An edit bound under a mask to the text of a one-row table, after another
// edit to leave it for (Tab from that one enters it).
struct Mascarado {
    Mascarado(QWidget& form, const char* tabela, const char* mascara)
        : q("Data_Base"), fonte(nullptr, &q)
    {
        q.SQL.Add(std::string("select texto from ") + tabela);
        q.CachedUpdates = true;
        q.Open();
        // The mask is set on the field before the edit is bound, so the edit has it from its first
        // display.
        q.FieldByName("texto").EditMask = mascara;
        // Created before the masked edit, so that Tab from it leads there. It is bound to nothing.
        outro = new ui::TDBEdit(&form);
        edit = new ui::TDBEdit(&form);
        form.layout()->addWidget(outro);
        form.layout()->addWidget(edit);
        edit->SetDataSource(&fonte);
        edit->SetDataField("texto");
        outro->show();
        edit->show();
    }
    // Deletes the two edits while the query and source they use still exist, and keeps them from
    // piling up on the form from case to case.
    ~Mascarado()
    {
        q.Cancel();
        delete edit;
        delete outro;
    }
    // Declared before fonte, which is constructed with its address.
    db::TQuery q;
    ui::TDataSource fonte;
    ui::TDBEdit* outro;
    ui::TDBEdit* edit;
};

TEST_F(DBControlsTest, AClickPastTheTypedTextOfAMaskTypesFromItsFirstFreePosition)
{
    quarion::test::Exec("create table if not exists public.clicado (texto varchar(20));"
                        "delete from public.clicado; insert into public.clicado values (null)");
    struct Caso {
        const char* nome;
        const char* mascara;
        const char* antes; // typed before the click (the edit entered by Tab)
        // The edit is resized to 240 wide below, so 0.5 clicks at 120 and 0.9 at 216.
        double onde;       // the click's place, a fraction of the edit's width
        const char* teclas;
        const char* gravado;
    };
    // The doubled backslashes are C++ escapes: the mask itself has a single one before each point
    // and the dash, marking them as literals.
    const char* const cpf = "000\\.000\\.000\\-00;1;_";
    // In the half typed case 1234 is there before the click and 5678901 follows it, which together
    // give 123.456.789-01. The plate's mask has no further parts, and its space is stored with the
    // text.
    const Caso casos[] = {
        {"blank CPF clicked in its middle", cpf, "", 0.5, "12345678901", "123.456.789-01"},
        {"blank CPF clicked near its end", cpf, "", 0.9, "12345678901", "123.456.789-01"},
        {"blank plate clicked in its middle", "LLL 0A00", "", 0.5, "ABC1D23", "ABC 1D23"},
        {"half typed CPF clicked past its text", cpf, "1234", 0.9, "5678901", "123.456.789-01"},
        {"blank optional digits clicked in their middle", "9999-99;0;_", "", 0.5, "123456", "123456"},
    };
    std::vector<std::string> erros;
    ui::SetExceptionHandler([&](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        erros.clear();
        Mascarado x(form, "public.clicado", c.mascara);
        db::TQuery& m = x.q;
        ui::TDBEdit* edit = x.edit;
        ui::TDBEdit* outro = x.outro;
        edit->resize(240, edit->height());
        if (*c.antes) {
            // Entering by Tab puts the cursor at the start, so the first digits land in the first
            // positions.
            outro->setFocus();
            QTest::keyClick(outro, Qt::Key_Tab);
            ASSERT_TRUE(edit->hasFocus());
            QTest::keyClicks(edit, c.antes);
        }
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(edit->width() * c.onde), edit->height() / 2));
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClicks(edit, c.teclas);
        // Leaving the edit checks the mask and writes the field. Characters lost in typing would
        // show up here as a refusal or a short value.
        outro->setFocus();
        EXPECT_TRUE(erros.empty()) << erros.front();
        EXPECT_TRUE(outro->hasFocus());
        EXPECT_EQ(m.FieldByName("texto").AsString(), c.gravado);
    }
    ui::SetExceptionHandler(nullptr);
}

TEST_F(DBControlsTest, MaskedEditsTypeIntoTheirMask)
{
    quarion::test::Exec("create table if not exists public.mascarado (texto varchar(20));"
                        "delete from public.mascarado; insert into public.mascarado values ('antes')");
    struct Caso {
        const char* nome;
        const char* mascara;
        const char* teclas;
        const char* mostrado;
        const char* gravado; // nullptr: refused
    };
    const char* const cnpj = "00\\.000\\.000\\/0000\\-00;1;_";
    // In these masks 0 demands a digit while l is an optional letter, so a postcode of three
    // digits is refused and a single s is stored as S. The same eight digits are stored as
    // 15015-000 or 15015000, depending on the middle part.
    const Caso casos[] = {
        {"postcode with its literals", "00000\\-000;1;_", "15015000", "15015-000", "15015-000"},
        {"postcode without them", "00000\\-000;0;_", "15015000", "15015-000", "15015000"},
        {"postcode half typed", "00000\\-000;1;_", "150", "150__-___", nullptr},
        {"letters go where digits belong nowhere", "00000\\-000;1;_", "ab15015000", "15015-000", "15015-000"},
        {"state in small letters", ">ll;0;_", "sp", "SP", "SP"},
        {"one letter of an optional pair", ">ll;0;_", "s", "S_", "S"},
        {"CNPJ typed as digits", cnpj, "11222333000181", "11.222.333/0001-81", "11.222.333/0001-81"},
        {"CNPJ one digit short", cnpj, "1122233300018", "11.222.333/0001-8_", nullptr},
    };
    std::vector<std::string> erros;
    ui::SetExceptionHandler([&](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        erros.clear();
        Mascarado x(form, "public.mascarado", c.mascara);
        db::TQuery& m = x.q;
        ui::TDBEdit* edit = x.edit;
        ui::TDBEdit* outro = x.outro;
        edit->setFocus();
        // The row starts with text in it, so it is selected for the first key to replace.
        edit->selectAll();
        QTest::keyClicks(edit, c.teclas);
        // Uses displayText because Qt's text() leaves out the blank characters of a mask, and the
        // free positions are part of what is checked.
        EXPECT_EQ(edit->displayText().toStdString(), c.mostrado);
        outro->setFocus();
        if (c.gravado) {
            EXPECT_TRUE(erros.empty());
            EXPECT_EQ(m.FieldByName("texto").AsString(), c.gravado);
            EXPECT_TRUE(outro->hasFocus());
        } else {
            ASSERT_EQ(erros.size(), 1u);
            EXPECT_EQ(erros[0], ui::kEntradaMascaraInvalida);
            EXPECT_TRUE(edit->hasFocus()) << "the focus stays on a refused entry";
            EXPECT_EQ(m.FieldByName("texto").AsString(), "antes");
            // Esc gives the field's value back.
            QTest::keyClick(edit, Qt::Key_Escape);
            EXPECT_FALSE(edit->Modified());
            // Now that the field's own value is back and the edit unmodified, the exit must pass,
            // even though antes doesn't fit the mask.
            outro->setFocus();
            EXPECT_TRUE(outro->hasFocus());
        }
    }
    {
        SCOPED_TRACE("an untouched mask stores empty");
        db::TQuery m("Data_Base");
        m.SQL.Add("select '15015-000'::varchar(9) texto");
        m.CachedUpdates = true;
        m.Open();
        m.FieldByName("texto").EditMask = "00000\\-000;1;_";
        ui::TDataSource fonte(nullptr, &m);
        auto* edit = new ui::TDBEdit(&form);
        auto* outro = new ui::TDBEdit(&form);
        form.layout()->addWidget(edit);
        form.layout()->addWidget(outro);
        edit->SetDataSource(&fonte);
        edit->SetDataField("texto");
        edit->show();
        outro->show();
        EXPECT_EQ(edit->displayText().toStdString(), "15015-000");
        edit->setFocus();
        edit->selectAll();
        // With all the digits gone the edit has just its literals and blanks. That counts as no
        // entry: it becomes null and is not refused as incomplete, and no lone dash is stored.
        QTest::keyClick(edit, Qt::Key_Delete);
        outro->setFocus();
        EXPECT_TRUE(m.FieldByName("texto").IsNull());
        EXPECT_TRUE(outro->hasFocus());
        // Both edits go before the block ends, because the source and query they are bound to are
        // locals of the block.
        delete edit;
        delete outro;
    }
    ui::SetExceptionHandler(nullptr);
}

TEST_F(DBControlsTest, GridsAndIdleEditsShowMasksAndDisplayFormats)
{
    db::TQuery m("Data_Base");
    m.SQL.Add("select '15015000'::varchar(9) cep, 1234567.891::numeric valor");
    m.CachedUpdates = true;
    m.Open();
    m.FieldByName("cep").EditMask = "00000\\-000;0;_";
    // In the format the comma marks thousands and the point decimals, while the output uses the
    // Brazilian signs: 1234567.891 is rounded to 1.234.567,89.
    m.FieldByName("valor").DisplayFormat = "###,###,##0.00";
    EXPECT_EQ(m.FieldByName("cep").DisplayText(), "15015-000");
    EXPECT_EQ(m.FieldByName("valor").DisplayText(), "1.234.567,89");
    ui::TDataSource fonte(nullptr, &m);
    auto* grade = new ui::TDBGrid(&form);
    form.layout()->addWidget(grade);
    // No column is added here, and the model then offers the fields by their select order, cep 0
    // and valor 1.
    grade->SetDataSource(&fonte);
    EXPECT_EQ(grade->model()->index(0, 0).data().toString().toStdString(), "15015-000");
    EXPECT_EQ(grade->model()->index(0, 1).data().toString().toStdString(), "1.234.567,89");
    auto* valor = new ui::TDBEdit(&form);
    auto* outro = new ui::TDBEdit(&form);
    form.layout()->addWidget(valor);
    form.layout()->addWidget(outro);
    valor->SetDataSource(&fonte);
    valor->SetDataField("valor");
    valor->show();
    outro->show();
    EXPECT_EQ(valor->text().toStdString(), "1.234.567,89") << "without the focus";
    valor->setFocus();
    EXPECT_EQ(valor->text().toStdString(), m.FieldByName("valor").AsString()) << "edited as the plain number";
    outro->setFocus();
    EXPECT_EQ(valor->text().toStdString(), "1.234.567,89");
    // The grid is detached and the widgets are deleted before the local source and query go out of
    // scope.
    grade->SetDataSource(nullptr);
    delete grade;
    delete valor;
    delete outro;
}

// Checks the translation as a plain text function, with no database or widget involved.
TEST(QtInputMask, TranslatesTheSystemsMask)
{
    // The required digit 0 becomes Qt's 9. The escaped dash needs no escape in Qt, and the middle
    // part, which concerns storing alone, is dropped.
    EXPECT_EQ(ui::QtInputMask("00000\\-000;1;_"), "99999-999;_");
    EXPECT_EQ(ui::QtInputMask("9900;0;*"), "0099;*") << "Qt's optional and required digits are swapped";
    // With no further parts given, the blank character falls back to an underscore.
    EXPECT_EQ(ui::QtInputMask(">ll"), ">aa;_");
    // The pair <> ends the change of case, which Qt writes as an exclamation mark. The required
    // letter L becomes A and the optional l becomes a.
    EXPECT_EQ(ui::QtInputMask("<ll<>L"), "<aa!A;_");
    EXPECT_EQ(ui::QtInputMask("00/00"), "99/99;_");
    EXPECT_EQ(ui::QtInputMask("LLL 0A00"), "AAA 9N99;_") << "a letter or digit";
    EXPECT_EQ(ui::QtInputMask("Cc"), "Xx;_") << "any character";
    EXPECT_EQ(ui::QtInputMask("\\A0\\#"), "\\A9\\#;_") << "Qt's own characters among the literals escaped";
    // An empty mask has to stay wholly empty, without the added blank part, so that the edit takes
    // free text.
    EXPECT_EQ(ui::QtInputMask(""), "");
}

} // namespace

// The program has its own main because Qt needs an application object before any widget is
// created, and the fixture holds one as a member.
int main(int argc, char** argv)
{
    // Takes argc by reference and removes the options Qt knows, so Google Test then parses what is
    // left.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
