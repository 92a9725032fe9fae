/*
 * Checks the calendar's rules table by table: which date a month cell shows, the colours and icon
 * it gets, how a day's events sort and read, and what an edit changes. QtTest runs each slot once
 * per row of the slot with the same name plus "_data", so column names, their types and the QFETCH
 * or QTEST strings must agree. Tests that need stored values create a TestHome, write settings as
 * text and only then load preferences or ask for a look. Results that depend on date formats first
 * set the current FormatSettings. Edits are checked against a copy of the input with just the
 * expected fields changed.
 */
#include "core/alarms/reminder_scan.h"
#include "core/calendar/cell_colors.h"
#include "core/calendar/day_list_model.h"
#include "core/calendar/day_list_rules.h"
#include "core/calendar/day_row.h"
#include "core/calendar/event_edit.h"
#include "core/calendar/event_store.h"
#include "core/calendar/month_grid.h"
#include "core/calendar/spoken_day.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/convert_error.h"
#include "core/platform/date_format.h"
#include "core/platform/locale_date_pattern.h"
#include "core/platform/format_settings.h"
#include "core/print/event_print.h"
#include "core/store/color_number.h"
#include "core/store/store_helpers.h"
#include "support/shouting_translator.h"
#include "support/test_support.h"

#include <QHash>
#include <QTest>

using namespace ColorNumber;

// QtTest keeps its table values as variants, so DayRow must be a known metatype before
// compareEventRows_data can use it as a column.
Q_DECLARE_METATYPE(DayRow)

namespace {

// "subpath|name|value" below the settings root.
void writeAll(const QStringList& writes)
{
    // QVERIFY2 returns from this function only. After a failed write the remaining ones are
    // skipped and the test is marked as failed, but the calling slot goes on.
    for (const QString& write : writes) {
        // Empty parts are kept: "Holidays\\2026\\12/9||Founders Day" gives three parts with an
        // empty value name in the middle. A value cannot itself contain "|", as a fourth part
        // fails the size check.
        const QStringList part = write.split('|');
        QVERIFY2(part.size() == 3 && WriteSetting(part[0], part[1], part[2]), qPrintable(write));
    }
}

// A row of an event of the key layout at a time key.
DayRow row(const QString& time, const QString& description = {}, const QString& location = {})
{
    // The type and the date are the same for each row made here, so two such rows differ only in
    // the time, description and location passed in.
    EventRow r;
    r.time = time;
    r.description = description;
    r.location = location;
    r.type = EventType::Day;
    return KeyedDayRow(r, QDate(2026, 12, 15));
}

// A row of an all-day event.
DayRow allDay(const QString& description)
{
    // The start is midnight, the same clock time as a row at "12:00 AM", so a comparison of the
    // two can only tell them apart by the allDay flag. The shared event is handed over twice, once
    // copied into the occurrence and once as the pointer.
    auto event = std::make_shared<BookEvent>();
    event->isRecord = true;
    event->event.description = description;
    event->event.allDay = true;
    event->event.start = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    return MakeDayRow({{event->event.start, event->event, false}, event}, QDate(2026, 12, 15));
}

} // namespace

