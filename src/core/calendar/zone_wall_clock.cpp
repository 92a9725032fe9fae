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

ZoneWallClock ZoneWallClock::remembered(const QTimeZone& zone, qint64 fromMSecs, qint64 toMSecs)
{
    return RememberClock(zone.id(), fromMSecs, toMSecs, [&] { return zone; });
}

ZoneWallClock ZoneWallClock::rememberedSystem(qint64 fromMSecs, qint64 toMSecs)
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    return RememberClock(id, fromMSecs, toMSecs, [&] { return QTimeZone(id); });
}
