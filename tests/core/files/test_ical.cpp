// iCalendar export and import: the mapping both ways, files as other
// programs write them, the report, and our files read back by another reader.
#include "core/calendar/event_catalog.h"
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

#include <cstring>
#include <ctime>
#include <optional>

namespace {

const QDate Today(2026, 12, 15);

// Every event in the store, one line each: "key time description".
QStringList storedEvents()
{
    QStringList lines;
    const std::optional<EventCatalog> catalog = CollectAllEvents();
    if (!catalog)
        return {"unreadable store"};
    for (const StoredEvent& event : catalog->events)
        lines << event.key + " " + event.time + " " + event.description;
    return lines;
}

// A calendar around VEVENTs as another program writes one; "\n" becomes
// `lineEnd`.
QByteArray calendar(const QByteArray& body, const QByteArray& lineEnd = "\r\n")
{
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//Calendar 1.0//EN\n" + body + "END:VCALENDAR\n";
    return text.replace("\n", lineEnd);
}

QByteArray vevent(const QByteArray& properties)
{
    return "BEGIN:VEVENT\nDTSTAMP:20261201T000000Z\n" + properties + "END:VEVENT\n";
}

const QByteArray BerlinZone = "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\nX-LIC-LOCATION:Europe/Berlin\n"
                              "BEGIN:DAYLIGHT\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nTZNAME:CEST\n"
                              "DTSTART:19700329T020000\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\nEND:DAYLIGHT\n"
                              "BEGIN:STANDARD\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nTZNAME:CET\n"
                              "DTSTART:19701025T030000\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\nEND:STANDARD\n"
                              "END:VTIMEZONE\n";

// The dates from `from` to the end of the import window with one of the weekdays, every `step` weeks.
QStringList weekly(const QDate& from, const QList<int>& weekdays, const QString& time, const QString& text,
                   int step = 1)
{
    QStringList lines;
    for (QDate date = from; date <= Today.addYears(2); date = date.addDays(1)) {
        const int weeks = int(from.daysTo(date) / 7);
        if (weekdays.contains(date.dayOfWeek()) && weeks % step == 0)
            lines << date.toString("M/d/yyyy") + " " + time + " " + text;
    }
    return lines;
}

// Every field of every event listed on each day of a span.
QStringList listing(const QDate& from, const QDate& to)
{
    QStringList lines;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        for (const EventRow& row : CollectDayEvents(date)) {
            lines << QStringList{row.day, row.time, row.description, row.location, row.dateText, row.type,
                                 row.reminders[0], row.reminders[1], row.reminders[2], row.reminders[3],
                                 QString::number(row.icon), row.uid}
                         .join('|');
        }
    }
    return lines;
}

} // namespace

class TestIcal : public QObject {
    Q_OBJECT

    std::optional<TestHome> home;

    // A calendar of every kind, with everything an event can hold.
    void storeCalendar()
    {
        NewEvent meeting = MakeNewEvent(QDateTime(QDate(2024, 3, 5), QTime(9, 30)), EventType::Day,
                                 "Staff meeting\nagenda: budget, rooms; \"coffee\" \\ more");
        meeting.location = "Room 2, east wing";
        meeting.reminders[0] = meeting.reminders[2] = true;
        meeting.icon = 3;
        QVERIFY(StoreNewEvent(meeting));
        NewEvent choir = MakeNewEvent(QDateTime(QDate(2024, 1, 2), QTime(18, 0)), EventType::Weekday, "Choir – Ökumene");
        choir.reminders[1] = choir.reminders[3] = true;
        QVERIFY(StoreNewEvent(choir));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2024, 1, 31), QTime(7, 5)), EventType::MonthDay, "Rent")));
        NewEvent leap = MakeNewEvent(QDateTime(QDate(2024, 2, 29), QTime(0, 0)), EventType::YearDay, "Leap day");
        leap.icon = 12;
        QVERIFY(StoreNewEvent(leap));
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2024, 12, 24), QTime(19, 0)), EventType::YearDay, "Christmas Eve")));
        // Stored before events had identities.
        QVERIFY(WriteSetting("Events\\6/1/2024\\Events", "8:00 PM", "Old event"));
        QVERIFY(WriteSetting("Events\\6/1/2024\\Locations", "8:00 PM", "Old place"));
    }

