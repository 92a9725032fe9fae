#include "core/alarms/clock_correction.h"

#include <cstdlib>

ClockCorrection correctClock(const QDateTime& systemUtc, const QTime& serverUtc)
{
    const QDateTime system = systemUtc.toUTC();
    const QTime time(serverUtc.hour(), serverUtc.minute(), serverUtc.second());
    // The system's own date first, so that a tie (exactly twelve hours) keeps it.
    QDateTime best(system.date(), time, Qt::UTC);
    for (int days : {-1, 1}) {
        const QDateTime candidate(system.date().addDays(days), time, Qt::UTC);
        if (std::llabs(system.msecsTo(candidate)) < std::llabs(system.msecsTo(best)))
            best = candidate;
    }
    return {best, system.msecsTo(best)};
}
