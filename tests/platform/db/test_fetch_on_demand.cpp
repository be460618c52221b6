// Datasets that read their rows from a cursor on the server a page at a
// time: navigation, Locate, counts, cached updates and a grid's model over
// pages, and the host's connection while such a list is open.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <functional>

#include "platform/db/DataSetModel.h"
#include "platform/db/Internal.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

class FetchOnDemandTest : public DbTest {
protected:
    static constexpr int kRows = 1000;

    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_lista; DROP TABLE IF EXISTS t_outra;"
             "CREATE TABLE t_lista (id integer PRIMARY KEY, nome varchar(40), valor numeric(12,2));"
             "INSERT INTO t_lista SELECT n, 'NOME ' || n, n / 100.0 FROM generate_series(1, 1000) n;"
             "CREATE TABLE t_outra (id integer)");
    }

    void OpenList(TQuery& q, const std::string& where = "")
    {
        q.FetchOnDemand = true;
        q.SQL.Add("SELECT id, nome, valor FROM t_lista " + where + " ORDER BY id");
        q.Open();
    }

    // The module's cursors open on the lists' connection, and in the host's
    // session (where none may ever be).
    int Cursors()
    {
        EXPECT_EQ(Scalar(host, "SELECT count(*) FROM pg_cursors"), "0");
        PGconn* lists = Lists();
        return lists ? std::stoi(Scalar(lists, "SELECT count(*) FROM pg_cursors WHERE name LIKE 'quarion%'")) : 0;
    }
    PGconn* Lists()
    {
        TDatabase* lists = detail::Access::ListsIfOpen(database);
        return lists && lists->Connected() ? lists->Handle() : nullptr;
    }
    // The lists' connection has no transaction left open (none when it is gone).
    bool ListsIdle() { return !Lists() || PQtransactionStatus(Lists()) == PQTRANS_IDLE; }
    PGTransactionStatusType Status() { return PQtransactionStatus(host); }
};

TEST_F(FetchOnDemandTest, OpenReadsOnePageAndWalkingReadsTheRestInOrder)
{
    TQuery q("Data_Base");
    OpenList(q);
    const int page = q.FetchedCount();
    EXPECT_GT(page, 0);
    EXPECT_LT(page, kRows);
    EXPECT_FALSE(q.AllFetched());
    int expected = 1;
    for (; !q.Eof(); q.Next(), ++expected) {
        ASSERT_EQ(q.FieldByName("id").AsInteger(), expected);
        ASSERT_EQ(q.FieldByName("nome").AsString(), "NOME " + std::to_string(expected));
        // What was scrolled, and a page at most beyond it.
        ASSERT_LE(q.FetchedCount(), expected + 400);
    }
    EXPECT_EQ(expected, kRows + 1);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), kRows);
    EXPECT_TRUE(q.AllFetched());
    // The last page closed the cursor and ended the transaction it needed.
    EXPECT_EQ(Cursors(), 0);
    EXPECT_TRUE(ListsIdle());
    EXPECT_EQ(Status(), PQTRANS_IDLE);
}

TEST_F(FetchOnDemandTest, LocateRecNoMoveByLastAndCountsReachPagesNotYetRead)
{
    TQuery q("Data_Base");
    OpenList(q);
    ASSERT_TRUE(q.Locate("nome", {rtl::Variant("NOME 700")}));
    EXPECT_EQ(q.RecNo(), 700);
    EXPECT_FALSE(q.AllFetched());
    q.RecNo(900);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 900);
    EXPECT_EQ(q.MoveBy(50), 50);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 950);
    EXPECT_EQ(q.MoveBy(-949), -949);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 1);
    EXPECT_FALSE(q.Locate("id", {rtl::Variant(5000)}));
    EXPECT_TRUE(q.AllFetched());
    EXPECT_EQ(q.RecordCount(), kRows);

    TQuery r("Data_Base");
    OpenList(r);
    EXPECT_EQ(r.RecordValue(998, 0).AsInteger(), 999);
    EXPECT_EQ(r.RecordCount(), kRows);
    r.Last();
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(r.FieldByName("id").AsInteger(), kRows);

    TQuery vazia("Data_Base");
    OpenList(vazia, "WHERE id < 0");
    EXPECT_TRUE(vazia.IsEmpty());
    EXPECT_TRUE(vazia.Eof());
    EXPECT_TRUE(vazia.AllFetched());
    EXPECT_EQ(vazia.FieldCount(), 3);
    EXPECT_EQ(Cursors(), 0);
}

