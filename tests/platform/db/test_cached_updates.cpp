// Cached updates applied through an update object whose statements see the
// new values as :FIELD and the old ones as :OLD_FIELD.
#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;

namespace quarion::test {

// Edits rows through a query with cached updates and checks when and how the changes reach the
// table. The fixture opens q over three rows of t_email and ties it to upd, whose three statements
// write an insert, a modification and a deletion. Edits stay in q until ApplyUpdates runs those
// statements, and CommitUpdates then empties the cache while CancelUpdates throws the changes
// away. Table() reads the real table, so a test can compare it with what q shows.
class CachedUpdatesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Exec("DROP TABLE IF EXISTS t_email;"
             "CREATE TABLE t_email (id integer PRIMARY KEY, tipo char(1), email varchar(60) NOT NULL);"
             "INSERT INTO t_email VALUES (1, 'P', 'ana@exemplo.com.br'), (2, 'C', 'joão@açougue.com.br'),"
             " (3, 'P', 'rui@exemplo.com.br')");
        upd.InsertSQL.Add("INSERT INTO t_email (id, tipo, email) VALUES (:ID, :TIPO, :EMAIL)");
        // The new key goes into SET and the old one into WHERE. When row 1 becomes 10 this reads
        // SET id = 10 WHERE id = 1; with :ID in both places it would find no row.
        upd.ModifySQL.Add("UPDATE t_email SET id = :ID, tipo = :TIPO, email = :EMAIL");
        upd.ModifySQL.Add("WHERE id = :OLD_ID");
        upd.DeleteSQL.Add("DELETE FROM t_email WHERE id = :OLD_ID");
        q.CachedUpdates = true;
        q.SetUpdateObject(&upd);
        q.SQL.Add("SELECT t.* FROM t_email t ORDER BY id");
        q.Open();
    }
    // Sorted by the numeric id, so row 10 comes after rows 3 and 4.
    std::string Table() { return Scalar("SELECT string_agg(id || tipo || email, ' ' ORDER BY id) FROM t_email"); }

    // One change of each kind, the modified row getting a new key.
    void ChangeAll()
    {
        // Relies on the cursor standing on row 1, as it does after SetUp. Row 1 becomes 10, row 2
        // is deleted and row 4 is added, while row 3 stays untouched.
        q.Edit();
        q.FieldByName("id").AsInteger(10);
        q.FieldByName("email").AsString("ana@novo.com.br");
        q.Post();
        q.Next();
        q.Delete();
        q.Append();
        q.FieldByName("id").AsInteger(4);
        q.FieldByName("tipo").AsString("C");
        q.FieldByName("email").AsString("zé@exemplo.com.br");
        q.Post();
    }

    const std::string before = "1Pana@exemplo.com.br 2Cjoão@açougue.com.br 3Prui@exemplo.com.br";
    // Declared before q so that it is destroyed after it, because q holds a pointer to it.
    TUpdateSQL upd;
    TQuery q{"Data_Base"};
};

TEST_F(CachedUpdatesTest, ChangesWaitInTheCacheUntilApplied)
{
    ChangeAll();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Table(), before);
    database.StartTransaction();
    q.ApplyUpdates();
    database.Commit();
    // Comes after the database commit: until then the changes must stay in the cache in case the
    // transaction fails.
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Table(), "3Prui@exemplo.com.br 4Czé@exemplo.com.br 10Pana@novo.com.br");

    // After the commit the applied values are the old ones.
    q.First();
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 10);
    // This was 1 before CommitUpdates. The next update looks for :OLD_ID, so it must now be 10 for
    // the row to be found.
    EXPECT_EQ(q.FieldByName("id").OldValue().AsInteger(), 10);
    q.Edit();
    q.FieldByName("tipo").AsString("C");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Scalar("SELECT tipo FROM t_email WHERE id = 10"), "C");
}

TEST_F(CachedUpdatesTest, AFailingApplyLeavesEveryChangePending)
{
    ChangeAll();
    // The inserted row collides with a row someone else wrote meanwhile.
    Exec("INSERT INTO t_email VALUES (4, 'X', 'outro@exemplo.com.br')");
    database.StartTransaction();
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), "23505");
    }
    // Takes back whatever the apply had already written before the insert failed, so that the
    // second attempt starts from the original table.
    database.Rollback();
    EXPECT_TRUE(q.UpdatesPending());
    // Rows 10, 3 and 4: the pending deletion stays out of the count.
    EXPECT_EQ(q.RecordCount(), 3);

    // Once the obstacle is gone the same cache applies in full.
    Exec("DELETE FROM t_email WHERE id = 4");
    database.StartTransaction();
    q.ApplyUpdates();
    database.Commit();
    q.CommitUpdates();
    EXPECT_EQ(Table(), "3Prui@exemplo.com.br 4Czé@exemplo.com.br 10Pana@novo.com.br");
}

