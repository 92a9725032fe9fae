#pragma once

#include "core/platform/atomic_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The calendar's events as an iCalendar file (RFC 5545), for other calendar
// programs: one VEVENT for each event, at its time in the system's zone,
// repeating by the rule of its kind. Day colours and day icons belong to
// days, not events, and are not written.

struct IcalendarText {
    QByteArray text;
    int events = 0;
    int leftOut = 0; // events whose key or time key names no date or time
};

struct StoredEvent;
struct _icaltimezone;

// Writes events as the text of one VCALENDAR, with the system zone's
// VTIMEZONE made once for any number of texts.
class IcalendarWriter {
public:
    IcalendarWriter();
    // False when libical could not write the calendar's head.
    explicit operator bool() const { return !head.isEmpty(); }
    QByteArray textOf(const QList<StoredEvent>& events) const;

private:
    static constexpr QByteArrayView End = "END:VCALENDAR\r\n";
    _icaltimezone* zone;
    QByteArray head;
};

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