TEST_F(FetchOnDemandTest, TheConnectionServesOtherStatementsWhileAListIsOpen)
{
    TQuery lista("Data_Base");
    OpenList(lista);
    TQuery outra("Data_Base");
    outra.SQL.Add("SELECT count(*) AS n FROM t_lista");
    outra.Open();
    EXPECT_EQ(outra.FieldByName("n").AsInteger(), kRows);
    EXPECT_FALSE(database.InTransaction());

    // A write takes effect at once, as outside any list: another session sees it.
    TQuery grava("Data_Base");
    grava.SQL.Add("INSERT INTO t_outra VALUES (:id)");
    grava.ParamByName("id").AsInteger(1);
    grava.ExecSQL();
    EXPECT_EQ(Scalar("SELECT count(*) FROM t_outra"), "1");
    EXPECT_EQ(Status(), PQTRANS_IDLE);

    // The client's own transaction, and a rollback of it, leave the list whole.
    database.StartTransaction();
    EXPECT_TRUE(database.InTransaction());
    grava.ParamByName("id").AsInteger(2);
    grava.ExecSQL();
    database.Rollback();
    EXPECT_EQ(Scalar("SELECT count(*) FROM t_outra"), "1");
    int n = 0;
    for (; !lista.Eof(); lista.Next())
        ++n;
    EXPECT_EQ(n, kRows);
    EXPECT_EQ(Cursors(), 0);
    EXPECT_EQ(Status(), PQTRANS_IDLE);
}

TEST_F(FetchOnDemandTest, CommitsOnTheHostNeverCopyAnOpenListAndARefreshSeesThem)
{
    TQuery lista("Data_Base"), outra("Data_Base");
    OpenList(lista);
    OpenList(outra, "WHERE id > 10");
    lista.RecNo(50);
    outra.RecNo(50);
    const std::string cursores = "SELECT count(*) FROM pg_cursors WHERE NOT is_holdable AND name LIKE 'quarion%'";
    ASSERT_NE(Lists(), nullptr);
    EXPECT_EQ(Scalar(Lists(), cursores), "2");

    // A clerk saves while the lists are open: the cursors stay as they were,
    // on the server, still read a page at a time.
    database.StartTransaction();
    Exec(host, "UPDATE t_lista SET nome = 'GRAVADO' WHERE id = 900; INSERT INTO t_lista VALUES (1001, 'NOVO', 0)");
    database.Commit();
    EXPECT_EQ(Scalar(Lists(), cursores), "2");
    EXPECT_EQ(Scalar(host, "SELECT count(*) FROM pg_cursors"), "0");
    const int page = lista.FetchedCount();
    lista.Next();
    EXPECT_EQ(lista.FetchedCount(), page);
    EXPECT_FALSE(lista.AllFetched());
    // Each list reads the rows as they were when it opened...
    ASSERT_TRUE(lista.Locate("id", {rtl::Variant(900)}));
    EXPECT_EQ(lista.FieldByName("nome").AsString(), "NOME 900");
    EXPECT_EQ(lista.RecordCount(), kRows);

    // ... and opened again it shows what was saved, the other list still open.
    lista.Close();
    lista.Open();
    ASSERT_TRUE(lista.Locate("id", {rtl::Variant(900)}));
    EXPECT_EQ(lista.FieldByName("nome").AsString(), "GRAVADO");
    EXPECT_EQ(lista.RecordCount(), kRows + 1);
    EXPECT_EQ(outra.RecordCount(), kRows - 10);
    EXPECT_EQ(Cursors(), 0);
    EXPECT_TRUE(ListsIdle());
}

TEST_F(FetchOnDemandTest, RowsSavedBeforeTheListIsScrolledShowOnceEach)
{
    struct Caso {
        const char* nome;
        const char* gravacao;   // committed on the host between the opening and the scroll
        bool editada;           // a record of the list changed in the cache before
        std::vector<std::int64_t> primeiros; // the ids then in the first rows
        const char* segundo;    // the name the second row shows then
        int total;
    };
    const Caso casos[] = {
        {"changed", "UPDATE t_lista SET nome = 'GRAVADO' WHERE id = 2", false, {1, 2, 3}, "GRAVADO", kRows},
        {"inserted first", "INSERT INTO t_lista VALUES (0, 'ZERO', 0)", false, {0, 1, 2}, "NOME 1", kRows + 1},
        {"deleted first", "DELETE FROM t_lista WHERE id = 1", false, {2, 3, 4}, "NOME 3", kRows - 1},
        {"most deleted", "DELETE FROM t_lista WHERE id BETWEEN 3 AND 990", false, {1, 2, 991}, "NOME 2", 12},
        // An edited record keeps the row it was read from.
        {"edited here", "UPDATE t_lista SET nome = 'GRAVADO' WHERE id = 2", true, {1, 2, 3}, "NOME 2", kRows},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM t_lista; INSERT INTO t_lista SELECT n, 'NOME ' || n, n / 100.0 FROM generate_series(1, 1000) n");
        TQuery q("Data_Base");
        q.CachedUpdates = true;
        OpenList(q);
        ASSERT_FALSE(q.AllFetched());
        if (c.editada) {
            q.RecNo(40);
            q.Edit();
            q.FieldByName("valor").AsFloat(1);
            q.Post();
        }
        Exec(c.gravacao);
        // The clerk scrolls down, then back to the top.
        q.MoveBy(60);
        std::vector<std::int64_t> ids;
        for (q.First(); !q.Eof(); q.Next())
            ids.push_back(q.FieldByName("id").AsInteger());
        ASSERT_GE(ids.size(), 3u);
        EXPECT_EQ(std::vector<std::int64_t>(ids.begin(), ids.begin() + 3), c.primeiros);
        q.RecNo(2);
        EXPECT_EQ(q.FieldByName("nome").AsString(), c.segundo);
        if (!c.editada) {
            EXPECT_EQ(int(ids.size()), c.total);
            EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>()) == ids.end());
        }
    }
}

