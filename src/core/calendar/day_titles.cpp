#include "core/calendar/day_titles.h"

#include "core/calendar/event_book.h"
#include "core/calendar/zone_wall_clock.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

// The local dates (the system's zone) an occurrence shows on, as
// EventOccurrence gives them, but converted through the zone's rules: the C
// library's local time checks the zone's file on every call, and a full
// month converts thousands.
class LocalDates {
public:
    LocalDates(const QDate& from, const QDate& to) : clock(from, to) {}

    std::pair<QDate, QDate> of(const EventDetails& details) const
    {
        if (details.allDay)
            return {details.start.date(), details.lastDate()};
        const qint64 length = std::max<qint64>(details.seconds * 1000 - 1, 0);
        const qint64 wall = clock.wallOf(details.start);
        // Floating: the same wall clock wherever it is seen.
        if (details.start.timeSpec() == Qt::LocalTime)
            return {WallDate(wall), WallDate(wall + length)};
        return {WallDate(wall), WallDate(clock.wallOf(details.start.toMSecsSinceEpoch() + length))};
    }

private:
    LocalWallClock clock;
};

} // namespace

std::optional<QHash<QDate, QStringList>> DayTitlesBetween(const QDate& from, const QDate& to)
{
    const std::optional<QList<BookOccurrence>> occurrences = BookOccurrencesBetween(from, to);
    if (!occurrences)
        return std::nullopt;
    // In the book's order (by start; on each date all-day ones first), a
    // date lists the ones running on from earlier dates before its own.
    struct Shown {
        bool allDay;
        const QString* title;
    };
    QHash<QDate, QList<Shown>> byDay;
    const LocalDates local(from, to);
    for (const BookOccurrence& shown : *occurrences) {
        const EventDetails& details = shown.occurrence.details;
        const auto [first, last] = local.of(details);
        for (QDate day = qMax(first, from); day <= qMin(last, to); day = day.addDays(1))
            byDay[day].append({details.allDay, &details.description});
    }
    QHash<QDate, QStringList> titles;
    titles.reserve(byDay.size());
    for (auto day = byDay.begin(); day != byDay.end(); ++day) {
        // All-day ones first; a timed one running on from the day before
        // then starts the day, as it started before the others.
        std::stable_partition(day->begin(), day->end(), [](const Shown& event) { return event.allDay; });
        QStringList& dayTitles = titles[day.key()];
        dayTitles.reserve(day->size());
        for (const Shown& event : std::as_const(*day))
            dayTitles.append(*event.title);
    }
    return titles;
}

QStringList ShownTitles(const QStringList& titles, int lines)
{
    if (lines <= 0)
        return {};
    if (titles.size() <= lines)
        return titles;
    QStringList shown = titles.first(lines - 1);
    shown.append(QCoreApplication::translate("DayTitles", "+%1 more").arg(titles.size() - (lines - 1)));
    return shown;
}
