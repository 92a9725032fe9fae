#include "app/main_form.h"
#include "core/calendar/month_grid.h"
#include "core/platform/clock.h"
#include "core/platform/paths.h"
#include "core/store/store_helpers.h"
#include "support/main_form_support.h"
#include "support/window_test_support.h"
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/alarms_window.h"
#include "ui/alarms/reminder_window.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/calendar_grid.h"
#include "ui/calendar/event_list.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/upcoming_window.h"
#include "ui/platform/date_edit.h"
#include "ui/platform/panel_label.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <optional>

namespace {

// Runs the main form's ten-second tick now, as its timer would.
void typeInto(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

QString labelText(const QWidget* window, const char* name)
{
    return child<QLabel>(window, name)->text();
}

// Time, description and date key of each row the calendar lists.
QStringList listedEvents()
{
    const auto* list = child<QTreeWidget>(frm_Events, "lsv_Events");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows << item->text(0) + " " + item->text(1) + " " + item->text(3);
    }
    return rows;
}

// The calendar, open on today's month, turned a year at a time to the date's
// year (same month) and the day clicked.
void showDay(const QDate& date)
{
    const QDate today = Clock::today();
    QCOMPARE(today.month(), date.month());
    for (int year = today.year(); year < date.year(); ++year)
        QTest::mouseClick(child<QToolButton>(frm_Events, "btn_ForwardYear"), Qt::LeftButton);
    auto* grid = child<CalendarGrid>(frm_Events, "Grid1");
    const MonthGrid cells(date);
    for (int row = 1; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (cells.CellToDate(column, row).date == date)
                QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(column, row).center());
        }
    }
}

