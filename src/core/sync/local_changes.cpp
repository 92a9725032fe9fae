#include "core/sync/local_changes.h"

#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/store/settings_store.h"

std::optional<LocalChanges> FindLocalChanges(const SyncState& state)
{
    LocalChanges local;
    const auto note = [&](const BookEvent& stored) {
        const CalendarEvent& event = stored.event;
        const QByteArray hash = EventHash(event);
        const std::optional<SyncedItems::View> item = state.items.view(event.uid);
        bool synced = item && item->hash == hash;
        if (item && !synced && !stored.isRecord && item->hash == LegacyEventHash(stored.place, event)) {
            synced = true;
            local.rehashed.insert(event.uid, hash);
        }
        local.keep(event, hash, !synced);
        if (item && item->etag.isEmpty() && item->master.isEmpty())
            local.refetch << QString::fromUtf8(item->href);
        if (!item)
            local.added << event.uid;
        else if (item->master.isEmpty() && !synced)
            local.changed << event.uid;
    };
    // Event by event: the calendar is not held whole beside the state. The
    // few events without an identity are given one after the walk.
    QList<EventPlace> unnamed;
    if (!ForEachBookEvent([&](const BookEvent& stored) {
            if (stored.event.uid.isEmpty())
                unnamed << stored.place;
            else
                note(stored);
        }))
        return std::nullopt;
    if (!unnamed.isEmpty()) {
        if (!GiveEventsUids())
            return std::nullopt;
        for (const EventPlace& place : std::as_const(unnamed)) {
            const std::optional<BookEvent> named = BookEventAt(place);
            if (!named)
                return std::nullopt;
            note(*named);
        }
    }
    state.items.forEachView([&](const QString& uid, const SyncedItems::View& item) {
        // What an earlier version unrolled a server event into is the
        // server's to delete.
        if (item.master.isEmpty() && !local.has(uid))
            local.deleted << uid;
    });
    return local;
}

bool KeepRehashedItems(SyncState& state, LocalChanges& local)
{
    if (local.rehashed.isEmpty())
        return true;
    SettingsStore& store = SettingsStore::instance();
    const CallerTellsStoreFailures toldByCaller(store); // in the result line
    StoreTransaction transaction(store);
    SyncStateWriter writer(state);
    bool ok = true;
    for (const auto& [uid, hash] : local.rehashed.asKeyValueRange()) {
        SyncedItem item = state.items.value(uid);
        item.hash = hash;
        // What an earlier version made of the server's event (an all-day one
        // at 12:00 AM, say) is fetched again, to become the server's own;
        // kept without a version, also by a later run should this one end early.
        item.etag.clear();
        state.items.insert(uid, item);
        local.refetch << item.href;
        ok = ok && writer.put(uid, item);
    }
    local.rehashed.clear();
    return writer.finish() && ok && transaction.commit();
}

void LocalChanges::keep(const CalendarEvent& event, const QByteArray& hash, bool whole)
{
    hashes.insert(event.uid, hash);
    if (whole)
        events.insert(event.uid, event);
    else
        events.remove(event.uid);
}

void LocalChanges::forget(const QString& uid)
{
    events.remove(uid);
    hashes.remove(uid);
    rehashed.remove(uid);
}
