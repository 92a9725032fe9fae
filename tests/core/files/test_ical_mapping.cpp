// A VEVENT as a typed event, one to one, without the store: times in their
// zones (IANA, Windows names, a file's own VTIMEZONEs), ends, rules,
// exceptions, changed occurrences, reminders, status and what is carried.
#include "core/files/ical_pieces.h"

#include <QTest>
#include <QTimeZone>

#include <ctime>

namespace {

// The body must use bare "\n" line ends and finish with one, because the last step turns each "\n"
// into CRLF: a body that already had CRLF would come out with "\r\r\n", and one without a final
// line end would run into END:VCALENDAR.
QByteArray calendar(const QByteArray& body)
{
    // ourOwnMarks() finds this PRODID by its exact text and replaces it, so a change here has to
    // be made there too.
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//Calendar 1.0//EN\n" + body + "END:VCALENDAR\n";
    return text.replace("\n", "\r\n");
}

// Every event made here has the UID e1, so several of them in one calendar are one series. The
// tests of changed occurrences rely on that: a second vevent() with a RECURRENCE-ID belongs to the
// first. The properties must end with a line end, or the last one would swallow END:VEVENT.
QByteArray vevent(const QByteArray& properties)
{
    return "BEGIN:VEVENT\nUID:e1\nDTSTAMP:20261201T000000Z\n" + properties + "END:VEVENT\n";
}

// The TZID is a display text, not a zone name, so the zone can be recognised by its rules alone:
// +01:00, with +02:00 from the last Sunday of March to the last Sunday of October, as in
// Europe/Berlin. Its commas are escaped with backslashes here, as a text value needs, while a
// DTSTART that refers to it writes them plain inside quotes; the two spellings have to be matched.
const QByteArray OutlookBerlin = "BEGIN:VTIMEZONE\nTZID:(UTC+01:00) Amsterdam\\, Berlin\\, Bern\\, Rome\n"
                                 "BEGIN:STANDARD\nDTSTART:16011028T030000\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\n"
                                 "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\n"
                                 "BEGIN:DAYLIGHT\nDTSTART:16010325T020000\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\n"
                                 "TZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nEND:DAYLIGHT\nEND:VTIMEZONE\n";
// The offset is the same before and after and there is no RRULE, so the zone never changes and can
// be expressed as UTC+03:17.
const QByteArray StationZone = "BEGIN:VTIMEZONE\nTZID:Station\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                               "TZOFFSETFROM:+0317\nTZOFFSETTO:+0317\nEND:STANDARD\nEND:VTIMEZONE\n";
// Summer time from February to November: like no zone on Earth.
const QByteArray IslandZone = "BEGIN:VTIMEZONE\nTZID:Island\nBEGIN:STANDARD\nDTSTART:19701101T020000\n"
                              "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\nTZOFFSETFROM:+0400\nTZOFFSETTO:+0300\n"
                              "END:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700201T020000\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=2\n"
                              "TZOFFSETFROM:+0300\nTZOFFSETTO:+0400\nEND:DAYLIGHT\nEND:VTIMEZONE\n";

// Built before initTestCase() sets TZ, which does no harm, since a zone made from an IANA name
// does not depend on the local one.
const QTimeZone NewYork("America/New_York");

ReadPiece readText(const QByteArray& text)
{
    return ReadIcalendarPiece(text);
}

// The first event of a calendar with the body.
VeventReading readOne(const QByteArray& body)
{
    // The notes on zones and the counts of the piece are dropped here; tests that need them call
    // readText() themselves.
    const ReadPiece piece = readText(calendar(body));
    // An empty reading in place of a missing event lets the comparisons of the caller fail with
    // their values, where first() on an empty list would stop the whole run.
    return piece.events.isEmpty() ? VeventReading{} : piece.events.first();
}

// Writes the wall time together with the zone. QDateTime's own comparison goes by the instant, so
// 09:00 in Berlin and 08:00 UTC in winter are equal to it; comparing these texts also catches a
// right instant kept in the wrong zone.
QString describe(const QDateTime& moment)
{
    // Local time stands for floating here. Whatever is neither UTC nor local goes by its zone id,
    // which for a fixed offset reads like "UTC+03:17". An invalid default QDateTime is local as
    // well and has no date text, so it comes out as " floating".
    QString zone = moment.timeSpec() == Qt::UTC        ? "UTC"
                 : moment.timeSpec() == Qt::LocalTime ? "floating"
                                                      : QString::fromUtf8(moment.timeZone().id());
    return moment.toString("yyyy-MM-dd HH:mm:ss") + " " + zone;
}

} // namespace