void closeWorkingWindows()
{
    for (QWidget* w : {static_cast<QWidget*>(frm_Events), static_cast<QWidget*>(frm_Alarms)}) {
        if (w)
            w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QDate twoYearsLater(2028, 12, 28);

// The accessible name of the grid's cell for the date, while the calendar
// shows the date's month: the date and what the day holds.
QString dayCellName(const QDate& date)
{
    frm_Events->goToDate(date);
    const auto* grid = child<CalendarGrid>(frm_Events, "Grid1");
    const MonthGrid cells(date);
    for (int row = 1; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (cells.CellToDate(column, row).date == date)
                return grid->cellName(column, row);
        }
    }
    return {};
}

// The day list's rows for the date: time and description.
QStringList rowsOn(const QDate& date)
{
    frm_Events->goToDate(date);
    QStringList rows;
    for (const QString& row : listedEvents())
        rows << row.section(' ', 0, -2);
    return rows;
}

// A click on the row, scrolled to as the user would; two for a double click.
void clickRow(QTreeWidget* list, int row, bool twice = false)
{
    list->scrollToItem(list->topLevelItem(row));
    const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

// The roads most users take: an event from the tray, its reminder a week
// ahead in a later year, and an alarm made from it that rings and is
// silenced; a repeating meeting from the calendar, one occurrence moved,
// found again and reminded of.
class TestTypicalRoad : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env; // now is 12/15/2026 10:30 AM

private slots:
    void init() { env.emplace(); }
    void cleanup()
    {
        closeWorkingWindows();
        env.reset();
    }

    void eventFromTheTrayRemindsAndRings()
    {
        RecordingSound sound;
        {
            TClass_Chronella form;
            QPointer<Tfrm_NewEvent> editor;
            // The editor runs modally; it is filled and saved from inside its loop.
            QTimer::singleShot(0, this, [&editor] {
                editor = frm_NewEvent.data();
                QVERIFY(editor && editor->isVisible());
                QCOMPARE(child<DateEdit>(editor, "oph_Date")->text(), QString("12/15/2026"));
                QCOMPARE(child<TimeEdit>(editor, "oph_Time")->text(), QString("10:30 AM"));
                typeInto(child<DateEdit>(editor, "oph_Date"), "12/28/2026");
                typeInto(child<TimeEdit>(editor, "oph_Time"), "7:00 PM");
                QTest::keyClicks(child<QPlainTextEdit>(editor, "txt_Description"), "Anna's birthday");
                typeInto(child<QLineEdit>(editor, "txt_Location"), "Riverside");
                QTest::mouseClick(child<QRadioButton>(editor, "RadioGroup1_3"), Qt::LeftButton); // Yearly
                QTest::mouseClick(child<QCheckBox>(editor, "chk_WeekBefore"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(editor, "btn_Save"), Qt::LeftButton);
            });
            child<QAction>(&form, "NewEvent1")->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!editor);
            QCOMPARE(ReadSetting("Events\\12/28\\Events", "7:00 PM"), QString("Anna's birthday"));
            QCOMPARE(ReadSetting("Events\\12/28\\Reminders\\Week Before", "7:00 PM"), QString("Yes"));

            // The calendar, open since the start, lists it two years on.
            QVERIFY(frm_Events);
            showDay(twoYearsLater);
            QCOMPARE(labelText(frm_Events, "pnl_Day"), QString("Thursday, December 28"));
            QCOMPARE(listedEvents(), QStringList{"7:00 PM Anna's birthday 12/28"});
            closeWorkingWindows();
        }

        // Started again a week before that day, the first tick reminds.
        ScopedClock weekBefore(QDateTime(twoYearsLater.addDays(-7), QTime(9, 0)));
        TClass_Chronella form;
        tick(form);
        QPointer<Tfrm_Reminder> reminder = frm_Reminder.data();
        QVERIFY(reminder && reminder->isVisible());
        QCOMPARE(labelText(reminder, "Label2"), QString("Week Before Reminder"));
        QCOMPARE(labelText(reminder, "Label5"), QString("Thursday, December 28, 2028"));
        QCOMPARE(labelText(reminder, "Label1"), QString("7:00 PM"));
        QCOMPARE(labelText(reminder, "Label4"), QString("Anna's birthday"));
        QTest::mouseClick(child<QPushButton>(reminder, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!reminder);

        // An alarm made from the event, through the Alarm Manager it fills in.
        QVERIFY(frm_Events);
        showDay(twoYearsLater);
        auto* list = child<QTreeWidget>(frm_Events, "lsv_Events");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        child<QAction>(frm_Events, "mnu_EventCreateAlarm")->trigger();
        QVERIFY(frm_Alarms && frm_Alarms->isVisible());
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Date")->text(), QString("12/28/2028"));
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Time")->text(), QString("7:00 PM"));
        QTest::mouseClick(child<QPushButton>(frm_Alarms, "btn_AlarmCreate"), Qt::LeftButton);
        const QString stored = ReadSetting("Alarms\\12/28/2028", "7:00 PM");
        QVERIFY2(stored.startsWith("Anna's birthday|"), qPrintable(stored));
        const QString soundFile = stored.section('|', 1);
        QVERIFY(env->dialogs.asked.isEmpty());

        // A minute early nothing rings; at its minute the alarm window starts
        // the sound, which the player loops until it is stopped.
        {
            ScopedClock early(QDateTime(twoYearsLater, QTime(18, 59, 50)));
            tick(form);
            QVERIFY(!frm_Alarm);
            QVERIFY(sound.played.isEmpty());
        }
        ScopedClock due(QDateTime(twoYearsLater, QTime(19, 0, 5)));
        tick(form);
        QPointer<Tfrm_Alarm> alarm = frm_Alarm.data();
        QVERIFY(alarm && alarm->isVisible());
        QCOMPARE(labelText(alarm, "Label2"), QString("Anna's birthday"));
        QCOMPARE(sound.played, QStringList{ProgramFolder() + "/" + soundFile});
        QCOMPARE(sound.playing, ProgramFolder() + "/" + soundFile);
        QVERIFY(ReadSetting("Alarms\\12/28/2028", "7:00 PM").isEmpty());

        QTest::mouseClick(child<QPushButton>(alarm, "btn_Silence"), Qt::LeftButton);
        QVERIFY(sound.playing.isEmpty());
        QVERIFY(sound.stops > 0);
        child<QPushButton>(alarm, "btn_Close")->click();
        QTRY_VERIFY(!alarm);
    }

    // The road a new user takes with the calendar: the month shows which days
    // have events; a meeting from 9:00 to 10:30 every second Tuesday until
    // June, with a reminder 15 minutes before, is made in the editor; one
    // occurrence only moves to the Wednesday; search finds it there, Upcoming
    // lists it, and its reminder comes on its new day.
    void aFortnightlyMeetingFromTheEditorToItsReminder()
    {
        QVERIFY(StoreNewEvent([] {
            NewEvent dentist;
            dentist.moment = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
            dentist.type = EventType::Day;
            dentist.description = "Dentist";
            return dentist;
        }()));
        TClass_Chronella form;
        form.openEventsCalendar();
        QVERIFY(frm_Events && frm_Events->isVisible());
        QCOMPARE(dayCellName(QDate(2026, 12, 17)), QString("Thursday, December 17, 2026, 1 event"));
        QCOMPARE(dayCellName(QDate(2026, 12, 16)), QString("Wednesday, December 16, 2026"));

        frm_Events->goToDate(QDate(2027, 1, 12));
        QVERIFY(answerModal(
            [] {
                Tfrm_NewEvent* editor = frm_NewEvent;
                QCOMPARE(child<DateEdit>(editor, "oph_Date")->text(), QString("1/12/2027"));
                typeInto(child<TimeEdit>(editor, "oph_Time"), "9:00 AM");
                QTest::keyClicks(child<QPlainTextEdit>(editor, "txt_Description"), "Team meeting");
                typeInto(child<TimeEdit>(editor, "oph_EndTime"), "10:30 AM");
                QTest::mouseClick(child<QGroupBox>(editor, "gbx_Repeat"), Qt::LeftButton, {}, QPoint(8, 4));
                auto* every = child<QSpinBox>(editor, "spn_Interval");
                every->selectAll();
                QTest::keyClicks(every, "2");
                QCOMPARE(child<QComboBox>(editor, "cmb_Unit")->currentText(), QString("weeks"));
                QVERIFY(child<QCheckBox>(editor, "chk_Weekday2")->isChecked()); // Tuesday, the first date's
                QTest::keyClick(child<QComboBox>(editor, "cmb_Ends"), Qt::Key_Down);
                QCOMPARE(child<QComboBox>(editor, "cmb_Ends")->currentText(), QString("on date"));
                typeInto(child<DateEdit>(editor, "oph_Until"), "6/1/2027");
                QTest::mouseClick(child<QCheckBox>(editor, "chk_Lead15"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(editor, "btn_Save"), Qt::LeftButton);
            },
            [] { QTest::mouseClick(child<QPushButton>(frm_Events, "btn_New"), Qt::LeftButton); }));
        QVERIFY(env->dialogs.asked.isEmpty());
        QCOMPARE(rowsOn(QDate(2027, 1, 12)), QStringList{"9:00 AM Team meeting"});
        QCOMPARE(rowsOn(QDate(2027, 1, 19)), QStringList());
        QCOMPARE(rowsOn(QDate(2027, 1, 26)), QStringList{"9:00 AM Team meeting"});
        QCOMPARE(rowsOn(QDate(2027, 6, 8)), QStringList());
        QCOMPARE(dayCellName(QDate(2027, 5, 18)), QString("Tuesday, May 18, 2027, 1 event"));

        // February 9's meeting, edited: only that one moves to the 10th.
        frm_Events->goToDate(QDate(2027, 2, 9));
        clickRow(child<EventList>(frm_Events, "lsv_Events"), 0);
        QVERIFY(answerModal(
            [] {
                typeInto(child<DateEdit>(frm_NewEvent, "oph_Date"), "2/10/2027");
                QVERIFY(answerSeriesQuestion("btn_OnlyThis", [] {
                    QTest::mouseClick(child<QPushButton>(frm_NewEvent, "btn_Save"), Qt::LeftButton);
                }));
            },
            [] { QTest::mouseClick(child<QPushButton>(frm_Events, "btn_Edit"), Qt::LeftButton); }));
        QCOMPARE(rowsOn(QDate(2027, 2, 9)), QStringList());
        QCOMPARE(rowsOn(QDate(2027, 2, 10)), QStringList{"9:00 AM Team meeting"});
        QCOMPARE(rowsOn(QDate(2027, 2, 23)), QStringList{"9:00 AM Team meeting"});
        QCOMPARE(dayCellName(QDate(2027, 2, 10)), QString("Wednesday, February 10, 2027, 1 event"));

        // Search finds it on its new day; choosing it shows that day.
        frm_Events->goToDate(Clock::today());
        QApplication::setActiveWindow(frm_Events);
        QTest::keyClick(frm_Events, Qt::Key_F, Qt::ControlModifier);
        auto* field = child<QLineEdit>(frm_Events, "edt_Search");
        QVERIFY(field->isVisible());
        QTest::keyClicks(field, "team");
        QTest::keyClick(field, Qt::Key_Return);
        auto* found = child<QTreeWidget>(frm_Events, "lst_Found");
        const QStringList foundRows = rowsOf(found, 3);
        QVERIFY2(foundRows.contains("2/10/2027\t9:00 AM\tTeam meeting"), qPrintable(foundRows.join('|')));
        QVERIFY(!foundRows.contains("2/9/2027\t9:00 AM\tTeam meeting"));
        QCOMPARE(foundRows.size(), 11); // January 12 to June 1, one of them moved
        clickRow(found, int(foundRows.indexOf("2/10/2027\t9:00 AM\tTeam meeting")), true);
        QCOMPARE(child<PanelLabel>(frm_Events, "pnl_Day")->text(), QString("Wednesday, February 10"));
        QVERIFY(!field->isVisible());

        // The Monday before, Upcoming lists it on the Wednesday.
        ScopedClock monday(QDateTime(QDate(2027, 2, 8), QTime(9, 0)));
        child<QAction>(frm_Events, "mnu_Upcoming")->trigger();
        QVERIFY(frm_Upcoming && frm_Upcoming->isVisible());
        const QStringList coming = rowsOf(child<QTreeWidget>(frm_Upcoming, "lst_Upcoming"), 4);
        QVERIFY2(coming.first().startsWith("2/10/2027\t9:00 AM\t") && coming.first().endsWith("\tTeam meeting"),
                 qPrintable(coming.join('|')));
        QCOMPARE(coming.filter("Team meeting").size(), 1); // the 23rd is beyond its days
        frm_Upcoming->close();

        // Its reminder: not on the Tuesday it left, 15 minutes before on the Wednesday.
        {
            ScopedClock tuesday(QDateTime(QDate(2027, 2, 9), QTime(8, 45, 5)));
            tick(form);
            QVERIFY(!frm_Reminder);
        }
        ScopedClock wednesday(QDateTime(QDate(2027, 2, 10), QTime(8, 45, 5)));
        tick(form);
        QTRY_VERIFY(frm_Reminder && frm_Reminder->isVisible());
        QCOMPARE(frm_Reminder->windowTitle(), QString("Reminder - Team meeting"));
        QCOMPARE(labelText(frm_Reminder, "Label2"), QString("15 Minutes Before Reminder"));
        QCOMPARE(labelText(frm_Reminder, "Label5"), QString("Wednesday, February 10, 2027"));
        QCOMPARE(labelText(frm_Reminder, "Label1"), QString("9:00 AM"));
        QPointer<Tfrm_Reminder> reminder = frm_Reminder.data();
        QTest::mouseClick(child<QPushButton>(reminder, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!reminder);
    }
};

QTEST_MAIN(TestTypicalRoad)
#include "test_typical_road.moc"
