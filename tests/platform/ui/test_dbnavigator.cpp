// The navigator and the control grid over a real query: the buttons follow
// the dataset, typing in progress reaches its record before the dataset
// moves, and the grid's rows follow the current record.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks data-bound controls against a live query in both directions: a test moves, reopens or
// edits the query and reads the controls, or clicks the controls and reads the query. The suite
// shares one database and a five-row table, while each test gets its own query, data source and
// form. Controls reach the query only through the data source, and the form owns them. No test
// applies its cached changes, so the table still holds five rows for the next one.
class DBNavigatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database = new db::TDatabase("Data_Base");
        database->AttachHandle(quarion::test::Connect());
        quarion::test::Exec(R"SQL(
            create table public.corte (codigo numeric, nome varchar(30));
            insert into public.corte values (1, 'Alcatra'), (2, 'Picanha'), (3, 'Maminha'),
                                            (4, 'Cupim'), (5, 'Fraldinha');
        )SQL");
    }
    void SetUp() override
    {
        q = std::make_unique<db::TQuery>("Data_Base");
        q->SQL.Add("select codigo, nome from public.corte where codigo <= :ate order by codigo");
        // Set before Open because the query filters on it; 5 takes in the whole table.
        q->ParamByName("ate").AsInteger(5);
        q->CachedUpdates = true;
        q->Open();
        ds = std::make_unique<ui::TDataSource>(nullptr, q.get());
        form = std::make_unique<QWidget>();
        new QVBoxLayout(form.get());
        form->show();
        // A widget has keyboard focus only in the active window, so the hasFocus checks depend on
        // this wait.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        // The form goes first since its child controls still point at the data source, which in
        // turn points at the query. The query itself goes last, with the fixture.
        form.reset();
        ds.reset();
    }
    ui::TDBNavigator* Navegador()
    {
        auto* n = new ui::TDBNavigator(form.get());
        form->layout()->addWidget(n);
        n->SetDataSource(ds.get());
        n->show();
        return n;
    }
    // A control grid of three rows with an edit of each field in its panel.
    ui::TDBCtrlGrid* Grade()
    {
        auto* g = new ui::TDBCtrlGrid(form.get(), 3);
        form->layout()->addWidget(g);
        auto* linha = new QHBoxLayout(g->Panel());
        // The order matters: edits[0] becomes codigo and edits[1] nome, and the click test picks
        // nome by that index.
        for (const char* campo : {"codigo", "nome"}) {
            auto* e = new ui::TDBEdit(g->Panel());
            linha->addWidget(e);
            e->SetDataField(campo);
            e->SetDataSource(ds.get());
            edits.push_back(e);
        }
        g->SetDataSource(ds.get());
        form->resize(400, 200);
        g->show();
        // Lets pending layout and resize events run, so the rows have real positions before a test
        // looks for them by geometry.
        QApplication::processEvents();
        return g;
    }
    std::string Nomes() const
    {
        std::string out;
        // RecordText counts records from 0, whereas RecNo counts from 1; column 1 is nome.
        for (int r = 0; r < q->RecordCount(); ++r)
            out += (out.empty() ? "" : ",") + q->RecordText(r, 1);
        return out;
    }
    static db::TDatabase* database;
    std::unique_ptr<db::TQuery> q;
    std::unique_ptr<ui::TDataSource> ds;
    std::unique_ptr<QWidget> form;
    std::vector<ui::TDBEdit*> edits;
};
db::TDatabase* DBNavigatorTest::database = nullptr;

TEST_F(DBNavigatorTest, ButtonsFollowTheDataset)
{
    struct Caso {
        const char* label;
        int ate;     // rows of the query; -1: closed; -2: no data source
        bool insere, exclui;
    };
    const Caso casos[] = {
        {"no data source", -2, false, false},
        {"closed dataset", -1, false, false},
        {"open, no rows: only insert", 0, true, false},
        {"open with rows", 2, true, true},
    };
    for (const Caso& c : casos) {
        ui::TDBNavigator* n = Navegador();
        // The navigator is already attached when the query closes and reopens, so its buttons must
        // react to the change, not just read the state once at creation.
        q->Close();
        if (c.ate >= 0) {
            q->ParamByName("ate").AsInteger(c.ate);
            q->Open();
        }
        if (c.ate == -2) n->SetDataSource(nullptr);
        EXPECT_EQ(n->BtnInsert->isEnabled(), c.insere) << c.label;
        EXPECT_EQ(n->BtnDelete->isEnabled(), c.exclui) << c.label;
        delete n;
    }
    // Deleting the last row disables delete again.
    ui::TDBNavigator* n = Navegador();
    q->Close();
    q->ParamByName("ate").AsInteger(1);
    q->Open();
    EXPECT_TRUE(n->BtnDelete->isEnabled());
    n->BtnDelete->click();
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_FALSE(n->BtnDelete->isEnabled());
}

