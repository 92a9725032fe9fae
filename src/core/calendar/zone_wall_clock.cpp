#include "core/calendar/zone_wall_clock.h"

#include <QDateTime>

#include <limits>

ZoneWallClock::ZoneWallClock(const QTimeZone& zone, qint64 fromMSecs, qint64 toMSecs)
{
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(fromMSecs, Qt::UTC);
    periods.append({std::numeric_limits<qint64>::min(), qint64(zone.offsetFromUtc(from)) * 1000});
    if (!zone.hasTransitions())
        return;
    const QTimeZone::OffsetDataList changes = zone.transitions(from, QDateTime::fromMSecsSinceEpoch(toMSecs, Qt::UTC));
    for (const QTimeZone::OffsetData& change : changes) {
        const qint64 offset = qint64(change.offsetFromUtc) * 1000;
        if (offset != periods.last().offsetMSecs)
            periods.append({change.atUtc.toMSecsSinceEpoch(), offset});
    }
}

ZoneWallClock::ZoneWallClock(int offsetSeconds)
{
    periods.append({std::numeric_limits<qint64>::min(), qint64(offsetSeconds) * 1000});
}

qint64 ZoneWallClock::instantOf(qint64 wallMSecs) const
{
    const qsizetype count = periods.size();
    // The earliest period whose offset puts the wall time inside it: the
    // first of a repeated hour.
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 instant = wallMSecs - periods[i].offsetMSecs;
        if (instant >= periods[i].fromMSecs && (i + 1 == count || instant < periods[i + 1].fromMSecs))
            return instant;
    }
    // In a gap: read with the offset before it, which lands after the gap.
    for (qsizetype i = 0; i + 1 < count; ++i) {
        if (wallMSecs - periods[i].offsetMSecs >= periods[i + 1].fromMSecs
            && wallMSecs - periods[i + 1].offsetMSecs < periods[i + 1].fromMSecs)
            return wallMSecs - periods[i].offsetMSecs;
    }
    return wallMSecs - periods.last().offsetMSecs;
}
