#pragma once

#include <QDate>
#include <QDateTime>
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
    // call (once for the whole read while a SystemZoneRead lives), so a
    // change of TZ is followed.
    static ZoneWallClock remembered(const QTimeZone& zone, qint64 fromMSecs, qint64 toMSecs);
    static ZoneWallClock rememberedSystem(qint64 fromMSecs, qint64 toMSecs);

    // The instant, msecs since the epoch, of a wall time given as WallMSecs.
    qint64 instantOf(qint64 wallMSecs) const;
    // The wall time (as WallMSecs) of an instant within the stretch.
    qint64 wallOf(qint64 instant) const;

private:
    struct Period {
        qint64 fromMSecs; // the instant its offset starts
        qint64 offsetMSecs;
    };
    QVarLengthArray<Period, 4> periods;
};

// While one lives, the system's zone is asked once, at its start: a read of
// a month's events takes one zone for all of them, as asking the C library
// looks at the zone's file each time. Reads may nest; the outermost holds.
class SystemZoneRead {
public:
    SystemZoneRead();
    ~SystemZoneRead();
    SystemZoneRead(const SystemZoneRead&) = delete;
    SystemZoneRead& operator=(const SystemZoneRead&) = delete;

private:
    bool outermost;
};

// The system's zone over a stretch of dates, both ways, its changes learnt
// once; instants outside the stretch ask the zone itself. Taken afresh for
// each read, so that a change of the system's zone shows at the next one.
class LocalWallClock {
public:
    LocalWallClock(const QDate& from, const QDate& to);
    // The local wall time of a moment, as WallMSecs; a floating one is its own.
    qint64 wallOf(const QDateTime& moment) const;
    qint64 wallOf(qint64 instant) const;
    // The instant of a local wall time, as ZoneWallClock reads it.
    qint64 instantOf(qint64 wallMSecs) const;

private:
    QTimeZone zone;
    qint64 fromMSecs;
    qint64 toMSecs;
    ZoneWallClock clock;
};

// A wall date and time as msecs from 1970-01-01 00:00 on the same wall clock.
inline qint64 WallMSecs(const QDate& date, const QTime& time)
{
    constexpr qint64 EpochJulianDay = 2440588;
    return (date.toJulianDay() - EpochJulianDay) * 86400000 + time.msecsSinceStartOfDay();
}

inline QDate WallDate(qint64 wallMSecs)
{
    constexpr qint64 EpochJulianDay = 2440588;
    const qint64 days = wallMSecs >= 0 ? wallMSecs / 86400000 : (wallMSecs - 86399999) / 86400000;
    return QDate::fromJulianDay(EpochJulianDay + days);
}

inline int WallMSecsOfDay(qint64 wallMSecs)
{
    const qint64 rest = wallMSecs % 86400000;
    return int(rest < 0 ? rest + 86400000 : rest);
}
