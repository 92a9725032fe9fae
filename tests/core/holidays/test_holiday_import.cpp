/*
 * Runs holiday imports on hand-built events and on small .ics files, and compares the outcomes as
 * short lines of text. The builders at the top make events with a given date and repeat, and
 * described() flattens a report so that a test row can state it as a list of strings. The
 * table-driven import test writes the holidays that exist beforehand, imports 2026 to 2027, then
 * checks both the report and what reached the store. The other tests cover reading a file,
 * refusals, the bounds on the years and the wording of the report. A TestHome has to come first in
 * a test, before settings or files are written.
 */
#include "core/holidays/holiday_calendar_file.h"
#include "core/holidays/holiday_import.h"
#include "core/holidays/holiday_store.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// An all-day event of one day, repeating as given.
HolidayCalendarEvent allDay(const QString& name, const QDate& date, EventRepeat repeat = {}, int days = 1)
{
    // The description gets a second line that no expected result contains, so an import that named
    // a holiday after the whole description would fail the comparison.
    HolidayCalendarEvent read;
    read.summary = name;
    read.date = date;
    read.event.description = name + "\nObserved nationwide";
    read.event.allDay = true;
    read.event.start = QDateTime(date, QTime(0, 0));
    read.event.days = days;
    read.event.repeat = repeat;
    return read;
}

// The calendar's own yearly kind, which holds for the years before its start too.
EventRepeat yearly()
{
    return {EventRepeat::Kind::Yearly, {}};
}

// FREQ=YEARLY: from the start on.
EventRepeat yearlyRule()
{
    // Neither months nor weekdays are set, so the month and day can only come from the event's
    // start: a start of 2027-06-01 gives June 1.
    RepeatRule rule;
    rule.frequency = RepeatRule::Frequency::Yearly;
    return {EventRepeat::Kind::Rule, rule};
}

// FREQ=YEARLY;BYMONTH=month;BYDAY=weekday (with its ordinal), until a date.
EventRepeat yearlyOn(int month, RuleWeekday weekday, const QDate& until = {})
{
    // The weekday's first value is its ordinal within the month: {4, Qt::Thursday} is the fourth
    // Thursday, {-1, Qt::Monday} the last Monday.
    RepeatRule rule;
    rule.frequency = RepeatRule::Frequency::Yearly;
    rule.months = {month};
    rule.weekdays = {weekday};
    // The default QDate is invalid and leaves until unset, which makes a rule without an end.
    if (until.isValid())
        rule.until = QDateTime(until, QTime(0, 0));
    return {EventRepeat::Kind::Rule, rule};
}

QString whyWord(SkippedHoliday::Why why)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a new reason is added.
    switch (why) {
    case SkippedHoliday::Why::AlreadyThere: return "there";
    case SkippedHoliday::Why::OtherHoliday: return "other";
    case SkippedHoliday::Why::NotAllDay: return "timed";
    case SkippedHoliday::Why::OutsideYears: return "outside";
    case SkippedHoliday::Why::Unread: return "unread";
    }
    return {};
}

// "date name" of each added holiday, then "why date name [detail]" of each skipped one.
QStringList described(const HolidayImportReport& report)
{
    // Both lists keep the report's own order, so the comparisons fix that order too. Added
    // holidays are expected by date and not by event: "Last Monday of May" comes before
    // "Thanksgiving" although its event is second.
    QStringList lines;
    for (const auto& added : report.added)
        lines << added.date.toString(Qt::ISODate) + " " + added.name;
    for (const SkippedHoliday& skipped : report.skipped)
        lines << whyWord(skipped.why) + " " + skipped.date.toString(Qt::ISODate) + " " + skipped.name
                     + (skipped.detail.isEmpty() ? "" : " [" + skipped.detail + "]");
    return lines;
}

} // namespace

