// The query's edit states, cached updates and observers.
#include <algorithm>

#include "platform/db/Internal.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/SysUtils.h"

namespace db {

// --- Editing ------------------------------------------------------------------------

void TQuery::CheckModifiable() const
{
    if (!CachedUpdates && !updateObject_)
        throw EDatabaseError("Cannot modify a read-only dataset");
}

// Copies the current record into edit_ and works on the copy; the record itself is left alone
// until Post, so Cancel has no values to restore. With no records the call turns into Insert.
void TQuery::Edit()
{
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    if (recs_.empty()) {
        Insert();
        return;
    }
    if (BeforeEdit)
        BeforeEdit(*this);
    CheckModifiable();
    edit_ = RecValues(recs_[std::size_t(cur_)]);
    state_ = dsEdit;
    Notify(TDataEvent::StateChanged, cur_);
    if (AfterEdit)
        AfterEdit(*this);
}

void TQuery::InsertAt(int index)
{
    Notify(TDataEvent::RowInserting, index);
    // Row -1 and ext -1 stand for neither fetched nor local values, so outside the edit buffer the
    // record reads as Null until Post gives it an ext.
    recs_.insert(recs_.begin() + index, Rec{-1, -1});
    cur_ = index;
    edit_.assign(std::size_t(FieldCount()), rtl::Variant());
    state_ = dsInsert;
    eof_ = bof_ = false;
    Notify(TDataEvent::RowInserted, index);
    Notify(TDataEvent::StateChanged, index);
    // Runs once the state is dsInsert, because SetCurrentValue refuses a handler's default values
    // in browse state.
    if (OnNewRecord)
        OnNewRecord(*this);
    if (AfterInsert)
        AfterInsert(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

void TQuery::Insert()
{
    CheckBrowseMode();
    if (BeforeInsert)
        BeforeInsert(*this);
    CheckModifiable();
    InsertAt(recs_.empty() ? 0 : cur_);
}

void TQuery::Append()
{
    CheckBrowseMode();
    if (BeforeInsert)
        BeforeInsert(*this);
    CheckModifiable();
    // RecordCount reads the remaining pages first, so the new record lands behind the server's
    // last row and no later page can follow it.
    InsertAt(RecordCount());
}

void TQuery::Post()
{
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    // A value still being typed in a control that has the focus is part of
    // the row being posted.
    Notify(TDataEvent::UpdateRecord, cur_);
    if (BeforePost)
        BeforePost(*this);
    const bool inserting = state_ == dsInsert;
    Rec& r = recs_[std::size_t(cur_)];
    // The statement runs before the record or the state changes: r still has its former ext, from
    // which ApplyOldValue reads, and an error leaves the edit open with edit_ intact.
    if (!CachedUpdates) {
        // Without a cache the update object writes at once.
        updateObject_->Apply(inserting ? ukInsert : ukModify);
        r.ext = NewExt(Ext{edit_, -1, usUnmodified, 0});
    } else {
        Ext e{edit_, -1, inserting ? usInserted : usModified, 0};
        // Repeated edits fold into one pending change. A fetched row's first Post gives it, say,
        // seq 1 and oldExt -1; the second copies both, so one update leads from the fetched values
        // to the newest. An inserted record edited later stays usInserted and goes out as one
        // insert.
        if (r.ext >= 0) {
            const Ext& prev = exts_[std::size_t(r.ext)];
            if (prev.status == usUnmodified) {
                e.oldExt = r.ext;
            } else {
                e.oldExt = prev.oldExt;
                e.status = prev.status;
                e.seq = prev.seq;
            }
        }
        if (e.seq == 0)
            e.seq = nextSeq_++;
        // Logged before r.ext is replaced, so that CancelUpdates can put the former Rec back; the
        // ext it names stays in exts_.
        log_.push_back(LogEntry{inserting ? LogEntry::Inserted : LogEntry::Modified, cur_, r, false});
        r.ext = NewExt(std::move(e));
    }
    edit_.clear();
    state_ = dsBrowse;
    Notify(TDataEvent::RowChanged, cur_);
    Notify(TDataEvent::StateChanged, cur_);
    if (AfterPost)
        AfterPost(*this);
}

void TQuery::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    if (BeforeCancel)
        BeforeCancel(*this);
    const bool inserting = state_ == dsInsert;
    edit_.clear();
    state_ = dsBrowse;
    if (inserting) {
        int at = cur_;
        Notify(TDataEvent::RowRemoving, at);
        recs_.erase(recs_.begin() + at);
        Reach(at);
        // Cancelling an appended record at index 3, behind three others, gives cur_ 2. The inner
        // max keeps the upper bound at 0 when nothing is left, since std::clamp needs low <= high.
        cur_ = std::clamp(at, 0, std::max(0, FetchedCount() - 1));
        eof_ = bof_ = recs_.empty();
        Notify(TDataEvent::RowRemoved, at);
    } else {
        Notify(TDataEvent::RowChanged, cur_);
    }
    Notify(TDataEvent::StateChanged, cur_);
    if (AfterCancel)
        AfterCancel(*this);
}

void TQuery::Delete()
{
    CheckActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (recs_.empty())
        throw EDatabaseError("Cannot perform this operation on an empty dataset");
    if (state_ == dsEdit) {
        edit_.clear();
        state_ = dsBrowse;
    }
    if (BeforeDelete)
        BeforeDelete(*this);
    CheckModifiable();
    const int at = cur_;
    Rec r = recs_[std::size_t(at)];
    if (!CachedUpdates) {
        updateObject_->Apply(ukDelete);
    } else {
        // The server does not know a record whose insert is still pending, so it gets no entry in
        // deleted_ and ApplyUpdates sends nothing for it.
        bool pendingInsert = r.ext >= 0 && exts_[std::size_t(r.ext)].status == usInserted;
        if (!pendingInsert) {
            Ext d{RecValues(r), -1, usDeleted, 0};
            if (r.ext >= 0) {
                const Ext& prev = exts_[std::size_t(r.ext)];
                // The old side is the last committed values, not pending edits. The seq is taken
                // over too: a row edited as change 1 and then deleted is applied in place 1.
                d.oldExt = prev.status == usUnmodified ? r.ext : prev.oldExt;
                d.seq = prev.seq;
            }
            if (d.seq == 0)
                d.seq = nextSeq_++;
            deleted_.push_back(Rec{r.row, NewExt(std::move(d))});
        }
        log_.push_back(LogEntry{LogEntry::Deleted, at, r, !pendingInsert});
    }
    Notify(TDataEvent::RowRemoving, at);
    recs_.erase(recs_.begin() + at);
    // Deleting the last held record, say index 49 of 50, reads the next page here, so cur_ stays
    // at 49 instead of falling back to 48.
    Reach(at);
    cur_ = std::clamp(at, 0, std::max(0, FetchedCount() - 1));
    eof_ = bof_ = recs_.empty();
    Notify(TDataEvent::RowRemoved, at);
    if (AfterDelete)
        AfterDelete(*this);
    if (!recs_.empty() && AfterScroll)
        AfterScroll(*this);
}

TUpdateStatus TQuery::UpdateStatus() const
{
    const Rec* r = CurrentRec();
    if (!r || r->ext < 0)
        return usUnmodified;
    return exts_[std::size_t(r->ext)].status;
}

// --- Cached updates --------------------------------------------------------------------

void TQuery::SetUpdateObject(TUpdateSQL* updateObject)
{
    // The link runs both ways. The old object's side is cleared unless it has meanwhile been
    // attached to another query.
    if (updateObject_ && updateObject_->dataSet_ == this)
        updateObject_->dataSet_ = nullptr;
    updateObject_ = updateObject;
    if (updateObject_)
        updateObject_->dataSet_ = this;
}

void TQuery::ApplyRecord(const Rec& r, TUpdateKind kind)
{
    // applying_ turns field reads from cur_ to this record. The destructor clears it on an
    // exception too; left set, it would misdirect later reads and make SetCurrentValue refuse
    // edits.
    struct Applying {
        TQuery& q;
        Applying(TQuery& query, const Rec& rec) : q(query) { q.applying_ = &rec; }
        ~Applying() { q.applying_ = nullptr; }
    } guard(*this, r);
    while (true) {
        TUpdateAction action = uaFail;
        try {
            if (OnUpdateRecord) {
                OnUpdateRecord(*this, kind, action);
            } else if (updateObject_) {
                updateObject_->Apply(kind);
                action = uaApplied;
            } else {
                throw EDatabaseError("No update object to apply the cached updates");
            }
            if (action == uaFail)
                throw EDatabaseError("Update failed");
        } catch (EDatabaseError& e) {
            if (!OnUpdateError)
                throw;
            // The handler has to choose anew: uaRetry goes round the loop, uaApplied counts the
            // change as written, uaFail rethrows the same error.
            action = uaFail;
            OnUpdateError(*this, e, kind, action);
            if (action == uaFail)
                throw;
        }
        if (action == uaAbort)
            rtl::Abort();
        if (action == uaApplied)
            return;
    }
}

void TQuery::ApplyUpdates()
{
    CheckActive();
    if (!CachedUpdates)
        throw EDatabaseError("Cached updates not enabled");
    CheckBrowseMode();
    // In the order the changes were first made; nothing in the cache changes
    // here, so a failure leaves every change pending.
    struct Pending {
        std::uint64_t seq;
        // Points into recs_ or deleted_, so neither vector may change size while the changes are
        // being applied.
        const Rec* rec;
        TUpdateKind kind;
    };
    std::vector<Pending> pending;
    for (const Rec& r : recs_)
        if (r.ext >= 0) {
            const Ext& e = exts_[std::size_t(r.ext)];
            if (e.status == usModified || e.status == usInserted)
                pending.push_back({e.seq, &r, e.status == usInserted ? ukInsert : ukModify});
        }
    for (const Rec& r : deleted_)
        pending.push_back({exts_[std::size_t(r.ext)].seq, &r, ukDelete});
    // Insert A (1), edit B (2), then edit A again: A keeps 1 and goes first, with its newest
    // values.
    std::sort(pending.begin(), pending.end(),
              [](const Pending& a, const Pending& b) { return a.seq < b.seq; });
    for (const Pending& p : pending)
        ApplyRecord(*p.rec, p.kind);
}

void TQuery::CommitUpdates()
{
    CheckActive();
    // No statement runs here. The present values become the committed ones by losing their status,
    // and the next Post takes this ext as its old side.
    for (Rec& r : recs_)
        if (r.ext >= 0) {
            Ext& e = exts_[std::size_t(r.ext)];
            if (e.status != usUnmodified) {
                e.status = usUnmodified;
                e.oldExt = -1;
                e.seq = 0;
            }
        }
    deleted_.clear();
    log_.clear();
}

void TQuery::CancelUpdates()
{
    CheckActive();
    // An open insert has a record in recs_ that the log does not know; unless it goes first, the
    // logged indexes are off.
    Cancel();
    // Undone newest first, each step back into the state it was made in.
    for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
        // An index holds for the moment of its change. From a b c, inserting x at 2 and deleting a
        // at 0 gives b x c. Undoing the delete first brings a back, and erasing 2 then hits x; in
        // the other order it would remove c.
        switch (it->kind) {
        case LogEntry::Modified:
            recs_[std::size_t(it->index)] = it->before;
            break;
        case LogEntry::Inserted:
            recs_.erase(recs_.begin() + it->index);
            break;
        case LogEntry::Deleted:
            recs_.insert(recs_.begin() + it->index, it->before);
            // Cached deletes were pushed in log order, so the last entry belongs to this one.
            if (it->cached)
                deleted_.pop_back();
            break;
        }
    }
    log_.clear();
    deleted_.clear();
    cur_ = std::clamp(cur_, 0, std::max(0, FetchedCount() - 1));
    eof_ = bof_ = recs_.empty();
    Notify(TDataEvent::Reset);
}

// --- Observers ----------------------------------------------------------------------------

int TQuery::AddObserver(std::function<void(const TDataEvent&)> observer)
{
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void TQuery::RemoveObserver(int id)
{
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const auto& o) { return o.first == id; }),
                     observers_.end());
}

void TQuery::Notify(TDataEvent::Kind kind, int row, int field, int count)
{
    if (observers_.empty())
        return;
    TDataEvent e{kind, row, field, count};
    // An observer may add or remove observers from inside its call, which would upset a loop over
    // observers_. One removed meanwhile still gets this event.
    auto copy = observers_;
    for (auto& o : copy)
        o.second(e);
}

} // namespace db
