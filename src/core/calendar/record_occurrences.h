#pragma once

#include "core/calendar/event_book.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The occurrences of the records alone (the events the key layout does not
// hold, event_book.h) that show on a local date from `from` to `to`, in the
// book's order: by the date each shows on first, all-day ones first, then by
// start. For readers that visit the layout's keys themselves, in the day
// list's order (the command line, the reminder scan): the keys are not read
// twice. None when the store could not be read.
std::optional<QList<BookOccurrence>> RecordOccurrencesBetween(const QDate& from, const QDate& to);

// An occurrence's time as lists and reminders show it: "All day", or its
// start's time in the system's zone.
QString ListedTimeText(const EventDetails& details);

// Puts occurrences in that order; equals keep theirs.
void SortAsShown(QList<BookOccurrence>& found);
