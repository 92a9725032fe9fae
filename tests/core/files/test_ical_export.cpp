// The iCalendar export of typed events: what it writes for each field, the
// zones as other programs write them, and the export read by other readers
// (python-icalendar with its own zone building, and khal).
#include "core/calendar/calendar_event.h"
#include "core/calendar/event_book.h"
#include "core/platform/clock.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/files/ical_export.h"
#include "core/files/ical_export_mapping.h"
#include "core/files/ical_export_zone.h"
#include "core/files/ical_pieces.h"
#include "support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

// The fixed time handed to each writer that exportOf makes. It comes out as
// DTSTAMP:20261215T083000Z in each VEVENT, which lets the tests compare whole stretches of text
// byte for byte.
const QDateTime Now(QDate(2026, 12, 15), QTime(8, 30), Qt::UTC);
const QTimeZone NewYork("America/New_York");
const QTimeZone Berlin("Europe/Berlin");

QDateTime at(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    return QDateTime(date, time, zone);
}

// Qt::LocalTime stands here for a time without any zone: 07:30 must be written as 073000, with
// neither a Z nor a TZID. It is not meant as a time in the zone of the machine.
QDateTime floating(const QDate& date, const QTime& time = QTime(0, 0))
{
    return QDateTime(date, time, Qt::LocalTime);
}

// A weekly call kept in New York's time, with everything a typed event holds.
CalendarEvent newYorkCall()
{
    CalendarEvent call;
    call.uid = "call-1@example.org";
    call.description = "Team call\nagenda: budget, rooms; \\ more";
    call.location = "Bridge 4";
    call.icon = 3;
    // A Wednesday, four days before New York goes to summer time on 8 March 2026. The series
    // therefore starts at -05:00 and has its excluded and its moved occurrence at -04:00, so one
    // event covers both offsets.
    call.start = at(QDate(2026, 3, 4), QTime(9, 0), NewYork);
    call.seconds = 3600;
    call.status = EventStatus::Confirmed;
    call.reminders.dayBefore = true;
    // Written in this order after the day-before reminder, each in its largest whole unit: 15
    // gives -PT15M, 120 gives -PT2H and 2880 gives -P2D.
    call.reminders.leadMinutes = {15, 120, 2880};
    call.repeat.kind = EventRepeat::Kind::Rule;
    call.repeat.rule.frequency = RepeatRule::Frequency::Weekly;
    call.repeat.rule.weekdays = {{0, Qt::Wednesday}};
    // The end of the rule is in UTC although the start is in New York's time. 14:00 UTC on 30
    // December is 9:00 in New York, the exact start of that Wednesday's call, so the limit falls
    // on an occurrence.
    call.repeat.rule.until = QDateTime(QDate(2026, 12, 30), QTime(14, 0), Qt::UTC);
    call.exceptions = {at(QDate(2026, 3, 18), QTime(9, 0), NewYork)};
    ChangedOccurrence moved;
    // The start the occurrence would have had by the rule. It becomes the RECURRENCE-ID, by which
    // a reader finds the occurrence to replace; the new time, 10:30, goes into DTSTART.
    moved.original = at(QDate(2026, 3, 25), QTime(9, 0), NewYork);
    // Copied before the changes and the carried lines are set, so the occurrence holds neither. It
    // does take over the weekly rule and the excluded date, and the expected text shows that its
    // VEVENT is written without RRULE and EXDATE all the same.
    moved.details = call;
    moved.details.description = "Team call (moved)";
    moved.details.start = at(QDate(2026, 3, 25), QTime(10, 30), NewYork);
    moved.details.reminders = {};
    moved.details.carried = {};
    call.changes = {moved};
    // Carried lines are held unfolded, each ended by CR LF. The ATTENDEE line up to "example.org"
    // is exactly 75 octets, so the fold has to fall just before "?subject", where the literal is
    // split here too.
    call.carried = "CATEGORIES:Work\r\nATTENDEE;CN=Ann Example;ROLE=REQ-PARTICIPANT:mailto:ann.example@example.org"
                   "?subject=a%20long%20enough%20address\r\nX-OTHER-PROGRAM:kept\r\n";
    return call;
}

