#pragma once

#include "core/calendar/event_book.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What is due next: every alarm and event occurrence from a moment on, in
// time order, for a status bar or a script.

enum class UpcomingKind { Alarm, DailyAlarm, Once, Weekly, Monthly, Yearly, Repeating };
// "alarm", "daily alarm", "once", "weekly", "monthly", "yearly", "repeating".
QString UpcomingKindWord(UpcomingKind kind);
// The kind of an event's type tag (one of EventType).
UpcomingKind UpcomingKindOfType(const QString& type);
// The kind of a typed event: once, the calendar's three, or by a rule.
UpcomingKind UpcomingKindOfEvent(const CalendarEvent& event);

struct UpcomingItem {
    QDateTime moment; // the concrete date and minute
    UpcomingKind kind;
    QString description;
    QString location; // events only
    QString uid;      // events only; empty when the event has none
    QString sound;    // alarms only
    // An occurrence of an event the key layout does not hold (event_book.h):
    // its event and what it shows; none for alarms and the layout's events.
    std::optional<BookOccurrence> record = {};

    // The same item: a record's occurrence by its event and start.
    bool operator==(const UpcomingItem& other) const;
};

// How far ahead occurrences are looked for: today and the 365 days after it,
// so every yearly event shows once (a 29 February one only when it falls in
// that span).
inline constexpr int UpcomingDays = 366;

// The first `count` occurrences at or after the minute of `now`, up to the
// end of the last of `days` days from now's date: one-off alarms on their
// day, daily alarms on every day, events on every date their key names, and
// the occurrences of the other events at their start in the system's zone
// (an all-day one at the start of its first date, due that whole date). On
// each date all-day occurrences come first; items of the same minute come
// alarms first, then daily alarms, then events in the order of the day's
// list, then the others by start. An alarm or event whose time key or day
// key is no time or date is skipped: it has no moment to be due at.
QList<UpcomingItem> CollectUpcoming(const QDateTime& now, int count, int days = UpcomingDays);

// The identifier an event carries in "UIDs" beside its description; empty
// when it has none.
QString StoredEventUid(const QString& eventKey, const QString& timeKey);
