#include "ui/platform/timedate_clock_setter.h"

#include "core/alarms/system_clock_setter.h"
#include "core/platform/clock.h"

#include "ui/platform/dbus_answer.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <cerrno>
#include <cstring>

namespace {

const QString Service = QStringLiteral("org.freedesktop.timedate1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/timedate1");
const QString Interface = QStringLiteral("org.freedesktop.timedate1");

// The user may take a while over the desktop's password prompt; the bus's
// own 25 seconds would cut them short.
constexpr int PermissionTimeoutMs = 5 * 60 * 1000;

QString serviceMissingReason()
{
    return QCoreApplication::translate("TimedateClockSetter", "the system's date and time service (%1) is not available").arg(Service);
}

ClockSetResult refusalOf(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::Disconnected:
        return ClockSetResult::refused(serviceMissingReason());
    default:
        return ClockSetResult::refused(error.message().isEmpty() ? error.name() : error.message());
    }
}


// Moves the clock by the offset; the service asks the user when it must.
void setTime(const QDBusConnection& bus, qint64 offsetUsec, QObject* context, ClockSetter::Done done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, QStringLiteral("SetTime"));
    const bool relative = true;
    const bool interactive = true;
    call << offsetUsec << relative << interactive;
    call.setInteractiveAuthorizationAllowed(true);
    WhenAnswered(bus.asyncCall(call, PermissionTimeoutMs), context,
                 [done = std::move(done)](const QDBusPendingCall& answered) {
                     const QDBusPendingReply<> reply = answered;
                     done(reply.isError() ? refusalOf(reply.error()) : ClockSetResult::done());
                 });
}

} // namespace

TimedateClockSetter::TimedateClockSetter(const QDBusConnection& connection, FirstTry firstTry)
    : bus(connection), first(firstTry)
{
}

void TimedateClockSetter::set(const QDateTime& utc, QObject* receiver, Done done)
{
    if (first == FirstTry::KernelClock) {
        if (SystemClockSetter::synchronisedAutomatically()) {
            deliver(receiver, std::move(done), ClockSetResult::automaticSync());
            return;
        }
        const int error = SystemClockSetter::setKernelClock(utc);
        if (error != EPERM) {
            deliver(receiver, std::move(done),
                    error == 0 ? ClockSetResult::done()
                               : ClockSetResult::refused(QString::fromLocal8Bit(std::strerror(error))));
            return;
        }
    }
    askTimeService(utc, receiver, std::move(done));
}

void TimedateClockSetter::askTimeService(const QDateTime& utc, QObject* receiver, Done done)
{
    if (!bus.isConnected()) {
        const QString reason = QCoreApplication::translate("TimedateClockSetter", "there is no system bus to reach the system's date and time service");
        deliver(receiver, std::move(done), ClockSetResult::refused(reason));
        return;
    }
    // Without a receiver the answer still comes through the event loop.
    QObject* context = receiver ? receiver : QCoreApplication::instance();

    // A service that keeps the clock in step itself refuses a change.
    QDBusMessage readNtp = QDBusMessage::createMethodCall(Service, ObjectPath,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
    readNtp << Interface << QStringLiteral("NTP");
    WhenAnswered(bus.asyncCall(readNtp), context, [connection = bus, utc, context, done](const QDBusPendingCall& call) {
        const QDBusPendingReply<QDBusVariant> ntp = call;
        if (ntp.isError()) {
            done(refusalOf(ntp.error()));
            return;
        }
        if (ntp.value().variant().toBool()) {
            done(ClockSetResult::automaticSync());
            return;
        }
        // Relative, so that the time the user spends on the permission
        // prompt does not put the clock behind. Clock::now() is the system
        // clock in the program.
        setTime(connection, Clock::now().msecsTo(utc) * 1000, context, done);
    });
}
