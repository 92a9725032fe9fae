#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Alarms are kept by the minute the wall clock shows, and the wall clock is
// not steady: the spring change of daylight saving skips an hour, the autumn
// one shows an hour twice, and the user, a time server or a suspend moves it.
// So the tick compares an alarm's minute with its own as the clock reads
// them, never as moments.

// A wall-clock reading, seconds dropped, as a value that compares as the
// clock reads (whatever the zone's offset); not a moment.
QDateTime WallMinute(const QDate& date, const QTime& time);
QDateTime WallMinute(const QDateTime& moment);

// The minutes a tick at `now` rings as due, both ends included: its own and,
// for a program too busy to tick in time, the minute before. That is the
// minute a minute of real time ago, which after the spring change is the
// last one before the gap, so that a skipped minute rings at the first
// minute after it; and the clock's own minute before, which after the
// autumn change is the earlier one.
struct DueMinutes {
    QDateTime first;
    QDateTime last;

    bool contains(const QDateTime& wallMinute) const { return wallMinute >= first && wallMinute <= last; }
};
DueMinutes DueMinutesAt(const QDateTime& now);

// Where a one-off alarm's minute stands at a tick: still to come, due now,
// or passed without ringing.
enum class AlarmMinute { Ahead, Due, Missed };
AlarmMinute ClassifyAlarmMinute(const QDate& date, const QTime& time, const QDateTime& now);

// The moment's minute, seconds dropped: a moment in local time, unlike
// WallMinute.
QDateTime StartOfMinute(const QDateTime& moment);

// Milliseconds from `now` to the start of the next minute.
int MillisecondsToNextMinute(const QDateTime& now);