TEST_F(DBNavigatorTest, InsertTakesWhatIsBeingTypedFirstAndDeleteAsksNothing)
{
    ui::TDBNavigator* n = Navegador();
    auto* nome = new ui::TDBEdit(form.get());
    form->layout()->addWidget(nome);
    nome->SetDataSource(ds.get());
    nome->SetDataField("nome");
    nome->show();
    nome->setFocus();
    ASSERT_TRUE(nome->hasFocus());
    QTest::keyClicks(nome, " Maturada");
    // click() does not move the focus, so the edit never loses it; the typed text has to be taken
    // by the insert itself.
    n->BtnInsert->click();
    EXPECT_EQ(q->State(), db::dsInsert);
    // Cancel drops only the new record. The typed text survives because it already belonged to the
    // first one.
    q->Cancel();
    EXPECT_EQ(q->RecordText(0, 1), "Alcatra Maturada") << "the typing reached its own record";

    // No answer is scripted; the object is here to record any dialog the delete would show.
    ui::testing::ScriptedAnswers a;
    q->RecNo(2);
    n->BtnDelete->click();
    EXPECT_TRUE(a.Shown().empty()) << "no confirmation";
    EXPECT_EQ(Nomes(), "Alcatra Maturada,Maminha,Cupim,Fraldinha");
    // Reads the table directly: the query is down to four records while the table keeps five.
    EXPECT_EQ(quarion::test::Scalar("select count(*) from public.corte"), "5") << "cached until applied";
}

TEST_F(DBNavigatorTest, ControlGridRowsFollowTheCurrentRecord)
{
    ui::TDBCtrlGrid* g = Grade();
    ASSERT_EQ(g->RowCount(), 3);
    struct Caso {
        const char* label;
        int recNo;                    // made current before the check
        // Record indexes from 0, one less than the RecNo that selects them.
        std::vector<int> registros;   // what each row shows
    };
    // The order of the cases counts, as each starts from the scroll position the last one left.
    // Record 2 has index 1; after {2, 3, 4} it lies above the top row, so the grid scrolls to {1,
    // 2, 3}. From the initial position it would not scroll at all.
    const Caso casos[] = {
        {"first record: rows from the top", 1, {0, 1, 2}},
        {"inside the rows: no scroll", 3, {0, 1, 2}},
        {"below the rows: scrolls to show it last", 5, {2, 3, 4}},
        {"above the rows: scrolls to show it first", 2, {1, 2, 3}},
    };
    for (const Caso& c : casos) {
        q->RecNo(c.recNo);
        std::vector<int> registros;
        for (int r = 0; r < g->RowCount(); ++r)
            registros.push_back(g->RecordOfRow(r));
        EXPECT_EQ(registros, c.registros) << c.label;
    }
    // The last case left index 1 in the top row, so row 1 shows index 2, which is codigo 3.
    EXPECT_EQ(g->RowTexts(1), (std::vector<std::string>{"3", "Maminha"}));
    EXPECT_EQ(g->RecordOfRow(3), -1) << "past the last row";

    // Fewer records than rows: the rest are empty and a click there does nothing.
    q->Close();
    q->ParamByName("ate").AsInteger(2);
    q->Open();
    EXPECT_EQ(g->RecordOfRow(1), 1);
    EXPECT_EQ(g->RecordOfRow(2), -1);
    EXPECT_EQ(g->RowTexts(2), (std::vector<std::string>{"", ""}));
    // Reopening put the query on record 1, and the click on the empty row must leave it there.
    g->ClickRow(2);
    EXPECT_EQ(q->RecNo(), 1);
    g->ClickRow(1);
    EXPECT_EQ(q->RecNo(), 2);
}

TEST_F(DBNavigatorTest, ControlGridClickKeepsTheTypingWithItsRow)
{
    ui::TDBCtrlGrid* g = Grade();
    ui::TDBEdit* nome = edits[1];
    nome->setFocus();
    ASSERT_TRUE(nome->hasFocus());
    QTest::keyClicks(nome, "!");
    // A real click on the second row's frame.
    QWidget* segunda = nullptr;
    // The search is recursive, so it narrows by shape and place: boxed frames that are not direct
    // children of the grid, below the top edge, keeping the highest. That skips the first row, at
    // top 0, and ends on the second.
    for (QFrame* f : g->findChildren<QFrame*>())
        if (f->parentWidget() != g && f->geometry().top() > 0 && f->frameShape() == QFrame::Box &&
            (!segunda || f->geometry().top() < segunda->geometry().top()))
            segunda = f;
    ASSERT_NE(segunda, nullptr);
    QTest::mouseClick(segunda, Qt::LeftButton);
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_EQ(g->RowTexts(0), (std::vector<std::string>{"1", "Alcatra!"}));
    // The same edit widget now shows the clicked record, while row 0 keeps the typed text.
    EXPECT_EQ(nome->text().toStdString(), "Picanha");
    EXPECT_TRUE(nome->hasFocus()) << "the click does not take the focus";
}

TEST_F(DBNavigatorTest, ControlGridScrollBarBringsTheCurrentRecordIntoView)
{
    ui::TDBCtrlGrid* g = Grade();
    auto* barra = g->findChild<QScrollBar*>();
    ASSERT_NE(barra, nullptr);
    // The range is that of the top row's record index: 5 - 3 = 2.
    EXPECT_EQ(barra->maximum(), 2) << "five records over three rows";
    barra->triggerAction(QAbstractSlider::SliderToMaximum);
    // With index 2 on top, record 1 is out of view, so the current record moves to index 2, which
    // is RecNo 3.
    EXPECT_EQ(q->RecNo(), 3) << "the first record in view becomes current";
    EXPECT_EQ(g->RecordOfRow(0), 2);
    barra->triggerAction(QAbstractSlider::SliderToMinimum);
    // The rows now show indexes 0 to 2, and the current record, index 2, sits in the last of them.
    EXPECT_EQ(q->RecNo(), 3) << "still in view: stays current";
    EXPECT_EQ(g->RecordOfRow(0), 0);
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before any widget is created, and the fixture creates them as the tests run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
