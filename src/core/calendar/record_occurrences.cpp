/*
 * Expands the stored records into the occurrences within a date range and orders them for display.
 * A failed read discards whatever was gathered, so a caller never gets a partial list.
 */
#include "core/calendar/record_occurrences.h"

#include "core/calendar/event_occurrences.h"
#include "core/calendar/event_records.h"
#include "core/platform/date_format.h"

#include <algorithm>
#include <QCoreApplication>

std::optional<QList<BookOccurrence>> RecordOccurrencesBetween(const QDate& from, const QDate& to)
{
    QList<BookOccurrence> found;
    // A repeating event can add several occurrences, each carrying the same event pointer.
    if (!ForEachRecordBetween(from, to, [&](const BookEventPtr& event) {
            for (EventOccurrence& occurrence : OccurrencesBetween(event->event, from, to))
                found.append({std::move(occurrence), event});
        }))
        return std::nullopt;
    SortAsShown(found);
    return found;
}

void SortAsShown(QList<BookOccurrence>& found)
{
    // Sorted by keys worked out once: a local date costs a zone conversion.
    struct Key {
        QDate date;
        bool allDay;
        qint64 start;
        qsizetype index;
    };
    QList<Key> keys;
    keys.reserve(found.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        const EventOccurrence& occurrence = found[i].occurrence;
        keys.append({occurrence.firstLocalDate(), occurrence.details.allDay,
                     occurrence.details.allDay ? 0 : occurrence.details.start.toMSecsSinceEpoch(), i});
    }
    // Two all-day occurrences on one date compare as equal, so the stable sort leaves them in the
    // order found. Timed ones compare by instant, whatever zone each start is given in.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.date != b.date)
            return a.date < b.date;
        if (a.allDay != b.allDay)
            return a.allDay;
        return !a.allDay && a.start < b.start;
    });
    QList<BookOccurrence> sorted;
    sorted.reserve(found.size());
    // Each index occurs in exactly one key, so no element is moved from twice.
    for (const Key& key : keys)
        sorted.append(std::move(found[key.index]));
    found = std::move(sorted);
}

QString ListedTimeText(const EventDetails& details)
{
    return details.allDay ? QCoreApplication::translate("RecordOccurrences", "All day") : FormatDateTime(QStringLiteral("t"), details.start.toLocalTime());
}
