#pragma once

#include "core/calendar/events_by_uid.h"
#include "core/sync/local_changes.h"
#include "core/sync/sync_state.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct SyncCounts {
    int sent = 0;
    int received = 0;
    int conflicts = 0;
    int skipped = 0; // server events the calendar cannot hold (a taken minute, no start)
    int refused = 0; // changes here the server would not keep: sent again next time
    QStringList refusals; // why, in the server's words, each reason once
};

// One calendar object resource as the server gave it.
struct FetchedResource {
    QString href;
    QString etag;
    QByteArray text;
};

// The key that compares two hrefs of one resource however the server wrote
// them (a path or a whole address, percent-encoded or not).
QString HrefKey(const QString& href);
// The same, sharing the href's text when they are alike (most are): kept
// for every event of a calendar.
QString SharedHrefKey(const QString& href);

// Applies what changed on the server to the calendar and to the sync state,
// by the rules of the iCalendar import, losing nothing: when both sides
// changed an event, the server's version is applied and ours is kept as a
// new event marked "(conflicting copy)", sent as new in the same run; an
// event deleted here but changed there comes back; one deleted there but
// changed here is sent again as new.
class ServerChanges {
public:
    ServerChanges(SyncState& state, LocalChanges& local, SyncCounts& counts, const QDate& today);

    // One store transaction: the batch's resources and deletions, and the
    // token last when given. False with the store's reason.
    bool apply(const QList<FetchedResource>& fetched, const QStringList& deletedHrefs, const QString* token,
               QString* problem);
    // The identity the state keeps for a resource; empty when none.
    QString uidOf(const QString& href) const;
    // What the state keeps of a resource: the HrefKey it knows it by,
    // sharing the text it keeps, and its version; both empty when it knows
    // none (the version also when its item is now another resource's).
    struct KnownResource {
        QString key;
        QString etag;
    };
    KnownResource known(const QString& href) const;
    // Keeps in the state what an upload made (the caller writes it).
    void noteSent(const QString& uid, const SyncedItem& item);

private:
    bool applyResource(const FetchedResource& resource, EventsByUid& events, SyncStateWriter& writer);
    bool applyDeletion(const QString& href, EventsByUid& events, SyncStateWriter& writer);
    bool keepConflictingCopy(const StoredEvent& ours, EventsByUid& events);
    // Moves the event to the first free minute of its day from its own on
    // (the minute of `ownKey` and `ownTime`, the event's place here, counts
    // as free); true when it kept its own.
    bool takeFreeMinute(StoredEvent& event, const EventsByUid& events, const QString& ownKey = {},
                        const QString& ownTime = {}) const;
    bool forgetMaster(const QString& master, EventsByUid& events, SyncStateWriter& writer);
    void record(const QString& uid, const SyncedItem& item, SyncStateWriter& writer, bool* ok);

    SyncState& state;
    LocalChanges& local;
    SyncCounts& counts;
    QDate today;
    QHash<QString, QString> uidByHref; // by HrefKey: the event, or the master of unrolled ones
    QHash<QString, QStringList> expansionsOf; // a server event's unrolled single events
    std::optional<EventsByUid> calendar; // kept from batch to batch
    quint64 calendarSeenAt = 0; // the store's change count after the last batch
};

inline const QString ConflictingCopySuffix = QStringLiteral(" (conflicting copy)");
