// An event changed here goes back as the server's object with only the
// changed properties patched in: case by case, what changes, what stays
// byte for byte, and that the result reads back as our event.
#include "core/sync/server_object_patch.h"
#include "core/sync/server_object_reading.h"

#include <QTest>

#include <functional>

namespace {

// Another program's object: its own full-history zone, a series with an
// exception and a moved occurrence, attendees, categories, X- properties,
// an alarm that is a reminder here and one that is not.
const QByteArray Theirs =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other Phone//Calendar 9//EN\r\nX-WR-CALNAME:Work\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nX-LIC-LOCATION:Europe/Berlin\r\n"
    "BEGIN:STANDARD\r\nDTSTART:18930401T000000\r\nTZOFFSETFROM:+005328\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:19810329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nDTSTART:19961027T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\nUID:standup-7@phone.example\r\nDTSTAMP:20261201T080000Z\r\nSEQUENCE:2\r\n"
    "LAST-MODIFIED:20261201T080000Z\r\nDTSTART;TZID=Europe/Berlin:20270104T100000\r\n"
    "DTEND;TZID=Europe/Berlin:20270104T103000\r\nRRULE:FREQ=WEEKLY;COUNT=10\r\n"
    "EXDATE;TZID=Europe/Berlin:20270111T100000\r\nSUMMARY:Standup\r\nDESCRIPTION:Bring the numbers\r\n"
    "LOCATION:Room 4\r\nCATEGORIES:Work,Team\r\n"
    "ATTENDEE;CN=Ana Lima;PARTSTAT=ACCEPTED;ROLE=REQ-PARTICIPANT:mailto:ana.lima@ex\r\n ample.org\r\n"
    "X-PHONE-COLOR:#3366ff\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Standup\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
    "BEGIN:VALARM\r\nACTION:EMAIL\r\nSUMMARY:Standup\r\nDESCRIPTION:Standup soon\r\n"
    "ATTENDEE:mailto:me@example.org\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:standup-7@phone.example\r\nDTSTAMP:20261201T080000Z\r\n"
    "RECURRENCE-ID;TZID=Europe/Berlin:20270118T100000\r\nDTSTART;TZID=Europe/Berlin:20270118T110000\r\n"
    "DTEND;TZID=Europe/Berlin:20270118T113000\r\nSUMMARY:Standup\\, later\r\nATTENDEE;CN=Ben:mailto:ben@example.org\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n";

// A three-day event of another program, its dates as dates.
const QByteArray TheirTrip =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:trip@example.org\r\n"
    "DTSTAMP:20261201T080000Z\r\nDTSTART;VALUE=DATE:20270301\r\nDTEND;VALUE=DATE:20270304\r\nSUMMARY:Trip\r\n"
    "TRANSP:TRANSPARENT\r\nX-MICROSOFT-CDO-ALLDAYEVENT:TRUE\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// A lunch another program wrote without a UID.
const QByteArray TheirLunch =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nDTSTAMP:20261201T080000Z\r\n"
    "DTSTART:20270105T120000\r\nSUMMARY:Lunch\r\nX-PHONE-NOTE:kept\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

const QString Href = QStringLiteral("/cal/theirs.ics");
const QTimeZone Berlin("Europe/Berlin");

CalendarEvent read(const QByteArray& object)
{
    const ReadPiece piece = ReadServerObject(object, Href);
    return piece.events.isEmpty() ? CalendarEvent() : piece.events.first().event;
}

// Equal in every field but what was carried (a SEQUENCE, a LAST-MODIFIED).
bool sameButCarried(CalendarEvent a, CalendarEvent b)
{
    a.carried = b.carried = {};
    for (ChangedOccurrence& change : a.changes)
        change.details.carried = {};
    for (ChangedOccurrence& change : b.changes)
        change.details.carried = {};
    return SameEvent(a, b);
}

QDateTime berlin(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2027, month, day), QTime(hour, minute), Berlin);
}

