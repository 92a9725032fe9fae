#include "core/calendar/event_book.h"
#include "core/calendar/day_custom.h"
#include "core/calendar/month_grid.h"
#include "core/holidays/holiday_store.h"
#include "core/platform/format_settings.h"
#include "core/store/color_contrast.h"
#include "core/store/store_helpers.h"
#include "ui/alarms/reminder_window.h"
#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/calendar_grid.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/events_window.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/palette_colors.h"
#include "ui/platform/panel_label.h"
#include "support/fixed_translator.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

const QDate today(2026, 12, 15); // a Tuesday; TestHome fixes it

CalendarGrid* gridOf(QWidget* window)
{
    return child<CalendarGrid>(window, "Grid1");
}

QImage paintedGrid(QWidget* window)
{
    CalendarGrid* grid = gridOf(window);
    QImage image(grid->size(), QImage::Format_ARGB32);
    grid->render(&image);
    return image;
}

QRect rectOfDate(QWidget* window, const QDate& date, Qt::DayOfWeek firstDay = Qt::Sunday)
{
    const MonthGrid grid(today, firstDay);
    for (int row = 1; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (grid.CellToDate(column, row).date == date)
                return gridOf(window)->cellRect(column, row);
        }
    }
    return {};
}

// Pixels that stand out from the back colour as text does.
bool ink(const QImage& image, int x, int y, const QColor& back, double contrast = 3.0)
{
    return ContrastRatio(NumberFromColor(image.pixelColor(x, y)), NumberFromColor(back)) >= contrast;
}

// The back colour of a cell: its bottom right corner, inside the frames.
QColor backOf(const QImage& image, const QRect& cell)
{
    return image.pixelColor(cell.bottomRight() - QPoint(4, 4));
}

// The dots under the day number: how many separate marks the row of pixels
// three above the cell's bottom holds in its left half.
int dotsIn(const QImage& image, const QRect& cell)
{
    const QColor back = backOf(image, cell);
    const int y = cell.bottom() - 3;
    int dots = 0;
    bool inDot = false;
    for (int x = cell.left() + 2; x < cell.center().x(); ++x) {
        const bool on = ink(image, x, y, back);
        dots += on && !inDot;
        inDot = on;
    }
    return dots;
}

// The lines of text below the day number's line that hold any ink.
int titleLinesIn(const QImage& image, const QRect& cell, int line)
{
    const QColor back = backOf(image, cell);
    int lines = 0;
    for (int top = cell.top() + line; top + line <= cell.bottom(); top += line) {
        bool any = false;
        for (int y = top + 2; y < top + line - 2 && !any; ++y) {
            for (int x = cell.left() + 3; x < cell.right() - 3 && !any; ++x)
                any = ink(image, x, y, back);
        }
        lines += any;
    }
    return lines;
}

CalendarEvent timed(const QString& title, const QDate& date, QTime start)
{
    CalendarEvent event;
    event.description = title;
    event.start = QDateTime(date, start);
    event.seconds = 3600;
    return event;
}

// A click on the box itself, not on the row it stretches over.
void clickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

QPalette darkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    for (const auto& [role, color] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, window}, {QPalette::WindowText, text}, {QPalette::Base, base},
             {QPalette::Text, text}, {QPalette::Button, window}, {QPalette::ButtonText, text},
             {QPalette::Highlight, QColor(42, 130, 218)}, {QPalette::HighlightedText, QColor(20, 20, 20)},
             {QPalette::Midlight, QColor(70, 70, 70)}, {QPalette::Light, QColor(90, 90, 90)},
             {QPalette::ToolTipBase, QColor(40, 40, 40)}, {QPalette::ToolTipText, text}})
        dark.setColor(role, color);
    return dark;
}

} // namespace

