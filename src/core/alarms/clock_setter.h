#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <QCoreApplication>

class QObject;

// What became of a request to set the system clock.
struct ClockSetResult {
    enum class Outcome { Done, Refused, AutomaticSync };
    Outcome outcome = Outcome::Done;
    QString reason; // Refused: why, in the system's words

    static ClockSetResult done() { return {}; }
    static ClockSetResult refused(const QString& why) { return {Outcome::Refused, why}; }
    static ClockSetResult automaticSync() { return {Outcome::AutomaticSync, {}}; }
};

// The information message for a result; empty when the clock was set. A
// refusal is told, since one that says nothing looks like success.
QString clockSetMessage(const ClockSetResult& result);
QString clockNotChangedMessage(const QString& reason);
inline QString ClockKeptInStepMessage()
{
    return QCoreApplication::translate("ClockSetter", "The system clock was not changed: the system keeps it in step automatically.");
}

// Sets the system clock. The desktop may ask the user for permission, which
// can take seconds, so the result comes back through the event loop.
class ClockSetter {
public:
    using Done = std::function<void(const ClockSetResult&)>;

    virtual ~ClockSetter() = default;

    // Sets the clock to `utc`. `done` runs later on receiver's thread, never
    // inside set(), and not at all once receiver is destroyed (a window that
    // closes while the desktop asks for permission hears nothing).
    virtual void set(const QDateTime& utc, QObject* receiver, Done done) = 0;

    // The installed setter; without one, clock_settime. Installing does not
    // take ownership; nullptr returns to the default.
    static ClockSetter& instance();
    static void install(ClockSetter* setter);

protected:
    static void deliver(QObject* receiver, Done done, const ClockSetResult& result);
};
