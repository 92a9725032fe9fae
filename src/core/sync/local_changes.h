#pragma once

#include "core/calendar/calendar_event.h"
#include "core/sync/sync_state.h"

#include <QHash>
#include <QSet>

#include <optional>

// The calendar's events against the state of the last synchronisation:
// what was made, changed or deleted here since.
struct LocalChanges {
    // The whole events that this run may send or copy: those that differ
    // from their synced version. The others are only known by their hash,
    // so that a big calendar is not held twice.
    QHash<QString, CalendarEvent> events; // by identity
    QSet<QString> added;   // no item yet: sent as new
    QSet<QString> changed; // differs from its item: sent over the server's version
    QSet<QString> deleted; // an item without its event: deleted on the server
    // Unchanged events whose item an earlier version hashed otherwise: their
    // hash of today, for the state.
    QHash<QString, QByteArray> rehashed;
    // The resources of items kept without a version: fetched again, whatever
    // the listing says.
    QStringList refetch;
    bool has(const QString& uid) const { return hashes.contains(uid); }
    QByteArray hashOf(const QString& uid) const { return hashes.value(uid); }
    // Notes the event as it now is here; `whole` keeps all of it.
    void keep(const CalendarEvent& event, const QByteArray& hash, bool whole);
    void forget(const QString& uid);
    QHash<QString, QByteArray> hashes; // every event, by identity
};

// Walks the events once (giving those without an identity one). None when
// the store could not be read whole.
std::optional<LocalChanges> FindLocalChanges(const SyncState& state);

// Writes the rehashed items' hashes to the state, each without its version
// and to be fetched again (one store transaction): their events, kept as an
// earlier version read them, become what the server holds. False when the
// store refused.
bool KeepRehashedItems(SyncState& state, LocalChanges& local);

// A local event that is not the server's copy of it any more (held whole;
// one that a server version could not replace is no change made here).
inline bool ChangedSince(const LocalChanges& local, const QString& uid, const SyncedItem* item)
{
    return local.events.contains(uid) && (!item || item->hash != local.hashOf(uid));
}
