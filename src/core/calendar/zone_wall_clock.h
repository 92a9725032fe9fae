#pragma once

#include <QDate>
#include <QTime>
#include <QTimeZone>
#include <QVarLengthArray>

// Wall times of one zone as instants, the way calendars read them: a time
// that the spring-forward gap skips moves forward by the gap, a time that
// the fall-back hour gives twice is the first of the two. (QDateTime makes
// the first invalid and takes the second of the two.) It learns the zone's
// changes for a stretch of time once, so that the many occurrences of a
// shown month convert without asking the zone database for each.
class ZoneWallClock {
public:
    // For wall times from about `from` to `to` (instants in msecs since the
    // epoch; a day either side is enough).
    ZoneWallClock(const QTimeZone& zone, qint64 fromMSecs, qint64 toMSecs);
    // A fixed offset from UTC (Qt::UTC, Qt::OffsetFromUTC).
    explicit ZoneWallClock(int offsetSeconds);
    // The same as the constructor, remembered: a shown month asks the same of
    // every event in the zone. The system's zone is taken afresh on each
    // call, so a change of TZ is followed.
    static ZoneWallClock remembered(const QTimeZone& zone, qint64 fromMSecs, qint64 toMSecs);
    static ZoneWallClock rememberedSystem(qint64 fromMSecs, qint64 toMSecs);

    // The instant, msecs since the epoch, of a wall time given as WallMSecs.
    qint64 instantOf(qint64 wallMSecs) const;

private:
    struct Period {
        qint64 fromMSecs; // the instant its offset starts
        qint64 offsetMSecs;
    };
    QVarLengthArray<Period, 4> periods;
};

// A wall date and time as msecs from 1970-01-01 00:00 on the same wall clock.
inline qint64 WallMSecs(const QDate& date, const QTime& time)
{
    constexpr qint64 EpochJulianDay = 2440588;
    return (date.toJulianDay() - EpochJulianDay) * 86400000 + time.msecsSinceStartOfDay();
}
