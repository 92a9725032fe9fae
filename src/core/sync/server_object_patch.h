#pragma once

#include "core/calendar/calendar_event.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// An event changed here goes back to the server as the object the server
// holds, with only what changed patched in, so that what another program
// wrote there stays as it wrote it.
//
// The rule: the server's object is read as the synchronisation reads it;
// each group of properties whose field differs from ours (the text:
// SUMMARY and DESCRIPTION; LOCATION; the times: DTSTART, DTEND and
// DURATION; the rule: RRULE; the exceptions: EXDATE; STATUS; the icon; the
// reminders: the VALARMs the reading took as reminders) is replaced by our
// lines for it, at the place of its first line; every other line and
// component stays byte for byte, in its order (attendees, categories, X-
// properties, other alarms, the object's own VTIMEZONEs). DTSTAMP and a
// LAST-MODIFIED say now; a SEQUENCE counts up when the times, rule or
// exceptions change. A changed occurrence is patched the same way in its own
// VEVENT, one made here is added, one undone here goes; the others stay. A
// zone our lines name that the object has no VTIMEZONE for gets ours, of
// current rules.

// An event the object holds without a UID is known by the identity the
// synchronisation reads it as (server_object_reading.h), or, when it is the
// object's only one without a UID, by the identity an earlier version gave
// it: patched, it is given that identity as its UID; its href stays.

// The server's object at `href` with ours patched in; none when the object
// does not hold the event (by its UID) as one the calendar can keep: then
// it goes as the export writes it.
std::optional<QByteArray> PatchServerObject(const QByteArray& serverObject, const QString& href,
                                            const CalendarEvent& ours, const QDateTime& now);
