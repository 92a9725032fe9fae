#pragma once

#include "core/calendar/calendar_event.h"
#include "core/calendar/event_occurrences.h"
#include "core/calendar/event_store.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Every event of the calendar, however it is stored, as typed events.
//
// An event that the calendar's key layout can hold (once, weekly, monthly
// or yearly by its key; a floating start at a whole minute that no other
// event of its kind and date holds; no end, rule, zone, exceptions, lead
// times, status or carried properties) is stored in that layout, as it
// always was, so that older versions and .kal files read it as before.
// Every other event is a record: one value of its own below "Events\Records"
// (event_record.h), which older versions and their .kal readers pass over.

// An event with where it is stored.
struct BookEvent {
    CalendarEvent event;
    // The key layout: the key below "Events" and the time key; a record: its
    // key below "Events" and its value name.
    EventPlace place;
    bool isRecord = false;
};
using BookEventPtr = std::shared_ptr<const BookEvent>;

// True for the place of a record.
bool IsRecordPlace(const EventPlace& place);

// The type tag of a repeat: "ddddd" for none, "ddd", "d", "m/d" for the
// calendar's own kinds; empty for a rule.
QString KindTag(const EventRepeat& repeat);

struct BookOccurrence {
    EventOccurrence occurrence;
    BookEventPtr event;
};

// The occurrences of every event that show on a local date from `from` to
// `to`, in time order: on each date all-day ones first, then by start; the
// order of the store among equals. None when the store could not be read.
std::optional<QList<BookOccurrence>> BookOccurrencesBetween(const QDate& from, const QDate& to);

// The occurrences of the records alone (the events the key layout does not
// hold) that show on a local date from `from` to `to`: the events in the
// store's order, each one's by start. False when the store could not be read.
bool ForEachRecordOccurrence(const QDate& from, const QDate& to, const std::function<void(BookOccurrence&&)>& visit);

// Every event once, one at a time (a calendar of any size in little
// memory). False when the store could not be read whole.
bool ForEachBookEvent(const std::function<void(const BookEvent&)>& visit);
// The same, counting in `damaged` the records that do not read (they are
// passed over).
bool ForEachBookEvent(const std::function<void(const BookEvent&)>& visit, int* damaged);

// A keyed event of the layout's reading (event_catalog.h) as a typed event:
// floating, at its time key, on its date (a repeating kind's on a date of
// 2024 that has its weekday, day or month and day).
struct StoredEvent;
CalendarEvent TypedEvent(const StoredEvent& stored);

std::optional<BookEvent> BookEventAt(const EventPlace& place);

struct EventSaveOutcome {
    QString failure; // empty when saved: the store's reason otherwise
    EventPlace place;
    bool isRecord = false;
    QString uid; // the identity it was saved with: the event's, or a fresh one when it had none
    explicit operator bool() const { return failure.isEmpty(); }
};
// Writes the event in one store transaction, in the key layout when that
// can hold it, else as a record; `replacing` (the place of the event it
// replaces) goes in the same transaction. A taken minute never drops or
// moves an event: it is then a record. (The editor asks about a taken
// minute before it saves.) An event without an identity is given a fresh one.
EventSaveOutcome SaveBookEvent(const CalendarEvent& event, const std::optional<EventPlace>& replacing = {});

// Removes the event at the place with everything stored for it. True when done.
bool RemoveBookEvent(const EventPlace& place);
