/*
 * Tests the running shell of the program: ticks that ring alarms and show reminders, the tray icon
 * and its menu, the windows opened at start, Preferences, About, Help, and the channel by which a
 * second start reaches the first. Most tests store settings, construct TClass_Chronella, drive it
 * with tick, FormKeyPress, menu actions or simulated clicks, and then read the store and the
 * global window pointers such as frm_Events. Settings that steer the start must be written before
 * the form exists, because its constructor acts on them. Closed windows go through deferred
 * deletion, so tests deliver those events before they expect a pointer to be null. The last tests
 * also start the real program as child processes sharing the test's home folder.
 */
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/alarms_window.h"
#include "ui/alarms/reminder_window.h"
#include "core/store/store_keys.h"
#include "core/platform/paths.h"
#include "ui/help/about_box.h"
#include "ui/platform/chronella_application.h"
#include "ui/help/help_window.h"
#include "app/main_form.h"
#include "core/store/color_contrast.h"
#include "ui/platform/palette_colors.h"
#include "app/prefs_window.h"
#include "app/local_socket.h"
#include "app/single_instance.h"
#include "ui/calendar/events_window.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "core/store/store_helpers.h"
#include "support/main_form_support.h"
#include "support/program_starts.h"
#include "support/window_test_support.h"
#include "ui/platform/date_edit.h"
#include "ui/tasks/task_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

// Leaves no working window behind for the next test. A pointer that is already null is skipped, so
// it may be called whichever windows a test opened. Alarm, reminder, Preferences and help windows
// are not covered: a test that leaves one of those open has to close or delete it itself.
void closeWorkingWindows()
{
    for (QWidget* w : {static_cast<QWidget*>(frm_Events), static_cast<QWidget*>(frm_Alarms),
                       static_cast<QWidget*>(frm_Task)}) {
        if (w)
            w->close();
    }
    // A deferred deletion normally waits for control to return to the event loop. Delivering it
    // here makes the windows really go, so that the global pointers are null when the next test
    // looks at them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Which working windows exist: E(vents), A(larms), T(asks).
QString openWindows()
{
    // Tests existence, not visibility: a hidden window still counts. The letters are added in the
    // fixed order E, A, T, so an expected value has to be spelt in that order, for example "AT"
    // and not "TA".
    QString open;
    if (frm_Events)
        open += "E";
    if (frm_Alarms)
        open += "A";
    if (frm_Task)
        open += "T";
    return open;
}

// Runs the main form's ten-second tick now.
QAction* menuItem(TClass_Chronella& form, const char* name)
{
    return child<QAction>(&form, name);
}

QSystemTrayIcon* trayIcon(TClass_Chronella& form)
{
    return child<QSystemTrayIcon>(&form, "trayIcon");
}

QString labelText(const QWidget* window, const char* name)
{
    return child<QLabel>(window, name)->text();
}

// Reads every item the list holds, hidden ones included. A test that expects a topic to be missing
// therefore needs the index to leave it out, not merely to hide its row.
QStringList indexEntries(const HelpWindow* help)
{
    const QListWidget* index = child<QListWidget>(help, "lsv_Index");
    QStringList entries;
    for (int i = 0; i < index->count(); ++i)
        entries << index->item(i)->text();
    return entries;
}

// Gives the captions in list order, so comparisons depend on the order of the rows as well as on
// the ticks. A partially checked row would not count.
QStringList tickedRows(const Tfrm_ChnPrefs* prefs)
{
    const QTreeWidget* list = child<QTreeWidget>(prefs, "ListView1");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
            rows << list->topLevelItem(i)->text(0);
    }
    return rows;
}

// No descriptor left for this process while it lives: every descriptor below
// the limit is in use, so the next socket, file or accept fails (EMFILE).
class ScopedNoFreeDescriptors {
public:
    ScopedNoFreeDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &previous);
        // The system hands out the lowest free number, so opening and closing a file at once shows
        // which number comes next and proves that all numbers below it are taken.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC); // the number the next one gets
        ::close(lowestFree);
        // Only the soft limit is changed and the hard one is copied as it was. Without privileges
        // a process may raise its soft limit again only up to the hard one, so lowering both would
        // make the destructor's restore fail.
        rlimit limit = previous;
        // A new descriptor must be lower than the limit. If 0 to 22 are in use, lowestFree is 23
        // and so is the limit: the next open would need 23 and is refused. Descriptors already
        // open keep working, but closing one below the limit while this object lives makes room
        // for another.
        limit.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~ScopedNoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &previous); }
    // A copy would put the limit back when it is destroyed, while the original still counts on the
    // lowered one.
    Q_DISABLE_COPY_MOVE(ScopedNoFreeDescriptors)

private:
    rlimit previous{};
};

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, and does so for
// each data row too. The slots ending in _data only supply rows to the test of the same name. The
// environment sits in an optional so that each run gets a newly built one.
class TestShell : public QObject {
    Q_OBJECT

    std::optional<WindowTestEnvironment> env;

private slots:
    void init() { env.emplace(); } // now is 12/15/2026 10:30 AM
    void cleanup()
    {
        // The windows go first because closing one still writes to the store, as the calendar does
        // with its place. Resetting the environment before that would have them write outside the
        // test they belong to.
        closeWorkingWindows();
        env.reset();
    }

