/*
 * Cuts clock readings to whole minutes and sorts an alarm into ahead, due or missed by comparing
 * those minutes.
 */
#include "core/alarms/alarm_minute.h"

#include <algorithm>

QDateTime WallMinute(const QDate& date, const QTime& time)
{
    return QDateTime(date, QTime(time.hour(), time.minute()), Qt::UTC);
}

QDateTime WallMinute(const QDateTime& moment)
{
    return WallMinute(moment.date(), moment.time());
}

QDateTime StartOfMinute(const QDateTime& moment)
{
    const QTime t = moment.time();
    return QDateTime(moment.date(), QTime(t.hour(), t.minute()));
}

DueMinutes DueMinutesAt(const QDateTime& now)
{
    const QDateTime last = WallMinute(now);
    // When the clock jumps from 01:59 to 03:00, a minute ago reads 01:59 and the clock's previous
    // minute 02:59; the smaller makes 02:30 due.
    return {std::min(WallMinute(now.addSecs(-60)), last.addSecs(-60)), last};
}

AlarmMinute ClassifyAlarmMinute(const QDate& date, const QTime& time, const QDateTime& now)
{
    const QDateTime alarm = WallMinute(date, time);
    const DueMinutes due = DueMinutesAt(now);
    if (alarm > due.last)
        return AlarmMinute::Ahead;
    return alarm >= due.first ? AlarmMinute::Due : AlarmMinute::Missed;
}

int MillisecondsToNextMinute(const QDateTime& now)
{
    const QTime time = now.time();
    // From 1 to 60000: exactly on a minute it gives a full minute, never 0.
    return 60000 - (time.second() * 1000 + time.msec());
}
