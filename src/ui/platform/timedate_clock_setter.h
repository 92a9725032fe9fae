#pragma once

#include "core/alarms/clock_setter.h"

#include <QDBusConnection>

// Sets the clock as a desktop program may: itself when the process holds the
// right to, otherwise through systemd's time service on the system bus, which
// asks the user for permission (polkit) when the desktop requires it.
class TimedateClockSetter : public ClockSetter {
public:
    enum class FirstTry {
        KernelClock, // clock_settime first; the service only when it is not permitted
        TimeService, // the service only, leaving the process's own right unused
    };

    explicit TimedateClockSetter(const QDBusConnection& bus = QDBusConnection::systemBus(),
                                 FirstTry first = FirstTry::KernelClock);

    void set(const QDateTime& utc, QObject* receiver, Done done) override;

private:
    void askTimeService(const QDateTime& utc, QObject* receiver, Done done);

    QDBusConnection bus;
    FirstTry first;
};