class TestCalendarRules : public QObject {
    Q_OBJECT

private slots:
    // Columns run from 0 to 6 and the weeks from row 1 to 6; row 0 holds the day names. The values
    // after newRow must follow the order of the addColumn calls.
    void cellToDate_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("dayShown");
        QTest::addColumn<bool>("inMonth");
        // February and March 2026 start on a Sunday.
        QTest::newRow("Sunday first: top left") << QDate(2026, 2, 10) << 0 << 1 << QDate(2026, 2, 1) << 1 << true;
        // February 1 is a Sunday and so the top left cell. Cell (6,6) lies 5 * 7 + 6 = 41 days
        // after it, which is March 14.
        QTest::newRow("Sunday first, 28 days: 14 next") << QDate(2026, 2, 10) << 6 << 6 << QDate(2026, 3, 14) << 14 << false;
        QTest::newRow("first of next after 28 days") << QDate(2026, 2, 10) << 0 << 5 << QDate(2026, 3, 1) << 1 << false;
        QTest::newRow("Sunday first, 31 days: 11 next") << QDate(2026, 3, 1) << 6 << 6 << QDate(2026, 4, 11) << 11 << false;
        // Row 5, column 2 is 4 * 7 + 2 = 30 days after March 1, a Sunday, and so the 31st.
        QTest::newRow("last of a 31-day month") << QDate(2026, 3, 1) << 2 << 5 << QDate(2026, 3, 31) << 31 << true;
        // January 2026 starts on a Thursday: the row begins in December 2025.
        QTest::newRow("January's previous month") << QDate(2026, 1, 20) << 0 << 1 << QDate(2025, 12, 28) << 28 << false;
        QTest::newRow("January 1") << QDate(2026, 1, 20) << 4 << 1 << QDate(2026, 1, 1) << 1 << true;
        // February 2024 starts on a Thursday, so the grid begins on January 28. Cell (4,5) is 32
        // days later, the 29th, and the next cell is already March 1.
        QTest::newRow("leap February 29") << QDate(2024, 2, 1) << 4 << 5 << QDate(2024, 2, 29) << 29 << true;
        QTest::newRow("after leap February 29") << QDate(2024, 2, 1) << 5 << 5 << QDate(2024, 3, 1) << 1 << false;
        QTest::newRow("March after a leap February") << QDate(2024, 3, 1) << 0 << 1 << QDate(2024, 2, 25) << 25 << false;
        QTest::newRow("March after a common February") << QDate(2027, 3, 1) << 0 << 1 << QDate(2027, 2, 28) << 28 << false;
        QTest::newRow("December into January") << QDate(2026, 12, 15) << 6 << 6 << QDate(2027, 1, 9) << 9 << false;
        // Row 0 counts on backwards by the same formula as the weeks: the top left date is
        // February 1, seven days earlier is January 25, and column 3 makes it January 28.
        QTest::newRow("day-name row: a week before") << QDate(2026, 2, 10) << 3 << 0 << QDate(2026, 1, 28) << 28 << false;
    }
    void cellToDate()
    {
        QFETCH(QDate, shown);
        QFETCH(int, column);
        QFETCH(int, row);
        // No first day is passed, and the table expects Sunday in that case: February 1, 2026
        // stands in column 0. The day within the shown month has no influence on the cells.
        const MonthGrid grid(shown);
        const MonthGrid::Cell cell = grid.CellToDate(column, row);
        QTEST(cell.date, "date");
        QTEST(cell.dayShown, "dayShown");
        QTEST(cell.inMonth, "inMonth");
    }

    // Whichever day the weeks start on: six whole weeks from that day, each
    // date once, its cell found again, and the ISO number of each week row
    // the one most of its days carry.
    void everyMonthShowsSixWholeWeeks()
    {
        // Seven week starts times the 72 months of 2023 to 2028 make 504 grids, with the leap
        // years 2024 and 2028 among them.
        for (int first = Qt::Monday; first <= Qt::Sunday; ++first) {
            const auto firstDay = Qt::DayOfWeek(first);
            for (QDate month(2023, 1, 1); month.year() <= 2028; month = month.addMonths(1)) {
                // The grid gets the month's last day while month itself is the first, so a grid
                // that counted from the date it was given instead of from the 1st would fail here.
                const MonthGrid grid(month.addDays(month.daysInMonth() - 1), firstDay);
                QCOMPARE(grid.year(), month.year());
                QCOMPARE(grid.month(), month.month());
                // The offset is the day number of the top left cell, counted from the shown
                // month's 1st. The % 7 turns Qt's Sunday, 7, into 0. A month that starts on Sunday
                // gives 2 - 1 = 1; December 2026 starts on a Tuesday and gives 2 - 3 = -1, which
                // is November 29.
                if (firstDay == Qt::Sunday)
                    QCOMPARE(grid.firstColumnOffset(), 2 - (month.dayOfWeek() % 7 + 1));
                const QDate topLeft = grid.CellToDate(0, 1).date;
                QCOMPARE(topLeft.dayOfWeek(), first);
                // The 1st must be in the first week row, so the grid starts at most six days
                // before it. A start seven days earlier would show a whole row of the previous
                // month.
                QVERIFY(topLeft <= month && topLeft > month.addDays(-7));
                int inMonth = 0;
                for (int r = 1; r <= 6; ++r) {
                    // Counts the row's days by ISO week number. A row that does not start on
                    // Monday touches two ISO weeks.
                    QHash<int, int> weeks;
                    for (int c = 0; c < 7; ++c) {
                        const MonthGrid::Cell cell = grid.CellToDate(c, r);
                        QCOMPARE(cell.date, topLeft.addDays(7 * (r - 1) + c));
                        QCOMPARE(cell.date.dayOfWeek(), int(grid.weekdayOfColumn(c)));
                        QCOMPARE(cell.dayShown, cell.date.day());
                        // Comparing the month numbers alone is enough, since 42 days cannot reach
                        // the same month of another year.
                        QCOMPARE(cell.inMonth, cell.date.month() == month.month());
                        // The bool adds 0 or 1, so the sum is the number of cells that belong to
                        // the shown month.
                        inMonth += cell.inMonth;
                        ++weeks[cell.date.weekNumber()];
                    }
                    // Seven days split over two weeks always leave four or more in one of them, so
                    // at most one number can pass. A number that no day of the row carries has the
                    // count 0 and fails.
                    QVERIFY(weeks.value(grid.weekNumberOfRow(r)) >= 4);
                    // Here r serves as the column, so the day-name row is checked in columns 1 to
                    // 6: each of its cells lies a week before the one below it.
                    QCOMPARE(grid.CellToDate(r, 0).date, grid.CellToDate(r, 1).date.addDays(-7));
                }
                // No day of the month may be cut off: up to six leading days and 31 of the month
                // make 37, which fits into the 42 cells.
                QCOMPARE(inMonth, month.daysInMonth());
                for (int day = 1; day <= month.daysInMonth(); ++day) {
                    // The point holds the column in x and the row in y. Going from day to cell and
                    // back to the date must end at the same day.
                    const QPoint place = grid.cellOfDay(day);
                    QCOMPARE(grid.CellToDate(place.x(), place.y()).date, month.addDays(day - 1));
                }
            }
        }
    }

    // The first day and the grid row are plain ints in the table; the week is the ISO number that
    // most days of the row carry, which can belong to the neighbouring year.
    void weekNumbers_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("week");
        // December 28, 2026 to January 3, 2027 is week 53 of 2026; January
        // 2027 starts on a Friday.
        QTest::newRow("Monday first, the 53rd week") << QDate(2027, 1, 10) << int(Qt::Monday) << 1 << 53;
        // The second row starts on Monday, January 4, the first day of ISO week 1 of 2027.
        QTest::newRow("Monday first, week 1") << QDate(2027, 1, 10) << int(Qt::Monday) << 2 << 1;
        // Sunday December 27 to Saturday January 2: its Monday to Saturday are week 53.
        QTest::newRow("Sunday first, the 53rd week") << QDate(2027, 1, 10) << int(Qt::Sunday) << 1 << 53;
        // Sunday, January 3 still belongs to week 53, but the six days after it are in week 1 and
        // decide the row's number.
        QTest::newRow("Sunday first, week 1") << QDate(2027, 1, 10) << int(Qt::Sunday) << 2 << 1;
        // 2021 began on a Friday: January 1 to 3 belong to week 53 of 2020.
        QTest::newRow("Saturday first, 2021") << QDate(2021, 1, 5) << int(Qt::Saturday) << 1 << 53;
        // December 1, 2025 is a Monday, so row 5 starts on December 29. Its Thursday is January 1,
        // 2026, which makes it week 1 of the new year although the shown month is December.
        QTest::newRow("Monday first, the year's last week") << QDate(2025, 12, 1) << int(Qt::Monday) << 5 << 1;
    }
    void weekNumbers()
    {
        QFETCH(QDate, shown);
        QFETCH(int, firstDay);
        QFETCH(int, row);
        QTEST(MonthGrid(shown, Qt::DayOfWeek(firstDay)).weekNumberOfRow(row), "week");
    }

    // The day of the month is kept where the target month has it, and otherwise becomes that
    // month's last day. Negative numbers go back, and the year changes with the month.
    void navigationClamps_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("to");
        QTest::newRow("Jan 31 + 1 month") << QDate(2026, 1, 31) << 1 << QDate(2026, 2, 28);
        QTest::newRow("Jan 31 + 1 month, leap") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
        QTest::newRow("Mar 31 - 1 month") << QDate(2026, 3, 31) << -1 << QDate(2026, 2, 28);
        QTest::newRow("Oct 31 + 1 month") << QDate(2026, 10, 31) << 1 << QDate(2026, 11, 30);
        QTest::newRow("Feb 29 + 12 months") << QDate(2024, 2, 29) << 12 << QDate(2025, 2, 28);
        QTest::newRow("Feb 29 - 12 months") << QDate(2024, 2, 29) << -12 << QDate(2023, 2, 28);
        // The target is again a leap year, so the 29th stays. Going there in steps of twelve
        // months would lose it, since the first step already clamps to February 28, 2025.
        QTest::newRow("Feb 29 + 48 months") << QDate(2024, 2, 29) << 48 << QDate(2028, 2, 29);
        QTest::newRow("December forward") << QDate(2026, 12, 15) << 1 << QDate(2027, 1, 15);
        QTest::newRow("January back") << QDate(2026, 1, 15) << -1 << QDate(2025, 12, 15);
    }
    void navigationClamps()
    {
        QFETCH(QDate, from);
        QFETCH(int, months);
        QTEST(AddMonthsClamped(from, months), "to");
    }

    void textColorForBack_data()
    {
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("expected");
        // The colour numbers carry red in the lowest byte and blue in the highest of the three:
        // 0x0000FF is red and 0xFF0000 is blue. The text passed in is HighlightText, so a White
        // result can only come from the rule and not from the input.
        const struct { const char* name; int color; } dark[] = {
            {"black", 0x000000}, {"maroon", 0x000080}, {"red", 0x0000FF}, {"green", 0x008000},
            {"olive", 0x008080}, {"navy", 0x800000}, {"purple", 0x800080}, {"blue", 0xFF0000}};
        for (const auto& c : dark)
            QTest::newRow(c.name) << c.color << HighlightText << White;
        // These backgrounds give black text. Teal and grey belong here while olive is among the
        // dark ones, so the choice is a fixed list of colours and must not be replaced by a guess
        // from the amount of light.
        const struct { const char* name; int color; } light[] = {
            {"lime", 0x00FF00}, {"yellow", 0x00FFFF}, {"teal", 0x808000}, {"grey", 0x808080},
            {"silver", 0xC0C0C0}, {"fuchsia", 0xFF00FF}, {"aqua", 0xFFFF00}};
        for (const auto& c : light)
            QTest::newRow(c.name) << c.color << HighlightText << Black;
        // The selection and tooltip backgrounds bring their own text colour, whatever text was
        // passed in.
        QTest::newRow("selection background") << Highlight << Black << HighlightText;
        QTest::newRow("tooltip background") << InfoBack << Black << InfoText;
        QTest::newRow("white keeps the text") << White << HighlightText << HighlightText;
        // A background outside the table leaves the text colour as the caller gave it; the same
        // goes for White and for the 3-D colour below.
        QTest::newRow("other keeps the text") << 0x123456 << Black << Black;
        QTest::newRow("light 3-D keeps the text") << Light3D << Black << Black;
        QTest::newRow("tooltip text is no back colour") << InfoText << Black << Black;
    }
    void textColorForBack()
    {
        QFETCH(int, back);
        QFETCH(int, text);
        QTEST(TextColorForBack(back, text), "expected");
    }

    void calendarPrefs_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<int>("weekend");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("holiday");
        QTest::addColumn<bool>("show");
        // With nothing stored, each preference takes its default, so this row also fixes the
        // defaults themselves.
        QTest::newRow("defaults") << QStringList{} << White << InfoBack << Black << Red << true;
        // Colours are stored as decimal text. A number with the highest bit set is written as a
        // negative one: -2147483633 is int(0x8000000F). The others are 65535 = 0x00FFFF, 128 =
        // 0x000080 and 16711680 = 0xFF0000.
        QTest::newRow("stored") << QStringList{"Preferences|Weekday Back Color|65535",
                                               "Preferences|Weekend Back Color|-2147483633",
                                               "Preferences|Cal Text Color|128",
                                               "Preferences|Holiday Color|16711680",
                                               "Preferences|Show Holidays|No"}
                                << 65535 << int(0x8000000F) << 128 << 16711680 << false;
        // The comparison is case-sensitive here and anything but "No" shows the holidays, while
        // the week's first day below is also recognized in lower case.
        QTest::newRow("only exactly No hides") << QStringList{"Preferences|Show Holidays|no"}
                                               << White << InfoBack << Black << Red << true;
    }
    // The week's first day: the locale's unless Sunday or Monday is stored;
    // week numbers only at "Yes".
    void weekPreferences_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("localeFirst");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<bool>("weekNumbers");
        QTest::newRow("nothing stored, US") << QStringList{} << int(Qt::Sunday) << int(Qt::Sunday) << false;
        QTest::newRow("nothing stored, Europe") << QStringList{} << int(Qt::Monday) << int(Qt::Monday) << false;
        QTest::newRow("the locale's") << QStringList{"Preferences|Week Starts On|Locale"} << int(Qt::Saturday)
                                      << int(Qt::Saturday) << false;
        QTest::newRow("Monday chosen") << QStringList{"Preferences|Week Starts On|Monday", "Preferences|Week Numbers|Yes"}
                                       << int(Qt::Sunday) << int(Qt::Monday) << true;
        QTest::newRow("Sunday chosen") << QStringList{"Preferences|Week Starts On|sunday"} << int(Qt::Monday)
                                       << int(Qt::Sunday) << false;
        // Friday is no choice the preference knows, so the locale decides. "yes please" shows that
        // the week number text must match as a whole and not just at its start.
        QTest::newRow("unknown text: the locale's") << QStringList{"Preferences|Week Starts On|Friday",
                                                                   "Preferences|Week Numbers|yes please"}
                                                    << int(Qt::Monday) << int(Qt::Monday) << false;
    }
    void weekPreferences()
    {
        QFETCH(QStringList, writes);
        QFETCH(int, localeFirst);
        TestHome home;
        FormatSettings settings = FormatSettings::us();
        // Only the first day is taken from the table; the other formats stay the US ones. The
        // formats must be in force before firstDayOfWeek() is asked, since without a stored day
        // the answer comes from them.
        settings.firstDayOfWeek = Qt::DayOfWeek(localeFirst);
        const ScopedFormats formats(settings);
        writeAll(writes);
        const CalendarPrefs prefs = CalendarPrefs::load();
        QTEST(int(prefs.firstDayOfWeek()), "firstDay");
        QTEST(prefs.weekNumbers, "weekNumbers");
        // Writing the loaded choice as text and reading it back must give the same choice. Over
        // the table's rows this covers the locale's day, Sunday and Monday.
        QCOMPARE(CalendarPrefs::weekStartOf(CalendarPrefs::weekStartText(prefs.weekStart)), prefs.weekStart);
    }

    // Checks where the first day comes from when nothing is stored: fromLocale has to take it over
    // from each locale, and the C locale has to give Sunday like the US one.
    void localesGiveTheirFirstDay()
    {
        QCOMPARE(FormatSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates)).firstDayOfWeek, Qt::Sunday);
        QCOMPARE(FormatSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany)).firstDayOfWeek, Qt::Monday);
        QCOMPARE(FormatSettings::fromLocale(QLocale(QLocale::French, QLocale::France)).firstDayOfWeek, Qt::Monday);
        QCOMPARE(FormatSettings::fromLocale(QLocale::c()).firstDayOfWeek, Qt::Sunday);
    }

    void calendarPrefs()
    {
        QFETCH(QStringList, writes);
        // Each table row needs a store of its own: the last row expects White for weekdays
        // although the row before it has written 65535.
        TestHome home;
        writeAll(writes);
        const CalendarPrefs prefs = CalendarPrefs::load();
        QTEST(prefs.weekdayBack, "weekday");
        QTEST(prefs.weekendBack, "weekend");
        QTEST(prefs.textColor, "text");
        QTEST(prefs.holidayColor, "holiday");
        QTEST(prefs.showHolidays, "show");
    }

    void damagedPreferenceTakesItsDefault()
    {
        TestHome home;
        // One value that is no number and one that is, to show that the fallback works for each
        // preference by itself. The damaged one must not take the readable 255 down to its default
        // as well.
        writeAll({"Preferences|Holiday Color|red", "Preferences|Cal Text Color|255"});
        const CalendarPrefs prefs = CalendarPrefs::load();
        QCOMPARE(prefs.holidayColor, CalendarPrefs::defaults().holidayColor);
        QCOMPARE(prefs.textColor, 255);
    }

    // December 2026 starts on a Tuesday; (3,2) is Wednesday the 9th, (0,2)
    // Sunday the 6th, (0,1) November 29 and (6,6) January 9, 2027.
    void lookOfDayCell_data()
    {
        // The writes are the only stored values of a row. The columns from date onwards are what
        // the cell must show for them.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("text");
        // -1 means that the cell has no icon. It cannot be 0, since 0 is a valid stored icon
        // number, as one of the rows below shows.
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("frame");
        const QDate today(2026, 12, 15);
        const QDate wed(2026, 12, 9);
        const QDate nov29(2026, 11, 29);
        QTest::newRow("weekday") << 3 << 2 << false << QStringList{} << today << wed << White << Black << -1 << false;
        QTest::newRow("weekend default")
            << 0 << 2 << false << QStringList{} << today << QDate(2026, 12, 6) << InfoBack << InfoText << -1 << false;
        // 65535 is 0x00FFFF, yellow, which takes black text. The text colour thus follows from the
        // background the preference gave and is not stored with it.
        QTest::newRow("weekend preference yellow")
            << 6 << 2 << false << QStringList{"Preferences|Weekend Back Color|65535"} << today << QDate(2026, 12, 12)
            << 0x00FFFF << Black << -1 << false;
        // 8388608 is 0x800000, navy, one of the dark backgrounds, and so the text turns white.
        QTest::newRow("weekday preference navy")
            << 3 << 2 << false << QStringList{"Preferences|Weekday Back Color|8388608"} << today << wed
            << 0x800000 << White << -1 << false;
        // November 29 is a Sunday, but the neighbouring month's colour wins over the weekend's.
        QTest::newRow("neighbouring month")
            << 0 << 1 << false << QStringList{} << today << nov29 << Light3D << Black << -1 << false;
        // A colour stored for the day itself, 128 = 0x000080, wins over the neighbouring month's
        // colour as well.
        QTest::newRow("neighbouring month with day colour")
            << 0 << 1 << false << QStringList{"Events\\11/29/2026|CalColor|128"} << today << nov29
            << 0x000080 << White << -1 << false;
        // A colour under a weekday key applies to that weekday's cells. 1193046 is 0x123456, which
        // is not in the text colour table, so the text stays black.
        QTest::newRow("weekday key colour")
            << 3 << 2 << false << QStringList{"Events\\Wed|CalColor|1193046"} << today << wed
            << 0x123456 << Black << -1 << false;
        QTest::newRow("selected")
            << 3 << 2 << true << QStringList{} << today << wed << Highlight << HighlightText << -1 << false;
        // The day's own colour stays visible under the selection. Yellow then sets the text to
        // black, and selection shows through the focus flag instead.
        QTest::newRow("selected yellow")
            << 3 << 2 << true << QStringList{"Events\\12/9/2026|CalColor|65535"} << today << wed
            << 0x00FFFF << Black << -1 << false;
        // A selected cell starts out with HighlightText, and a background outside the table leaves
        // it that way.
        QTest::newRow("selected colour not in table")
            << 3 << 2 << true << QStringList{"Events\\12/9/2026|CalColor|1193046"} << today << wed
            << 0x123456 << HighlightText << -1 << false;
        QTest::newRow("holiday")
            << 3 << 2 << false << QStringList{"Holidays\\2026\\12/9||Founders Day"} << today << wed
            << White << Red << -1 << false;
        // The holiday colour is applied last and replaces even the text colour of the selection;
        // the background stays that of the selection.
        QTest::newRow("selected holiday, own holiday colour")
            << 3 << 2 << true
            << QStringList{"Holidays\\2026\\12/9||Founders Day", "Preferences|Holiday Color|16711680"} << today
            << wed << Highlight << 0xFF0000 << -1 << false;
        QTest::newRow("holidays not shown")
            << 3 << 2 << false << QStringList{"Holidays\\2026\\12/9||Founders Day", "Preferences|Show Holidays|No"}
            << today << wed << White << Black << -1 << false;
        // The year is part of the holiday's key, so an entry of 2025 does not mark the same day of
        // 2026.
        QTest::newRow("holiday of another year")
            << 3 << 2 << false << QStringList{"Holidays\\2025\\12/9||Founders Day"} << today << wed
            << White << Black << -1 << false;
        // Icons and colours follow different rules: a colour on the weekday key is used, as above,
        // but an icon there is not. The icon on the month-day key in the next row is.
        QTest::newRow("icon on the weekday key only")
            << 3 << 2 << false << QStringList{"Events\\Wed|CalIndex|4"} << today << wed << White << Black << -1 << false;
        QTest::newRow("icon on the month-day key")
            << 3 << 2 << false << QStringList{"Events\\9|CalIndex|4"} << today << wed << White << Black << 4 << false;
        QTest::newRow("stored icon 0 is drawn")
            << 3 << 2 << false << QStringList{"Events\\12/9/2026|CalIndex|0"} << today << wed
            << White << Black << 0 << false;
        // The grid starts on November 29, so (2,3) is 16 days later, December 15. The frame does
        // not change the background or the text colour.
        QTest::newRow("today")
            << 2 << 3 << false << QStringList{} << today << QDate(2026, 12, 15) << White << Black << -1 << true;
        QTest::newRow("today in the next month's part")
            << 6 << 6 << false << QStringList{} << QDate(2027, 1, 9) << QDate(2027, 1, 9) << Light3D << Black << -1
            << true;
    }
    // With Monday first the weekend is the last two columns.
    void weekendFollowsTheWeekdayNotTheColumn()
    {
        TestHome home;
        // The grid starts on Monday, November 30, which puts Monday the 7th at (0,2), Friday the
        // 11th at (4,2) and the weekend in columns 5 and 6. Treating column 0 as Sunday would
        // colour the Monday.
        const MonthGrid grid(QDate(2026, 12, 15), Qt::Monday);
        const CalendarPrefs prefs = CalendarPrefs::load();
        const QDate today(2026, 12, 15);
        QCOMPARE(LookOfDayCell(grid, 0, 2, false, prefs, today).date, QDate(2026, 12, 7));
        QCOMPARE(LookOfDayCell(grid, 0, 2, false, prefs, today).back, White);
        QCOMPARE(LookOfDayCell(grid, 5, 2, false, prefs, today).back, InfoBack);
        QCOMPARE(LookOfDayCell(grid, 6, 2, false, prefs, today).back, InfoBack);
        QCOMPARE(LookOfDayCell(grid, 4, 2, false, prefs, today).back, White);
    }

    void lookOfDayCell()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, selected);
        QFETCH(QStringList, writes);
        QFETCH(QDate, today);
        TestHome home;
        writeAll(writes);
        // The preferences are loaded here, after writeAll, so that they contain the row's stored
        // values. The grid is built without a first day and so starts on Sunday.
        const DayCellLook look =
            LookOfDayCell(MonthGrid(QDate(2026, 12, 15)), column, row, selected, CalendarPrefs::load(), today);
        QTEST(look.date, "date");
        QCOMPARE(look.dayShown, look.date.day());
        QTEST(look.back, "back");
        QTEST(look.text, "text");
        QTEST(look.icon, "icon");
        QCOMPARE(look.focus, selected);
        QTEST(look.todayFrame, "frame");
        // The events' marks keep the cell's own text colour on a holiday.
        QCOMPARE(look.eventText, TextColorForBack(look.back, selected ? HighlightText : Black));
    }

    // Column 0 compares times, 1 descriptions and 2 locations. Mind the signs: an earlier time
    // gives 1, while a smaller text gives -1. Reverse turns the sign of both.
    void compareEventRows_data()
    {
        QTest::addColumn<DayRow>("a");
        QTest::addColumn<DayRow>("b");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("expected");
        QTest::newRow("earlier time first") << row("9:00 AM") << row("5:00 PM") << 0 << false << 1;
        QTest::newRow("later time") << row("5:00 PM") << row("9:00 AM") << 0 << false << -1;
        QTest::newRow("same time") << row("9:00 AM") << row("9:00 AM") << 0 << false << 0;
        // As text "10:00 AM" would come before "9:30 AM", because "1" sorts before "9"; the times
        // have to be read as clock times.
        QTest::newRow("clock, not text, order") << row("9:30 AM") << row("10:00 AM") << 0 << false << 1;
        QTest::newRow("noon before one") << row("12:00 PM") << row("1:00 PM") << 0 << false << 1;
        QTest::newRow("midnight first") << row("12:00 AM") << row("1:00 AM") << 0 << false << 1;
        QTest::newRow("time reversed") << row("9:00 AM") << row("5:00 PM") << 0 << true << -1;
        // The all-day row also starts at midnight and still counts as earlier than an event at
        // 12:00 AM.
        QTest::newRow("all day before midnight") << allDay("Holiday") << row("12:00 AM") << 0 << false << 1;
        QTest::newRow("all day reversed") << allDay("Holiday") << row("12:00 AM") << 0 << true << -1;
        QTest::newRow("two all day") << allDay("Holiday") << allDay("Fair") << 0 << false << 0;
        QTest::newRow("no time after times") << row("teatime") << row("11:00 PM") << 0 << false << 1;
        QTest::newRow("no time after all day, reversed") << row("teatime") << allDay("Holiday") << 0 << true << 1;
        // By time these two rows would give 1, so the -1 shows that only the description counts in
        // this column.
        QTest::newRow("description ascending") << row("1:00 AM", "Apple") << row("9:00 AM", "Banana") << 1 << false << -1;
        QTest::newRow("description reversed") << row("1:00 AM", "Apple") << row("9:00 AM", "Banana") << 1 << true << 1;
        // Texts compare by character code: "Z" is 90 and "a" is 97, so capitals come before small
        // letters whatever the alphabet says.
        QTest::newRow("upper case first") << row("1:00 AM", "Zebra") << row("1:00 AM", "apple") << 1 << false << -1;
        QTest::newRow("case-sensitive") << row("1:00 AM", "apple") << row("1:00 AM", "Apple") << 1 << false << 1;
        QTest::newRow("prefix first") << row("1:00 AM", "Lunch") << row("1:00 AM", "Lunch with Ann") << 1 << false << -1;
        // The times differ, but the result is 0: there is no second criterion that breaks a tie
        // between equal descriptions.
        QTest::newRow("equal descriptions") << row("1:00 AM", "Lunch") << row("9:00 AM", "Lunch") << 1 << false << 0;
        // The first letter has code 233, above the 122 of "z". Treating codes as signed bytes
        // would make it negative and sort it first.
        QTest::newRow("unsigned code") << row("1:00 AM", QString::fromUtf8("\xc3\xa9t\xc3\xa9")) << row("1:00 AM", "zoo")
                                       << 1 << false << 1;
        QTest::newRow("location") << row("1:00 AM", "b", "Hall") << row("1:00 AM", "a", "Annex") << 2 << false << 1;
        // By description the result would be 1; the -1 comes from the empty location, which sorts
        // before any other.
        QTest::newRow("empty location first") << row("1:00 AM", "b", "") << row("1:00 AM", "a", "Annex") << 2 << false << -1;
        // Columns other than the first three do not order rows. They give 0 although time and
        // description differ, and reverse has nothing to turn.
        QTest::newRow("date column: equal") << row("9:00 AM", "a") << row("5:00 PM", "b") << 3 << false << 0;
        QTest::newRow("hidden column reversed: equal") << row("9:00 AM", "a") << row("5:00 PM", "b") << 8 << true << 0;
    }
    void compareEventRows()
    {
        QFETCH(DayRow, a);
        QFETCH(DayRow, b);
        QFETCH(int, column);
        QFETCH(bool, reverse);
        QTEST(CompareDayRows(a, b, column, reverse), "expected");
    }

    // The editor changes what it shows of an event and nothing else; a new
    // date or time moves the event with its exceptions and changed
    // occurrences, in its own zone.
    void editedEventChangesOnlyWhatTheEditorShows_data()
    {
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<int>("kindChosen"); // -1: none chosen
        QTest::addColumn<QDateTime>("entered");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("exception");
        QTest::addColumn<bool>("keepsRule");
        const QTimeZone newYork("America/New_York");
        // 15:00 in New York is 20:00 UTC in December, which is 21:00 in a zone one hour ahead of
        // UTC. The rows give the entered moment relative to this one, and the difference is what
        // moves the event: an hour more here makes 16:00 in New York.
        const QDateTime shown(QDate(2026, 12, 16), QTime(21, 0)); // local, as the editor showed it
        const QDateTime start(QDate(2026, 12, 16), QTime(15, 0), newYork);
        const QDateTime exception(QDate(2026, 12, 30), QTime(15, 0), newYork);
        QTest::newRow("texts only") << false << -1 << shown << start << exception << true;
        QTest::newRow("an hour later") << false << -1 << shown.addSecs(3600) << start.addSecs(3600)
                                       << exception.addSecs(3600) << true;
        QTest::newRow("two days on") << false << -1 << shown.addDays(2) << start.addDays(2) << exception.addDays(2)
                                     << true;
        // Choosing a kind replaces the repeat, rule included, by the plain kind. With -1 the
        // event's own rule has to survive the edit.
        QTest::newRow("weekly chosen") << false << 1 << shown << start << exception << false;
        // The entered time is an hour later, but the day is the same, so start and exception stay
        // at midnight of their days.
        QTest::newRow("all day: the time does not count")
            << true << -1 << shown.addSecs(3600) << QDateTime(QDate(2026, 12, 16), QTime(0, 0))
            << QDateTime(QDate(2026, 12, 30), QTime(0, 0)) << true;
        QTest::newRow("all day: a day on") << true << -1 << shown.addDays(1)
                                           << QDateTime(QDate(2026, 12, 17), QTime(0, 0))
                                           << QDateTime(QDate(2026, 12, 31), QTime(0, 0)) << true;
    }
    void editedEventChangesOnlyWhatTheEditorShows()
    {
        QFETCH(bool, allDay);
        QFETCH(int, kindChosen);
        QFETCH(QDateTime, entered);
        const QTimeZone newYork("America/New_York");
        // The event carries values the editor has no field for, such as the status, the lead
        // minutes and the carried text. Each is set to something recognizable so that its loss
        // shows in the final comparison.
        CalendarEvent event;
        event.uid = "call@example.com";
        event.description = "Call";
        event.allDay = allDay;
        event.start = allDay ? QDateTime(QDate(2026, 12, 16), QTime(0, 0))
                             : QDateTime(QDate(2026, 12, 16), QTime(15, 0), newYork);
        event.days = allDay ? 2 : 1;
        event.seconds = allDay ? 0 : 2700;
        event.repeat.kind = EventRepeat::Kind::Rule;
        // December 16 and the exception on December 30 are both Wednesdays, so they fit the rule's
        // weekday.
        event.repeat.rule.weekdays = {{0, Qt::Wednesday}};
        event.exceptions = {allDay ? QDateTime(QDate(2026, 12, 30), QTime(0, 0))
                                   : QDateTime(QDate(2026, 12, 30), QTime(15, 0), newYork)};
        event.reminders.leadMinutes = {15, 60};
        event.status = EventStatus::Confirmed;
        event.carried = "ATTENDEE:mailto:ann@example.com\r\n";

        EditorFields fields;
        fields.moment = entered;
        fields.description = "Call Ann";
        fields.location = "Phone";
        fields.reminders[0] = true;
        // Without a choice the kind is left as EditorFields starts it, which is how the edit knows
        // that the repeat was not touched.
        if (kindChosen >= 0)
            fields.kind = KindOfFrequency(kindChosen);
        fields.icon = 4;
        // The second argument is the moment the editor showed before the edit. It must be the same
        // moment the table counts from, otherwise the shift would come out wrong even for an
        // unchanged time.
        const CalendarEvent edited = EditedEvent(event, QDateTime(QDate(2026, 12, 16), QTime(21, 0)), fields);

        // Starting from a copy of the event and changing just the edited fields makes the
        // comparison cover everything that must stay. The chosen first reminder is added as
        // dayBefore, next to the lead minutes already there.
        CalendarEvent expected = event;
        expected.description = "Call Ann";
        expected.location = "Phone";
        expected.reminders.dayBefore = true;
        expected.icon = 4;
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, exception);
        expected.start = start;
        expected.exceptions = {exception};
        QFETCH(bool, keepsRule);
        if (!keepsRule)
            expected.repeat = EventRepeat{EventRepeat::Kind::Weekly, {}};
        QCOMPARE(edited, expected);
        // Two QDateTime values are equal when they mean the same moment, whatever their zones. An
        // event moved into local time could pass that comparison, so the kind of time and the zone
        // are checked on their own.
        QCOMPARE(edited.start.timeSpec(), expected.start.timeSpec());
        QCOMPARE(edited.start.timeZone(), expected.start.timeZone());
    }

    // An occurrence changed on its own takes the edit; the series and its
    // other occurrences stay as they are.
    void editingAChangedOccurrenceChangesItAlone()
    {
        CalendarEvent series;
        series.description = "Class";
        series.start = QDateTime(QDate(2026, 12, 2), QTime(18, 0));
        series.repeat.kind = EventRepeat::Kind::Weekly;
        ChangedOccurrence moved;
        moved.original = QDateTime(QDate(2026, 12, 9), QTime(18, 0));
        // The copy is taken before the series gets its list of changes, so the changed occurrence
        // does not contain a list of its own. Swapping the order would alter what is compared
        // below.
        moved.details = series;
        moved.details.description = "Class, room changed";
        moved.details.start = QDateTime(QDate(2026, 12, 10), QTime(18, 0));
        series.changes = {moved};

        EditorFields fields;
        fields.moment = QDateTime(QDate(2026, 12, 10), QTime(19, 0));
        fields.description = "Class, room 4";
        fields.kind = EventRepeat::Kind::Weekly;
        // The original moment, December 9, tells which occurrence is meant; the moved start on the
        // 10th is what the editor showed. Both are needed, since the occurrence no longer stands
        // where the series put it.
        const CalendarEvent edited = EditedOccurrence(series, moved.original, moved.details.start, fields);

        // The series keeps its start at 18:00 on December 2. The new time of 19:00 goes only into
        // the details of the one change, whose original moment stays as the link to the series.
        CalendarEvent expected = series;
        expected.changes[0].details.description = "Class, room 4";
        expected.changes[0].details.start = fields.moment;
        QCOMPARE(edited, expected);
    }

    // A new event at a taken minute of its kind, which the user agreed to
    // replace, keeps what the old one had and the new one does not set.
    void replacingKeepsTheOldIdentityFlagsAndIcon()
    {
        CalendarEvent existing;
        existing.uid = "old@chronella";
        existing.icon = 5;
        existing.reminders.weekBefore = true;
        CalendarEvent entered;
        entered.uid = "new@chronella";
        entered.description = "New";
        entered.reminders.dayBefore = true;
        // The order of the arguments matters: uid and icon come from the first event, the
        // description from the second. The reminder flags of both are joined, so a flag set in
        // either one stays set.
        const CalendarEvent replacing = ReplacingEvent(existing, entered);
        QCOMPARE(replacing.uid, QString("old@chronella"));
        QCOMPARE(replacing.description, QString("New"));
        QCOMPARE(replacing.icon, 5);
        QVERIFY(replacing.reminders.dayBefore && replacing.reminders.weekBefore);
    }

    void dayMenuItems()
    {
        TestHome home;
        const QString longText = "Quarterly planning with the whole product team today";
        const QString text46 = "Committee meeting about the library's new wing";
        const QString text45 = "Budget review with the finance group, room 12";
        // The two texts stand on either side of the length limit: 45 characters are shown whole,
        // and from 46 on the first 45 are kept and "..." is added. The sizes are checked so that a
        // changed wording cannot quietly miss the limit.
        QCOMPARE(text46.size(), 46);
        QCOMPARE(text45.size(), 45);
        // December 15, 2026 is a Tuesday and collects events from four keys: the full date, the
        // weekday, the day of the month and the month with the day. The entry under Wed must stay
        // out.
        writeAll({"Events\\12/15/2026\\Events|9:00 AM|Zebra feeding",
                  "Events\\Tue\\Events|10:00 AM|apple picking",
                  "Events\\Tue\\Events|11:00 AM|" + longText,
                  "Events\\15\\Events|8:00 AM|" + text46,
                  "Events\\12/15\\Events|7:00 AM|Banana bread",
                  "Events\\12/15\\Events|7:30 AM|" + text45,
                  "Events\\Wed\\Events|7:00 AM|Not this day"});

        // The captions sort by description without regard to case, so "apple" comes before
        // "Banana", unlike the description column of the list, where capitals come first. The time
        // after the tab plays no part in the order.
        QCOMPARE(DayMenuItems(ReadDayEvents(QDate(2026, 12, 15)).rows),
                 (QStringList{"apple picking\t10:00 AM",
                              "Banana bread\t7:00 AM",
                              text45 + "\t7:30 AM",
                              "Committee meeting about the library's new win...\t8:00 AM",
                              "Quarterly planning with the whole product tea...\t11:00 AM",
                              "Zebra feeding\t9:00 AM"}));
        QVERIFY(DayMenuItems(ReadDayEvents(QDate(2026, 12, 16)).rows).contains("Not this day\t7:00 AM"));
        // December 17 is a Thursday for which none of the keys holds anything, and such a day
        // gives an empty list instead of a placeholder.
        QVERIFY(DayMenuItems(ReadDayEvents(QDate(2026, 12, 17)).rows).isEmpty());
    }

    // DayMenuItems puts a tab between description and time, and this reads the time back as
    // everything after the first tab. A caption without a tab, as a holiday has, comes back whole.
    void dayMenuItemTime_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("time");
        QTest::newRow("event") << "Lunch\t12:00 PM" << "12:00 PM";
        QTest::newRow("holiday item") << "Holiday - Christmas Day" << "Holiday - Christmas Day";
        QTest::newRow("first tab only") << "a\tb\tc" << "b\tc";
    }
    void dayMenuItemTime()
    {
        QFETCH(QString, caption);
        QTEST(DayMenuItemTime(caption), "time");
    }

    // The parts follow in a fixed order: date, events, holiday, today. A count of 0 and an empty
    // holiday are left out altogether, and a count of 1 takes the singular.
    void spokenDayName_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("holiday");
        QTest::addColumn<bool>("today");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("plain day") << 0 << QString() << false << "Tuesday, December 15, 2026";
        QTest::newRow("one event") << 1 << QString() << false << "Tuesday, December 15, 2026, 1 event";
        QTest::newRow("events, holiday, today")
            << 2 << "Christmas Day" << true << "Tuesday, December 15, 2026, 2 events, holiday: Christmas Day, today";
        QTest::newRow("holiday only") << 0 << "Christmas Day" << false
                                      << "Tuesday, December 15, 2026, holiday: Christmas Day";
        QTest::newRow("today only") << 0 << QString() << true << "Tuesday, December 15, 2026, today";
    }

    void spokenDayNameWithItsWeek()
    {
        // The name is written in the current formats, so the slot sets the US ones itself and does
        // not depend on what an earlier slot left behind.
        FormatSettings::setCurrent(FormatSettings::us());
        // The week is an optional last argument but is spoken right after the date. December 14,
        // 2026 is the Monday of ISO week 51.
        QCOMPARE(SpokenDayName(QDate(2026, 12, 15), 1, QString(), true, 51),
                 QString("Tuesday, December 15, 2026, week 51, 1 event, today"));
    }

    void spokenDayName()
    {
        FormatSettings::setCurrent(FormatSettings::us());
        QFETCH(int, events);
        QFETCH(QString, holiday);
        QFETCH(bool, today);
        QTEST(SpokenDayName(QDate(2026, 12, 15), events, holiday, today), "spoken");
    }

    // Long dates are written in the order and words of LC_TIME, as the
    // locale's long date format has them; English stays as it always was.
    void longDatesFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("longDate");
        QTest::addColumn<QString>("longDay");
        QTest::addColumn<QString>("weekTitle");
        QTest::newRow("C") << "C" << "Monday, January 4, 2027" << "Monday, January 4" << "Week of January 3 thru January 9";
        QTest::newRow("en_US") << "en_US" << "Monday, January 4, 2027" << "Monday, January 4"
                               << "Week of January 3 thru January 9";
        // The week printed is January 3 to 9, Sunday to Saturday, for German and French as well;
        // only the wording of the dates follows the locale, and the words around them stay English
        // without a translation.
        QTest::newRow("de_DE") << "de_DE" << "Montag, 4. Januar 2027" << "Montag, 4. Januar"
                               << "Week of 3. Januar thru 9. Januar";
        QTest::newRow("fr_FR") << "fr_FR" << "lundi 4 janvier 2027" << "lundi 4 janvier" << "Week of 3 janvier thru 9 janvier";
    }
    void longDatesFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, longDate);
        QFETCH(QString, longDay);
        const ScopedFormats formats(FormatSettings::fromLocale(QLocale(locale)));
        const QDate date(2027, 1, 4);
        QCOMPARE(FormatDateTime(LocaleDatePattern(DateParts::WeekdayDayMonth), date), longDay);
        // With no events, no holiday and not being today, the spoken name is just the long date,
        // which makes it comparable with the locale's format.
        QCOMPARE(SpokenDayName(date, 0, QString(), false), longDate);
        // The extra parentheses are needed because the preprocessor would otherwise take the
        // commas inside the braces as separators between the macro's arguments.
        QCOMPARE((Reminder{"Day Before", date, "All day", QString()}.dateLine()), longDate);
        QTEST(WeekPrintTitle(date), "weekTitle");
        // The plan is filled with nothing but the date, which is all this question needs.
        DayRewritePlan plan;
        plan.rewrite.date = date;
        QCOMPARE(plan.iconQuestion(), longDate + " does not contain any events. Do you want to remove the day's icon also?");
        // The date stands where the translation puts it.
        const ShoutingTranslator translator;
        // The translator puts its text in capitals and brackets, but the date keeps its own case,
        // so it must be filled in after the translation. The check without a translator has to
        // come first, because the object stays alive until the slot ends.
        QCOMPARE(plan.iconQuestion(), "[" + longDate + " DOES NOT CONTAIN ANY EVENTS. DO YOU WANT TO REMOVE THE DAY'S ICON ALSO?]");
    }

    void holidays()
    {
        TestHome home;
        // The path holds the year as a key of its own and below it the month and day, so the same
        // day of two years has two separate entries.
        QCOMPARE(HolidayPath(QDate(1999, 12, 14)), QString("Holidays\\1999\\12/14"));
        QCOMPARE(HolidayName(QDate(1999, 12, 25)), QString());
        // The value name is empty: the holiday's name is stored as the unnamed value of the day's
        // key.
        writeAll({"Holidays\\1999\\12/25||Christmas Day"});
        QCOMPARE(HolidayName(QDate(1999, 12, 25)), QString("Christmas Day"));
        QCOMPARE(HolidayName(QDate(2000, 12, 25)), QString()); // holidays do not recur

        // The locale's date separator becomes part of the key, so the same day has the path 12/14
        // or 12.14 depending on the formats. The change comes last because the checks above rely
        // on the slash.
        FormatSettings fullStops = FormatSettings::us();
        fullStops.dateSeparator = '.';
        FormatSettings::setCurrent(fullStops);
        QCOMPARE(HolidayPath(QDate(1999, 12, 14)), QString("Holidays\\1999\\12.14"));
    }
};

// Runs the slots with a QCoreApplication, so nothing tested here may need a window or a screen. As
// the class with Q_OBJECT is defined in a .cpp file, its moc output is included below, after the
// class.
QTEST_GUILESS_MAIN(TestCalendarRules)

#include "test_calendar_rules.moc"
