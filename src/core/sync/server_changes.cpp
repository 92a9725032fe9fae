/*
 * Brings fetched resources and server-side deletions into the local calendar, the stored sync
 * state and the lists of changes still to be sent. apply() takes a batch in one store transaction:
 * deletions, then resources, then the sync token. Events are found by uid and resources by the
 * decoded path of their href; uidByHref leads from the second to the first. ChangedSince() decides
 * whether the user's version must survive, as a conflicting copy when the server sent something
 * for that event, or as a new event when the server deleted it. The LocalChanges given to the
 * constructor is edited along the way.
 */
#include "core/sync/server_changes.h"

#include "core/calendar/event_store.h"
#include "core/sync/server_object_reading.h"
#include "core/store/settings_store.h"

#include <QUrl>

#include <algorithm>

namespace {

// Ours with the mark in its first line, which is the event's title elsewhere.
QString markedAsConflicting(const QString& description)
{
    // "Lunch\nat noon" becomes "Lunch", the suffix, then "\nat noon": the line break stays with
    // the rest. An empty description becomes the suffix alone.
    const qsizetype lineEnd = description.indexOf(QLatin1Char('\n'));
    return lineEnd < 0 ? description + ConflictingCopySuffix
                       : description.left(lineEnd) + ConflictingCopySuffix + description.mid(lineEnd);
}

} // namespace

QString HrefKey(const QString& href)
{
    return QUrl(href.trimmed()).path(QUrl::FullyDecoded);
}

ServerChanges::ServerChanges(SyncState& s, LocalChanges& l, SyncCounts& c) : state(s), local(l), counts(c)
{
    // Expansions of one master share its entry here, so their href leads to the master's uid. An
    // item that is its own master is one dropEvent() recorded, not an expansion.
    state.items.forEachView([this](const QString& uid, const SyncedItems::View& item) {
        const QString master = QString::fromUtf8(item.master);
        uidByHref.insert(SharedHrefKey(QString::fromUtf8(item.href)), master.isEmpty() ? uid : master);
        if (!master.isEmpty() && master != uid)
            expansionsOf[master] << uid;
    });
}

// Hands back href itself when it already is its key: QString copies share their data, so the index
// then holds no second string.
QString SharedHrefKey(const QString& href)
{
    const QString key = HrefKey(href);
    return key == href ? href : key;
}

QString ServerChanges::uidOf(const QString& href) const
{
    return uidByHref.value(HrefKey(href));
}

ServerChanges::KnownResource ServerChanges::known(const QString& href) const
{
    const auto found = uidByHref.constFind(HrefKey(href));
    if (found == uidByHref.cend())
        return {};
    const std::optional<SyncedItem> item = state.items.find(*found);
    // Unrolled by an earlier version: fetched again, to be kept whole (once:
    // one this version cannot take either has an item of its own then).
    if (!item && expansionsOf.contains(*found))
        return {found.key(), {}};
    // Only while the item is still that resource's (not moved to another).
    return {found.key(), item && HrefKey(item->href) == found.key() ? item->etag : QString()};
}

// Changes memory only; unlike record(), it writes nothing to the store.
void ServerChanges::noteSent(const QString& uid, const SyncedItem& item)
{
    state.items.insert(uid, item);
    uidByHref.insert(SharedHrefKey(item.href), uid);
}

bool ServerChanges::apply(const QList<FetchedResource>& fetched, const QStringList& deletedHrefs, const QString* token,
                          QString* problem)
{
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the result line
    // The calendar is read again only when something else wrote to the
    // store since this run's last batch (the user, another program): what
    // they wrote is then never overwritten.
    store.checkOutsideChanges();
    if (!calendar || store.changeCount() != calendarSeenAt)
        calendar.emplace();
    EventsByUid& events = *calendar;
    StoreTransaction transaction(store);
    SyncStateWriter writer(state);
    bool ok = true;
    // Deletions go first because applyDeletion() finds the item by uid. For an event moved from
    // /a.ics to /b.ics, the other order would write it for /b.ics and then remove it again for
    // /a.ics.
    for (const QString& href : deletedHrefs)
        ok = ok && applyDeletion(href, events, writer);
    for (const FetchedResource& resource : fetched)
        ok = ok && applyResource(resource, events, writer);
    // The token is stored with the changes it stands for, and only when all of them succeeded; a
    // failed batch leaves the stored one as it was.
    if (ok && token) {
        ok = writer.setToken(*token);
        state.token = *token;
    }
    ok = events.finish() && writer.finish() && ok && transaction.commit();
    // Read after the commit, so that this batch's own writes do not count as outside changes next
    // time.
    calendarSeenAt = store.changeCount();
    store.releaseMemory();
    if (!ok) {
        calendar.reset(); // it holds what was not kept
        if (problem)
            *problem = store.lastError();
    }
    return ok;
}

