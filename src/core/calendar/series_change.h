#pragma once

#include "core/calendar/calendar_event.h"
#include "core/calendar/event_edit.h"

#include <QDateTime>

#include <optional>

// What a change of one occurrence of a repeating event does to its series,
// by the user's answer: only that occurrence (an exception, or a changed
// occurrence), that one and the later ones (the series ends the day before
// and a new series of its own starts there), or the whole series.
//
// The calendar's own kinds (every Tuesday, every 14th, ...) have no first
// date: the part of such a series that ends before a date becomes a rule
// from far enough back to cover every date a user keeps, and the part from
// a date on a rule from that date.

enum class SeriesScope { OnlyThis, ThisAndLater, All };

struct SeriesChange {
    enum class Series { Kept, Changed, Removed };
    Series series = Series::Kept;
    CalendarEvent changed;              // with Series::Changed: what replaces the series
    std::optional<CalendarEvent> added; // a new event with an identity of its own
};

// Deleting the occurrence that the series' rule starts at `original`.
SeriesChange RemovedOccurrences(const CalendarEvent& series, const QDateTime& original, SeriesScope scope);

// Saving the editor's fields for that occurrence (edited or moved). `shown`
// is the start the editor showed. Only this one keeps the series' repeat
// whatever the frequency fields say.
SeriesChange EditedOccurrences(const CalendarEvent& series, const QDateTime& original, const QDateTime& shown,
                               const EditorFields& fields, SeriesScope scope);

// Copying: the series stays; the copy is that occurrence alone (it does not
// repeat), a series from it on (as many as were left of a counted one), or
// the whole series, as the editor's fields change it.
SeriesChange CopiedOccurrences(const CalendarEvent& series, const QDateTime& original, const QDateTime& shown,
                               const EditorFields& fields, SeriesScope scope);

// The series up to the day before the occurrence: an UNTIL at the end of
// that day, or a COUNT of the occurrences before it. None when nothing of it
// comes before.
std::optional<CalendarEvent> SeriesBefore(const CalendarEvent& series, const QDateTime& original);

// The series from the occurrence on, under a fresh identity: it starts
// there, with what is left of a COUNT.
CalendarEvent SeriesFrom(const CalendarEvent& series, const QDateTime& original);

struct EventPlace;
// Writes the change in one store transaction: the series at `place`
// replaced or removed, and the new event. False when the store refused
// (it has said why).
bool SaveSeriesChange(const SeriesChange& change, const EventPlace& place);
