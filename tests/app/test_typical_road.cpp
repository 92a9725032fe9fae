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
#include "ui/calendar/events_window.h"
#include "ui/platform/date_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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

} // namespace

// The road most users take: an event from the tray, its reminder a week
// ahead in a later year, and an alarm made from it that rings and is silenced.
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
};

QTEST_MAIN(TestTypicalRoad)
#include "test_typical_road.moc"
