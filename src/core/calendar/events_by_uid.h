#pragma once

#include "core/calendar/event_catalog.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// Writes events by their identity inside the caller's store transaction: an
// event whose identity the calendar holds replaces that event wherever it
// lies; a different event's minute is never taken. What it knows of the
// calendar is read once and kept up to date by its own writes, so one
// object serves a run over many transactions while nothing else writes.
class EventsByUid {
public:
    EventsByUid(); // as the store has them now

    enum class Result { Written, Replaced, Taken, Failed };
    Result write(const StoredEvent& event);
    // Removes the event of the identity; true also when there is none.
    bool remove(const QString& uid);
    std::optional<EventPlace> placeOf(const QString& uid) const;
    bool taken(const EventPlace& place) const;
    // Ends the writes; false when one was refused.
    bool finish() { return events.finish(); }

private:
    void take(const EventPlace& place);
    void free(const EventPlace& place);
    // One copy of each key and time name: a calendar has few of them, and
    // they recur in every event.
    QString shared(const QString& name);
    QByteArray shared(const QByteArray& folded);

    QHash<QString, EventPlace> places; // by UID
    QHash<QByteArray, QSet<QByteArray>> takenTimes; // folded key -> folded time keys holding an event
    QSet<QString> names;
    QSet<QByteArray> foldedNames;
    StoredEventWriter events;
};
