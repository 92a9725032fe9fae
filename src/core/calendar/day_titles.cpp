#include "core/calendar/day_titles.h"

#include "core/calendar/event_book.h"

#include <algorithm>

namespace {

struct Shown {
    bool timed;
    int msecs; // into the day; 0 for one running on from an earlier date
    QString title;
};

int startOnDay(const EventOccurrence& occurrence, const QDate& day)
{
    const QDateTime& start = occurrence.details.start;
    if (occurrence.details.allDay || occurrence.firstLocalDate() < day)
        return 0;
    const QDateTime local = start.timeSpec() == Qt::LocalTime ? start : start.toLocalTime();
    return local.time().msecsSinceStartOfDay();
}

} // namespace

std::optional<QHash<QDate, QStringList>> DayTitlesBetween(const QDate& from, const QDate& to)
{
    const std::optional<QList<BookOccurrence>> occurrences = BookOccurrencesBetween(from, to);
    if (!occurrences)
        return std::nullopt;
    QHash<QDate, QList<Shown>> byDay;
    for (const BookOccurrence& shown : *occurrences) {
        const EventOccurrence& occurrence = shown.occurrence;
        const QDate last = qMin(occurrence.lastLocalDate(), to);
        for (QDate day = qMax(occurrence.firstLocalDate(), from); day <= last; day = day.addDays(1))
            byDay[day].append({!occurrence.details.allDay, startOnDay(occurrence, day), occurrence.details.description});
    }
    QHash<QDate, QStringList> titles;
    titles.reserve(byDay.size());
    for (auto day = byDay.begin(); day != byDay.end(); ++day) {
        QList<Shown>& events = day.value();
        std::stable_sort(events.begin(), events.end(), [](const Shown& a, const Shown& b) {
            return std::pair(a.timed, a.msecs) < std::pair(b.timed, b.msecs);
        });
        QStringList& dayTitles = titles[day.key()];
        dayTitles.reserve(events.size());
        for (Shown& event : events)
            dayTitles.append(std::move(event.title));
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
    shown.append(QStringLiteral("+%1 more").arg(titles.size() - (lines - 1)));
    return shown;
}
