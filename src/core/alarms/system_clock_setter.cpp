/*
 * Sets the kernel clock unless it is already kept synchronised, and reports the outcome through
 * deliver() in each case.
 */
#include "core/alarms/system_clock_setter.h"

#include <sys/timex.h>

#include <cerrno>
#include <cstring>
#include <ctime>

bool SystemClockSetter::synchronisedAutomatically()
{
    timex state{}; // modes 0: read only
    // A failed query counts as not synchronised, so set() goes on to try the change.
    return adjtimex(&state) != -1 && !(state.status & STA_UNSYNC);
}

void SystemClockSetter::set(const QDateTime& utc, QObject* receiver, Done done)
{
    if (synchronisedAutomatically()) {
        deliver(receiver, std::move(done), ClockSetResult::automaticSync());
        return;
    }
    const int error = setKernelClock(utc);
    if (error == 0)
        deliver(receiver, std::move(done), ClockSetResult::done());
    else
        deliver(receiver, std::move(done), ClockSetResult::refused(QString::fromLocal8Bit(std::strerror(error))));
}

int SystemClockSetter::setKernelClock(const QDateTime& utc)
{
    const qint64 ms = utc.toMSecsSinceEpoch();
    // Splits milliseconds into seconds and nanoseconds: 1500 ms becomes 1 s and 500,000,000 ns.
    const timespec when{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    return clock_settime(CLOCK_REALTIME, &when) == 0 ? 0 : errno;
}
