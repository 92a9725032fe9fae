#pragma once

#include "core/calendar/calendar_event.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// One reminder window's content.
struct Reminder {
    QString kind;        // "Day Before", ..., or a lead time's (LeadReminderKind)
    QDate date;          // the event's date the reminder looks ahead to
    QString time;        // the event's time key; for the other events their time or "All day"
    QString description; // empty when the event has none

    QString heading() const;  // kind + " Reminder"
    QString dateLine() const; // the date in the long date format
    QString caption() const;  // "Reminder - " + description

    bool operator==(const Reminder& other) const = default;
};

// The date a reminder kind looks ahead to from today: a day, a week, two
// weeks, or a calendar month (the month's last day when it is shorter).
QDate ReminderTarget(int kind, const QDate& today);

// Events that asked for a reminder of each kind, found under the target
// date's keys as the day's list visits them (day, weekday, month-day and
// year-day key), in window order: kind, key kind, the store's order of times.
// After each kind's keys come the occurrences of the events the key layout
// does not hold (event_book.h) that start on the target date and ask for
// that kind, in the day list's order.
QList<Reminder> ScanReminders(const QDateTime& now);

// A lead time as a reminder's kind: "15 Minutes Before", "1 Hour Before",
// "2 Days Before", "1 Week Before", "At the Start" for none.
QString LeadReminderKind(int minutes);

// A reminder at a lead time before one occurrence's start.
struct LeadReminder {
    Reminder reminder; // the occurrence's local date and time
    QDateTime dueAt;   // the start less the lead time
    QDateTime startsAt;
    QString id;        // the event, the occurrence and the lead time: each rings once

    bool operator==(const LeadReminder& other) const = default;
};

// The events that ask for reminders at lead times, as the scan below takes
// them; empty when the store could not be read.
QList<CalendarEvent> ReadLeadTimeEvents();

// The lead-time reminders of the events that are due at `now` and whose
// occurrence has not begun (before the minute after its start), by when
// they came due. All-day occurrences start at midnight, local time; others
// in their own zone.
QList<LeadReminder> ScanLeadReminders(const QList<CalendarEvent>& events, const QDateTime& now);