TEST_F(CachedUpdatesTest, AChangeThatFindsNoRowFails)
{
    q.Edit();
    q.FieldByName("email").AsString("ana@novo.com.br");
    q.Post();
    Exec("DELETE FROM t_email WHERE id = 1");
    try {
        // An UPDATE that matches no row is no error to the server, so the failure has to come from
        // the count of affected rows.
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Update failed");
    }
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, CancelUpdatesBringsBackTheRowsAsRead)
{
    ChangeAll();
    q.First();
    q.Edit();
    q.FieldByName("tipo").AsString("Z");
    // Row 10 is changed a second time, so cancelling must go back to the row as read and not
    // merely to the previous post.
    q.Post();
    q.Edit();
    q.FieldByName("tipo").AsString("W");  // left in edit
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.State(), dsBrowse);
    std::string rows;
    for (q.First(); !q.Eof(); q.Next())
        rows += q.FieldByName("id").AsString() + q.FieldByName("tipo").AsString() + q.FieldByName("email").AsString() + " ";
    EXPECT_EQ(rows, before + " ");
    // With the cache empty this writes nothing.
    q.ApplyUpdates();
    EXPECT_EQ(Table(), before);
}

TEST_F(CachedUpdatesTest, ApplyPostsTheRowBeingEdited)
{
    q.Edit();
    q.FieldByName("email").AsString("ana@editada.com.br");
    // There is no Post before this; the open edit would otherwise be missed.
    q.ApplyUpdates();
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(Scalar("SELECT email FROM t_email WHERE id = 1"), "ana@editada.com.br");
}

TEST_F(CachedUpdatesTest, AnInsertedRowDeletedAgainNeverReachesTheDatabase)
{
    q.Append();
    q.FieldByName("id").AsInteger(9);
    q.FieldByName("email").AsString("x@y.z");
    q.Post();
    q.Delete();
    // An empty statement raises an error when it is needed, so a quiet ApplyUpdates proves that
    // neither the insert nor the delete was attempted.
    upd.InsertSQL.Clear();  // would fail if it ran
    upd.DeleteSQL.Clear();
    q.ApplyUpdates();
    EXPECT_EQ(Table(), before);
}

TEST_F(CachedUpdatesTest, AnUpdateRecordHandlerAppliesTheChangeItself)
{
    std::vector<std::string> seen;
    q.OnUpdateRecord = [&](TQuery& ds, TUpdateKind kind, TUpdateAction& action) {
        // Records kind:new id/old id. "0:10/1" is the modified row, "2:2/2" the deleted one and
        // "1:4/" the inserted one, whose old value is null and prints as nothing.
        seen.push_back(std::to_string(int(kind)) + ":" + ds.FieldByName("id").AsString() + "/" +
                       ds.FieldByName("id").OldValue().AsString());
        // The handler replaces the automatic write, so it runs the update object's statement
        // itself and reports uaApplied below.
        upd.Apply(kind);
        TQuery log("Data_Base");
        log.SQL.Add("UPDATE t_email SET tipo = 'H' WHERE id = :id");
        log.ParamByName("id").AsInteger(ds.FieldByName("id").AsInteger());
        // For the deleted row this matches nothing, and ExecSQL accepts that, unlike an update
        // applied from the cache.
        log.ExecSQL();
        action = uaApplied;
    };
    ChangeAll();
    q.ApplyUpdates();
    EXPECT_EQ(seen, (std::vector<std::string>{"0:10/1", "2:2/2", "1:4/"}));
    EXPECT_EQ(Table(), "3Prui@exemplo.com.br 4Hzé@exemplo.com.br 10Hana@novo.com.br");
}

