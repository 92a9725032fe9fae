/*
 * Gives the current moment, or the one setNow() stored while that is valid.
 */
#include "core/platform/clock.h"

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
