#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// One reminder window's content.
struct Reminder {
    QString kind;        // "Day Before", ...
    QDate date;          // the event's date the reminder looks ahead to
    QString time;        // the event's time key
    QString description; // empty when the event has none

    QString heading() const;  // kind + " Reminder"
    QString dateLine() const; // the date as "dddd, mmmm d, yyyy"
    QString caption() const;  // "Reminder - " + description

    bool operator==(const Reminder& other) const = default;
};

// The date a reminder kind looks ahead to from today: a day, a week, two
// weeks, or a calendar month (the month's last day when it is shorter).
QDate ReminderTarget(int kind, const QDate& today);

// Events that asked for a reminder of each kind, found under the target
// date's keys as the day's list visits them (day, weekday, month-day and
// year-day key), in window order: kind, key kind, the store's order of times.
QList<Reminder> ScanReminders(const QDateTime& now);
