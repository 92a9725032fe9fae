#include "core/sync/server_changes.h"

#include "core/calendar/event_store.h"
#include "core/calendar/events_by_uid.h"
#include "core/files/ical_pieces.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr int MinutesOfADay = 24 * 60;

// Ours with the mark in its first line, which is the event's title elsewhere.
QString markedAsConflicting(const QString& description)
{
    const qsizetype lineEnd = description.indexOf(QLatin1Char('\n'));
    return lineEnd < 0 ? description + ConflictingCopySuffix
                       : description.left(lineEnd) + ConflictingCopySuffix + description.mid(lineEnd);
}

} // namespace

QString HrefKey(const QString& href)
{
    return QUrl(href.trimmed()).path(QUrl::FullyDecoded);
}

ServerChanges::ServerChanges(SyncState& s, LocalChanges& l, SyncCounts& c, const QDate& d)
    : state(s), local(l), counts(c), today(d)
{
    state.items.forEachView([this](const QString& uid, const SyncedItems::View& item) {
        const QString master = QString::fromUtf8(item.master);
        uidByHref.insert(SharedHrefKey(QString::fromUtf8(item.href)), master.isEmpty() ? uid : master);
        if (!master.isEmpty())
            expansionsOf[master] << uid;
    });
}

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
    // An unrolled event: its single events keep the version.
    const QStringList singles = expansionsOf.value(*found);
    const std::optional<SyncedItem> item = state.items.find(singles.isEmpty() ? *found : singles.first());
    // Only while the item is still that resource's (not moved to another).
    return {found.key(), item && HrefKey(item->href) == found.key() ? item->etag : QString()};
}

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
    // Deletions first: their minutes may be where changed events now stand.
    for (const QString& href : deletedHrefs)
        ok = ok && applyDeletion(href, events, writer);
    // Then the events known here, whose moves free minutes that new ones
    // may take.
    QList<FetchedResource> ordered = fetched;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [this](const FetchedResource& resource) { return !uidOf(resource.href).isEmpty(); });
    for (const FetchedResource& resource : std::as_const(ordered))
        ok = ok && applyResource(resource, events, writer);
    if (ok && token) {
        ok = writer.setToken(*token);
        state.token = *token;
    }
    ok = events.finish() && writer.finish() && ok && transaction.commit();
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
    const MappedPiece mapped = MapIcalendarPiece(resource.text, ExpansionWindow::around(today), today);
    if (!mapped.refusal.isEmpty() || mapped.mappings.isEmpty()) {
        ++counts.skipped;
        return true;
    }
    bool ok = true;
    for (const VeventMapping& mapping : mapped.mappings) {
        const QString uid = mapping.uid;
        const std::optional<SyncedItem> item = state.items.find(uid);
        const bool changedHere = ChangedSince(local, uid, item ? &*item : nullptr);
        const std::optional<StoredEvent> ours =
            changedHere ? std::optional(local.events.value(uid)) : std::nullopt;
        const std::optional<EventPlace> here = events.placeOf(uid);
        SyncedItem fresh{resource.href, resource.etag, {}, {}};
        const auto settled = [&] {
            local.added.remove(uid);
            local.changed.remove(uid);
            local.deleted.remove(uid);
        };

        if (mapping.outcome == VeventMapping::Outcome::Mapped && mapping.events.size() == 1) {
            const StoredEvent& theirs = mapping.events.first();
            const QByteArray hash = EventHash(theirs);
            if (local.has(uid) && local.hashOf(uid) == hash) { // the same on both sides
                fresh.hash = hash;
                record(uid, fresh, writer, &ok);
                settled();
                continue;
            }
            ok = ok && forgetMaster(uid, events, writer);
            // Another event at the server's minute (made on another device at
            // the same time): the server's takes the next free minute here,
            // and the move goes back as a change, so both show everywhere.
            StoredEvent placed = theirs;
            const bool moved = !takeFreeMinute(placed, events, here ? here->key : QString(),
                                               here ? here->time : QString());
            const EventsByUid::Result result = events.write(placed);
            if (result == EventsByUid::Result::Failed)
                return false;
            settled();
            if (result == EventsByUid::Result::Taken) { // a day with every minute taken
                ++counts.skipped;
                fresh.master = uid;
                record(uid, fresh, writer, &ok);
                continue;
            }
            fresh.hash = hash;
            record(uid, fresh, writer, &ok);
            local.keep(placed, moved ? EventHash(placed) : hash, moved);
            if (moved)
                local.changed << uid;
            ++counts.received;
            if (changedHere)
                ok = ok && keepConflictingCopy(*ours, events);
            continue;
        }

        // Unrolled or unreadable: the server's event stays the master, and
        // what it unrolls to is never sent back.
        if (changedHere)
            ok = ok && keepConflictingCopy(*ours, events);
        ok = ok && events.remove(uid) && forgetMaster(uid, events, writer);
        local.forget(uid);
        settled();
        if (mapping.outcome != VeventMapping::Outcome::Expanded) {
            ++counts.skipped;
            fresh.master = uid;
            record(uid, fresh, writer, &ok);
            continue;
        }
        for (const StoredEvent& single : mapping.events) {
            const EventsByUid::Result result = events.write(single);
            if (result == EventsByUid::Result::Failed)
                return false;
            if (result == EventsByUid::Result::Taken) {
                ++counts.skipped;
                continue;
            }
            record(single.uid, {resource.href, resource.etag, EventHash(single), uid}, writer, &ok);
        }
        ++counts.received;
    }
    return ok;
}

