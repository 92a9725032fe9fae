#pragma once

#include "core/alarms/clock_setter.h"

// Sets the clock with clock_settime, which needs CAP_SYS_TIME; a desktop
// user without it gets the system's refusal as the reason.
class SystemClockSetter : public ClockSetter {
public:
    void set(const QDateTime& utc, QObject* receiver, Done done) override;

    // True when a time daemon keeps the kernel clock synchronised, so that a
    // change made here would soon be undone.
    static bool synchronisedAutomatically();

    // Sets the kernel clock at once: 0, or the errno of the refusal.
    static int setKernelClock(const QDateTime& utc);
};
