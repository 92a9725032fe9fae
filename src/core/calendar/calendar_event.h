#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <array>

// One calendar event as the windows, the command line, the files and the
// synchronisation exchange it: typed values only. How it is written to the
// store (and in which locale's words) is the store layer's business
// (event_book.h, event_record.h).

// A weekday of a rule, with an ordinal: 0 for every such weekday of the
// period, 1 to 53 for the first, second, ... and -1 to -53 counted from its end
// (the last Friday is {-1, Qt::Friday}).
struct RuleWeekday {
    int ordinal = 0;
    Qt::DayOfWeek day = Qt::Monday;
    bool operator==(const RuleWeekday& other) const = default;
};

// A repeat rule in the terms calendars exchange: a frequency and an
// interval, narrowed by weekdays, month days, months, ... and ended by a
// count or a last moment. The first occurrence is the event's start.
struct RepeatRule {
    enum class Frequency { Daily, Weekly, Monthly, Yearly };
    Frequency frequency = Frequency::Weekly;
    int interval = 1;
    QList<RuleWeekday> weekdays; // BYDAY
    QList<int> monthDays;        // BYMONTHDAY: 1 to 31, -1 the last day, ...
    QList<int> months;           // BYMONTH: 1 to 12
    QList<int> yearDays;         // BYYEARDAY: 1 to 366, or negative
    QList<int> weekNumbers;      // BYWEEKNO: 1 to 53, or negative
    QList<int> setPositions;     // BYSETPOS: 1 to 366, or negative
    Qt::DayOfWeek weekStart = Qt::Monday;
    int count = 0;               // occurrences in all, the first included; 0: no count
    // The last moment an occurrence may start (inclusive); invalid: none. For
    // an all-day event only its date counts.
    QDateTime until;

    bool operator==(const RepeatRule& other) const = default;
};

// How an event repeats.
struct EventRepeat {
    enum class Kind {
        None,
        // The calendar's own kinds: every date with the start's weekday, day
        // of the month, or month and day, with no first or last date (past
        // dates included). The start's date only says which.
        Weekly,
        Monthly,
        Yearly,
        // By the rule, from the start on.
        Rule,
    };
    Kind kind = Kind::None;
    RepeatRule rule; // Kind::Rule only

    bool repeats() const { return kind != Kind::None; }
    bool operator==(const EventRepeat& other) const = default;
};

// The reminders an event asks for: the calendar's four (a day, a week, two
// weeks and a month ahead, on the day) and any lead times before each
// occurrence's start.
struct EventReminders {
    bool dayBefore = false;
    bool weekBefore = false;
    bool twoWeeksBefore = false;
    bool monthBefore = false;
    QList<int> leadMinutes; // ascending, none twice, each 0 or more

    bool any() const { return dayBefore || weekBefore || twoWeeksBefore || monthBefore || !leadMinutes.isEmpty(); }
    // The four flags in the calendar's order: day, week, two weeks, month.
    std::array<bool, 4> flags() const { return {dayBefore, weekBefore, twoWeeksBefore, monthBefore}; }
    void setFlags(const bool (&four)[4])
    {
        dayBefore = four[0];
        weekBefore = four[1];
        twoWeeksBefore = four[2];
        monthBefore = four[3];
    }
    bool operator==(const EventReminders& other) const = default;
};

enum class EventStatus { Unset, Tentative, Confirmed, Cancelled };

// What one occurrence of an event shows: the event itself, or an occurrence
// that was changed on its own.
struct EventDetails {
    QString description;
    QString location;
    int icon = 0; // 0: none

    // All-day events start on a date and last whole days; timed ones start at
    // a moment: in a zone (Qt::TimeZone, or Qt::UTC), or floating
    // (Qt::LocalTime: the same wall time wherever the user is). An all-day
    // start is its date at 00:00, Qt::LocalTime.
    bool allDay = false;
    QDateTime start;
    int days = 1;          // all day: how many dates it covers, 1 or more
    qint64 seconds = 0;    // timed: how long it lasts, 0 or more
    bool lengthAsDuration = false; // came (and goes back) as DURATION rather than an end

    EventReminders reminders;
    EventStatus status = EventStatus::Unset;

    // For an event from elsewhere: the iCalendar content lines (unfolded,
    // each ended by CRLF) of what this program does not show (attendees,
    // categories, X- properties, alarms it cannot keep, ...), so that it goes
    // back whole. Empty for the calendar's own.
    QByteArray carried;

    QDate startDate() const { return start.date(); }
    // The end: the moment after its last second, or for an all-day event the
    // date after its last.
    QDateTime end() const;
    QDate lastDate() const; // the last date it covers, in its own zone or floating

    bool operator==(const EventDetails& other) const = default;
};

// One occurrence of a repeating event shown otherwise: moved, retitled, ...
struct ChangedOccurrence {
    QDateTime original; // the start the rule gives it (its RECURRENCE-ID)
    EventDetails details;
    bool operator==(const ChangedOccurrence& other) const = default;
};

struct CalendarEvent : EventDetails {
    QString uid; // the identity other calendars know it by
    EventRepeat repeat;
    // Occurrences that are not there, by the start the rule gives them (an
    // all-day event's by their date at 00:00).
    QList<QDateTime> exceptions;
    QList<ChangedOccurrence> changes;

    bool operator==(const CalendarEvent& other) const = default;
};

// The same moment written the same way: the same instant in the same kind of
// time (zone, UTC, offset or floating) and the same zone. QDateTime's ==
// compares instants only, so a zoned and a UTC start would pass it; a
// lossless copy must not change one into the other.
bool SameMoment(const QDateTime& a, const QDateTime& b);
// Equal with every moment the same by SameMoment.
bool SameDetails(const EventDetails& a, const EventDetails& b);
bool SameEvent(const CalendarEvent& a, const CalendarEvent& b);

// A wall time as a moment in a zone the way calendars read it: a time that
// the spring-forward gap skips is moved forward by the gap (02:30 becomes
// 03:30), a time that the fall-back hour gives twice is the first of the two.
QDateTime ZonedMoment(const QDate& date, const QTime& time, const QTimeZone& zone);
// The same for a floating time (Qt::LocalTime), in the system's zone.
QDateTime FloatingMoment(const QDate& date, const QTime& time);