TEST_F(CachedUpdatesTest, UpdateRecordActionsDecideWhatHappens)
{
    struct Case {
        const char* name;
        TUpdateAction action;
        bool abort;
        const char* message;
    } cases[] = {
        {"fail", uaFail, false, "Update failed"},
        {"abort", uaAbort, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        q.OnUpdateRecord = [&](TQuery&, TUpdateKind, TUpdateAction& action) { action = c.action; };
        q.Edit();
        q.FieldByName("tipo").AsString("Q");
        q.Post();
        if (c.abort) {
            // EAbort is a different type from the EDatabaseError of uaFail, so a caller can tell a
            // deliberate stop from a failure.
            EXPECT_THROW(q.ApplyUpdates(), rtl::EAbort);
        } else {
            try {
                q.ApplyUpdates();
                ADD_FAILURE();
            } catch (const EDatabaseError& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
        EXPECT_TRUE(q.UpdatesPending());
        // Drops the pending Q so that the next pass, and the retry below, begin with no change
        // waiting.
        q.CancelUpdates();
    }
    int calls = 0;
    q.OnUpdateRecord = [&](TQuery&, TUpdateKind kind, TUpdateAction& action) {
        // uaRetry offers the same change again: one modified row gives two calls, and the second
        // one writes it.
        if (++calls == 1) {
            action = uaRetry;
            return;
        }
        upd.Apply(kind);
        action = uaApplied;
    };
    q.Edit();
    q.FieldByName("tipo").AsString("R");
    q.Post();
    q.ApplyUpdates();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Scalar("SELECT tipo FROM t_email WHERE id = 1"), "R");
}

TEST_F(CachedUpdatesTest, AnUpdateErrorHandlerSeesTheServersErrorAndMayAbort)
{
    std::string message, state;
    q.OnUpdateError = [&](TQuery&, EDatabaseError& e, TUpdateKind kind, TUpdateAction& action) {
        message = e.what();
        state = e.SqlState();
        EXPECT_EQ(kind, ukModify);
        action = uaAbort;
    };
    q.Edit();
    // Stores null, which the NOT NULL column refuses with 23502.
    q.FieldByName("email").Clear();
    q.Post();
    // The handler's uaAbort turns the server's error into EAbort, and the change remains pending.
    EXPECT_THROW(q.ApplyUpdates(), rtl::EAbort);
    EXPECT_EQ(state, "23502");
    EXPECT_NE(message.find("null value in column \"email\""), std::string::npos) << message;
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(CachedUpdatesTest, AnUpdateObjectAloneWritesAtEachPostAndDelete)
{
    TQuery live("Data_Base");
    TUpdateSQL liveUpd;
    // Parameter names match fields, and the old_ prefix, without regard to case.
    liveUpd.ModifySQL.Add("UPDATE t_email SET email = :email WHERE id = :old_id");
    liveUpd.DeleteSQL.Add("DELETE FROM t_email WHERE id = :old_id");
    // CachedUpdates is left off here, so Post and Delete run these statements at once and nothing
    // becomes pending.
    live.SetUpdateObject(&liveUpd);
    live.SQL.Add("SELECT * FROM t_email ORDER BY id");
    live.Open();
    live.Edit();
    live.FieldByName("email").AsString("ana@ao.vivo");
    live.Post();
    EXPECT_EQ(Scalar("SELECT email FROM t_email WHERE id = 1"), "ana@ao.vivo");
    EXPECT_FALSE(live.UpdatesPending());
    live.Delete();
    EXPECT_EQ(Scalar("SELECT count(*) FROM t_email"), "2");
    EXPECT_THROW(live.ApplyUpdates(), EDatabaseError) << "no cache";
}

TEST_F(CachedUpdatesTest, UpdateStatementsNameOnlyFieldsOfTheDataset)
{
    upd.ModifySQL.SetText("UPDATE t_email SET email = :EMAIL WHERE id = :OLD_CODIGO");
    q.Edit();
    q.FieldByName("email").AsString("x@y.z");
    q.Post();
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        // The message names CODIGO, since the OLD_ prefix is taken off before the field is looked
        // up.
        EXPECT_STREQ(e.what(), "Field 'CODIGO' not found");
    }
    // The failed change is still pending, so the next ApplyUpdates needs the modify statement
    // again and now finds it empty.
    upd.ModifySQL.Clear();
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "No SQL statement available");
    }
}

TEST_F(CachedUpdatesTest, RowsOfAnEmptySelectLiveInMemory)
{
    // The criteria stores: an empty select's columns, rows held only here.
    TQuery mem("Data_Base");
    // Lets rows be appended without any update object; ApplyUpdates is not called here, so they
    // stay in the query.
    mem.CachedUpdates = true;
    mem.SQL.Add("SELECT tipo, email FROM t_email WHERE 1 = 0");
    mem.Open();
    for (const char* e : {"a@b.c", "d@e.f"}) {
        mem.Append();
        mem.FieldByName("email").AsString(e);
        mem.Post();
    }
    EXPECT_EQ(mem.RecordCount(), 2);
    mem.First();
    EXPECT_EQ(mem.FieldByName("email").AsString(), "a@b.c");
    // The width comes from the char(1) column, even though the select returned no rows.
    EXPECT_EQ(mem.FieldByName("tipo").Size(), 1);
}

} // namespace quarion::test
