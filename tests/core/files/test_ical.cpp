// iCalendar export and import: the mapping both ways, files as other
// programs write them, the report, and our files read back by another reader.
#include "core/calendar/event_book.h"
#include "core/calendar/event_catalog.h"
#include "core/calendar/event_occurrences.h"
#include "core/calendar/event_store.h"
#include "core/files/ical_export.h"
#include "core/files/ical_import.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include <atomic>
#include <cstring>
#include <ctime>
#include <optional>

namespace {

// Runs events through the export, the import or both against a real event store, and compares what
// the calendar then holds or shows with lines of text. A test fills the store through
// StoreNewEvent or by importing text made with vevent() and calendar(), which write bare line
// feeds and turn them into the file's line ends last. The results are read back through the
// listing helpers, which sort, so that the order of the store does not matter. Each test gets its
// own home folder, but the process's time zone is shared: a test that changes TZ puts it back
// before its first check.
const QDate Today(2026, 12, 15);

// Every event of the calendar, one line each, by start: "start (local) description".
QStringList storedEvents()
{
    // Lists the events themselves, not their occurrences: a weekly series is one line here, at its
    // start, while occurrences() gives a line for each date it shows on.
    QStringList lines;
    // A store that cannot be walked gives a line no test expects, so the comparison fails instead
    // of taking the calendar for an empty or half-read one.
    if (!ForEachBookEvent([&](const BookEvent& stored) {
            const CalendarEvent& event = stored.event;
            const QString start = event.allDay ? event.start.toString("M/d/yyyy") + " all day"
                                               : event.start.toLocalTime().toString("M/d/yyyy h:mm AP");
            lines << start + " " + event.description;
        }))
        return {"unreadable store"};
    // Sorting the lines as text would put "1/1/2027" before "12/18/2026" and "10:00 AM" before
    // "9:00 AM", so the start is parsed back out of each line. The first three words hold it:
    // "12/15/2026 9:00 AM Dentist" gives "12/15/2026 9:00 AM".
    const auto byMoment = [](const QString& a, const QString& b) {
        const auto moment = [](const QString& line) {
            return QDateTime::fromString(line.section(' ', 0, 2), "M/d/yyyy h:mm AP");
        };
        // Two events at the same minute fall back to the order of their text, which keeps the
        // result fixed: at 11:00 AM "Beside mine" comes before "Mine". An all-day line has no time
        // to parse and is compared as text too.
        return moment(a).isValid() && moment(b).isValid() && moment(a) != moment(b) ? moment(a) < moment(b) : a < b;
    };
    std::sort(lines.begin(), lines.end(), byMoment);
    return lines;
}

// Every event's occurrences that show on a date of the span, by start.
QList<std::pair<EventOccurrence, QString>> occurrencesWithUids(const QDate& from, const QDate& to)
{
    // Both ends of the span count: a test for a single day passes the same date twice. The uid is
    // paired with each occurrence because the details of an occurrence are listed without it.
    QList<std::pair<EventOccurrence, QString>> found;
    ForEachBookEvent([&](const BookEvent& stored) {
        for (const EventOccurrence& occurrence : OccurrencesBetween(stored.event, from, to))
            found.append({occurrence, stored.event.uid});
    });
    // Events at one moment are ordered by description. Two all-day events on 12/25/2026 therefore
    // come out as "Bank holiday", then "Christmas Day", although the file has them the other way
    // round.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const EventDetails& x = a.first.details;
        const EventDetails& y = b.first.details;
        return x.start != y.start ? x.start < y.start : x.description < y.description; // not the store's order
    });
    return found;
}

// The occurrences shown on each date of a span, one line each:
// "start (local) description".
QStringList occurrences(const QDate& from, const QDate& to)
{
    // Checks where a series really falls: the rule, its exceptions and its moved occurrences are
    // worked out by OccurrencesBetween before the lines are made.
    QStringList lines;
    for (const auto& [occurrence, uid] : occurrencesWithUids(from, to)) {
        const EventDetails& details = occurrence.details;
        lines << (details.allDay ? details.start.toString("M/d/yyyy") + " all day"
                                 : details.start.toLocalTime().toString("M/d/yyyy h:mm AP"))
                     + " " + details.description;
    }
    return lines;
}

// A calendar around VEVENTs as another program writes one; "\n" becomes
// `lineEnd`.
QByteArray calendar(const QByteArray& body, const QByteArray& lineEnd = "\r\n")
{
    // The body must end in a line feed and must not hold "\r\n" already: the replacement touches
    // every "\n", so a finished line end would become "\r\r\n".
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//Calendar 1.0//EN\n" + body + "END:VCALENDAR\n";
    return text.replace("\n", lineEnd);
}

QByteArray vevent(const QByteArray& properties)
{
    // The properties need a line feed after the last one, or END:VEVENT would run into its value.
    // No UID is added, so a caller that leaves it out gets an event without an identity.
    return "BEGIN:VEVENT\nDTSTAMP:20261201T000000Z\n" + properties + "END:VEVENT\n";
}

// Summer time here runs from the last Sunday of March to the last Sunday of October. The text has
// bare line feeds because it goes through calendar() with the events.
const QByteArray BerlinZone = "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\nX-LIC-LOCATION:Europe/Berlin\n"
                              "BEGIN:DAYLIGHT\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nTZNAME:CEST\n"
                              "DTSTART:19700329T020000\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\nEND:DAYLIGHT\n"
                              "BEGIN:STANDARD\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nTZNAME:CET\n"
                              "DTSTART:19701025T030000\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\nEND:STANDARD\n"
                              "END:VTIMEZONE\n";

