#pragma once

#include "core/calendar/calendar_event.h"
#include "core/files/ical_export_lines.h"
#include "core/platform/atomic_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>

// The calendar's events as an iCalendar file (RFC 5545), for other calendar
// programs and calendar servers: each event as it is kept (its zone, end,
// rule, exceptions, changed occurrences, reminders and what it came with),
// and the VTIMEZONE of each zone they name. Day colours and day icons
// belong to days, not events, and are not written.

struct IcalendarText {
    QByteArray text;
    int events = 0;
    int leftOut = 0; // events whose key names no date or time, or whose record is damaged
};

// Writes events as the text of one VCALENDAR: its head, the zones the
// events name (each once, by its IANA identifier, with its current rules),
// then the events.
class IcalendarWriter {
public:
    // `now` stamps the events (DTSTAMP) and says which rules are current.
    explicit IcalendarWriter(const QDateTime& now);
    void add(const CalendarEvent& event);
    int events() const { return count; }
    QByteArray text() const;

private:
    QByteArray stamp;
    int year;
    IcalLines body;
    QSet<QByteArray> zones;
    int count = 0;
};

// One event as a calendar object of its own (what a calendar server keeps).
QByteArray IcalendarObjectOf(const CalendarEvent& event, const QDateTime& now);

// Gives the events without an identity one (they keep it), then the text.
// None, with the reason in `failure`, when the store could not be read whole
// or refused the identities.
std::optional<IcalendarText> CalendarAsIcalendar(QString* failure = nullptr);

struct IcalFileWrite {
    FileWriteResult written;
    int events = 0;
    int leftOut = 0;
};
// Writes the calendar to the file, replacing an existing file only once the
// new one is complete, and never a file its owner made read-only.
IcalFileWrite WriteIcalendarFile(const QString& fileName);

// What the user is told after a save (a failure uses CalendarWriteFailedText).
QString IcalendarSavedText(const QString& fileName, const IcalFileWrite& write);
