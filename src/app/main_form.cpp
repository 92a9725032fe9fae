#include "app/main_form.h"

#include "ui/platform/guarded.h"
#include "ui/platform/named_widgets.h"
#include "ui/platform/program_icon.h"

#include "ui/help/about_box.h"
#include "ui/alarms/alarm_window.h"
#include "ui/alarms/alarms_window.h"
#include "ui/alarms/missed_alarms_window.h"
#include "ui/alarms/reminder_window.h"
#include "core/alarms/alarm_minute.h"
#include "core/alarms/last_run.h"
#include "core/alarms/ringing_alarms.h"
#include "ui/calendar/event_editor.h"
#include "ui/calendar/events_window.h"
#include "ui/calendar/upcoming_window.h"
#include "core/platform/clock.h"
#include "core/platform/date_format.h"
#include "app/prefs_window.h"
#include "app/tray_host.h"
#include "app/tray_sync.h"
#include "app/wake_watcher.h"
#include "core/store/preferences.h"
#include "core/store/settings_store.h"
#include "ui/tasks/task_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

TClass_Chronella* Class_Chronella = nullptr;

namespace {

QIcon programImage(const QString& file)
{
    return QIcon(ProgramPicture(file));
}

// True when the window was created by this call.
template <typename Window>
bool openWorkingWindow(QPointer<Window>& reference)
{
    if (reference) {
        BringForward(reference);
        return false;
    }
    // Each working window is a top-level window with a taskbar entry of its own.
    // A new window keeps the state its placement restored (maximised stays so).
    reference = new Window;
    reference->show();
    reference->raise();
    reference->activateWindow();
    return true;
}

} // namespace

void BringForward(QWidget* window)
{
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        window->showNormal();
    window->raise();
    window->activateWindow();
    window->setFocus();
}

TClass_Chronella::TClass_Chronella(const QString& firstArgument, QWidget* parent)
    : QWidget(parent), PopupMenu1(Named<QMenu>("PopupMenu1", this)), Timer1(Named<QTimer>("Timer1", this)),
      minuteTimer(Named<QTimer>("minuteTimer", this)),
      trayIcon(nullptr), wakeWatcher(new WakeWatcher(this))
{
    setObjectName(QStringLiteral("Class_Chronella"));
    setWindowTitle(QStringLiteral("Class_Chronella"));
    Class_Chronella = this;

    ImageList1 = {programImage(QStringLiteral("menu_events.png")), programImage(QStringLiteral("menu_alarms.png")),
                  programImage(QStringLiteral("menu_tasks.png")), ProgramIcon()};

    const auto entry = [this](const char* name, const QString& caption, void (TClass_Chronella::*handler)(),
                              int image = -1) {
        QAction* action = NamedMenuItem(PopupMenu1, name, caption);
        if (image >= 0)
            action->setIcon(ImageList1.at(image));
        connect(action, &QAction::triggered, this, Guarded(this, handler));
        return action;
    };
    mnu_About = entry("mnu_About", tr("&About Chronella"), &TClass_Chronella::mnu_AboutClick);
    mnu_Prefs = entry("mnu_Prefs", tr("&Preferences"), &TClass_Chronella::mnu_PrefsClick);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    mnu_Events = entry("mnu_Events", tr("&Events Calendar"), &TClass_Chronella::openEventsCalendar, 0);
    NewEvent1 = entry("NewEvent1", tr("&New Event..."), &TClass_Chronella::NewEvent1Click);
    mnu_Upcoming = entry("mnu_Upcoming", tr("&Upcoming"), &TClass_Chronella::openUpcoming);
    mnu_SyncNow = NamedMenuItem(PopupMenu1, "mnu_SyncNow", tr("S&ynchronise Now"));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    mnu_Alarms = entry("mnu_Alarms", tr("A&larm Manager"), &TClass_Chronella::openAlarmManager, 1);
    mnu_Task = entry("mnu_Task", tr("&Task Lists"), &TClass_Chronella::openTaskLists, 2);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    mnu_Exit = entry("mnu_Exit", tr("E&xit"), &TClass_Chronella::mnu_ExitClick);

    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, Guarded(this, &TClass_Chronella::Timer1Timer));
    Timer1->start();
    // Besides the ten-second tick, one at the start of each minute, so that
    // an alarm rings on its minute; each tick sets it again, which follows a
    // clock that was set.
    minuteTimer->setSingleShot(true);
    minuteTimer->setTimerType(Qt::PreciseTimer);
    connect(minuteTimer, &QTimer::timeout, this, Guarded(this, &TClass_Chronella::Timer1Timer));
    minuteTimer->start(MillisecondsToNextMinute(Clock::now()));
    // Back from a suspend, a due or missed alarm rings at once, not at the
    // next of the ten-second ticks, and the reminders are looked for again.
    connect(wakeWatcher, &WakeWatcher::woke, this, Guarded([this] {
        tick.remindAgain();
        Timer1->start();
        Timer1Timer();
    }));

    FormCreate(firstArgument);
}

