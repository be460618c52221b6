// The grid's model follows its dataset.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include "platform/db/DataSetModel.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

// Drives a TDataSetModel through the TQuery behind it and checks that what a view would see keeps
// step with the query. The fixture's query has cached updates on, so posted edits stay in memory
// and CancelUpdates can undo them. Changes go in through the query and are read back as cells, row
// counts and signals, while the current row is also moved from the model's side. The fixture
// leaves its query closed, so a test must open it before it expects rows.
class DataSetModelTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_prod; CREATE TABLE t_prod (codigo integer, descricao varchar(30), preco numeric(10,2));"
             "INSERT INTO t_prod VALUES (1, 'Picanha', 79.9), (2, 'Fraldinha', 45), (3, 'Acém', NULL)");
        q.CachedUpdates = true;
        q.SQL.Add("SELECT codigo, descricao, preco FROM t_prod ORDER BY codigo");
    }
    QString Cell(int row, int column) { return model.data(model.index(row, column)).toString(); }

    // Declaration order matters: the model holds the query's address and the tester the model's,
    // and destruction runs in reverse.
    TQuery q{"Data_Base"};
    TDataSetModel model{&q};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(DataSetModelTest, ColumnsAreFieldsAndRowsAreRecords)
{
    EXPECT_EQ(model.rowCount(), 0);
    q.Open();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 3);
    q.FieldByName("descricao").DisplayLabel("Descrição");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "codigo");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(Cell(0, 1), "Picanha");
    EXPECT_EQ(Cell(0, 2), "79,9");
    EXPECT_EQ(Cell(2, 1), "Acém");
    // A NULL price shows as empty text, while EditRole gives an invalid QVariant, which keeps NULL
    // apart from zero.
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole).toDouble(), 79.9);
    EXPECT_FALSE(model.data(model.index(2, 2), Qt::EditRole).isValid());
    q.Close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DataSetModelTest, FollowsInsertsEditsAndDeletes)
{
    q.Open();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    q.Next();
    // Insert puts the new record at the current position: Next moved to row 1, so the new row is 1
    // and Fraldinha shifts to 2.
    q.Insert();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    q.FieldByName("descricao").AsString("Maminha");
    EXPECT_EQ(Cell(1, 1), "Maminha") << "the edit buffer shows";
    q.Post();
    EXPECT_GE(changed.count(), 1);
    q.Cancel();
    q.Last();
    q.Delete();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 3);
    EXPECT_EQ(model.rowCount(), 3);
    // Both cached changes are undone: the inserted row goes and the deleted one returns, so 3 - 1
    // + 1 = 3.
    q.CancelUpdates();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Cell(1, 1), "Fraldinha");
}

TEST_F(DataSetModelTest, CurrentRowGoesBothWays)
{
    q.Open();
    QSignalSpy current(&model, &TDataSetModel::currentRowChanged);
    q.Last();
    ASSERT_GE(current.count(), 1);
    EXPECT_EQ(current.last()[0].toInt(), 2);
    EXPECT_EQ(model.CurrentRow(), 2);
    model.SetCurrentRow(1);
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 2);
    // Rows count from 0 and RecNo from 1, so row 1 is RecNo 2. Row 7 is past the end and moves
    // nothing.
    model.SetCurrentRow(7);
    EXPECT_EQ(q.RecNo(), 2);
}

TEST_F(DataSetModelTest, ADatasetGoingAwayLeavesAnEmptyModel)
{
    auto own = std::make_unique<TQuery>("Data_Base");
    own->SQL.Add("SELECT codigo FROM t_prod");
    own->Open();
    TDataSetModel m(own.get());
    EXPECT_EQ(m.rowCount(), 3);
    own.reset();
    EXPECT_EQ(m.DataSet(), nullptr);
    EXPECT_EQ(m.rowCount(), 0);
}

} // namespace quarion::test

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
