#pragma once

#include "core/calendar/calendar_event.h"
#include "core/calendar/event_catalog.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// Writes events by their identity inside the caller's store transaction: an
// event whose identity the calendar holds replaces that event wherever it
// lies, in the key layout or a record (event_book.h). What it knows of the
// calendar is read once and kept up to date by its own writes, so one
// object serves a run over many transactions while nothing else writes.
class EventsByUid {
public:
    EventsByUid(); // as the store has them now

    enum class Result { Written, Replaced, Taken, Failed };
    // A typed event is never refused for its minute: at a minute another
    // event holds it becomes a record. Written or Replaced, or Failed.
    Result write(const CalendarEvent& event);
    // An event of the key layout at its place (key and time in the event),
    // which a different event's must not be: Taken then.
    Result write(const StoredEvent& event);
    // Removes the event of the identity; true also when there is none.
    bool remove(const QString& uid);
    std::optional<EventPlace> placeOf(const QString& uid) const;
    bool taken(const EventPlace& place) const;
    // Ends the writes; false when one was refused.
    bool finish() { return events.finish(); }

private:
    bool removeAt(const EventPlace& place);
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
