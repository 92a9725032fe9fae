#pragma once

#include "core/calendar/calendar_event.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

// Where an event falls: its occurrences, worked out only for the dates that
// are shown or listed, each in the event's own zone (a New York call keeps
// New York's wall time across both daylight-saving changes wherever it is
// seen from).

struct EventOccurrence {
    // The start the event or its rule gives this occurrence (what an
    // exception or a changed occurrence names); the event's start when it
    // does not repeat.
    QDateTime original;
    // What it shows: the event's details, or those of its changed occurrence.
    EventDetails details;
    bool changed = false;

    // The local dates (the system's zone) it shows on: from its start's to
    // its last's, an all-day event's own dates as they are.
    QDate firstLocalDate() const;
    QDate lastLocalDate() const;
};

// Every occurrence that shows on a local date from `from` to `to` (both
// included), by start: excluded ones left out, changed ones as changed (also
// when the change moved one into the span from outside it; an exception
// removes a changed one too). A time the
// spring-forward gap skips moves forward by the gap.
QList<EventOccurrence> OccurrencesBetween(const CalendarEvent& event, const QDate& from, const QDate& to);

// The first occurrence that starts at or after the moment, within `days`
// days of it; none after that.
std::optional<EventOccurrence> NextOccurrence(const CalendarEvent& event, const QDateTime& from, int days);
