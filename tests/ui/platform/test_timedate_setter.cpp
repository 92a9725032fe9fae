/*
 * Runs the clock setter against a fake time service on a private D-Bus daemon, so that neither the
 * system bus nor the real clock is touched. The daemon and two connections to it last for the
 * whole run: one exports the fake, the other is handed to the setter. A test sets the fake's
 * fields, asks for a time, then checks the calls the fake recorded and the result its receiver
 * heard. The service name is claimed before each test and released after it, so a test can give it
 * up early to play a missing service.
 */
#include "ui/platform/timedate_clock_setter.h"

#include "support/window_test_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <optional>

namespace {

// The setter finds the fake by this name and path together with the interface name in Q_CLASSINFO,
// so all three must match the real service.
const QString TimeService = QStringLiteral("org.freedesktop.timedate1");
const QString TimeObject = QStringLiteral("/org/freedesktop/timedate1");

// A stand-in for systemd's time service: the NTP flag it reports, the
// SetTime calls it took, and the error it answers them with, when one is set.
class FakeTimedate : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")
    Q_PROPERTY(bool NTP READ ntp)

public:
    struct SetTimeCall {
        // Microseconds: an offset from the present time when `relative` is true, otherwise a time
        // since the epoch.
        qlonglong usec;
        bool relative;
        // The argument of the call itself, kept apart from the flag on the message, which is
        // recorded in mayAskUser.
        bool interactive;
        bool mayAskUser; // the message allows interactive authorisation
    };

    bool ntpEnabled = false;
    // Empty means no error. A name set here wins over holdReply.
    QString errorName;
    QString errorText;
    bool holdReply = false; // keep the answer in `held` until the test sends it
    QDBusMessage held;
    QList<SetTimeCall> calls;

    bool ntp() const { return ntpEnabled; }

public slots:
    // message() and the reply functions are valid only while a bus call is being handled. With no
    // error and no hold, Qt sends the empty reply when the slot returns, which the caller takes as
    // success.
    Q_SCRIPTABLE void SetTime(qlonglong usec, bool relative, bool interactive)
    {
        calls.append({usec, relative, interactive, message().isInteractiveAuthorizationAllowed()});
        if (!errorName.isEmpty()) {
            sendErrorReply(errorName, errorText);
        } else if (holdReply) {
            // Keeps Qt from answering on return. The message is stored because the later reply has
            // to be created from it.
            setDelayedReply(true);
            held = message();
        }
    }
};

// What a receiver heard.
struct Heard {
    // Counted rather than flagged, so that a second answer shows up as 2.
    int count = 0;
    ClockSetResult last;
};

} // namespace

class TestTimedateSetter : public QObject {
    Q_OBJECT

    QProcess daemon;
    QString address;
    FakeTimedate fake;
    // Optional because a QDBusConnection cannot be made without a name or an address, and the
    // address is known only once the daemon runs.
    std::optional<QDBusConnection> serviceSide;
    std::optional<QDBusConnection> clientSide;

    TimedateClockSetter setter() const
    {
        return TimedateClockSetter(*clientSide, TimedateClockSetter::FirstTry::TimeService);
    }

