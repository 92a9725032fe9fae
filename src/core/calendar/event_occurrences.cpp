#include "core/calendar/event_occurrences.h"

#include "core/calendar/rule_dates.h"
#include "core/calendar/zone_wall_clock.h"

#include <algorithm>

QDate EventOccurrence::firstLocalDate() const
{
    const QDateTime& start = details.start;
    if (details.allDay || start.timeSpec() == Qt::LocalTime)
        return start.date();
    return start.toLocalTime().date();
}

QDate EventOccurrence::lastLocalDate() const
{
    if (details.allDay)
        return details.lastDate();
    if (details.seconds <= 0)
        return firstLocalDate();
    const QDateTime last = details.end().addMSecs(-1);
    return (last.timeSpec() == Qt::LocalTime ? last : last.toLocalTime()).date();
}

namespace {

constexpr qint64 DayMSecs = 86400000;
// Zones differ from each other by at most 26 hours: two days on each side
// of the shown dates hold every occurrence that could show on them.
constexpr int ZoneSlackDays = 2;

// How the occurrences of one event are placed in time and checked against
// the shown dates.
class OccurrencePlacer {
public:
    OccurrencePlacer(const CalendarEvent& shown, const QDate& shownFrom, const QDate& shownTo)
        : event(shown), allDay(shown.allDay), from(shownFrom), to(shownTo)
    {
        if (event.repeat.kind == EventRepeat::Kind::Rule && event.repeat.rule.until.isValid()) {
            until = event.repeat.rule.until;
            untilInstant = until.toMSecsSinceEpoch();
        }
        if (allDay)
            return;
        const QDateTime& start = event.start;
        time = start.time();
        const qint64 spanWall = WallMSecs(from, QTime(0, 0));
        const qint64 spanEndWall = WallMSecs(to.addDays(1), QTime(0, 0));
        // The same stretch for every event up to a week long, so that each
        // zone's clock is worked out once for a shown month.
        const qint64 lengthDays = event.seconds / 86400 + 1;
        const qint64 clockFrom = spanWall - (std::max<qint64>(lengthDays, 7) + 3 * ZoneSlackDays) * DayMSecs;
        const qint64 clockTo = spanEndWall + 3 * ZoneSlackDays * DayMSecs;
        local.emplace(ZoneWallClock::rememberedSystem(clockFrom, clockTo));
        spanStart = local->instantOf(spanWall);
        spanEnd = local->instantOf(spanEndWall);
        kindOfTime = start.timeSpec();
        switch (kindOfTime) {
        case Qt::LocalTime:
            break;
        case Qt::TimeZone:
            zone = start.timeZone();
            zoned.emplace(ZoneWallClock::remembered(zone, clockFrom, clockTo));
            break;
        default:
            offset = start.offsetFromUtc();
            zoned.emplace(offset);
            break;
        }
    }

    // The wall dates in the event's own zone whose occurrences may show.
    QDate firstWallDate() const
    {
        const int length = allDay ? std::max(event.days, 1) : int(event.seconds / 86400) + 1;
        return from.addDays(-length - ZoneSlackDays);
    }
    QDate lastWallDate() const { return to.addDays(ZoneSlackDays); }

    // The occurrence the rule gives on a date, when it shows on the dates
    // and is not past the rule's end.
    std::optional<EventOccurrence> at(const QDate& date) const
    {
        // The start is the first occurrence even past the rule's end.
        if (allDay) {
            if (date > to || date.addDays(std::max(event.days, 1) - 1) < from)
                return std::nullopt;
            if (until.isValid() && date > until.date() && date != event.start.date())
                return std::nullopt;
            return make(QDateTime(date, QTime(0, 0), Qt::LocalTime));
        }
        // The start itself as it is (the second of a repeated hour, say, if
        // it was given so); the rest by their wall time.
        const bool isStart = date == event.start.date() && event.start.isValid();
        const qint64 instant = isStart ? event.start.toMSecsSinceEpoch() : clock().instantOf(WallMSecs(date, time));
        if (!ShowsBetween(instant, event.seconds))
            return std::nullopt;
        if (until.isValid() && instant > untilInstant && !isStart)
            return std::nullopt;
        return make(isStart ? event.start : momentAt(instant));
    }

    // The last date the rule may give, in any zone.
    QDate lastRuleDate() const
    {
        if (!until.isValid())
            return lastWallDate();
        return std::min(lastWallDate(), std::max(until.date().addDays(ZoneSlackDays), event.start.date()));
    }

    // Whether an occurrence given by a change shows on the dates.
    bool shows(const EventOccurrence& occurrence) const
    {
        return occurrence.firstLocalDate() <= to && occurrence.lastLocalDate() >= from;
    }

    // What exceptions and changes name an occurrence by: its date for an
    // all-day event, its instant else.
    qint64 keyOf(const QDateTime& original) const
    {
        if (allDay)
            return original.date().toJulianDay();
        if (original.timeSpec() == Qt::LocalTime)
            return local->instantOf(WallMSecs(original.date(), original.time())); // floating: in the system's zone
        return original.toMSecsSinceEpoch();
    }
    qint64 keyOf(const EventOccurrence& occurrence) const
    {
        return allDay ? occurrence.original.date().toJulianDay() : occurrence.original.toMSecsSinceEpoch();
    }

private:
    bool ShowsBetween(qint64 instant, qint64 seconds) const
    {
        const qint64 end = std::max(instant + seconds * 1000, instant + 1);
        return instant < spanEnd && end > spanStart;
    }