// Every field of every occurrence shown on each day of a span.
QStringList listing(const QDate& from, const QDate& to)
{
    // Ten fields joined by '|', the uid last at index 9, where the round trip test picks it out. A
    // field added before it moves that index, and a '|' in a description would do the same.
    QStringList lines;
    for (const auto& [occurrence, uid] : occurrencesWithUids(from, to)) {
        const EventDetails& details = occurrence.details;
        const EventReminders& reminders = details.reminders;
        QStringList leads;
        // The lead times keep the order in which the event holds them, so a change of that order
        // shows as a difference: an alarm at the start and one 15 minutes before read "0,15".
        for (int minutes : reminders.leadMinutes)
            leads << QString::number(minutes);
        lines << QStringList{details.start.toLocalTime().toString("M/d/yyyy h:mm AP"), details.description,
                             details.location, QString::number(reminders.dayBefore), QString::number(reminders.weekBefore),
                             QString::number(reminders.twoWeeksBefore), QString::number(reminders.monthBefore),
                             leads.join(','), QString::number(details.icon), uid}
                     .join('|');
    }
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a _data partner once for each row. init()
// and cleanup() go around every row, so no row sees the events of the one before. storeCalendar()
// stands outside the slots and is not run by itself.
class TestIcal : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

    // A calendar of every kind, with everything an event can hold.
    void storeCalendar()
    {
        // Stores six events in all; the tests count on that number. The text of this one has a
        // line break, a comma, a semicolon, quotes and a backslash, to try the escaping. A QVERIFY
        // that fails in this helper leaves the helper, not the test that called it, though the
        // test is still marked as failed.
        NewEvent meeting = MakeNewEvent(QDateTime(QDate(2024, 3, 5), QTime(9, 30)), EventType::Day,
                                 "Staff meeting\nagenda: budget, rooms; \"coffee\" \\ more");
        meeting.location = "Room 2, east wing";
        // The four flags stand in the order day, week, two weeks, month before, as the alarms
        // expected in exportMapsEachKind show: 0 and 2 give -P1D and -P14D.
        meeting.reminders[0] = meeting.reminders[2] = true;
        meeting.icon = 3;
        QVERIFY(StoreNewEvent(meeting));
        NewEvent choir = MakeNewEvent(QDateTime(QDate(2024, 1, 2), QTime(18, 0)), EventType::Weekday, "Choir – Ökumene");
        choir.reminders[1] = choir.reminders[3] = true;
        QVERIFY(StoreNewEvent(choir));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2024, 1, 31), QTime(7, 5)), EventType::MonthDay, "Rent")));
        // Midnight is a time of day like any other: this event is exported as 20240229T000000, not
        // as an all-day date.
        NewEvent leap = MakeNewEvent(QDateTime(QDate(2024, 2, 29), QTime(0, 0)), EventType::YearDay, "Leap day");
        leap.icon = 12;
        QVERIFY(StoreNewEvent(leap));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2024, 12, 24), QTime(19, 0)), EventType::YearDay, "Christmas Eve")));
        // Stored before events had identities.
        QVERIFY(WriteSetting("Events\\6/1/2024\\Events", "8:00 PM", "Old event"));
        // The place belongs to the event because it lies under the same date and the same value
        // name, "8:00 PM". These two values are written past StoreNewEvent, so the event starts
        // out with no uid.
        QVERIFY(WriteSetting("Events\\6/1/2024\\Locations", "8:00 PM", "Old place"));
    }

