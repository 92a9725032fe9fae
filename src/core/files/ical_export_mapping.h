#pragma once

#include "core/calendar/calendar_event.h"
#include "core/files/ical_export_lines.h"

#include <QByteArray>
#include <QDate>
#include <QSet>

// How a typed event is written as iCalendar (RFC 5545): its VEVENT, and one
// more VEVENT with the same UID for each changed occurrence.
//
// Marks of our own for what iCalendar has no words for:
// - X-CHRONELLA-ICON:<n> the event's icon;
// - X-CHRONELLA-REPEAT:WEEKLY, MONTHLY or YEARLY on an event of the
//   calendar's own kinds (no first date): its RRULE and DTSTART say only
//   which weekday, day or date, from RepeatKindFirstDate on;
// - X-CHRONELLA-REMINDER:DAY, WEEK, TWO-WEEKS or MONTH in the VALARM of one
//   of the four reminders (triggers -P1D, -P7D, -P14D, -P30D); a VALARM
//   without the mark is a lead time.

inline constexpr const char* RepeatKindProperty = "X-CHRONELLA-REPEAT";

// The DTSTART date written for an event of one of the calendar's own kinds,
// the one the event book gives them: the first date of 2024 with the
// start's weekday, day of the month, or month and day. It never changes, so
// a server's copy compares equal from one day to the next.
QDate RepeatKindFirstDate(EventRepeat::Kind kind, const QDate& date);

// Adds the event's VEVENTs, stamped (DTSTAMP) with the UTC moment `stamp`
// ("20261215T083000Z"), and the IANA identifiers of the zones they name to
// `zones` (each needs its VTIMEZONE in the calendar).
void AddVevents(IcalLines& lines, const CalendarEvent& event, const QByteArray& stamp, QSet<QByteArray>& zones);