// The other kinds of start, end and repeat.
QList<CalendarEvent> otherEvents()
{
    // The tests pick these events by position (0 conference, 1 run, 2 launch, 3 choir, 4 club, 5
    // holiday) and also compare the full list in order. An event put in between shifts those
    // indexes, and one added at the end still changes the expected lists and the count of khal's
    // files.
    QList<CalendarEvent> events;
    CalendarEvent conference;
    conference.uid = "conference";
    conference.description = "Conference";
    conference.allDay = true;
    conference.start = floating(QDate(2026, 10, 27));
    // A count of days with the first included, while DTEND is the day after the last: 27 October
    // and 3 days give DTEND 20261030.
    conference.days = 3;
    events << conference;

    CalendarEvent run;
    run.uid = "run";
    run.description = "Run";
    run.start = floating(QDate(2026, 5, 1), QTime(7, 30));
    run.seconds = 45 * 60;
    // Asks for the length as DURATION:PT45M where a DTEND would stand otherwise. Readers get the
    // same end, but a reimport has to bring back the form as well.
    run.lengthAsDuration = true;
    events << run;

    CalendarEvent launch;
    launch.uid = "launch";
    launch.description = "Launch";
    // Qt::UTC is written with a Z and needs no VTIMEZONE. No length is set, so neither DTEND nor
    // DURATION may appear.
    launch.start = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    launch.status = EventStatus::Cancelled;
    events << launch;

    CalendarEvent choir;
    choir.uid = "choir";
    choir.description = "Choir";
    choir.start = floating(QDate(2027, 1, 6), QTime(18, 0)); // a Wednesday
    // This kind repeats by weekday and keeps no first date of its own. The export puts the start
    // on a fixed early date with the same weekday: Wednesday 6 January 2027 becomes Wednesday 3
    // January 2024.
    choir.repeat.kind = EventRepeat::Kind::Weekly;
    choir.reminders.monthBefore = true;
    events << choir;

    CalendarEvent club;
    club.uid = "club";
    club.description = "Club evening";
    club.start = at(QDate(2026, 9, 8), QTime(19, 0), Berlin); // the second Tuesday
    club.seconds = 7200;
    club.repeat.kind = EventRepeat::Kind::Rule;
    club.repeat.rule.frequency = RepeatRule::Frequency::Monthly;
    club.repeat.rule.interval = 2;
    // The number is the place within the month, so 2 with Tuesday gives BYDAY=2TU. The start is
    // itself a second Tuesday and counts as the first of the six; with an interval of 2 they fall
    // in September, November, January, March, May and July.
    club.repeat.rule.weekdays = {{2, Qt::Tuesday}};
    club.repeat.rule.count = 6;
    events << club;

    CalendarEvent holiday;
    holiday.uid = "holiday";
    holiday.description = "Bank holiday";
    holiday.allDay = true;
    holiday.start = floating(QDate(2026, 5, 25));
    holiday.repeat.kind = EventRepeat::Kind::Rule;
    holiday.repeat.rule.frequency = RepeatRule::Frequency::Yearly;
    holiday.repeat.rule.months = {5};
    // A negative place counts from the end of the month: -1 is the last Monday. That is 25 May in
    // 2026 and 31 May in 2027, the date excluded below.
    holiday.repeat.rule.weekdays = {{-1, Qt::Monday}};
    // A date without a zone, because the start is a date too: iCalendar wants UNTIL in the same
    // form as DTSTART. It is written as UNTIL=20291231, without a time.
    holiday.repeat.rule.until = floating(QDate(2029, 12, 31));
    holiday.exceptions = {floating(QDate(2027, 5, 31))};
    events << holiday;
    return events;
}

QByteArray exportOf(const QList<CalendarEvent>& events)
{
    IcalendarWriter writer(Now);
    for (const CalendarEvent& event : events)
        writer.add(event);
    return writer.text();
}

// Runs a program with the given input and returns its standard output. When it does not start,
// takes over a minute or exits with an error, the result begins with "failed: " and holds what it
// printed, so a comparison that fails shows the cause.
QString run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // The Python scripts read their input to its end, so without this they would wait for more
    // until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "failed: " + QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test runs the private slots in the order they stand, initTestCase before the rest, and calls