bool ServerChanges::applyResource(const FetchedResource& resource, EventsByUid& events, SyncStateWriter& writer)
{
    const ReadPiece read = ReadServerObject(resource.text, resource.href);
    if (!read.refusal.isEmpty() || read.events.isEmpty()) {
        // An object that gives no events is counted and passed over; returning false here would
        // undo the whole batch.
        ++counts.skipped;
        return true;
    }
    if (!forgetReplaced(resource.href, read, events, writer))
        return false;
    const SyncedItem fresh{resource.href, resource.etag, {}, {}};
    for (const VeventReading& reading : read.events) {
        const bool applied =
            reading.outcome == VeventReading::Outcome::Taken
                ? applyEvent(reading.event, fresh, events, writer)
                : dropEvent(reading.event.uid, reading.outcome == VeventReading::Outcome::Cancelled, fresh, events,
                            writer);
        if (!applied)
            return false;
        if (reading.outcome == VeventReading::Outcome::NotTaken)
            ++counts.skipped;
    }
    return true;
}

bool ServerChanges::applyEvent(const CalendarEvent& theirs, const SyncedItem& fresh, EventsByUid& events,
                               SyncStateWriter& writer)
{
    const QString& uid = theirs.uid;
    const std::optional<SyncedItem> item = state.items.find(uid);
    const bool changedHere = ChangedSince(local, uid, item ? &*item : nullptr);
    // Copied now, because local.keep() below drops the whole event from local.events.
    const std::optional<CalendarEvent> ours = changedHere ? std::optional(local.events.value(uid)) : std::nullopt;
    SyncedItem synced = fresh;
    synced.hash = EventHash(theirs);
    bool ok = true;
    // With the last synced hash A, ours B and theirs B, only the item is renewed. With theirs C,
    // the server's version is written and ours becomes a conflicting copy.
    if (local.has(uid) && local.hashOf(uid) == synced.hash) { // the same on both sides
        record(uid, synced, writer, &ok);
        settle(uid);
        return ok;
    }
    // Its own minute and zone, whatever else is there: nothing is moved.
    if (!forgetExpansions(uid, events, writer) || events.write(theirs) == EventsByUid::Result::Failed)
        return false;
    settle(uid);
    record(uid, synced, writer, &ok);
    local.keep(theirs, synced.hash, false);
    ++counts.received;
    if (changedHere)
        ok = ok && keepConflictingCopy(*ours, events);
    return ok;
}

bool ServerChanges::dropEvent(const QString& uid, bool cancelled, const SyncedItem& fresh, EventsByUid& events,
                              SyncStateWriter& writer)
{
    const std::optional<SyncedItem> item = state.items.find(uid);
    // What an earlier version unrolled stays while nothing can take its place.
    bool ok = !cancelled || forgetExpansions(uid, events, writer);
    // Must come before local.forget(), which drops the only whole version of the user's event held
    // here.
    if (ChangedSince(local, uid, item ? &*item : nullptr))
        ok = ok && keepConflictingCopy(local.events.value(uid), events);
    if (local.has(uid))
        ++counts.received;
    ok = ok && events.remove(uid);
    local.forget(uid);
    settle(uid);
    // The item stays although the event goes, marked as its own master. FindLocalChanges()
    // therefore does not take the missing event for a local deletion, and known() can still answer
    // with its etag.
    SyncedItem kept = fresh;
    kept.master = uid;
    record(uid, kept, writer, &ok);
    return ok;
}