using Edit = std::function<void(CalendarEvent&)>;

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestServerObjectPatch : public QObject {
    Q_OBJECT

private slots:
    // Each edit: the lines of theirs it may replace (by their start); every
    // other line of theirs is in the result byte for byte, and what comes out
    // reads as our event.
    void onlyWhatChangedIsPatched_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArrayList>("replaced");
        QTest::addColumn<QByteArrayList>("written");

        const QByteArrayList stamp{"DTSTAMP:20261201T080000Z", "LAST-MODIFIED"};
        QTest::newRow("title") << Theirs << Edit([](CalendarEvent& e) { e.description = "Daily standup\nBring the numbers"; })
                               << stamp + QByteArrayList{"SUMMARY:Standup\r"}
                               << QByteArrayList{"SUMMARY:Daily standup\r\n", "DESCRIPTION:Bring the numbers\r\n",
                                                 "SEQUENCE:2\r\n", "LAST-MODIFIED:20270104T090000Z\r\n"};
        QTest::newRow("notes") << Theirs << Edit([](CalendarEvent& e) { e.description = "Standup\nBring charts"; })
                               << stamp + QByteArrayList{"DESCRIPTION:Bring the numbers"}
                               << QByteArrayList{"DESCRIPTION:Bring charts\r\n"};
        QTest::newRow("location") << Theirs << Edit([](CalendarEvent& e) { e.location = "Room 5"; })
                                  << stamp + QByteArrayList{"LOCATION"} << QByteArrayList{"LOCATION:Room 5\r\n"};
        QTest::newRow("times") << Theirs << Edit([](CalendarEvent& e) {
            e.start = berlin(1, 4, 9, 30);
            e.seconds = 3600;
            e.changes.clear();
        }) << stamp + QByteArrayList{"DTSTART;TZID=Europe/Berlin:20270104", "DTEND;TZID=Europe/Berlin:20270104", "SEQUENCE",
                                     "RECURRENCE-ID", "DTSTART;TZID=Europe/Berlin:20270118", "DTEND;TZID=Europe/Berlin:20270118",
                                     "SUMMARY:Standup\\, later", "ATTENDEE;CN=Ben"}
           << QByteArrayList{"DTSTART;TZID=Europe/Berlin:20270104T093000\r\n",
                             "DTEND;TZID=Europe/Berlin:20270104T103000\r\n", "SEQUENCE:3\r\n"};
        QTest::newRow("rule") << Theirs << Edit([](CalendarEvent& e) { e.repeat.rule.count = 6; })
                              << stamp + QByteArrayList{"RRULE", "SEQUENCE"}
                              << QByteArrayList{"RRULE:FREQ=WEEKLY;COUNT=6\r\n", "SEQUENCE:3\r\n"};
        QTest::newRow("one occurrence deleted")
            << Theirs << Edit([](CalendarEvent& e) { e.exceptions << berlin(1, 25, 10); })
            << stamp + QByteArrayList{"EXDATE", "SEQUENCE"}
            << QByteArrayList{"EXDATE;TZID=Europe/Berlin:20270111T100000\r\n",
                              "EXDATE;TZID=Europe/Berlin:20270125T100000\r\n"};
        QTest::newRow("one occurrence moved")
            << Theirs << Edit([](CalendarEvent& e) {
                   ChangedOccurrence moved{berlin(2, 1, 10), e};
                   moved.details.start = berlin(2, 1, 14);
                   moved.details.carried = {};
                   e.changes << moved;
               })
            << QByteArrayList{}
            << QByteArrayList{"RECURRENCE-ID;TZID=Europe/Berlin:20270201T100000\r\n",
                              "DTSTART;TZID=Europe/Berlin:20270201T140000\r\n"};
        QTest::newRow("their moved occurrence edited")
            << Theirs << Edit([](CalendarEvent& e) { e.changes[0].details.location = "Garden"; })
            << QByteArrayList{"DTSTAMP:20261201T080000Z"} << QByteArrayList{"LOCATION:Garden\r\n"};
        QTest::newRow("their moved occurrence put back")
            << Theirs << Edit([](CalendarEvent& e) { e.changes.clear(); })
            << QByteArrayList{"RECURRENCE-ID", "DTSTART;TZID=Europe/Berlin:20270118", "DTEND;TZID=Europe/Berlin:20270118",
                              "SUMMARY:Standup\\, later", "ATTENDEE;CN=Ben"}
            << QByteArrayList{};
        QTest::newRow("reminder") << Theirs << Edit([](CalendarEvent& e) { e.reminders.leadMinutes = {30}; })
                                  << stamp + QByteArrayList{"TRIGGER:-PT15M"} << QByteArrayList{"TRIGGER:-PT30M\r\n"};
        QTest::newRow("another zone")
            << Theirs << Edit([](CalendarEvent& e) {
                   e.start = QDateTime(QDate(2027, 1, 4), QTime(10, 0), QTimeZone("America/New_York"));
                   e.repeat = {};
                   e.exceptions.clear();
                   e.changes.clear();
               })
            << stamp + QByteArrayList{"DTSTART;TZID=Europe/Berlin:20270104", "DTEND;TZID=Europe/Berlin:20270104", "SEQUENCE",
                                      "RRULE", "EXDATE", "RECURRENCE-ID", "DTSTART;TZID=Europe/Berlin:20270118",
                                      "DTEND;TZID=Europe/Berlin:20270118", "SUMMARY:Standup\\, later", "ATTENDEE;CN=Ben"}
            << QByteArrayList{"DTSTART;TZID=America/New_York:20270104T100000\r\n", "TZID:America/New_York\r\n"};
        QTest::newRow("all-day trip retitled")
            << TheirTrip << Edit([](CalendarEvent& e) { e.description = "Trip to Porto"; })
            << QByteArrayList{"DTSTAMP", "SUMMARY"} << QByteArrayList{"SUMMARY:Trip to Porto\r\n"};
        QTest::newRow("all-day trip a day longer")
            << TheirTrip << Edit([](CalendarEvent& e) { e.days = 4; }) << QByteArrayList{"DTSTAMP", "DTEND"}
            << QByteArrayList{"DTSTART;VALUE=DATE:20270301\r\n", "DTEND;VALUE=DATE:20270305\r\n"};
        // Given the identity it is known by as its UID, RFC 5545 wanting one.
        QTest::newRow("a lunch without a UID in a canteen")
            << TheirLunch << Edit([](CalendarEvent& e) { e.location = "Canteen"; }) << QByteArrayList{"DTSTAMP"}
            << QByteArrayList{"LOCATION:Canteen\r\n", "BEGIN:VEVENT\r\nUID:" + UidlessEventUid(Href).toUtf8() + "\r\n"};
        // An empty one is no UID either: read and patched alike, left as it is.
        QTest::newRow("a lunch with an empty UID")
            << QByteArray(TheirLunch).replace("BEGIN:VEVENT\r\n", "BEGIN:VEVENT\r\nUID:\r\n")
            << Edit([](CalendarEvent& e) { e.location = "Canteen"; }) << QByteArrayList{"DTSTAMP"}
            << QByteArrayList{"LOCATION:Canteen\r\n", "BEGIN:VEVENT\r\nUID:\r\n"};
    }
    void onlyWhatChangedIsPatched()
    {
        QFETCH(QByteArray, object);
        QFETCH(Edit, edit);
        QFETCH(QByteArrayList, replaced);
        QFETCH(QByteArrayList, written);
        CalendarEvent ours = read(object);
        QVERIFY(!ours.uid.isEmpty());
        edit(ours);
        const std::optional<QByteArray> patched =
            PatchServerObject(object, Href, ours, QDateTime(QDate(2027, 1, 4), QTime(9, 0), QTimeZone::utc()));
        QVERIFY(patched);
        for (const QByteArray& line : object.split('\n')) {
            const bool mayGo = std::any_of(replaced.begin(), replaced.end(),
                                           [&](const QByteArray& start) { return line.startsWith(start); });
            if (!mayGo && !line.startsWith(' '))
                QVERIFY2(patched->contains(line + '\n'), line.constData());
        }
        // The folded attendee stays folded as it came.
        if (object == Theirs)
            QVERIFY(patched->contains("mailto:ana.lima@ex\r\n ample.org\r\n"));
        for (const QByteArray& line : written)
            QVERIFY2(patched->contains(line), line.constData());
        QVERIFY2(sameButCarried(read(*patched), ours), patched->constData());
        QCOMPARE(patched->count("UID:"), patched->count("BEGIN:VEVENT")); // one each
    }

    // Nothing changed: the object as it came.
    void anUnchangedEventIsTheirsToTheByte()
    {
        for (const QByteArray& object : {Theirs, TheirTrip, TheirLunch})
            QCOMPARE(PatchServerObject(object, Href, read(object), QDateTime::currentDateTimeUtc()).value(), object);
    }

    // An event without a UID that an earlier version knew by an identity
    // of its own, at this href: the object's only one without a UID is it,
    // and keeps that identity as its UID from then on.
    void anEarlierIdentityBecomesTheUid()
    {
        CalendarEvent ours = read(TheirLunch);
        ours.uid = "earlier@chronella";
        ours.location = "Canteen";
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const std::optional<QByteArray> patched = PatchServerObject(TheirLunch, Href, ours, now);
        QVERIFY(patched);
        for (const QByteArray& line : {QByteArray("BEGIN:VEVENT\r\nUID:earlier@chronella\r\n"),
                                       QByteArray("X-PHONE-NOTE:kept\r\n"), QByteArray("LOCATION:Canteen\r\n")})
            QVERIFY2(patched->contains(line), patched->constData());
        QVERIFY(sameButCarried(read(*patched), ours));
        // Of two without a UID, neither is known to be it.
        QByteArray two = TheirLunch;
        const qsizetype end = two.indexOf("END:VCALENDAR");
        two.insert(end, QByteArray("BEGIN:VEVENT\r\nDTSTART:20270105T180000\r\nSUMMARY:Dinner\r\nEND:VEVENT\r\n"));
        QVERIFY(!PatchServerObject(two, Href, ours, now));
    }

    // What the object does not hold as an event of ours is no patch.
    void noPatchWithoutTheEvent()
    {
        CalendarEvent other = read(Theirs);
        other.uid = "someone-else";
        QVERIFY(!PatchServerObject(Theirs, Href, other, QDateTime::currentDateTimeUtc()));
        QVERIFY(!PatchServerObject("not a calendar", Href, read(Theirs), QDateTime::currentDateTimeUtc()));
    }
};

QTEST_GUILESS_MAIN(TestServerObjectPatch)
#include "test_server_object_patch.moc"