    void dueAlarmOpensItsWindowOnTheTick()
    {
        // Declared before the form and so destroyed after it: the recorder is still there for
        // whatever the form does to the sound while it goes away.
        RecordingSound sound;
        // The key names the day and the time; the value is the description and the sound file with
        // a bar between them. The checks below find the two parts again in Label2 and in the path
        // being played.
        QVERIFY(WriteSetting("Alarms\\12/15/2026", "10:30 AM", "Take the cake out|Bell.wav"));
        QVERIFY(WriteSetting("Alarms\\12/15/2026", "11:00 AM", "Later|Chimes.wav"));
        TClass_Chronella form;
        tick(form);

        // A guarded pointer, which turns null when the window is deleted. The check after the
        // click on Close relies on that.
        QPointer<Tfrm_Alarm> window = frm_Alarm.data();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(labelText(window, "Label1"), QString("The Following Alarm has Expired:"));
        QCOMPARE(labelText(window, "Label2"), QString("Take the cake out"));
        QCOMPARE(sound.playing, ProgramFolder() + "/Bell.wav");
        // A one-off alarm leaves the store as it rings, so it cannot ring twice. The one for 11:00
        // is half an hour ahead of the clock and has to stay untouched.
        QVERIFY(ReadSetting("Alarms\\12/15/2026", "10:30 AM").isEmpty());
        QCOMPARE(ReadSetting("Alarms\\12/15/2026", "11:00 AM"), QString("Later|Chimes.wav"));
        QCOMPARE(ReadSetting(StoreKeys::Preferences, StoreKeys::LastRun), QString("2026-12-15T10:30:00"));

        // Later ticks of the same minute find nothing more.
        tick(form);
        // The same address means that no second window replaced the first. The reminders were
        // still pending before the first tick and no longer are, which is why further ticks on
        // this day have none to show.
        QCOMPARE(frm_Alarm.data(), window.data());
        QVERIFY(!form.alarmTick().remindersPending());

        child<QPushButton>(window, "btn_Close")->click();
        QTRY_VERIFY(!window);
        QVERIFY(sound.playing.isEmpty());
    }

