// Data-aware controls and grids over a real query.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class DBControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database = new db::TDatabase("Data_Base");
        database->AttachHandle(quarion::test::Connect());
        quarion::test::Exec(R"SQL(
            create table public.cadastro (codigo numeric, nome varchar(30), ativo varchar(1), valor numeric,
                                          data timestamp(0));
            insert into public.cadastro values (1, 'Açougue São José', 'S', 1234.5, '2026-03-01'),
                                               (2, 'Frigorífico', 'N', null, null);
        )SQL");
    }
    void SetUp() override
    {
        q = std::make_unique<db::TQuery>("Data_Base");
        q->SQL.Add("select codigo, nome, ativo, valor, data from public.cadastro order by codigo");
        q->CachedUpdates = true;
        q->Open();
        ds = std::make_unique<ui::TDataSource>(nullptr, q.get());
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override
    {
        form.hide();
        ds.reset();
    }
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
    std::unique_ptr<db::TQuery> q;
    std::unique_ptr<ui::TDataSource> ds;
    QWidget form;
    QVBoxLayout* layout = new QVBoxLayout(&form);
};
db::TDatabase* DBControlsTest::database = nullptr;

TEST_F(DBControlsTest, EditShowsTheCurrentRecordAndWritesOnExit)
{
    auto* nome = Bound<ui::TDBEdit>("nome");
    auto* outro = Bound<ui::TDBEdit>("codigo");
    EXPECT_EQ(nome->text().toStdString(), "Açougue São José");
    EXPECT_EQ(nome->maxLength(), 30);
    q->Next();
    EXPECT_EQ(nome->text().toStdString(), "Frigorífico") << "follows the scroll";
    nome->setFocus();
    EXPECT_TRUE(nome->hasFocus());
    QTest::keyClicks(nome, " Ltda");
    EXPECT_TRUE(nome->Modified());
    EXPECT_EQ(q->State(), db::dsEdit);
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Frigorífico");
    outro->setFocus();
    EXPECT_EQ(q->FieldByName("nome").AsString(), "Frigorífico Ltda") << "written when the focus leaves";
    q->Cancel();
    EXPECT_EQ(nome->text().toStdString(), "Frigorífico") << "cancel shows the old value again";

    // Without AutoEdit a browsing dataset refuses the typing.
    ds->AutoEdit = false;
    nome->setFocus();
    QTest::keyClicks(nome, "x");
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_EQ(nome->text().toStdString(), "Frigorífico");
}

TEST_F(DBControlsTest, ExitHandlerRunsAfterTheValueIsWritten)
{
    auto* nome = Bound<ui::TDBEdit>("nome");
    auto* outro = Bound<ui::TDBEdit>("codigo");
    std::string seen;
    nome->OnExit = [&](QObject*) { seen = q->FieldByName("nome").AsString(); };
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, "Novo");
    outro->setFocus();
    EXPECT_EQ(seen, "Novo");
    q->Cancel();
}

TEST_F(DBControlsTest, CheckBoxWithItsValues)
{
    auto* ativo = Bound<ui::TDBCheckBox>("ativo");
    ativo->ValueChecked = "S;s";
    ativo->ValueUnchecked = "N";
    ds->SetDataSet(q.get());
    EXPECT_TRUE(ativo->isChecked());
    ativo->click();
    EXPECT_EQ(q->FieldByName("ativo").AsString(), "N") << "written at once";
    q->Post();
    q->Next();
    EXPECT_FALSE(ativo->isChecked());
    ativo->click();
    EXPECT_EQ(q->FieldByName("ativo").AsString(), "S");
    q->Cancel();
}

TEST_F(DBControlsTest, CurrencyAndDateEdits)
{
    auto* valor = Bound<ui::TcxDBCurrencyEdit>("valor");
    auto* data = Bound<ui::TcxDBDateEdit>("data");
    auto* outro = Bound<ui::TDBEdit>("codigo");
    EXPECT_EQ(valor->text().toStdString(), "1.234,50");
    EXPECT_EQ(data->date(), QDate(2026, 3, 1));
    valor->setFocus();
    EXPECT_EQ(valor->text().toStdString(), "1234,5") << "edited as a plain number";
    valor->selectAll();
    QTest::keyClicks(valor, "99,9");
    outro->setFocus();
    EXPECT_DOUBLE_EQ(q->FieldByName("valor").AsFloat(), 99.9);
    EXPECT_EQ(valor->text().toStdString(), "99,90");
    q->Cancel();
    q->Next();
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
    EXPECT_EQ(valor->text().toStdString(), "77,25") << "a cancel drops the typing";
}

TEST_F(DBControlsTest, GridFollowsTheDatasetBothWaysAndReportsTitleClicks)
{
    auto* grade = new ui::TDBGrid(&form);
    form.layout()->addWidget(grade);
    grade->show();
    grade->SetDataSource(ds.get());
    grade->AddColumn("nome", "Nome");
    grade->AddColumn("codigo", "Código");
    EXPECT_EQ(grade->ColumnCount(), 2);
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Nome");
    EXPECT_EQ(grade->horizontalHeader()->visualIndex(1), 0) << "columns in their order";
    EXPECT_TRUE(grade->isColumnHidden(2));
    q->Next();
    EXPECT_EQ(grade->currentIndex().row(), 1);
    grade->setCurrentIndex(grade->model()->index(0, 0));
    EXPECT_EQ(q->RecNo(), 1);
    grade->SetSelectedIndex(1);
    EXPECT_EQ(grade->SelectedIndex(), 1);
    EXPECT_EQ(grade->currentIndex().column(), 0) << "the second shown column is the field codigo";

    std::vector<std::string> clicks;
    grade->OnTitleClick = [&](ui::TColumn& c) { clicks.push_back(c.FieldName + ":" + c.Field()->FieldName()); };
    emit grade->horizontalHeader()->sectionClicked(0);
    emit grade->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"codigo:codigo", "nome:nome"}));

    // Reopening keeps the columns.
    q->Close();
    q->Open();
    EXPECT_EQ(grade->horizontalHeader()->visualIndex(1), 0);
    EXPECT_EQ(grade->model()->rowCount(), 2);
    grade->SetDataSource(nullptr);
}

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
    ds->SetDataSet(&outra);
    EXPECT_EQ(grade->model()->rowCount(), 0);
    ds->SetDataSet(q.get());
    // A source destroyed while bound leaves the grid without one.
    auto efemera = std::make_unique<ui::TDataSource>(nullptr, q.get());
    grade->SetDataSource(efemera.get());
    efemera.reset();
    EXPECT_EQ(grade->DataSource(), nullptr);
    grade->SetDataSource(ds.get());
    EXPECT_EQ(grade->model()->rowCount(), 2);
    grade->SetDataSource(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
