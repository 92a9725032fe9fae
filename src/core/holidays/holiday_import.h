#pragma once

#include "core/calendar/calendar_event.h"

#include <QDate>
#include <QList>
#include <QString>

// Holidays from a calendar file, as public-holiday calendars publish them:
// all-day events, one per holiday and year or one that repeats yearly. Each
// date an event covers in the chosen years becomes a holiday of that year,
// named by the event's first line; a date that already has a holiday keeps it.

// One event of the file, as it was read.
struct HolidayCalendarEvent {
    QString summary; // the first line of its text
    QDate date;      // its start's date as written, for the report
    QString unread;  // why the file's event could not be taken; empty when it was read
    CalendarEvent event;
};

struct SkippedHoliday {
    enum class Why { AlreadyThere, OtherHoliday, NotAllDay, OutsideYears, Unread };
    Why why = Why::AlreadyThere;
    QString name;
    QDate date;     // invalid when the event gave none
    QString detail; // the date's holiday (OtherHoliday), or why it was not read (Unread)
};

struct HolidayImportReport {
    QString refusal; // why nothing was stored: the file or the store refused
    int fromYear = 0;
    int toYear = 0;
    struct Added {
        QDate date;
        QString name;
    };
    QList<Added> added;           // by date
    QList<SkippedHoliday> skipped; // in the file's order

    explicit operator bool() const { return refusal.isEmpty(); }
};

// Stores the holidays the events give for the years from `fromYear` to
// `toYear` (both included), in one store transaction.
HolidayImportReport ImportHolidays(const QList<HolidayCalendarEvent>& events, int fromYear, int toYear);

// The same for an iCalendar file (holiday_calendar_file.h says what it refuses).
HolidayImportReport ImportHolidayFile(const QString& fileName, int fromYear, int toYear);

// What the user is told: how many were added, which were skipped and why
// (ten of each reason by name, then how many more); or why nothing was.
QString HolidayImportReportText(const QString& fileName, const HolidayImportReport& report);
