#pragma once

#include "core/sync/sync_state.h"

#include <QHash>
#include <QSet>

#include <optional>

// The calendar's events against the state of the last synchronisation:
// what was made, changed or deleted here since.
struct LocalChanges {
    QHash<QString, StoredEvent> events; // every event, by identity
    QSet<QString> added;   // no item yet: sent as new
    QSet<QString> changed; // differs from its item: sent over the server's version
    QSet<QString> deleted; // an item without its event: deleted on the server
    QByteArray hashOf(const QString& uid) const { return hashes.value(uid); }
    QHash<QString, QByteArray> hashes;
};

// Walks the events once (giving those without an identity one). None when
// the store could not be read whole.
std::optional<LocalChanges> FindLocalChanges(const SyncState& state);

// A local event that is not the server's copy of it any more.
inline bool ChangedSince(const LocalChanges& local, const QString& uid, const SyncedItem* item)
{
    return local.events.contains(uid) && (!item || item->hash != local.hashOf(uid));
}
