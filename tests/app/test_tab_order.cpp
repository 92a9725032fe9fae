// Tab goes through every window as it is laid out, top to bottom and left to
// right, and comes back to where it started: no control is out of reach of
// the keyboard and none is visited out of its place.
#include "app/prefs_window.h"
#include "ui/alarms/alarms_window.h"
#include "ui/alarms/missed_alarms_window.h"
#include "ui/calendar/cal_prefs_window.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/upcoming_window.h"
#include "core/store/store_helpers.h"
#include "ui/help/about_box.h"
#include "ui/holidays/holidays_window.h"
#include "ui/holidays/import_holidays_dialog.h"
#include "ui/holidays/new_holiday_dialog.h"
#include "ui/sync/sync_window.h"
#include "ui/tasks/task_window.h"
#include "support/fake_sync_control.h"
#include "support/window_test_support.h"

#include <QTest>

#include <functional>
#include <optional>

namespace {

// What the focus is on: the control's object name, else its accessible name,
// else its class.
QString focusName(const QWidget* widget)
{
    // A window's focusWidget() is null while none of its controls holds the focus, so that case
    // gets a readable name and can still appear in a reported cycle.
    if (!widget)
        return QStringLiteral("(none)");
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return QString::fromLatin1(widget->metaObject()->className());
}

// The controls Tab visits, from the one with the focus round to it again.
QStringList tabCycle(QWidget* window)
{
    // Showing comes before activating because a hidden window cannot become active. A failed wait
    // only warns, and the walk goes on with whatever focus the window reports.
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("The window did not become active");
    // focusWidget() asks the window for its own focus child, not the application for its focus.
    // The start is kept as a pointer, so another control with the same name does not end the walk
    // early.
    QWidget* start = window->focusWidget();
    QStringList seen{focusName(start)};
    // The bound ends a walk that never meets its start again, for instance when Tab is caught in a
    // smaller ring. The longest cycle expected below, the event editor's, has 26 controls, so 60
    // steps leave ample room.
    for (int i = 0; i < 60; ++i) {
        // The key goes to the control that has the focus at this step, read afresh since each Tab
        // may move it. The window itself takes the key when no control has the focus.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
        // The start is not listed a second time. For About, the list begins with Button2, the
        // first Tab adds Button1, and the second is back at Button2, which returns the two names.
        if (window->focusWidget() == start)
            return seen;
        seen << focusName(window->focusWidget());
    }
    // No expected cycle contains this entry, so a walk without a return fails the comparison and
    // the whole path is printed with it.
    seen << QStringLiteral("(no way back)");
    return seen;
}

} // namespace

// Runs one test body over a table of windows. Each row pairs a function that opens a window with
// the names Tab should visit, and tabCycle() collects the names actually visited. The environment
// is built before each row and torn down after it, so settings written for one row do not reach
// the next.
class TestTabOrder : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;

