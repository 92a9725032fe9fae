/*
 * Builds and tears down the parts of the fixture in a fixed order, resetting the shared snooze
 * state at both ends so that no test inherits another's.
 */
#include "support/notice_test_case.h"

#include "core/alarms/snooze_state.h"

#include <QTest>

void NoticeTestCase::requireSessionBus()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QFAIL("no session bus: run the test under dbus-run-session, as ctest does");
}

void NoticeTestCase::start()
{
    env.emplace();
    sound.emplace();
    SharedSnooze::program() = SharedSnooze();
    server.emplace();
    // A failure here returns from start() at once, so notifications stays empty and is not
    // installed.
    QVERIFY2(server->isRegistered(), qPrintable(server->problem));
    notifications.emplace(QDBusConnection::sessionBus());
    DesktopNotifications::install(&*notifications);
}

void NoticeTestCase::stop()
{
    env.reset(); // the windows left open go first
    notifications.reset();
    server.reset();
    sound.reset();
    SharedSnooze::program() = SharedSnooze();
}
