#include "core/calendar/record_occurrences.h"

#include "core/calendar/event_occurrences.h"
#include "core/calendar/event_records.h"

#include <algorithm>

std::optional<QList<BookOccurrence>> RecordOccurrencesBetween(const QDate& from, const QDate& to)
{
    QList<BookOccurrence> found;
    if (!ForEachRecordBetween(from, to, [&](const BookEventPtr& event) {
            for (EventOccurrence& occurrence : OccurrencesBetween(event->event, from, to))
                found.append({std::move(occurrence), event});
        }))
        return std::nullopt;
    std::stable_sort(found.begin(), found.end(), [](const BookOccurrence& a, const BookOccurrence& b) {
        const EventOccurrence& x = a.occurrence;
        const EventOccurrence& y = b.occurrence;
        if (x.firstLocalDate() != y.firstLocalDate())
            return x.firstLocalDate() < y.firstLocalDate();
        if (x.details.allDay != y.details.allDay)
            return x.details.allDay;
        return !x.details.allDay && x.details.start < y.details.start;
    });
    return found;
}
