#pragma once

#include "core/calendar/event_book.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Where the records of the event book lie (event_record.h gives their
// text). Below "Events\Records":
// - "<yyyy-MM-dd>": the events that do not repeat and start and end on that
//   date in their own zone (or floating): a date's events are a few keys;
// - "Repeating": every repeating event, and "Long": every other one (more
//   than a day long, or without a start). Both are read whole and kept
//   until the store changes.
// A record's value name is short and comes from its identity, so that a
// calendar file read twice replaces its records instead of doubling them;
// a name another event holds is never taken.

// True for a key below "Events" that holds records ("Records\...").
bool IsRecordKeyPath(const QString& key);

// The records that may show on a local date from `from` to `to` (every
// repeating and long one, and the one-date ones of the dates around the
// span, for the zones' offsets), each once. False when the store could not
// be read.
bool ForEachRecordBetween(const QDate& from, const QDate& to, const std::function<void(const BookEventPtr&)>& visit);

// Every record once; `damaged` (when given) counts the ones that do not
// read. False when the store could not be read whole.
bool ForEachEventRecord(const std::function<void(const BookEvent&)>& visit, int* damaged = nullptr);
// The same for the records whose text (UTF-8, as stored) passes a quick
// look first: reading a record costs far more than looking at its text.
bool ForEachEventRecordPassing(const std::function<bool(QByteArrayView utf8)>& mayHold,
                               const std::function<void(const BookEvent&)>& visit);

// Every record's identity and place, without reading the rest.
void ForEachRecordUid(const std::function<void(const QString& uid, const EventPlace& place)>& visit);

std::optional<BookEvent> EventRecordAt(const EventPlace& place);

// Writes the event as a record inside the caller's store transaction: at
// the place of `replacing` when that is a record of the same key, else at a
// free name (and `replacing`, a record elsewhere, goes). The place, or none
// when the store refused.
std::optional<EventPlace> WriteEventRecord(const CalendarEvent& event, const std::optional<EventPlace>& replacing);

// Removes the record with the keys it leaves empty. False when refused.
bool RemoveEventRecord(const EventPlace& place);