    // Asks for `utc` and waits for the one answer.
    static void ask(TimedateClockSetter& clockSetter, const QDateTime& utc, Heard& heard)
    {
        // Lives until the end of this function, past the waiting, so the answer still has a
        // receiver when it comes.
        QObject receiver;
        clockSetter.set(utc, &receiver, [&heard](const ClockSetResult& result) {
            ++heard.count;
            heard.last = result;
        });
        // The answer must come later through the event loop, even when the failure is known at
        // once, so that a caller's code after set() runs before its callback.
        QVERIFY2(heard.count == 0, "answered inside set()");
        // A failed check here returns from this helper only, not from the test that called it, so
        // the tests check heard.count again themselves.
        QVERIFY2(QTest::qWaitFor([&heard] { return heard.count > 0; }, 5000), "no answer");
        QTest::qWait(50); // room for a second answer that must not come
    }

private slots:
    void initTestCase()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // A skip in initTestCase skips the tests of the whole class.
        if (program.isEmpty())
            QSKIP("dbus-daemon is not installed (scripts/install-deps installs it); the test needs a private bus");
        // The address is written to descriptor 1, standard output, where readLine picks it up
        // below. Without --nofork the daemon could detach from this QProcess, and terminate()
        // would no longer reach it.
        daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--print-address=1"),
                               QStringLiteral("--nofork")});
        QVERIFY2(daemon.waitForStarted(), qPrintable(daemon.errorString()));
        QTRY_VERIFY2(daemon.canReadLine(), qPrintable(QString::fromLocal8Bit(daemon.readAllStandardError())));
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();

        // The names must differ, since connectToBus returns the existing connection for a name
        // already in use. With two connections the calls really pass through the daemon.
        serviceSide = QDBusConnection::connectToBus(address, QStringLiteral("time service"));
        clientSide = QDBusConnection::connectToBus(address, QStringLiteral("program"));
        QVERIFY2(serviceSide->isConnected(), qPrintable(serviceSide->lastError().message()));
        QVERIFY2(clientSide->isConnected(), qPrintable(clientSide->lastError().message()));
        const auto exported = QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties;
        QVERIFY(serviceSide->registerObject(TimeObject, &fake, exported));
    }
    void cleanupTestCase()
    {
        // Dropped before disconnecting, because a connection stays open while a QDBusConnection
        // object still refers to it. The daemon goes last, when nobody uses it any more.
        serviceSide.reset();
        clientSide.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("time service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(3000);
        }
    }
    void init()
    {
        // One fake serves all tests, so whatever the last one set or recorded is cleared before
        // the name is claimed again.
        fake.ntpEnabled = false;
        fake.errorName.clear();
        fake.errorText.clear();
        fake.holdReply = false;
        fake.held = QDBusMessage();
        fake.calls.clear();
        QVERIFY(serviceSide->registerService(TimeService));
    }
    void cleanup()
    {
        serviceSide->unregisterService(TimeService);
    }

    void keptInStepByTheServiceChangesNothing()
    {
        // The setter has to read the NTP property before anything else: when it is on, the result
        // is AutomaticSync and SetTime is not called.
        fake.ntpEnabled = true;
        TimedateClockSetter clockSetter = setter();
        Heard heard;
        ask(clockSetter, QDateTime::currentDateTimeUtc().addSecs(3600), heard);
        QCOMPARE(heard.count, 1);
        QCOMPARE(heard.last.outcome, ClockSetResult::Outcome::AutomaticSync);
        QVERIFY(fake.calls.isEmpty());
    }

    void setsTheTimeByItsOffset_data()
    {
        QTest::addColumn<qint64>("offsetMs");
        // The service counts in microseconds, so 90,500 ms must arrive as 90,500,000. The row
        // below gives -7,200,000,000, which is too large for 32 bits and so also checks the width
        // of the argument.
        QTest::newRow("ahead") << qint64(90'500);
        QTest::newRow("behind") << qint64(-2 * 3600 * 1000);
    }
    void setsTheTimeByItsOffset()
    {
        QFETCH(qint64, offsetMs);
        const QDateTime now(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        // With the clock fixed, the wanted time minus now is exactly offsetMs; a running clock
        // would add the milliseconds that pass before the call.
        ScopedClock clock(now);
        TimedateClockSetter clockSetter = setter();
        Heard heard;
        ask(clockSetter, now.addMSecs(offsetMs), heard);
        QCOMPARE(heard.count, 1);
        QCOMPARE(heard.last.outcome, ClockSetResult::Outcome::Done);
        QCOMPARE(fake.calls.size(), 1);
        QCOMPARE(fake.calls[0].usec, offsetMs * 1000);
        QVERIFY(fake.calls[0].relative);
        QVERIFY(fake.calls[0].interactive);
        QVERIFY(fake.calls[0].mayAskUser);
    }

    void refusalGivesTheServiceReason()
    {
        fake.errorName = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
        fake.errorText = QStringLiteral("Permission denied");
        TimedateClockSetter clockSetter = setter();
        Heard heard;
        ask(clockSetter, QDateTime::currentDateTimeUtc().addSecs(60), heard);
        QCOMPARE(heard.count, 1);
        QCOMPARE(heard.last.outcome, ClockSetResult::Outcome::Refused);
        // The reason passed on is the text of the error, not its D-Bus name.
        QCOMPARE(heard.last.reason, QString("Permission denied"));
        QCOMPARE(fake.calls.size(), 1);
    }

    void noServiceIsRefused_data()
    {
        QTest::addColumn<bool>("busConnected");
        QTest::addColumn<QString>("reasonNames");
        // Two ways to be without the service: a working bus on which nobody owns the name, and a
        // connection that was never made. The reason must name the part that is missing.
        QTest::newRow("service not running") << true << "time service";
        QTest::newRow("no bus") << false << "system bus";
    }
    void noServiceIsRefused()
    {
        QFETCH(bool, busConnected);
        QFETCH(QString, reasonNames);
        serviceSide->unregisterService(TimeService);
        const QString unreachable = QStringLiteral("no bus here");
        // A failed connectToBus still returns an object, only a disconnected one, so the setter
        // can be built and has to report the failure through its answer.
        TimedateClockSetter clockSetter(
            busConnected ? *clientSide
                         : QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), unreachable),
            TimedateClockSetter::FirstTry::TimeService);
        Heard heard;
        ask(clockSetter, QDateTime::currentDateTimeUtc().addSecs(60), heard);
        QDBusConnection::disconnectFromBus(unreachable);
        QCOMPARE(heard.count, 1);
        QCOMPARE(heard.last.outcome, ClockSetResult::Outcome::Refused);
        QVERIFY2(heard.last.reason.contains(reasonNames), qPrintable(heard.last.reason));
        QVERIFY(fake.calls.isEmpty());
    }

    void goneReceiverHearsNothing()
    {
        fake.holdReply = true;
        TimedateClockSetter clockSetter = setter();
        // On the heap, so that it can be deleted while the call is still pending.
        auto* receiver = new QObject;
        int heard = 0;
        clockSetter.set(QDateTime::currentDateTimeUtc().addSecs(60), receiver,
                        [&heard](const ClockSetResult&) { ++heard; });
        // Gone while the service holds its answer, as while the user is asked.
        QTRY_COMPARE(fake.calls.size(), 1);
        delete receiver;
        // Only now does the held call get its answer. The wait after it gives the reply time to
        // reach the client, where a callback that was still alive would raise the count.
        QVERIFY(serviceSide->send(fake.held.createReply()));
        QTest::qWait(200);
        QCOMPARE(heard, 0);
    }
};

QTEST_GUILESS_MAIN(TestTimedateSetter)
#include "test_timedate_setter.moc"