TEST_F(FetchOnDemandTest, ATextThatLimitsItselfOrEndsInACommentListsAsWritten)
{
    struct Caso {
        const char* texto;
        bool transacao;
        int total;
    };
    const Caso casos[] = {
        {"SELECT id FROM t_lista ORDER BY id LIMIT 500", false, 500},
        {"SELECT id FROM t_lista ORDER BY id LIMIT 500", true, 500},
        {"SELECT id FROM t_lista ORDER BY id OFFSET 900", false, 100},
        {"SELECT id FROM t_lista ORDER BY id -- fim", false, kRows},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        if (c.transacao)
            database.StartTransaction();
        TQuery q("Data_Base");
        q.FetchOnDemand = true;
        q.SQL.Add(c.texto);
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.total);
        if (c.transacao) {
            EXPECT_EQ(Status(), PQTRANS_INTRANS);
            database.Commit();
        }
        EXPECT_EQ(Status(), PQTRANS_IDLE);
    }
}

TEST_F(FetchOnDemandTest, AListReadsWithTheSessionsSettings)
{
    // The settings a session's module sets (formats, the role) are the lists' too,
    // as they stand when a list opens.
    Exec(host, "SET DateStyle = 'SQL, DMY'; SET search_path = public, pg_catalog");
    TQuery q("Data_Base");
    q.FetchOnDemand = true;
    q.SQL.Add("SELECT current_setting('DateStyle') AS estilo, current_setting('search_path') AS caminho,"
              " current_user AS papel, id FROM t_lista ORDER BY id");
    // Rows past the first screenful come from the lists' connection.
    q.Open();
    q.RecNo(500);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 500);
    EXPECT_EQ(q.FieldByName("estilo").AsString(), "SQL, DMY");
    EXPECT_EQ(q.FieldByName("caminho").AsString(), "public, pg_catalog");
    EXPECT_EQ(q.FieldByName("papel").AsString(), Scalar(host, "SELECT current_user"));
    q.Close();
    Exec(host, "SET DateStyle = 'ISO, DMY'");
    q.Open();
    q.RecNo(500);
    EXPECT_EQ(q.FieldByName("estilo").AsString(), "ISO, DMY");
    q.Close();
    Exec(host, "RESET DateStyle; RESET search_path");
}

TEST_F(FetchOnDemandTest, AListOpenedInATransactionOutlivesItsCommit)
{
    Exec(host, "SET jit = on");
    database.StartTransaction();
    TQuery lista("Data_Base");
    OpenList(lista);
    EXPECT_EQ(Status(), PQTRANS_INTRANS);
    // The cursor's plan is not compiled; the client's setting is its own again.
    EXPECT_EQ(Scalar(host, "SHOW jit"), "on");
    database.Commit();
    Exec(host, "RESET jit");
    EXPECT_EQ(lista.RecordCount(), kRows);
    EXPECT_EQ(Status(), PQTRANS_IDLE);
}

