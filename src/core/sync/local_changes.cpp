/*
 * Compares each event in the calendar with the item the sync state holds under the same uid, and
 * sorts the uids into added, changed and deleted for the steps that follow.
 */
#include "core/sync/local_changes.h"

std::optional<LocalChanges> FindLocalChanges(const SyncState& state)
{
    std::optional<EventCatalog> catalog = CollectAllEvents();
    if (!catalog || !GiveEventsUids(*catalog))
        return std::nullopt;
    LocalChanges local;
    local.events.reserve(catalog->events.size());
    local.hashes.reserve(catalog->events.size());
    for (const StoredEvent& event : std::as_const(catalog->events)) {
        const QByteArray hash = EventHash(event);
        local.events.insert(event.uid, event);
        local.hashes.insert(event.uid, hash);
        const auto item = state.items.constFind(event.uid);
        // An edited event that came from unrolling differs from its item too, but its master keeps
        // it out of the changed ones.
        if (item == state.items.cend())
            local.added << event.uid;
        else if (item->master.isEmpty() && item->hash != hash)
            local.changed << event.uid;
    }
    for (auto item = state.items.cbegin(); item != state.items.cend(); ++item) {
        // What a server event was unrolled into is the server's to delete.
        if (item->master.isEmpty() && !local.events.contains(item.key()))
            local.deleted << item.key();
    }
    return local;
}
