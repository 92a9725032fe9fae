#pragma once

#include "core/calendar/event_catalog.h"

#include <QHash>
#include <QString>

#include <optional>

// Writes events by their identity inside the caller's store transaction: an
// event whose identity the calendar holds replaces that event wherever it
// lies; a different event's minute is never taken.
class EventsByUid {
public:
    EventsByUid(); // as the store has them now

    enum class Result { Written, Replaced, Taken, Failed };
    Result write(const StoredEvent& event);
    // Removes the event of the identity; true also when there is none.
    bool remove(const QString& uid);
    std::optional<EventPlace> placeOf(const QString& uid) const;
    bool taken(const EventPlace& place) const { return takenPlaces.contains(place); }
    // Ends the writes; false when one was refused.
    bool finish() { return events.finish(); }

private:
    QHash<QString, EventPlace> places;
    TakenEventPlaces takenPlaces;
    StoredEventWriter events;
};
