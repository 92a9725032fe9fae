/*
 * Checks the printing code by drawing on a RecordingCanvas, which keeps the texts, lines, frames
 * and fills with their places, so the tests can compare exact dots. Its letters are as many dots
 * wide as their point size and five times that high: a text of 10 points is 10 dots a letter and
 * 50 dots high. Task lists, days, ranges and month sheets are drawn from rows made by the helpers
 * below, and one test reads a month from the store. TestHome stands at the start of the tests that
 * depend on formats or stored settings.
 */
#include "core/calendar/day_custom.h"
#include "core/calendar/event_book.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/date_format.h"
#include "core/print/event_print.h"
#include "core/print/month_sheet.h"
#include "core/print/month_sheet_days.h"
#include "core/print/print_marks.h"
#include "core/print/task_print.h"
#include "core/print/text_wrap.h"
#include "support/recording_canvas.h"
#include "support/test_support.h"

#include "core/store/color_number.h"
#include "core/store/store_helpers.h"
#include "core/store/store_keys.h"

#include <QMap>
#include <QTest>

#include <algorithm>

namespace {

// A fixed Tuesday in place of the real date, so titles and rows are the same on every run.
const QDate Today(2026, 12, 15);

// One unit a character, so the widths in the wrapping and cutting tests are simply numbers of
// characters.
int charWidth(const QString& text)
{
    return int(text.size());
}

// A row of an event of the key layout, found under the key `date`.
DayRow eventRow(const QString& time, const QString& description, const QString& location = {},
                const QString& date = QStringLiteral("12/15/2026"))
{
    EventRow row;
    row.time = time;
    row.description = description;
    row.location = location;
    row.dateText = date;
    row.type = EventType::Day;
    return KeyedDayRow(row, Today);
}

// Gives word0 to word9 over and over, parted by single blanks. All words have five letters, so
// words(20) is 20 * 5 + 19 = 119 characters long.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("word%1").arg(i % 10);
    return list.join(' ');
}

// An empty name means that the day has no holiday.
PrintedHoliday noHolidays()
{
    return [](const QDate&) { return QString(); };
}

// A month whose days show nothing but themselves.
MonthSheet plainSheet(const QDate& month, Qt::DayOfWeek weekStart)
{
    // The days are added in order from the first, so day n is at index n - 1; the tests write
    // days[9] for the 10th.
    MonthSheet sheet{month, weekStart, {}};
    for (int day = 1; day <= month.daysInMonth(); ++day) {
        SheetDay shown;
        shown.date = QDate(month.year(), month.month(), day);
        sheet.days << shown;
    }
    return sheet;
}

// The sorted places of the sheet's lines across (y) or down (x).
QList<int> linePlaces(const RecordingCanvas& canvas, bool across)
{
    QList<int> places;
    for (const RecordingCanvas::Line& line : canvas.lines) {
        // Comparing the test for a level line with the flag picks the level lines when it is true
        // and the others when it is false.
        if ((line.y1 == line.y2) == across)
            places << (across ? line.y1 : line.x1);
    }
    // cellOfNumber searches these places by halves, which works on sorted places only.
    std::sort(places.begin(), places.end());
    return places;
}

