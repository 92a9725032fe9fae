#include "app/main_form.h"
#include "app/wake_watcher.h"
#include "core/alarms/alarm_tick.h"
#include "core/store/store_helpers.h"
#include "support/main_form_support.h"
#include "support/window_test_support.h"
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/reminder_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// The captions of the reminder windows open, sorted.
QStringList reminderCaptions()
{
    QStringList captions;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* reminder = qobject_cast<Tfrm_Reminder*>(widget); reminder && reminder->isVisible())
            captions << reminder->windowTitle();
    }
    captions.sort();
    return captions;
}

} // namespace

// Waking from a suspend runs the tick at once. A private bus of our own
// stands in for the system bus, and the test sends logind's signal on it.
class TestWake : public QObject {
    Q_OBJECT

    QProcess daemon;
    std::optional<QDBusConnection> logind; // the test's side, playing logind
    std::optional<WindowTestEnvironment> env;

    // Sends true for going to sleep and false for waking. A failed check in here leaves just this
    // helper, and the calling test goes on.
    void prepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
            QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        QVERIFY(logind->send(signal));
    }

private slots:
    void initTestCase()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            QSKIP("dbus-daemon is not installed (scripts/install-deps installs it); the test needs a private bus");
        // The address goes to descriptor 1, standard output, where it is read below. Without
        // --nofork the daemon could detach, and terminate() would no longer reach it.
        daemon.start(program, {QStringLiteral("--config-file=" SYSTEM_BUS_CONFIG), QStringLiteral("--print-address=1"),
                               QStringLiteral("--nofork")});
        QVERIFY2(daemon.waitForStarted(), qPrintable(daemon.errorString()));
        QTRY_VERIFY2(daemon.canReadLine(), qPrintable(QString::fromLocal8Bit(daemon.readAllStandardError())));
        const QString address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        // Before anything asks for the system bus, which Qt connects once.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toLocal8Bit());
        QVERIFY2(QDBusConnection::systemBus().isConnected(),
                 qPrintable(QDBusConnection::systemBus().lastError().message()));
        logind = QDBusConnection::connectToBus(address, QStringLiteral("logind"));
        QVERIFY2(logind->isConnected(), qPrintable(logind->lastError().message()));
        // The program's system bus is ours.
        QVERIFY(logind->interface()->isServiceRegistered(QDBusConnection::systemBus().baseService()));
    }
    void cleanupTestCase()
    {
        logind.reset();
        // Qt keeps a named connection open until it is disconnected by name; resetting the
        // optional merely drops the handle.
        QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(3000);
        }
    }
    void init() { env.emplace(); } // now is 12/15/2026 10:30 AM
    void cleanup() { env.reset(); }

    void wakingRunsTheTickAtOnce()
    {
        RecordingSound sound;
        QVERIFY(WriteSetting("Alarms\\12/15/2026", "10:30 AM", "Back from the lunch break|Bell.wav"));
        TClass_Chronella form;
        QVERIFY(!frm_Alarm);

        // Going to sleep rings nothing.
        prepareForSleep(true);
        // That nothing happens can't be waited for as an event, so the signal gets a fixed time to
        // cross the bus.
        QTest::qWait(300);
        QVERIFY(!frm_Alarm);

        QElapsedTimer waited;
        waited.start();
        prepareForSleep(false);
        QTRY_VERIFY_WITH_TIMEOUT(frm_Alarm, 2000);
        QVERIFY(waited.elapsed() < 5000); // not the ten-second timer
        QCOMPARE(child<QLabel>(frm_Alarm, "Label2")->text(), QString("Back from the lunch break"));
        // The one-off alarm is removed from the store once it has rung.
        QVERIFY(ReadSetting("Alarms\\12/15/2026", "10:30 AM").isEmpty());
        // The next tick comes a whole interval after this one.
        QVERIFY(child<QTimer>(&form, "Timer1")->remainingTime() > 8000);
    }

    // Back from a suspend the reminders are looked for again, so that one who
    // suspends instead of restarting sees them: one added since shows, one
    // shown already today does not show again.
    void wakingLooksForRemindersAgain()
    {
        QVERIFY(WriteSetting("Events\\12/16/2026\\Reminders\\Day Before", "9:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/16/2026\\Events", "9:00 AM", "Dentist"));
        TClass_Chronella form;
        tick(form);
        QCOMPARE(reminderCaptions(), QStringList{"Reminder - Dentist"});

        QVERIFY(WriteSetting("Events\\12/16/2026\\Reminders\\Day Before", "11:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/16/2026\\Events", "11:00 AM", "Car service"));
        prepareForSleep(true);
        prepareForSleep(false);
        QTRY_COMPARE_WITH_TIMEOUT(reminderCaptions(), (QStringList{"Reminder - Car service", "Reminder - Dentist"}),
                                  2000);
    }

    void withoutABusNothingIsHeardOrReported()
    {
        const QString name = QStringLiteral("no bus here");
        // The pattern matches a warning with at least one character, so a complaint about the
        // unreachable bus fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        {
            // No socket exists at this path, so the watcher holds an unconnected bus. The signal
            // sent below travels on the private bus and must not reach it. The block ends the
            // watcher before its connection is removed by name.
            WakeWatcher watcher(nullptr, QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name));
            QSignalSpy woke(&watcher, &WakeWatcher::woke);
            prepareForSleep(false);
            QTest::qWait(200);
            QVERIFY(woke.isEmpty());
        }
        QDBusConnection::disconnectFromBus(name);
    }
};

QTEST_MAIN(TestWake)
#include "test_wake.moc"
