#include "core/sync/local_changes.h"

std::optional<LocalChanges> FindLocalChanges(const SyncState& state)
{
    std::optional<EventCatalog> catalog = CollectAllEvents();
    if (!catalog || !GiveEventsUids(*catalog))
        return std::nullopt;
    LocalChanges local;
    local.hashes.reserve(catalog->events.size());
    for (const StoredEvent& event : std::as_const(catalog->events)) {
        const QByteArray hash = EventHash(event);
        const auto item = state.items.constFind(event.uid);
        const bool synced = item != state.items.cend() && item->hash == hash;
        local.keep(event, synced ? item->hash : hash, !synced);
        if (item == state.items.cend())
            local.added << event.uid;
        else if (item->master.isEmpty() && !synced)
            local.changed << event.uid;
    }
    for (auto item = state.items.cbegin(); item != state.items.cend(); ++item) {
        // What a server event was unrolled into is the server's to delete.
        if (item->master.isEmpty() && !local.has(item.key()))
            local.deleted << item.key();
    }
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
