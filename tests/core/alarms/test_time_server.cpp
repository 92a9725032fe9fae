/*
 * Runs the time client against fake servers on the local machine, then checks the steps around it:
 * reading the server setting, turning seconds into a time of day, working out the corrected clock
 * and reporting the result of setting it. The client tests attach signal spies before request()
 * and let the event loop bring the outcome, which is one signal, answered or failed, or none after
 * a cancel. The system clock stays untouched, because the correction is only calculated and the
 * clock setter is replaced by a fake.
 */
#include "core/alarms/clock_correction.h"
#include "core/alarms/clock_setter.h"
#include "core/alarms/time_client.h"
#include "core/alarms/time_server.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/fake_time_server.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QtEndian>

namespace {

// Decides which port request() connects to: that of the running fake server, or a closed one.
enum class Server { Answers, Refuses };

} // namespace

class TestTimeServer : public QObject {
    Q_OBJECT

private slots:
    void request_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QString>("expectedReason");

        const QByteArray morning = timeAnswer(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 45), Qt::UTC));
        QTest::newRow("good answer") << Server::Answers << morning << false << "10:30:45 AM" << "";
        // The four bytes must be enough: a server that does not hang up may not turn a good answer
        // into a time-out.
        QTest::newRow("good answer, server keeps the line open")
            << Server::Answers << morning << true << "10:30:45 AM" << "";
        // Not the four bytes of a time: never passed on to set the clock.
        QTest::newRow("more than four bytes") << Server::Answers << morning + "xx" << false << ""
                                              << "The time server's answer could not be read.";
        QTest::newRow("a web page") << Server::Answers << QByteArray("HTTP/1.0 400 Bad Request") << false << ""
                                    << "The time server's answer could not be read.";
        // Three bytes and then a close. Some data did arrive, so the reason differs from that of
        // the next row, where the server closes without sending a byte.
        QTest::newRow("short answer") << Server::Answers << morning.left(3) << false << ""
                                      << "The time server's answer could not be read.";
        QTest::newRow("nothing, then closed") << Server::Answers << QByteArray() << false << ""
                                              << "closed the connection without sending the time";
        // The only row that ends through the client's own 300 ms time-out; the checks on elapsed
        // time and ticks in request() apply to it alone.
        QTest::newRow("silence past the time-out") << Server::Answers << QByteArray() << true << ""
                                                   << "sent no time within 300 ms";
        QTest::newRow("refused connection") << Server::Refuses << QByteArray() << false << ""
                                            << "refused the connection";
    }

    // The client never blocks: a timer keeps firing while it waits.
    void request()
    {
        QFETCH(Server, server);
        QFETCH(QByteArray, answer);
        QFETCH(bool, hold);
        QFETCH(QString, expectedText);
        QFETCH(QString, expectedReason);
        ScopedFormats formats(FormatSettings::us());

        FakeTimeServer timeServer(answer, hold);
        const quint16 port = server == Server::Answers ? timeServer.serverPort() : closedPort();
        // The refused row never connects to the fake server, so it does not matter there whether
        // that one is listening.
        QVERIFY(server == Server::Refuses || timeServer.isListening());

        QObject window;
        auto* client = new TimeClient(&window);
        QSignalSpy answered(client, &TimeClient::answered);
        QSignalSpy failed(client, &TimeClient::failed);
        int ticks = 0;
        QTimer ticker;
        // The ticks are counted on the client's own thread, so they stop if the client blocks the
        // event loop.
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);

        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(client->request("127.0.0.1", port, 300));
        // Against the silent server, a request() that waited for its outcome would take the full
        // 300 ms and fail here.
        QVERIFY(elapsed.elapsed() < 250); // well before the time-out
        QCOMPARE(answered.count() + failed.count(), 0); // never from inside request()
        QVERIFY(!client->request("127.0.0.1", port, 300)); // one request at a time

        // Spins the event loop until the first signal of either kind; the 3000 ms limit is far
        // above the client's 300 ms, so a slow machine does not fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(answered.count() + failed.count(), 1, 3000);
        // An empty expected text marks a row that has to fail. The reason is matched by a part of
        // it, since the rows do not all give the whole message.
        if (expectedText.isEmpty()) {
            QCOMPARE(answered.count(), 0);
            const QString reason = failed.at(0).at(0).toString();
            QVERIFY2(reason.contains(expectedReason), qPrintable(reason));
        } else {
            QCOMPARE(failed.count(), 0);
            // The signal carries the time first and its text second. Both show the 10:30:45 that
            // the server sent as UTC, with no shift to the local zone.
            QCOMPARE(answered.at(0).at(1).toString(), expectedText);
            QCOMPARE(answered.at(0).at(0).toTime(), QTime::fromString(expectedText, "h:mm:ss AP"));
        }
        if (hold && expectedText.isEmpty()) {
            QVERIFY(elapsed.elapsed() >= 300);
            // A 10 ms timer could fire about 30 times in 300 ms; asking for 10 leaves room for a
            // loaded machine.
            QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        }
        QVERIFY(!client->isBusy());
        // Leaves time for a second signal, such as one caused by the connection closing after the
        // answer was already reported.
        QTest::qWait(50);
        QCOMPARE(answered.count() + failed.count(), 1);
    }

    void emptyHostFails()
    {
        TimeClient client;
        QSignalSpy failed(&client, &TimeClient::failed);
        // A blank host is still accepted with true, and the failure comes as a signal, so callers
        // have one place to handle errors.
        QVERIFY(client.request("  "));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QString("No time server is set."));
    }

    // A closed window takes its request with it; nothing arrives afterwards.
    void cancelledOrDestroyedRequestSaysNothing()
    {
        // The server holds the line and says nothing, so the request is still pending when it is
        // cancelled or destroyed.
        FakeTimeServer timeServer(QByteArray(), true);
        TimeClient client;
        QSignalSpy answered(&client, &TimeClient::answered);
        QSignalSpy failed(&client, &TimeClient::failed);
        QVERIFY(client.request("127.0.0.1", timeServer.serverPort(), 100));
        QTest::qWait(20);
        client.cancel();
        QVERIFY(!client.isBusy());
        // Waits past the 100 ms time-out, which must have been stopped by cancel() and not merely
        // overtaken by it.
        QTest::qWait(250);
        QCOMPARE(answered.count() + failed.count(), 0);

        auto* window = new QObject;
        // The client is a child of the window, so deleting the window deletes it too; the QPointer
        // turning null proves that.
        QPointer<TimeClient> owned = new TimeClient(window);
        QVERIFY(owned->request("127.0.0.1", timeServer.serverPort(), 100));
        delete window;
        QVERIFY(owned.isNull());
        // Outlasts the time-out again: a timer or socket callback left behind would now run on a
        // deleted client.
        QTest::qWait(200);
    }

    // A name goes to the resolver (on a thread of its own); one that cannot
    // be a name is not found.
    void hostNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("expectedReason");
        QTest::newRow("localhost") << "localhost" << "";
        QTest::newRow("empty label") << "a..b" << "The time server \"a..b\" could not be found.";
    }

    void hostNames()
    {
        QFETCH(QString, host);
        QFETCH(QString, expectedReason);
        ScopedFormats formats(FormatSettings::us());
        FakeTimeServer timeServer(timeAnswer(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 45), Qt::UTC)), false);
        TimeClient client;
        QSignalSpy answered(&client, &TimeClient::answered);
        QSignalSpy failed(&client, &TimeClient::failed);
        QVERIFY(client.request(host, timeServer.serverPort(), 2000));
        // Holds for the impossible name as well: its failure, too, has to come through the event
        // loop.
        QCOMPARE(answered.count() + failed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(answered.count() + failed.count(), 1, 3000);
        if (expectedReason.isEmpty())
            QCOMPARE(answered.at(0).at(1).toString(), QString("10:30:45 AM"));
        else
            QCOMPARE(failed.at(0).at(0).toString(), expectedReason);
    }

    // The look-up of a dropped request finishes unheard: the next request
    // hears its own server only, and a destroyed client nothing at all.
    void droppedLookUpSaysNothing()
    {
        ScopedFormats formats(FormatSettings::us());
        // The two servers send different hours, 1:00 and 2:00, so the answer's text tells which of
        // them was heard. The host is the same for both requests and could not show a mix-up.
        FakeTimeServer dropped(timeAnswer(QDateTime(QDate(2026, 12, 15), QTime(1, 0), Qt::UTC)), false);
        FakeTimeServer next(timeAnswer(QDateTime(QDate(2026, 12, 15), QTime(2, 0), Qt::UTC)), false);
        TimeClient client;
        QSignalSpy answered(&client, &TimeClient::answered);
        QSignalSpy failed(&client, &TimeClient::failed);
        QVERIFY(client.request("localhost", dropped.serverPort(), 2000));
        // Sleeping does not run the event loop, so a look-up that finishes meanwhile cannot be
        // delivered before cancel(). With qWait() the first request would simply be answered.
        QThread::msleep(100); // its result waits in the event queue
        client.cancel();
        QVERIFY(client.request("localhost", next.serverPort(), 2000));
        QTRY_COMPARE_WITH_TIMEOUT(answered.count() + failed.count(), 1, 3000);
        // Gives a late result of the dropped request the chance to show up as a second answer.
        QTest::qWait(100);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(1).toString(), QString("2:00:00 AM"));

        auto* window = new QObject;
        auto* owned = new TimeClient(window);
        QVERIFY(owned->request("localhost", dropped.serverPort(), 2000));
        // Deleted right after the request, with no event loop in between, so the look-up's result
        // has no client left to go to.
        delete window;
        QTest::qWait(100);
    }

    void timeOfDay_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("epoch") << 0u << QTime(0, 0);
        QTest::newRow("one day less a second") << 86399u << QTime(23, 59, 59);
        // The count starts at midnight, so only the remainder of a day matters: 4294967295 is
        // 49710 days of 86400 seconds plus 23295 seconds, which is 6:28:15. The value needs all 32
        // bits, so signed arithmetic would go wrong here.
        QTest::newRow("last second of the era") << 0xFFFFFFFFu << QTime(6, 28, 15);
    }

    void timeOfDay()
    {
        QFETCH(quint32, seconds);
        QFETCH(QTime, expected);
        QCOMPARE(TimeClient::timeOfDay(seconds), expected);
    }

    void serverSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // A null string means that the setting is not written at all, while the blank in the next
        // row is stored; both must lead to the default host and port.
        QTest::newRow("missing") << QString() << "tick.usno.navy.mil" << 37;
        QTest::newRow("blank") << " " << "tick.usno.navy.mil" << 37;
        QTest::newRow("name") << "time.example.org" << "time.example.org" << 37;
        QTest::newRow("name and port") << "time.example.org:3737" << "time.example.org" << 3737;
        QTest::newRow("IPv4 and port") << "192.0.2.7:3737" << "192.0.2.7" << 3737;
        // The brackets keep the colons of the address apart from the one before the port, and are
        // not part of the host.
        QTest::newRow("IPv6 and port") << "[2001:db8::7]:3737" << "2001:db8::7" << 3737;
        // Not host[:port]: kept whole, so that the look-up's failure is what the user hears.
        QTest::newRow("path") << "time.example.org/x" << "time.example.org/x" << 37;
        // 70000 does not fit into a 16-bit port. The text is then not split, and the port stays at
        // 37 instead of wrapping round to 4464.
        QTest::newRow("port too large") << "time.example.org:70000" << "time.example.org:70000" << 37;
    }

    void serverSetting()
    {
        QFETCH(QString, stored);
        TestHome home;
        if (!stored.isNull())
            QVERIFY(WriteSetting(StoreKeys::Preferences, "Time Server", stored));
        const TimeServer::Address address = TimeServer::address();
        QTEST(address.host, "host");
        QTEST(int(address.port), "port");
    }

    void correctClock_data()
    {
        QTest::addColumn<QDateTime>("system");
        QTest::addColumn<QTime>("server");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<qint64>("offsetMs");

        const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        // The server's 900 ms are dropped but the system's 500 ms count: from 10:30:20.500 to
        // 10:30:05.000 is -15500 ms.
        QTest::newRow("same day, milliseconds dropped")
            << utc(2026, 12, 15, 10, 30, 20, 500) << QTime(10, 30, 5, 900) << utc(2026, 12, 15, 10, 30, 5) << -15500LL;
        // The server sends no date, so the day that gives the smaller difference is taken. On the
        // 15th, 0:00:01 would be 86397 seconds back; on the 16th it is 3 seconds ahead.
        QTest::newRow("slow clock before midnight")
            << utc(2026, 12, 15, 23, 59, 58) << QTime(0, 0, 1) << utc(2026, 12, 16, 0, 0, 1) << 3000LL;
        QTest::newRow("fast clock after midnight")
            << utc(2026, 12, 16, 0, 0, 2) << QTime(23, 59, 59) << utc(2026, 12, 15, 23, 59, 59) << -3000LL;
        QTest::newRow("slow clock at the end of the year")
            << utc(2026, 12, 31, 23, 59, 30) << QTime(0, 0, 10) << utc(2027, 1, 1, 0, 0, 10) << 40000LL;
        // The same time one day earlier is exactly as far away, so this row settles the tie in
        // favour of the system's date.
        QTest::newRow("twelve hours off keeps the date")
            << utc(2026, 12, 15, 9, 0, 0) << QTime(21, 0, 0) << utc(2026, 12, 15, 21, 0, 0) << 43200000LL;
        // 1:00 at two hours ahead of UTC is 23:00 UTC on the 15th, so the date has to be taken
        // after the conversion; the offset is then 30 seconds.
        QTest::newRow("system time given in local time")
            << QDateTime(QDate(2026, 12, 16), QTime(1, 0), QTimeZone(7200)) << QTime(23, 0, 30)
            << utc(2026, 12, 15, 23, 0, 30) << 30000LL;
    }

    void correctClock()
    {
        QFETCH(QDateTime, system);
        QFETCH(QTime, server);
        QFETCH(QDateTime, expected);
        QFETCH(qint64, offsetMs);
        // The leading colons are needed because this slot has the same name as the free function
        // and hides it.
        const ClockCorrection correction = ::correctClock(system, server);
        QCOMPARE(correction.utc, expected);
        // Comparing two QDateTime values compares moments, so a result in local time would pass
        // the check above.
        QCOMPARE(correction.utc.timeSpec(), Qt::UTC);
        QCOMPARE(correction.offsetMs, offsetMs);
    }

    void clockSetMessages()
    {
        // Success has no message, which leaves the caller nothing to show.
        QCOMPARE(clockSetMessage(ClockSetResult::done()), QString());
        QCOMPARE(clockSetMessage(ClockSetResult::automaticSync()),
                 QString("The system clock was not changed: the system keeps it in step automatically."));
        QCOMPARE(clockSetMessage(ClockSetResult::refused("Operation not permitted")),
                 QString("The system clock was not changed: Operation not permitted."));
    }

    // The result arrives through the event loop and is dropped with its receiver.
    void clockSetterDelivers()
    {
        // Answers at once from within set(), so any delay seen below comes from deliver() and not
        // from this fake.
        struct Refusing : ClockSetter {
            void set(const QDateTime&, QObject* receiver, Done done) override
            {
                deliver(receiver, std::move(done), ClockSetResult::refused("no"));
            }
        } refusing;
        ClockSetter::install(&refusing);
        // A failing check returns from the slot early. The guard still uninstalls the fake then,
        // and does so before the fake goes out of scope, since locals are destroyed in reverse
        // order.
        const auto restore = qScopeGuard([] { ClockSetter::install(nullptr); });

        QObject window;
        QList<ClockSetResult> results;
        ClockSetter::instance().set(QDateTime::currentDateTimeUtc(), &window,
                                    [&](const ClockSetResult& r) { results << r; });
        QVERIFY(results.isEmpty());
        QTRY_COMPARE(results.size(), 1);
        QCOMPARE(results.at(0).reason, QString("no"));

        auto* closing = new QObject;
        ClockSetter::instance().set(QDateTime::currentDateTimeUtc(), closing,
                                    [&](const ClockSetResult& r) { results << r; });
        // The receiver goes before the event loop has run, so the waiting result must be discarded
        // and the list stays at one entry.
        delete closing;
        QTest::qWait(20);
        QCOMPARE(results.size(), 1);
    }

    void questionText()
    {
        QCOMPARE(TimeServer::Question(),
                 QString("This feature will synchronize your system clock with the U.S. Naval Observatory "
                         "network time server. Do you want to continue?"));
    }
};

// Runs the tests under a QCoreApplication, which provides the event loop for sockets and timers
// without needing a display.
QTEST_GUILESS_MAIN(TestTimeServer)

#include "test_time_server.moc"
