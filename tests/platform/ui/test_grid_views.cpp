// The grid views over a real query: columns as their properties say across
// a reopening, the width the user gives a column, the sort order a title
// click marks, the focused column, and the bands of the banded view.
#include "platform/ui/GridViews.h"

#include <QApplication>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/EventGuard.h"
#include "tests/support/TestDatabase.h"

namespace {

class GridViewsTest : public ::testing::Test {
protected:
    // Runs once for the suite: the connection and the table are shared by the tests, which only
    // read the two rows. The queries find the database by the name "Data_Base".
    static void SetUpTestSuite()
    {
        database = new db::TDatabase("Data_Base");
        database->AttachHandle(quarion::test::Connect());
        quarion::test::Exec(R"SQL(
            create table public.visao (codigo numeric, nome varchar(30), valor numeric);
            insert into public.visao values (1, 'Açougue São José', 10), (2, 'Frigorífico', 20);
        )SQL");
    }
    void SetUp() override
    {
        q = std::make_unique<db::TQuery>("Data_Base");
        q->SQL.Add("select codigo, nome, valor from public.visao order by codigo");
        q->Open();
        ds = std::make_unique<ui::TDataSource>(nullptr, q.get());
    }
    // Detaches the source from the query before either is destroyed. The view is a local of the
    // test body and is already gone by now.
    void TearDown() override { ds->SetDataSet(nullptr); }

    // The field's place in the select list, which is also the header's logical section: codigo 0,
    // nome 1, valor 2, whatever the order in which a view adds its columns.
    int Secao(const char* campo) { return q->FieldByName(campo).Index(); }

    static db::TDatabase* database;
    std::unique_ptr<db::TQuery> q;
    std::unique_ptr<ui::TDataSource> ds;
};
db::TDatabase* GridViewsTest::database = nullptr;

TEST_F(GridViewsTest, ColumnsKeepTheirPropertiesOverAReopening)
{
    ui::TcxGridTableView v;
    v.SetDataSource(ds.get());
    v.AddColumn("colValor", "valor", "Valor", 90);
    v.AddColumn("colNome", "nome", "Nome do cliente", 250);
    // AddColumn gives back the column itself, so the property is set in place; ColumnsChanged then
    // applies it to the view.
    v.AddColumn("colCodigo", "codigo", "Código", 50).Visible = false;
    v.ColumnsChanged();
    // The first pass checks the open query and reopens it, the second checks the result of that.
    // The last reopening leaves the query open for the widths below.
    for (const char* momento : {"open", "reopened"}) {
        EXPECT_TRUE(v.isColumnHidden(Secao("codigo"))) << momento;
        EXPECT_FALSE(v.isColumnHidden(Secao("nome"))) << momento;
        // Section 2 by its field, but the first column added, so it must stand at visual place 0.
        EXPECT_EQ(v.horizontalHeader()->visualIndex(Secao("valor")), 0) << "in the view's order; " << momento;
        EXPECT_EQ(v.columnWidth(Secao("nome")), 250) << momento;
        EXPECT_EQ(v.model()->headerData(Secao("nome"), Qt::Horizontal).toString().toStdString(), "Nome do cliente")
            << momento;
        q->Close();
        q->Open();
    }
    // The user's width is the column's; a hidden column keeps the one it had.
    v.setColumnWidth(Secao("nome"), 180);
    // The name is found whatever its case.
    EXPECT_EQ(v.FindColumn("COLNOME")->Width, 180);
    EXPECT_EQ(v.FindColumn("colCodigo")->Width, 50);
    ASSERT_EQ(v.DataController().DataSet(), q.get());
}

TEST_F(GridViewsTest, TitleClickFocusesTellsAndThenMarksTheSortOrder)
{
    ui::TcxGridTableView v;
    v.SetDataSource(ds.get());
    v.AddColumn("colCodigo", "codigo", "Código");
    v.AddColumn("colNome", "nome", "Nome");
    std::vector<std::string> ouvido;
    // Called before the mark changes, so it hears the order that was there before the click.
    v.OnColumnHeaderClick = [&](ui::TcxGridTableView& g, ui::TcxGridColumn& c) {
        const char* marca = c.SortOrder == ui::soAscending    ? " asc"
                            : c.SortOrder == ui::soDescending ? " desc"
                                                              : " none";
        ouvido.push_back(c.FieldName + marca + " focused " + g.FocusedColumn()->FieldName);
    };
    // Emits the header's signal directly, so no mouse events and no shown window are needed.
    auto clica = [&](const char* campo) { emit v.horizontalHeader()->sectionClicked(Secao(campo)); };
    clica("nome");
    clica("nome");
    clica("codigo");
    clica("nome");
    // The first click on nome hears none and leaves ascending; the second hears ascending and
    // leaves descending. The click on codigo clears nome, so the last one hears none again and
    // leaves ascending.
    EXPECT_EQ(ouvido, (std::vector<std::string>{"nome none focused nome", "nome asc focused nome",
                                                "codigo none focused codigo", "nome none focused nome"}));
    EXPECT_EQ(v.FindColumn("colNome")->SortOrder, ui::soAscending);
    EXPECT_EQ(v.FindColumn("colCodigo")->SortOrder, ui::soNone) << "one column sorted at a time";

    // A handler that fails leaves the mark as it was.
    v.OnColumnHeaderClick = [](ui::TcxGridTableView&, ui::TcxGridColumn&) { throw std::runtime_error("falhou"); };
    // Takes the failure silently; without a handler it would be shown in a message box.
    ui::SetExceptionHandler([](QObject*, const std::exception&) {});
    clica("nome");
    ui::SetExceptionHandler(nullptr);
    // A click that succeeded would have turned ascending into descending.
    EXPECT_EQ(v.FindColumn("colNome")->SortOrder, ui::soAscending);
}

TEST_F(GridViewsTest, BandedColumnsStandBandByBand)
{
    ui::TcxGridBandedTableView v;
    v.resize(600, 200);
    v.SetDataSource(ds.get());
    const int a = v.AddBand("Cliente");
    const int b = v.AddBand("Números");
    // Added first but into the second band, so it has to end up after both columns of "Cliente".
    v.AddColumn(b, "colValor", "valor", "Valor", 80);
    v.AddColumn(a, "colCodigo", "codigo", "Código", 50);
    v.AddColumn(a, "colNome", "nome", "Nome", 200);
    std::vector<std::string> ordem;
    for (int i = 0; i < v.ColumnCount(); ++i)
        ordem.push_back(v.Column(i).FieldName);
    EXPECT_EQ(ordem, (std::vector<std::string>{"codigo", "nome", "valor"}));
    v.show();
    QApplication::processEvents();
    // The two columns of the band, 50 and 200, added together.
    EXPECT_EQ(v.BandRect(a).width(), 250);
    // QRect::right() is the last pixel inside the rectangle, so the neighbouring band starts one
    // further on.
    EXPECT_EQ(v.BandRect(b).left(), v.BandRect(a).right() + 1);
    // Column 2 is valor, the only one in its band; hiding it leaves "Números" with nothing to
    // stand over.
    v.Column(2).Visible = false;
    v.ColumnsChanged();
    EXPECT_TRUE(v.BandRect(b).isEmpty()) << "a band without a shown column has no caption area";
    EXPECT_GT(v.horizontalHeader()->y(), 0) << "the band captions stand above the titles";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