TClass_Chronella::~TClass_Chronella()
{
    FormDestroy();
    if (Class_Chronella == this)
        Class_Chronella = nullptr;
}

void TClass_Chronella::FormCreate(const QString& firstArgument)
{
    // Without a tray host the program runs on without an icon.
    trayIcon = Named<QSystemTrayIcon>("trayIcon", ImageList1.at(3), this);
    trayIcon->setToolTip(QStringLiteral("Chronella"));
    trayIcon->setContextMenu(PopupMenu1);
    traySync = new TraySync(trayIcon, trayIcon->toolTip(), this);
    traySync->watchProgramControl();
    connect(mnu_SyncNow, &QAction::triggered, traySync, Guarded(traySync, &TraySync::synchroniseNow));
    connect(trayIcon, &QSystemTrayIcon::activated, this, Guarded([this](QSystemTrayIcon::ActivationReason reason) {
        // Some tray hosts report only single activations: two of them within
        // the double-click time count as a double click there.
        if (reason == QSystemTrayIcon::Trigger) {
            const bool second = lastTrayClick.isValid()
                             && lastTrayClick.elapsed() <= QApplication::doubleClickInterval();
            lastTrayClick.start();
            if (!second)
                return;
        } else if (reason != QSystemTrayIcon::DoubleClick) {
            return;
        }
        lastTrayClick.invalidate();
        trayDoubleClick();
    }));
    // Without a tray host there is no icon to come back through: the calendar
    // opens whatever the preferences say, and the tick looks for a host.
    const bool trayPresent = TrayHostPresent();
    if (trayPresent)
        trayIcon->show();

    if (!trayPresent || Prefs::opensAtStart(Prefs::Window::EventsCalendar))
        openEventsCalendar();
    if (Prefs::opensAtStart(Prefs::Window::AlarmManager))
        openAlarmManager();
    if (Prefs::opensAtStart(Prefs::Window::TaskLists))
        openTaskLists();
    ringAlarmsOfTheLastRun();
    traySync->startWhenSetUp();
    // "\OnInstall" hands the focus back to an installer; there is none here.
    Q_UNUSED(firstArgument);
}

void TClass_Chronella::FormDestroy()
{
    if (trayIcon)
        trayIcon->hide();
    // Alarms that come due while the program is stopped ring at the next start.
    if (!quitRecorded) {
        quitRecorded = true;
        Prefs::setLastRun(Clock::now());
    }
}

void TClass_Chronella::FormKeyPress(QChar key)
{
    switch (key.unicode()) {
    case 'C':
        openEventsCalendar();
        break;
    case 'L':
        openAlarmManager();
        break;
    case 'P':
        frm_ChnPrefs = new Tfrm_ChnPrefs;
        frm_ChnPrefs->exec();
        break;
    case 'T':
        openTaskLists();
        break;
    default:
        break;
    }
}

void TClass_Chronella::openEventsCalendar()
{
    if (openWorkingWindow(frm_Events)) {
        connect(frm_Events, &Tfrm_Events::alarmManagerRequested, this, Guarded(this, &TClass_Chronella::openAlarmManager));
        connect(frm_Events, &Tfrm_Events::alarmRequested, this, Guarded(this, &TClass_Chronella::openAlarmManagerWith));
        connect(frm_Events, &Tfrm_Events::taskListsRequested, this, Guarded(this, &TClass_Chronella::openTaskLists));
        connect(frm_Events, &Tfrm_Events::quitRequested, this, Guarded(this, &TClass_Chronella::mnu_ExitClick));
        connect(frm_Events, &Tfrm_Events::preferencesRequested, this, Guarded(this, &TClass_Chronella::mnu_PrefsClick));
        connect(frm_Events, &Tfrm_Events::upcomingRequested, this, Guarded(this, &TClass_Chronella::openUpcoming));
        // Without an icon in a tray there would be no way to end the program
        // or to reach Preferences.
        frm_Events->offerTrayMenuItems(!trayIcon || !trayIcon->isVisible());
    }
}

void TClass_Chronella::openAlarmManager()
{
    if (openWorkingWindow(frm_Alarms)) {
        connect(frm_Alarms, &Tfrm_Alarms::calendarRequested, this, Guarded(this, &TClass_Chronella::openEventsCalendar));
        connect(frm_Alarms, &Tfrm_Alarms::taskListsRequested, this, Guarded(this, &TClass_Chronella::openTaskLists));
    }
}

void TClass_Chronella::openUpcoming()
{
    if (openWorkingWindow(frm_Upcoming)) {
        connect(frm_Upcoming, &Tfrm_Upcoming::dayRequested, this, Guarded([this](const QDate& date) {
            openEventsCalendar();
            if (frm_Events)
                frm_Events->goToDate(date);
        }));
    }
}

void TClass_Chronella::openAlarmManagerWith(const QString& description, const QString& time, const QString& date)
{
    openAlarmManager();
    if (frm_Alarms)
        frm_Alarms->prefill(description, time, date);
}

