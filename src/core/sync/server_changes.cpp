#include "core/sync/server_changes.h"

#include "core/calendar/event_store.h"
#include "core/calendar/events_by_uid.h"
#include "core/files/ical_pieces.h"
#include "core/platform/date_format.h"
#include "core/store/settings_store.h"

#include <QUrl>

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
    for (auto item = state.items.cbegin(); item != state.items.cend(); ++item) {
        uidByHref.insert(HrefKey(item->href), item->master.isEmpty() ? item.key() : item->master);
        if (!item->master.isEmpty())
            expansionsOf[item->master] << item.key();
    }
}

QString ServerChanges::uidOf(const QString& href) const
{
    return uidByHref.value(HrefKey(href));
}

bool ServerChanges::apply(const QList<FetchedResource>& fetched, const QStringList& deletedHrefs, const QString* token,
                          QString* problem)
{
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the result line
    StoreTransaction transaction(store);
    EventsByUid events;
    SyncStateWriter writer(state);
    bool ok = true;
    for (const FetchedResource& resource : fetched)
        ok = ok && applyResource(resource, events, writer);
    for (const QString& href : deletedHrefs)
        ok = ok && applyDeletion(href, events, writer);
    if (ok && token) {
        ok = writer.setToken(*token);
        state.token = *token;
    }
    ok = events.finish() && writer.finish() && ok && transaction.commit();
    if (!ok && problem)
        *problem = store.lastError();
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
        const SyncedItem* item = state.items.contains(uid) ? &state.items[uid] : nullptr;
        const bool changedHere = ChangedSince(local, uid, item);
        const std::optional<StoredEvent> ours =
            local.events.contains(uid) ? std::optional(local.events.value(uid)) : std::nullopt;
        SyncedItem fresh{resource.href, resource.etag, {}, {}};
        const auto settled = [&] {
            local.added.removeAll(uid);
            local.changed.removeAll(uid);
            local.deleted.removeAll(uid);
        };

        if (mapping.outcome == VeventMapping::Outcome::Mapped && mapping.events.size() == 1) {
            const StoredEvent& theirs = mapping.events.first();
            const QByteArray hash = EventHash(theirs);
            if (changedHere && local.hashOf(uid) == hash) { // the same change on both sides
                fresh.hash = hash;
                record(uid, fresh, writer, &ok);
                settled();
                continue;
            }
            ok = ok && forgetMaster(uid, events, writer);
            const EventsByUid::Result result = events.write(theirs);
            if (result == EventsByUid::Result::Failed)
                return false;
            if (result == EventsByUid::Result::Taken) {
                // Another event holds the minute: the server's stays there.
                ++counts.skipped;
                fresh.master = uid;
            } else {
                fresh.hash = hash;
                local.events.insert(uid, theirs);
                local.hashes.insert(uid, hash);
                ++counts.received;
            }
            record(uid, fresh, writer, &ok);
            settled();
            if (changedHere && result != EventsByUid::Result::Taken)
                ok = ok && keepConflictingCopy(*ours, events);
            continue;
        }

        // Unrolled or unreadable: the server's event stays the master, and
        // what it unrolls to is never sent back.
        if (changedHere)
            ok = ok && keepConflictingCopy(*ours, events);
        ok = ok && events.remove(uid) && forgetMaster(uid, events, writer);
        local.events.remove(uid);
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
    const auto item = state.items.constFind(uid);
    if (item == state.items.cend())
        return ok;
    if (ChangedSince(local, uid, &*item)) {
        // Changed here: it goes back to the server as new.
        local.changed.removeAll(uid);
        if (!local.added.contains(uid))
            local.added << uid;
    } else if (local.events.contains(uid)) {
        ok = ok && events.remove(uid);
        local.events.remove(uid);
        ++counts.received;
    }
    local.deleted.removeAll(uid);
    state.items.remove(uid);
    return ok && writer.remove(uid);
}

bool ServerChanges::keepConflictingCopy(const StoredEvent& ours, EventsByUid& events)
{
    StoredEvent copy = ours;
    copy.uid = NewEventUid();
    copy.description = markedAsConflicting(ours.description);
    // Our version keeps its minute unless the server's took it; then the
    // first free minute after it.
    for (int minute = 0; minute < MinutesOfADay; ++minute) {
        copy.clock = ours.clock.addSecs(60 * minute);
        copy.time = minute == 0 ? ours.time : FormatDateTime(QStringLiteral("t"), QDateTime(today, copy.clock));
        if (!events.taken({copy.key, copy.time}))
            break;
    }
    const EventsByUid::Result result = events.write(copy);
    if (result == EventsByUid::Result::Failed)
        return false;
    if (result == EventsByUid::Result::Taken) // a day with every minute taken
        return true;
    local.events.insert(copy.uid, copy);
    local.hashes.insert(copy.uid, EventHash(copy));
    local.added << copy.uid;
    ++counts.conflicts;
    return true;
}

bool ServerChanges::forgetMaster(const QString& master, EventsByUid& events, SyncStateWriter& writer)
{
    bool ok = true;
    for (const QString& uid : expansionsOf.take(master)) {
        ok = ok && events.remove(uid) && writer.remove(uid);
        state.items.remove(uid);
        local.events.remove(uid);
    }
    return ok;
}

void ServerChanges::record(const QString& uid, const SyncedItem& item, SyncStateWriter& writer, bool* ok)
{
    state.items.insert(uid, item);
    uidByHref.insert(HrefKey(item.href), item.master.isEmpty() ? uid : item.master);
    if (!item.master.isEmpty() && item.master != uid)
        expansionsOf[item.master] << uid;
    *ok = *ok && writer.put(uid, item);
}