// The cell around the day number drawn as `number`, from the lines around it.
QRect cellOfNumber(const RecordingCanvas& canvas, const QString& number)
{
    // The number must have been drawn and must have a line on each of its four sides; the searches
    // below are not checked.
    const RecordingCanvas::Text* text = canvas.find(number);
    const QList<int> xs = linePlaces(canvas, false);
    const QList<int> ys = linePlaces(canvas, true);
    // The last line at or before the place. With lines at 0, 100 and 200, both 100 and 150 give
    // 100.
    const auto before = [](const QList<int>& places, int at) {
        return *std::prev(std::upper_bound(places.begin(), places.end(), at));
    };
    // The first line after the place, never one exactly on it, so a text that starts on a line
    // belongs to the cell that begins there.
    const auto after = [](const QList<int>& places, int at) {
        return *std::upper_bound(places.begin(), places.end(), at);
    };
    // A QRect made of two corner points includes both, so right() and bottom() give the places of
    // the lines themselves.
    return QRect(QPoint(before(xs, text->x), before(ys, text->y)), QPoint(after(xs, text->x), after(ys, text->y)));
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void wrapInBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "one two" << 10 << QStringList{"one two"};
        // "one two" is 7 wide and fits in 8; with the third word it would be 13, so the break
        // falls at the blank before it, which is dropped.
        QTest::newRow("at the last blank") << "one two three" << 8 << QStringList{"one two", "three"};
        QTest::newRow("line breaks") << "one\r\ntwo\nthree" << 20 << QStringList{"one", "two", "three"};
        QTest::newRow("empty line kept") << "one\n\ntwo" << 20 << QStringList{"one", "", "two"};
        // A word wider than the box is cut into full lines of 4. The rest, "ij", stays alone
        // because "ij xy" would be 5 wide.
        QTest::newRow("long word cut") << "abcdefghij xy" << 4 << QStringList{"abcd", "efgh", "ij", "xy"};
        // Empty text gives one empty line, not none.
        QTest::newRow("empty") << "" << 5 << QStringList{""};
    }

    void wrapInBox()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QTEST(WrapInBox(text, width, charWidth), "lines");
    }

    void wrapForColumnNarrowsTheBoxUntilThePrinterLinesFit()
    {
        // Screen: one pixel a character, box 50; printer: ten dots a character, limit 200.
        const auto printer = [](const QString& t) { return 10 * int(t.size()); };
        // A box of 50 takes 8 words a line, 47 characters, which are 470 dots on the printer. The
        // box has to shrink until a line has 20 characters or fewer, that is 3 words of 17
        // characters.
        const QStringList lines = WrapForColumn(words(20), 50, 200, charWidth, printer);
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines)
            QVERIFY2(printer(line) <= 200, qPrintable(line));
        // Joined again with blanks, the lines give the whole text, so no word is lost or doubled.
        QCOMPARE(lines.join(' '), words(20));
        // Breaks fall at blanks, as a box of 20 pixels breaks them.
        QCOMPARE(lines, WrapInBox(words(20), 20, charWidth));

        // A column narrower than any box: each printer line filled as far as it goes.
        QCOMPARE(WrapForColumn("abcdefgh", 5, 20, [](const QString& t) { return 100 * int(t.size()); }, printer),
                 (QStringList{"ab", "cd", "ef", "gh"}));
    }

    // Day and month stand in the order of the locale's long dates.
    void datesInTheLocalesOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("weekTitle");
        QTest::addColumn<QString>("dayHeading");
        QTest::addColumn<QString>("taskTitle");
        // December 30, 2026 is a Wednesday. Its week runs from Sunday to Saturday in all three
        // rows, though the German and French weeks begin on Monday. Only the dates follow the
        // locale; "Week of" and "thru" stay, as no translation is loaded.
        QTest::newRow("en_US") << "en_US" << "Week of December 27 thru January 2" << "Tuesday, December 29"
                               << "Shopping - December 15, 2026";
        QTest::newRow("de_DE") << "de_DE" << "Week of 27. Dezember thru 2. Januar" << "Dienstag, 29. Dezember"
                               << "Shopping - 15. Dezember 2026";
        QTest::newRow("fr_FR") << "fr_FR" << "Week of 27 décembre thru 2 janvier" << "mardi 29 décembre"
                               << "Shopping - 15 décembre 2026";
    }

    void datesInTheLocalesOrder()
    {
        QFETCH(QString, locale);
        TestHome home;
        // The formats hold until the end of the function and go back by themselves, so the next
        // row starts clean.
        const ScopedFormats formats(FormatSettings::fromLocale(QLocale(locale)));
        RecordingCanvas week;
        // Only the 29th has an event, so it is the one day that gets a heading to look for.
        const DayRows dayRows = [](const QDate& day) {
            return day == QDate(2026, 12, 29) ? QList<DayRow>{eventRow("1:00 PM", "Dentist", {}, "12/29/2026")}
                                              : QList<DayRow>{};
        };
        PrintEventRange(week, EventPrintRange::Week, QDate(2026, 12, 30), dayRows, [](const QDate&) { return QString(); });
        QTEST(WeekPrintTitle(QDate(2026, 12, 30)), "weekTitle");
        QFETCH(QString, dayHeading);
        QVERIFY2(week.find(dayHeading), qPrintable(dayHeading));
        RecordingCanvas tasks;
        PrintTaskList(tasks, "Shopping", {{"Buy milk", "", "High", false}}, Today);
        QFETCH(QString, taskTitle);
        QVERIFY2(tasks.find(taskTitle), qPrintable(taskTitle));
    }

    void taskListLayout()
    {
        TestHome home; // US formats
        RecordingCanvas canvas; // 4800 x 6000: Date at 3360, Priority at 4080
        const QList<Task> tasks{{"Buy milk", "12/16/2026", "High", true}, {"", "12/17/2026", "Low", false},
                                {words(30), "", "Normal", false}};
        PrintTaskList(canvas, "Shopping", tasks, Today);

        const QString title = "Shopping - December 15, 2026";
        const RecordingCanvas::Text* drawnTitle = canvas.find(title);
        QVERIFY(drawnTitle);
        // The title has 28 letters of 12 dots, 336 in all, so it starts at (4800 - 336) / 2 =
        // 2232.
        QCOMPARE(drawnTitle->x, (4800 - 12 * int(title.size())) / 2);
        QCOMPARE(drawnTitle->y, 100);
        QVERIFY(drawnTitle->bold);
        QCOMPARE(drawnTitle->points, 12);

        // Headings 100 below the height of "Task" in the body font, ruled at their own height.
        for (const auto& [text, x] : {std::pair{"Task", 50}, {"Date", 3360}, {"Priority", 4080}}) {
            const RecordingCanvas::Text* heading = canvas.find(text);
            QVERIFY(heading);
            QCOMPARE(heading->x, x);
            QCOMPARE(heading->y, 250);
            QVERIFY(!heading->bold);
            QCOMPARE(heading->points, 10);
        }
        // One line under each heading. The last one ends at 4775, which is 25 dots before the
        // right edge of the page.
        QCOMPARE(canvas.lines.size(), 3);
        QCOMPARE(canvas.lines[2].x2, 4080 + 720 - 25);
        QVERIFY(std::all_of(canvas.lines.begin(), canvas.lines.end(), [](const auto& l) { return l.y1 == 300; }));

        // Rows: a navy box (drawn empty also for a done task), text, date and priority.
        QCOMPARE(canvas.frames.size(), 9);
        QCOMPARE(canvas.frames[0].left, 50);
        QCOMPARE(canvas.frames[0].top, 350);
        QCOMPARE(canvas.frames[2].right, 98);
        QCOMPARE(canvas.frames[0].color, PrintColor::Navy);
        QCOMPARE(canvas.find("Buy milk")->y, 350);
        QCOMPARE(canvas.find("Buy milk")->x, 150);
        QCOMPARE(canvas.find("High")->x, 4080);
        // An empty text still takes one line: the next box is 70 lower again.
        QCOMPARE(canvas.find("12/17/2026")->y, 420);
        QCOMPARE(canvas.frames[6].top, 490);
        QCOMPARE(canvas.pages, 1);
    }

    // The title's date is in the order and words of LC_TIME.
    void taskListTitleFollowsTheLocale()
    {
        TestHome home;
        const ScopedFormats formats(FormatSettings::fromLocale(QLocale("de_DE")));
        RecordingCanvas canvas;
        // The name of the list is printed as given; the date behind it is what the locale changes.
        PrintTaskList(canvas, "Einkauf", {{"Milch", "", "", false}}, Today);
        QVERIFY(canvas.find("Einkauf - 15. Dezember 2026"));
    }

    void longTaskTextWrapsBeforeTheDateColumn()
    {
        TestHome home;
        RecordingCanvas canvas(1000, 6000); // Date column at 700: lines at most 525 dots
        PrintTaskList(canvas, "Notes", {{words(40), "1/2/2027", "Low", false}}, Today);
        QList<RecordingCanvas::Text> lines;
        for (const auto& text : canvas.texts) {
            // The text column starts at 150, which tells the lines of the task from its date, its
            // priority and the title.
            if (text.x == 150)
                lines << text;
        }
        QVERIFY(lines.size() > 2);
        for (int i = 0; i < lines.size(); ++i) {
            // The text starts at 150 and must end 25 dots before the date column, so 700 - 150 -
            // 25 = 525 dots are left.
            QVERIFY(canvas.textWidth(lines[i].text) <= 700 - 175);
            QCOMPARE(lines[i].y, 350 + 50 * i);
        }
    }

    void taskPagesBreakOnlyBeforeAnotherRow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        // Rows 70 apart from 350: the 79th ends at 5880, within 150 of the bottom.
        QTest::newRow("last row near the bottom") << 79 << 1;
        QTest::newRow("one more") << 80 << 2;
    }

    void taskPagesBreakOnlyBeforeAnotherRow()
    {
        QFETCH(int, count);
        TestHome home;
        RecordingCanvas canvas;
        QList<Task> tasks;
        for (int i = 0; i < count; ++i)
            tasks.append({QStringLiteral("Task %1").arg(i), "", "", false});
        PrintTaskList(canvas, "Long", tasks, Today);
        QTEST(canvas.pages, "pages");
        const RecordingCanvas::Text* last = canvas.find(QStringLiteral("Task %1").arg(count - 1));
        // The last row is on the last page, so no empty page follows it.
        QCOMPARE(last->page, canvas.pages);
        if (canvas.pages == 2)
            QCOMPARE(last->y, 100); // no title or headings again
    }

    void dayPrintLayout()
    {
        TestHome home;
        RecordingCanvas canvas; // c1 624, c2 2064, c3 1680, c4 480
        canvas.typeface = "Courier";
        // The first description needs two lines, which shows that the height of a row follows its
        // text.
        const QList<DayRow> rows{eventRow("9:00 AM", words(15), "Town hall"), eventRow("10:30 AM", "Coffee")};
        PrintEventDay(canvas, Today, rows, [](const QDate&) { return QString("Founders Day"); });

        const RecordingCanvas::Text* title = canvas.find("Tuesday, December 15, 2026");
        QVERIFY(title && title->bold && title->points == 12);
        QCOMPARE(title->typeface, QString("Courier")); // the day print keeps the canvas's typeface
        const RecordingCanvas::Text* holiday = canvas.find("Founders Day");
        QCOMPARE(holiday->y, 100 + 60 + 25);
        QCOMPARE(holiday->color, PrintColor::Red);
        // The name is centred with a width of 12 * 12 = 144 dots, so it starts at 2328.
        QCOMPARE(holiday->x, (4800 - 12 * 12) / 2);

        const int headingY = 185 + 50 + 50;
        // The columns add up: the location starts at 624 + 2064 = 2688 and the date at 2688 + 1680
        // = 4368.
        for (const auto& [text, x] : {std::pair{"Time", 25}, {"Description", 624}, {"Location", 2688}, {"Date", 4368}}) {
            QCOMPARE(canvas.find(text)->x, x);
            QCOMPARE(canvas.find(text)->y, headingY);
        }
        const int rowY = headingY + 50 + 50;
        // The time ends 25 before the description; the long description wraps
        // in two lines and the next row starts 20 below them.
        QCOMPARE(canvas.find("9:00 AM")->x, 624 - 70 - 25);
        QCOMPARE(canvas.find("9:00 AM")->y, rowY);
        QCOMPARE(canvas.find("Town hall")->x, 2688);
        QCOMPARE(canvas.find("Coffee")->y, rowY + 2 * 50 + 20);
        // Each row has three frames, so the one at index 3 begins the box of the second row, level
        // with its text.
        QCOMPARE(canvas.frames[3].top, rowY + 2 * 50 + 20);
    }

    // An event that lasts all day says so in the time column; one that the
    // key layout does not hold gives its date in the date column.
    void allDayEventPrintsAllDay()
    {
        TestHome home;
        RecordingCanvas canvas;
        auto event = std::make_shared<BookEvent>();
        event->isRecord = true;
        event->event.description = "Bank holiday";
        event->event.allDay = true;
        event->event.start = QDateTime(Today, QTime(0, 0));
        const BookOccurrence occurrence{{event->event.start, event->event, false}, event};
        // This row comes from MakeDayRow and an occurrence of the book, not from the key layout
        // that eventRow uses.
        PrintEventDay(canvas, Today, {MakeDayRow(occurrence, Today)}, noHolidays());
        QVERIFY(canvas.find("All day"));
        // The title writes the same day in words, so this form of the date can only come from the
        // date column.
        QVERIFY(canvas.find("12/15/2026"));
    }

    void weekPrint()
    {
        TestHome home;
        RecordingCanvas canvas;
        QMap<QDate, QList<DayRow>> calendar;
        calendar[QDate(2026, 12, 27)] = {eventRow("8:00 AM", "Church", {}, "12/27/2026")};
        calendar[QDate(2026, 12, 29)] = {eventRow("1:00 PM", "Dentist", {}, "12/29/2026")};
        QList<QDate> visited;
        const DayRows dayRows = [&](const QDate& day) {
            // Notes each day asked for, which shows that the print walks the whole week and not
            // just the days with events.
            visited << day;
            return calendar.value(day);
        };
        const PrintedHoliday newYear = [](const QDate& day) {
            return day == QDate(2027, 1, 1) ? QString("New Year's Day") : QString();
        };
        PrintEventRange(canvas, EventPrintRange::Week, QDate(2026, 12, 30), dayRows, newYear);

        QCOMPARE(visited.size(), 7);
        // The week is that of the 30th; it begins on Sunday the 27th and runs into the next year.
        QCOMPARE(visited.first(), QDate(2026, 12, 27));
        const RecordingCanvas::Text* title = canvas.find("Week of December 27 thru January 2");
        QVERIFY(title && title->y == 100 && title->typeface == "Arial");

        // Days without rows or a holiday are left out.
        QStringList headings;
        for (const auto& text : canvas.texts) {
            // Bold text at the left edge is a day heading; the column headings and the rows do not
            // meet both conditions.
            if (text.x == 25 && text.bold)
                headings << text.text;
        }
        QCOMPARE(headings, (QStringList{"Sunday, December 27", "Tuesday, December 29", "Friday, January 1"}));

        // The first heading is measured in the title's size, later ones in 10 points.
        const RecordingCanvas::Text* sunday = canvas.find("Sunday, December 27");
        QCOMPARE(sunday->y, 175 + 60 + 25);
        QCOMPARE(sunday->color, PrintColor::Navy);
        // The heading is at 260 and 50 dots high; another 50 follow before the first row at 360.
        QCOMPARE(canvas.find("Church")->y, 260 + 50 + 50);
        QCOMPARE(canvas.find("Tuesday, December 29")->color, PrintColor::Black);
        // The row of Sunday ends at 360 + 70 = 430. The next heading comes 50 + 25 dots lower, at
        // 505.
        QCOMPARE(canvas.find("Tuesday, December 29")->y, 360 + 70 + 50 + 25);
        QCOMPARE(canvas.find("New Year's Day")->color, PrintColor::Red);
        QCOMPARE(canvas.find("New Year's Day")->y, canvas.find("Friday, January 1")->y);
        QCOMPARE(canvas.pages, 1);

        // Without holidays the holiday-only day goes too.
        RecordingCanvas plain;
        // The same rows are printed again without the holiday. The list of visited days grows by
        // this call, but it was checked before.
        PrintEventRange(plain, EventPrintRange::Week, QDate(2026, 12, 30), dayRows, noHolidays());
        QVERIFY(!plain.find("Friday, January 1"));
    }

    void monthPrintWalksTheWholeMonth()
    {
        TestHome home;
        RecordingCanvas canvas;
        QList<QDate> visited;
        // The date is the 10th, yet the print must start on the 1st and take in February 29 of the
        // leap year.
        PrintEventRange(
            canvas, EventPrintRange::Month, QDate(2028, 2, 10),
            [&](const QDate& day) {
                visited << day;
                return QList<DayRow>{};
            },
            noHolidays());
        // The title is printed even though no day has a row.
        QVERIFY(canvas.find("February 2028"));
        QCOMPARE(visited.size(), 29);
        QCOMPARE(visited.last(), QDate(2028, 2, 29));
    }

    void dayBlocksBreakThePageOnlyBeforeMore_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("pages");
        QTest::newRow("second day ends the print near the bottom") << 2 << 1;
        QTest::newRow("a third day goes on the next page") << 3 << 2;
    }

    void dayBlocksBreakThePageOnlyBeforeMore()
    {
        QFETCH(int, days);
        TestHome home;
        // A page of only 800 dots, so that a few day blocks of one row reach its end.
        RecordingCanvas canvas(4800, 800);
        const DayRows dayRows = [days](const QDate& day) {
            // The first two or three days of the month get one event each; the others stay empty
            // and take no room.
            return day.day() <= days ? QList<DayRow>{eventRow("9:00 AM", "Meeting")} : QList<DayRow>{};
        };
        PrintEventRange(canvas, EventPrintRange::Month, QDate(2026, 12, 1), dayRows, noHolidays());
        QTEST(canvas.pages, "pages");
        if (days == 3) {
            const RecordingCanvas::Text* third = canvas.find("Thursday, December 3");
            QCOMPARE(third->page, 2);
            // At the top of the new page the heading comes at 175, with no title above it.
            QCOMPARE(third->y, 100 + 50 + 25);
        }
    }

    // Rows of about 1, 10 and 200 lines, at every place near a page's end:
    // every word is printed once and in order, and nothing below the page.
    void longRowsGoOnOnTheNextPage_data()
    {
        QTest::addColumn<bool>("taskList"); // else a day of events
        QTest::addColumn<int>("lines");
        for (const bool taskList : {true, false}) {
            for (const int lines : {1, 10, 200})
                QTest::newRow(qPrintable(QString("%1, %2 lines").arg(taskList ? "tasks" : "events").arg(lines)))
                    << taskList << lines;
        }
    }
    // Fills a page of 1000 dots with 0 to 15 short rows before the long one. Its start so moves
    // down row by row and over the page's end, which tries out each position at which a break can
    // fall.
    void longRowsGoOnOnTheNextPage()
    {
        QFETCH(bool, taskList);
        QFETCH(int, lines);
        TestHome home;
        const int pageHeight = 1000;
        QStringList words;
        // Numbers of five digits keep every word unique. With at most 1600 words they all begin
        // with "w0", which is how the lines of the long row are found again below.
        for (int i = 0; i < lines * 8; ++i)
            words << QString("w%1").arg(i, 5, 10, QChar('0'));
        for (int before = 0; before < 16; ++before) {
            RecordingCanvas canvas(4800, pageHeight);
            if (taskList) {
                QList<Task> tasks;
                for (int i = 0; i < before; ++i)
                    tasks.append({QString("Filler %1").arg(i), "", "", false});
                tasks.append({words.join(' '), "", "", false});
                tasks.append({"After", "", "", false});
                PrintTaskList(canvas, "Long", tasks, Today);
            } else {
                QList<DayRow> rows;
                for (int i = 0; i < before; ++i)
                    rows.append(eventRow("9:00 AM", QString("Filler %1").arg(i)));
                rows.append(eventRow("10:00 AM", words.join(' ')));
                rows.append(eventRow("11:00 AM", "After"));
                PrintEventDay(canvas, Today, rows, noHolidays());
            }
            QStringList printed;
            for (const RecordingCanvas::Text& text : canvas.texts) {
                // Measures the lower edge of the text, so a line that starts on the page but runs
                // over its end is caught.
                QVERIFY2(text.y + canvas.textHeight(text.text) <= pageHeight,
                         qPrintable(QString("%1 at %2 on page %3").arg(text.text).arg(text.y).arg(text.page)));
                if (text.text.startsWith("w0"))
                    printed << text.text.split(' ', Qt::SkipEmptyParts);
            }
            // The lines were split into words again, so only the words and their order count, not
            // where the lines broke. A word lost or repeated at a page break makes the lists
            // differ.
            QCOMPARE(printed, words);
            // The row after the long one must still come, even when the long one goes over several
            // pages.
            QVERIFY(canvas.find("After"));
        }
    }

    void elideToWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "Dentist" << 7 << "Dentist";
        // The dots are one character and count towards the limit: four letters and the dots make
        // 5.
        QTest::newRow("cut") << "Dentist" << 5 << "Dent…";
        // Four letters would be "Ski" and a blank; the blank is dropped, so the result is one
        // narrower than the limit.
        QTest::newRow("no blank before the dots") << "Ski trip" << 5 << "Ski…";
        QTest::newRow("room for the dots only") << "Dentist" << 1 << "…";
        QTest::newRow("no room") << "Dentist" << 0 << "";
    }

    void elideToWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QTEST(ElideToWidth(text, limit, charWidth), "shown");
    }

    // The month as a calendar: a landscape page, weeks from the chosen day,
    // as many weeks as the month touches.
    void monthSheetWeeks_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<int>("weeks");
        QTest::addColumn<int>("columnOfFirst");
        // Column of the first plus the number of days, divided by 7 and rounded up, gives the
        // weeks. Here 0 + 28 gives 4; the same month from Monday has 6 + 28 = 34 and needs 5, and
        // August from Sunday has 6 + 31 = 37 and needs 6.
        QTest::newRow("February from its Sunday") << QDate(2026, 2, 1) << int(Qt::Sunday) << 4 << 0;
        QTest::newRow("February from Monday") << QDate(2026, 2, 1) << int(Qt::Monday) << 5 << 6;
        QTest::newRow("August from Sunday") << QDate(2026, 8, 1) << int(Qt::Sunday) << 6 << 6;
        QTest::newRow("November from Monday") << QDate(2026, 11, 1) << int(Qt::Monday) << 6 << 6;
        QTest::newRow("November from Sunday") << QDate(2026, 11, 1) << int(Qt::Sunday) << 5 << 0;
    }

    void monthSheetWeeks()
    {
        QFETCH(QDate, month);
        QFETCH(int, weekStart);
        QFETCH(int, weeks);
        QFETCH(int, columnOfFirst);
        TestHome home;
        RecordingCanvas canvas; // 4800 x 6000, turned: 6000 x 4800
        PrintMonthSheet(canvas, plainSheet(month, Qt::DayOfWeek(weekStart)));
        QVERIFY(canvas.landscape);
        QCOMPARE(canvas.pages, 1);

        const QString title = FormatDateTime("mmmm yyyy", month);
        const RecordingCanvas::Text* drawnTitle = canvas.find(title);
        QVERIFY(drawnTitle && drawnTitle->bold && drawnTitle->typeface == "Arial");
        QCOMPARE(drawnTitle->x, (6000 - drawnTitle->points * int(title.size())) / 2);

        const QList<int> across = linePlaces(canvas, true);
        const QList<int> down = linePlaces(canvas, false);
        // There is one line more than there are weeks, and eight lines down bound the seven
        // columns.
        QCOMPARE(across.size(), weeks + 1);
        QCOMPARE(down.size(), 8);
        QVERIFY(across.last() <= 4800);
        QVERIFY(down.last() <= 6000);

        // Weekday names in order over the columns, from the week's start.
        QStringList names;
        for (const RecordingCanvas::Text& text : canvas.texts) {
            // Between the title and the first line across there is nothing but the weekday names.
            if (text.y > drawnTitle->y && text.y < across.first())
                names << text.text;
        }
        const QStringList week{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        // For a week from Monday the list is turned by one, so Sunday moves from the front to the
        // end.
        QCOMPARE(names, weekStart == Qt::Monday ? week.mid(1) + week.mid(0, 1) : week);

        // Every day in its column and week, the first in the first week.
        for (int day = 1; day <= month.daysInMonth(); ++day) {
            const QRect cell = cellOfNumber(canvas, QString::number(day));
            // Counts the cells from the top left one. In February from Monday the 2nd is at 6 + 2
            // - 1 = 7, which is column 0 of the second week.
            const int place = columnOfFirst + day - 1;
            QCOMPARE(cell.left(), down[place % 7]);
            QCOMPARE(cell.top(), across[place / 7]);
        }
    }

    // However many titles a day has, the cell holds what fits, in order, and
    // counts the rest on its last line; nothing leaves the cell.
    void monthSheetCellsShowWhatFitsThenACount()
    {
        TestHome home;
        // Starts at -1 so that the sheet without titles passes the check for count - 1 and sets it
        // to 0.
        int room = -1; // the most titles a cell shows without a count
        for (int count = 0; count <= 30; ++count) {
            MonthSheet sheet = plainSheet(QDate(2026, 12, 1), Qt::Sunday);
            for (int i = 0; i < count; ++i)
                sheet.days[9].titles << QString("Title %1").arg(i);
            RecordingCanvas canvas;
            PrintMonthSheet(canvas, sheet);
            const QRect cell = cellOfNumber(canvas, "10");
            QStringList shown;
            int more = 0;
            for (const RecordingCanvas::Text& text : canvas.texts) {
                // Keeps the texts of the 10th alone; the number itself is among them but matches
                // neither test below.
                if (!cell.contains(text.x, text.y))
                    continue;
                QVERIFY2(text.y + 5 * text.points <= cell.bottom(), qPrintable(text.text));
                if (text.text.startsWith("Title "))
                    shown << text.text;
                // From "+3 more" this takes "+3", drops the sign and gives 3.
                if (text.text.startsWith("+"))
                    more = text.text.section(' ', 0, 0).mid(1).toInt();
            }
            QCOMPARE(shown.size() + more, count);
            for (int i = 0; i < shown.size(); ++i)
                QCOMPARE(shown[i], QString("Title %1").arg(i));
            if (more == 0) {
                // As long as all titles fit, the room grows by one with each sheet. Once a count
                // has appeared it stays, so a later sheet without a count would fail here.
                QCOMPARE(room, count - 1); // no count up to the room, and not after
                room = count;
            } else {
                QVERIFY(canvas.find(QString("+%1 more").arg(more)));
                // The count takes the place of one title. With room for 5 and 6 titles, 4 are
                // shown and "+2 more" stands below, so the smallest count is 2.
                QCOMPARE(shown.size(), room - 1);
            }
        }
        // A room below 30 shows that the sheets with a count were reached; otherwise the loop
        // would have tested only the simple case.
        QVERIFY2(room >= 4 && room < 30, qPrintable(QString::number(room)));
    }

    // A day's colour fills its cell; its number, holiday and titles keep their
    // contrast on it; a title wider than the cell is cut.
    void monthSheetDaysKeepTheirColoursReadable()
    {
        TestHome home;
        MonthSheet sheet = plainSheet(QDate(2026, 12, 1), Qt::Sunday);
        const int navy = ColorNumber::rgb(0, 0, 128);
        // The number is given as black, but black on navy is hard to read; the test expects white
        // in its place.
        sheet.days[9] = {QDate(2026, 12, 10), navy, ColorNumber::Black, "Founders Day", {"Dinner", words(40)}};
        RecordingCanvas canvas;
        PrintMonthSheet(canvas, sheet);
        const QRect cell = cellOfNumber(canvas, "10");
        // White fills are passed over, so the first one left is that of the coloured day.
        const auto fill = std::find_if(canvas.fills.begin(), canvas.fills.end(),
                                       [](const RecordingCanvas::Fill& f) { return f.colorNumber != 0xFFFFFF; });
        QVERIFY(fill != canvas.fills.end());
        QCOMPARE(QRect(QPoint(fill->left, fill->top), QPoint(fill->right, fill->bottom)), cell);
        for (const char* text : {"10", "Founders Day", "Dinner"})
            QCOMPARE(canvas.find(text)->colorNumber, ColorNumber::White);
        // The number and the holiday may differ in size, so their lower edges are compared and not
        // their tops.
        const auto bottom = [&canvas](const char* text) { return canvas.find(text)->y + 5 * canvas.find(text)->points; };
        QCOMPARE(bottom("Founders Day"), bottom("10")); // on the number's line
        const auto cut = *std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                       [](const RecordingCanvas::Text& t) { return t.text.startsWith("word0"); });
        // The text breaks off within the words and ends in the character for three dots, so it was
        // cut and not wrapped.
        QVERIFY2(cut.text.startsWith("word0 word1") && cut.text.endsWith(QChar(0x2026)), qPrintable(cut.text));
        QVERIFY(cut.x + canvas.textWidth(cut.text) < cell.right());
        // The other days on white, in black.
        QCOMPARE(canvas.find("11")->colorNumber, ColorNumber::Black);
    }

    // What the calendar holds, as the month's page shows it.
    void monthSheetReadsTheCalendar()
    {
        TestHome home;
        // The part in the middle is a date for a single day or a short weekday name for every
        // week; the time is the name of the entry and the description its value.
        const QString key = "Events\\%1\\Events";
        WriteSetting(key.arg("12/15/2026"), "9:00 AM", "Dentist");
        // Stored after the entry of 9:00 but expected before it, and the line break must become a
        // blank in the sheet.
        WriteSetting(key.arg("12/15/2026"), "8:00 AM", "Two\nlines");
        WriteSetting(key.arg("Tue"), "6:00 PM", "Choir"); // every Tuesday
        WriteSetting("Holidays\\2026\\12/25", "", "Christmas Day");
        QVERIFY(StoreDayColor(QDate(2026, 12, 10), ColorNumber::rgb(0, 0, 128)));
        CalendarEvent fair;
        fair.description = "Winter fair";
        fair.allDay = true;
        fair.start = QDateTime(QDate(2026, 12, 18), QTime(0, 0));
        // Three days from the 18th, so the fair is also on the 19th and the 20th.
        fair.days = 3;
        QVERIFY(SaveBookEvent(fair));
        CalendarEvent train;
        train.description = "Night train";
        train.start = QDateTime(QDate(2026, 12, 20), QTime(22, 0));
        // Eight hours from 22:00 end at 6:00 on the 21st, so the train is on two days.
        train.seconds = 8 * 3600;
        QVERIFY(SaveBookEvent(train));
        WriteSetting(key.arg("12/21/2026"), "7:00 AM", "Run");
        // A copy of the fair, so it lasts all day too; the description, the start and the number
        // of days are then changed.
        CalendarEvent market = fair;
        market.description = "Market";
        market.start = QDateTime(QDate(2026, 12, 21), QTime(0, 0));
        market.days = 1;
        QVERIFY(SaveBookEvent(market));

        // The weeks start where the calendar's do.
        WriteSetting(StoreKeys::Preferences, StoreKeys::WeekStartsOn, "Monday");

        // A day in the middle of the month is passed; the sheet must still begin with the first.
        const std::optional<MonthSheet> sheet = ReadMonthSheet(QDate(2026, 12, 15), HolidayName);
        QVERIFY(sheet);
        QCOMPARE(sheet->month, QDate(2026, 12, 1));
        QCOMPARE(sheet->weekStart, Qt::Monday);
        QCOMPARE(sheet->days.size(), 31);
        const auto day = [&sheet](int d) { return sheet->days[d - 1]; };
        // The titles are in the order of their times, 8:00, 9:00 and 18:00, with the weekly entry
        // sorted in among those of the date.
        QCOMPARE(day(15).titles, (QStringList{"Two lines", "Dentist", "Choir"}));
        QCOMPARE(day(22).titles, QStringList{"Choir"});
        QCOMPARE(day(18).titles, QStringList{"Winter fair"});
        // The last day of the fair, which lasts all day, stands before the train of 22:00.
        QCOMPARE(day(20).titles, (QStringList{"Winter fair", "Night train"}));
        // All day first, then one from the day before as from midnight.
        QCOMPARE(day(21).titles, (QStringList{"Market", "Night train", "Run"}));
        QVERIFY(day(14).titles.isEmpty());

        // Colours as on paper: the weekend's tooltip colour as a light scheme has it.
        QCOMPARE(day(14).back, ColorNumber::White);
        // The 19th is a Saturday with no colour of its own, so it has that of the weekend.
        QCOMPARE(day(19).back, ColorNumber::rgb(255, 255, 225));
        QCOMPARE(day(19).number, ColorNumber::Black);
        QCOMPARE(day(10).back, ColorNumber::rgb(0, 0, 128));
        // Only the background was stored; the number turns white to stand out on navy.
        QCOMPARE(day(10).number, ColorNumber::White);
        QCOMPARE(day(25).holiday, QString("Christmas Day"));
        // A holiday makes the number red when the day has no dark colour behind it.
        QCOMPARE(day(25).number, ColorNumber::Red);

        // Holidays left out: no name and the number's own colour.
        WriteSetting(StoreKeys::Preferences, StoreKeys::WeekStartsOn, "");
        const std::optional<MonthSheet> plain = ReadMonthSheet(QDate(2026, 12, 15), noHolidays());
        QCOMPARE(plain->weekStart, Qt::Sunday); // the locale's: US here
        QVERIFY(plain->days[24].holiday.isEmpty());
        // The 25th again, at index 24: without the holiday its number is no longer red.
        QCOMPARE(plain->days[24].number, ColorNumber::Black);
    }

    void aPrinterThatCannotStartDrawsNothing()
    {
        TestHome home;
        RecordingCanvas canvas;
        // Set before the first call, so the task list, the day and the month sheet each meet a
        // printer that does not start.
        canvas.refuse = true;
        PrintTaskList(canvas, "List", {{"Task", "", "", false}}, Today);
        PrintEventDay(canvas, Today, {eventRow("9:00 AM", "x")}, noHolidays());
        PrintMonthSheet(canvas, plainSheet(QDate(2026, 12, 1), Qt::Sunday));
        QVERIFY(canvas.texts.isEmpty());
        // Checked apart from the texts, because the month sheet also fills its cells.
        QVERIFY(canvas.fills.isEmpty());
    }
};

QTEST_MAIN(TestPrint)
#include "test_print.moc"
