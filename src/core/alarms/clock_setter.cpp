/*
 * Hands out the clock setter in use, words its results for the user and delivers them. An
 * installed setter takes precedence over the built-in system one, and a setter's answer goes
 * through deliver(), which queues it on the event loop.
 */
#include "core/alarms/clock_setter.h"

#include "core/alarms/system_clock_setter.h"

#include <QCoreApplication>

namespace {
// Not owned: whoever installs a setter keeps it alive until another, or nullptr, is installed.
ClockSetter* installed = nullptr;
}

QString clockNotChangedMessage(const QString& reason)
{
    return QCoreApplication::translate("ClockSetter", "The system clock was not changed: %1.").arg(reason);
}

QString clockSetMessage(const ClockSetResult& result)
{
    switch (result.outcome) {
    case ClockSetResult::Outcome::Done:
        return {};
    case ClockSetResult::Outcome::AutomaticSync:
        return ClockKeptInStepMessage();
    case ClockSetResult::Outcome::Refused:
        break;
    }
    return clockNotChangedMessage(result.reason);
}

ClockSetter& ClockSetter::instance()
{
    static SystemClockSetter system;
    return installed ? *installed : system;
}

void ClockSetter::install(ClockSetter* setter)
{
    installed = setter;
}

void ClockSetter::deliver(QObject* receiver, Done done, const ClockSetResult& result)
{
    // Without a receiver the answer still comes through the event loop.
    QObject* context = receiver ? receiver : QCoreApplication::instance();
    // Queued even when the receiver lives in the calling thread, so `done` never runs before the
    // caller has returned. The receiver as context drops the call if it is destroyed first.
    QMetaObject::invokeMethod(context, [done = std::move(done), result] { done(result); },
                              Qt::QueuedConnection);
}