TEST_F(FetchOnDemandTest, AFailureUndoesOnlyItselfAndLeavesNoCursor)
{
    TQuery erro("Data_Base");
    erro.FetchOnDemand = true;
    erro.SQL.Add("SELECT 1 / (id - 500) AS x FROM t_lista ORDER BY id");
    TQuery lista("Data_Base");
    OpenList(lista);
    // The error comes with a later page; the list beside it goes on.
    erro.Open();
    EXPECT_THROW(erro.RecordCount(), EDatabaseError);
    EXPECT_EQ(lista.RecordCount(), kRows);
    erro.Close();

    database.StartTransaction();
    TQuery grava("Data_Base");
    grava.SQL.Add("INSERT INTO t_outra VALUES (7)");
    grava.ExecSQL();
    TQuery ruim("Data_Base");
    ruim.FetchOnDemand = true;
    ruim.SQL.Add("SELECT nao_existe FROM t_lista");
    EXPECT_THROW(ruim.Open(), EDatabaseError);
    EXPECT_FALSE(ruim.Active());
    database.Commit();
    EXPECT_EQ(Scalar("SELECT count(*) FROM t_outra"), "1");
    EXPECT_THROW(ruim.Open(), EDatabaseError);
    EXPECT_EQ(Status(), PQTRANS_IDLE);
    EXPECT_EQ(Cursors(), 0);
}

TEST_F(FetchOnDemandTest, CachedUpdatesSpanPages)
{
    TQuery q("Data_Base");
    q.CachedUpdates = true;
    OpenList(q);
    q.Edit();
    q.FieldByName("nome").AsString("PRIMEIRO");
    q.Post();
    ASSERT_TRUE(q.Locate("id", {rtl::Variant(300)}));
    q.Delete();
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 301);
    q.Append();
    q.FieldByName("id").AsInteger(2000);
    q.Post();
    EXPECT_EQ(q.RecordCount(), kRows);
    std::vector<std::string> applied;
    q.OnUpdateRecord = [&](TQuery& d, TUpdateKind kind, TUpdateAction& action) {
        applied.push_back(std::to_string(int(kind)) + ":" + d.FieldByName("id").AsString() + ":" +
                          d.FieldByName("nome").AsString());
        action = uaApplied;
    };
    q.ApplyUpdates();
    EXPECT_EQ(applied, (std::vector<std::string>{"0:1:PRIMEIRO", "2:300:NOME 300", "1:2000:"}));
    q.CancelUpdates();
    EXPECT_EQ(q.RecordCount(), kRows);
    q.First();
    EXPECT_EQ(q.FieldByName("nome").AsString(), "NOME 1");
    EXPECT_TRUE(q.Locate("id", {rtl::Variant(300)}));
}

TEST_F(FetchOnDemandTest, TwoListsAtOnceAndADetachLeaveTheHostsConnectionAsItWas)
{
    TQuery a("Data_Base"), b("Data_Base");
    OpenList(a);
    OpenList(b, "WHERE id > 500");
    a.Next();
    b.Next();
    EXPECT_EQ(a.FieldByName("id").AsInteger(), 2);
    EXPECT_EQ(b.FieldByName("id").AsInteger(), 502);
    // Both scrolled past their first screenful.
    a.RecNo(100);
    b.RecNo(100);
    EXPECT_EQ(a.FieldByName("id").AsInteger(), 100);
    EXPECT_EQ(b.FieldByName("id").AsInteger(), 600);
    EXPECT_EQ(Cursors(), 2);
    a.Close();
    EXPECT_EQ(Cursors(), 1);
    database.DetachHandle();
    EXPECT_FALSE(b.Active());
    // The lists' connection went with the host's.
    EXPECT_EQ(Lists(), nullptr);
    EXPECT_EQ(Scalar(host, "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                           " AND pid <> pg_backend_pid() AND state LIKE 'idle in transaction%'"),
              "0");
    EXPECT_EQ(Cursors(), 0);
    EXPECT_EQ(Status(), PQTRANS_IDLE);
}

TEST_F(FetchOnDemandTest, AGridModelGrowsAsTheViewAsksForRowsOrTheDatasetReadsThem)
{
    TQuery q("Data_Base");
    // (Qt's model tester asks for more rows inside its own rowsInserted
    // handler, which a model that fetches at once cannot take.)
    TDataSetModel model{&q};
    OpenList(q);
    const int page = q.FetchedCount();
    EXPECT_EQ(model.rowCount(), page);
    ASSERT_TRUE(model.canFetchMore({}));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.fetchMore({});
    const int more = q.FetchedCount();
    EXPECT_GT(more, page);
    EXPECT_EQ(model.rowCount(), more);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), page);
    EXPECT_EQ(inserted[0][2].toInt(), more - 1);
    EXPECT_EQ(model.data(model.index(more - 1, 0)).toString(), QString::number(more));
    q.Locate("id", {rtl::Variant(800)});
    EXPECT_EQ(model.rowCount(), q.FetchedCount());
    EXPECT_EQ(model.CurrentRow(), 799);
    q.Last();
    EXPECT_EQ(model.rowCount(), kRows);
    EXPECT_FALSE(model.canFetchMore({}));
}

} // namespace quarion::test
