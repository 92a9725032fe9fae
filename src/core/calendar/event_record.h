#pragma once

#include "core/calendar/calendar_event.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// One event as one store value (a "record"), for the events the calendar's
// key layout cannot hold. Every field of the event survives, changed
// occurrences and carried iCalendar lines included.
//
// The text is a row of fields split by "|", each a one-letter tag and its
// value, fields at their default left out:
//   u uid, d description, l location, i icon, s start, D days, n seconds,
//   P length as a duration, r the four reminders (bits: day, week, two
//   weeks, month), m lead minutes (comma-separated), t status (T, C, X),
//   c carried lines (C: base64, when they are not UTF-8), k repeat kind
//   (W, M, Y, R), q the rule (an RRULE value), x exceptions
//   (comma-separated), o a changed occurrence (its own fields, with O its
//   original start, as one escaped value).
// A start is an ISO date for an all-day event, else an ISO date and time
// followed by nothing (floating), "Z" (UTC), an offset ("+05:30") or a
// blank and the zone's IANA id. Inside a value "\" escapes "\", "|" and
// ","; line breaks and other control characters are escaped too, so that a
// record stays on its line of a calendar file and comes back unchanged.
QString EventRecordText(const CalendarEvent& event);

// The event of a record; none for a damaged one (an unknown or repeated
// field, a value that does not read), never a part of one.
std::optional<CalendarEvent> ReadEventRecord(QStringView text);

// The identity of a record (its UTF-8 text, as the store holds it) without
// reading the rest; empty when it has none or is damaged where the identity is.
QString EventRecordUid(QByteArrayView utf8);