class TestMonthView : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;
    QPointer<Tfrm_Events> window;

    void open()
    {
        window = new Tfrm_Events;
        frm_Events = window;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Calendar Preferences from the calendar's menu; `steps` answer it.
    bool inPreferences(const std::function<void()>& steps)
    {
        return answerModal(steps, [this] { child<QAction>(window, "mnu_CalPrefs")->trigger(); });
    }

private slots:
    void init() { env.emplace(); }
    void cleanup() { env.reset(); }

    // Dots at the designed size; once the window is taller, the titles, an
    // event of several days on each of them; a change made meanwhile shows.
    void daysShowTheirEvents()
    {
        const QDate wed(2026, 12, 16), thu(2026, 12, 17), sat(2026, 12, 19);
        CalendarEvent conference;
        conference.description = "Conference";
        conference.allDay = true;
        conference.start = QDateTime(wed, QTime(0, 0));
        conference.days = 2;
        for (const CalendarEvent& event : {timed("Lunch", wed, QTime(12, 30)), timed("Breakfast", wed, QTime(8, 0)), conference})
            QVERIFY(SaveBookEvent(event));
        open();
        QCOMPARE(gridOf(window)->height(), 139);
        QImage image = paintedGrid(window);
        QCOMPARE(dotsIn(image, rectOfDate(window, wed)), 3);
        QCOMPARE(dotsIn(image, rectOfDate(window, thu)), 1);
        QCOMPARE(dotsIn(image, rectOfDate(window, sat)), 0);
        QCOMPARE(dotsIn(image, rectOfDate(window, today)), 0);

        QVERIFY(SaveBookEvent(timed("Market", sat, QTime(9, 0))));
        QVERIFY(QTest::qWaitFor([&] { return dotsIn(paintedGrid(window), rectOfDate(window, sat)) == 1; }));

        window->resize(700, 760);
        QVERIFY(QTest::qWaitFor([&] { return gridOf(window)->height() > 400; }));
        const int line = gridOf(window)->fontMetrics().height();
        QVERIFY(rectOfDate(window, wed).height() >= 4 * line);
        image = paintedGrid(window);
        QCOMPARE(titleLinesIn(image, rectOfDate(window, wed), line), 3);
        QCOMPARE(titleLinesIn(image, rectOfDate(window, thu), line), 1);
        QCOMPARE(titleLinesIn(image, rectOfDate(window, sat), line), 1);
        QCOMPARE(titleLinesIn(image, rectOfDate(window, today), line), 0);
        // The accessible name still counts them.
        const QRect thuCell = rectOfDate(window, thu);
        const QPoint thuPlace = gridOf(window)->cellAt(thuCell.center());
        QCOMPARE(gridOf(window)->cellName(thuPlace.x(), thuPlace.y()), QString("Thursday, December 17, 2026, 1 event"));
    }

    // More events than lines: the lines fill and the last says how many more.
    void aFullDayFillsItsCell()
    {
        for (int i = 0; i < 20; ++i)
            QVERIFY(SaveBookEvent(timed(QString("Meeting %1").arg(i), today, QTime(8, 0).addSecs(600 * i))));
        open();
        window->resize(700, 760);
        QVERIFY(QTest::qWaitFor([&] { return gridOf(window)->height() > 400; }));
        const int line = gridOf(window)->fontMetrics().height();
        const QRect cell = rectOfDate(window, today);
        QCOMPARE(titleLinesIn(paintedGrid(window), cell, line), (cell.height() - line - 2) / line);
    }

    // The week's first day and the week numbers, chosen in Calendar
    // Preferences, show in the open calendar at once; the selected day stays.
    void weekStartAndNumbersFromPreferences()
    {
        open();
        CalendarGrid* grid = gridOf(window);
        QCOMPARE(grid->cellName(0, 0), QString("Sunday"));
        QCOMPARE(grid->cellRect(0, 1).left(), 0);
        QVERIFY(inPreferences([] {
            auto* start = child<QComboBox>(frm_CalPrefs, "cbx_WeekStart");
            QCOMPARE(start->currentText(), QString("The locale's (Sunday)"));
            QVERIFY(!child<QCheckBox>(frm_CalPrefs, "chk_WeekNumbers")->isChecked());
            start->setFocus();
            QTest::keyClick(start, Qt::Key_Down);
            QTest::keyClick(start, Qt::Key_Down);
            QCOMPARE(start->currentText(), QString("Monday"));
            clickBox(child<QCheckBox>(frm_CalPrefs, "chk_WeekNumbers"));
            QTest::mouseClick(child<QPushButton>(frm_CalPrefs, "btn_Apply"), Qt::LeftButton);
        }));
        QCOMPARE(ReadSetting("Preferences", "Week Starts On"), QString("Monday"));
        QCOMPARE(ReadSetting("Preferences", "Week Numbers"), QString("Yes"));
        QCOMPARE(grid->cellName(0, 0), QString("Monday"));
        QCOMPARE(grid->cellName(5, 0), QString("Saturday"));
        QCOMPARE(grid->cellName(1, 3), QString("Tuesday, December 15, 2026, week 51, today"));
        // December 15 stays chosen, now in the second column.
        QCOMPARE(QPoint(grid->column(), grid->row()), QPoint(1, 3));
        QCOMPARE(child<PanelLabel>(window, "pnl_Day")->text(), QString("Tuesday, December 15"));
        QVERIFY(grid->cellRect(0, 1).left() > 10);
        // A click on the week numbers chooses nothing; on the first column, a Monday.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(3, grid->cellRect(0, 2).center().y()));
        QCOMPARE(child<PanelLabel>(window, "pnl_Day")->text(), QString("Tuesday, December 15"));
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(0, 1).center());
        QCOMPARE(child<PanelLabel>(window, "pnl_Day")->text(), QString("Monday, November 30"));

        QVERIFY(inPreferences([] {
            auto* start = child<QComboBox>(frm_CalPrefs, "cbx_WeekStart");
            QCOMPARE(start->currentText(), QString("Monday"));
            QVERIFY(child<QCheckBox>(frm_CalPrefs, "chk_WeekNumbers")->isChecked());
            start->setFocus();
            QTest::keyClick(start, Qt::Key_Up);
            QCOMPARE(start->currentText(), QString("Sunday"));
            clickBox(child<QCheckBox>(frm_CalPrefs, "chk_WeekNumbers"));
            QTest::mouseClick(child<QPushButton>(frm_CalPrefs, "btn_Apply"), Qt::LeftButton);
        }));
        QCOMPARE(ReadSetting("Preferences", "Week Starts On"), QString("Sunday"));
        QCOMPARE(grid->cellName(0, 0), QString("Sunday"));
        QCOMPARE(grid->cellRect(0, 1).left(), 0);
    }

    // The small calendars start their weeks where the grid does: the date
    // field's and a reminder's, chosen in Calendar Preferences as the grid's.
    void smallCalendarsFollowTheWeekStart()
    {
        open();
        QVERIFY(inPreferences([] {
            auto* start = child<QComboBox>(frm_CalPrefs, "cbx_WeekStart");
            start->setFocus();
            QTest::keyClick(start, Qt::Key_Down);
            QTest::keyClick(start, Qt::Key_Down);
            QCOMPARE(start->currentText(), QString("Monday"));
            QTest::mouseClick(child<QPushButton>(frm_CalPrefs, "btn_Apply"), Qt::LeftButton);
        }));
        Qt::DayOfWeek pickerStart = Qt::Sunday;
        QVERIFY(answerModal(
            [&] {
                auto* date = child<DateEdit>(frm_NewEvent, "oph_Date");
                QTest::mouseClick(date->findChild<QToolButton*>(), Qt::LeftButton);
                auto* picker = date->findChild<QCalendarWidget*>();
                QVERIFY(picker && picker->isVisible());
                pickerStart = picker->firstDayOfWeek();
                picker->parentWidget()->hide();
                QTest::mouseClick(child<QPushButton>(frm_NewEvent, "btn_Cancel"), Qt::LeftButton);
            },
            [&] { QTest::mouseClick(child<QPushButton>(window, "btn_New"), Qt::LeftButton); }));
        QCOMPARE(pickerStart, Qt::Monday);

        auto* reminder = new Tfrm_Reminder({"Day Before", QDate(2026, 12, 16), "9:00 AM", "Dentist"});
        reminder->show();
        QCOMPARE(child<QCalendarWidget>(reminder, "OvcCalendar1")->firstDayOfWeek(), Qt::Monday);
        reminder->close();
    }

    // Nothing chosen: a locale whose weeks start on Monday starts them there.
    void theLocalesFirstDay()
    {
        FormatSettings european = FormatSettings::us();
        european.firstDayOfWeek = Qt::Monday;
        const ScopedFormats formats(european);
        open();
        QCOMPARE(gridOf(window)->cellName(0, 0), QString("Monday"));
        QCOMPARE(gridOf(window)->cellName(6, 0), QString("Sunday"));
    }

    // Every heading is the locale's short day name, Sunday's too, whatever
    // language the texts are shown in: dates follow LC_TIME alone.
    void theHeadingsAreTheLocalesDayNames()
    {
        open();
        const QRect sunday = gridOf(window)->cellRect(0, 0);
        const QImage english = paintedGrid(window).copy(sunday);
        {
            const FixedTranslator french({{"MonthView", "Sun", "dim."}});
            QCOMPARE(paintedGrid(window).copy(sunday), english);
        }
        FormatSettings german = FormatSettings::us();
        german.shortDayNames[0] = "So";
        const ScopedFormats formats(german);
        QVERIFY(paintedGrid(window).copy(sunday) != english);
    }

    // Today's number meets the contrast rule, clear of the frames around it,
    // in a light and a dark scheme, on day colours, as a holiday, selected or not.
    void todaysNumberIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("dayColor"); // -1: none
        QTest::addColumn<bool>("holiday");
        QTest::addColumn<bool>("selected");
        for (const bool dark : {false, true}) {
            for (const int color : {-1, 0x800000, 0x00FFFF, 0x000000, 0x2A82DA}) {
                for (const bool holiday : {false, true}) {
                    for (const bool selected : {true, false}) {
                        QTest::addRow("%s, colour %d%s%s", dark ? "dark" : "light", color,
                                      holiday ? ", holiday" : "", selected ? ", selected" : "")
                            << dark << color << holiday << selected;
                    }
                }
            }
        }
    }
    void todaysNumberIsReadable()
    {
        QFETCH(bool, dark);
        QFETCH(int, dayColor);
        QFETCH(bool, holiday);
        QFETCH(bool, selected);
        const QPalette before = QApplication::palette();
        const std::unique_ptr<const QPalette, void (*)(const QPalette*)> restore(
            &before, [](const QPalette* palette) { QApplication::setPalette(*palette); });
        if (dark)
            QApplication::setPalette(darkPalette());
        if (dayColor >= 0)
            QVERIFY(StoreDayColor(today, dayColor));
        if (holiday)
            QVERIFY(StoreHoliday(today, "Founders' Day"));
        open();
        if (!selected)
            QTest::mouseClick(gridOf(window), Qt::LeftButton, {}, rectOfDate(window, today.addDays(1)).center());
        const QImage image = paintedGrid(window);
        const QRect cell = rectOfDate(window, today);
        const QColor back = backOf(image, cell);
        const QFontMetrics metrics = gridOf(window)->fontMetrics();
        // The digits' box: from the frames in to past "15", the height of a line.
        const QRect digits(cell.left() + 2, cell.top() + 2, metrics.horizontalAdvance("15") + 2, metrics.ascent() - 2);
        // Text drawn just dark enough keeps the rule in its solid pixels only.
        int readable = 0;
        for (int y = digits.top(); y <= digits.bottom(); ++y) {
            // The frames end where the digits' box begins: a column of back colour first.
            QVERIFY2(!ink(image, digits.left(), y, back, 1.5), qPrintable(QString("ink at the frame, row %1").arg(y)));
            for (int x = digits.left(); x <= digits.right(); ++x)
                readable += ink(image, x, y, back, MinimumTextContrast - 0.05);
        }
        QVERIFY2(readable >= 6, qPrintable(QString("%1 readable pixels").arg(readable)));
    }
};

QTEST_MAIN(TestMonthView)
#include "test_month_view.moc"