bool ServerChanges::applyDeletion(const QString& href, EventsByUid& events, SyncStateWriter& writer)
{
    const QString uid = uidByHref.take(HrefKey(href));
    if (uid.isEmpty())
        return true;
    bool ok = forgetMaster(uid, events, writer);
    const std::optional<SyncedItem> item = state.items.find(uid);
    if (!item)
        return ok;
    if (ChangedSince(local, uid, &*item)) {
        // Changed here: it goes back to the server as new.
        local.changed.remove(uid);
        local.added.insert(uid);
    } else if (local.has(uid)) {
        ok = ok && events.remove(uid);
        local.forget(uid);
        ++counts.received;
    }
    local.deleted.remove(uid);
    state.items.remove(uid);
    return ok && writer.remove(uid);
}

bool ServerChanges::keepConflictingCopy(const StoredEvent& ours, EventsByUid& events)
{
    StoredEvent copy = ours;
    copy.uid = NewEventUid();
    copy.description = markedAsConflicting(ours.description);
    // Our version keeps its minute unless the server's took it.
    takeFreeMinute(copy, events);
    const EventsByUid::Result result = events.write(copy);
    if (result == EventsByUid::Result::Failed)
        return false;
    if (result == EventsByUid::Result::Taken) // a day with every minute taken
        return true;
    local.keep(copy, EventHash(copy), true);
    local.added << copy.uid;
    ++counts.conflicts;
    return true;
}

bool ServerChanges::takeFreeMinute(StoredEvent& event, const EventsByUid& events, const QString& ownKey,
                                   const QString& ownTime) const
{
    const QTime wanted = event.clock;
    const QString time = event.time;
    for (int minute = 0; minute < MinutesOfADay; ++minute) {
        event.clock = wanted.addSecs(60 * minute);
        event.time = minute == 0 ? time : FormatDateTime(QStringLiteral("t"), QDateTime(today, event.clock));
        const bool own = event.key.compare(ownKey, Qt::CaseInsensitive) == 0
                      && event.time.compare(ownTime, Qt::CaseInsensitive) == 0;
        if (own || !events.taken({event.key, event.time}))
            return minute == 0;
    }
    event.clock = wanted;
    event.time = time;
    return true;
}

bool ServerChanges::forgetMaster(const QString& master, EventsByUid& events, SyncStateWriter& writer)
{
    bool ok = true;
    for (const QString& uid : expansionsOf.take(master)) {
        ok = ok && events.remove(uid) && writer.remove(uid);
        state.items.remove(uid);
        local.forget(uid);
    }
    return ok;
}

void ServerChanges::record(const QString& uid, const SyncedItem& item, SyncStateWriter& writer, bool* ok)
{
    state.items.insert(uid, item);
    uidByHref.insert(SharedHrefKey(item.href), item.master.isEmpty() ? uid : item.master);
    if (!item.master.isEmpty() && item.master != uid)
        expansionsOf[item.master] << uid;
    *ok = *ok && writer.put(uid, item);
}
