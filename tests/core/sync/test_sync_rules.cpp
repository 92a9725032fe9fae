// The rules of synchronisation that need no server: which addresses may be
// used, which hrefs are a calendar's, and the WebDAV answers of servers that
// write them differently.
#include "core/sync/dav_xml.h"
#include "core/sync/sync_settings.h"

#include <QTest>

// Prefixes of any name, CDATA, a line end written as character references,
// a deleted member, and properties a server does not have (404 in their own
// propstat).
const QByteArray ServersMultistatus = R"(<?xml version="1.0" encoding="utf-8"?>
<D:multistatus xmlns:D="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav">
  <D:response>
    <D:href>/dav/cal/a%40x.ics</D:href>
    <D:propstat><D:prop><D:getetag>"1"</D:getetag>
      <cal:calendar-data><![CDATA[BEGIN:VCALENDAR
END:VCALENDAR
X-NOTE:Zoë paid 5 €
]]>X-LINES:one&#13;&#10;two</cal:calendar-data></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
    <D:propstat><D:prop><D:displayname/></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat>
  </D:response>
  <D:response><D:href>/dav/cal/gone.ics</D:href><D:status>HTTP/1.1 404 Not Found</D:status></D:response>
  <D:response>
    <D:href>/dav/cal/</D:href>
    <D:propstat><D:prop>
      <D:resourcetype><D:collection/><cal:calendar/></D:resourcetype>
      <D:displayname>Work</D:displayname>
      <cal:supported-calendar-component-set><cal:comp name="VTODO"/></cal:supported-calendar-component-set>
      <D:supported-report-set><D:supported-report><D:report><D:sync-collection/></D:report></D:supported-report></D:supported-report-set>
      <D:current-user-principal><D:href>/dav/principals/alice/</D:href></D:current-user-principal>
    </D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
  </D:response>
  <D:sync-token>http://example.org/sync/7</D:sync-token>
</D:multistatus>)";

