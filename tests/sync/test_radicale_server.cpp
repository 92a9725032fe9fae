/*
 * Checks the Radicale server that other tests rely on, by sending it real requests and comparing
 * status codes, ETags and bodies. Each test gets a server of its own from init(), and cleanup()
 * destroys it, so calendars of the same name do not collide between tests. Events built by
 * icsEvent() go in with put() and come back through get() or a PROPFIND listing, which etagsOf()
 * turns into a table. The remaining tests cover refused logins, a kill or stop followed by a
 * restart, a port already taken and a calendar created twice.
 */
#include "support/radicale_server.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Both values go in with one arg() call, so a "%2" inside the uid would not be replaced. They are
// inserted as they are, without iCalendar escaping.
QByteArray icsEvent(const QString& uid, const QString& summary)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Chronella tests//EN\r\n"
                          "BEGIN:VEVENT\r\nUID:%1\r\nDTSTAMP:20261215T120000Z\r\n"
                          "DTSTART:20261216T090000Z\r\nDTEND:20261216T100000Z\r\nSUMMARY:%2\r\n"
                          "END:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(uid, summary)
        .toUtf8();
}

// href -> ETag of each response in a multistatus answer.
QHash<QString, QByteArray> etagsOf(const QByteArray& multistatus)
{
    // Remembers the last href and files the next getetag under it, so href must come first in each
    // response and no other property may contain one. Names are matched by namespace, whatever
    // prefix the server uses. Malformed XML ends the loop with what was read so far.
    QHash<QString, QByteArray> etags;
    QXmlStreamReader xml(multistatus);
    QString href;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.namespaceUri() != QLatin1String("DAV:"))
            continue;
        if (xml.name() == QLatin1String("href"))
            href = xml.readElementText();
        else if (xml.name() == QLatin1String("getetag"))
            etags.insert(href, xml.readElementText().toUtf8());
    }
    return etags;
}

const QByteArray etagsOfChildren = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                   "<propfind xmlns=\"DAV:\"><prop><getetag/></prop></propfind>";

} // namespace

class TestRadicaleServer : public QObject {
    Q_OBJECT

private:
    std::optional<RadicaleServer> server;

private slots:
    void init()
    {
        server.emplace();
        // If this fails, Qt Test skips the test function, so the tests can count on a running
        // server.
        QVERIFY2(server->start(), qPrintable(server->problem()));
    }

    void cleanup() { server.reset(); }

    void eventGoesInAndComesBackWithItsETag()
    {
        const QUrl calendar = server->createCalendar(QStringLiteral("work"));
        QVERIFY2(calendar.isValid(), qPrintable(server->problem()));
        // The path starts with a slash, so it replaces the whole path of the base address and
        // keeps host and port.
        QCOMPARE(calendar, server->baseUrl().resolved(QUrl(QStringLiteral("/alice/work/"))));
        QCOMPARE(calendar.host(), QStringLiteral("127.0.0.1"));

        const QString href = QStringLiteral("/alice/work/standup.ics");
        const RadicaleServer::Reply put = server->put(href, icsEvent(QStringLiteral("standup@chronella"), "Stand-up"));
        QCOMPARE(put.status, 201);
        QVERIFY(!put.header("ETag").isEmpty());

        // Depth 1 asks for the calendar and its direct members, hence the 207 answer with one
        // response for each.
        const RadicaleServer::Reply listing =
            server->send("PROPFIND", calendar.toString(), etagsOfChildren, {{"Depth", "1"}});
        QCOMPARE(listing.status, 207);
        const QHash<QString, QByteArray> etags = etagsOf(listing.body);
        QVERIFY2(etags.contains(href), listing.body.constData());
        // The ETag from the upload, the listing and the download must agree, quotes included, or a
        // client comparing them would see a change where there is none.
        QCOMPARE(etags.value(href), put.header("ETag"));

        const RadicaleServer::Reply got = server->get(href);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.header("ETag"), put.header("ETag"));
        QVERIFY(got.body.contains("UID:standup@chronella"));
        QVERIFY(got.body.contains("SUMMARY:Stand-up"));

        QCOMPARE(server->remove(href).status, 200);
        QCOMPARE(server->get(href).status, 404);
    }

    void refusesWhoIsNotAlice_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QString>("href");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong password") << RadicaleServer::basicAuthorization("alice", "wrong")
                                        << QStringLiteral("/alice/") << 401;
        QTest::newRow("unknown user") << RadicaleServer::basicAuthorization("mallory", "secret")
                                      << QStringLiteral("/alice/") << 401;
        // Here the login is right but the collection belongs to another user, so the answer is 403
        // rather than 401.
        QTest::newRow("someone else's collection")
            << RadicaleServer::basicAuthorization("alice", "secret") << QStringLiteral("/bob/") << 403;
    }

    void refusesWhoIsNotAlice()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(QString, href);
        QFETCH(int, status);
        const RadicaleServer::Reply reply =
            server->send("PROPFIND", href, etagsOfChildren, {{"Depth", "0"}, {"Authorization", authorization}});
        QCOMPARE(reply.status, status);
    }

    void keepsItsEventsAcrossAKillAndARestart()
    {
        QVERIFY2(server->createCalendar(QStringLiteral("home")).isValid(), qPrintable(server->problem()));
        const QString href = QStringLiteral("/alice/home/dentist.ics");
        const RadicaleServer::Reply put = server->put(href, icsEvent(QStringLiteral("dentist@chronella"), "Dentist"));
        QCOMPARE(put.status, 201);
        const QUrl before = server->baseUrl();

        server->kill();
        QVERIFY(!server->isRunning());
        // Status 0 stands for no HTTP answer at all.
        QCOMPARE(server->get(href).status, 0); // nobody answers

        QVERIFY2(server->restart(), qPrintable(server->problem()));
        // The restart returns to the same address and port, so addresses handed out earlier stay
        // valid.
        QCOMPARE(server->baseUrl(), before);
        const RadicaleServer::Reply got = server->get(href);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.header("ETag"), put.header("ETag"));
        QVERIFY(got.body.contains("SUMMARY:Dentist"));

        // The same check after stop() instead of kill(): either way the event is still there.
        server->stop();
        QVERIFY(!server->isRunning());
        QVERIFY2(server->restart(), qPrintable(server->problem()));
        QCOMPARE(server->get(href).status, 200);
    }

    void tellsWhyItCouldNotStart()
    {
        // Killing the server frees its port for the squatter, which holds it until the test ends.
        // The restart wants that same port and has to fail, within 8 seconds and with the system's
        // reason in problem().
        server->kill();
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, quint16(server->port())));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!server->restart());
        QVERIFY2(server->problem().contains(QLatin1String("Address already in use")), qPrintable(server->problem()));
        QVERIFY(clock.elapsed() < 8000);
    }

    void aCalendarIsMadeOnce()
    {
        QVERIFY(server->createCalendar(QStringLiteral("work")).isValid());
        // The second attempt gives an invalid address, and problem() names the request that was
        // refused.
        QVERIFY(!server->createCalendar(QStringLiteral("work")).isValid());
        QVERIFY(server->problem().contains(QLatin1String("MKCALENDAR")));
    }
};

QTEST_GUILESS_MAIN(TestRadicaleServer)

#include "test_radicale_server.moc"