private slots:
    void initTestCase()
    {
        // A zone that is neither of the foreign files' zones, without summer time.
        qputenv("TZ", "Asia/Tokyo");
        // Setting the variable alone changes the environment; tzset() makes the C library read it
        // again. The local times expected below are nine hours ahead of UTC: 08:00Z is 5:00 PM.
        tzset();
    }
    // emplace() gives each test a new home, and cleanup() removes it also after a test that
    // failed, since Qt Test calls it in both cases.
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    // Exported and imported into an empty calendar, the events list as before.
    void roundTripIsLossless()
    {
        // The listing covers one whole year, so each kind of repeat shows at least once, with its
        // reminders, icon, place and uid.
        storeCalendar();
        const std::optional<IcalendarText> exported = CalendarAsIcalendar();
        QVERIFY(exported);
        QCOMPARE(exported->events, 6);
        // Listed after the export, so that the uids compared are those the calendar holds once the
        // file has been written.
        const QStringList before = listing(QDate(2024, 1, 1), QDate(2024, 12, 31));
        // 2024 is a leap year that begins on a Monday, so it has 53 Tuesdays. Seven months have a
        // 31st; the rent does not slip to another day in the shorter ones. The other four are the
        // meeting, the leap day, Christmas Eve and the old event.
        QCOMPARE(before.size(), 53 + 7 + 4); // Tuesdays, 31sts, the others
        for (const QString& line : before)
            QVERIFY2(!line.section('|', 9).isEmpty(), qPrintable(line)); // every event has an identity now

        // Empties the calendar but keeps the home. Without this the import would find the uids it
        // brings and count updates instead of new events.
        StoreKey().deleteKey(StoreKeys::EventsBranch);
        const IcalImportReport report = ImportIcalendarText(exported->text);
        QVERIFY2(report, qPrintable(report.refusal));
        QCOMPARE(report.imported, 6);
        // The uids are part of each line, so this also checks that the import keeps the identities
        // from the file and does not make new ones.
        QCOMPARE(listing(QDate(2024, 1, 1), QDate(2024, 12, 31)), before);

        // The same file again updates the same events: nothing doubles.
        const IcalImportReport again = ImportIcalendarText(exported->text);
        QCOMPARE(again.updated, 6);
        QCOMPARE(again.imported, 0);
        QCOMPARE(listing(QDate(2024, 1, 1), QDate(2024, 12, 31)), before);
    }

    // What the export writes for each kind.
    void exportMapsEachKind()
    {
        storeCalendar();
        // Unfolded before decoding: a fold may fall inside a character.
        const QString text = QString::fromUtf8(CalendarAsIcalendar()->text.replace("\r\n ", ""));
        QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(text.contains("PRODID:-//Chronella//Chronella "));
        // The calendar's own events keep their wall time wherever they are seen: floating.
        QVERIFY(!text.contains("VTIMEZONE"));
        // Each expected text must be found as one unbroken run, so the order of the properties is
        // checked as well as their values. A new property written between two of these needs a
        // change here. The X-CHRONELLA lines keep what the standard ones cannot tell apart: -P30D
        // is written for the month flag, which would otherwise read as thirty days.
        for (const char* expected :
             {"DTSTART:20240305T093000\r\n"
              "SUMMARY:Staff meeting\r\nDESCRIPTION:Staff meeting\\nagenda: budget\\, rooms\\; \"coffee\" \\\\ more\r\n"
              "LOCATION:Room 2\\, east wing\r\nX-CHRONELLA-ICON:3\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Staff meeting\r\nTRIGGER:-P1D\r\n"
              "X-CHRONELLA-REMINDER:DAY\r\nEND:VALARM\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Staff meeting\r\nTRIGGER:-P14D\r\n"
              "X-CHRONELLA-REMINDER:TWO-WEEKS\r\nEND:VALARM\r\n",
              // No first date: the first Tuesday of 2024 stands for every Tuesday.
              "RRULE:FREQ=WEEKLY;BYDAY=TU\r\nX-CHRONELLA-REPEAT:WEEKLY\r\nDTSTART:20240102T180000\r\n"
              "SUMMARY:Choir – Ökumene\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Choir – Ökumene\r\nTRIGGER:-P7D\r\n"
              "X-CHRONELLA-REMINDER:WEEK\r\nEND:VALARM\r\n"
              "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Choir – Ökumene\r\nTRIGGER:-P30D\r\n"
              "X-CHRONELLA-REMINDER:MONTH\r\nEND:VALARM\r\n",
              "RRULE:FREQ=MONTHLY;BYMONTHDAY=31\r\nX-CHRONELLA-REPEAT:MONTHLY\r\nDTSTART:20240131T070500\r\n"
              "SUMMARY:Rent\r\n",
              "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29\r\nX-CHRONELLA-REPEAT:YEARLY\r\nDTSTART:20240229T000000\r\n"
              "SUMMARY:Leap day\r\nX-CHRONELLA-ICON:12\r\n",
              "RRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=24\r\nX-CHRONELLA-REPEAT:YEARLY\r\nDTSTART:20241224T190000\r\n",
              "DTSTART:20240601T200000\r\nSUMMARY:Old event\r\nLOCATION:Old place\r\n"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The events have a start and no length, so no end is written for them.
        QVERIFY(!text.contains("DTEND"));
        QVERIFY(!text.contains("CalIndex"));
        QCOMPARE(text.count("BEGIN:VEVENT"), 6);
    }

    // Every form of line break is one line break in the file: a bare CR
    // would be lost or cut the title short.
    void everyLineBreakIsWrittenAsOne_data()
    {
        // The columns "summary" and "details" hold the text as it stands in the file: "\\n" there
        // is a backslash and the letter n, the escape for a line break, not a break itself.
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("details");
        QTest::newRow("CR") << "a\tb\rc" << "a\tb" << "a\tb\\nc";
        QTest::newRow("CR LF") << "a\r\nc" << "a" << "a\\nc";
        QTest::newRow("LF") << "a\nc" << "a" << "a\\nc";
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "c" << "a" << "a\\nc";
        // The first CR is a break by itself and the CR LF after it is one more, so two are
        // written. Taking CR LF apart would give three.
        QTest::newRow("CR CR LF") << "a\r\r\nc" << "a" << "a\\n\\nc";
    }
    void everyLineBreakIsWrittenAsOne()
    {
        QFETCH(QString, description);
        QFETCH(QString, summary);
        QFETCH(QString, details);
        NewEvent event = MakeNewEvent(QDateTime(QDate(2026, 12, 16), QTime(9, 0)), EventType::Day, description);
        // The place has a bare CR in every row, so the rule is checked for a field other than the
        // description too.
        event.location = "Main\rStreet";
        QVERIFY(StoreNewEvent(event));
        const QString text = QString::fromUtf8(CalendarAsIcalendar()->text.replace("\r\n ", ""));
        // Title, description and place are searched as one run, so a title cut at the wrong break
        // or a description left out fails the row. The folds were taken out before, since a break
        // in a long line would hide the match.
        QVERIFY2(text.contains("SUMMARY:" + summary + "\r\nDESCRIPTION:" + details + "\r\nLOCATION:Main\\nStreet\r\n"),
                 qPrintable(text));
        // Finds a CR that no line feed follows; the pairs that end the lines are let through.
        QVERIFY(!text.contains(QRegularExpression("\r(?!\n)")));

        // Read back, the text has its lines as the file has them.
        const QByteArray exported = CalendarAsIcalendar()->text;
        StoreKey().deleteKey(StoreKeys::EventsBranch);
        QCOMPARE(ImportIcalendarText(exported).imported, 1);
        // The escapes of the expected text become real line feeds. An event stored with CR LF or a
        // line separator therefore comes back with a plain line feed: the words are kept, the form
        // of the break is not.
        QCOMPARE(storedEvents(), QStringList{"12/16/2026 9:00 AM " + QString(details).replace("\\n", "\n")});
    }

    // A zone libical does not know: the times are the computer's clock, floating.
    void anUnknownZoneExportsFloatingTimes()
    {
        // The zone is changed before the event is made, so storing and exporting both happen under
        // the unknown name.
        qputenv("TZ", "Nowhere/Special");
        tzset();
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 15), QTime(9, 0)), EventType::Day, "Dentist")));
        const QString text = QString::fromUtf8(CalendarAsIcalendar()->text);
        // Put back before the checks: a QVERIFY that fails leaves the method at once, and the
        // tests that follow would run in the unknown zone.
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        QVERIFY2(text.contains("DTSTART:20261215T090000\r\n"), qPrintable(text));
        QVERIFY(!text.contains("VTIMEZONE"));
    }

    // Files as other programs write them: where their occurrences show.
    void foreignFiles_data()
    {
        // "events" must match in full the occurrences shown from "from" to "to", while "report"
        // needs to be no more than a part of the report's text.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("report");

        const QDate day(2026, 12, 15);
        QTest::newRow("utc") << calendar(vevent("UID:a\nDTSTART:20261215T080000Z\nSUMMARY:Call\n")) << day << day
                             << QStringList{"12/15/2026 5:00 PM Call"} << "1 event imported";
        QTest::newRow("lf line ends") << calendar(vevent("UID:a\nDTSTART:20261215T080000Z\nSUMMARY:Call\n"), "\n")
                                      << day << day << QStringList{"12/15/2026 5:00 PM Call"} << "1 event imported";
        // 9:00 in Berlin in July is 07:00Z and so 4:00 PM here. With the winter offset it would be
        // 5:00 PM, so the row tells whether summer time was applied.
        QTest::newRow("berlin with its zone, in summer")
            << calendar(BerlinZone + vevent("UID:b\nDTSTART;TZID=Europe/Berlin:20260701T090000\nSUMMARY:Fair\n"))
            << QDate(2026, 7, 1) << QDate(2026, 7, 1) << QStringList{"7/1/2026 4:00 PM Fair"} << "1 event imported";
        // 11:00 in New York in December is 16:00Z, which is 1:00 AM of the next day here. The span
        // is the next day alone, so an event left on its own date would not be found.
        QTest::newRow("new york without its zone, on the next day here")
            << calendar(vevent("UID:c\nDTSTART;TZID=America/New_York:20261215T110000\nSUMMARY:Call NY\n"))
            << day.addDays(1) << day.addDays(1) << QStringList{"12/16/2026 1:00 AM Call NY"} << "1 event imported";
        QTest::newRow("a windows zone name")
            << calendar(vevent("UID:c\nDTSTART;TZID=Eastern Standard Time:20261215T110000\nSUMMARY:Call NY\n"))
            << day.addDays(1) << day.addDays(1) << QStringList{"12/16/2026 1:00 AM Call NY"}
            << "1 event imported\nThe zone \"Eastern Standard Time\": the Windows zone name read as America/New_York.";
        // DTEND is the first day after the event, so an end on the 25th still leaves one day, the
        // 24th.
        QTest::newRow("all day") << calendar(vevent("UID:d\nDTSTART;VALUE=DATE:20261224\nDTEND;VALUE=DATE:20261225\n"
                                                    "SUMMARY:Christmas Eve\n"))
                                 << QDate(2026, 12, 24) << QDate(2026, 12, 24)
                                 << QStringList{"12/24/2026 all day Christmas Eve"} << "1 event imported";
        QTest::newRow("two all day on one day: both")
            << calendar(vevent("UID:d1\nDTSTART;VALUE=DATE:20261225\nSUMMARY:Christmas Day\n")
                        + vevent("UID:d2\nDTSTART;VALUE=DATE:20261225\nSUMMARY:Bank holiday\n"))
            << QDate(2026, 12, 25) << QDate(2026, 12, 25)
            << QStringList{"12/25/2026 all day Bank holiday", "12/25/2026 all day Christmas Day"} << "2 events imported";
        QTest::newRow("floating") << calendar(vevent("UID:e\nDTSTART:20261215T100000\nSUMMARY:Local\n")) << day << day
                                  << QStringList{"12/15/2026 10:00 AM Local"} << "1 event imported";
        // An event has one text, so the summary becomes its first line and the description
        // follows. The "\\n" is the file's escape, which is read as a line break.
        QTest::newRow("title and notes")
            << calendar(vevent("UID:f\nDTSTART:20261215T100000\nSUMMARY:Trip\nDESCRIPTION:Pack\\nbring maps\n"
                               "LOCATION:Station\n"))
            << day << day << QStringList{"12/15/2026 10:00 AM Trip\nPack\nbring maps"} << "1 event imported";
        // A fold is a line break and one blank, and both go when it is undone. The first fold
        // keeps the blank before the break, giving "fold at"; the second lies inside a word, and
        // "wi" and "th" join to "with".
        QTest::newRow("folded long lines")
            << calendar(vevent("UID:g\nDTSTART:20261215T100000\nSUMMARY:A summary that other programs fold \n"
                               " at seventy-five octets and go on wi\n th the rest on the next line\n"))
            << day << day
            << QStringList{"12/15/2026 10:00 AM A summary that other programs fold at seventy-five octets and "
                           "go on with the rest on the next line"}
            << "1 event imported";
        // Monday 8:00 PM in New York is Tuesday 10:00 AM here. The rule's day has to be counted in
        // the event's zone: taken as a Monday here, each occurrence would show a day early.
        QTest::newRow("weekly, zoned: the day here")
            << calendar(vevent("UID:h\nDTSTART;TZID=America/New_York:20261214T200000\nRRULE:FREQ=WEEKLY;BYDAY=MO\n"
                               "SUMMARY:Late call\n"))
            << QDate(2026, 12, 8) << QDate(2026, 12, 29)
            << QStringList{"12/15/2026 10:00 AM Late call", "12/22/2026 10:00 AM Late call",
                           "12/29/2026 10:00 AM Late call"}
            << "1 event imported";
        // The span begins a week before the start. Monday the 7th and Wednesday the 9th fit the
        // rule but come before DTSTART, so they must not show.
        QTest::newRow("weekly on two days, from its start")
            << calendar(vevent("UID:k\nDTSTART:20261214T070000\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\nSUMMARY:Gym\n"))
            << QDate(2026, 12, 7) << QDate(2026, 12, 20) << QStringList{"12/14/2026 7:00 AM Gym", "12/16/2026 7:00 AM Gym"}
            << "1 event imported";
        // Steps of fourteen days from Friday, December 18, lead over the new year to January 1 and
        // 15; December 25 and January 8 stay free.
        QTest::newRow("every other week")
            << calendar(vevent("UID:l\nDTSTART:20261218T170000\nRRULE:FREQ=WEEKLY;INTERVAL=2\nSUMMARY:Payday\n"))
            << QDate(2026, 12, 18) << QDate(2027, 1, 15)
            << QStringList{"12/18/2026 5:00 PM Payday", "1/1/2027 5:00 PM Payday", "1/15/2027 5:00 PM Payday"}
            << "1 event imported";
        // The span runs on to the end of January, so a fourth occurrence on January 6 would be
        // seen.
        QTest::newRow("count")
            << calendar(vevent("UID:m\nDTSTART:20261216T120000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Course\n"))
            << QDate(2026, 12, 1) << QDate(2027, 1, 31)
            << QStringList{"12/16/2026 12:00 PM Course", "12/23/2026 12:00 PM Course", "12/30/2026 12:00 PM Course"}
            << "1 event imported";
        QTest::newRow("exdate")
            << calendar(vevent("UID:n\nDTSTART:20261217T120000\nRRULE:FREQ=WEEKLY;BYDAY=TH\n"
                               "EXDATE:20261224T120000\nSUMMARY:Lunch\n"))
            << QDate(2026, 12, 17) << QDate(2026, 12, 31)
            << QStringList{"12/17/2026 12:00 PM Lunch", "12/31/2026 12:00 PM Lunch"} << "1 event imported";
        // The second VEVENT has the same UID, and its RECURRENCE-ID names the occurrence it
        // replaces by the original start. The one at 10:00 on the 23rd gives way to the one at
        // 3:00 PM, and both VEVENTs count as one event.
        QTest::newRow("an occurrence moved")
            << calendar(vevent("UID:o\nDTSTART:20261216T100000\nRRULE:FREQ=WEEKLY\nSUMMARY:Review\n")
                        + vevent("UID:o\nRECURRENCE-ID:20261223T100000\nDTSTART:20261223T150000\n"
                                 "SUMMARY:Moved review\n"))
            << QDate(2026, 12, 16) << QDate(2026, 12, 30)
            << QStringList{"12/16/2026 10:00 AM Review", "12/23/2026 3:00 PM Moved review", "12/30/2026 10:00 AM Review"}
            << "1 event imported";
        QTest::newRow("to-do and journal: not events")
            << calendar("BEGIN:VTODO\nUID:p\nDTSTART:20261215T090000\nSUMMARY:Task\nEND:VTODO\n"
                        "BEGIN:VJOURNAL\nUID:q\nDTSTART:20261215T090000\nSUMMARY:Diary\nEND:VJOURNAL\n")
            << day << day << QStringList{}
            << "no events (the file holds none).\npassed over, as no events: 1 to-do, 1 journal entry";
        // Three different reasons in one file, each reported under the event's title with its
        // date, or "no date" where DTSTART is missing. Nothing is taken, yet the file itself is
        // not refused.
        QTest::newRow("no start, an unreadable rule, every second: named")
            << calendar(vevent("UID:r\nSUMMARY:Someday\n")
                        + vevent("UID:s\nDTSTART:20261215T090000\nRRULE:FREQ=SOMETIMES\nSUMMARY:Odd\n")
                        + vevent("UID:u\nDTSTART:20261215T090000\nRRULE:FREQ=SECONDLY\nSUMMARY:Tick\n"))
            << day << day << QStringList{}
            << "3 events not taken:\n  Someday (no date): it has no start (DTSTART)\n"
               "  Odd (12/15/2026): its RRULE cannot be read\n  Tick (12/15/2026): it repeats more often than daily";
        QTest::newRow("cancelled: not taken")
            << calendar(vevent("UID:v\nDTSTART:20261215T090000\nSTATUS:CANCELLED\nSUMMARY:Off\n")) << day << day
            << QStringList{} << "1 cancelled event not taken";
    }
    void foreignFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const IcalImportReport imported = ImportIcalendarText(file);
        // The report converts to false just when the whole file was refused. A file that gives no
        // events, such as one of to-dos, still has to pass here.
        QVERIFY2(imported, qPrintable(imported.refusal));
        QTEST(occurrences(from, to), "events");
        const QString text = IcalImportReportText("f.ics", imported);
        QFETCH(QString, report);
        QVERIFY2(text.contains(report), qPrintable(text));
    }

    // A file libical cannot read whole is refused, and nothing is written.
    void anIncompleteFileIsRefusedWhole_data()
    {
        // Each row is refused with the same sentence, so a new row has to be a text in which no
        // complete calendar is found.
        QTest::addColumn<QByteArray>("file");
        // libical gives nothing back for a calendar that does not end.
        QTest::newRow("no END:VCALENDAR")
            << calendar(vevent("UID:a\nDTSTART:20261215T080000Z\nSUMMARY:Call\n")).replace("END:VCALENDAR\r\n", "");
        QTest::newRow("not a calendar") << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void anIncompleteFileIsRefusedWhole()
    {
        QFETCH(QByteArray, file);
        const IcalImportReport report = ImportIcalendarText(file);
        QVERIFY(!report);
        QCOMPARE(IcalImportReportText("f.ics", report),
                 QString("The iCalendar file f.ics was not imported. It is not a complete iCalendar file: libical "
                         "found no calendar from BEGIN:VCALENDAR to END:VCALENDAR in it."));
        // The key of the events must not exist at all. An empty one left behind would already show
        // that the import had begun to write.
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::EventsBranch));
    }

    // A large file is read in pieces: every event arrives at its time from
    // its zone (the file's head reaches every piece), and an end missing from
    // the last piece still refuses the whole file after the first were written.
    void aLargeFileImportsWhole()
    {
        QByteArray body;
        QStringList expected;
        const QTimeZone berlin("Europe/Berlin");
        for (int i = 0; i < 10000; ++i) {
            // Three events a day, at 9:00, 13:00 and 17:00 in Berlin. For i = 5, 5 / 3 gives
            // January 2 and 9 + 2 * 4 gives 17:00. The 10000 events reach over more than nine
            // years, so both summer and winter offsets occur, and no two share a start.
            const QDateTime start(QDate(2015, 1, 1).addDays(i / 3), QTime(9 + i % 3 * 4, 0), berlin);
            body += vevent(QString("UID:big-%1\nDTSTART;TZID=Europe/Berlin:%2\nSUMMARY:Event %1\n")
                               .arg(i)
                               .arg(start.toString("yyyyMMdd'T'HHmmss"))
                               .toUtf8());
            expected << start.toLocalTime().toString("M/d/yyyy h:mm AP") + " Event " + QString::number(i);
        }
        const QByteArray file = calendar(BerlinZone + body);
        // Keeps the test honest: if the events were made fewer or shorter, the file might no
        // longer be large enough to be read in pieces, and the test would pass without trying
        // that.
        QVERIFY(file.size() > 1024 * 1024);

        // Cuts off exactly the last line with its line end, so every event in the file is still
        // whole and nothing but the calendar's end is missing.
        const IcalImportReport unended = ImportIcalendarText(file.chopped(int(strlen("END:VCALENDAR\r\n"))));
        QVERIFY(!unended);
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::EventsBranch));

        // The same text with its end, imported after the refusal: the failed try must leave
        // nothing that turns these events into updates.
        const IcalImportReport report = ImportIcalendarText(file);
        QVERIFY2(report, qPrintable(report.refusal));
        QCOMPARE(report.imported, 10000);
        QStringList stored = storedEvents();
        // Both lists are put in plain text order, since storedEvents() sorts by moment. What
        // counts is that the same lines are there, none missing and none twice.
        stored.sort();
        expected.sort();
        QCOMPARE(stored, expected);
    }

    // A worker that fails on a later piece, after the first were written,
    // refuses the whole file with its reason: the calendar stays as it was.
    void aFailingWorkerRefusesTheWholeFile()
    {
        // One event is there beforehand, so the last check can tell a calendar put back as it was
        // from one that was emptied.
        QVERIFY(ImportIcalendarText(calendar(vevent("UID:held\nDTSTART:20261215T090000Z\nSUMMARY:Held\n"))));
        const QStringList before = storedEvents();
        QByteArray body;
        for (int i = 0; i < 10000; ++i)
            body += vevent(QString("UID:big-%1\nDTSTART:20270101T090000Z\nSUMMARY:Event %1\n").arg(i).toUtf8());
        // Atomic because the reader may be called from several threads at once.
        std::atomic<int> read = 0;
        const auto failingLate = [&](const QByteArray& piece) {
            ++read;
            // The last event marks the piece that fails; the other pieces go to the real reader.
            // The line end belongs to the search because calendar() has already turned the line
            // feeds into CR LF.
            if (piece.contains("UID:big-9999\r\n"))
                throw std::runtime_error("the worker ran out of memory");
            return ReadIcalendarPiece(piece);
        };
        const IcalImportReport report = ImportIcalendarText(calendar(body), {}, failingLate);
        // Shows that the file was split. With a single piece, the failure would come before
        // anything was read, which is not the case this test is for.
        QVERIFY(read > 1);
        // The thrown text begins with a small letter and has no full stop; the refusal makes a
        // sentence of it.
        QCOMPARE(report.refusal, QString("Nothing was imported: The worker ran out of memory."));
        QCOMPARE(IcalImportReportText("f.ics", report),
                 QString("The iCalendar file f.ics was not imported. Nothing was imported: The worker ran out of memory."));
        QCOMPARE(storedEvents(), before);
    }

    // Alarms become the reminder flags or lead times; our icon mark the icon.
    void alarmsAndIconImport()
    {
        const QByteArray alarm = "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:x\nTRIGGER:%1\nEND:VALARM\n";
        QByteArray body = "UID:a\nDTSTART:20261215T090000\nSUMMARY:Flags\nX-CHRONELLA-ICON:5\n";
        // -PT24H, -P1W and -P4W match the day, week and month flags, although the export writes
        // the month as -P30D. PT0S and -PT15M match no flag and become the lead times 0 and 15.
        // The template is copied for each alarm, as replace() changes the array it is called on.
        for (const char* trigger : {"-PT24H", "-P1W", "-P4W", "PT0S", "-PT15M"})
            body += QByteArray(alarm).replace("%1", trigger);
        body += "BEGIN:VALARM\nACTION:AUDIO\nTRIGGER;VALUE=DATE-TIME:20261201T090000Z\nEND:VALARM\n";
        QVERIFY(ImportIcalendarText(calendar(vevent(body))));
        // Read by position: no place, then day 1, week 1, two weeks 0, month 1, the lead times,
        // the icon 5 and the uid.
        QCOMPARE(listing(Today, Today), QStringList{"12/15/2026 9:00 AM|Flags||1|1|0|1|0,15|5|a"});
        // The alarm at a fixed time goes back as it came.
        QVERIFY(ForEachBookEvent([](const BookEvent& stored) {
            // An alarm at a fixed moment has no lead before the start, so it is held as text in
            // the event. A failing QCOMPARE leaves this lambda and not the test, but the test is
            // still marked as failed.
            QCOMPARE(stored.event.carried,
                     QByteArray("BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;VALUE=DATE-TIME:20261201T090000Z\r\nEND:VALARM\r\n"));
        }));
    }

    // A component the calendar does not know goes back whole, as it came, in
    // the VEVENT it came in: the series' in the series, a changed
    // occurrence's in that occurrence; kept in the store between.
    void unknownComponentsGoBackAsTheyCame()
    {
        // Made of what a rewrite would easily change: a quoted parameter with a semicolon in it,
        // an escaped comma and a component inside another.
        const QByteArray extra = "BEGIN:X-EXAMPLE-EXTRA\r\nX-NOTE;X-LANG=\"en;gb\":kept as it came\\, with a comma\r\n"
                                 "BEGIN:X-INNER\r\nX-DEPTH:2\r\nEND:X-INNER\r\nEND:X-EXAMPLE-EXTRA\r\n";
        const QByteArray other = "BEGIN:X-MOVED-NOTE\r\nX-WHY:the room was taken\r\nEND:X-MOVED-NOTE\r\n";
        // Back to bare line feeds for the input, because calendar() puts the CR in again. The
        // comparisons below use the CR LF form, which is what the store and the export hold.
        const QByteArray file = calendar(vevent("UID:u\nDTSTART:20261215T090000Z\nRRULE:FREQ=DAILY;COUNT=5\n"
                                                "SUMMARY:Series\n" + QByteArray(extra).replace("\r\n", "\n"))
                                         + vevent("UID:u\nRECURRENCE-ID:20261217T090000Z\nDTSTART:20261217T110000Z\n"
                                                  "SUMMARY:Moved\n" + QByteArray(other).replace("\r\n", "\n")));
        QVERIFY(ImportIcalendarText(file));
        // Counts the events visited: with an empty calendar the lambda would never run, and its
        // checks would pass unseen.
        int seen = 0;
        QVERIFY(ForEachBookEvent([&](const BookEvent& stored) {
            ++seen;
            QCOMPARE(stored.event.carried, extra);
            QCOMPARE(stored.event.changes.size(), 1);
            QCOMPARE(stored.event.changes.first().details.carried, other);
        }));
        QCOMPARE(seen, 1);

        const std::optional<IcalendarText> exported = CalendarAsIcalendar();
        QVERIFY(exported);
        const QByteArray& text = exported->text;
        // The series is expected first and its changed occurrence second. The pieces cut out below
        // run from each BEGIN:VEVENT to just before its own END:VEVENT, so a component in the
        // wrong one is noticed. All lines searched for are short enough not to be folded.
        const qsizetype master = text.indexOf("BEGIN:VEVENT\r\n");
        const qsizetype changed = text.indexOf("BEGIN:VEVENT\r\n", master + 1);
        QVERIFY(master >= 0 && changed > master);
        const QByteArray first = text.mid(master, text.indexOf("END:VEVENT\r\n", master) - master);
        const QByteArray second = text.mid(changed, text.indexOf("END:VEVENT\r\n", changed) - changed);
        QVERIFY2(first.contains(extra) && !first.contains(other), first.constData());
        QVERIFY2(second.contains(other) && !second.contains(extra) && second.contains("RECURRENCE-ID"),
                 second.constData());
    }

    // An identity the calendar holds replaces its event, wherever it lies; an
    // event at a minute another holds is taken beside it; an event without
    // an identity gets one.
    void identitiesReplaceAndNothingIsDropped()
    {
        QVERIFY(ImportIcalendarText(calendar(vevent("UID:a\nDTSTART:20261215T090000\nSUMMARY:First\n"))));
        // Stored by the calendar itself, with no UID from a file. It shares its minute with
        // "Beside mine" but not its identity, so neither may replace the other.
        NewEvent mine = MakeNewEvent(QDateTime(Today, QTime(11, 0)), EventType::Day, "Mine");
        QVERIFY(StoreNewEvent(mine));

        const IcalImportReport report =
            ImportIcalendarText(calendar(vevent("UID:a\nDTSTART:20261216T090000\nSUMMARY:First, moved\n")
                                         + vevent("UID:b\nDTSTART:20261215T110000\nSUMMARY:Beside mine\n")
                                         + vevent("DTSTART:20261217T090000\nSUMMARY:Nameless\n")));
        // The moved event counts as an update although its date changed, because its UID is known.
        // The other two are new, the one without a UID included.
        QCOMPARE(report.updated, 1);
        QCOMPARE(report.imported, 2);
        QCOMPARE(IcalImportReportText("f.ics", report),
                 QString("Imported from the iCalendar file f.ics:\n2 events imported\n"
                         "1 event updated, each with all its occurrences"));
        // "First" is gone from the 15th: an event that was replaced must not stay behind at its
        // old date.
        QCOMPARE(storedEvents(), (QStringList{"12/15/2026 11:00 AM Beside mine", "12/15/2026 11:00 AM Mine",
                                              "12/16/2026 9:00 AM First, moved", "12/17/2026 9:00 AM Nameless"}));
        QVERIFY(ForEachBookEvent([](const BookEvent& stored) { QVERIFY(!stored.event.uid.isEmpty()); }));
    }

    // Events without an identity are known by what they say: the same file
    // imported again replaces them, twins in it stay two, and one changed
    // in the other program since, which nothing ties to the first, is new.
    void eventsWithoutIdentityImportedAgainAreReplaced()
    {
        const QByteArray lunch = vevent("DTSTAMP:20261201T080000Z\nDTSTART:20261217T120000\nSUMMARY:Lunch\n");
        // Put into the file twice, this gives two events alike in every property. They must get
        // different identities, or the second would replace the first and two events would be left
        // instead of three.
        const QByteArray twin = vevent("DTSTART:20261218T090000\nSUMMARY:Run\n");
        QCOMPARE(ImportIcalendarText(calendar(lunch + twin + twin)).imported, 3);
        const QStringList first = storedEvents();
        QStringList uids;
        QVERIFY(ForEachBookEvent([&](const BookEvent& stored) { uids << stored.event.uid; }));

        QByteArray again = calendar(lunch + twin + twin);
        // DTSTAMP tells when a program wrote the event out, so it differs from one file to the
        // next without any change to the event. It must not count when the event is recognized.
        again.replace("DTSTAMP:20261201T080000Z", "DTSTAMP:20261203T100000Z"); // written out anew
        const IcalImportReport report = ImportIcalendarText(again);
        QCOMPARE(report.imported, 0);
        QCOMPARE(report.updated, 3);
        QCOMPARE(storedEvents(), first);
        QStringList uidsAgain;
        QVERIFY(ForEachBookEvent([&](const BookEvent& stored) { uidsAgain << stored.event.uid; }));
        // Equal counts and texts would also come from deleting the events and adding them anew;
        // equal uids show that each kept its identity, the twins too.
        QCOMPARE(uidsAgain, uids);

        // The same start with another title is another event. The earlier lunch stays, so the
        // calendar grows by one.
        QCOMPARE(ImportIcalendarText(calendar(vevent("DTSTART:20261217T120000\nSUMMARY:Lunch with Ana\n"))).imported, 1);
        QCOMPARE(storedEvents().size(), first.size() + 1);
    }

    // An updated file replaces each series whole: its rule, exceptions and
    // changed occurrences; a series it cancels goes.
    void anUpdatedFileReplacesEachSeriesWhole()
    {
        // Six Tuesdays from December 1, less the one on the 8th, leave five. The one moved from
        // the 15th to the 16th still counts among them; the three days of the all-day series are
        // added in the check.
        const QByteArray series = vevent("UID:w\nSEQUENCE:1\nDTSTART;TZID=Europe/Berlin:20261201T090000\n"
                                         "RRULE:FREQ=WEEKLY;COUNT=6\nEXDATE;TZID=Europe/Berlin:20261208T090000\n"
                                         "SUMMARY:Weekly\n");
        const QByteArray moved = vevent("UID:w\nRECURRENCE-ID;TZID=Europe/Berlin:20261215T090000\n"
                                        "DTSTART;TZID=Europe/Berlin:20261216T090000\nSUMMARY:Weekly, moved\n");
        const QByteArray other = vevent("UID:x\nDTSTART;VALUE=DATE:20261220\nRRULE:FREQ=DAILY;COUNT=3\nSUMMARY:Camp\n");
        QVERIFY(ImportIcalendarText(calendar(BerlinZone + series + moved + other)));
        QCOMPARE(occurrences(QDate(2026, 11, 30), QDate(2027, 1, 31)).size(), 5 + 3);

        // The new file has COUNT=3 and no moved occurrence. December 1, 8 and 15 remain, less the
        // 8th, and the 15th is back at its regular time, since the old change went with the old
        // series. 9:00 in Berlin in winter is 5:00 PM here.
        const IcalImportReport report = ImportIcalendarText(calendar(
            BerlinZone + QByteArray(series).replace("SEQUENCE:1\nDTSTART", "SEQUENCE:2\nDTSTART").replace("COUNT=6", "COUNT=3")
            + vevent("UID:x\nDTSTART;VALUE=DATE:20261220\nRRULE:FREQ=DAILY;COUNT=3\nSUMMARY:Camp\nSTATUS:CANCELLED\n")));
        QVERIFY2(report, qPrintable(report.refusal));
        QCOMPARE(IcalImportReportText("f.ics", report),
                 QString("Imported from the iCalendar file f.ics:\n1 event updated, each with all its occurrences\n"
                         "1 event removed: the file cancels them"));
        QCOMPARE(occurrences(QDate(2026, 11, 30), QDate(2027, 1, 31)),
                 (QStringList{"12/1/2026 5:00 PM Weekly", "12/15/2026 5:00 PM Weekly"}));
    }

    // Bytes that are not UTF-8 are Windows-1252, and the report says so.
    void windows1252TextIsReadAsSuch()
    {
        // The byte e9 followed by a blank cannot be UTF-8. The byte 80 is the euro sign in
        // Windows-1252 but a control character in Latin-1, so the expected text tells those two
        // apart. The blank before the 5 is needed in the source as well, as a hex escape would
        // take the digit in.
        const IcalImportReport report =
            ImportIcalendarText(calendar(vevent("UID:l\nDTSTART:20261215T090000\nSUMMARY:Caf\xe9 \x80 5\n")));
        QVERIFY2(report, qPrintable(report.refusal));
        QCOMPARE(storedEvents(), QStringList{QString::fromUtf8("12/15/2026 9:00 AM Café € 5")});
        QVERIFY(IcalImportReportText("f.ics", report).endsWith("The file is not UTF-8: its text was read as Windows-1252."));
    }

    // The report names every event it could not take.
    void theReportNamesEveryEventNotTaken()
    {
        // The report is filled by hand, without an import, so the wording is checked by itself.
        // Twelve events make a list long enough to show that it is not cut short after the first
        // few.
        IcalImportReport report;
        report.imported = 3;
        QString named;
        for (int i = 1; i <= 12; ++i) {
            report.notTaken << NotTakenEvent{QString("E%1").arg(i), QDate(2027, 1, i), "it repeats more often than daily"};
            named += QString("\n  E%1 (1/%1/2027): it repeats more often than daily").arg(i);
        }
        QCOMPARE(IcalImportReportText("f.ics", report),
                 "Imported from the iCalendar file f.ics:\n3 events imported\n12 events not taken:" + named);
    }

    // Another program's reader finds every event of ours, at its wall time
    // whatever the computer's zone.
    void anotherReaderReadsTheExport_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Etc/UTC") << QByteArray("Etc/UTC");
        QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo");
    }
    void anotherReaderReadsTheExport()
    {
        QFETCH(QByteArray, zone);
        // Stored while the clock is still in the usual zone; the row's zone is in force just while
        // the file is written. As both rows expect the same times, the zone of the export must
        // leave no trace in the file.
        storeCalendar();
        const QString file = home->path() + "/calendar.ics";
        qputenv("TZ", zone);
        tzset();
        const IcalFileWrite write = WriteIcalendarFile(file);
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        QVERIFY2(write.written, qPrintable(write.written.failure));
        QCOMPARE(IcalendarSavedText(file, write),
                 "The iCalendar file " + file + " was created successfully with 6 events.");
        QProcess python;
        // Needs Python at this path with its icalendar module; without the module the script ends
        // with an error code, which fails the test below. Each event becomes one line. The parts
        // of a rule are sorted by name, so the order in which the export wrote them does not
        // matter, and "-" stands for no rule.
        python.start("/usr/bin/python3", {"-c", R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for e in cal.walk('VEVENT'):
    rule = e.get('RRULE')
    rule = ';'.join(k + '=' + ','.join(str(v) for v in rule[k]) for k in sorted(rule)) if rule else '-'
    print(e['UID'].endswith('@chronella'), e['SUMMARY'], rule, e['DTSTART'].dt.strftime('%Y%m%dT%H%M'), sep='|')
)", file});
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Sorted because the order of the events in the file is no part of what is promised here.
        lines.sort();
        // "True" at the front says that the uid ends in the calendar's own suffix, which holds for
        // the old event too, though it was stored without one.
        QCOMPARE(lines, (QStringList{"True|Choir – Ökumene|BYDAY=TU;FREQ=WEEKLY|20240102T1800",
                                     "True|Christmas Eve|BYMONTH=12;BYMONTHDAY=24;FREQ=YEARLY|20241224T1900",
                                     "True|Leap day|BYMONTH=2;BYMONTHDAY=29;FREQ=YEARLY|20240229T0000",
                                     "True|Old event|-|20240601T2000",
                                     "True|Rent|BYMONTHDAY=31;FREQ=MONTHLY|20240131T0705",
                                     "True|Staff meeting|-|20240305T0930"}));
    }
};

QTEST_MAIN(TestIcal)
#include "test_ical.moc"
