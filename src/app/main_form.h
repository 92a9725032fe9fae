#pragma once

#include "core/alarms/alarm_tick.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QWidget>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class TraySync;
class WakeWatcher;

// The hidden main form: owns the tray icon and its menu, the tick (every ten
// seconds and at the start of each minute) and the routines that open the
// three working windows. It is never shown.
class TClass_Chronella : public QWidget {
    Q_OBJECT
public:
    // firstArgument: the first command-line argument ("\OnInstall" is accepted).
    explicit TClass_Chronella(const QString& firstArgument = QString(), QWidget* parent = nullptr);
    ~TClass_Chronella() override;

    // A command key from a second start: C, L and T open the Events Calendar,
    // the Alarm Manager and the Task Lists, P the Preferences.
    void FormKeyPress(QChar key);

    // The open routines: create on first use, else bring forward and restore.
    void openEventsCalendar();
    void openAlarmManager();
    void openTaskLists();
    // What is coming: the Upcoming list, whose rows open their day in the calendar.
    void openUpcoming();
    // A window asked for an alarm: the Alarm Manager opens with it filled in.
    void openAlarmManagerWith(const QString& description, const QString& time, const QString& date);

    // The tick's own state, for a look from outside.
    const AlarmTick& alarmTick() const { return tick; }

    // Opens (or adds to) the one list of missed alarms that the tick shows
    // instead of more than a few alarm windows at once.
    void showMissedAlarms(const QList<DueAlarm>& missed);

signals:
    // The tick listed missed alarms: `count` of them were added to the list.
    void missedAlarmsListed(int count);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QString& firstArgument);
    void FormDestroy();
    void trayDoubleClick();
    void mnu_AboutClick();
    void mnu_PrefsClick();
    void NewEvent1Click();
    void mnu_ExitClick();
    void Timer1Timer();
    void followTrayHost();
    void showAlarm(const DueAlarm& alarm);
    // What rang in the last run and was not answered rings again, or goes on snoozing.
    void ringAlarmsOfTheLastRun();
    // Nothing of an alarm may hold the program's end up: the alarms stay kept.
    void closeAlarmWindows();
    void saveLastRun(const QDateTime& now);

    QMenu* PopupMenu1;
    QAction* mnu_About;
    QAction* mnu_Prefs;
    QAction* mnu_Events;
    QAction* NewEvent1;
    QAction* mnu_Upcoming;
    QAction* mnu_SyncNow;
    QAction* mnu_Alarms;
    QAction* mnu_Task;
    QAction* mnu_Exit;
    QTimer* Timer1;
    QTimer* minuteTimer;
    QList<QIcon> ImageList1; // menu images 0 to 2, tray icon 3
    QSystemTrayIcon* trayIcon;
    TraySync* traySync = nullptr;

    QElapsedTimer lastTrayClick;
    WakeWatcher* wakeWatcher;
    AlarmTick tick;
    QDateTime lastRunWritten; // invalid: not yet in this run
    bool quitRecorded = false;
};

// The one main form of the program, while it exists.
extern TClass_Chronella* Class_Chronella;

// Brings a working window to the front with the keyboard focus, back from
// minimised or maximised to its normal size.
void BringForward(QWidget* window);
