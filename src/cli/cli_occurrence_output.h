#pragma once

#include "core/calendar/event_book.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

// How `events` and `next` print an occurrence of an event that the key
// layout does not hold (one with an end, all day, a rule, a zone, lead
// times, or at a minute another event of its kind holds). The layout's own
// events print as they always have.

// "All day", or the start's time in the system's zone.
QString OccurrenceTimeText(const EventOccurrence& occurrence);

// The fields after the time, description and location of the layout's
// lines: the start's date, the kind, the end (empty when it has none: the
// end's time, with its date when that is another; an all-day event's last
// date when it covers more than one), the repeat in words and the zone
// (empty: floating).
QStringList OccurrenceFields(const EventOccurrence& occurrence, const CalendarEvent& event);

// The JSON object of the layout's events plus "allDay", "start" and "end"
// (ISO 8601 in the event's own zone, with its offset; an all-day one's
// dates, the end the date after its last; null when it has none), "zone",
// "repeat" (in words), "rrule" (the rule's RRULE value) and
// "remindMinutes" (the lead times).
QJsonObject OccurrenceJson(const QDate& listedOn, const EventOccurrence& occurrence, const CalendarEvent& event);

// The four reminder flags as the words of ReminderWords.
QJsonArray ReminderFlagWords(const EventReminders& reminders);

// The occurrences of a stretch of dates by the dates they show on (an event
// over several dates on each of them), records only: the layout's events are
// read by their keys.
QList<QList<BookOccurrence>> RecordOccurrencesByDate(const QDate& first, int days);

// Whether a record's occurrence is listed before a layout event of the
// date with that time key: all-day ones first, then by the time in the
// system's zone (one that started on an earlier date counts from midnight).
bool ListedBefore(const EventOccurrence& occurrence, const QDate& date, const QString& timeKey);