class TestSyncRules : public QObject {
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("problem"); // a part of it; empty: allowed
        QTest::newRow("https") << "https://dav.example.org/cal/" << "";
        QTest::newRow("http to this machine") << "http://127.0.0.1:5232/alice/" << "";
        QTest::newRow("http to localhost") << "http://localhost/dav/" << "";
        QTest::newRow("http to IPv6 loopback") << "http://[::1]:8080/" << "";
        QTest::newRow("http elsewhere") << "http://dav.example.org/" << "Plain http:// to dav.example.org";
        QTest::newRow("http to a look-alike") << "http://127.0.0.1.example.org/" << "Plain http://";
        QTest::newRow("another scheme") << "ftp://example.org/" << "not an http:// or https:// address";
        QTest::newRow("no host") << "calendar" << "not a server address";
        QTest::newRow("a password in it") << "https://bar:secret@dav.example.org/cal/"
                                          << "The address https://dav.example.org/cal/ holds a user name or password";
        QTest::newRow("a user name in it") << "http://bar@127.0.0.1:5232/" << "--user NAME --password-file FILE";
        QTest::newRow("IPv4 written as IPv6") << "http://[::ffff:127.0.0.1]:5232/" << "Plain http://";
    }
    void addresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, problem);
        const QString found = InsecureAddressProblem(url);
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(problem) && !found.contains("secret"), qPrintable(found));
    }

    // Only what lies inside the calendar is one of its members.
    void members_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("member"); // empty: not one
        QTest::newRow("a path") << "/dav/cal/a%40x.ics" << "https://dav.example.org/dav/cal/a%40x.ics";
        QTest::newRow("relative") << "b.ics" << "https://dav.example.org/dav/cal/b.ics";
        QTest::newRow("whole, with the port written") << "https://dav.example.org:443/dav/cal/c.ics"
                                                      << "https://dav.example.org:443/dav/cal/c.ics";
        QTest::newRow("the calendar itself") << "/dav/cal/" << "";
        QTest::newRow("above it") << "../other/x.ics" << "";
        QTest::newRow("climbing out encoded") << "/dav/cal/%2e%2e/x.ics" << "";
        QTest::newRow("a look-alike beside it") << "/dav/calendar/x.ics" << "";
        QTest::newRow("another host") << "https://dav.example.net/dav/cal/x.ics" << "";
        QTest::newRow("another port") << "https://dav.example.org:8443/dav/cal/x.ics" << "";
        QTest::newRow("plain http") << "http://dav.example.org/dav/cal/x.ics" << "";
        QTest::newRow("with a password") << "https://bar:secret@dav.example.org/dav/cal/x.ics" << "";
    }
    void members()
    {
        QFETCH(QString, href);
        QFETCH(QString, member);
        QCOMPARE(MemberUrl(QUrl("https://dav.example.org/dav/cal/"), href).toString(), member);
    }

    // Prefixes of any name, CDATA, a deleted member, and properties a server
    // does not have (404 in their own propstat) all read right.
    void multistatusAsServersWriteIt()
    {
        const QByteArray& body = ServersMultistatus;
        const DavXml::Multistatus read = DavXml::Parse(body);
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        QCOMPARE(read.syncToken, QString("http://example.org/sync/7"));
        QCOMPARE(read.responses.size(), 3);
        QCOMPARE(read.responses[0].href, QString("/dav/cal/a%40x.ics"));
        QCOMPARE(read.responses[0].status, 200);
        QCOMPARE(read.responses[0].etag, QString("\"1\""));
        QVERIFY(read.responses[0].calendarData.startsWith("BEGIN:VCALENDAR\nEND:VCALENDAR"));
        QCOMPARE(read.responses[1].status, 404);
        const DavXml::Response& calendar = read.responses[2];
        QVERIFY(calendar.collection && calendar.calendar && calendar.syncCollection);
        QVERIFY(!calendar.holdsEvents); // to-dos only
        QCOMPARE(calendar.displayName, QString("Work"));
        QCOMPARE(calendar.principal, QString("/dav/principals/alice/"));

        QVERIFY(!DavXml::Parse("<html><body>Login</body></html>").problem.isEmpty());
        // Entities of its own: a few bytes that would expand without end.
        const DavXml::Multistatus bomb = DavXml::Parse(
            "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"a\"><!ENTITY b \"&a;&a;\">]>"
            "<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href>&b;</D:href></D:response></D:multistatus>");
        QVERIFY2(bomb.problem.contains("document type"), qPrintable(bomb.problem));
        QVERIFY(bomb.responses.isEmpty());
        QVERIFY(!DavXml::Parse("<D:multistatus xmlns:D=\"DAV:\"><D:response>").problem.isEmpty());

        // A listing the server stopped (507): marked cut short, whole or as
        // it arrives, and that response is no member.
        QVERIFY(!read.cutShort);
        const QByteArray stopped = "<D:multistatus xmlns:D=\"DAV:\"><D:response><D:href>/dav/cal/a.ics</D:href>"
                                   "<D:propstat><D:prop><D:getetag>\"1\"</D:getetag></D:prop>"
                                   "<D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>"
                                   "<D:response><D:href>/dav/cal/</D:href>"
                                   "<D:status>HTTP/1.1 507 Insufficient Storage</D:status></D:response></D:multistatus>";
        const DavXml::Multistatus cutWhole = DavXml::Parse(stopped);
        QVERIFY(cutWhole.cutShort);
        QCOMPARE(cutWhole.responses.size(), 1);
        QList<DavXml::Response> given;
        DavXml::MultistatusReader reader([&](DavXml::Response&& response) { given << response; });
        reader.add(stopped);
        QVERIFY(reader.finish().cutShort);
        QCOMPARE(given.size(), 1);
        QCOMPARE(given[0].href, QString("/dav/cal/a.ics"));
    }

    void multistatusReadAsItArrives_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("a byte at a time") << 1;
        QTest::newRow("characters cut in two") << 3;
        QTest::newRow("a few at a time") << 64;
    }

    // However the bytes arrive, each response is given as soon as it is
    // whole, read as it would be from the whole answer.
    void multistatusReadAsItArrives()
    {
        QFETCH(int, piece);
        const QByteArray& body = ServersMultistatus;
        const DavXml::Multistatus whole = DavXml::Parse(body);
        QList<DavXml::Response> given;
        DavXml::MultistatusReader reader([&](DavXml::Response&& response) { given << response; });
        const qsizetype beforeEnd = body.lastIndexOf("</D:multistatus>");
        for (qsizetype at = 0; at < beforeEnd; at += piece)
            reader.add(body.mid(at, std::min<qsizetype>(piece, beforeEnd - at)));
        QCOMPARE(given.size(), whole.responses.size());
        reader.add(body.mid(beforeEnd));
        const DavXml::Multistatus read = reader.finish();
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        QVERIFY(read.responses.isEmpty());
        QCOMPARE(read.syncToken, whole.syncToken);
        for (qsizetype i = 0; i < given.size(); ++i) {
            const DavXml::Response &got = given[i], &want = whole.responses[i];
            QCOMPARE(got.href, want.href);
            QCOMPARE(got.status, want.status);
            QCOMPARE(got.etag, want.etag);
            QCOMPARE(got.calendarData, want.calendarData);
            QCOMPARE(got.displayName, want.displayName);
            QCOMPARE(got.principal, want.principal);
            QCOMPARE(got.collection, want.collection);
            QCOMPARE(got.calendar, want.calendar);
            QCOMPARE(got.syncCollection, want.syncCollection);
            QCOMPARE(got.holdsEvents, want.holdsEvents);
        }
        QVERIFY(whole.responses[0].calendarData.contains("Zoë paid 5 €"));
        QVERIFY(whole.responses[0].calendarData.endsWith("X-LINES:one\r\ntwo"));

        DavXml::MultistatusReader cut;
        cut.add(body.left(body.size() / 2));
        QVERIFY(!cut.finish().problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSyncRules)
#include "test_sync_rules.moc"