// a slot once for each row of the slot with the same name and "_data". The tests that use other
// readers need /usr/bin/python3 with icalendar and pytz, and khal on the path.
class TestIcalExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A zone of neither event, without daylight saving.
        qputenv("TZ", "Asia/Tokyo");
        // The C library keeps its own copy of the zone and takes up the new TZ here. Tokyo is nine
        // hours from UTC, so a floating time converted by mistake would show as a wrong hour.
        // Programs started later inherit the variable.
        tzset();
    }

    // The zone's current rules, as common producers write them: one
    // DAYLIGHT and one STANDARD that repeat yearly, or one STANDARD.
    void zonesAsOtherProgramsWriteThem_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("expected");
        // The dates are where today's rule falls in 1970, not changes that took place then. Each
        // DTSTART is local time by the offset before the change: 02:00 at +0100 and 03:00 at +0200
        // are both 01:00 UTC.
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin")
                                << QByteArray("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
                                              "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
                                              "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
                                              "END:DAYLIGHT\r\n"
                                              "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
                                              "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                                              "END:STANDARD\r\nEND:VTIMEZONE\r\n");
        // Here both changes come at 02:00 by the clock, so they differ in UTC: 07:00 in spring and
        // 06:00 in autumn. Counted places, 2SU and 1SU, stand where Berlin has the last Sunday.
        QTest::newRow("New York") << QByteArray("America/New_York")
                                  << QByteArray("BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
                                                "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nTZNAME:EDT\r\n"
                                                "DTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
                                                "END:DAYLIGHT\r\n"
                                                "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\n"
                                                "DTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
                                                "END:STANDARD\r\nEND:VTIMEZONE\r\n");
        // DAYLIGHT stays first even though its change comes later in the year than the one to
        // standard time. The rule's weekday is the local one: 03:00 on Sunday at +1100 is still
        // Saturday in UTC.
        QTest::newRow("Sydney, summer at the year's turn")
            << QByteArray("Australia/Sydney")
            << QByteArray("BEGIN:VTIMEZONE\r\nTZID:Australia/Sydney\r\n"
                          "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+1000\r\nTZOFFSETTO:+1100\r\nTZNAME:AEDT\r\n"
                          "DTSTART:19701004T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=1SU\r\n"
                          "END:DAYLIGHT\r\n"
                          "BEGIN:STANDARD\r\nTZOFFSETFROM:+1100\r\nTZOFFSETTO:+1000\r\nTZNAME:AEST\r\n"
                          "DTSTART:19700405T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=4;BYDAY=1SU\r\n"
                          "END:STANDARD\r\nEND:VTIMEZONE\r\n");
        // Daylight saving once, not now: only today's offset.
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo")
                               << QByteArray("BEGIN:VTIMEZONE\r\nTZID:Asia/Tokyo\r\n"
                                             "BEGIN:STANDARD\r\nTZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nTZNAME:JST\r\n"
                                             "DTSTART:19700101T000000\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n");
        // The zone has no letters for a name, so its offset serves as TZNAME. With no change to
        // describe, the single STANDARD has equal offsets and no RRULE.
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu")
                                   << QByteArray("BEGIN:VTIMEZONE\r\nTZID:Asia/Kathmandu\r\n"
                                                 "BEGIN:STANDARD\r\nTZOFFSETFROM:+0545\r\nTZOFFSETTO:+0545\r\n"
                                                 "TZNAME:+0545\r\nDTSTART:19700101T000000\r\nEND:STANDARD\r\n"
                                                 "END:VTIMEZONE\r\n");
    }
    void zonesAsOtherProgramsWriteThem()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, expected);
        QCOMPARE(VtimezoneText(QTimeZone(zone), 2026), expected);
        QCOMPARE(VtimezoneText(QTimeZone(zone), 2027), expected); // the same from year to year
    }

    // Zones of every shape, built by python-icalendar 4 from our VTIMEZONEs
    // alone: the same offset as the zone's own data at every hour of the
    // years whose rules they hold (daylight saving in the southern summer,
    // of half an hour, negative, by another calendar, ended, never).
    void everyZoneReadsRightElsewhere()
    {
        QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
        // Some of the shapes: Lord Howe shifts by half an hour, Dublin's zone data counts winter
        // as a negative saving, Casablanca follows Ramadan, Tehran, Sao Paulo and Apia have given
        // up daylight saving, and Kathmandu, Chatham and St John's are not on whole hours.
        for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Australia/Lord_Howe",
                                 "Europe/Dublin", "America/Santiago", "Africa/Casablanca", "Asia/Tehran",
                                 "Pacific/Chatham", "America/St_Johns", "Asia/Jerusalem", "America/Sao_Paulo",
                                 "Asia/Kathmandu", "Pacific/Apia"})
            text += VtimezoneText(QTimeZone(zone), 2026);
        text += "END:VCALENDAR\r\n";
        // The script steps through UTC moments, so the hour that comes twice in autumn is not
        // ambiguous. From 2026 to the end of 2028 that is 1096 days, or 26304 comparisons a zone.
        // It prints only zones with wrong hours.
        const QString read = run("/usr/bin/python3", {"-c", R"(
import sys, datetime, icalendar, pytz
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read())
for zone in cal.walk('VTIMEZONE'):
    built, real = zone.to_tz(), pytz.timezone(str(zone['TZID']))
    moment, wrong = datetime.datetime(2026, 1, 1), 0
    while moment < datetime.datetime(2029, 1, 1):
        utc = pytz.utc.localize(moment)
        wrong += utc.astimezone(built).utcoffset() != utc.astimezone(real).utcoffset()
        moment += datetime.timedelta(hours=1)
    if wrong:
        print(zone['TZID'], 'wrong hours', wrong)
)"},
                                 text);
        // No output means that no offset differed. A script that could not run gives a "failed: "
        // text and does not match either.
        QCOMPARE(read, QString());
    }

    // Every field of a typed event, and a changed occurrence as a VEVENT of
    // its own with the same UID.
    void everyFieldIsWritten()
    {
        const QByteArray text = exportOf({newYorkCall()});
        // The first line of the description becomes SUMMARY, and the whole of it DESCRIPTION, with
        // line break, comma, semicolon and backslash escaped. The moved occurrence has one line
        // only, so it gets no DESCRIPTION. The day-before alarm carries a mark that tells it from
        // a lead time of one day.
        const QByteArray expected =
            "BEGIN:VEVENT\r\nUID:call-1@example.org\r\nDTSTAMP:20261215T083000Z\r\n"
            "RRULE:FREQ=WEEKLY;BYDAY=WE;UNTIL=20261230T140000Z\r\n"
            "EXDATE;TZID=America/New_York:20260318T090000\r\n"
            "DTSTART;TZID=America/New_York:20260304T090000\r\n"
            "DTEND;TZID=America/New_York:20260304T100000\r\n"
            "SUMMARY:Team call\r\nDESCRIPTION:Team call\\nagenda: budget\\, rooms\\; \\\\ more\r\n"
            "LOCATION:Bridge 4\r\nSTATUS:CONFIRMED\r\nX-CHRONELLA-ICON:3\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Team call\r\nTRIGGER:-P1D\r\n"
            "X-CHRONELLA-REMINDER:DAY\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Team call\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Team call\r\nTRIGGER:-PT2H\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Team call\r\nTRIGGER:-P2D\r\nEND:VALARM\r\n"
            "CATEGORIES:Work\r\n"
            // Folded at 75 octets, as they came otherwise.
            "ATTENDEE;CN=Ann Example;ROLE=REQ-PARTICIPANT:mailto:ann.example@example.org\r\n"
            " ?subject=a%20long%20enough%20address\r\n"
            "X-OTHER-PROGRAM:kept\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:call-1@example.org\r\nDTSTAMP:20261215T083000Z\r\n"
            "RECURRENCE-ID;TZID=America/New_York:20260325T090000\r\n"
            "DTSTART;TZID=America/New_York:20260325T103000\r\n"
            "DTEND;TZID=America/New_York:20260325T113000\r\n"
            "SUMMARY:Team call (moved)\r\nLOCATION:Bridge 4\r\nSTATUS:CONFIRMED\r\nX-CHRONELLA-ICON:3\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n";
        // Only the end is compared, since the calendar's header and the VTIMEZONE come before it.
        // The header is checked on its own, up to the space after the product's name, so what
        // follows there may change.
        QVERIFY2(text.endsWith(expected), text.constData());
        QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Chronella//Chronella "));
        // The zone is named by the start, the end, the excluded date and the changed occurrence,
        // yet is described once.
        QCOMPARE(text.count("BEGIN:VTIMEZONE"), 1);
        QVERIFY(text.contains("TZID:America/New_York\r\n"));
    }

    // How each kind of start, end and repeat is written.
    void eachKindOfEvent_data()
    {
        // The position of the event in the list from otherEvents.
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("all day, three days") << 0
                                            << QByteArray("DTSTART;VALUE=DATE:20261027\r\nDTEND;VALUE=DATE:20261030\r\n");
        // SUMMARY is part of the expected text because it must follow at once: that shows there is
        // no DTEND beside the DURATION. The next row shows in the same way that an event without a
        // length gets no end at all.
        QTest::newRow("floating, as a duration")
            << 1 << QByteArray("DTSTART:20260501T073000\r\nDURATION:PT45M\r\nSUMMARY:Run\r\n");
        QTest::newRow("utc, cancelled") << 2 << QByteArray("DTSTART:20260601T120000Z\r\nSUMMARY:Launch\r\nSTATUS:CANCELLED\r\n");
        // No first date: a fixed one, and the mark that says so.
        QTest::newRow("the calendar's own weekly kind")
            << 3
            << QByteArray("RRULE:FREQ=WEEKLY;BYDAY=WE\r\nX-CHRONELLA-REPEAT:WEEKLY\r\nDTSTART:20240103T180000\r\n"
                          "SUMMARY:Choir\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Choir\r\nTRIGGER:-P30D\r\n"
                          "X-CHRONELLA-REMINDER:MONTH\r\nEND:VALARM\r\n");
        QTest::newRow("second tuesday every other month, six times")
            << 4
            << QByteArray("RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;COUNT=6\r\n"
                          "DTSTART;TZID=Europe/Berlin:20260908T190000\r\nDTEND;TZID=Europe/Berlin:20260908T210000\r\n");
        // All dates of an all-day event are plain dates: the excluded one, the limit, the start
        // and the end. One day is written with DTEND on the day after, 26 May.
        QTest::newRow("last monday of may, until a date")
            << 5
            << QByteArray("RRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO;UNTIL=20291231\r\nEXDATE;VALUE=DATE:20270531\r\n"
                          "DTSTART;VALUE=DATE:20260525\r\nDTEND;VALUE=DATE:20260526\r\n");
    }
    void eachKindOfEvent()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, expected);
        const QByteArray text = exportOf({otherEvents()[index]});
        QVERIFY2(text.contains(expected), text.constData());
    }

    // Long lines fold at 75 octets, never inside a character.
    void longLinesFoldBetweenCharacters()
    {
        CalendarEvent event = otherEvents()[1];
        // An a with two dots takes 2 octets, the euro sign 3 and the face 4. After the 8 octets of
        // "SUMMARY:" there is room for 33 of the first, which makes 74; the 75th octet would split
        // the next one, so the line has to end early.
        event.description = QString(50, QChar(0x00e4)) + QString::fromUtf8("\u20ac\U0001F600").repeated(10);
        const QByteArray text = exportOf({event});
        for (const QByteArray& line : text.split('\n')) {
            // The split at LF leaves the CR on the line, hence 76 for the 75 octets allowed. The
            // space that starts a continuation counts among them.
            QVERIFY2(line.size() <= 76, line.constData()); // with its CR
            // In UTF-8 the octets after the first of a character have 10 as their top two bits.
            // Such an octet right after the space would mean a fold inside a character.
            if (line.startsWith(' '))
                QVERIFY((line[1] & 0xC0) != 0x80); // a continuation starts a character
        }
        QByteArray unfolded = text;
        // What a reader does to unfold: it drops each line break together with the one space after
        // it. A space that belongs to the text must survive this.
        unfolded.replace("\r\n ", "");
        QVERIFY(QString::fromUtf8(unfolded).contains("\r\nSUMMARY:" + event.description + "\r\n"));
    }

        // One VTIMEZONE for each zone named, however often.
    void oneZoneEach()
    {
        const QByteArray text = exportOf(QList<CalendarEvent>{newYorkCall()} + otherEvents() + otherEvents());
        QCOMPARE(text.count("BEGIN:VTIMEZONE"), 2);
        QVERIFY(text.indexOf("TZID:America/New_York\r\n") < text.indexOf("TZID:Europe/Berlin\r\n"));
        QVERIFY(text.indexOf("END:VTIMEZONE") < text.indexOf("BEGIN:VEVENT"));
        QVERIFY(!text.contains("freeassociation"));
        // The launch event is in UTC, so a zone of that name would show that UTC was treated as an
        // ordinary zone.
        QVERIFY(!text.contains("TZID=UTC") && !text.contains("TZID:UTC"));
        // A zone named UTC is that zone, not UTC's "Z".
        CalendarEvent named = otherEvents()[2];
        named.start = QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone("Etc/UTC"));
        const QByteArray zoned = exportOf({named});
        QVERIFY(zoned.contains("DTSTART;TZID=Etc/UTC:20260601T120000\r\n"));
        QVERIFY(zoned.contains("BEGIN:VTIMEZONE\r\nTZID:Etc/UTC\r\n"));
        // An offset of its own is the zone of that offset.
        named.start = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800);
        // 5 * 3600 + 1800 seconds are +05:30. The zone's name holds a colon, which would end the
        // parameter, so it is quoted after DTSTART; as the value of the TZID property it stands
        // without quotes.
        const QByteArray offset = exportOf({named});
        QVERIFY(offset.contains("DTSTART;TZID=\"UTC+05:30\":20260601T120000\r\n"));
        QVERIFY(offset.contains("BEGIN:VTIMEZONE\r\nTZID:UTC+05:30\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0530\r\n"));
    }

    // python-icalendar 4 builds each zone from its VTIMEZONE (not from its
    // own zone data): the offsets must be the zone's for every hour of three
    // years, and its events read as written.
    void pythonIcalendarReadsTheExport()
    {
        const QByteArray text = exportOf(QList<CalendarEvent>{newYorkCall()} + otherEvents());
        // One line for each zone, here also when nothing is wrong, then one for each VEVENT with
        // its fields between bars. EXDATE may come as one value or as a list, and excluded takes
        // both.
        const QString read = run("/usr/bin/python3", {"-c", R"(
import sys, datetime, icalendar, pytz
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read())
for zone in cal.walk('VTIMEZONE'):
    built, real = zone.to_tz(), pytz.timezone(str(zone['TZID']))
    moment, wrong = datetime.datetime(2026, 1, 1), 0
    while moment < datetime.datetime(2029, 1, 1):
        utc = pytz.utc.localize(moment)
        wrong += utc.astimezone(built).utcoffset() != utc.astimezone(real).utcoffset()
        moment += datetime.timedelta(hours=1)
    print(zone['TZID'], 'wrong hours', wrong)
def excluded(e):
    lines = e.get('EXDATE', [])
    return ','.join(d.dt.isoformat() for line in (lines if isinstance(lines, list) else [lines]) for d in line.dts)
for e in cal.walk('VEVENT'):
    rule = e.get('RRULE')
    print(e['UID'], 'R' if 'RECURRENCE-ID' in e else '-', e['DTSTART'].dt.isoformat(),
          e['DTEND'].dt.isoformat() if 'DTEND' in e else e['DURATION'].dt if 'DURATION' in e else '-',
          rule.to_ical().decode() if rule else '-', excluded(e),
          ','.join(str(a['TRIGGER'].dt) for a in e.walk('VALARM')), e.get('STATUS', '-'), sep='|')
)"},
                                 text);
        // Python shows a negative span as whole days back plus a time forward: 15 minutes before
        // is "-1 day, 23:45:00". The library puts the parts of a rule in its own order, so UNTIL
        // comes before BYDAY here. The offsets -05:00 and -04:00 come from the zone built out of
        // the export.
        QCOMPARE(read.split('\n', Qt::SkipEmptyParts),
                 (QStringList{"America/New_York wrong hours 0", "Europe/Berlin wrong hours 0",
                              "call-1@example.org|-|2026-03-04T09:00:00-05:00|2026-03-04T10:00:00-05:00|"
                              "FREQ=WEEKLY;UNTIL=20261230T140000Z;BYDAY=WE|2026-03-18T09:00:00-04:00|"
                              "-1 day, 0:00:00,-1 day, 23:45:00,-1 day, 22:00:00,-2 days, 0:00:00|CONFIRMED",
                              "call-1@example.org|R|2026-03-25T10:30:00-04:00|2026-03-25T11:30:00-04:00|-|||CONFIRMED",
                              "conference|-|2026-10-27|2026-10-30|-|||-",
                              "run|-|2026-05-01T07:30:00|0:45:00|-|||-",
                              "launch|-|2026-06-01T12:00:00+00:00|-|-|||CANCELLED",
                              "choir|-|2024-01-03T18:00:00|-|FREQ=WEEKLY;BYDAY=WE||-30 days, 0:00:00|-",
                              "club|-|2026-09-08T19:00:00+02:00|2026-09-08T21:00:00+02:00|"
                              "FREQ=MONTHLY;COUNT=6;INTERVAL=2;BYDAY=2TU|||-",
                              "holiday|-|2026-05-25|2026-05-26|FREQ=YEARLY;UNTIL=20291231;BYDAY=-1MO;BYMONTH=5|"
                              "2027-05-31||-"}));
    }

    // Read back by the import, the export gives the same events, zones and
    // all, the calendar's own kinds on their fixed first dates. (A cancelled
    // event is what an update removes: it is not taken again.)
    void aReimportGivesTheSameEvents()
    {
        QList<CalendarEvent> events = QList<CalendarEvent>{newYorkCall()} + otherEvents();
        // Lead times that are also the four reminders' days ahead stay lead times.
        events[1].reminders.leadMinutes = {1440, 7 * 1440, 30 * 1440};
        // The call stands at index 0, which moves the others up by one: events[2] is the run, not
        // the launch. It is not cancelled, so its copies are taken by the import and compared in
        // full.
        CalendarEvent inZoneUtc = events[2];
        inZoneUtc.uid = "in-zone-utc";
        inZoneUtc.start = QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone("UTC"));
        events << inZoneUtc;
        CalendarEvent atAnOffset = events[2];
        atAnOffset.uid = "at-an-offset";
        atAnOffset.start = QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone(5 * 3600 + 1800));
        events << atAnOffset;
        const ReadPiece read = ReadIcalendarPiece(exportOf(events));
        QVERIFY2(read.refusal.isEmpty(), qPrintable(read.refusal));
        // The call is written as two VEVENTs with one UID, and the import must join them into one
        // event again. The loop below also relies on the events coming back in the order they were
        // written.
        QCOMPARE(read.events.size(), events.size());
        for (qsizetype i = 0; i < events.size(); ++i) {
            CalendarEvent expected = events[i];
            // The expected start gets the same fixed first date as the export wrote, or the choir
            // would differ by its date: 2027 here and 2024 in what is read.
            expected.start.setDate(RepeatKindFirstDate(expected.repeat.kind, expected.start.date()));
            const CalendarEvent& got = read.events[i].event;
            QCOMPARE(got.uid, expected.uid);
            if (expected.status == EventStatus::Cancelled) {
                QCOMPARE(int(read.events[i].outcome), int(VeventReading::Outcome::Cancelled));
                continue;
            }
            QCOMPARE(int(read.events[i].outcome), int(VeventReading::Outcome::Taken));
            // These fields are compared one by one before SameEvent, which says only whether two
            // events match, so that a failure shows the values that differ.
            QCOMPARE(got.description, expected.description);
            QCOMPARE(got.carried, expected.carried);
            QCOMPARE(got.reminders, expected.reminders);
            QCOMPARE(int(got.repeat.kind), int(expected.repeat.kind));
            QVERIFY2(SameEvent(got, expected), qPrintable(expected.uid));
        }
    }

    // The file holds every event of the calendar, however it is kept: the
    // keyed ones as the typed events they are, the records whole.
    void theWholeCalendarIsExported()
    {
        const TestHome home;
        const QList<CalendarEvent> events = QList<CalendarEvent>{newYorkCall()} + otherEvents();
        {
            // The block ends the transaction before the records of the other kinds are stored
            // below. A failed check inside it leaves the test without a commit.
            StoreTransaction transaction;
            for (const CalendarEvent& event : events)
                QVERIFY(SaveBookEvent(event));
            QVERIFY(transaction.commit());
        }
        NewEvent old = MakeNewEvent(QDateTime(QDate(2026, 12, 16), QTime(9, 0)), EventType::Day, "Old kind");
        QVERIFY(StoreNewEvent(old));
        // An event kept as a bare setting: the date is in the key with the month first, the time
        // is the name and the text is the value. It has to come out as 1 June 2024 at 20:00.
        QVERIFY(WriteSetting("Events\\6/1/2024\\Events", "8:00 PM", "Without an identity"));

        const std::optional<IcalendarText> exported = CalendarAsIcalendar();
        QVERIFY(exported);
        // Seven typed events and the two kept otherwise. The cancelled one counts too: it is
        // exported, though an import would not take it.
        QCOMPARE(exported->events, events.size() + 2);
        QCOMPARE(exported->leftOut, 0);
        const QByteArray& text = exported->text;
        for (const CalendarEvent& event : events) {
            // The event as written alone (at the same set "now"), less the calendar around it.
            QByteArray alone = IcalendarObjectOf(event, Clock::now());
            // Drops the header and the zones, and the next line drops the calendar's end. For the
            // call both of its VEVENTs remain, so the whole export must hold them next to each
            // other.
            alone = alone.mid(alone.indexOf("BEGIN:VEVENT"));
            alone.chop(QByteArray("END:VCALENDAR\r\n").size());
            QVERIFY2(text.contains(alone), alone.constData());
        }
        QVERIFY(text.contains("SUMMARY:Old kind\r\n"));
        QVERIFY(text.contains("DTSTART:20240601T200000\r\nSUMMARY:Without an identity\r\n"));
        // Nine events and one more VEVENT for the moved call make ten. The two events kept
        // otherwise have no zone, so the zones stay at New York and Berlin.
        QCOMPARE(text.count("BEGIN:VEVENT"), events.size() + 3); // the call's changed occurrence
        QCOMPARE(text.count("BEGIN:VTIMEZONE"), 2);
    }

    // khal (a calendar program with a reader of its own) imports the export
    // and lists each occurrence at its time, across New York's change to
    // summer time, seen from Berlin.
    void khalImportsTheExport()
    {
        QTemporaryDir dir;
        const QString vdir = dir.path() + "/calendar";
        QVERIFY(QDir().mkpath(vdir));
        const QString config = dir.path() + "/config";
        QFile configFile(config);
        QVERIFY(configFile.open(QIODevice::WriteOnly));
        // The database is kept in the temporary folder as well, so the run does not touch the
        // user's own. Fixed formats make the listing the same everywhere and let khal read the
        // dates given to it below. Berlin is named here because the inherited TZ says Tokyo.
        configFile.write("[calendars]\n[[ours]]\npath = " + vdir.toUtf8()
                         + "\ntype = calendar\n[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                           "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                           "longdatetimeformat = %Y-%m-%d %H:%M\nlocal_timezone = Europe/Berlin\n"
                           "default_timezone = Europe/Berlin\n[sqlite]\npath = "
                         + dir.path().toUtf8() + "/khal.db\n");
        // Closing writes out what is still buffered; khal reads the file from another process.
        configFile.close();
        const QString file = dir.path() + "/export.ics";
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::WriteOnly));
        exported.write(exportOf(QList<CalendarEvent>{newYorkCall()} + otherEvents()));
        exported.close();
        const QString imported = run("khal", {"-c", config, "import", "--batch", file});
        QVERIFY2(!imported.startsWith("failed"), qPrintable(imported));
        // khal keeps one file for each UID: the call and the six others. The moved occurrence has
        // the call's UID and must share its file.
        QCOMPARE(QDir(vdir).entryList(QDir::Files).size(), 7);
        const QString listed =
            run("khal", {"-c", config, "list", "--day-format", "", "--format", "{start} {end} {title}", "2026-03-03",
                         "2026-04-02"});
        // Berlin changes to summer time only on 29 March, three weeks after New York. Between the
        // two, 9:00 in New York is 13:00 UTC and 14:00 in Berlin; from then on it is 15:00 again.
        // The moved call at 10:30 is 14:30 UTC, so 15:30. The choir has no end in the export, and
        // khal shows it as one hour.
        QCOMPARE(listed.split('\n', Qt::SkipEmptyParts),
                 (QStringList{"2026-03-04 15:00 2026-03-04 16:00 Team call", // New York in winter, Berlin too
                              "2026-03-04 18:00 2026-03-04 19:00 Choir", // floating: Berlin's 18:00
                              "2026-03-11 14:00 2026-03-11 15:00 Team call", // New York in summer, Berlin not yet
                              "2026-03-11 18:00 2026-03-11 19:00 Choir",
                              "2026-03-18 18:00 2026-03-18 19:00 Choir", // the call's excluded date
                              "2026-03-25 15:30 2026-03-25 16:30 Team call (moved)",
                              "2026-03-25 18:00 2026-03-25 19:00 Choir",
                              "2026-04-01 15:00 2026-04-01 16:00 Team call",
                              "2026-04-01 18:00 2026-04-01 19:00 Choir"}));
    }
};

// Supplies main for the class above. As the class with Q_OBJECT is declared in a source file and
// not in a header, its generated moc code has to be included here, after the class.
QTEST_MAIN(TestIcalExport)
#include "test_ical_export.moc"
