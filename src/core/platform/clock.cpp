/*
 * Answers every question about the time from one shared variable, which overrides both the system
 * clock and the steady counter while it holds a valid moment.
 */
#include "core/platform/clock.h"

#include <QElapsedTimer>

namespace {
QDateTime fixedNow;
}

QDateTime Clock::now()
{
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setNow(const QDateTime& fixed)
{
    fixedNow = fixed;
}

qint64 Clock::steadyMilliseconds()
{
    if (fixedNow.isValid())
        return fixedNow.toMSecsSinceEpoch();
    QElapsedTimer steady;
    steady.start();
    return steady.msecsSinceReference();
}
