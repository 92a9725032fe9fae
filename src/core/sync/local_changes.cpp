#include "core/sync/local_changes.h"

std::optional<LocalChanges> FindLocalChanges(const SyncState& state)
{
    LocalChanges local;
    const auto note = [&](const StoredEvent& event) {
        const QByteArray hash = EventHash(event);
        const std::optional<SyncedItems::View> item = state.items.view(event.uid);
        const bool synced = item && item->hash == hash;
        local.keep(event, hash, !synced);
        if (!item)
            local.added << event.uid;
        else if (item->master.isEmpty() && !synced)
            local.changed << event.uid;
    };
    // Key by key: the calendar is not held whole beside the state. The few
    // events without an identity are given one after the walk.
    EventCatalog unnamed;
    if (!ForEachStoredEvent([&](const StoredEvent& event) {
            if (event.uid.isEmpty())
                unnamed.events << event;
            else
                note(event);
        })
        || !GiveEventsUids(unnamed))
        return std::nullopt;
    for (const StoredEvent& event : std::as_const(unnamed.events))
        note(event);
    state.items.forEachView([&](const QString& uid, const SyncedItems::View& item) {
        // What a server event was unrolled into is the server's to delete.
        if (item.master.isEmpty() && !local.has(uid))
            local.deleted << uid;
    });
    return local;
}

void LocalChanges::keep(const StoredEvent& event, const QByteArray& hash, bool whole)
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
}
