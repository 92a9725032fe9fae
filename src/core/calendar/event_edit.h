#pragma once

#include "core/calendar/calendar_event.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the event editor shows of an event, as the user left it.
struct EditorFields {
    QDateTime moment; // the date and time entered, local
    QString description;
    QString location;
    bool reminders[4] = {false, false, false, false}; // day, week, two weeks, month before
    // The frequency chosen; none when the event repeats by a rule, which
    // the four choices do not show, and none was chosen.
    std::optional<EventRepeat::Kind> kind;
    int icon = 0;

    // The fields below the calendar's own; each is none when the user left
    // it as it was filled, so that an event keeps what the editor cannot
    // show of it (a rule by months, say) until the user changes it.
    struct Length {
        bool allDay = false;
        int days = 1;       // all day: the dates it covers
        qint64 seconds = 0; // timed: how long it lasts
        bool operator==(const Length& other) const = default;
    };
    std::optional<Length> length;
    std::optional<QList<int>> leadMinutes;
    // How it repeats by a rule of the user's; it comes before `kind`. Its
    // last date (UNTIL) counts by date: the end of that day in the event's
    // own time.
    std::optional<EventRepeat> repeat;
    QDate firstDate; // the series' first date, when the user set one
};

// The event after an edit: `event` with only what the editor shows changed.
// `shown` is the local start the editor showed: a new date or time moves the
// event (and its exceptions and changed occurrences) by as much, so its end,
// zone, rule, lead times and carried properties go along unchanged.
CalendarEvent EditedEvent(const CalendarEvent& event, const QDateTime& shown, const EditorFields& fields);

// The same for an occurrence that was changed on its own (by its original
// start): that change takes what the editor shows, the series stays as it
// is. A new frequency is the series' own.
CalendarEvent EditedOccurrence(const CalendarEvent& event, const QDateTime& original, const QDateTime& shown,
                               const EditorFields& fields);

// A new event of the fields, floating, with an identity of its own.
CalendarEvent NewCalendarEvent(const EditorFields& fields);

// The event that replaces `existing` at its minute when the user agreed:
// what was entered, keeping the identity and the reminders and icon the
// entered event does not set.
CalendarEvent ReplacingEvent(const CalendarEvent& existing, const CalendarEvent& entered);

// The start on another date, at the same time in the same zone (or floating).
QDateTime OnDate(const QDateTime& start, const QDate& date);

// The repeat kind of a frequency choice: 0 this day only, 1 weekly, 2 monthly, 3 yearly.
EventRepeat::Kind KindOfFrequency(int index);
// The frequency choice of a repeat; none for a rule.
std::optional<int> FrequencyOfRepeat(const EventRepeat& repeat);
