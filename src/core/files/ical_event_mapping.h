#pragma once

// A VEVENT, with the VEVENTs that change some of its occurrences, as one
// typed calendar event, one to one: nothing is unrolled, and what the event
// has no field for goes with it as carried content lines, so that the
// export writes it back. Pure: it reads libical's components and writes no
// store. Used by the iCalendar import and the synchronisation.

#include "core/calendar/calendar_event.h"
#include "core/files/ical_zones.h"

#include <QDate>
#include <QList>
#include <QString>

#include <libical/ical.h>

// Properties an event keeps in its own fields, and so never carries: the
// identity, texts, timing, repeat, status and our marks; DTSTAMP, which the
// export writes afresh; libical's notes about what it could not parse.
// Everything else of the VEVENT (SEQUENCE, CATEGORIES, ATTENDEE, X-..., the
// VALARMs it cannot keep as reminders, other components) is carried.

struct VeventReading {
    enum class Outcome {
        Taken,     // `event` holds it
        Cancelled, // STATUS:CANCELLED: not taken; `event.uid` says which to remove
        NotTaken,  // `reason` says why
    };
    Outcome outcome = Outcome::Taken;
    QString summary; // the first line of its text, for the report
    QDate date;      // its start's date as written, for the report
    QString reason;
    CalendarEvent event;
};

// `zones` resolves the TZIDs of the file the VEVENTs come from; `ours`: the
// file is one this program wrote (its marks, ical_export_mapping.h, decide
// the four reminders and the calendar's own repeat kinds). An event without
// a UID is known by `uidIfNone`.
VeventReading ReadVevent(icalcomponent* master, const QList<icalcomponent*>& overrides, IcalZones& zones,
                         bool ours, const QString& uidIfNone);

// Whether the reading takes the VALARM as one of the event's reminders (the
// rest are carried); `ours` as for ReadVevent.
bool AlarmIsReminder(icalcomponent* alarm, const EventDetails& event, bool ours);

// The content lines of a property or component, unfolded, each ended by CRLF.
QByteArray UnfoldedLines(const char* folded);
