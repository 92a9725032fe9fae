#pragma once

#include <QDateTime>

#include <optional>

// Both clocks as one tick read them: the wall clock, which a suspend, a
// time server or the user may move, and a steady count that only runs.
struct TickClocks {
    QDateTime wall;
    std::optional<qint64> steadyMs; // empty: unknown, taken to have run with the wall clock
};

// What happened between two ticks.
enum class ClockGap {
    None,          // the ordinary ten seconds
    Stall,         // both clocks ran on for more than a minute: no tick came
    JumpedForward, // the wall clock ran more than a minute ahead of the steady one
    JumpedBack,    // the wall clock ran more than a minute behind the steady one
};

// The moment's minute, seconds dropped.
QDateTime StartOfMinute(const QDateTime& moment);

// More drift than this between the two clocks is a jump, not timer jitter.
constexpr qint64 ClockJumpToleranceSeconds = 60;

ClockGap ClassifyGap(const TickClocks& previous, const TickClocks& now);

// The moments between two ticks whose one-off alarms count as missed, both
// ends excluded.
struct MissedSpan {
    QDateTime after;
    QDateTime before;

    bool contains(const QDateTime& moment) const { return moment > after && moment < before; }
};

// After a jump forward the whole skipped span counts, up to the minute of
// `now`: nothing in it had its minute on the clock. After a stall the last
// minute before `now` is left to the one-minute look-back, which rings it
// as due. Nothing counts after a jump back: those minutes were seen already.
std::optional<MissedSpan> MissedSpanBetween(const TickClocks& previous, const TickClocks& now);