private slots:
    void init() { env.emplace(); }
    void cleanup() { env.reset(); }

    void followsTheLayout_data()
    {
        using Open = std::function<QWidget*()>;
        // The table is filled before init() has run for its rows, so a row holds a function and
        // not a window. The window is then built inside the row's own environment.
        QTest::addColumn<Open>("open");
        QTest::addColumn<QStringList>("cycle");
        // Each cycle starts where the window puts the focus.
        QTest::newRow("Events Calendar") << Open([] { return new Tfrm_Events; })
            << QStringList{"btn_BackYear", "btn_BackMonth", "btn_ForwardMonth", "btn_ForwardYear", "Grid1", "btn_BackDay",
                        "btn_ForwardDay", "lsv_Events", "btn_Icons", "btn_Delete", "btn_Edit", "btn_New", "btn_Close"};
        // Searching: the search panel lies over the day list, whose buttons rest.
        QTest::newRow("Events Calendar, searching") << Open([] {
            auto* window = new Tfrm_Events;
            window->show();
            // Triggering the action opens the search panel before tabCycle() reads the focus,
            // which is why this cycle starts at edt_Search. The later show() in tabCycle() changes
            // nothing on a window already visible.
            child<QAction>(window, "mnu_FindEvents")->trigger();
            return window;
        }) << QStringList{"edt_Search", "lst_Found", "btn_SearchDone", "btn_New", "btn_Close", "btn_BackYear",
                          "btn_BackMonth", "btn_ForwardMonth", "btn_ForwardYear", "Grid1", "btn_BackDay", "btn_ForwardDay"};
        QTest::newRow("Upcoming") << Open([] {
            // The setting is written before the window is constructed, so the event is already
            // stored when the window first reads its events.
            WriteSetting("Events\\Tue\\Events", "6:00 PM", "Choir practice");
            return new Tfrm_Upcoming;
        }) << QStringList{"lst_Upcoming", "btn_Calendar", "btn_Close"};
        QTest::newRow("Alarm Manager") << Open([] { return new Tfrm_Alarms; })
            << QStringList{"cmb_QuickPick", "txt_AlarmDescription", "oph_Date", "oph_Time", "FileCombo1", "btn_Play",
                        "CheckBox1", "btn_AlarmCreate", "btn_Zones", "btn_Update", "lsv_Alarm", "btn_AlarmDelete",
                        "btn_Calendar", "btn_Task", "btn_Help", "btn_Close"};
        QTest::newRow("Missed Alarms") << Open([] {
            auto* window = new Tfrm_MissedAlarms;
            window->addAlarms({{MissedStatus(QDateTime(QDate(2026, 12, 15), QTime(9, 0))), "Nine", "Bell.wav",
                                QDateTime(QDate(2026, 12, 15), QTime(9, 0))}});
            return window;
        }) << QStringList{"lst_Missed", "btn_DismissAll", "btn_Close"};
        // The focus starts in TreeView1, so btn_Back and btn_Forward come at the end, after Tab
        // has wrapped round from the last control.
        QTest::newRow("Task Lists") << Open([] { return new Tfrm_Task; })
            << QStringList{"TreeView1", "ListView1", "btn_Delete", "btn_Edit", "btn_New", "btn_Close", "btn_Back", "btn_Forward"};
        QTest::newRow("Holiday Editor") << Open([] { return new Tfrm_Holidays; })
            << QStringList{"ListView1", "btn_Help", "btn_Import", "btn_Delete", "btn_New", "btn_Close", "btn_BackYear",
                           "btn_ForwardYear"};
        QTest::newRow("Add New Holiday") << Open([] { return new Tfrm_NewHoliday; })
            << QStringList{"oph_Date", "txt_Holiday", "chk_EveryYear", "btn_Save", "btn_Close"};
        QTest::newRow("Import Holidays") << Open([] { return new Tfrm_ImportHolidays(2026); })
            << QStringList{"txt_File", "btn_Browse", "spn_FromYear", "spn_ToYear", "btn_Import", "btn_Cancel"};
        QTest::newRow("Calendar Preferences") << Open([] { return new Tfrm_CalPrefs; })
            << QStringList{"Button1", "Button2", "Button3", "Button4", "CheckBox1", "cbx_WeekStart", "chk_WeekNumbers",
                           "btn_Help", "btn_Apply", "btn_Cancel"};
        QTest::newRow("Preferences") << Open([] { return new Tfrm_ChnPrefs; })
            << QStringList{"ComboBox1", "ListView1", "txt_TimeServer", "chk_Autostart", "chk_Notifications", "btn_Help",
                           "btn_Close"};
        QTest::newRow("Synchronisation") << Open([] {
            auto* control = new FakeSyncControl;
            auto* window = new Tfrm_Sync(control);
            // The window takes the control in its constructor, so ownership can be handed over
            // only afterwards. As a child object, the control is deleted with the window and
            // outlives the body of its destructor.
            control->setParent(window);
            return window;
        }) << QStringList{"edt_Url", "edt_User", "edt_Password", "spn_Interval", "tre_TaskLists", // no list: no choice
                          "btn_FindCollections", "btn_Test", "btn_SyncNow", "btn_Close", "btn_Help"};
        QTest::newRow("Event") << Open([] {
            // Two groups are shorter here than in the window: Tab stops at one radio button of an
            // exclusive group, and the controls inside gbx_Repeat are disabled while its box is
            // unchecked.
            auto* editor = new Tfrm_NewEvent(nullptr, std::nullopt);
            editor->setDateText("12/15/2026");
            return editor;
        }) << QStringList{"txt_Description", "txt_Location", "RadioGroup1_0", "chk_DayBefore", "chk_WeekBefore",
                          "chk_2WeeksBefore", "chk_MonthBefore", "Grid2", "chk_AllDay", "spn_Length", "oph_EndTime",
                          "gbx_Repeat", "chk_Lead5", "chk_Lead10", "chk_Lead15", "chk_Lead30", "chk_Lead60",
                          "chk_Lead120", "chk_Lead1440", "chk_Lead10080", "txt_LeadOther", "btn_Help", "btn_Save",
                          "btn_Cancel", "oph_Date", "oph_Time"};
        QTest::newRow("About") << Open([] { return new Tfrm_About; })
            << QStringList{"Button2", "Button1"};
    }

    void followsTheLayout()
    {
        QFETCH(std::function<QWidget*()>, open);
        QFETCH(QStringList, cycle);
        QWidget* window = open();
        const QStringList seen = tabCycle(window);
        // The window is closed before the comparison, since a failing QCOMPARE returns at once and
        // would leave it open. The names are plain strings by then and do not need it.
        window->close();
        QCOMPARE(seen, cycle);
    }
};

QTEST_MAIN(TestTabOrder)
#include "test_tab_order.moc"
