#pragma once

#include "core/calendar/calendar_event.h"
#include "core/calendar/events_by_uid.h"
#include "core/files/ical_pieces.h"
#include "core/sync/local_changes.h"
#include "core/sync/sync_state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct SyncCounts {
    int sent = 0;
    int received = 0;
    int conflicts = 0;
    int skipped = 0; // server events the calendar cannot take (unreadable, no start, ...)
    int refused = 0; // changes here the server would not keep: sent again next time
    QStringList refusals; // why, in the server's words, each reason once

    // What the server would not keep stays a change here, sent again next time.
    void refuse(const QString& reason)
    {
        ++refused;
        if (!refusals.contains(reason))
            refusals << reason;
    }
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
// losing nothing. Each server event is one typed event, read one to one as
// the iCalendar import reads it (its rule, exceptions and changed
// occurrences with it; nothing unrolled), at its own time, beside any other
// event at the same minute. When both sides changed an event, the server's
// version is applied and ours is kept as a new event marked "(conflicting
// copy)", sent as new in the same run; an event deleted here but changed
// there comes back; one deleted there but changed here is sent again as new.
class ServerChanges {
public:
    ServerChanges(SyncState& state, LocalChanges& local, SyncCounts& counts);

    // One store transaction: the batch's resources and deletions, and the
    // token last when given. False with the store's reason.
    bool apply(const QList<FetchedResource>& fetched, const QStringList& deletedHrefs, const QString* token,
               QString* problem);
    // The identity the state keeps for a resource; empty when none.
    QString uidOf(const QString& href) const;
    // What the state keeps of a resource: the HrefKey it knows it by,
    // sharing the text it keeps, and its version; both empty when it knows
    // none (the version also when its item is now another resource's, or
    // when an earlier version unrolled it: it is fetched again then).
    struct KnownResource {
        QString key;
        QString etag;
    };
    KnownResource known(const QString& href) const;
    // True while the state holds events an earlier version unrolled that
    // this one has not fetched again: every resource must be listed once,
    // not only the changed ones.
    bool holdsUnrolledEvents() const;
    // Keeps in the state what an upload made (the caller writes it).
    void noteSent(const QString& uid, const SyncedItem& item);

private:
    bool applyResource(const FetchedResource& resource, EventsByUid& events, SyncStateWriter& writer);
    bool applyEvent(const CalendarEvent& theirs, const SyncedItem& fresh, EventsByUid& events,
                    SyncStateWriter& writer);
    // A server event that is not taken here (cancelled there, or one the
    // calendar cannot keep): what it was here goes (but for what an earlier
    // version unrolled it into, while it is not cancelled), and its item
    // keeps it from being fetched again until it changes there.
    bool dropEvent(const QString& uid, bool cancelled, const SyncedItem& fresh, EventsByUid& events,
                   SyncStateWriter& writer);
    bool applyDeletion(const QString& href, EventsByUid& events, SyncStateWriter& writer);
    // The resource holds another identity than the one the state knows at
    // its href (an event without a UID an earlier version named afresh on
    // each reading, or an object another program replaced): that event is
    // gone there, and the resource's events take its place.
    bool forgetReplaced(const QString& href, const ReadPiece& read, EventsByUid& events, SyncStateWriter& writer);
    bool keepConflictingCopy(const CalendarEvent& ours, EventsByUid& events);
    // What an earlier version unrolled the server event into goes; one the
    // user changed here stays as an event of its own, sent as new.
    bool forgetExpansions(const QString& master, EventsByUid& events, SyncStateWriter& writer);
    void record(const QString& uid, const SyncedItem& item, SyncStateWriter& writer, bool* ok);
    void settle(const QString& uid);

    SyncState& state;
    LocalChanges& local;
    SyncCounts& counts;
    QHash<QString, QString> uidByHref; // by HrefKey: the event, or the master of unrolled ones
    QHash<QString, QStringList> expansionsOf; // a server event's unrolled single events
    std::optional<EventsByUid> calendar; // kept from batch to batch
    quint64 calendarSeenAt = 0; // the store's change count after the last batch
};

inline const QString ConflictingCopySuffix = QStringLiteral(" (conflicting copy)");