    // Besides the ten-second tick there is one at the start of each minute,
    // so that an alarm rings on its minute and not up to ten seconds later.
    void anAlarmRingsAtTheStartOfItsMinute()
    {
        RecordingSound sound;
        QVERIFY(WriteSetting("Alarms\\12/15/2026", "10:31 AM", "On the minute|Bell.wav"));
        // 600 milliseconds before 10:31, so the form's minute timer has only that long to wait.
        // The alarm is not due yet, which the check after the form's construction confirms.
        ScopedClock before(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 59, 400)));
        TClass_Chronella form;
        QVERIFY(!frm_Alarm);
        // The clock reaches the minute while the program waits.
        ScopedClock onTheMinute(QDateTime(QDate(2026, 12, 15), QTime(10, 31)));
        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY_WITH_TIMEOUT(frm_Alarm, 3000);
        QVERIFY(waited.elapsed() < 3000); // not the ten-second timer
        QCOMPARE(labelText(frm_Alarm, "Label2"), QString("On the minute"));
        // The next one waits for the start of the next minute.
        const int next = child<QTimer>(&form, "minuteTimer")->remainingTime();
        // Counted from 10:31:00 the next minute is 60000 ms away, which gives the upper bound. The
        // lower one allows five seconds for what has passed since the timer was set again, and
        // still rules out the 600 ms of the first wait.
        QVERIFY2(next > 55000 && next <= 60000, qPrintable(QString::number(next)));
    }

    void firstTickStacksReminderWindows()
    {
        // The clock stands at 10:30 AM on the 15th, so 9:00 AM on the 16th is only 22.5 hours off.
        // "Day Before" goes by the calendar day, not by a full 24 hours, and the reminder is due
        // at once.
        QVERIFY(WriteSetting("Events\\12/16/2026\\Reminders\\Day Before", "9:00 AM", "Yes"));
        QVERIFY(WriteSetting("Events\\12/16/2026\\Events", "9:00 AM", "Dentist"));
        // A key without a year, which matches December 16 here just as the dated one does. No
        // event text is stored with it, so its window title ends after "Reminder - ".
        QVERIFY(WriteSetting("Events\\12/16\\Reminders\\Day Before", "8:00 AM", "Yes"));
        TClass_Chronella form;
        tick(form);

        QList<Tfrm_Reminder*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* r = qobject_cast<Tfrm_Reminder*>(w); r && r->isVisible())
                shown << r;
        }
        QCOMPARE(shown.size(), 2);
        // QApplication lists top-level widgets in no promised order. Sorting by height on the
        // screen makes shown[0] the upper window and shown[1] the one stacked below it.
        std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        Tfrm_Reminder* first = shown[0];
        QCOMPARE(first->windowTitle(), QString("Reminder - Dentist"));
        QCOMPARE(labelText(first, "Label2"), QString("Day Before Reminder"));
        QCOMPARE(labelText(first, "Label5"), QString("Wednesday, December 16, 2026"));
        QCOMPARE(labelText(first, "Label1"), QString("9:00 AM"));
        QCOMPARE(labelText(first, "Label4"), QString("Dentist"));
        const QCalendarWidget* calendar = child<QCalendarWidget>(first, "OvcCalendar1");
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 16));
        // The active day and the weekends in red, dark enough to read.
        const auto* days = calendar->findChild<QTableView*>("qt_calendar_calendarview");
        // The day grid is an inner part of QCalendarWidget, found by the object name Qt gives it.
        // Should that name not be found, the test stops here and does not go on to use a null
        // pointer.
        QVERIFY(days);
        // Green and blue must be zero, so only shades of pure red pass; the test for red above
        // zero keeps out black, which would otherwise meet the rule and have good contrast as
        // well. The contrast is measured against the background the text is really drawn on: the
        // highlight for the active day, the base colour for weekends.
        const auto isReadableRed = [](const QColor& text, const QColor& back) {
            return text.red() > 0 && text.green() == 0 && text.blue() == 0
                && ContrastRatio(NumberFromColor(text), NumberFromColor(back)) >= MinimumTextContrast;
        };
        QVERIFY(isReadableRed(days->palette().color(QPalette::HighlightedText), days->palette().color(QPalette::Highlight)));
        QVERIFY(isReadableRed(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(),
                              days->palette().color(QPalette::Base)));
        QCOMPARE(shown[1]->windowTitle(), QString("Reminder - "));
        QCOMPARE(first->y(), 0);
        QVERIFY(shown[1]->y() > 0);
        QCOMPARE(frm_Reminder.data(), shown[1]);

        // A later tick of the same day shows them no more.
        tick(form);
        QCOMPARE(frm_Reminder.data(), shown[1]);

        QPointer<Tfrm_Reminder> closing = first;
        QTest::mouseClick(child<QPushButton>(first, "btn_Close"), Qt::LeftButton);
        QTRY_VERIFY(!closing);
        // The cleanup closes only the calendar, the Alarm Manager and the task window, so this
        // reminder would otherwise stay on the screen and be counted by a later test.
        delete shown[1];
    }

    void quitRecordsLastRun()
    {
        {
            TClass_Chronella form;
            // Moves the clock away from the 10:30 at which the form started, so the stored time
            // can only be the moment of Exit.
            ScopedClock later(QDateTime(QDate(2026, 12, 15), QTime(18, 5)));
            menuItem(form, "mnu_Exit")->trigger();
            QCOMPARE(ReadSetting(StoreKeys::Preferences, StoreKeys::LastRun), QString("2026-12-15T18:05:00"));
        }
        // The later clock was declared after the form and so ended before it, which means the form
        // was destroyed with the clock back at 10:30. That 18:05 is still stored shows that the
        // destruction did not record a run of its own.
        QCOMPARE(Prefs::lastRun(), QDateTime(QDate(2026, 12, 15), QTime(18, 5)));
    }

    // With no tray to end it from, the calendar's "Quit Chronella" ends the
    // program as the tray's Exit does.
    void calendarQuitsWithoutATray()
    {
        env->tray.present = false;
        {
            TClass_Chronella form;
            QVERIFY(frm_Events);
            ScopedClock later(QDateTime(QDate(2026, 12, 15), QTime(18, 7)));
            child<QAction>(frm_Events, "mnu_Quit")->trigger();
            QCOMPARE(ReadSetting(StoreKeys::Preferences, StoreKeys::LastRun), QString("2026-12-15T18:07:00"));
        }
        // The second half needs a calendar opened while a tray is present. If the first one is
        // already gone, the pointer is null and the delete does nothing.
        delete frm_Events.data();
        env->tray.present = true;
        TClass_Chronella hosted;
        hosted.FormKeyPress('C');
        QVERIFY(!child<QAction>(frm_Events, "mnu_Quit")->isVisible());
        QVERIFY(!child<QAction>(frm_Events, "mnu_Prefs")->isVisible());
    }

    void trayMenuAsTabled()
    {
        TClass_Chronella form;
        QStringList captions;
        // Separators become "-" so that the grouping of the menu is compared together with its
        // captions and their order. Adding, moving or renaming an entry means changing the list
        // below.
        for (QAction* a : child<QMenu>(&form, "PopupMenu1")->actions())
            captions << (a->isSeparator() ? "-" : shownCaption(a));
        QCOMPARE(captions, (QStringList{"About Chronella", "Preferences", "-", "Events Calendar", "New Event...",
                                        "Upcoming", "Synchronise Now", "-",
                                        "Alarm Manager", "Task Lists", "-", "Exit"}));
        for (QAction* a : {menuItem(form, "mnu_Events"), menuItem(form, "mnu_Alarms"), menuItem(form, "mnu_Task")})
            QVERIFY(!a->icon().isNull());
        QVERIFY(menuItem(form, "mnu_About")->icon().isNull());
        QCOMPARE(trayIcon(form)->toolTip(), QString("Chronella"));
        QCOMPARE(child<QTimer>(&form, "Timer1")->interval(), 10000);
        // Reminders wait for the first tick: constructing the form alone does not show them.
        QVERIFY(form.alarmTick().remindersPending());
    }

    void startupWindows_data()
    {
        QTest::addColumn<QStringList>("stored"); // calendar, alarms, tasks flags
        QTest::addColumn<bool>("trayHost");
        QTest::addColumn<QString>("expected");   // which windows exist: E, A, T
        QTest::newRow("nothing stored") << QStringList{"", "", ""} << true << "E";
        QTest::newRow("all three, calendar off") << QStringList{"No", "Yes", "Yes"} << true << "AT";
        // The comparison is exact, and each unrecognised value falls back to its own default.
        // "maybe" leaves the calendar on, since that is its default, while a lower-case "yes"
        // leaves the Alarm Manager off.
        QTest::newRow("only Yes counts") << QStringList{"maybe", "yes", "No"} << true << "E";
        // Without a tray host the calendar is the way in.
        QTest::newRow("no tray host, calendar off") << QStringList{"No", "", ""} << false << "E";
        // A missing tray host overrides only the calendar's "No". The other two windows follow
        // their own flags, so all three open.
        QTest::newRow("no tray host, all three") << QStringList{"No", "Yes", "Yes"} << false << "EAT";
    }
    void startupWindows()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, trayHost);
        QFETCH(QString, expected);
        // Written before the form is constructed, because the windows are opened during
        // construction and a later change would not affect them.
        WriteSetting("Preferences", "Open Calendar", stored[0]);
        WriteSetting("Preferences", "Open Alarm Manager", stored[1]);
        WriteSetting("Preferences", "Open Task Lists", stored[2]);
        env->tray.present = trayHost;
        TClass_Chronella form;
        QCOMPARE(openWindows(), expected);
        QCOMPARE(trayIcon(form)->isVisible(), trayHost);
    }

    // Follows one form through a tray that is missing, then arrives, then goes away again. The
    // calendar's own Quit and Preferences entries have to be the opposite of the tray icon at each
    // stage, so that there is always one way to end the program.
    void trayIconAppearsWithALateTrayHost()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        env->tray.present = false;
        TClass_Chronella form;
        tick(form);
        QVERIFY(!trayIcon(form)->isVisible());
        // Without a tray the calendar's menu offers the way out, and the way
        // to Preferences.
        QVERIFY(child<QAction>(frm_Events, "mnu_Quit")->isVisible());
        QAction* prefsItem = child<QAction>(frm_Events, "mnu_Prefs");
        QVERIFY(prefsItem->isVisible());
        QCOMPARE(shownCaption(prefsItem), QString("Preferences..."));
        prefsItem->trigger();
        // Opened from the calendar, Preferences is an ordinary window beside the others, unlike
        // the modal one that the 'P' key brings up.
        QVERIFY(frm_ChnPrefs && frm_ChnPrefs->isVisible() && !frm_ChnPrefs->isModal());
        frm_ChnPrefs->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every window closed: the program stays, and a second start's key
        // brings the calendar back.
        frm_Events->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frm_Events && Class_Chronella == &form);
        form.FormKeyPress('C');
        QVERIFY(frm_Events);

        env->tray.present = true; // a panel starts
        // The tray host is looked for again at a tick, so the icon appears without a restart. The
        // calendar was opened while there was no tray and stays open, so its menu has to be
        // changed in place.
        tick(form);
        QVERIFY(trayIcon(form)->isVisible());
        QVERIFY(!child<QAction>(frm_Events, "mnu_Quit")->isVisible());
        QVERIFY(!child<QAction>(frm_Events, "mnu_Prefs")->isVisible());
        QCOMPARE(trayIcon(form)->toolTip(), QString("Chronella"));

        env->tray.present = false; // the panel goes away: the calendar offers both again
        tick(form);
        QVERIFY(!trayIcon(form)->isVisible());
        QVERIFY(child<QAction>(frm_Events, "mnu_Quit")->isVisible());
        QVERIFY(child<QAction>(frm_Events, "mnu_Prefs")->isVisible());
    }

    void commandKeysAreCaseSensitive()
    {
        // With the calendar switched off no window is open at the start, so any that exists later
        // must come from a key. The Alarm Manager answers to 'L', not to 'A'.
        WriteSetting("Preferences", "Open Calendar", "No");
        TClass_Chronella form;
        form.FormKeyPress('c');
        form.FormKeyPress('t');
        QVERIFY(!frm_Events && !frm_Task);
        form.FormKeyPress('C');
        form.FormKeyPress('L');
        form.FormKeyPress('T');
        QVERIFY(frm_Events && frm_Alarms && frm_Task);
    }

    void preferencesKeyOpensPreferencesModally()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        TClass_Chronella form;
        // The second function opens the window and is held there until it closes; the first one
        // runs meanwhile and presses Close. Without that press the key handler would not return.
        QVERIFY(answerModal(
            [] {
                QVERIFY(frm_ChnPrefs && frm_ChnPrefs->isVisible());
                child<QPushButton>(frm_ChnPrefs, "btn_Close")->click();
            },
            [&form] { form.FormKeyPress('P'); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frm_ChnPrefs);
    }

    void storedMaximisedCalendarOpensMaximised()
    {
        WriteSetting("Events Window", "Max", "Yes");
        TClass_Chronella form;
        QVERIFY(frm_Events && frm_Events->isMaximized());
    }

    void eventAlarmFillsTheAlarmManager()
    {
        // Stored for the day the clock stands on, which is the day the calendar shows at its
        // start, so the event is the first row of the list. The row is then selected with a real
        // click, as the menu action works on the selected event.
        WriteSetting("Events\\12/15/2026\\Events", "3:30 PM", "School play");
        TClass_Chronella form;
        QVERIFY(frm_Events && !frm_Alarms);
        auto* list = child<QTreeWidget>(frm_Events, "lsv_Events");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        child<QAction>(frm_Events, "mnu_EventCreateAlarm")->trigger();

        QVERIFY(frm_Alarms && frm_Alarms->isVisible());
        QCOMPARE(child<QLineEdit>(frm_Alarms, "txt_AlarmDescription")->text(), QString("School play"));
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Time")->text(), QString("3:30 PM"));
        QCOMPARE(child<QLineEdit>(frm_Alarms, "oph_Date")->text(), QString("12/15/2026"));
        // The user completes it; nothing is stored until Create.
        QVERIFY(ReadSetting("Alarms\\12/15/2026", "3:30 PM").isEmpty());
    }

    // The tray and the working windows show the icon rendered from the SVG,
    // each size drawn for itself rather than scaled from another.
    void trayAndWindowsShowTheProgramIcon()
    {
        TClass_Chronella form;
        QVERIFY(frm_Events);
        for (const QIcon& icon : {trayIcon(form)->icon(), frm_Events->windowIcon()}) {
            // A QIcon may return a smaller pixmap than asked for but does not enlarge one, so the
            // size is checked before the pixels. Both images are brought to one format first,
            // since a difference in format alone would make equal pictures compare as unequal.
            for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
                const QImage shown = icon.pixmap(QSize(size, size)).toImage();
                QCOMPARE(shown.size(), QSize(size, size));
                QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                         QImage(ProgramFolder() + QStringLiteral("/icons/chronella-%1.png").arg(size))
                             .convertToFormat(QImage::Format_ARGB32));
            }
        }
    }

    void openingAgainRestoresTheSameWindow()
    {
        TClass_Chronella form;
        QPointer<Tfrm_Events> first = frm_Events;
        QVERIFY(first);
        first->showMaximized();
        menuItem(form, "mnu_Events")->trigger();
        QCOMPARE(frm_Events.data(), first.data());
        // Choosing the entry again does more than raise the window: it also takes it back from
        // maximised to its normal size.
        QVERIFY(!(first->windowState() & Qt::WindowMaximized));
    }

    void workingWindowFreesItselfAndKeepsItsPlace()
    {
        TClass_Chronella form;
        frm_Events->setGeometry(QRect(QPoint(40, 50), frm_Events->size())); // places are the inner area's
        frm_Events->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The place is stored as part of closing, before the window is deleted, so it can still be
        // read from the store when the window no longer exists.
        QVERIFY(!frm_Events);
        QCOMPARE(ReadSetting("Events Window", "Max"), QString("No"));
        QCOMPARE(ReadSetting("Events Window", "Left"), QString("40"));
    }

    void trayDoubleClickRule_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing stored") << "" << "E";
        QTest::newRow("alarm manager") << "1" << "A";
        QTest::newRow("task lists") << "2" << "T";
        // A number that stands for no window opens nothing. That differs from text that is not a
        // number at all, which reads as the default and opens the calendar.
        QTest::newRow("other number") << "7" << "";
    }
    void trayDoubleClickRule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        WriteSetting("Preferences", "Open Calendar", "No");
        WriteSetting("Preferences", "Tray Double Click", stored);
        TClass_Chronella form;
        // The signal is emitted by hand, so the rule is tested without a real tray host and with
        // no need for the icon to be clickable.
        emit trayIcon(form)->activated(QSystemTrayIcon::DoubleClick); // what the tray host sends
        QCOMPARE(openWindows(), expected);
    }

    void trayClicks()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        TClass_Chronella form;
        emit trayIcon(form)->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(openWindows(), QString()); // a single click does nothing
        emit trayIcon(form)->activated(QSystemTrayIcon::DoubleClick);
        QCOMPARE(openWindows(), QString("E"));
        frm_Events->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Hosts that report single activations only: two quick ones.
        emit trayIcon(form)->activated(QSystemTrayIcon::Trigger);
        // Sent straight after the one before, with no event processing in between, so the two are
        // as close together as they can be. The same pair further apart would be two single
        // clicks, which open nothing.
        emit trayIcon(form)->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(openWindows(), QString("E"));
    }

    // A damaged preference is no error: it reads as its default.
    void damagedDoubleClickChoiceOpensTheCalendar()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        WriteSetting("Preferences", "Tray Double Click", "abc");
        TClass_Chronella form;
        emit trayIcon(form)->activated(QSystemTrayIcon::DoubleClick);
        QTRY_VERIFY(frm_Events);
        QVERIFY(env->dialogs.asked.isEmpty());
    }

    void preferencesFirstUse()
    {
        // Created on the heap because the window deletes itself once closed. The Close button
        // below sets that off, so this test has no delete of its own.
        auto* prefs = new Tfrm_ChnPrefs;
        prefs->show();
        QCOMPARE(child<QComboBox>(prefs, "ComboBox1")->currentText(), QString("Events Calendar"));
        QCOMPARE(tickedRows(prefs), QStringList{"Events Calendar"});
        child<QPushButton>(prefs, "btn_Close")->click();
        QCOMPARE(ReadSetting("Preferences", "Open Calendar"), QString("Yes"));
        QCOMPARE(ReadSetting("Preferences", "Open Alarm Manager"), QString("No"));
        QCOMPARE(ReadSetting("Preferences", "Open Task Lists"), QString("No"));
        // Closing writes all three start-up flags, even those the user never touched, but the
        // double-click choice is written only when it is changed. Here it was left alone, so
        // nothing is stored.
        QCOMPARE(ReadSetting("Preferences", "Tray Double Click"), QString());
    }

    void preferencesWriteChoiceAtOnceAndStartupAtClose()
    {
        WriteSetting("Preferences", "Open Task Lists", "Yes");
        QPointer<Tfrm_ChnPrefs> prefs = new Tfrm_ChnPrefs;
        prefs->show();
        QCOMPARE(tickedRows(prefs), (QStringList{"Events Calendar", "Task Lists"}));
        QComboBox* trayChoice = child<QComboBox>(prefs, "ComboBox1");
        QTest::keyClick(trayChoice, Qt::Key_Down); // each choice is written as it is made
        // Two steps down from the first entry reach the third, whose index counted from zero is 2.
        // This is the number trayDoubleClickRule reads back as Task Lists.
        QTest::keyClick(trayChoice, Qt::Key_Down);
        QCOMPARE(ReadSetting("Preferences", "Tray Double Click"), QString("2"));
        child<QTreeWidget>(prefs, "ListView1")->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        // Unlike the choice above, an unticked start-up box is not stored yet; that waits until
        // the window closes. The spaces typed around the server name are also removed then.
        QCOMPARE(ReadSetting("Preferences", "Open Calendar"), QString());
        QTest::keyClicks(child<QLineEdit>(prefs, "txt_TimeServer"), " time.example.org ");
        QTest::keyClick(prefs, Qt::Key_Escape); // any way of closing stores the ticks and the server
        QCOMPARE(ReadSetting("Preferences", "Open Calendar"), QString("No"));
        QCOMPARE(ReadSetting("Preferences", "Open Task Lists"), QString("Yes"));
        QCOMPARE(ReadSetting("Preferences", "Time Server"), QString("time.example.org"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!prefs);
    }

    // Enter wherever the focus is presses no button: nothing in the window
    // is a default, so the choices stay and no help opens.
    void preferencesEnterPressesNothing()
    {
        QPointer<Tfrm_ChnPrefs> prefs = new Tfrm_ChnPrefs;
        prefs->show();
        prefs->activateWindow();
        // A widget gets the keyboard focus only in the active window, so setFocus in the loop
        // would not be reliable before this point.
        QVERIFY(QTest::qWaitForWindowActive(prefs));
        for (const char* name : {"txt_TimeServer", "ListView1", "chk_Autostart", "chk_Notifications", "btn_Help",
                                 "btn_Close"}) {
            QWidget* control = child<QWidget>(prefs, name);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Return);
            // Return and the keypad's Enter are different key codes in Qt, and both would press a
            // default button, so each control gets both.
            QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
            const QWidgetList windows = QApplication::topLevelWidgets();
            QVERIFY2(std::none_of(windows.begin(), windows.end(),
                                  [](const QWidget* w) { return qobject_cast<const HelpWindow*>(w) && w->isVisible(); }),
                     name);
            // The pointer is tested first: had Enter pressed Close, the window might be deleted
            // already, and asking it for its visibility would not be allowed.
            QVERIFY2(prefs && prefs->isVisible(), name);
        }
        // Looks at the buttons' own flags as well as at the effect of the keys. In a QDialog a
        // push button is an automatic default unless told otherwise, so a newly added button can
        // break this rule unnoticed.
        for (const QPushButton* button : prefs->findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
        QVERIFY(env->dialogs.asked.isEmpty());
        delete prefs;
    }

    void preferencesStartAtLogin()
    {
        const QString entry = env->home.path() + "/config/autostart/chronella.desktop";
        QPointer<Tfrm_ChnPrefs> prefs = new Tfrm_ChnPrefs;
        prefs->show();
        QCheckBox* box = child<QCheckBox>(prefs, "chk_Autostart");
        QCOMPARE(box->text(), QString("Start Chronella when I log in"));
        QVERIFY(!box->isChecked()); // nothing is registered until asked
        QVERIFY(!QFile::exists(entry));
        // Under the groups, above the buttons, wholly inside the window.
        const QRect boxPlace(box->mapTo(prefs, QPoint()), box->size());
        for (const char* group : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
            const QWidget* above = child<QWidget>(prefs, group);
            QVERIFY(boxPlace.top() >= above->geometry().bottom());
        }
        QVERIFY(boxPlace.bottom() < child<QPushButton>(prefs, "btn_Close")->geometry().top());
        QVERIFY(prefs->rect().contains(boxPlace));
        // The box is at least as wide as its caption needs, so a longer text that would be cut off
        // fails here.
        QVERIFY(box->sizeHint().width() <= box->width());

        // Aims at the tick square at the left edge. The middle of the widget may lie beyond the
        // end of the caption, where a click does not toggle it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
        QTest::mouseClick(child<QPushButton>(prefs, "btn_Close"), Qt::LeftButton);
        const QByteArray written = ReadTestFile(entry);
        // The entry has to start the program that is running now. Under test that is the test
        // program itself, so the expected path comes from the application and is not written out.
        QVERIFY2(written.contains("Exec=" + QCoreApplication::applicationFilePath().toUtf8() + "\n"), written);
        QVERIFY(env->dialogs.asked.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!prefs);

        // The next window reads the file; unticking removes it.
        prefs = new Tfrm_ChnPrefs;
        prefs->show();
        box = child<QCheckBox>(prefs, "chk_Autostart");
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // Checked while the window is still open: the file goes at the click and does not wait for
        // Close.
        QVERIFY(!QFile::exists(entry));
        // Tab runs down the window: the box comes between the server and Help.
        prefs->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(prefs));
        child<QLineEdit>(prefs, "txt_TimeServer")->setFocus();
        QTest::keyClick(prefs->focusWidget(), Qt::Key_Tab);
        QCOMPARE(prefs->focusWidget(), box);
        QTest::keyClick(prefs->focusWidget(), Qt::Key_Tab);
        // The notifications box lies between the start-at-login box and Help, so three Tabs are
        // needed to get from the server field to Help.
        QCOMPARE(prefs->focusWidget(), child<QCheckBox>(prefs, "chk_Notifications"));
        QTest::keyClick(prefs->focusWidget(), Qt::Key_Tab);
        QCOMPARE(prefs->focusWidget(), child<QPushButton>(prefs, "btn_Help"));
        delete prefs;
    }

    void preferencesDesktopNotifications()
    {
        QPointer<Tfrm_ChnPrefs> prefs = new Tfrm_ChnPrefs;
        prefs->show();
        QCheckBox* box = child<QCheckBox>(prefs, "chk_Notifications");
        QCOMPARE(box->text(), QString("Show alarms and reminders as desktop notifications"));
        QVERIFY(box->isChecked()); // nothing stored: on
        // Under the start-at-login box, above the buttons, wholly in sight.
        const QRect boxPlace(box->mapTo(prefs, QPoint()), box->size());
        const QCheckBox* autostart = child<QCheckBox>(prefs, "chk_Autostart");
        QVERIFY(boxPlace.top() >= autostart->geometry().bottom());
        QVERIFY(boxPlace.bottom() < child<QPushButton>(prefs, "btn_Close")->geometry().top());
        QVERIFY(prefs->rect().contains(boxPlace));
        QVERIFY(box->sizeHint().width() <= box->width());

        // Written as it is clicked, before the window closes.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // The stored value is read while the window is still open, and once more through Prefs,
        // which is what the rest of the program asks. A second window then has to show the same
        // state.
        QVERIFY(!box->isChecked());
        QCOMPARE(ReadSetting("Preferences", "Desktop Notifications"), QString("No"));
        QVERIFY(!Prefs::desktopNotifications());
        delete prefs;

        prefs = new Tfrm_ChnPrefs;
        prefs->show();
        box = child<QCheckBox>(prefs, "chk_Notifications");
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(ReadSetting("Preferences", "Desktop Notifications"), QString("Yes"));
        QVERIFY(env->dialogs.asked.isEmpty());
        delete prefs;
    }

    void preferencesStartAtLoginRefused()
    {
        // Another program's entry, protected by its owner: it stays as it is.
        const QString entry = env->home.path() + "/config/autostart/chronella.desktop";
        QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
        const QByteArray foreign = "[Desktop Entry]\nExec=/usr/bin/true\n";
        WriteTestFile(entry, foreign);
        // Read-only for its owner, so the attempt to replace it is refused and the error path can
        // be seen.
        QVERIFY(QFile::setPermissions(entry, QFile::ReadOwner));
        auto* prefs = new Tfrm_ChnPrefs;
        prefs->show();
        QCheckBox* box = child<QCheckBox>(prefs, "chk_Autostart");
        // A file with the right name is not enough: it starts another program, so Chronella does
        // not count as registered and the box is clear.
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(env->dialogs.texts(), QStringList{"Chronella could not be set to start when you log in. The file "
                                                   + entry + " is write protected."});
        QCOMPARE(env->dialogs.asked.first().icon, Dialogs::Icon::Warning);
        // The tick the user just made is taken back after the refusal, so the box keeps showing
        // what is true on disk.
        QVERIFY(!box->isChecked()); // back as it was
        QCOMPARE(ReadTestFile(entry), foreign);
        delete prefs;
    }

    void preferencesWithDamagedChoice()
    {
        WriteSetting("Preferences", "Tray Double Click", "x");
        auto* prefs = new Tfrm_ChnPrefs;
        prefs->show();
        QVERIFY(env->dialogs.asked.isEmpty());
        QCOMPARE(child<QComboBox>(prefs, "ComboBox1")->currentText(), QString("Events Calendar")); // the default
        QCOMPARE(tickedRows(prefs), QStringList{"Events Calendar"});
        delete prefs;
    }

    void aboutBox()
    {
        QList<QUrl> opened;
        // Catches the address in place of starting a browser. The list is declared before the
        // opener because the function holds a reference to it and must not outlive it.
        ScopedShellOpener opener([&opened](const QUrl& url) { opened << url; });
        QPointer<Tfrm_About> about = new Tfrm_About;
        about->show();
        QCOMPARE(about->windowTitle(), QString("C"));
        QCOMPARE(labelText(about, "lbl_Version"), QString("Version: " CHRONELLA_VERSION));
        // Three dots mean a version of four parts, such as 1.2.3.4.
        QCOMPARE(QString(CHRONELLA_VERSION).count('.'), 3);
        QLabel* link = child<QLabel>(about, "Label6");
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(opened, QList<QUrl>{QUrl(CHRONELLA_WEB_ADDRESS)});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about); // the link closes the box
    }

    void helpTopics()
    {
        ShowHelpTopic("Adding Events");
        HelpWindow* help = HelpWindow::instance();
        QCOMPARE(help->currentKeyword(), QString("Adding Events"));
        // The last topic has a comma inside its name and must be found as a single keyword, not
        // taken for a list of two.
        for (const QString topic : {"Contents", "Alarm Manager", "Holiday Editor", "Calendar,Preferences"}) {
            ShowHelpTopic(topic);
            QCOMPARE(help->currentKeyword(), topic);
        }
        ShowHelpTopic("A"); // more than one keyword: the index, filtered
        QVERIFY(indexEntries(help).contains("Adding Events"));
        QVERIFY(indexEntries(help).contains("Alarm Manager"));
        QVERIFY(!indexEntries(help).contains("Contents"));
        QVERIFY(env->dialogs.asked.isEmpty());

        help->close();
        // From here to the end of the test the help file cannot be found. The window was closed
        // first, so the request has to load the file again and ends in one message.
        ScopedHelpFile missing("/nonexistent/Chronella.html");
        ShowHelpTopic("Contents");
        QCOMPARE(env->dialogs.texts(), QStringList{"Could not find the Chronella help file!"});
        QCOMPARE(env->dialogs.asked.first().icon, Dialogs::Icon::Information);
    }

    void singleInstanceChannel()
    {
        SingleInstance running;
        QVERIFY(running.listen());
        QSignalSpy keys(&running, &SingleInstance::keyReceived);
        QVERIFY(SingleInstance::sendToRunning('C'));
        // This process is both the sender and the receiver. The key is read only when the event
        // loop runs, so the count may still be zero right after sending, and the check has to
        // wait.
        QTRY_COMPARE(keys.count(), 1);
        QCOMPARE(keys.first().first().value<QChar>(), QChar('C'));
        SingleInstance second;
        // The name belongs to the first object for as long as it lives, so a second listener is
        // refused and does not take the name over.
        QVERIFY(!second.listen());
    }

    // Out of descriptors, the running instance cannot take a connection; it
    // listens on, takes the waiting one once it can, and later starts reach it.
    void singleInstanceListensOnAfterAFailedAccept()
    {
        SingleInstance running;
        QVERIFY(running.listen());
        QSignalSpy keys(&running, &SingleInstance::keyReceived);
        const QString name = SingleInstance::defaultServerName();
        // Connected before the descriptors run out, because a connection needs one on this side
        // too. Only the accept on the listener's side is then left to fail.
        const UniqueFd waiting = LocalSocket::connectTo(name, QDeadlineTimer(1000));
        QVERIFY(waiting.isValid());
        {
            // The limit holds only inside this block. Once it ends the accept can succeed, and the
            // key sent meanwhile, which the socket has kept, arrives without being sent again.
            ScopedNoFreeDescriptors exhausted;
            QVERIFY(LocalSocket::sendAll(waiting.get(), "C", QDeadlineTimer(1000)));
            QVERIFY(!LocalSocket::connectTo(name, QDeadlineTimer(100)).isValid()); // truly none left
            QTest::qWait(700); // the listener is woken and its accept fails, more than once
            QVERIFY(keys.isEmpty());
        }
        QTRY_COMPARE(keys.count(), 1);
        QCOMPARE(keys.first().first().value<QChar>(), QChar('C'));
        QVERIFY(SingleInstance::sendToRunning('L'));
        QTRY_COMPARE(keys.count(), 2);
        ProgramStarts starts(env->home.path());
        QProcess* second = starts.start(); // hands its key over and ends
        QTRY_VERIFY_WITH_TIMEOUT(EndedWell(second), 10000);
        QTRY_COMPARE(keys.count(), 3);
    }

    // A client that connects and says nothing more is dropped after the
    // time-out, so idle clients cannot use up the descriptors; one that has
    // sent its key is heard first.
    void singleInstanceDropsIdleClients()
    {
        // A short time-out in place of the default, so that the test sees idle clients dropped
        // without a long wait.
        SingleInstance running(std::chrono::milliseconds(400));
        QVERIFY(running.listen());
        QSignalSpy keys(&running, &SingleInstance::keyReceived);
        const QString name = SingleInstance::defaultServerName();
        const UniqueFd silent = LocalSocket::connectTo(name, QDeadlineTimer(1000));
        const UniqueFd talking = LocalSocket::connectTo(name, QDeadlineTimer(1000));
        QVERIFY(silent.isValid() && talking.isValid());
        QElapsedTimer since;
        since.start();
        QVERIFY(LocalSocket::sendAll(talking.get(), "T", QDeadlineTimer(1000)));
        QTRY_COMPARE(keys.count(), 1);
        QByteArray bytes;
        // The read succeeds while the connection stands, even with nothing to read, and fails once
        // the other end has closed it. The loop below waits for that failure on both clients, so
        // the one that sent its key is dropped as well.
        QVERIFY(LocalSocket::readAvailable(silent.get(), bytes)); // still connected
        for (const UniqueFd* client : {&silent, &talking})
            QTRY_VERIFY_WITH_TIMEOUT(!LocalSocket::readAvailable(client->get(), bytes), 3000); // dropped
        // The clock was started only after both connections were made, so slightly less than the
        // full 400 ms may be measured. The 50 ms of slack cover that, yet a client dropped at once
        // would still fail.
        QVERIFY2(since.elapsed() >= 350, qPrintable(QString::number(since.elapsed())));
        QVERIFY(bytes.isEmpty());
        QVERIFY(SingleInstance::sendToRunning('C'));
        QTRY_COMPARE(keys.count(), 2);
    }

    // Only this user may reach the running instance, whatever the umask, and a
    // key beyond ASCII arrives whole.
    void singleInstanceSocketIsPrivate()
    {
        // With no mask a new socket file would be open to everyone unless the listener limits it
        // itself. The mask belongs to the whole process, so it is put back before the first check:
        // a failed QVERIFY leaves the function at once and would keep it at zero for later tests.
        const mode_t previousMask = ::umask(0);
        SingleInstance running;
        const bool listening = running.listen();
        ::umask(previousMask);
        QVERIFY(listening);
        struct stat socketFile {};
        QCOMPARE(::stat(QFile::encodeName(SingleInstance::defaultServerName()).constData(), &socketFile), 0);
        QVERIFY(S_ISSOCK(socketFile.st_mode));
        // Masks out the file type and keeps the permission bits: reading and writing for the
        // owner, nothing for the group or others.
        QCOMPARE(socketFile.st_mode & 0777, mode_t(0600));

        QSignalSpy keys(&running, &SingleInstance::keyReceived);
        QVERIFY(SingleInstance::sendToRunning(QChar(0x00E9)));
        QTRY_COMPARE(keys.count(), 1);
        QCOMPARE(keys.first().first().value<QChar>(), QChar(0x00E9));
    }

    void secondStartShowsTheRunningCalendar()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        // This process plays the running instance, wired as main() wires it,
        // so that its calendar can be looked at.
        SingleInstance running;
        // Must listen before the other process starts, or that one would find no running instance
        // and become the resident itself.
        QVERIFY(running.listen());
        TClass_Chronella form;
        connect(&running, &SingleInstance::keyReceived, &form, &TClass_Chronella::FormKeyPress);
        QVERIFY(!frm_Events);

        ProgramStarts starts(env->home.path());
        QProcess* second = starts.start();
        QTRY_VERIFY_WITH_TIMEOUT(EndedWell(second), 10000);
        QTRY_VERIFY(frm_Events && frm_Events->isVisible());

        // "\InDesign" runs on beside it and asks it for nothing.
        frm_Events->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QProcess* designer = starts.start({"\\InDesign"});
        QVERIFY(designer->waitForStarted());
        // That nothing happens cannot be waited for, so the program gets a fixed time in which it
        // could have sent a key or ended.
        QTest::qWait(1500);
        QCOMPARE(designer->state(), QProcess::Running);
        QVERIFY(!frm_Events);
    }

    void designStartListensWhenTheNameIsFree()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        ProgramStarts starts(env->home.path());
        QProcess* designer = starts.start({"\\InDesign"});
        // Tried again until the new process listens, so this is also the wait for its start. An
        // ordinary start that follows must then find it and end.
        QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::sendToRunning('C'), 10000);
        QProcess* second = starts.start();
        QTRY_VERIFY_WITH_TIMEOUT(EndedWell(second), 10000);
        QCOMPARE(designer->state(), QProcess::Running);
    }

    void endOfSessionQuitsInOrder()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        ProgramStarts starts(env->home.path());
        QProcess* program = starts.start({"\\InDesign"});
        // A key that is accepted proves the program is up and listening. A signal sent sooner
        // could arrive before it is ready to handle one and would end it without an orderly exit.
        QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::sendToRunning('L'), 10000);
        program->terminate(); // SIGTERM, as at the end of a session
        QTRY_VERIFY_WITH_TIMEOUT(EndedWell(program), 10000);
        // The last run was written by the other process, so this one has to take in changes made
        // from outside before it reads the value.
        SettingsStore::instance().checkOutsideChanges();
        QVERIFY(Prefs::lastRun().isValid());
    }

    void simultaneousStartsLeaveOneInstance()
    {
        WriteSetting("Preferences", "Open Calendar", "No");
        ProgramStarts starts(env->home.path());
        // From the second round on, the killed instance's socket and lock are there too.
        for (int round = 0; round < 3; ++round) {
            QProcess* a = starts.start();
            QProcess* b = starts.start();
            // Either of the two may win, so the test waits for whichever ends first and only then
            // names the one that ended and the one that stayed.
            QTRY_VERIFY_WITH_TIMEOUT(a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, 15000);
            QProcess* ended = a->state() == QProcess::NotRunning ? a : b;
            QProcess* resident = ended == a ? b : a;
            QVERIFY(EndedWell(ended));
            QVERIFY(!resident->waitForFinished(500));
            // waitForFinished also returns false for a process that has already ended, so the line
            // above alone does not show that one is left. A key that is accepted does.
            QVERIFY(SingleInstance::sendToRunning('C')); // the one left listens
            ProgramStarts::stop(resident);
        }
    }
};

int main(int argc, char** argv)
{
    // The program's own application class is used here in place of the plain one QTEST_MAIN would
    // create, and it must exist before any widget does. The value returned is the number of failed
    // tests, so zero means success.
    ChronellaApplication app(argc, argv);
    TestShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell.moc"