    QDateTime momentAt(qint64 instant) const
    {
        switch (kindOfTime) {
        case Qt::LocalTime:
            return QDateTime::fromMSecsSinceEpoch(instant, Qt::LocalTime);
        case Qt::TimeZone:
            return QDateTime::fromMSecsSinceEpoch(instant, zone);
        case Qt::UTC:
            return QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC);
        default:
            return QDateTime::fromMSecsSinceEpoch(instant, Qt::OffsetFromUTC, offset);
        }
    }

    EventOccurrence make(const QDateTime& start) const
    {
        EventOccurrence occurrence{start, event, false};
        occurrence.details.start = start;
        return occurrence;
    }

    const ZoneWallClock& clock() const { return zoned ? *zoned : *local; }

    const CalendarEvent& event;
    const bool allDay;
    const QDate from, to;
    QTime time;
    QDateTime until; // the rule's last moment, if any
    qint64 untilInstant = 0;
    Qt::TimeSpec kindOfTime = Qt::LocalTime;
    QTimeZone zone;
    int offset = 0;
    qint64 spanStart = 0, spanEnd = 0; // the shown dates as instants, the end excluded
    std::optional<ZoneWallClock> local; // the system's zone, for floating times
    std::optional<ZoneWallClock> zoned; // the event's zone, when it has one
};

bool ByStart(const EventOccurrence& a, const EventOccurrence& b)
{
    return a.details.start < b.details.start;
}

} // namespace

QList<EventOccurrence> OccurrencesBetween(const CalendarEvent& event, const QDate& from, const QDate& to)
{
    QList<EventOccurrence> occurrences;
    const QDate startDate = event.start.date();
    if (!startDate.isValid() || !from.isValid() || !to.isValid() || to < from)
        return occurrences;
    if (!event.repeat.repeats()) {
        // Most events: no zone's clock to learn, the start as it is, and
        // the dates alone rule out all but the near ones.
        const qint64 lengthDays = event.allDay ? std::max(event.days, 1) : event.seconds / 86400 + 1;
        const qint64 startDay = startDate.toJulianDay();
        if (startDay > to.toJulianDay() + ZoneSlackDays || startDay + lengthDays + ZoneSlackDays < from.toJulianDay())
            return occurrences;
        EventOccurrence only{event.start, event, false};
        if (only.firstLocalDate() <= to && only.lastLocalDate() >= from)
            occurrences.append(std::move(only));
        return occurrences;
    }
    const OccurrencePlacer placer(event, from, to);

    const QDate first = placer.firstWallDate();
    const QDate last = placer.lastWallDate();
    // Exceptions and changes near the shown dates, by the key of the
    // occurrence they name.
    QVarLengthArray<qint64, 8> taken;
    const auto near = [&](const QDateTime& original) {
        const QDate date = original.date();
        return date >= first.addDays(-ZoneSlackDays) && date <= last.addDays(ZoneSlackDays);
    };
    for (const QDateTime& exception : event.exceptions) {
        if (near(exception))
            taken.append(placer.keyOf(exception));
    }
    for (const ChangedOccurrence& change : event.changes) {
        if (near(change.original))
            taken.append(placer.keyOf(change.original));
    }

    const auto take = [&](const QDate& date) {
        std::optional<EventOccurrence> occurrence = placer.at(date);
        if (occurrence && (taken.isEmpty() || !taken.contains(placer.keyOf(*occurrence))))
            occurrences.append(std::move(*occurrence));
    };
    if (event.repeat.kind == EventRepeat::Kind::Rule)
        ForEachRuleDate(event.repeat.rule, startDate, first, placer.lastRuleDate(), take);
    else
        ForEachKindDate(event.repeat.kind, startDate, first, last, take);

    // A changed occurrence shows where it was moved to, wherever its rule
    // had put it, unless it is excluded as well.
    const auto excluded = [&](const QDateTime& original) {
        return std::any_of(event.exceptions.begin(), event.exceptions.end(), [&](const QDateTime& exception) {
            return event.allDay ? exception.date() == original.date() : exception == original;
        });
    };
    for (const ChangedOccurrence& change : event.changes) {
        EventOccurrence occurrence{change.original, change.details, true};
        if (change.details.start.date() <= last && placer.shows(occurrence) && !excluded(change.original))
            occurrences.append(std::move(occurrence));
    }
    if (!std::is_sorted(occurrences.begin(), occurrences.end(), ByStart))
        std::stable_sort(occurrences.begin(), occurrences.end(), ByStart);
    return occurrences;
}

std::optional<EventOccurrence> NextOccurrence(const CalendarEvent& event, const QDateTime& from, int days)
{
    const QDateTime limit = from.addDays(days);
    const QDate lastDate = limit.toLocalTime().date();
    // Near occurrences first: most callers want the next few days.
    QDate chunkStart = from.toLocalTime().date();
    for (int chunk = 7; chunkStart <= lastDate; chunk *= 4) {
        const QDate chunkEnd = std::min(chunkStart.addDays(chunk - 1), lastDate);
        for (const EventOccurrence& occurrence : OccurrencesBetween(event, chunkStart, chunkEnd)) {
            if (occurrence.details.start >= from && occurrence.details.start <= limit)
                return occurrence;
        }
        chunkStart = chunkEnd.addDays(1);
    }
    return std::nullopt;
}
