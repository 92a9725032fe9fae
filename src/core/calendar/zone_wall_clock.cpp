#include "core/calendar/zone_wall_clock.h"

#include <QDateTime>

#include <array>
#include <limits>
#include <optional>

namespace {

struct RememberedClock {
    QByteArray zoneId;
    qint64 fromMSecs = 0;
    qint64 toMSecs = 0;
    std::optional<ZoneWallClock> clock;
};

// A few zones over one stretch is what a shown month needs; per thread, as
// the import's worker may expand too.
thread_local std::array<RememberedClock, 8> RememberedClocks;
thread_local size_t NextRememberedClock = 0;
// The system's zone a SystemZoneRead took; empty when none lives.
thread_local QByteArray ReadSystemZone;

QByteArray systemZoneId()
{
    return ReadSystemZone.isEmpty() ? QTimeZone::systemTimeZoneId() : ReadSystemZone;
}

// The zone a read takes as the system's; Qt's own idea of it when the
// name names no zone Qt knows.
QTimeZone systemZone()
{
    const QTimeZone named(systemZoneId());
    return named.isValid() ? named : QTimeZone::systemTimeZone();
}

constexpr qint64 DayMSecs = 86400000;

template <typename MakeZone>
ZoneWallClock RememberClock(const QByteArray& zoneId, qint64 fromMSecs, qint64 toMSecs, MakeZone makeZone)
{
    for (const RememberedClock& known : RememberedClocks) {
        if (known.clock && known.fromMSecs == fromMSecs && known.toMSecs == toMSecs && known.zoneId == zoneId)
            return *known.clock;
    }
    RememberedClock& slot = RememberedClocks[NextRememberedClock++ % RememberedClocks.size()];
    slot.zoneId = zoneId;
    slot.fromMSecs = fromMSecs;
    slot.toMSecs = toMSecs;
    // Made in place: Qt 6.4's QVarLengthArray loses the heap storage it
    // holds when another is moved into it.
    slot.clock.reset();
    slot.clock.emplace(makeZone(), fromMSecs, toMSecs);
    return *slot.clock;
}

} // namespace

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

qint64 ZoneWallClock::wallOf(qint64 instant) const
{
    qsizetype i = periods.size() - 1;
    while (i > 0 && instant < periods[i].fromMSecs)
        --i;
    return instant + periods[i].offsetMSecs;
}

ZoneWallClock ZoneWallClock::remembered(const QTimeZone& zone, qint64 fromMSecs, qint64 toMSecs)
{
    return RememberClock(zone.id(), fromMSecs, toMSecs, [&] { return zone; });
}

ZoneWallClock ZoneWallClock::rememberedSystem(qint64 fromMSecs, qint64 toMSecs)
{
    const QByteArray id = systemZoneId();
    return RememberClock(id, fromMSecs, toMSecs, [&] { return QTimeZone(id); });
}

SystemZoneRead::SystemZoneRead() : outermost(ReadSystemZone.isEmpty())
{
    if (outermost)
        ReadSystemZone = QTimeZone::systemTimeZoneId();
}

SystemZoneRead::~SystemZoneRead()
{
    if (outermost)
        ReadSystemZone.clear();
}

// Two days beyond the dates hold every instant that shows on them in any zone.
LocalWallClock::LocalWallClock(const QDate& from, const QDate& to)
    : zone(systemZone()), fromMSecs(WallMSecs(from, QTime(0, 0)) - 2 * DayMSecs),
      toMSecs(WallMSecs(to, QTime(0, 0)) + 3 * DayMSecs), clock(zone, fromMSecs - DayMSecs, toMSecs + DayMSecs)
{
}

qint64 LocalWallClock::wallOf(qint64 instant) const
{
    if (instant >= fromMSecs && instant < toMSecs)
        return clock.wallOf(instant);
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(instant, zone);
    return WallMSecs(wall.date(), wall.time());
}

qint64 LocalWallClock::wallOf(const QDateTime& moment) const
{
    if (moment.timeSpec() == Qt::LocalTime)
        return WallMSecs(moment.date(), moment.time());
    return wallOf(moment.toMSecsSinceEpoch());
}

qint64 LocalWallClock::instantOf(qint64 wallMSecs) const
{
    if (wallMSecs >= fromMSecs && wallMSecs < toMSecs)
        return clock.instantOf(wallMSecs);
    return ZoneWallClock(zone, wallMSecs - 2 * DayMSecs, wallMSecs + 2 * DayMSecs).instantOf(wallMSecs);
}