void TClass_Chronella::openTaskLists()
{
    if (openWorkingWindow(frm_Task)) {
        connect(frm_Task, &Tfrm_Task::calendarRequested, this, Guarded(this, &TClass_Chronella::openEventsCalendar));
        connect(frm_Task, &Tfrm_Task::alarmManagerRequested, this, Guarded(this, &TClass_Chronella::openAlarmManager));
        connect(frm_Task, &Tfrm_Task::alarmRequested, this, Guarded(this, &TClass_Chronella::openAlarmManagerWith));
    }
}

void TClass_Chronella::trayDoubleClick()
{
    switch (Prefs::trayDoubleClick()) {
    case int(Prefs::Window::EventsCalendar):
        openEventsCalendar();
        break;
    case int(Prefs::Window::AlarmManager):
        openAlarmManager();
        break;
    case int(Prefs::Window::TaskLists):
        openTaskLists();
        break;
    default:
        break;
    }
}

void TClass_Chronella::mnu_AboutClick()
{
    frm_About = new Tfrm_About;
    frm_About->exec();
}

void TClass_Chronella::mnu_PrefsClick()
{
    frm_ChnPrefs = new Tfrm_ChnPrefs;
    frm_ChnPrefs->show();
}

void TClass_Chronella::NewEvent1Click()
{
    const QDateTime now = Clock::now();
    frm_NewEvent = new Tfrm_NewEvent(nullptr, std::nullopt);
    frm_NewEvent->setTimeText(FormatDateTime(QStringLiteral("t"), now));
    frm_NewEvent->setDateText(FormatDateTime(QStringLiteral("ddddd"), now));
    frm_NewEvent->exec();
}

void TClass_Chronella::mnu_ExitClick()
{
    close();
}

void TClass_Chronella::Timer1Timer()
{
    followTrayHost();
    const BackgroundStoreWrites background;
    // Another instance or program may have written the store: the windows follow.
    SettingsStore::instance().checkOutsideChanges();

    const QDateTime now = Clock::now();
    minuteTimer->start(MillisecondsToNextMinute(now));
    const TickResult due = tick.run(now);
    if (!due.missedList.isEmpty())
        showMissedAlarms(due.missedList);
    for (const DueAlarm& alarm : due.alarms)
        showAlarm(alarm);
    for (int i = 0; i < due.reminders.size(); ++i) {
        frm_Reminder = new Tfrm_Reminder(due.reminders[i]);
        frm_Reminder->placeInStack(i);
        frm_Reminder->show();
    }
    saveLastRun(now);
}

void TClass_Chronella::followTrayHost()
{
    // A tray host that starts after the program (a panel that comes late), or
    // one that goes away: the calendar's menu stands in for the tray's.
    const bool hosted = TrayHostPresent();
    if (!trayIcon || trayIcon->isVisible() == hosted)
        return;
    trayIcon->setVisible(hosted);
    if (frm_Events)
        frm_Events->offerTrayMenuItems(!hosted);
}

void TClass_Chronella::showAlarm(const DueAlarm& alarm)
{
    // Each alarm gets a window of its own, with a taskbar button of its own.
    frm_Alarm = new Tfrm_Alarm;
    frm_Alarm->setAlarm(alarm);
    frm_Alarm->show();
    frm_Alarm->raise();
    frm_Alarm->activateWindow();
}

void TClass_Chronella::ringAlarmsOfTheLastRun()
{
    const RingingAtStart kept = RingingAlarmsAtStart(Clock::now());
    if (!kept.missedList.isEmpty())
        showMissedAlarms(kept.missedList);
    for (const DueAlarm& alarm : kept.alarms)
        showAlarm(alarm);
    for (const DueAlarm& alarm : kept.snoozing) {
        auto* window = new Tfrm_Alarm;
        window->setAlarm(alarm);
        window->resumeSnooze();
    }
}

void TClass_Chronella::closeAlarmWindows()
{
    if (frm_MissedAlarms)
        frm_MissedAlarms->closeForProgramEnd();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* alarm = qobject_cast<Tfrm_Alarm*>(widget))
            alarm->closeForProgramEnd();
    }
}

void TClass_Chronella::showMissedAlarms(const QList<DueAlarm>& missed)
{
    if (!frm_MissedAlarms) {
        frm_MissedAlarms = new Tfrm_MissedAlarms;
        connect(frm_MissedAlarms, &Tfrm_MissedAlarms::alarmOpened, this, Guarded(this, &TClass_Chronella::showAlarm));
    }
    frm_MissedAlarms->addAlarms(missed);
    frm_MissedAlarms->show();
    frm_MissedAlarms->raise();
    frm_MissedAlarms->activateWindow();
    emit missedAlarmsListed(int(missed.size()));
}

void TClass_Chronella::saveLastRun(const QDateTime& now)
{
    if (!LastRunDue(now, lastRunWritten))
        return;
    // A refused write is tried again at the next interval, not on every tick.
    Prefs::setLastRun(now);
    lastRunWritten = now;
}

void TClass_Chronella::closeEvent(QCloseEvent* event)
{
    FormDestroy();
    event->accept();
    closeAlarmWindows();
    // The other windows close as the user closes them, keeping their places.
    QCoreApplication::quit();
}