private slots:
    void initTestCase()
    {
        // A zone that is neither of the foreign files' zones, without summer time.
        qputenv("TZ", "Asia/Tokyo");
        tzset();
    }
    void init() { home.emplace(); }
    void cleanup() { home.reset(); }

    // Exported and imported into an empty calendar, the events list as before.
    void roundTripIsLossless()
    {
        storeCalendar();
        const std::optional<IcalendarText> exported = CalendarAsIcalendar();
        QVERIFY(exported);
        QCOMPARE(exported->events, 6);
        const QStringList before = listing(QDate(2024, 1, 1), QDate(2024, 12, 31));
        QCOMPARE(before.size(), 53 + 7 + 4); // Tuesdays, 31sts, the others
        for (const QString& line : before)
            QVERIFY2(!line.section('|', 11).isEmpty(), qPrintable(line)); // every event has an identity now

        StoreKey().deleteKey(StoreKeys::EventsBranch);
        const IcalImportReport report = ImportIcalendarText(exported->text, Today);
        QVERIFY2(report, qPrintable(report.refusal));
        QCOMPARE(report.imported, 6);
        QCOMPARE(report.written(), 6);
        QCOMPARE(listing(QDate(2024, 1, 1), QDate(2024, 12, 31)), before);

        // The same file again updates the same events: nothing doubles.
        const IcalImportReport again = ImportIcalendarText(exported->text, Today);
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
        QVERIFY(!text.contains("DTEND"));
        QVERIFY(!text.contains("CalIndex"));
        QCOMPARE(text.count("BEGIN:VEVENT"), 6);
    }

    // Every form of line break is one line break in the file: a bare CR
    // would be lost or cut the title short.
    void everyLineBreakIsWrittenAsOne_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("details");
        QTest::newRow("CR") << "a\tb\rc" << "a\tb" << "a\tb\\nc";
        QTest::newRow("CR LF") << "a\r\nc" << "a" << "a\\nc";
        QTest::newRow("LF") << "a\nc" << "a" << "a\\nc";
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "c" << "a" << "a\\nc";
        QTest::newRow("CR CR LF") << "a\r\r\nc" << "a" << "a\\n\\nc";
    }
    void everyLineBreakIsWrittenAsOne()
    {
        QFETCH(QString, description);
        QFETCH(QString, summary);
        QFETCH(QString, details);
        NewEvent event = MakeNewEvent(QDateTime(QDate(2026, 12, 16), QTime(9, 0)), EventType::Day, description);
        event.location = "Main\rStreet";
        QVERIFY(StoreNewEvent(event));
        const QString text = QString::fromUtf8(CalendarAsIcalendar()->text.replace("\r\n ", ""));
        QVERIFY2(text.contains("SUMMARY:" + summary + "\r\nDESCRIPTION:" + details + "\r\nLOCATION:Main\\nStreet\r\n"),
                 qPrintable(text));
        QVERIFY(!text.contains(QRegularExpression("\r(?!\n)")));

        // Read back, the text has its lines as the file has them.
        const QByteArray exported = CalendarAsIcalendar()->text;
        StoreKey().deleteKey(StoreKeys::EventsBranch);
        QCOMPARE(ImportIcalendarText(exported, Today).imported, 1);
        QCOMPARE(storedEvents(), QStringList{"12/16/2026 9:00 AM " + QString(details).replace("\\n", "\n")});
    }

    // A zone libical does not know: the times are the computer's clock, floating.
    void anUnknownZoneExportsFloatingTimes()
    {
        qputenv("TZ", "Nowhere/Special");
        tzset();
        QVERIFY(StoreNewEvent(MakeNewEvent(QDateTime(QDate(2026, 12, 15), QTime(9, 0)), EventType::Day, "Dentist")));
        const QString text = QString::fromUtf8(CalendarAsIcalendar()->text);
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        QVERIFY2(text.contains("DTSTART:20261215T090000\r\n"), qPrintable(text));
        QVERIFY(!text.contains("VTIMEZONE"));
    }

    // Files as other programs write them: which events land where.
    void foreignFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("report");

        QTest::newRow("utc") << calendar(vevent("UID:a\nDTSTART:20261215T080000Z\nSUMMARY:Call\n"))
                             << QStringList{"12/15/2026 5:00 PM Call"} << "1 event imported";
        QTest::newRow("lf line ends") << calendar(vevent("UID:a\nDTSTART:20261215T080000Z\nSUMMARY:Call\n"), "\n")
                                      << QStringList{"12/15/2026 5:00 PM Call"} << "1 event imported";
        QTest::newRow("berlin with its zone, in summer")
            << calendar(BerlinZone + vevent("UID:b\nDTSTART;TZID=Europe/Berlin:20260701T090000\nSUMMARY:Fair\n"))
            << QStringList{"7/1/2026 4:00 PM Fair"} << "1 event imported";
        QTest::newRow("new york without its zone, on the next day here")
            << calendar(vevent("UID:c\nDTSTART;TZID=America/New_York:20261215T110000\nSUMMARY:Call NY\n"))
            << QStringList{"12/16/2026 1:00 AM Call NY"} << "1 event imported";
        QTest::newRow("all day") << calendar(vevent("UID:d\nDTSTART;VALUE=DATE:20261224\nDTEND;VALUE=DATE:20261225\n"
                                                    "SUMMARY:Christmas Eve\n"))
                                 << QStringList{"12/24/2026 12:00 AM Christmas Eve"} << "1 event imported";
        QTest::newRow("floating") << calendar(vevent("UID:e\nDTSTART:20261215T100000\nSUMMARY:Local\n"))
                                  << QStringList{"12/15/2026 10:00 AM Local"} << "1 event imported";
        QTest::newRow("title and notes")
            << calendar(vevent("UID:f\nDTSTART:20261215T100000\nSUMMARY:Trip\nDESCRIPTION:Pack\\nbring maps\n"
                               "LOCATION:Station\n"))
            << QStringList{"12/15/2026 10:00 AM Trip\nPack\nbring maps"} << "1 event imported";
        QTest::newRow("folded long lines")
            << calendar(vevent("UID:g\nDTSTART:20261215T100000\nSUMMARY:A summary that other programs fold \n"
                               " at seventy-five octets and go on wi\n th the rest on the next line\n"))
            << QStringList{"12/15/2026 10:00 AM A summary that other programs fold at seventy-five octets and "
                           "go on with the rest on the next line"}
            << "1 event imported";
        QTest::newRow("weekly, zoned: the day here")
            << calendar(vevent("UID:h\nDTSTART;TZID=America/New_York:20261214T200000\nRRULE:FREQ=WEEKLY;BYDAY=MO\n"
                               "SUMMARY:Late call\n"))
            << QStringList{"Tue 10:00 AM Late call"} << "1 event imported";
        QTest::newRow("monthly from its start")
            << calendar(vevent("UID:i\nDTSTART:20260114T080000\nRRULE:FREQ=MONTHLY\nSUMMARY:Invoice\n"))
            << QStringList{"14 8:00 AM Invoice"} << "1 event imported";
        QTest::newRow("yearly on 29 February")
            << calendar(vevent("UID:j\nDTSTART;VALUE=DATE:19720229\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29\n"
                               "SUMMARY:Leap\n"))
            << QStringList{"2/29 12:00 AM Leap"} << "1 event imported";
        QTest::newRow("weekly on two days: expanded")
            << calendar(vevent("UID:k\nDTSTART:20261214T070000\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\nSUMMARY:Gym\n"))
            << weekly(QDate(2026, 12, 14), {1, 3}, "7:00 AM", "Gym")
            << "1 repeating event expanded into 210 single events from 12/15/2025 to 12/15/2028: Gym";
        QTest::newRow("every other week: expanded")
            << calendar(vevent("UID:l\nDTSTART:20261218T170000\nRRULE:FREQ=WEEKLY;INTERVAL=2\nSUMMARY:Payday\n"))
            << weekly(QDate(2026, 12, 18), {5}, "5:00 PM", "Payday", 2)
            << "1 repeating event expanded into 53 single events";
        QTest::newRow("count: expanded")
            << calendar(vevent("UID:m\nDTSTART:20261216T120000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Course\n"))
            << QStringList{"12/16/2026 12:00 PM Course", "12/23/2026 12:00 PM Course", "12/30/2026 12:00 PM Course"}
            << "1 repeating event expanded into 3 single events";
        QStringList withoutChristmasEve = weekly(QDate(2026, 12, 17), {4}, "12:00 PM", "Lunch");
        withoutChristmasEve.removeOne("12/24/2026 12:00 PM Lunch");
        QTest::newRow("exdate: expanded")
            << calendar(vevent("UID:n\nDTSTART:20261217T120000\nRRULE:FREQ=WEEKLY;BYDAY=TH\n"
                               "EXDATE:20261224T120000\nSUMMARY:Lunch\n"))
            << withoutChristmasEve << "1 repeating event expanded into 104 single events";
        QStringList moved = weekly(QDate(2026, 12, 16), {3}, "10:00 AM", "Review");
        moved.replace(1, "12/23/2026 3:00 PM Moved review");
        QTest::newRow("an occurrence moved: expanded")
            << calendar(vevent("UID:o\nDTSTART:20261216T100000\nRRULE:FREQ=WEEKLY\nSUMMARY:Review\n")
                        + vevent("UID:o\nRECURRENCE-ID:20261223T100000\nDTSTART:20261223T150000\n"
                                 "SUMMARY:Moved review\n"))
            << moved << "1 repeating event expanded into 105 single events";
        QTest::newRow("to-do and journal: not events")
            << calendar("BEGIN:VTODO\nUID:p\nDTSTART:20261215T090000\nSUMMARY:Task\nEND:VTODO\n"
                        "BEGIN:VJOURNAL\nUID:q\nDTSTART:20261215T090000\nSUMMARY:Diary\nEND:VJOURNAL\n")
            << QStringList{} << "no events";
        QTest::newRow("no start, an unreadable rule")
            << calendar(vevent("UID:r\nSUMMARY:Someday\n")
                        + vevent("UID:s\nDTSTART:20261215T090000\nRRULE:FREQ=SOMETIMES\nSUMMARY:Odd\n"))
            << QStringList{} << "1 event skipped: no DTSTART\n1 event skipped: unreadable";
        QTest::newRow("a date that never comes: unreadable")
            << calendar(vevent("UID:t\nDTSTART:20261215T090000\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\n"
                               "SUMMARY:Never\n"))
            << QStringList{} << "1 event skipped: unreadable";
        QTest::newRow("every second: too many")
            << calendar(vevent("UID:u\nDTSTART:20261215T090000\nRRULE:FREQ=SECONDLY\nSUMMARY:Tick\n"))
            << QStringList{} << "1 event skipped: more than 5000 occurrences";
    }
    void foreignFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, events);
        QFETCH(QString, report);
        const IcalImportReport imported = ImportIcalendarText(file, Today);
        QVERIFY2(imported, qPrintable(imported.refusal));
        QStringList stored = storedEvents();
        // The one-time events lie under day keys, which the store lists by name.
        const auto byMoment = [](const QString& a, const QString& b) {
            const auto moment = [](const QString& line) {
                return QDateTime::fromString(line.section(' ', 0, 2), "M/d/yyyy h:mm AP");
            };
            return moment(a).isValid() && moment(b).isValid() ? moment(a) < moment(b) : a < b;
        };
        std::sort(stored.begin(), stored.end(), byMoment);
        QCOMPARE(stored, events);
        const QString text = IcalImportReportText("f.ics", imported);
        QVERIFY2(text.contains(report), qPrintable(text));
    }

    // A file libical cannot read whole is refused, and nothing is written.
    void anIncompleteFileIsRefusedWhole_data()
    {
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
        const IcalImportReport report = ImportIcalendarText(file, Today);
        QVERIFY(!report);
        QCOMPARE(IcalImportReportText("f.ics", report),
                 QString("The iCalendar file f.ics was not imported. It is not a complete iCalendar file: libical "
                         "found no calendar from BEGIN:VCALENDAR to END:VCALENDAR in it."));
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
            const QDateTime start(QDate(2015, 1, 1).addDays(i / 3), QTime(9 + i % 3 * 4, 0), berlin);
            body += vevent(QString("UID:big-%1\nDTSTART;TZID=Europe/Berlin:%2\nSUMMARY:Event %1\n")
                               .arg(i)
                               .arg(start.toString("yyyyMMdd'T'HHmmss"))
                               .toUtf8());
            expected << start.toLocalTime().toString("M/d/yyyy h:mm AP") + " Event " + QString::number(i);
        }
        const QByteArray file = calendar(BerlinZone + body);
        QVERIFY(file.size() > 1024 * 1024);

        const IcalImportReport unended = ImportIcalendarText(file.chopped(int(strlen("END:VCALENDAR\r\n"))), Today);
        QVERIFY(!unended);
        QVERIFY(!SettingsStore::instance().findKey(StoreKeys::EventsBranch));

        const IcalImportReport report = ImportIcalendarText(file, Today);
        QVERIFY2(report, qPrintable(report.refusal));
        QCOMPARE(report.imported, 10000);
        QStringList stored = storedEvents();
        stored.sort();
        expected.sort();
        QCOMPARE(stored, expected);
    }

    // Alarms become the reminder flags; our icon mark the icon.
    void alarmsAndIconImport()
    {
        const QByteArray alarm = "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:x\nTRIGGER:%1\nEND:VALARM\n";
        QByteArray body = "UID:a\nDTSTART:20261215T090000\nSUMMARY:Flags\nX-CHRONELLA-ICON:5\n";
        for (const char* trigger : {"-PT24H", "-P1W", "-P4W", "PT0S"})
            body += QByteArray(alarm).replace("%1", trigger);
        body += "BEGIN:VALARM\nACTION:AUDIO\nTRIGGER;VALUE=DATE-TIME:20261201T090000Z\nEND:VALARM\n";
        QVERIFY(ImportIcalendarText(calendar(vevent(body)), Today));
        const QList<EventRow> rows = CollectDayEvents(Today);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(QStringList(std::begin(rows[0].reminders), std::end(rows[0].reminders)),
                 (QStringList{"Yes", "Yes", "", "Yes"}));
        QCOMPARE(rows[0].icon, 5);
        QCOMPARE(rows[0].uid, QString("a"));
    }

    // An identity the calendar holds replaces its event, wherever it lies; a
    // different event's minute is not taken; an event without one gets one.
    void identitiesDecideReplaceOrSkip()
    {
        QVERIFY(ImportIcalendarText(calendar(vevent("UID:a\nDTSTART:20261215T090000\nSUMMARY:First\n")), Today));
        NewEvent mine = MakeNewEvent(QDateTime(Today, QTime(11, 0)), EventType::Day, "Mine");
        QVERIFY(StoreNewEvent(mine));

        const IcalImportReport report = ImportIcalendarText(
            calendar(vevent("UID:a\nDTSTART:20261216T090000\nSUMMARY:First, moved\n")
                     + vevent("UID:b\nDTSTART:20261215T110000\nSUMMARY:Intruder\n")
                     + vevent("DTSTART:20261217T090000\nSUMMARY:Nameless\n")),
            Today);
        QCOMPARE(report.updated, 1);
        QCOMPARE(report.sameMinuteTaken, 1);
        QCOMPARE(report.imported, 1);
        QCOMPARE(IcalImportReportText("f.ics", report),
                 QString("Imported from the iCalendar file f.ics:\n1 event imported\n1 event updated\n"
                         "1 event skipped: same minute taken by another event"));
        QCOMPARE(storedEvents(), (QStringList{"12/15/2026 11:00 AM Mine", "12/16/2026 9:00 AM First, moved",
                                              "12/17/2026 9:00 AM Nameless"}));
        QVERIFY(ReadSetting("Events\\12/15/2026\\UIDs", "9:00 AM").isEmpty());
        QCOMPARE(ReadSetting("Events\\12/16/2026\\UIDs", "9:00 AM"), QString("a"));
        QVERIFY(ReadSetting("Events\\12/17/2026\\UIDs", "9:00 AM").endsWith("@chronella"));
    }

    // The report names ten unrolled events at most.
    void theReportNamesTenExpandedEvents()
    {
        IcalImportReport report;
        report.expanded = 12;
        report.expandedEvents = 40;
        report.expandedFrom = QDate(2025, 12, 15);
        report.expandedTo = QDate(2028, 12, 15);
        for (int i = 1; i <= 12; ++i)
            report.expandedSummaries << QString("E%1").arg(i);
        QCOMPARE(IcalImportReportText("f.ics", report),
                 QString("Imported from the iCalendar file f.ics:\n12 repeating events expanded into 40 single "
                         "events from 12/15/2025 to 12/15/2028: E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, and 2 more"));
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
        lines.sort();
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