// QTest runs the private slots as tests. A slot ending in _data fills the table for the slot named
// without that ending, which then runs once per row, so the column names and types must agree with
// its QFETCH and QTEST calls.
class TestHolidayImport : public QObject {
    Q_OBJECT

private slots:
    // Imported for 2026 and 2027.
    void importForTheYears_data()
    {
        QTest::addColumn<QList<HolidayCalendarEvent>>("events");
        QTest::addColumn<QStringList>("stored"); // "yyyy\\m/d=name" before, below Holidays
        QTest::addColumn<QStringList>("report");

        // The years 2025 and 2028 lie just beyond either end of the range, so both ends are shown
        // to be inclusive and an event outside them is reported, not silently dropped.
        QTest::newRow("one event per holiday and year")
            << QList<HolidayCalendarEvent>{allDay("Christmas Day", QDate(2025, 12, 25)),
                                           allDay("Christmas Day", QDate(2026, 12, 25)),
                                           allDay("Christmas Day", QDate(2027, 12, 25)),
                                           allDay("Christmas Day", QDate(2028, 12, 25))}
            << QStringList{}
            << QStringList{"2026-12-25 Christmas Day", "2027-12-25 Christmas Day", "outside 2025-12-25 Christmas Day",
                           "outside 2028-12-25 Christmas Day"};
        // The start in 2020 is outside the range, but the event has occurrences inside it, so no
        // "outside" line is expected for it.
        QTest::newRow("a yearly repeat, from long before")
            << QList<HolidayCalendarEvent>{allDay("New Year's Day", QDate(2020, 1, 1), yearly())} << QStringList{}
            << QStringList{"2026-01-01 New Year's Day", "2027-01-01 New Year's Day"};
        // In November 2026 the first Thursday is the 5th, so the fourth is the 26th; in 2027 they
        // are the 4th and the 25th. The May rule ends on 2026-12-31, which leaves 2026-05-25 and
        // drops 2027. "Ended" stops before the range and has no occurrence in it, so it gets a
        // single "outside" line with its start date.
        QTest::newRow("the fourth Thursday of November; a rule that ends")
            << QList<HolidayCalendarEvent>{allDay("Thanksgiving", QDate(2020, 11, 26),
                                                  yearlyOn(11, {4, Qt::Thursday})),
                                           allDay("Last Monday of May", QDate(2024, 5, 27),
                                                  yearlyOn(5, {-1, Qt::Monday}, QDate(2026, 12, 31))),
                                           allDay("Ended", QDate(2020, 3, 2), yearlyOn(3, {1, Qt::Monday},
                                                                                     QDate(2023, 1, 1)))}
            << QStringList{}
            << QStringList{"2026-05-25 Last Monday of May", "2026-11-26 Thanksgiving", "2027-11-25 Thanksgiving",
                           "outside 2020-03-02 Ended"};
        // A rule yields nothing before its start, so 2026 gets no line, neither added nor skipped.
        QTest::newRow("a repeat that starts in the range")
            << QList<HolidayCalendarEvent>{allDay("Founders Day", QDate(2027, 6, 1), yearlyRule())} << QStringList{}
            << QStringList{"2027-06-01 Founders Day"};
        // An event of several days becomes one holiday per day. "Year's end" covers 2027-12-31 and
        // 2028-01-01; the second day is past the range and is left out without a "skipped" line,
        // because the event did add something.
        QTest::newRow("several days, cut at the range")
            << QList<HolidayCalendarEvent>{allDay("Golden Week", QDate(2026, 5, 3), {}, 3),
                                           allDay("Year's end", QDate(2027, 12, 31), {}, 2)}
            << QStringList{}
            << QStringList{"2026-05-03 Golden Week", "2026-05-04 Golden Week", "2026-05-05 Golden Week",
                           "2027-12-31 Year's end"};
        // Starts as an all-day event and is turned into one from 10:00 to 12:00 (7200 seconds), so
        // only the time of day can be the reason for skipping it.
        HolidayCalendarEvent timed = allDay("Parade", QDate(2026, 7, 4));
        timed.event.allDay = false;
        timed.event.start = QDateTime(QDate(2026, 7, 4), QTime(10, 0));
        timed.event.seconds = 7200;
        // A non-empty unread text marks an event the reader could not take. The import passes that
        // text on as the detail of the skipped line.
        HolidayCalendarEvent unread;
        unread.summary = "Odd";
        unread.date = QDate(2026, 8, 1);
        unread.unread = "it repeats on dates of its own (RDATE)";
        QTest::newRow("not all-day, not readable")
            << QList<HolidayCalendarEvent>{timed, unread} << QStringList{}
            << QStringList{"timed 2026-07-04 Parade", "unread 2026-08-01 Odd [it repeats on dates of its own (RDATE)]"};
        // One event can give both kinds of line: Christmas is already stored for 2026 and is added
        // for 2027 only. The same name on the date counts as "there", a different one as "other"
        // with the stored name as detail. The "Every Year" key covers 2027 as well, so New Year's
        // Day is not stored a second time.
        QTest::newRow("already there, by the year or every year")
            << QList<HolidayCalendarEvent>{allDay("Christmas Day", QDate(2020, 12, 25), yearly()),
                                           allDay("Boxing Day", QDate(2026, 12, 26)),
                                           allDay("New Year's Day", QDate(2027, 1, 1))}
            << QStringList{"2026\\12/25=Christmas Day", "2026\\12/26=St Stephen's Day", "Every Year\\1/1=New Year's Day"}
            << QStringList{"2027-12-25 Christmas Day", "there 2026-12-25 Christmas Day",
                           "other 2026-12-26 Boxing Day [St Stephen's Day]", "there 2027-01-01 New Year's Day"};
        // Holidays added earlier in the same run count like stored ones: the second event meets
        // another name on its date, the third meets its own.
        QTest::newRow("two of the file on one date: the first is kept")
            << QList<HolidayCalendarEvent>{allDay("New Year's Day", QDate(2026, 1, 1)),
                                           allDay("Bank holiday", QDate(2026, 1, 1)),
                                           allDay("New Year's Day", QDate(2026, 1, 1))}
            << QStringList{}
            << QStringList{"2026-01-01 New Year's Day", "other 2026-01-01 Bank holiday [New Year's Day]",
                           "there 2026-01-01 New Year's Day"};
        // A yearly July 4 that loses 2027 to an exception and has 2026 moved to July 3. One line
        // is left, with the date and name of the change; July 4, 2026 must not appear beside it.
        HolidayCalendarEvent moved = allDay("Independence Day", QDate(2020, 7, 4), yearly());
        moved.event.exceptions = {QDateTime(QDate(2027, 7, 4), QTime(0, 0))};
        // The first value is the occurrence being replaced, by its original start; the new start
        // goes into details. The details are copied from the event before its changes are
        // assigned, so they do not contain the change itself.
        ChangedOccurrence observed{QDateTime(QDate(2026, 7, 4), QTime(0, 0)), moved.event};
        observed.details.description = "Independence Day (observed)";
        observed.details.start = QDateTime(QDate(2026, 7, 3), QTime(0, 0));
        moved.event.changes = {observed};
        QTest::newRow("a changed occurrence and an exception")
            << QList<HolidayCalendarEvent>{moved} << QStringList{}
            << QStringList{"2026-07-03 Independence Day (observed)"};
    }
    void importForTheYears()
    {
        QFETCH(QList<HolidayCalendarEvent>, events);
        QFETCH(QStringList, stored);
        TestHome home;
        // These must be in the store before the import runs, as it compares against them.
        for (const QString& holiday : stored) {
            const QStringList part = holiday.split('=');
            QVERIFY(WriteSetting("Holidays\\" + part[0], "", part[1]));
        }
        // The range is fixed here, so the dates in the table only make sense for 2026 and 2027.
        const HolidayImportReport report = ImportHolidays(events, 2026, 2027);
        QVERIFY2(report, qPrintable(report.refusal));
        QTEST(described(report), "report");
        for (const auto& added : report.added)
            QCOMPARE(ReadSetting(HolidayPath(added.date), ""), added.name); // each in its year
        // The first row offers a Christmas Day in 2025; reporting it as outside is not enough, it
        // must not be stored either.
        QCOMPARE(ReadSetting("Holidays\\2025\\12/25", ""), QString());
    }

