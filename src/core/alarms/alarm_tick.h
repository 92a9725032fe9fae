#pragma once

#include "core/alarms/alarm_store.h"
#include "core/alarms/reminder_scan.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QCoreApplication>

// One alarm window's content.
struct DueAlarm {
    QString status; // the window's status line
    QString description;
    QString sound;
    QDateTime missedAt = {}; // a missed one-off alarm's date and time; invalid otherwise
    QString ringingId = {};  // its record among the ringing alarms (ringing_alarms.h); empty: none yet
    QDateTime dueAt = {};    // the alarm's own day and minute, which may be before the tick's

    // The same window content; its minute and the record that keeps it are not compared.
    bool operator==(const DueAlarm& other) const
    {
        return status == other.status && description == other.description && sound == other.sound
            && missedAt == other.missedAt;
    }
};

inline QString ExpiredStatus()
{
    return QCoreApplication::translate("AlarmTick", "The Following Alarm has Expired:");
}
// The status line of an alarm whose minute passed without a tick.
QString MissedStatus(const QDateTime& moment);

// More missed one-off alarms than this at one tick go into one list instead
// of a window each.
constexpr int MostMissedWindows = 3;
// Adds missed alarms to a window each, or, when there are more than
// MostMissedWindows of them, to the one list.
void PlaceMissed(const QList<DueAlarm>& missed, QList<DueAlarm>& windows, QList<DueAlarm>& list);

struct TickResult {
    QList<DueAlarm> alarms;     // one window each, in this order
    QList<DueAlarm> missedList; // more than MostMissedWindows missed ones, oldest first
    QList<Reminder> reminders;  // the first tick of each date, and the one after a wake
};

// The tick's decisions, as a function of "now" and the store. A one-off
// alarm rings as due in its minute or the minute after (a busy program; see
// alarm_minute.h for what the changes of daylight saving do to those), and
// leaves "Alarms" for the ringing alarms (ringing_alarms.h), where it
// waits for an answer. Every one-off alarm still stored after that has
// not rung, however it got there (stored for a time already passed, while
// Chronella was stopped or before it first ran, or skipped when the clock
// jumped ahead): it rings on the next tick with its own status line; more
// than MostMissedWindows of them go to the missed list instead. A daily
// alarm rings in the same minutes, at most once per date: not again when
// the clock is set back, nor after a restart on a date whose "Last Run" came
// after its minute. When a one-off and a daily alarm are due together, both
// ring. A value without "|" shows nothing, though a one-off one is still
// removed. Reminders are looked for on the first tick of each date and on
// the tick after remindAgain(); each shows once per date. Reminders at lead
// times before an occurrence's start are looked for once a minute and
// after a change to the store: each shows once, from its minute until the
// occurrence begins, so also one that came due while the program was
// stopped or the computer slept; not again after a restart when it came due
// before "Last Run" (the run before showed it). Within a minute,
// a tick reads the alarms again only after a change to the store that the
// store knows of: a caller that runs beside other programs checks their
// changes first (SettingsStore::checkOutsideChanges), as the main form does.
class AlarmTick {
public:
    TickResult run(const QDateTime& now);
    // True when the next tick looks for reminders whatever the date: its
    // first, or the one after remindAgain().
    bool remindersPending() const { return !remindedOn.isValid() || lookAgain; }
    // Back from a suspend: the next tick looks for reminders again, showing
    // only those not shown yet that date.
    void remindAgain() { lookAgain = true; }

private:
    void takeAlarms(const QDateTime& now, TickResult& result);
    void takeOneOffs(const QDateTime& now, const QList<StoredAlarmKey>& stored, QList<DueAlarm>& due,
                     QList<DueAlarm>& missed);
    void takeDaily(const QDateTime& now, const StoredAlarmValues& daily, QList<DueAlarm>& due);
    void takeLastRun(const StoredAlarmValues& daily);
    QList<Reminder> takeReminders(const QDateTime& now);
    QList<Reminder> takeLeadReminders(const QDateTime& now);
    // Takes a rung one-off alarm out of "Alarms": the id of the ringing
    // record it went to, empty when none.
    QString remove(const QString& dayKey, const QString& time);
    void addIfShown(const QString& status, const QString& value, const QDateTime& dueAt, bool missed,
                    const QString& ringingId, QList<DueAlarm>& due);

    bool started = false;
    QDateTime lookedAt;        // the wall minute of the last look at the alarms
    quint64 changesLookedAt = 0; // the store's change count then
    QHash<QString, QSet<QDate>> rangDaily; // time key: the dates it rang on
    // One-off alarms that rang but could not be removed (a store refusing
    // writes): they must not ring on every tick after.
    QSet<QString> rangUnremoved;
    QDate remindedOn; // invalid: no look yet
    bool lookAgain = false;
    QList<Reminder> remindedToday;

    // Lead-time reminders.
    bool leadStarted = false;
    QDateTime leadRangBefore;   // "Last Run" at the start: what the run before showed
    QDateTime leadLookedAt;     // the wall minute of the last look
    quint64 leadChangesLookedAt = 0;
    QList<CalendarEvent> leadEvents; // the events with lead times, as read at that change count
    quint64 leadEventsRead = 0;
    QHash<QString, QDateTime> rangLead; // id: its occurrence's start, until that has passed
};
