#pragma once

#include "core/calendar/event_store.h"
#include "core/store/store_write_batch.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The calendar as a whole: every stored event once, wherever it recurs,
// rather than the events of one date. iCalendar files need that view; the
// calendar windows work date by date (event_store.h).

// What a key name says about the dates it stands for, read with the current
// date settings.
struct EventKeyMeaning {
    QString type;    // one of EventType
    QDate date;      // this day only: the date
    int weekday = 0; // weekly: 1 (Monday) to 7
    int month = 0;   // yearly: 1 to 12
    int day = 0;     // monthly and yearly: 1 to 31
};
// None for a key that no date renders to (written under other date settings,
// or by hand).
std::optional<EventKeyMeaning> ReadEventKey(const QString& key);

// One stored event with its place.
struct StoredEvent {
    QString key;  // "Events\" key
    QString time; // time key
    EventKeyMeaning meaning;
    QTime clock;
    QString description;
    QString location;
    bool reminders[4] = {false, false, false, false}; // in ReminderKinds order
    int icon = 0;
    QString uid;
};

struct EventCatalog {
    QList<StoredEvent> events; // by key, then in the store's order
    // Events whose key or time key names no date or time: they cannot be
    // placed anywhere but where they are.
    int unplaced = 0;
};
// Every event of the store. None when the store could not be read whole.
std::optional<EventCatalog> CollectAllEvents();
// The same one event at a time, in the same order, reading one key at a
// time: a calendar of any size in little memory. False when the store could
// not be read whole; `unplaced` as in the catalog.
bool ForEachStoredEvent(const std::function<void(const StoredEvent&)>& visit, int* unplaced = nullptr);

// Gives every event without an identity a fresh one, in one transaction,
// in the store and in the catalog. True when done (also when none was
// missing); the catalog is unchanged when the store refused.
bool GiveEventsUids(EventCatalog& catalog);
// The same for every event of the store.
bool GiveEventsUids();

// Where each identity is stored: UID -> key and time key.
QHash<QString, EventPlace> EventUidPlaces();

// Each key of the events branch with its events' times (each with its
// description) and identities (each time with its UID), read one key at a
// time, so that a calendar of any size is walked in little memory.
using EventValues = QList<std::pair<QString, QString>>;
void ForEachEventKey(const std::function<void(const QString& key, const EventValues& described,
                                              const EventValues& uids)>& visit);
QString StoredUid(const EventPlace& place);

// Writes many events inside the caller's store transaction, each value at
// the cost of about one statement (StoreWriteBatch).
class StoredEventWriter {
public:
    // Writes an event at its place (key and time in the event), which holds
    // no event. A day's icon ("CalIndex") follows the event's icon, as a new
    // event's does. False when the store refused a value.
    bool write(const StoredEvent& event);
    // Removes the event at a place with everything stored for it; keys left
    // empty go too.
    bool remove(const EventPlace& place);
    // Ends the writes; false when one was refused.
    bool finish();

private:
    std::optional<StoreWriteBatch> batch; // none after a removal, which deletes keys
    bool refused = false;
};

// The key and time key of an event of a kind at a local moment.
EventPlace PlaceOf(const QString& type, const QDateTime& moment);