bool ServerChanges::applyDeletion(const QString& href, EventsByUid& events, SyncStateWriter& writer)
{
    const QString uid = uidByHref.take(HrefKey(href));
    if (uid.isEmpty())
        return true;
    bool ok = forgetExpansions(uid, events, writer);
    const std::optional<SyncedItem> item = state.items.find(uid);
    if (!item)
        return ok;
    if (ChangedSince(local, uid, &*item)) {
        // Changed here: it goes back to the server as new.
        local.changed.remove(uid);
        // Its item is removed below, so it counts as an event the server has never seen.
        local.added.insert(uid);
    } else if (local.has(uid)) {
        ok = ok && events.remove(uid);
        local.forget(uid);
        ++counts.received;
    }
    // Deleted on both sides: nothing is left to send.
    local.deleted.remove(uid);
    state.items.remove(uid);
    return ok && writer.remove(uid);
}

// Clears away the event a resource used to hold when its new content no longer includes that uid:
// if /x.ics held A and now holds B, A is treated as deleted. If A's item has since moved to
// /y.ics, it is left alone.
bool ServerChanges::forgetReplaced(const QString& href, const ReadPiece& read, EventsByUid& events,
                                   SyncStateWriter& writer)
{
    const QString key = HrefKey(href);
    const QString before = uidByHref.value(key);
    if (before.isEmpty() || std::any_of(read.events.cbegin(), read.events.cend(), [&](const VeventReading& reading) {
            return reading.event.uid == before;
        }))
        return true;
    // Only while the state still knows it there.
    const std::optional<SyncedItem> item = state.items.find(before);
    if (item ? HrefKey(item->href) != key : !expansionsOf.contains(before))
        return true;
    const int received = counts.received;
    const bool ok = applyDeletion(href, events, writer);
    counts.received = received; // counted once, as what takes its place
    return ok;
}

bool ServerChanges::holdsUnrolledEvents() const
{
    // A master without an item of its own has not been fetched whole yet; known() reports such a
    // resource without an etag.
    for (auto master = expansionsOf.cbegin(); master != expansionsOf.cend(); ++master) {
        if (!state.items.contains(master.key()))
            return true;
    }
    return false;
}

bool ServerChanges::keepConflictingCopy(const CalendarEvent& ours, EventsByUid& events)
{
    CalendarEvent copy = ours;
    copy.uid = NewEventUid();
    copy.description = markedAsConflicting(ours.description);
    // At its own minute, beside the server's version.
    if (events.write(copy) == EventsByUid::Result::Failed)
        return false;
    // Kept whole and listed as added, so that this run can send the copy as a new event.
    local.keep(copy, EventHash(copy), true);
    local.added << copy.uid;
    ++counts.conflicts;
    return true;
}

bool ServerChanges::forgetExpansions(const QString& master, EventsByUid& events, SyncStateWriter& writer)
{
    bool ok = true;
    // take() empties the entry, so a second call for the same master does nothing. Expansions
    // changed here stay in the calendar as new events, the others are removed; both lose their
    // items.
    for (const QString& uid : expansionsOf.take(master)) {
        const std::optional<SyncedItem> item = state.items.find(uid);
        if (ChangedSince(local, uid, item ? &*item : nullptr)) {
            local.added.insert(uid);
        } else {
            ok = ok && events.remove(uid);
            local.forget(uid);
        }
        ok = ok && writer.remove(uid);
        state.items.remove(uid);
    }
    return ok;
}

// Memory is updated even after an earlier failure, but the store write is then skipped; *ok only
// ever turns from true to false.
void ServerChanges::record(const QString& uid, const SyncedItem& item, SyncStateWriter& writer, bool* ok)
{
    state.items.insert(uid, item);
    uidByHref.insert(SharedHrefKey(item.href), uid);
    *ok = *ok && writer.put(uid, item);
}

// Whatever was to be sent for this uid is dropped, since the server's answer has decided it. A
// conflicting copy has its own uid and is not affected.
void ServerChanges::settle(const QString& uid)
{
    local.added.remove(uid);
    local.changed.remove(uid);
    local.deleted.remove(uid);
}
