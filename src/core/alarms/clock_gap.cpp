/*
 * Compares the wall clock with the steady clock between two ticks to tell a stall from a jump,
 * then turns that into the span whose alarms count as missed.
 */
#include "core/alarms/clock_gap.h"

#include "core/alarms/alarm_store.h"

namespace {

constexpr qint64 JumpToleranceMs = ClockJumpToleranceSeconds * 1000;

} // namespace

QDateTime StartOfMinute(const QDateTime& moment)
{
    const QTime t = moment.time();
    return QDateTime(moment.date(), QTime(t.hour(), t.minute()));
}

ClockGap ClassifyGap(const TickClocks& previous, const TickClocks& now)
{
    if (!previous.wall.isValid() || !now.wall.isValid())
        return ClockGap::None;
    const qint64 wallMs = previous.wall.msecsTo(now.wall);
    const qint64 steadyMs =
        previous.steadyMs && now.steadyMs ? *now.steadyMs - *previous.steadyMs : wallMs;
    // Ten minutes of wall time against ten steady seconds drift by 590 s, a jump; ten minutes on
    // both drift by 0, a stall.
    const qint64 drift = wallMs - steadyMs;
    if (drift > JumpToleranceMs)
        return ClockGap::JumpedForward;
    if (drift < -JumpToleranceMs)
        return ClockGap::JumpedBack;
    return wallMs > JumpToleranceMs ? ClockGap::Stall : ClockGap::None;
}

std::optional<MissedSpan> MissedSpanBetween(const TickClocks& previous, const TickClocks& now)
{
    switch (ClassifyGap(previous, now)) {
    case ClockGap::JumpedForward:
        return MissedSpan{previous.wall, StartOfMinute(now.wall)};
    case ClockGap::Stall:
        // From 10:00:05 to 10:05:20 the span ends before 10:04, so 10:01 to 10:03 are missed.
        return MissedSpan{previous.wall, AddMinutes(StartOfMinute(now.wall), -1)};
    case ClockGap::None:
    case ClockGap::JumpedBack:
        break;
    }
    return std::nullopt;
}