    // What the file reader hands on: every VEVENT, those it could not take
    // with why; text that is not UTF-8 read as Windows-1252.
    void readsTheFile()
    {
        TestHome home;
        const QString file = home.path() + "/holidays.ics";
        // The bytes EA and E9 are ê and é in Windows-1252 and are not valid UTF-8 where they
        // stand. The "e" after E9 is written as \x65 because a hex escape takes every hex digit
        // that follows, so "\xe9e" would be read as one longer escape.
        WriteTestFile(file, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\n"
                            "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20261208\r\nSUMMARY:F\xeate de l'Immacul\xe9\x65\r\n"
                            "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
                            "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20260501\r\nRDATE;VALUE=DATE:20270503\r\n"
                            "SUMMARY:Labour Day\r\nEND:VEVENT\r\n"
                            "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:Gone\r\n"
                            "STATUS:CANCELLED\r\nEND:VEVENT\r\n"
                            "BEGIN:VTODO\r\nUID:d\r\nSUMMARY:Buy a calendar\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
        const HolidayCalendarFile read = ReadHolidayCalendarFile(file);
        QVERIFY2(read.refusal.isEmpty(), qPrintable(read.refusal));
        QStringList events;
        for (const HolidayCalendarEvent& event : read.events)
            events << event.summary + "|" + event.date.toString(Qt::ISODate) + "|" + event.unread;
        // The to-do entry gives no event, while the cancelled one and the one with an RDATE are
        // kept with their reasons, in the order of the file.
        QCOMPARE(events, (QStringList{"F\u00eate de l'Immacul\u00e9\x65|2026-12-08|",
                                      "Labour Day|2026-05-01|it repeats on dates of its own (RDATE)",
                                      "Gone|2026-01-01|the calendar cancels it"}));
        // The comparison above returns from the test on a mismatch, so events[0] exists here.
        QVERIFY(read.events[0].event.allDay);
        // FREQ=YEARLY in a file arrives as a rule, not as the calendar's own yearly kind, and so
        // starts with the event's own year.
        QCOMPARE(read.events[0].event.repeat.kind, EventRepeat::Kind::Rule);
    }

    void refusesWhatIsNoCalendar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("refusal");
        QTest::newRow("missing") << "missing.ics" << QByteArray() << "does not exist";
        // The name "." makes the path point to the test's home folder itself, which exists but is
        // no file.
        QTest::newRow("a folder") << "." << QByteArray() << "folder";
        QTest::newRow("no calendar") << "notes.ics" << QByteArray("Buy milk\n") << "";
    }
    void refusesWhatIsNoCalendar()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        TestHome home;
        const QString file = home.path() + "/" + name;
        if (!content.isEmpty())
            WriteTestFile(file, content);
        const HolidayImportReport report = ImportHolidayFile(file, 2026, 2027);
        QVERIFY(!report);
        QVERIFY2(report.refusal.contains(refusal), qPrintable(report.refusal));
        QVERIFY(HolidayImportReportText(file, report).startsWith("No holidays were imported from " + file + ". "));
        // A refused import must not leave a Holidays key behind, not even an empty one.
        StoreKey holidays;
        QVERIFY(!holidays.openKey(StoreKeys::SettingsRoot + "Holidays", false));
    }

    void yearsInEitherOrder()
    {
        TestHome home;
        // The range is given backwards; the report must hold it in ascending order, with 2026 as
        // fromYear.
        const HolidayImportReport report = ImportHolidays({allDay("May Day", QDate(2000, 5, 1), yearly())}, 2028, 2026);
        QCOMPARE(described(report), (QStringList{"2026-05-01 May Day", "2027-05-01 May Day", "2028-05-01 May Day"}));
        QCOMPARE(report.fromYear, 2026);
        QCOMPARE(report.toYear, 2028);

        // The range 1 to 9999 is refused as a whole, with nothing added. Both ends count, so 1900
        // to 2099 below is exactly 200 years and is still accepted.
        const HolidayImportReport tooMany = ImportHolidays({allDay("May Day", QDate(2000, 5, 1), yearly())}, 1, 9999);
        QCOMPARE(tooMany.refusal, QString("Choose at most 200 years at a time."));
        QVERIFY(tooMany.added.isEmpty());
        QVERIFY(ImportHolidays({}, 1900, 2099));
    }

    void reportText()
    {
        TestHome home;
        QVERIFY(StoreHoliday(QDate(2026, 12, 25), "Christmas Day"));
        QVERIFY(StoreHoliday(QDate(2026, 12, 26), "St Stephen's Day"));
        QList<HolidayCalendarEvent> events{allDay("Christmas Day", QDate(2026, 12, 25)),
                                           allDay("Boxing Day", QDate(2026, 12, 26)),
                                           allDay("New Year's Day", QDate(2026, 1, 1))};
        // Twelve events, 2010 to 2021, are two more than the report lists under one heading. The
        // text names the ten up to 2019 and ends with "and 2 more", while the heading still counts
        // 12.
        for (int year = 2010; year < 2022; ++year)
            events << allDay("Labour Day", QDate(year, 5, 1));
        HolidayCalendarEvent timed = allDay("Parade", QDate(2026, 7, 4));
        timed.event.allDay = false;
        HolidayCalendarEvent unread;
        // No date is set, so the report has to print "no date" in its place.
        unread.summary = "Odd";
        unread.unread = "it has no start";
        events << timed << unread;
        const HolidayImportReport report = ImportHolidays(events, 2026, 2026);
        QStringList outside;
        for (int year = 2010; year < 2020; ++year)
            outside << QString("  5/1/%1 Labour Day").arg(year);
        // The single added holiday is New Year's Day, which is counted but not listed by name. One
        // year is written as "2026", a range as "2026 to 2027", and "holiday" is singular only for
        // one.
        const QStringList expected = QStringList{"Holidays from /home/me/holidays.ics for 2026:", "1 holiday added.",
                                                 "Skipped, already there: 1", "  12/25/2026 Christmas Day",
                                                 "Skipped, the date has another holiday: 1",
                                                 "  12/26/2026 Boxing Day (it has \"St Stephen's Day\")",
                                                 "Skipped, not all-day: 1", "  7/4/2026 Parade",
                                                 "Skipped, outside 2026: 12"}
                                     + outside
                                     + QStringList{"  and 2 more", "Skipped, not readable: 1",
                                                   "  no date Odd: it has no start"};
        // Splitting at line breaks also shows that the text does not end with one, as that would
        // add an empty last entry.
        QCOMPARE(HolidayImportReportText("/home/me/holidays.ics", report).split('\n'), expected);
        // An import without events is no refusal; it reports zero holidays.
        const HolidayImportReport nothing = ImportHolidays({}, 2026, 2027);
        QCOMPARE(HolidayImportReportText("h.ics", nothing), QString("Holidays from h.ics for 2026 to 2027:\n0 holidays added."));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHolidayImport)
#include "test_holiday_import.moc"
