// A server event without a UID is known by its resource: the same href,
// however spelled and whatever the object now says, gives the same
// identity, and another href another one.
#include "core/sync/server_object_reading.h"

#include <QTest>

namespace {

QByteArray object(const QByteArray& vevents)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n" + vevents + "END:VCALENDAR\r\n";
}

QByteArray vevent(const QByteArray& lines)
{
    return "BEGIN:VEVENT\r\n" + lines + "END:VEVENT\r\n";
}

const QByteArray Lunch = object(vevent("DTSTAMP:20261201T080000Z\r\nDTSTART:20270105T120000\r\nSUMMARY:Lunch\r\n"));

QStringList uidsOf(const QByteArray& text, const QString& href)
{
    QStringList uids;
    for (const VeventReading& reading : ReadServerObject(text, href).events)
        uids << reading.event.uid;
    return uids;
}

} // namespace

class TestServerObjectReading : public QObject {
    Q_OBJECT

private slots:
    void identities_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QString>("firstHref");
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<QString>("againHref");
        QTest::addColumn<bool>("same");
        QTest::newRow("read again") << Lunch << "/cal/lunch.ics" << Lunch << "/cal/lunch.ics" << true;
        QTest::newRow("changed there")
            << Lunch << "/cal/lunch.ics"
            << object(vevent("DTSTAMP:20261202T090000Z\r\nDTSTART:20270106T130000\r\nSUMMARY:Lunch with Ana\r\n"))
            << "/cal/lunch.ics" << true;
        QTest::newRow("spelled as an address, percent-encoded")
            << Lunch << "/cal/my lunch.ics" << Lunch << "https://dav.example.org/cal/my%20lunch.ics" << true;
        QTest::newRow("another resource") << Lunch << "/cal/lunch.ics" << Lunch << "/cal/lunch-2.ics" << false;
        QTest::newRow("another calendar") << Lunch << "/cal/lunch.ics" << Lunch << "/work/lunch.ics" << false;
    }
    void identities()
    {
        QFETCH(QByteArray, first);
        QFETCH(QString, firstHref);
        QFETCH(QByteArray, again);
        QFETCH(QString, againHref);
        QFETCH(bool, same);
        const QStringList before = uidsOf(first, firstHref);
        const QStringList after = uidsOf(again, againHref);
        QCOMPARE(before.size(), 1);
        QCOMPARE(after.size(), 1);
        QVERIFY(!before.first().isEmpty());
        QCOMPARE(before == after, same);
        QCOMPARE(before.first(), UidlessEventUid(firstHref));
    }

    // A UID is the identity; several events without one in one object are
    // told apart, each the same on every reading.
    void aUidIsKeptAndEachEventIsOne()
    {
        const QByteArray mixed = object(vevent("UID:talk@example.org\r\nDTSTART:20270105T090000\r\nSUMMARY:Talk\r\n")
                                        + vevent("DTSTART:20270105T120000\r\nSUMMARY:Lunch\r\n")
                                        + vevent("DTSTART:20270105T180000\r\nSUMMARY:Dinner\r\n"));
        const QStringList uids = uidsOf(mixed, "/cal/day.ics");
        QCOMPARE(uids, (QStringList{"talk@example.org", UidlessEventUid("/cal/day.ics", 0),
                                    UidlessEventUid("/cal/day.ics", 1)}));
        QVERIFY(uids[1] != uids[2]);
        QCOMPARE(uidsOf(mixed, "/cal/day.ics"), uids);
    }
};

QTEST_GUILESS_MAIN(TestServerObjectReading)
#include "test_server_object_reading.moc"
