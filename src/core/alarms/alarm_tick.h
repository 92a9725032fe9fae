#pragma once

#include "core/alarms/clock_gap.h"
#include "core/alarms/reminder_scan.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// One alarm window's content.
struct DueAlarm {
    QString status; // the window's status line
    QString description;
    QString sound;
    QDateTime missedAt = {}; // a missed one-off alarm's date and time; invalid otherwise
    QString ringingId = {};  // its record among the ringing alarms (ringing_alarms.h); empty: none yet

    // The same window content; which record keeps it is not compared.
    bool operator==(const DueAlarm& other) const
    {
        return status == other.status && description == other.description && sound == other.sound
            && missedAt == other.missedAt;
    }
};

inline const QString ExpiredStatus = QStringLiteral("The Following Alarm has Expired:");
// The status line of an alarm whose minute passed without a tick.
QString MissedStatus(const QDateTime& moment);

// More missed one-off alarms than this at one tick go into one list instead
// of a window each.
constexpr int MostMissedWindows = 3;

struct TickResult {
    QList<DueAlarm> alarms;     // one window each, in this order
    QList<DueAlarm> missedList; // more than MostMissedWindows missed ones, oldest first
    QList<Reminder> reminders;  // the first tick of a run only
};

// The ten-second tick's decisions, as a function of "now" and the store. A
// one-off alarm rings at its minute or in the minute after it (a busy
// program), and leaves "Alarms" for the ringing alarms (ringing_alarms.h),
// where it waits for an answer; a daily alarm rings once per date.
// Alarms whose minute passed while the program was not running (after "Last
// Run"), or during a gap between two ticks longer than that look-back (a
// stall, or a jump of the wall clock such as a suspend: see clock_gap.h),
// ring on the first tick after, with their own status line; more than
// MostMissedWindows of them go to the missed list instead. Daily alarms are
// never missed: they ring at their minute only. When a one-off and a daily alarm are due together, both ring.
// A value without "|" shows nothing, though a one-off one is still removed.
class AlarmTick {
public:
    // steadyMs: a steady clock's reading (Clock::steadyMilliseconds), which
    // tells a jump of the wall clock from a stall; without it every gap
    // counts as a stall.
    TickResult run(const QDateTime& now, std::optional<qint64> steadyMs = std::nullopt);
    // True until the first tick of the run has looked for reminders.
    bool remindersPending() const { return !started; }

private:
    void takeMissed(const MissedSpan& span, QList<DueAlarm>& due);
    void takeOneOff(const QDateTime& now, QList<DueAlarm>& due);
    void takeDaily(const QDateTime& now, QList<DueAlarm>& due);
    bool remove(const QString& dayKey, const QString& time);
    void addIfShown(const QString& status, const QString& value, QList<DueAlarm>& due,
                    const QDateTime& missedAt = QDateTime());

    bool started = false;         // false: the reminders are still pending
    TickClocks previousTick;
    QHash<QString, QDate> firedDaily; // time key: the date it rang on
    // One-off alarms that rang but could not be removed (a store refusing
    // writes): they must not ring on every tick of their minute.
    QSet<QString> rangUnremoved;
    // The ringing record the one-off just removed went to: its window's.
    QString movedTo;
};
