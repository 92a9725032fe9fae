/*
 * Works out where an event ends, compares events more strictly than their == does, and turns wall
 * times into moments. The comparisons build on one another: events compare their details, and
 * details their moments, each after the plain == has passed.
 */
#include "core/calendar/calendar_event.h"

#include "core/calendar/zone_wall_clock.h"

#include <algorithm>

QDateTime EventDetails::end() const
{
    // A day count below 1 is taken as 1. Two days from 3 May end on 5 May at 00:00, while
    // lastDate() gives 4 May.
    if (allDay)
        return QDateTime(start.date().addDays(std::max(days, 1)), QTime(0, 0), Qt::LocalTime);
    return start.addSecs(seconds);
}

QDate EventDetails::lastDate() const
{
    if (allDay)
        return start.date().addDays(std::max(days, 1) - 1);
    // An end at midnight ends the day before.
    return seconds > 0 ? end().addMSecs(-1).date() : start.date();
}

bool SameMoment(const QDateTime& a, const QDateTime& b)
{
    // Two invalid moments are the same, as for two rules without a last moment; a valid one never
    // equals an invalid one.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (a.timeSpec() != b.timeSpec() || a != b || a.time() != b.time())
        return false;
    switch (a.timeSpec()) {
    case Qt::TimeZone:
        return a.timeZone() == b.timeZone();
    case Qt::OffsetFromUTC:
        return a.offsetFromUtc() == b.offsetFromUtc();
    default:
        return true;
    }
}

bool SameDetails(const EventDetails& a, const EventDetails& b)
{
    return a == b && SameMoment(a.start, b.start);
}

bool SameEvent(const CalendarEvent& a, const CalendarEvent& b)
{
    // The == comes first because it also proves the lists equally long, so the loops below may
    // index b by a's sizes.
    if (!(a == b) || !SameDetails(a, b) || !SameMoment(a.repeat.rule.until, b.repeat.rule.until))
        return false;
    for (qsizetype i = 0; i < a.exceptions.size(); ++i) {
        if (!SameMoment(a.exceptions[i], b.exceptions[i]))
            return false;
    }
    for (qsizetype i = 0; i < a.changes.size(); ++i) {
        if (!SameMoment(a.changes[i].original, b.changes[i].original)
            || !SameDetails(a.changes[i].details, b.changes[i].details))
            return false;
    }
    return true;
}

namespace {

// Enough either side of a wall time to see any change of offset it meets.
constexpr qint64 TwoDaysMSecs = 2 * 86400000LL;

qint64 InstantOfWallTime(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    const qint64 wall = WallMSecs(date, time);
    return ZoneWallClock(zone, wall - TwoDaysMSecs, wall + TwoDaysMSecs).instantOf(wall);
}

} // namespace

QDateTime ZonedMoment(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    // Without a valid date, time and zone there is no instant to compute, so the parts are handed
    // to QDateTime as they are.
    if (!date.isValid() || !time.isValid() || !zone.isValid())
        return QDateTime(date, time, zone);
    return QDateTime::fromMSecsSinceEpoch(InstantOfWallTime(date, time, zone), zone);
}

QDateTime FloatingMoment(const QDate& date, const QTime& time)
{
    const QDateTime plain(date, time, Qt::LocalTime);
    const QTimeZone system = QTimeZone::systemTimeZone();
    if (!date.isValid() || !time.isValid() || !system.isValid())
        return plain;
    // The system's zone only settles the instant; the result stays Qt::LocalTime and so still
    // counts as floating.
    return QDateTime::fromMSecsSinceEpoch(InstantOfWallTime(date, time, system), Qt::LocalTime);
}