// Qt Test calls initTestCase() first and then the other private slots in turn. A slot with a
// partner ending in _data runs once for each row that partner adds, and fetches the values by
// column name, so the names and types in addColumn have to agree with those in QFETCH and QTEST.
class TestIcalMapping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Neither of the files' zones, so that a time read in the wrong one shows.
        qputenv("TZ", "Asia/Tokyo");
        // Makes the C library take up the new TZ; without it, a zone it had already read could
        // stay in use.
        tzset();
    }

    // Where and when it starts, and for how long.
    void startsAndLengths_data()
    {
        // The body is what goes between the calendar's header and its end, so a row can put a
        // VTIMEZONE or a calendar property before the event.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("start"); // as describe() writes it
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<int>("days");
        // For a timed event the length is in seconds and days stays 1; for an all-day event it is
        // in days and seconds stays 0.
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("asDuration");
        QTest::addColumn<QString>("zoneNote"); // what the report says of its TZID, if anything

        QTest::newRow("utc") << vevent("DTSTART:20270104T170000Z\nDTEND:20270104T183000Z\n")
                             << "2027-01-04 17:00:00 UTC" << false << 1 << qint64(5400) << false << "";
        QTest::newRow("iana zone without a vtimezone")
            << vevent("DTSTART;TZID=America/New_York:20270105T100000\nDTEND;TZID=America/New_York:20270105T104500\n")
            << "2027-01-05 10:00:00 America/New_York" << false << 1 << qint64(2700) << false << "";
        QTest::newRow("windows name")
            << vevent("DTSTART;TZID=W. Europe Standard Time:20270129T090000\n"
                      "DTEND;TZID=W. Europe Standard Time:20270129T120000\n")
            << "2027-01-29 09:00:00 Europe/Berlin" << false << 1 << qint64(3 * 3600) << false
            << "the Windows zone name read as Europe/Berlin";
        // The known name at the end of the path is what counts, and reading it that way leaves no
        // note. There is no DTEND or DURATION, so the length is 0.
        QTest::newRow("another program's prefix")
            << vevent("DTSTART;TZID=/example.org/2026b/Europe/Paris:20270915T190000\n")
            << "2027-09-15 19:00:00 Europe/Paris" << false << 1 << qint64(0) << false << "";
        // The length is given as PT45M, which makes 2700 seconds and also sets lengthAsDuration,
        // so that the form in which the length was written is not lost.
        QTest::newRow("a file's zone with the rules of one known here")
            << OutlookBerlin
                   + vevent("DTSTART;TZID=\"(UTC+01:00) Amsterdam, Berlin, Bern, Rome\":20270704T083000\n"
                            "DURATION:PT45M\n")
            << "2027-07-04 08:30:00 Europe/Berlin" << false << 1 << qint64(2700) << true
            << "read as Europe/Berlin, whose offsets and changes its VTIMEZONE has";
        QTest::newRow("a file's zone of one fixed offset")
            << StationZone + vevent("DTSTART;TZID=Station:20270601T120000\n")
            << "2027-06-01 12:00:00 UTC+03:17" << false << 1 << qint64(0) << false
            << "read as the fixed offset UTC+03:17";
        // In July the island is on its summer offset of +04:00, so 20:00 there is 16:00 UTC.
        // Taking the standard +03:00 instead would give 17:00.
        QTest::newRow("a file's zone like no other: converted to utc")
            << IslandZone + vevent("DTSTART;TZID=Island:20270710T200000\nDTEND;TZID=Island:20270710T220000\n")
            << "2027-07-10 16:00:00 UTC" << false << 1 << qint64(7200) << false
            << "like no zone known here: its times were converted to UTC by its VTIMEZONE, and repeating events "
               "keep that UTC time";
        QTest::newRow("unknown zone without a vtimezone: floating")
            << vevent("DTSTART;TZID=Nowhere/Unknown:20270420T100000\n") << "2027-04-20 10:00:00 floating" << false
            << 1 << qint64(0) << false
            << "a zone without a VTIMEZONE that is not known here: its times were read as floating (the same wall "
               "time in every zone)";
        QTest::newRow("floating") << vevent("DTSTART:20270901T120000\nDTEND:20270901T133000\n")
                                  << "2027-09-01 12:00:00 floating" << false << 1 << qint64(5400) << false << "";
        // DTEND is the first day no longer included: from 14 June to 17 June are the 14th, 15th
        // and 16th, three days.
        QTest::newRow("all day, three days")
            << vevent("DTSTART;VALUE=DATE:20270614\nDTEND;VALUE=DATE:20270617\n") << "2027-06-14 00:00:00 floating"
            << true << 3 << qint64(0) << false << "";
        QTest::newRow("all day without an end: one day")
            << vevent("DTSTART;VALUE=DATE:20270614\n") << "2027-06-14 00:00:00 floating" << true << 1 << qint64(0)
            << false << "";
        // Starts on a leap day, and P2D becomes two days and no seconds.
        QTest::newRow("all day by duration")
            << vevent("DTSTART;VALUE=DATE:20280229\nDURATION:P2D\n") << "2028-02-29 00:00:00 floating" << true << 2
            << qint64(0) << true << "";
        // Passing midnight does not make it a two-day event: 22:00 to 02:00 is 4 hours in seconds,
        // and days remains 1.
        QTest::newRow("overnight in a zone")
            << vevent("DTSTART;TZID=Europe/Berlin:20270320T220000\nDTEND;TZID=Europe/Berlin:20270321T020000\n")
            << "2027-03-20 22:00:00 Europe/Berlin" << false << 1 << qint64(4 * 3600) << false << "";
        // The length is the time that really passes, not the difference of the wall times: 18:30
        // in New York is 22:30 UTC and 07:00 in Lisbon is 06:00 UTC, which makes 7.5 hours. The
        // end's own zone is not kept in the expected values.
        QTest::newRow("end in another zone")
            << vevent("DTSTART;TZID=America/New_York:20270901T183000\nDTEND;TZID=Europe/Lisbon:20270902T070000\n")
            << "2027-09-01 18:30:00 America/New_York" << false << 1 << qint64(7.5 * 3600) << false << "";
        // The event is still taken; an end one hour too early gives a length of 0, not of -3600.
        QTest::newRow("an end before the start: no length")
            << vevent("DTSTART:20270901T120000Z\nDTEND:20270901T110000Z\n") << "2027-09-01 12:00:00 UTC" << false
            << 1 << qint64(0) << false << "";
        // London is on UTC in January, so the hour stays 08:00 and the zone alone shows that
        // X-WR-TIMEZONE was applied.
        QTest::newRow("a web calendar's own zone for its utc times")
            << "X-WR-TIMEZONE:Europe/London\n" + vevent("DTSTART:20270111T080000Z\n")
            << "2027-01-11 08:00:00 Europe/London" << false << 1 << qint64(0) << false << "";
    }
    void startsAndLengths()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, start);
        // Reads the piece itself and not through readOne(), because the zone notes belong to the
        // piece and not to the event.
        const ReadPiece piece = readText(calendar(body));
        QCOMPARE(piece.events.size(), 1);
        const VeventReading& read = piece.events.first();
        QCOMPARE(int(read.outcome), int(VeventReading::Outcome::Taken));
        const CalendarEvent& event = read.event;
        QCOMPARE(describe(event.start), start);
        QTEST(event.allDay, "allDay");
        QTEST(event.days, "days");
        QTEST(event.seconds, "seconds");
        QTEST(event.lengthAsDuration, "asDuration");
        QFETCH(QString, zoneNote);
        // Having no note and expecting an empty one count as equal, so rows with "" also check
        // that nothing was reported.
        QCOMPARE(piece.zoneNotes.isEmpty() ? QString() : piece.zoneNotes.first(), zoneNote);
        QCOMPARE(event.uid, "e1");
        // An event without an RRULE must not end up with a repeat of any kind.
        QCOMPARE(event.repeat.kind, EventRepeat::Kind::None);
    }

    // 02:30 on the day summer time starts does not exist: it is 03:30.
    void aStartInTheSpringGapMovesForward()
    {
        const CalendarEvent event = readOne(vevent("DTSTART;TZID=Europe/Berlin:20270328T023000\n"
                                                   "DTEND;TZID=Europe/Berlin:20270328T040000\n")).event;
        QCOMPARE(describe(event.start), "2027-03-28 03:30:00 Europe/Berlin");
        // The length is counted from the moved start: 03:30 to 04:00 is 30 minutes, where the wall
        // times in the file would suggest 90.
        QCOMPARE(event.seconds, 30 * 60);
        // The same gap reached by another way: the start is written without a zone and gets New
        // York from X-WR-TIMEZONE. Clocks there jump from 02:00 to 03:00 on 14 March 2027, so
        // 02:15 becomes 03:15.
        QCOMPARE(readOne("X-WR-TIMEZONE:America/New_York\n" + vevent("DTSTART:20270314T021500\n")).event.start,
                 QDateTime(QDate(2027, 3, 14), QTime(3, 15), NewYork));
    }

    void rules_data()
    {
        QTest::addColumn<QByteArray>("rrule");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<RepeatRule>("rule");

        // Fields that a row does not set keep the defaults of RepeatRule, and rules() compares
        // them too. INTERVAL=1 and WKST=MO, written out in some rows, must therefore give the same
        // as leaving them out.
        const auto rule = [](RepeatRule::Frequency frequency) {
            RepeatRule r;
            r.frequency = frequency;
            return r;
        };
        RepeatRule weekly = rule(RepeatRule::Frequency::Weekly);
        // A weekday is a pair of position and day: 0 means every such day, 2 the second of the
        // period and -1 the last one.
        weekly.weekdays = {{0, Qt::Monday}, {0, Qt::Wednesday}};
        weekly.until = QDateTime(QDate(2028, 6, 26), QTime(17, 0), Qt::UTC);
        QTest::newRow("weekly until, utc") << QByteArray("FREQ=WEEKLY;WKST=MO;UNTIL=20280626T170000Z;BYDAY=MO,WE")
                                           << QByteArray("DTSTART:20270104T170000Z") << weekly;
        RepeatRule second = rule(RepeatRule::Frequency::Monthly);
        second.weekdays = {{2, Qt::Tuesday}};
        second.count = 12;
        QTest::newRow("second tuesday, count") << QByteArray("FREQ=MONTHLY;BYDAY=2TU;COUNT=12")
                                               << QByteArray("DTSTART:20270112T180000") << second;
        // UNTIL stays in UTC though the event is in Berlin. 08:00 UTC on 29 December 2028 is 09:00
        // there, the very start of that month's last Friday, so an error of an hour could lose the
        // last occurrence.
        RepeatRule lastFriday = rule(RepeatRule::Frequency::Monthly);
        lastFriday.weekdays = {{-1, Qt::Friday}};
        lastFriday.weekStart = Qt::Sunday;
        lastFriday.until = QDateTime(QDate(2028, 12, 29), QTime(8, 0), Qt::UTC);
        QTest::newRow("last friday") << QByteArray("FREQ=MONTHLY;UNTIL=20281229T080000Z;INTERVAL=1;BYDAY=-1FR;WKST=SU")
                                     << QByteArray("DTSTART;TZID=Europe/Berlin:20270129T090000") << lastFriday;
        // BYSETPOS=-1 takes the last of the days that BYDAY gives for the month. In January 2027
        // that is Friday the 29th, the start of the event.
        RepeatRule lastWorkday = rule(RepeatRule::Frequency::Monthly);
        lastWorkday.weekdays = {{0, Qt::Monday}, {0, Qt::Tuesday}, {0, Qt::Wednesday}, {0, Qt::Thursday}, {0, Qt::Friday}};
        lastWorkday.setPositions = {-1};
        QTest::newRow("set position") << QByteArray("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1")
                                      << QByteArray("DTSTART:20270129T090000") << lastWorkday;
        // Day -1 counts from the end of the month, so after 31 March the next one is 30 June; a
        // fixed day 31 would not exist there.
        RepeatRule quarterEnd = rule(RepeatRule::Frequency::Monthly);
        quarterEnd.interval = 3;
        quarterEnd.monthDays = {-1};
        QTest::newRow("last day, every third month") << QByteArray("FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=-1")
                                                     << QByteArray("DTSTART:20270331T150000") << quarterEnd;
        // For an all-day event an UNTIL that is a date stays a date, held as midnight without a
        // zone, like the all-day starts.
        RepeatRule thanksgiving = rule(RepeatRule::Frequency::Yearly);
        thanksgiving.months = {11};
        thanksgiving.weekdays = {{4, Qt::Thursday}};
        thanksgiving.until = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
        QTest::newRow("yearly, all day, until a date") << QByteArray("FREQ=YEARLY;BYMONTH=11;BYDAY=4TH;UNTIL=20300101")
                                                       << QByteArray("DTSTART;VALUE=DATE:20271125") << thanksgiving;
        // 31 May 2027 is itself a Monday, with an occurrence at 08:00. Reading the date as
        // midnight would cut that one off, hence 23:59:59 in the event's zone.
        RepeatRule spring = rule(RepeatRule::Frequency::Weekly);
        spring.weekdays = {{0, Qt::Monday}};
        spring.until = QDateTime(QDate(2027, 5, 31), QTime(23, 59, 59), NewYork);
        QTest::newRow("timed, until a date: the whole of that day")
            << QByteArray("FREQ=WEEKLY;BYDAY=MO;UNTIL=20270531") << QByteArray("DTSTART;TZID=America/New_York:20270301T080000")
            << spring;
        // Negative numbers are kept as they are: -1 is the last day of the year. The lists also
        // keep their order from the rule.
        RepeatRule planning = rule(RepeatRule::Frequency::Yearly);
        planning.weekNumbers = {1, 27};
        planning.yearDays = {100, -1};
        planning.weekdays = {{0, Qt::Monday}};
        QTest::newRow("week numbers and year days") << QByteArray("FREQ=YEARLY;BYWEEKNO=1,27;BYYEARDAY=100,-1;BYDAY=MO")
                                                    << QByteArray("DTSTART;VALUE=DATE:20270104") << planning;
    }
    void rules()
    {
        QFETCH(QByteArray, rrule);
        QFETCH(QByteArray, start);
        // The start column is a whole property line without its line end, so that a row can choose
        // a zone or VALUE=DATE for it.
        const VeventReading read = readOne(vevent(start + "\nRRULE:" + rrule + "\n"));
        QCOMPARE(int(read.outcome), int(VeventReading::Outcome::Taken));
        QCOMPARE(read.event.repeat.kind, EventRepeat::Kind::Rule);
        QFETCH(RepeatRule, rule);
        const RepeatRule& got = read.event.repeat.rule;
        // Compared field by field, so that a failure names the part of the rule that was read
        // wrongly.
        QCOMPARE(got.frequency, rule.frequency);
        QCOMPARE(got.interval, rule.interval);
        QCOMPARE(got.weekdays, rule.weekdays);
        QCOMPARE(got.monthDays, rule.monthDays);
        QCOMPARE(got.months, rule.months);
        QCOMPARE(got.yearDays, rule.yearDays);
        QCOMPARE(got.weekNumbers, rule.weekNumbers);
        QCOMPARE(got.setPositions, rule.setPositions);
        QCOMPARE(got.weekStart, rule.weekStart);
        QCOMPARE(got.count, rule.count);
        // Compared as text because the zone of the limit matters and not just its instant. A rule
        // without UNTIL must give an unset date, which describe() turns into the same text on both
        // sides.
        QCOMPARE(describe(got.until), rule.until.isValid() ? describe(rule.until) : describe(QDateTime()));
    }

    // Excluded dates and changed occurrences, by the start the rule gives them
    // in the event's own zone, whatever zone they were written in (a floating
    // one as that wall time in the event's zone).
    void exceptionsAndChanges()
    {
        // A weekly series on Thursdays at 09:00 in Berlin. Its exclusions come in three spellings:
        // in that zone, in UTC and floating. 8 April at 07:00 UTC is 09:00 there, as summer time
        // began on 28 March. Three further events with the same UID change single occurrences.
        const QByteArray text =
            calendar(vevent("DTSTART;TZID=Europe/Berlin:20270107T090000\nDTEND;TZID=Europe/Berlin:20270107T100000\n"
                            "RRULE:FREQ=WEEKLY;COUNT=60\nEXDATE;TZID=Europe/Berlin:20270325T090000,20270401T090000\n"
                            "EXDATE:20270408T070000Z\nEXDATE:20270415T090000\nSUMMARY:Planning\nSEQUENCE:3\n")
                     + vevent("RECURRENCE-ID;TZID=Europe/Berlin:20270211T090000\n"
                              "DTSTART;TZID=Europe/Berlin:20270212T140000\nDTEND;TZID=Europe/Berlin:20270212T150000\n"
                              "SUMMARY:Planning (Friday)\nLOCATION:Room 1\n")
                     + vevent("RECURRENCE-ID;TZID=Europe/Berlin:20270617T090000\nSTATUS:CANCELLED\n"
                              "DTSTART;TZID=Europe/Berlin:20270617T090000\nSUMMARY:Planning\n")
                     + vevent("RECURRENCE-ID:20270729T070000Z\nSUMMARY:Planning, retitled\n"));
        const ReadPiece piece = readText(text);
        // The four VEVENTs share a UID, so they make one event with its changes.
        QCOMPARE(piece.events.size(), 1);
        const CalendarEvent& event = piece.events.first().event;
        QStringList exceptions;
        for (const QDateTime& moment : event.exceptions)
            exceptions << describe(moment);
        // The override of 17 June with STATUS:CANCELLED comes out as a fifth exception and is not
        // among the changes.
        QCOMPARE(exceptions, QStringList({"2027-03-25 09:00:00 Europe/Berlin", "2027-04-01 09:00:00 Europe/Berlin",
                                          "2027-04-08 09:00:00 Europe/Berlin", "2027-04-15 09:00:00 Europe/Berlin",
                                          "2027-06-17 09:00:00 Europe/Berlin"}));
        QCOMPARE(event.changes.size(), 2);
        const ChangedOccurrence& moved = event.changes[0];
        QCOMPARE(describe(moved.original), "2027-02-11 09:00:00 Europe/Berlin");
        QCOMPARE(describe(moved.details.start), "2027-02-12 14:00:00 Europe/Berlin");
        QCOMPARE(moved.details.seconds, 3600);
        QCOMPARE(moved.details.description, "Planning (Friday)");
        QCOMPARE(moved.details.location, "Room 1");
        // The SEQUENCE of the series must not spread to its changed occurrences.
        QCOMPARE(moved.details.carried, QByteArray());
        // Without a start of its own it keeps the rule's, and the series' length.
        const ChangedOccurrence& retitled = event.changes[1];
        // Found from 07:00 UTC, which is 09:00 in Berlin in July; the original has to be the start
        // the rule gives, or the change would match no occurrence.
        QCOMPARE(describe(retitled.original), "2027-07-29 09:00:00 Europe/Berlin");
        QCOMPARE(retitled.details.start, retitled.original);
        QCOMPARE(retitled.details.seconds, 3600);
        QCOMPARE(retitled.details.description, "Planning, retitled");
        // Holds nothing but SEQUENCE: the properties that were read into fields, and also UID and
        // DTSTAMP, are not carried a second time.
        QCOMPARE(event.carried, QByteArray("SEQUENCE:3\r\n"));
    }

    void allDayExceptionsAreDates()
    {
        const CalendarEvent event =
            readOne(vevent("DTSTART;VALUE=DATE:20270802\nRRULE:FREQ=DAILY;COUNT=12\nEXDATE;VALUE=DATE:20270807,20270808\n")
                    + vevent("RECURRENCE-ID;VALUE=DATE:20270810\nDTSTART;VALUE=DATE:20270810\nSUMMARY:Excursion\n"))
                .event;
        // Dates are held as midnight in local time, in the same form as the all-day start, so that
        // they can be matched with the days of the rule.
        QCOMPARE(event.exceptions, QList<QDateTime>({QDateTime(QDate(2027, 8, 7), QTime(0, 0)),
                                                     QDateTime(QDate(2027, 8, 8), QTime(0, 0))}));
        QCOMPARE(event.changes.size(), 1);
        QCOMPARE(event.changes[0].original, QDateTime(QDate(2027, 8, 10), QTime(0, 0)));
        // The changed occurrence is an all-day event by its own DTSTART with VALUE=DATE.
        QVERIFY(event.changes[0].details.allDay);
    }

    // Alarms before the start become reminders; the others go with the event.
    void alarms_data()
    {
        QTest::addColumn<QByteArray>("alarms");
        // Reminders are four flags for the usual days ahead and a list of lead times in minutes
        // for the rest.
        QTest::addColumn<EventReminders>("reminders");
        QTest::addColumn<QByteArray>("carried");

        // The lines must end with a line end, since END:VALARM follows directly.
        const auto alarm = [](const QByteArray& lines) { return "BEGIN:VALARM\n" + lines + "END:VALARM\n"; };
        const auto flags = [](bool day, bool week, bool twoWeeks, bool month, QList<int> leads = {}) {
            EventReminders reminders;
            reminders.dayBefore = day;
            reminders.weekBefore = week;
            reminders.twoWeeksBefore = twoWeeks;
            reminders.monthBefore = month;
            reminders.leadMinutes = leads;
            return reminders;
        };
        // Exactly 1, 7, 14 and 30 days ahead set the flags and add no lead times. A sound alarm
        // counts like a displayed one.
        QTest::newRow("the four flags")
            << alarm("ACTION:DISPLAY\nTRIGGER:-P1D\n") + alarm("ACTION:DISPLAY\nTRIGGER:-P1W\n")
                   + alarm("ACTION:AUDIO\nTRIGGER:-P14D\n") + alarm("ACTION:DISPLAY\nTRIGGER:-P30D\n")
            << flags(true, true, true, true) << QByteArray();
        QTest::newRow("our month mark") << alarm("ACTION:DISPLAY\nTRIGGER:-P30D\nX-CHRONELLA-REMINDER:MONTH\n")
                                        << flags(false, false, false, true) << QByteArray();
        // Expected in ascending order whatever the order in the file: 0, 15, 120 and, for two days
        // and twelve hours, 60 * 60 = 3600 minutes. The second alarm at 15 minutes merges with the
        // first, and its sound attachment is not carried.
        QTest::newRow("lead times, once each, in order")
            << alarm("ACTION:DISPLAY\nTRIGGER;RELATED=START:-PT2H\n") + alarm("ACTION:DISPLAY\nTRIGGER:-PT15M\n")
                   + alarm("ACTION:AUDIO\nATTACH;VALUE=URI:Chord\nTRIGGER:-PT15M\n") + alarm("ACTION:DISPLAY\nTRIGGER:PT0S\n")
                   + alarm("ACTION:DISPLAY\nTRIGGER:-P2DT12H\n")
            << flags(false, false, false, false, {0, 15, 120, 3600}) << QByteArray();
        // The event made in alarms() lasts 90 minutes. 105 minutes before its end are 15 minutes
        // before its start, so the lead time is 15.
        QTest::newRow("counted from the end") << alarm("ACTION:DISPLAY\nTRIGGER;RELATED=END:-PT1H45M\n")
                                              << flags(false, false, false, false, {15}) << QByteArray();
        // None of these can be expressed as a lead time without losing something, so each goes
        // along as a complete VALARM block, in the order of the file and with CRLF line ends. They
        // set no reminder, not even the ones of 30 and 10 minutes ahead.
        QTest::newRow("at a fixed time, after the start, by mail, repeated: carried")
            << alarm("ACTION:DISPLAY\nTRIGGER;VALUE=DATE-TIME:20270219T230000Z\n") + alarm("ACTION:DISPLAY\nTRIGGER:PT5M\n")
                   + alarm("ACTION:EMAIL\nTRIGGER:-PT30M\nATTENDEE:mailto:pat@example.net\n")
                   + alarm("ACTION:DISPLAY\nTRIGGER:-PT10M\nREPEAT:2\nDURATION:PT5M\n")
            << flags(false, false, false, false)
            << QByteArray("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20270219T230000Z\r\nEND:VALARM\r\n"
                          "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT5M\r\nEND:VALARM\r\n"
                          "BEGIN:VALARM\r\nACTION:EMAIL\r\nTRIGGER:-PT30M\r\nATTENDEE:mailto:pat@example.net\r\n"
                          "END:VALARM\r\n"
                          "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT10M\r\nREPEAT:2\r\nDURATION:PT5M\r\nEND:VALARM\r\n");
    }
    void alarms()
    {
        QFETCH(QByteArray, alarms);
        // The end at 15:30 matters: the row counted from the end gets its 15 minutes from this
        // length of 90.
        const CalendarEvent event =
            readOne(vevent("DTSTART:20270212T140000Z\nDTEND:20270212T153000Z\n" + alarms)).event;
        QFETCH(EventReminders, reminders);
        QCOMPARE(event.reminders.dayBefore, reminders.dayBefore);
        QCOMPARE(event.reminders.weekBefore, reminders.weekBefore);
        QCOMPARE(event.reminders.twoWeeksBefore, reminders.twoWeeksBefore);
        QCOMPARE(event.reminders.monthBefore, reminders.monthBefore);
        QCOMPARE(event.reminders.leadMinutes, reminders.leadMinutes);
        QTEST(event.carried, "carried");
    }

    // Our own files mark the calendar's own repeat kinds and the four
    // reminders; their unmarked alarms are lead times, a day long too.
    void ourOwnMarks()
    {
        // The PRODID is exchanged after calendar() has built the text, as the meaning of an
        // unmarked alarm depends on which program wrote the file.
        const QByteArray text = QByteArray(calendar(vevent(
            "DTSTART:20240103T180000\nRRULE:FREQ=WEEKLY;BYDAY=WE\nX-CHRONELLA-REPEAT:WEEKLY\n"
            "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P7D\nX-CHRONELLA-REMINDER:WEEK\nEND:VALARM\n"
            "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-P1D\nEND:VALARM\n")))
                                     .replace("PRODID:-//Other//Calendar 1.0//EN", "PRODID:-//Chronella//Chronella 2.0//EN");
        const CalendarEvent ours = readText(text).events.first().event;
        // The RRULE alone would give the kind Rule, as in rules(); the mark makes it the
        // calendar's own weekly repeat.
        QCOMPARE(ours.repeat.kind, EventRepeat::Kind::Weekly);
        // The marked alarm of seven days sets its flag, while the unmarked one of a day sets none
        // and becomes 24 * 60 = 1440 minutes.
        QVERIFY(ours.reminders.weekBefore && !ours.reminders.dayBefore);
        QCOMPARE(ours.reminders.leadMinutes, QList<int>{24 * 60});
        // The marks are used up in reading; carrying them as well would write them twice later.
        QCOMPARE(ours.carried, QByteArray());
        // Another program's day ahead is the calendar's own.
        const CalendarEvent theirs =
            readText(QByteArray(text).replace("PRODID:-//Chronella//Chronella 2.0//EN", "PRODID:-//Other//EN")).events.first().event;
        // The text is the same but for its PRODID, so the same -P1D now sets the flag and leaves
        // the lead times empty.
        QVERIFY(theirs.reminders.dayBefore);
        QCOMPARE(theirs.reminders.leadMinutes, QList<int>());
    }

    // What the event has no field for goes with it, unfolded, as it came.
    void whatItCannotShowIsCarried()
    {
        // The ATTENDEE line is folded in the middle of a parameter name: the line end and the one
        // space after it have to go, so that X-NUM-GU and ESTS join again.
        const VeventReading read = readOne(vevent(
            "DTSTART:20270212T140000Z\nSUMMARY:Design review\nDESCRIPTION:Agenda\nLOCATION:Room 2\nSTATUS:TENTATIVE\n"
            "ORGANIZER;CN=Pat Doe:mailto:pat@example.net\n"
            "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;CN=\"Lee Roe\";X-NUM-GU\n ESTS=0:mailto:lee@example.net\n"
            "CATEGORIES:Work,Design\nX-CUSTOM-COLOUR:#3366ff\nX-CHRONELLA-ICON:7\n"));
        const CalendarEvent& event = read.event;
        // The event has one text for both: the summary is its first line and the description
        // follows. The reading keeps the summary apart as well.
        QCOMPARE(event.description, "Design review\nAgenda");
        QCOMPARE(read.summary, "Design review");
        QCOMPARE(read.date, QDate(2027, 2, 12));
        QCOMPARE(event.location, "Room 2");
        QCOMPARE(event.status, EventStatus::Tentative);
        QCOMPARE(event.icon, 7);
        // The properties keep their order and content, though not each byte: the quotes around Lee
        // Roe go, as the name does not need them, and the one CATEGORIES line with two values
        // becomes two lines. The icon property has a field and is therefore missing here.
        QCOMPARE(event.carried,
                 QByteArray("ORGANIZER;CN=Pat Doe:mailto:pat@example.net\r\n"
                            "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;CN=Lee Roe;X-NUM-GUESTS=0:"
                            "mailto:lee@example.net\r\n"
                            "CATEGORIES:Work\r\nCATEGORIES:Design\r\nX-CUSTOM-COLOUR:#3366ff\r\n"));
    }

    // A component libical has no name for is carried whole, unfolded, with
    // CRLF line ends whatever the file's; one inside a known component of the
    // VEVENT is that component's.
    void unknownComponentsAreCarriedWhole_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("carried");
        // The expected form for rows with different line ends and folding, which shows that the
        // way the file was written has no influence on what is carried.
        const QByteArray block = "BEGIN:X-EXAMPLE-EXTRA\r\nX-NOTE:kept as it came\r\nEND:X-EXAMPLE-EXTRA\r\n";
        // The %1 marks the place inside the VEVENT where a row puts its component. Each row fills
        // it in a copy, because QByteArray::replace changes the array it is called on.
        const QByteArray event = vevent("DTSTART:20270212T140000Z\nSUMMARY:Review\n%1");
        QTest::newRow("crlf") << calendar(QByteArray(event).replace("%1", "BEGIN:X-EXAMPLE-EXTRA\nX-NOTE:kept as it came\n"
                                                                         "END:X-EXAMPLE-EXTRA\n"))
                              << block;
        // Undoes the CRLF of calendar() to get a file with bare line feeds. Unfolding takes away
        // the line end and one space; the second space is part of the text, so "kept as" and "it
        // came" stay apart.
        QTest::newRow("lf, folded") << QByteArray(calendar(QByteArray(event).replace(
                                                      "%1", "BEGIN:X-EXAMPLE-EXTRA\nX-NOTE:kept as\n  it came\n"
                                                            "END:X-EXAMPLE-EXTRA\n")))
                                           .replace("\r\n", "\n")
                                    << block;
        QTest::newRow("a name without X-")
            << calendar(QByteArray(event).replace("%1", "BEGIN:VFUTURE\nX-NOTE:kept\nEND:VFUTURE\n"))
            << QByteArray("BEGIN:VFUTURE\r\nX-NOTE:kept\r\nEND:VFUTURE\r\n");
        // The unknown component comes before the alarm in what is carried, although the file has
        // them the other way round.
        QTest::newRow("beside a carried alarm")
            << calendar(QByteArray(event).replace("%1", "BEGIN:VALARM\nACTION:EMAIL\nTRIGGER:-PT30M\nEND:VALARM\n"
                                                        "BEGIN:X-EXAMPLE-EXTRA\nX-NOTE:kept as it came\n"
                                                        "END:X-EXAMPLE-EXTRA\n"))
            << block + "BEGIN:VALARM\r\nACTION:EMAIL\r\nTRIGGER:-PT30M\r\nEND:VALARM\r\n";
    }
    void unknownComponentsAreCarriedWhole()
    {
        QFETCH(QByteArray, text);
        const ReadPiece piece = readText(text);
        QCOMPARE(piece.events.size(), 1);
        // Text from inside the unknown component must not get into the event's own fields.
        QCOMPARE(piece.events.first().event.description, "Review");
        QTEST(piece.events.first().event.carried, "carried");
    }

    // What the calendar cannot hold is named, with why; a cancelled event is
    // not taken (its identity says what an update removes).
    void eventsNotTaken_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("reason");

        const int notTaken = int(VeventReading::Outcome::NotTaken);
        // Being cancelled is an outcome of its own and needs no reason.
        QTest::newRow("cancelled") << vevent("DTSTART:20270303T090000Z\nSUMMARY:Offsite\nSTATUS:CANCELLED\n")
                                   << int(VeventReading::Outcome::Cancelled) << "";
        QTest::newRow("hourly") << vevent("DTSTART:20270305T090000Z\nRRULE:FREQ=HOURLY;COUNT=8\nSUMMARY:Offsite\n")
                                << notTaken << "it repeats more often than daily";
        // The frequency is daily, which would be allowed, but BYHOUR makes two occurrences a day,
        // at 9 and at 17.
        QTest::newRow("hours in the rule")
            << vevent("DTSTART:20270305T090000Z\nRRULE:FREQ=DAILY;BYHOUR=9,17\nSUMMARY:Offsite\n") << notTaken
            << "its repeat rule sets hours or minutes";
        QTest::newRow("extra dates")
            << vevent("DTSTART:20270305T090000Z\nRDATE:20270415T100000Z\nSUMMARY:Offsite\n") << notTaken
            << "it repeats on dates of its own (RDATE)";
        QTest::newRow("two rules")
            << vevent("DTSTART:20270305T090000Z\nRRULE:FREQ=DAILY\nRRULE:FREQ=WEEKLY\nSUMMARY:Offsite\n") << notTaken
            << "it repeats by more than one rule";
        QTest::newRow("no start") << vevent("SUMMARY:Offsite\n") << notTaken << "it has no start (DTSTART)";
        // A rule that cannot be read must not turn the event into a single one without notice, so
        // it is refused with its own reason.
        QTest::newRow("an unreadable rule")
            << vevent("DTSTART:20270305T090000Z\nRRULE:FREQ=SOMETIMES\nSUMMARY:Offsite\n") << notTaken
            << "its RRULE cannot be read";
    }
    void eventsNotTaken()
    {
        QFETCH(QByteArray, body);
        const VeventReading read = readOne(body);
        QTEST(int(read.outcome), "outcome");
        QTEST(read.reason, "reason");
        // The summary and the UID are filled in for events that are not taken too, so that a
        // report can say which event it was.
        QCOMPARE(read.summary, "Offsite");
        QCOMPARE(read.event.uid, "e1");
    }

    // A large text is read in pieces that never part a series from its
    // changed occurrences: the events are those of the text read whole.
    void piecesKeepEachSeriesWhole_data()
    {
        QTest::addColumn<bool>("oneFarAway"); // a change at the end of the file of the first series
        QTest::newRow("changes beside their series") << false;
        QTest::newRow("one change far from its series") << true;
    }
    void piecesKeepEachSeriesWhole()
    {
        QFETCH(bool, oneFarAway);
        QByteArray body;
        // The series are numbered from s0, so event i of the result is series i, which the checks
        // at the end make use of.
        for (int i = 0; i < 8000; ++i) {
            const QByteArray uid = "UID:s" + QByteArray::number(i) + "\n";
            body += "BEGIN:VEVENT\n" + uid + "DTSTART:20270104T090000Z\nRRULE:FREQ=WEEKLY;COUNT=9\n"
                    "SUMMARY:A series with a long enough summary to fill the pieces " + QByteArray::number(i) + "\nEND:VEVENT\n";
            // Odd series get a moved occurrence directly after them and even ones get none, so
            // both sorts occur along the whole text.
            if (i % 2 == 0 || (oneFarAway && i == 0))
                continue;
            body += "BEGIN:VEVENT\n" + uid + "RECURRENCE-ID:20270111T090000Z\nDTSTART:20270112T090000Z\nSUMMARY:Moved\n"
                    "END:VEVENT\n";
        }
        // Puts the change of the very first series after the very last one. That series then spans
        // the whole text, and no cut can be made without parting it.
        if (oneFarAway)
            body += "BEGIN:VEVENT\nUID:s0\nRECURRENCE-ID:20270118T090000Z\nDTSTART:20270119T090000Z\nSUMMARY:Moved\n"
                    "END:VEVENT\n";
        const QByteArray text = calendar(body);
        // Checks the test's own input: it has to be large enough that splitting it is worthwhile.
        QVERIFY(text.size() > 1024 * 1024);
        const QList<QByteArray> pieces = SplitIcalendarText(text);
        // Several pieces in the first row, and a single one in the second, where the far change
        // ties everything together.
        QCOMPARE(pieces.size() > 1, !oneFarAway);
        QList<CalendarEvent> inPieces;
        // Each piece must be a calendar that can be read by itself.
        for (const QByteArray& piece : pieces) {
            for (const VeventReading& read : readText(piece).events)
                inPieces << read.event;
        }
        QList<CalendarEvent> whole;
        for (const VeventReading& read : readText(text).events)
            whole << read.event;
        // The changes are folded into their series, so 8000 events remain however many overrides
        // the text has.
        QCOMPARE(inPieces.size(), 8000);
        // Compares content and order at once: reading the pieces one after the other must give the
        // same list as reading the whole text.
        QVERIFY(inPieces == whole);
        // These make sure that the changes were really found, as two equal lists could both be
        // lacking them: s1 has its neighbour's change, and s0 has one only when it was put at the
        // end.
        QCOMPARE(whole[1].changes.size(), 1);
        QCOMPARE(whole[0].changes.size(), oneFarAway ? 1 : 0);

        // The calendar's own zone named after its events is for all of them.
        QCOMPARE(SplitIcalendarText(QByteArray(text).replace("END:VCALENDAR", "X-WR-TIMEZONE:Europe/Berlin\r\nEND:VCALENDAR"))
                     .size(),
                 1);
    }

    // A piece counts what it passes over; an override without its event
    // stands alone under an identity of its own.
    void aPieceCountsAndKeepsOrphans()
    {
        const ReadPiece piece = readText(calendar(
            "BEGIN:VTODO\nUID:t1\nSUMMARY:Task\nEND:VTODO\nBEGIN:VTODO\nUID:t2\nSUMMARY:Task\nEND:VTODO\n"
            "BEGIN:VJOURNAL\nUID:j1\nDTSTART;VALUE=DATE:20270105\nSUMMARY:Notes\nEND:VJOURNAL\n"
            + vevent("RECURRENCE-ID:20270105T090000Z\nDTSTART:20270105T100000Z\nSUMMARY:Moved\n")));
        // Tasks and journals are counted but give no events.
        QCOMPARE(piece.todos, 2);
        QCOMPARE(piece.journals, 1);
        QCOMPARE(piece.events.size(), 1);
        // The new identity is the UID with the RECURRENCE-ID behind it, so that several orphans of
        // one series would not collide under e1.
        QCOMPARE(piece.events[0].event.uid, "e1/20270105T090000Z");
        // It starts at its own DTSTART of 10:00, not at the 09:00 of the occurrence it replaces.
        QCOMPARE(describe(piece.events[0].event.start), "2027-01-05 10:00:00 UTC");
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc file has to be included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIcalMapping)
#include "test_ical_mapping.moc"
