#pragma once

// What the TZIDs of one iCalendar file name, as this program keeps times:
// a zone Qt knows (by its IANA name, a Windows name, another program's
// prefixed name, or a zone of the file with the same offsets and changes as
// one Qt knows), a fixed offset, or, for a zone of the file like none Qt
// knows, libical's conversion to UTC. Used by the iCalendar import only.

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QTimeZone>

#include <libical/ical.h>

struct IcalZone {
    // Valid: the times are wall times in it. Invalid: floating, or (viaUtc)
    // converted to UTC by the file's own zone.
    QTimeZone zone;
    icaltimezone* fileZone = nullptr; // viaUtc: the file's zone that converts
    bool viaUtc = false;
};

class IcalZones {
public:
    // `calendar`: the VCALENDAR whose VTIMEZONEs the TZIDs may name (or none).
    explicit IcalZones(icalcomponent* ofCalendar);

    const IcalZone& named(const QString& tzid);

    // A time of a property (DTSTART, DTEND, EXDATE, ...) as a moment: a date
    // at 00:00 floating, UTC, in its TZID's zone, or floating. A calendar
    // that names its zone (X-WR-TIMEZONE, as web calendars do) means its UTC
    // and floating times in that zone.
    QDateTime momentOf(const icaltimetype& time, icalproperty* property);

    // How each TZID that Qt does not know by that name was read, for the
    // report: "TZID: what it became".
    const QMap<QString, QString>& notes() const { return readAs; }

private:
    IcalZone resolve(const QString& tzid);

    icalcomponent* calendar;
    QTimeZone calendarZone; // X-WR-TIMEZONE; invalid when there is none
    QHash<QString, IcalZone> zones;
    QMap<QString, QString> readAs;
};
