#include "core/print/event_print.h"
#include "core/print/print_marks.h"
#include "core/print/task_print.h"
#include "core/print/text_wrap.h"
#include "support/recording_canvas.h"
#include "support/test_support.h"

#include <QMap>
#include <QTest>

#include <algorithm>

namespace {

const QDate Today(2026, 12, 15);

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

QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("word%1").arg(i % 10);
    return list.join(' ');
}

PrintedHoliday noHolidays()
{
    return [](const QDate&) { return QString(); };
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
        QTest::newRow("at the last blank") << "one two three" << 8 << QStringList{"one two", "three"};
        QTest::newRow("line breaks") << "one\r\ntwo\nthree" << 20 << QStringList{"one", "two", "three"};
        QTest::newRow("empty line kept") << "one\n\ntwo" << 20 << QStringList{"one", "", "two"};
        QTest::newRow("long word cut") << "abcdefghij xy" << 4 << QStringList{"abcd", "efgh", "ij", "xy"};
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
        const QStringList lines = WrapForColumn(words(20), 50, 200, charWidth, printer);
        QVERIFY(lines.size() > 1);
        for (const QString& line : lines)
            QVERIFY2(printer(line) <= 200, qPrintable(line));
        QCOMPARE(lines.join(' '), words(20));
        // Breaks fall at blanks, as a box of 20 pixels breaks them.
        QCOMPARE(lines, WrapInBox(words(20), 20, charWidth));

        // A column narrower than any box: each printer line filled as far as it goes.
        QCOMPARE(WrapForColumn("abcdefgh", 5, 20, [](const QString& t) { return 100 * int(t.size()); }, printer),
                 (QStringList{"ab", "cd", "ef", "gh"}));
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

    void longTaskTextWrapsBeforeTheDateColumn()
    {
        TestHome home;
        RecordingCanvas canvas(1000, 6000); // Date column at 700: lines at most 525 dots
        PrintTaskList(canvas, "Notes", {{words(40), "1/2/2027", "Low", false}}, Today);
        QList<RecordingCanvas::Text> lines;
        for (const auto& text : canvas.texts) {
            if (text.x == 150)
                lines << text;
        }
        QVERIFY(lines.size() > 2);
        for (int i = 0; i < lines.size(); ++i) {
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
        QCOMPARE(last->page, canvas.pages);
        if (canvas.pages == 2)
            QCOMPARE(last->y, 100); // no title or headings again
    }

    void dayPrintLayout()
    {
        TestHome home;
        RecordingCanvas canvas; // c1 624, c2 2064, c3 1680, c4 480
        canvas.typeface = "Courier";
        const QList<DayRow> rows{eventRow("9:00 AM", words(15), "Town hall"), eventRow("10:30 AM", "Coffee")};
        PrintEventDay(canvas, Today, rows, [](const QDate&) { return QString("Founders Day"); });

        const RecordingCanvas::Text* title = canvas.find("Tuesday, December 15, 2026");
        QVERIFY(title && title->bold && title->points == 12);
        QCOMPARE(title->typeface, QString("Courier")); // the day print keeps the canvas's typeface
        const RecordingCanvas::Text* holiday = canvas.find("Founders Day");
        QCOMPARE(holiday->y, 100 + 60 + 25);
        QCOMPARE(holiday->color, PrintColor::Red);
        QCOMPARE(holiday->x, (4800 - 12 * 12) / 2);

        const int headingY = 185 + 50 + 50;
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
        PrintEventDay(canvas, Today, {MakeDayRow(occurrence, Today)}, noHolidays());
        QVERIFY(canvas.find("All day"));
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
            visited << day;
            return calendar.value(day);
        };
        const PrintedHoliday newYear = [](const QDate& day) {
            return day == QDate(2027, 1, 1) ? QString("New Year's Day") : QString();
        };
        PrintEventRange(canvas, EventPrintRange::Week, QDate(2026, 12, 30), dayRows, newYear);

        QCOMPARE(visited.size(), 7);
        QCOMPARE(visited.first(), QDate(2026, 12, 27));
        const RecordingCanvas::Text* title = canvas.find("Week of December 27 thru January 2");
        QVERIFY(title && title->y == 100 && title->typeface == "Arial");

        // Days without rows or a holiday are left out.
        QStringList headings;
        for (const auto& text : canvas.texts) {
            if (text.x == 25 && text.bold)
                headings << text.text;
        }
        QCOMPARE(headings, (QStringList{"Sunday, December 27", "Tuesday, December 29", "Friday, January 1"}));

        // The first heading is measured in the title's size, later ones in 10 points.
        const RecordingCanvas::Text* sunday = canvas.find("Sunday, December 27");
        QCOMPARE(sunday->y, 175 + 60 + 25);
        QCOMPARE(sunday->color, PrintColor::Navy);
        QCOMPARE(canvas.find("Church")->y, 260 + 50 + 50);
        QCOMPARE(canvas.find("Tuesday, December 29")->color, PrintColor::Black);
        QCOMPARE(canvas.find("Tuesday, December 29")->y, 360 + 70 + 50 + 25);
        QCOMPARE(canvas.find("New Year's Day")->color, PrintColor::Red);
        QCOMPARE(canvas.find("New Year's Day")->y, canvas.find("Friday, January 1")->y);
        QCOMPARE(canvas.pages, 1);

        // Without holidays the holiday-only day goes too.
        RecordingCanvas plain;
        PrintEventRange(plain, EventPrintRange::Week, QDate(2026, 12, 30), dayRows, noHolidays());
        QVERIFY(!plain.find("Friday, January 1"));
    }

    void monthPrintWalksTheWholeMonth()
    {
        TestHome home;
        RecordingCanvas canvas;
        QList<QDate> visited;
        PrintEventRange(
            canvas, EventPrintRange::Month, QDate(2028, 2, 10),
            [&](const QDate& day) {
                visited << day;
                return QList<DayRow>{};
            },
            noHolidays());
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
        RecordingCanvas canvas(4800, 800);
        const DayRows dayRows = [days](const QDate& day) {
            return day.day() <= days ? QList<DayRow>{eventRow("9:00 AM", "Meeting")} : QList<DayRow>{};
        };
        PrintEventRange(canvas, EventPrintRange::Month, QDate(2026, 12, 1), dayRows, noHolidays());
        QTEST(canvas.pages, "pages");
        if (days == 3) {
            const RecordingCanvas::Text* third = canvas.find("Thursday, December 3");
            QCOMPARE(third->page, 2);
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
    void longRowsGoOnOnTheNextPage()
    {
        QFETCH(bool, taskList);
        QFETCH(int, lines);
        TestHome home;
        const int pageHeight = 1000;
        QStringList words;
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
                QVERIFY2(text.y + canvas.textHeight(text.text) <= pageHeight,
                         qPrintable(QString("%1 at %2 on page %3").arg(text.text).arg(text.y).arg(text.page)));
                if (text.text.startsWith("w0"))
                    printed << text.text.split(' ', Qt::SkipEmptyParts);
            }
            QCOMPARE(printed, words);
            QVERIFY(canvas.find("After"));
        }
    }

    void aPrinterThatCannotStartDrawsNothing()
    {
        TestHome home;
        RecordingCanvas canvas;
        canvas.refuse = true;
        PrintTaskList(canvas, "List", {{"Task", "", "", false}}, Today);
        PrintEventDay(canvas, Today, {eventRow("9:00 AM", "x")}, noHolidays());
        QVERIFY(canvas.texts.isEmpty());
    }
};

QTEST_MAIN(TestPrint)
#include "test_print.moc"
